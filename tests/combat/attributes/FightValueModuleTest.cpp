#include "combat/attributes/FightValueModule.h"
#include "core/registry/RootModule.h"
#include "support/HostFixture.h"

#include <map>
#include <memory>
#include <string>

using namespace NuroGame;

namespace {

// A source that answers from a small table of (kind, species) and writes every question into a shared
// journal, so the tests see order and forwarding.
class JournalSource : public FightValueInterface {
public:
    JournalSource(std::string name, std::vector<std::string> &journal) : name_(std::move(name)), journal_(journal) {}
    float Calculate(const BaseInfo &info, FType kind, int species) override {
        journal_.push_back(name_);
        lastInfo = &info;
        auto it = values.find({static_cast<int>(kind), species});
        return it == values.end() ? 0.0f : it->second;
    }
    std::vector<int> GetAttrlist(const BaseInfo &, FType kind, int species) override {
        journal_.push_back(name_ + "[]");
        auto it = ids.find({static_cast<int>(kind), species});
        return it == ids.end() ? std::vector<int>{} : it->second;
    }
    std::map<std::pair<int, int>, float> values;
    std::map<std::pair<int, int>, std::vector<int>> ids;
    const BaseInfo *lastInfo = nullptr;

private:
    std::string name_;
    std::vector<std::string> &journal_;
};

class FightValueModuleTest : public nurotest::HostTest {
protected:
    FightValueModuleTest() {
        const char *names[] = {"Hero", "Weapon", "Equip", "Suit", "Practice", "Talent"};
        for (int i = 0; i < FFromSourceCount; ++i) {
            sources[i] = std::make_unique<JournalSource>(names[i], journal);
            JournalSource *source = sources[i].get();
            previous[i] = FightValueModule::ReplaceSource(static_cast<FFrom>(i), [this, i, source] {
                created.push_back(i);
                return source;
            });
        }
    }
    ~FightValueModuleTest() override {
        RootModule::DestroyInstance();
        for (int i = 0; i < FFromSourceCount; ++i)
            FightValueModule::ReplaceSource(static_cast<FFrom>(i), std::move(previous[i]));
    }
    JournalSource &Source(FFrom from) { return *sources[static_cast<int>(from)]; }

    std::vector<std::string> journal;
    std::vector<int> created;
    std::unique_ptr<JournalSource> sources[FFromSourceCount];
    FightValueModule::SourceAccessor previous[FFromSourceCount];
};

TEST_F(FightValueModuleTest, CreatesTheSourcesOnceInSourceOrder) {
    FightValueModule *module = FightValueModule::Instance();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(created, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(FightValueModule::Instance(), module);
    BaseInfo info;
    module->Calculate(info, FType::ATK, FFrom::All, 0);
    EXPECT_EQ(created.size(), 6u); // accessors are asked at creation only
}

TEST_F(FightValueModuleTest, SingleSourceQuestionsGoToThatSourceOnly) {
    Source(FFrom::Suit).values[{static_cast<int>(FType::HP), 2}] = 40.0f;
    Source(FFrom::Suit).ids[{static_cast<int>(FType::BUFF), 0}] = {7, 7};
    BaseInfo info;
    info.creatureID = 1001;
    FightValueModule *module = FightValueModule::Instance();
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::HP, FFrom::Suit, 2), 40.0f);
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::HP, FFrom::Suit, 0), 0.0f); // species must match
    EXPECT_EQ(module->GetAttrList(info, FType::BUFF, FFrom::Suit, 0), (std::vector<int>{7, 7}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Suit", "Suit", "Suit[]"}));
    EXPECT_EQ(Source(FFrom::Suit).lastInfo, &info); // the caller's record, not a copy
}

TEST_F(FightValueModuleTest, AllSumsAndConcatenatesInSourceOrder) {
    const float parts[] = {100.0f, 25.5f, 3.0f, 0.25f, 1.0f, 7.0f};
    for (int i = 0; i < FFromSourceCount; ++i)
        sources[i]->values[{static_cast<int>(FType::ATK), 0}] = parts[i];
    Source(FFrom::Equip).ids[{static_cast<int>(FType::ATTACH_NORMAL), 0}] = {31, 32};
    Source(FFrom::Talent).ids[{static_cast<int>(FType::ATTACH_NORMAL), 0}] = {32, 5};
    BaseInfo info;
    FightValueModule *module = FightValueModule::Instance();

    float expected = 0.0f;
    for (int i = 0; i < FFromSourceCount; ++i)
        expected += module->Calculate(info, FType::ATK, static_cast<FFrom>(i), 0);
    journal.clear();
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::ATK, FFrom::All, 0), expected);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hero", "Weapon", "Equip", "Suit", "Practice", "Talent"}));

    // Order of sources and duplicates both survive.
    EXPECT_EQ(module->GetAttrList(info, FType::ATTACH_NORMAL, FFrom::All, 0), (std::vector<int>{31, 32, 32, 5}));
}

TEST_F(FightValueModuleTest, KindsNoSourceHandlesGiveZeroAndEmpty) {
    BaseInfo info;
    FightValueModule *module = FightValueModule::Instance();
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::SUIT, FFrom::All, 0), 0.0f);
    EXPECT_TRUE(module->GetAttrList(info, FType::SUIT, FFrom::All, 0).empty());
}

TEST_F(FightValueModuleTest, SlotsWithoutASourceAnswerNeutrally) {
    // A build without the weapon module: the other five still answer, the weapon slot gives nothing.
    FightValueModule::SourceAccessor mine = FightValueModule::ReplaceSource(FFrom::Weapon, nullptr);
    Source(FFrom::Hero).values[{static_cast<int>(FType::HP), 0}] = 90.0f;
    Source(FFrom::Weapon).values[{static_cast<int>(FType::HP), 0}] = 1000.0f;
    BaseInfo info;
    FightValueModule *module = FightValueModule::Instance();
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::HP, FFrom::All, 0), 90.0f);
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::HP, FFrom::Weapon, 0), 0.0f);
    EXPECT_TRUE(module->GetAttrList(info, FType::HP, FFrom::Weapon, 0).empty());
    FightValueModule::ReplaceSource(FFrom::Weapon, std::move(mine));

    // All has no slot of its own, and values outside the enumeration have no source.
    EXPECT_EQ(FightValueModule::ReplaceSource(FFrom::All, [] { return nullptr; }), nullptr);
    EXPECT_TRUE(log.HasError("no source slot"));
    EXPECT_FLOAT_EQ(module->Calculate(info, FType::HP, static_cast<FFrom>(9), 0), 0.0f);
    EXPECT_TRUE(module->GetAttrList(info, FType::HP, static_cast<FFrom>(-1), 0).empty());
}

} // namespace
