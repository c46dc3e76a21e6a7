/*
 * Checks the fight state that FightModule keeps for a run: float records under names, the list of
 * picked-up items, and that list's trip through the key-value store and back. The fixture opens an
 * in-memory store before a test; its destructor drops the module instances and opens another, so
 * neither records nor a saved list reach the next test.
 */
#include "combat/fight/FightModule.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageKey.h"
#include "core/storage/StorageModule.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"

namespace {

using namespace NuroGame;

class FightModuleTest : public nurotest::HostTest {
protected:
    FightModuleTest() { host::KeyValueStore::Default().OpenInMemory(); }
    // The modules go first: anything they might write while being destroyed lands in the store
    // that is about to be replaced.
    ~FightModuleTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
    // Copies the items themselves, because comparing the pointer lists would compare addresses,
    // and these differ once a list has been reloaded.
    static std::vector<ItemObj> Plain(const ItemObjList &list) {
        std::vector<ItemObj> out;
        for (const ItemObjPtr &item : list)
            out.push_back(*item);
        return out;
    }
};

TEST_F(FightModuleTest, RecordsStartAtZeroAndAddUp) {
    FightModule &fight = *FightModule::Instance();
    EXPECT_FLOAT_EQ(fight.GetRecord("puppy"), 0);
    fight.PlusRecord("puppy", 1);
    fight.PlusRecord("puppy", 2);
    EXPECT_FLOAT_EQ(fight.GetRecord("puppy"), 3);
    fight.SetRecord("start", 12.5f);
    EXPECT_FLOAT_EQ(fight.GetRecord("start"), 12.5f);
    fight.Reset();
    EXPECT_FLOAT_EQ(fight.GetRecord("puppy"), 0);
    EXPECT_FLOAT_EQ(fight.GetRecord("start"), 0);
}

TEST_F(FightModuleTest, PickupsShareTheItemsAndTheListOutlivesAReset) {
    FightModule &fight = *FightModule::Instance();
    ItemObjList drops{MakeItem(1, 0, 5), MakeItem(14, 0, 2)};
    // Kept across the reset to show that the list is emptied in place, so a holder of this pointer
    // still sees the current pickups.
    ItemObjList *list = &fight.GetPickupItemList();
    fight.RecordPickupItemList(drops);
    fight.RecordPickupItem(MakeItem(0, 0, 1));
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], drops[0]); // the very record: a window that changes it changes it for both
    fight.RecordPickupItemList(fight.GetPickupItemList()); // its own list doubles, it does not run away
    EXPECT_EQ(list->size(), 6u);
    fight.Reset();
    EXPECT_EQ(&fight.GetPickupItemList(), list);
    EXPECT_TRUE(list->empty());
}

TEST_F(FightModuleTest, ThePickupsTravelWithTheSavedRun) {
    FightModule &fight = *FightModule::Instance();
    fight.RecordPickupItemList({MakeItem(1, 0, 5), MakeItem(101, 2100000, 1), MakeItem(103, 7, 3)});
    fight.SavePickupData();
    // Taken by value before the instance is destroyed, as the list belongs to it.
    const std::vector<ItemObj> saved = Plain(fight.GetPickupItemList());

    // A resumed run: the stage opens with a reset and takes its earlier pickups back, in order.
    RootModule::DestroyInstance();
    FightModule &resumed = *FightModule::Instance();
    EXPECT_TRUE(resumed.GetPickupItemList().empty());
    resumed.LoadPickupData();
    EXPECT_EQ(Plain(resumed.GetPickupItemList()), saved);

    // Without a stored list the pickups stay as they are.
    FightModule::RemovePickupData();
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::RoguelikePickup));
    resumed.Reset();
    resumed.RecordPickupItem(MakeItem(1, 0, 9));
    resumed.LoadPickupData();
    EXPECT_EQ(Plain(resumed.GetPickupItemList()), (std::vector<ItemObj>{ItemObj(1, 0, 9)}));
}

TEST_F(FightModuleTest, ADamagedSavedListIsReportedAndKeepsThePickups) {
    // Written straight under the module's own key, so the load meets text it can't parse instead
    // of a missing entry.
    host::KeyValueStore::Default().SetString(StorageModule::KeyName(StorageKey::RoguelikePickup), "not a list");
    FightModule &fight = *FightModule::Instance();
    fight.RecordPickupItem(MakeItem(1, 0, 9));
    fight.LoadPickupData();
    EXPECT_EQ(fight.GetPickupItemList().size(), 1u);
    EXPECT_TRUE(log.HasError("FightModule"));
}

} // namespace
