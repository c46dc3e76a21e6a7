#include "combat/attributes/LevelRank.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

using namespace NuroGame;

namespace {

template <class Key> struct Announcements {
    std::vector<std::pair<Key, int>> calls;
    auto Callback() {
        return [this](const Key &key, const int &data) { calls.emplace_back(key, data); };
    }
};

class LevelRankTest : public nurotest::HostTest {};

TEST_F(LevelRankTest, AnimationRankInReplaceMode) {
    Announcements<std::string> heard;
    LevelRank<std::string, int> rank;
    rank.Init(4, heard.Callback(), true);
    EXPECT_TRUE(heard.calls.empty()); // Init announces nothing

    rank.Add("stand", 1, 0);
    rank.Add("walk", 1, 1);
    rank.Add("dead", 1, 3);
    rank.Remove("walk"); // winner still "dead": silent
    using Call = std::pair<std::string, int>;
    EXPECT_EQ(heard.calls, (std::vector<Call>{{"stand", 1}, {"walk", 1}, {"dead", 1}}));

    // A fire's body action takes the death level's single place; a new key there is a new winner.
    rank.Add("attack", 3, 3);
    EXPECT_EQ(heard.calls.back(), (Call{"attack", 3}));
    // The same key with other data is the same winner and is not announced again.
    rank.Add("attack", 2, 3);
    EXPECT_EQ(heard.calls.size(), 4u);
    EXPECT_EQ(rank.Last(), (Call{"attack", 2}));
    // Replace mode does not look for the key elsewhere: "stand" may sit on two levels.
    rank.Add("stand", 1, 1);
    rank.Remove("attack");
    EXPECT_EQ(heard.calls.back(), (Call{"stand", 1}));
    rank.Remove("stand"); // the one on level 0 goes first; level 1 still holds one
    EXPECT_EQ(rank.Last(), (Call{"stand", 1}));
}

TEST_F(LevelRankTest, BuffRankKeepsOneEntryPerKey) {
    Announcements<int> heard;
    LevelRank<int, int> rank;
    rank.Init(5, heard.Callback(), false);
    rank.Add(0, 1, 0); // the baseline look: announced the first time although its key is the empty key
    rank.Add(12, 1, 2);
    rank.Add(13, 1, 2); // same level, later: wins
    rank.Add(12, 1, 4); // already ranked on level 2: nothing, not even a check
    using Call = std::pair<int, int>;
    EXPECT_EQ(heard.calls, (std::vector<Call>{{0, 1}, {12, 1}, {13, 1}}));
    EXPECT_EQ(rank.Last().first, 13);
    rank.Remove(13);
    EXPECT_EQ(heard.calls.back(), (Call{12, 1}));
    rank.Remove(12);
    EXPECT_EQ(heard.calls.back(), (Call{0, 1}));
}

TEST_F(LevelRankTest, LevelsOutsideTheRankAreRefused) {
    Announcements<int> heard;
    LevelRank<int, int> rank;
    rank.Init(5, heard.Callback(), false);
    for (int level : {-1, 5}) {
        log.Clear();
        rank.Add(7, 1, level);
        EXPECT_TRUE(log.HasError("level ERROR")) << level;
    }
    EXPECT_FALSE(rank.Contains(7));
    EXPECT_TRUE(heard.calls.empty());

    LevelRank<int, int> none;
    none.Init(-2, heard.Callback(), true);
    EXPECT_EQ(none.LevelCount(), 0);
    none.Add(1, 1, 0);
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(LevelRankTest, EmptyingTheRankAnnouncesTheEmptyPairOnce) {
    Announcements<std::string> heard;
    LevelRank<std::string, int> rank;
    rank.Init(2, heard.Callback(), false);
    rank.Add("hurt", 2, 1);
    rank.Remove("hurt");
    using Call = std::pair<std::string, int>;
    EXPECT_EQ(heard.calls, (std::vector<Call>{{"hurt", 2}, {"", 0}}));
    EXPECT_EQ(rank.Last(), (Call{"", 0}));
    rank.Remove("absent");      // nothing there: nothing happens
    rank.CheckAndCallCurrent(); // still empty and already announced as empty
    EXPECT_EQ(heard.calls.size(), 2u);

    // Removing the only entry when the empty key was the last announcement stays silent.
    Announcements<int> buffs;
    LevelRank<int, int> ints;
    ints.Init(1, buffs.Callback(), false);
    ints.Add(0, 1, 0);
    ints.Remove(0);
    EXPECT_EQ(buffs.calls.size(), 1u);
}

} // namespace
