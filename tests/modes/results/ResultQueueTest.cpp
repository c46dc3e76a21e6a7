#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Item.h"
#include "host/scene/Object.h"
#include "host/store/KeyValueStore.h"
#include "modes/logic/LogicModule.h"
#include "modes/results/ResultCloseNext.h"
#include "modes/results/ResultModule.h"
#include "support/HostFixture.h"

using namespace NuroGame;

namespace {

using T3 = std::vector<std::tuple<int, int, int>>;

T3 Triples(const ItemObjList &list) {
    T3 out;
    for (auto &item : list)
        out.emplace_back(item->itemType, item->itemID, item->itemValue);
    return out;
}

constexpr int kResult = Tools::FRAME_ID_ROGUELIKE_RESULT;
constexpr int kStone = Tools::FRAME_ID_TIPSSTONE_FRAME;
constexpr int kDice = Tools::FRAME_ID_TIPSDICE_FRAME;
constexpr int kConversion = Tools::FRAME_ID_TIPSWEAPONCONVERSION_FRAME;

// Windows stand in as objects carrying the marker: ADD_FRAME makes one, Close destroys the oldest, as the
// window manager does after the close animation. With no hero in play the grants land in the profile; the
// way home is the mode switch's home city.
class ResultQueueTest : public nurotest::HostTest {
protected:
    ResultQueueTest() {
        host::KeyValueStore::Default().Open(dataDir.Str());
        static const char key = 0;
        frameCall = NoticeCall::Bind(this, &key, [this](NoticeID, Args *args) {
            opened.push_back(ArgsTool::Get<int>(args, 0));
            host::Object *window = host::Object::Create("window" + std::to_string(opened.back()), nullptr);
            window->AddComponent<ResultCloseNext>();
            windows.push_back(window);
            openedArgs.push_back(*args);
        });
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, frameCall);
    }
    ~ResultQueueTest() override {
        host::KeyValueStore::Default().OpenInMemory();
        NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, frameCall);
        for (host::Object *w : windows)
            host::Object::DestroyImmediate(w);
        RootModule::DestroyInstance();
    }
    void Close() {
        ASSERT_FALSE(windows.empty());
        host::Object *w = windows.front();
        windows.erase(windows.begin());
        host::Object::DestroyImmediate(w);
    }
    // The chain of a successful run: result, stone, dice, weapon conversion.
    void EnqueueRun(ResultModule *results) {
        results->AddFrameNotice(kResult, Args{kResult, true});
        ItemObjList stone{MakeItem(Item::Stone, 0, 3)};
        results->AddTagItemlist(kStone, stone);
        results->AddFrameNotice(kStone, Args{kStone, stone, 4});
        results->AddTagItemlist(kDice, {MakeItem(Item::Dice, 0, 2)});
        results->AddFrameNotice(kDice, Args{kDice, 2, 4});
        results->AddTagItemlist(kConversion, {MakeItem(Item::WeaponExp, 0, 15)});
        results->AddFrameNotice(kConversion, Args{kConversion, ItemObjList{}, ItemObjList{}});
    }
    static std::vector<int> StoredTags() {
        std::vector<int> tags;
        if (!StorageModule::HasStruct(StorageKey::TogetItemDict))
            return tags;
        using Stored = tsl::ordered_map<int, host::nrbf::List<ItemObj>>;
        for (const auto &[tag, items] : StorageModule::LoadStruct<Stored>(StorageKey::TogetItemDict))
            tags.push_back(tag);
        return tags;
    }

    // The controller the mode switch runs, null before any mode was entered (no module is made to ask).
    static ProcessBase *Home() {
        RootModule *root = RootModule::Instance();
        if (!root->HasModule<LogicModule>())
            return nullptr;
        LogicModule *logic = LogicModule::Instance();
        return logic->PType() == ProcessType::Normal && logic->Value() == 0 ? logic->Process() : nullptr;
    }
    DataModule &Data() { return *DataModule::Instance(); }
    std::vector<int> opened;
    std::vector<Args> openedArgs;
    std::vector<host::Object *> windows;
    NoticeCall frameCall;
};

} // namespace

TEST_F(ResultQueueTest, WindowsOpenOneAfterAnotherAsEachIsDestroyed) {
    ResultModule *results = ResultModule::Instance();
    EnqueueRun(results);
    EXPECT_EQ(StoredTags(), (std::vector<int>{kStone, kDice, kConversion}));
    EXPECT_TRUE(opened.empty());

    results->StartShowFrames();
    EXPECT_EQ(opened, (std::vector<int>{kResult}));
    EXPECT_EQ(StoredTags(), (std::vector<int>{kStone, kDice, kConversion})); // no list of its own
    EXPECT_TRUE(std::any_cast<bool>(openedArgs[0][1]));

    Close();
    EXPECT_EQ(opened, (std::vector<int>{kResult, kStone}));
    EXPECT_EQ(StoredTags(), (std::vector<int>{kDice, kConversion}));
    EXPECT_EQ(Triples(std::any_cast<ItemObjList>(openedArgs[1][1])), (T3{{Item::Stone, 0, 3}}));

    Close();
    Close();
    EXPECT_EQ(opened, (std::vector<int>{kResult, kStone, kDice, kConversion}));
    // The last list leaves the save by removing the key, not by storing an empty map.
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::TogetItemDict));
    EXPECT_EQ(Home(), nullptr);
    Close();
    ProcessBase *home = Home();
    EXPECT_NE(home, nullptr);
    EXPECT_FALSE(results->Listening());
    // The windows pay; the queue only keeps the unseen lists.
    EXPECT_EQ(Data().Stone(), 0);
    EXPECT_EQ(Data().Dice(), 0);

    // A marked window destroyed outside a chain changes nothing.
    NoticeUI::Broadcast(NoticeID::ResultFrameNext);
    EXPECT_EQ(Home(), home) << "no second way home";
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(ResultQueueTest, StartingAnEmptyQueueGoesHomeAtOnce) {
    ResultModule::Instance()->StartShowFrames();
    EXPECT_NE(Home(), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(ResultModule::Instance()->Listening());
}

TEST_F(ResultQueueTest, ListsOfWindowsNeverShownArePaidAtTheNextArrivalHome) {
    EnqueueRun(ResultModule::Instance());
    ResultModule::Instance()->StartShowFrames();
    Close(); // the stone window is on screen when the game ends
    RootModule::DestroyInstance();
    windows.clear(); // gone with the process in a real end; here they no longer matter

    ResultModule *results = ResultModule::Instance(); // the next start reads the save
    EXPECT_EQ(results->Queued(), 0u);
    EXPECT_EQ(results->Pending().size(), 2u);
    results->RepaireReward();
    EXPECT_EQ(Data().Dice(), 2);
    EXPECT_EQ(Data().Stone(), 0) << "the stone window was shown, it paid its own";
    EXPECT_TRUE(results->Pending().empty());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::TogetItemDict));

    // Arriving again pays nothing twice.
    results->RepaireReward();
    EXPECT_EQ(Data().Dice(), 2);
}

TEST_F(ResultQueueTest, ArrivalHomeStopsAChainStillListening) {
    ResultModule *results = ResultModule::Instance();
    EnqueueRun(results);
    results->StartShowFrames();
    results->RepaireReward();
    EXPECT_FALSE(results->Listening());
    // Stone, dice and practice were all still unseen.
    EXPECT_EQ(Data().Stone(), 3);
    EXPECT_EQ(Data().Dice(), 2);
    Close();
    EXPECT_EQ(opened.size(), 1u); // the result window's destruction opens nothing more
    EXPECT_EQ(Home(), nullptr);
}

TEST_F(ResultQueueTest, DeletingAbsentTagsAndDamagedSavesChangeNothingStored) {
    ResultModule *results = ResultModule::Instance();
    results->AddTagItemlist(kDice, {MakeItem(Item::Dice, 0, 1)});
    std::string before = host::KeyValueStore::Default().GetString("TogetItemDict");
    results->Delete(kStone);
    EXPECT_EQ(host::KeyValueStore::Default().GetString("TogetItemDict"), before);
    // A second list under one tag replaces the first.
    results->AddTagItemlist(kDice, {MakeItem(Item::Dice, 0, 5)});
    EXPECT_EQ(Triples(results->Pending().at(kDice)), (T3{{Item::Dice, 0, 5}}));

    host::KeyValueStore::Default().SetString("TogetItemDict", "garbled");
    RootModule::DestroyInstance();
    results = ResultModule::Instance();
    EXPECT_TRUE(log.HasError("TogetItemDict"));
    EXPECT_TRUE(results->Pending().empty());
    EXPECT_EQ(host::KeyValueStore::Default().GetString("TogetItemDict"), "garbled");
}
