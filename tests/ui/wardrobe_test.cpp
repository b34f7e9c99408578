/*
 * Plays through the ways of getting a costume: the shop, the bar filled by won levels, the chest
 * and the pads within a level. Tests prepare preferences and content first, then drive the game by
 * commands and compare what is stored with what the child wears. Quitting and starting again
 * separates what was saved from what lived only in the running game.
 */
#include "game/level/levels_manager.h"
#include "game/progression/customization/character_customization.h"
#include "game/progression/customization/reward_new_item.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Wardrobe : public support::InterfaceTest {
 protected:
  // A trophy road far off, which no win here opens.
  Wardrobe() {
    // At 8 trophies a win, the 500 asked for stay out of reach, so the road's own screen does not
    // come between the panels under test.
    driver.Content().Add("Trophy Road Economy", R"({asset: TrophyRoadEconomy, trophyGainPerLevel: [8, 8, 8, 8, 8, 8],
                                                    items: [{RequiredTrophies: 500}]})");
  }

  void OpenWardrobe() { Do("open Customization\nuntil event Customization:Loaded\nwait 1.5"); }

  /// Whether the child of the running level shows that object of its rig.
  static bool Wears(const std::string& part) {
    // Looks at the object's own switch, whatever its parents' state. A name that is not found also
    // reads as not worn, so a check for false cannot tell the two apart.
    const Ref<SceneObject> found = LevelsManager::Instance().playerCustomize->Object().Find(part);
    return found && found->IsActiveSelf();
  }

  // Call this before the level starts, as the tests here do.
  void UseCostumes(const std::string& costumes) {
    driver.Content().Add("Economy/Costumes", "{asset: CostumesData, costumes: " + costumes + "}");
  }

  // The further two seconds let the success panel bring up what it offers. A test that wins again
  // quits first.
  void WinAndWait(int level) {
    StartLevel(level);
    Win();
    Do("until event GamePlay:SuccessPanel:*:Shown\nwait 2");
  }
};

TEST_F(Wardrobe, ItemsBoughtWithCoinsOrAVideoAreWornInTheNextLevelAndAfterARestart) {
  Do("set-pref Cash float 1280");
  OpenWardrobe();
  Tap("OnClickTypeBtn 1");
  Do("tap OnClickCashBuyBtn 0");  // The cap, for 600.
  // 1280 - 600 = 680, which is too little for the crown. With the cap's button gone, index 0 now
  // means the crown's.
  EXPECT_EQ(Pref("Cash"), 680);
  EXPECT_EQ(Pref("Hat1_Bought"), 1);
  // The crown could be paid for when the row was laid out, but no longer.
  Do("tap OnClickCashBuyBtn 0");
  EXPECT_THAT(Texts(), Contains("Not Enough Coins"));
  EXPECT_EQ(Pref("Cash"), 680);
  // Null means that the preference was never written, which is stricter than 0.
  EXPECT_EQ(Pref("Hat2_Bought"), nullptr);
  Tap("OnClickTypeBtn 7");
  Do("tap OnClickWatchAdBuyBtn 0\nwatch-ad\nwait 1");  // The sailor.
  EXPECT_EQ(Pref("Hat_LastSelected"), 1);
  EXPECT_EQ(Pref("Skins_LastSelected"), 1);
  EXPECT_THAT(Events(), IsSupersetOf({"Customization:Hat:Item1:Bought", "Customization:Skins:Item1:ClaimReward"}));

  Tap("OnClickCrossBtn");
  Do("until button OnClickPlayBtn\ntap OnClickPlayBtn");
  PassObjective();
  // The cap replaces the full hair with Locks, and the bought skin replaces Skin0.
  for (const char* part : {"Hat1", "Locks", "Skin1"}) EXPECT_TRUE(Wears(part)) << part;
  for (const char* part : {"Hair", "Skin0", "Hat2"}) EXPECT_FALSE(Wears(part)) << part;
  Do("quit");
  StartLevel();
  EXPECT_TRUE(Wears("Hat1") && Wears("Skin1"));
}

TEST_F(Wardrobe, AnAccessoryPutsTheDefaultSkinBackOn) {
  // Everything is owned beforehand, so the tap below only selects and no purchase is involved.
  Do("set-pref Skins2_Bought int 1\nset-pref Skins_LastSelected int 2\nset-pref Accessories3_Bought int 1");
  OpenWardrobe();
  Do("tap OnItemClicked 1");  // The scene opens on the accessories: nothing, then the wings.
  EXPECT_EQ(Pref("Accessories_LastSelected"), 3);
  EXPECT_EQ(Pref("Skins_LastSelected"), 0);
}

TEST_F(Wardrobe, WonLevelsFillTheCostumeBarUntilItsCostumeIsOffered) {
  UseCostumes("[{type: Hat, variationID: 2, requiredLevels: 3, costume: UI/Unlockable/Hat2, filler: Theme/GreenBar}]");
  // One and two of three levels give 33% and, rounded up, 67%. The quit after each win proves that
  // the count is stored.
  for (const char* shown : {"33%", "67%"}) {
    WinAndWait(2);
    EXPECT_THAT(Texts(), Contains(shown));
    EXPECT_FALSE(CanTap("OnClickWatchAd"));
    Do("quit");
  }
  WinAndWait(2);
  Tap("OnClickWatchAd");
  Do("watch-ad\nwait 2");
  EXPECT_EQ(Pref("Hat2_Bought"), 1);
  EXPECT_EQ(Pref("Hat_LastSelected"), 2);
  // Claiming starts the count again for the next costume.
  EXPECT_EQ(Pref("SkinsLevelCount"), 0);
  EXPECT_TRUE(Prefs().RadWatchedSuccess);
  EXPECT_THAT(Events(), IsSupersetOf({"GamePlay:SkinReward:ShowPopup", "GamePlay:SkinReward:VideoReward"}));
  Do("until button NextLevel 10");  // The trophies have had their turn.
}

TEST_F(Wardrobe, TheFirstCostumeIsFreeAndALostOneIsNotOfferedAgain) {
  // One level is enough for either costume, so each of the first two wins fills a bar and makes an
  // offer.
  UseCostumes(
      R"([{type: Skins, variationID: 1, requiredLevels: 1, costume: UI/Unlockable/Skins1, filler: Theme/BlueBar},
                  {type: Hat, variationID: 3, requiredLevels: 1, costume: UI/Unlockable/Hat3, filler: Theme/BlueBar}])");
  WinAndWait(2);
  // The first costume has a claim button in place of the video.
  EXPECT_FALSE(CanTap("OnClickWatchAd"));
  Tap("OnClickFreeClaimBtn");
  EXPECT_EQ(Pref("Skins1_Bought"), 1);
  Do("quit");
  WinAndWait(2);
  Tap("OnClickLoseIt");
  EXPECT_EQ(Pref("Hat3_Bought"), nullptr);
  // This mark, not ownership, is what keeps the refused hat from being offered at the third win.
  EXPECT_EQ(Pref("Hat_3_IsShown"), 1);
  Do("quit");
  WinAndWait(2);
  EXPECT_FALSE(CanTap("OnClickLoseIt"));
  EXPECT_THAT(Texts(), Not(Contains("100%")));
}

TEST_F(Wardrobe, TheChestOffersTheNextItemNotOwnedAndWalksOnEachOpening) {
  // Replaces the chest's list with three known entries. It needs the running level's hub, so it is
  // called after each win and again after each restart. The last number is the price: 120 is
  // refused at 100 coins and 0 reads as free.
  const auto offer = [this] {
    Hub().newItemUnlockPanel->GetComponent<RewardNewItem>()->unlockAbleItem = {{CustomTypes::Hat, 1, true, true, 120},
                                                                               {CustomTypes::Glasses, 1, true, true, 0},
                                                                               {CustomTypes::Band, 1, true, true, 60}};
  };
  // Index 2 is the band, the last entry, and it is already owned.
  Do("set-pref Cash float 100\nset-pref Band1_Bought int 1\nset-pref NewItemIndex int 2");
  WinAndWait(2);
  offer();
  Tap("ShowNewItemUnlock");  // From the owned last entry, nothing is left: it closes at once.
  // The stored index is now past the three entries, and the next opening begins again with the
  // cap.
  EXPECT_EQ(Pref("NewItemIndex"), 4);
  EXPECT_THAT(Do("log")["lines"], Contains("OT >> All Items Already unlocked"));
  Do("quit");

  WinAndWait(2);
  offer();
  Tap("ShowNewItemUnlock");
  Tap("PlayAnim");
  Tap("OnClickCashBuy");  // The cap is more than there is.
  EXPECT_THAT(Texts(), Contains("Not Enough Coins"));
  EXPECT_EQ(Pref("Cash"), 100);
  Tap("RewardNewItem.OnClickLoseIt");
  // Refusing the cap does not hold the chest back: the next opening offers the glasses at index 1.
  EXPECT_EQ(Pref("NewItemIndex"), 1);
  Do("quit");

  WinAndWait(2);
  offer();
  Tap("ShowNewItemUnlock");
  Tap("PlayAnim");
  Do("wait 1");
  EXPECT_THAT(Texts(), Contains("Free"));
  Tap("OnClickCashBuy");
  EXPECT_EQ(Pref("Glasses1_Bought"), 1);
  EXPECT_EQ(Pref("Glasses_LastSelected"), 1);
  // The free item goes through the same buy button and leaves the coins alone.
  EXPECT_EQ(Pref("Cash"), 100);
}

TEST_F(Wardrobe, ADressUpPadDressesTheChildForThisLevelOnly) {
  // Both pads share the start's x of 5.2 and lie ahead of it in z, so pushing the stick straight
  // forward reaches one after the other. The first gives its item freely, the second asks for a
  // video.
  driver.Content().Add("Levels/Empty", R"(
    from: Kits/Level
    LevelController:
      levelEnvironment: {environment: LivingKitchen}
      PlayerStartPos: {at: [5.2, 0, 1.4]}
      tasks:
        - {from: Kits/Task/Throw, isReactiveTask: false, objectType: GreenSauce, taskDescription: Turn the tea green!,
           collectString: Grab the sauce!, collectObject: {at: [4.9, 0, 8]}, triggerObject: {at: [4.5, 0, 9]},
           throwTarget: {at: [3.6, 1, 11]}}
      rewardItems:
        - {itemType: Glasses, variationID: 3, spawnPos: {at: [5.2, 0, 2.4]}}
        - {rewardType: Video, itemType: Hat, variationID: 2, spawnPos: {at: [5.2, 0, 3.8]}})");
  StartLevel();
  Do("stick 0 1 0.5\nwait 2");
  EXPECT_TRUE(Wears("Glasses3"));
  EXPECT_THAT(Events(), Contains("FloorSkins:Glasses:Level1:FreeUnlock"));
  Do("stick 0 1 0.6\nwait 1.5\nwatch-ad\nwait 1");
  EXPECT_TRUE(Wears("Hat2"));
  // Neither item may leave a trace in the preferences, or it would be worn beyond this level.
  EXPECT_EQ(Pref("Glasses_LastSelected"), nullptr);
  EXPECT_EQ(Pref("Hat2_Bought"), nullptr);
  Do("quit");
  StartLevel();
  EXPECT_FALSE(Wears("Glasses3") || Wears("Hat2"));
}

}  // namespace
