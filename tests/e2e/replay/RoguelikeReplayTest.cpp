#include "Replay.h"
#include "core/storage/StorageModule.h"
#include "core/tools/FrameTools.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/store/KeyValueStore.h"
#include "online/sdk/SDK_Configs.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using NuroGame::StorageKey;
using NuroGame::StorageModule;
using replay::ExpectClean;

// Starts the game on a script and kills it with SIGKILL once the named screenshot has been written, as a
// player's phone would lose power or the system would end the app; false when the game ended first.
bool PlayUntilKilled(const std::string &name, const std::string &script, const std::filesystem::path &dataDir,
                     const std::string &killAt) {
    const std::filesystem::path folder = std::filesystem::path(NURO_REPLAY_DIR) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string scriptPath = (std::filesystem::path(NURO_SCRIPTS_DIR) / script).string();
    const std::string log = (folder / "stderr.txt").string();
    pid_t pid = fork();
    if (pid == 0) {
        FILE *out = freopen(log.c_str(), "w", stderr);
        (void)out;
        execl(NURO_BINARY, NURO_BINARY, "--headless", "--seed", "7", "--data-dir", dataDir.c_str(), "--script",
              scriptPath.c_str(), "--screenshots", folder.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    const std::filesystem::path signal = folder / (killAt + ".png");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(signal)) {
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// Reads the local store of a data folder the game is not running on.
struct StoreOf {
    explicit StoreOf(const std::filesystem::path &dataDir) { host::KeyValueStore::Default().Open(dataDir.string()); }
    ~StoreOf() { host::KeyValueStore::Default().OpenInMemory(); }
};

// A whole run as a player makes it: a fresh install made ready in the home city, a roguelike run started from the
// portal, a helmet bought from floor 1's fight shop, the floor fought through its rooms and stairs, the game killed on
// floor 2, started again and sent back into the run at floor 2 by the title, then given up: the result, the weapon
// conversion, the way home.
TEST(RoguelikeReplayTest, ARunKilledOnItsSecondFloorResumesThereAndPaysItsEndIntoTheProfile) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("roguelike-setup", "roguelike-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    EXPECT_EQ(setup.report["errors"], nlohmann::json::array()) << setup.report.dump(2);

    ASSERT_TRUE(PlayUntilKilled("roguelike-run", "roguelike-run.script", data.Path(), "floor2-fight"))
        << "the run did not reach the fight of floor 2";
    int bagWeapons = 0;
    {
        StoreOf store(data.Path());
        EXPECT_GT(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentTaskID, 0), 0) << "the run was saved";
        EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, 0), 1)
            << "the save is the one made at floor 2's entrance";
        if (StorageModule::HasStruct(StorageKey::WeaponBag))
            bagWeapons =
                static_cast<int>(StorageModule::LoadStruct<host::nrbf::List<int>>(StorageKey::WeaponBag).size());
    }

    replay::Run resume = replay::Play("roguelike-resume", "roguelike-resume.script", data.Path());
    ASSERT_EQ(resume.exitCode, 0) << resume.report.dump(2);
    EXPECT_EQ(resume.report["errors"], nlohmann::json::array()) << resume.report.dump(2);
    EXPECT_EQ(resume.report["missing_pictures"], nlohmann::json::array()) << resume.report.dump(2);
    for (const char *shot : {"resume-map", "resumed", "result", "conversion", "home"})
        EXPECT_TRUE(std::filesystem::exists(resume.folder / (std::string(shot) + ".png"))) << shot;

    const nlohmann::json &profile = resume.report["profile"];
    EXPECT_EQ(profile.value("taskscore", ""), "15") << "a failed run of task level 1 scores its Fail value";
    EXPECT_EQ(profile.value("stone", "0"), "0") << "only a won run gives a stone";
    EXPECT_EQ(profile.value("e101", "0"), "1") << "the helmet bought from floor 1's fight shop stays the player's";
    EXPECT_EQ(profile.value("fightshopbought0", "False"), "False") << "the shop's marks go with the saved run";
    // The bag's weapons were taken as practice: 5 each, counted through the levels it raised.
    int practice = std::stoi(profile.value("Practiceexp", "0"));
    const nlohmann::json levels = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(NURO_SOURCE_DIR) / "assets/tables/PracticeData.json"));
    for (const nlohmann::json &row : levels)
        if (row["PracticeLv"].get<int>() < std::stoi(profile.value("Practice", "1")))
            practice += row["NeexPracticeExp"].get<int>();
    EXPECT_GT(bagWeapons, 0) << "floor 1 dropped weapons into the bag";
    EXPECT_EQ(practice, 5 * bagWeapons);

    StoreOf store(data.Path());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeCurrentTaskID)) << "the saved run is gone";
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeProcessValues));
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::WeaponBag));
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::AdventureNum, 0), 1) << "one adventure counted";
}

// A won run, from the saved run's last floor on: a fresh install made ready in the home city, the run saved at
// the entrance of task 101's third floor (its layout always ends in the super-boss room and the god room), and
// a task score one win short of the next task level. The title sends the player back into the run; the little
// room's weapon is taken in hand from the run bag, the super boss falls, the passage leads to the god room, the
// statue is repaired and its blessing ends the run as won: the result, the new task level, the new star, the
// stone, the dice and the weapon conversion, each window taken, and the way home.
TEST(RoguelikeReplayTest, ARunWonInTheGodRoomPaysItsStoneStarAndDiceIntoTheProfile) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("roguelike-setup", "roguelike-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    {
        StoreOf store(data.Path());
        StorageModule::SaveStruct(StorageKey::RoguelikeCurrentTaskID, 101);
        StorageModule::SaveStruct(StorageKey::RoguelikeCurrentFloorIndex, 2);
        // The mark of a save made by this build, which the first return to the city leaves (the setup's first
        // start went through the video and stage 1, never through that return).
        NuroGame::FrameTools::SaveStruct(NuroGame::SDK_Configs::TaskTag, true);
    }
    replay::SetServerValues(data.Path(), {{"taskscore", "60"}});

    replay::Run win = replay::Play("roguelike-win", "roguelike-win.script", data.Path());
    ASSERT_EQ(win.exitCode, 0) << win.report.dump(2);
    ExpectClean(win);
    for (const char *shot :
         {"little-cleared", "bag-weapon", "weapon-changed", "superboss-down", "passage", "god-room", "repair", "result",
          "max-level", "max-star", "stone", "pass-reward", "dice", "conversion", "home"})
        EXPECT_TRUE(std::filesystem::exists(win.folder / (std::string(shot) + ".png"))) << shot;
    EXPECT_EQ(win.report["scene"], "scene_new");

    // The bag's change: the picked weapon's range is the hand's now, and the old weapon's the bag's.
    const std::map<std::string, double> seen = replay::Remembered(data.Path());
    EXPECT_NE(seen.at("handrange"), seen.at("bagrange")) << "the two weapons tell apart by their range";
    EXPECT_EQ(seen.at("nowbagrange"), seen.at("bagrange"));

    const nlohmann::json &profile = win.report["profile"];
    EXPECT_EQ(profile.value("taskscore", ""), "100") << "60 and the won run's 40";
    EXPECT_EQ(profile.value("stone", "0"), "1") << "a won run gives a stone";
    EXPECT_EQ(profile.value("levelstarmax", ""), "2") << "the first win opens star 2";
    EXPECT_EQ(profile.value("levelstar", ""), "2") << "and plays on it";
    EXPECT_EQ(profile.value("dice", "0"), "1") << "star 1's dice, taken";
    EXPECT_EQ(replay::ServerValue(data.Path(), "stone"), "1") << "the stone is on the server too";

    StoreOf store(data.Path());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikeCurrentTaskID)) << "the won run's save is gone";
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::WeaponBag));
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::TogetItemDict)) << "every window's reward was paid";
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::AdventureNum, 0), 1);
}

// A player with 2 cat food (PP) asks the world map for a run: the buy-PP window comes up instead, 5 PP are bought
// there for 20 diamonds, and the next go pays the run's 5 and goes down to floor 1.
TEST(RoguelikeReplayTest, AWorldMapShortOfPpOpensTheBuyPpWindowWhoseFivePpPayTheRun) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("ppadd-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::SetServerValues(data.Path(), {{"pp", "2"}, {"diamond", "50"}});
    replay::Run run = replay::Play("worldmap-ppadd", "worldmap-ppadd.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("pp", ""), "2") << "2 + 5 bought - 5 for the run";
    EXPECT_EQ(profile.value("diamond", ""), "30") << "cost 6: 20 diamonds";
    for (const char *shot : {"ppadd", "ppadd-bought", "floor1-start"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// A player one run ahead: the town crier's banner, then the world map's second star, which lists what it changes,
// and a run started at that star, whose first room is fought with the star's boons on its enemies.
TEST(RoguelikeReplayTest, TheSecondStarListsWhatItChangesAndItsRunStartsThere) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("roguelike-star-setup", "roguelike-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    replay::SetServerValues(data.Path(), {{"levelstarmax", "2"}});

    replay::Run run = replay::Play("roguelike-star", "roguelike-star.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    replay::ExpectClean(run);
    for (const char *shot : {"crier", "star2", "star2-fight", "star2-cleared"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("levelstarmax", ""), "2");
    EXPECT_EQ(profile.value("levelstar", ""), "2") << "the run was started at the star the panel showed";
    StoreOf store(data.Path());
    EXPECT_GT(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentTaskID, 0), 0) << "the run was saved";
}

} // namespace
