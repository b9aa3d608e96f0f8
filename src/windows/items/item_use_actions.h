#pragma once
// The actions of item use that end in the plain use request, each with the
// checks it makes first: the rows of the stage tables (item_use_stages.cpp).
#include "windows/items/item_use.h"

// The level of the own role's work skill n (1..11), 0 for none.
uint8_t WorkSkillLevel(int n);
// A horse follows the own character (not only the role's horse record).
bool OwnHasHorse();

namespace useaction {

// Feature windows opened by class name (item_use_feature_rows.cpp).
TUseFlow OfflineStudy(TItemUse& u);
TUseFlow FishingConfirm(TItemUse& u);
TUseFlow MazeMap(TItemUse& u);
TUseFlow AncientWeaponList(TItemUse& u);
TUseFlow GreetingCard(TItemUse& u);
TUseFlow PortableStallStock(TItemUse& u);
TUseFlow StallStock(TItemUse& u);
TUseFlow PoisonStock(TItemUse& u);
TUseFlow LittleGhost(TItemUse& u);
TUseFlow CrystalFurnace(TItemUse& u);
TUseFlow BankNote(TItemUse& u);
TUseFlow BonusWindow(TItemUse& u);
TUseFlow TreasureMap(TItemUse& u);
TUseFlow TalkKind5(TItemUse& u);
TUseFlow FurnaceHelp(TItemUse& u);
TUseFlow InnerCore(TItemUse& u);
TUseFlow ServiceWindow(TItemUse& u);

// Pre-dispatch.
TUseFlow PreStatusCounter10(TItemUse& u);
TUseFlow PreNotInBattle(TItemUse& u);
TUseFlow UseAndHide(TItemUse& u);
TUseFlow PreTeamLeaderOnly(TItemUse& u);
TUseFlow PreNoTeam(TItemUse& u);
TUseFlow GoOn(TItemUse& u);

// Stage A.
TUseFlow Fame(TItemUse& u);
TUseFlow JianghuExp(TItemUse& u);
TUseFlow OnlineTime(TItemUse& u);
TUseFlow OrganisationOnly(TItemUse& u);
TUseFlow MartialChest(TItemUse& u);
TUseFlow Guardian(TItemUse& u);
TUseFlow GuardianDismissList(TItemUse& u);
// The two guardian-god charms: their list of gods, the bag hidden.
TUseFlow GuardianCharmList(TItemUse& u);

// Stage B.
TUseFlow ArtSlotsFree(TItemUse& u);
TUseFlow NoTeamUse(TItemUse& u);
TUseFlow HoldsMazeMap(TItemUse& u);
TUseFlow FreeLoad10(TItemUse& u);
TUseFlow FreeLoad61(TItemUse& u);
TUseFlow GrowingWeapon(TItemUse& u);
TUseFlow MerchantTool(TItemUse& u);
TUseFlow HouseTaxItem(TItemUse& u);
TUseFlow AloneOutsideBattle(TItemUse& u);

// Stage C (checks only).
TUseFlow TurnFlags(TItemUse& u);
TUseFlow PetFoodCount(TItemUse& u);

// Stage D.
TUseFlow FreeLoad60(TItemUse& u);
TUseFlow FreeLoad5(TItemUse& u);

// Stage E.
TUseFlow UseUnlessBattle63585(TItemUse& u);
TUseFlow UseOutsideBattleHide(TItemUse& u);
TUseFlow UseNoHide(TItemUse& u);
TUseFlow Nothing(TItemUse& u);
TUseFlow BattleModeRefusal1(TItemUse& u);
TUseFlow HideThenDefault(TItemUse& u);
TUseFlow ContestBattleModes(TItemUse& u);
TUseFlow DefaultOutsideBattle(TItemUse& u);
TUseFlow NeedsCounter12(TItemUse& u);
TUseFlow BattleModeRefusal01(TItemUse& u);
TUseFlow ComaCure(TItemUse& u);
TUseFlow PracticeMaps(TItemUse& u);
TUseFlow BattleOnly(TItemUse& u);
TUseFlow BattleOnlyNotModes(TItemUse& u);
TUseFlow LightSmoke(TItemUse& u);
TUseFlow AncientWeapon(TItemUse& u);
TUseFlow HorseFollows(TItemUse& u);
TUseFlow HeadquartersBattle(TItemUse& u);
TUseFlow OutsideUseElseDefault(TItemUse& u);
TUseFlow Jade(TItemUse& u);
TUseFlow GmList(TItemUse& u);
TUseFlow MerchantInUse(TItemUse& u);
TUseFlow ClayFigure(TItemUse& u);
TUseFlow NotMerchantUse(TItemUse& u);
TUseFlow MerchantInUseSet(TItemUse& u);
TUseFlow NotInBattleUseHide(TItemUse& u);
TUseFlow SpecialItemUse(TItemUse& u);
TUseFlow Code152Sub8(TItemUse& u);
TUseFlow Invitation(TItemUse& u);
TUseFlow BeggarsCall(TItemUse& u);
TUseFlow Code152Sub4(TItemUse& u);
TUseFlow Code152Sub3(TItemUse& u);
TUseFlow Code87Sub5(TItemUse& u);
TUseFlow Code87Sub6(TItemUse& u);
TUseFlow Code158Sub64(TItemUse& u);

// Questions, prompts and target cursors (item_use_prompts.cpp).
TUseFlow GraduationToken(TItemUse& u);
TUseFlow ChestKey(TItemUse& u);
TUseFlow RestoreDoll(TItemUse& u);
TUseFlow StoredPoints(TItemUse& u);
TUseFlow FullBooks(TItemUse& u);
TUseFlow DollCart(TItemUse& u);
TUseFlow PetFood(TItemUse& u);
TUseFlow FireworksText(TItemUse& u);
TUseFlow Wish(TItemUse& u);
TUseFlow FindPlayer(TItemUse& u);
TUseFlow Hunt(TItemUse& u);
TUseFlow Fireworks(TItemUse& u);
TUseFlow ItemCursor(TItemUse& u);
TUseFlow PlantSeed(TItemUse& u);
TUseFlow Campfire(TItemUse& u);
TUseFlow SnowBuilding(TItemUse& u);
TUseFlow ThrownToy(TItemUse& u);
TUseFlow FireworksAtMouse(TItemUse& u);

// Manuals, books, training and elixirs (item_use_books.cpp).
TUseFlow ArtManual(TItemUse& u);
TUseFlow LevelManual(TItemUse& u);
TUseFlow SecretBook(TItemUse& u);
TUseFlow SpecialArtBook(TItemUse& u);
TUseFlow SpecialSkillBook(TItemUse& u);
TUseFlow CastrationManual(TItemUse& u);
TUseFlow BasicArtsBook(TItemUse& u);
TUseFlow SectCopyBook(TItemUse& u);
TUseFlow DrillItem(TItemUse& u);
TUseFlow PracticeBook(TItemUse& u);
TUseFlow BindBooks(TItemUse& u);
TUseFlow CombineBooks(TItemUse& u);
TUseFlow RestoreBooks(TItemUse& u);
TUseFlow SunPill(TItemUse& u);
TUseFlow CountedPill(TItemUse& u);
TUseFlow Elixir(TItemUse& u);

// Windows (item_use_windows.cpp).
TUseFlow AppearanceChange(TItemUse& u);
TUseFlow Costume(TItemUse& u);
TUseFlow LearnPointReset(TItemUse& u);

// Work tools, crafting tools, seeds and the sea (item_use_tools.cpp). The
// ...With and ...Above forms take what a shortcut slot does differently.
TUseFlow Bag4Tool(TItemUse& u);
TUseFlow WorkSkill9Tool(TItemUse& u);
TUseFlow ByKind(TItemUse& u);
TUseFlow Seed(TItemUse& u);
TUseFlow BasicTool(TItemUse& u);
TUseFlow FishingRod(TItemUse& u);
TUseFlow DeepFishingTool(TItemUse& u);
TUseFlow FishingToolAbove(TItemUse& u, int skill, int above);
TUseFlow PickTool(TItemUse& u);
TUseFlow MapWorkTool(TItemUse& u);
TUseFlow MapWorkToolWith(TItemUse& u, const char* cursorFile);
TUseFlow WorkTargetTool(TItemUse& u);
TUseFlow Prospect(TItemUse& u);
TUseFlow ProspectWith(TItemUse& u, uint8_t kind, uint8_t level);
TUseFlow ComposeTool(TItemUse& u);
TUseFlow RecipesOfCode(TItemUse& u);
TUseFlow CategoriesOfCode(TItemUse& u);
TUseFlow PoisonBowl(TItemUse& u);
TUseFlow HengshanKit(TItemUse& u);
// The medicine box 58099: its menu for a medicine master of the right sect.
TUseFlow MedicineBoxMenu(TItemUse& u);
TUseFlow SkilledRecipeTool(TItemUse& u);
TUseFlow RecipesAfterSkill(TItemUse& u, int workSkill);
TUseFlow AttributeWeaponItem(TItemUse& u);
TUseFlow Bag4Use(TItemUse& u);
TUseFlow DoublingMaterial(TItemUse& u);
TUseFlow ShipSignal(TItemUse& u);
TUseFlow ShipRepair(TItemUse& u);

// List-choice dialogs of the role's equipment and of fixed choices
// (item_use_lists.cpp).
TUseFlow SocketExchangeList(TItemUse& u);
TUseFlow SocketDrillList(TItemUse& u);
TUseFlow WeaponPartList(TItemUse& u);
TUseFlow ExchangeStoneList(TItemUse& u);
TUseFlow AncientWeaponAttributes(TItemUse& u);
TUseFlow OwlTrips(TItemUse& u);
// The products of an exchange item (items of class 1 whose parameter is 4).
void OpenExchangeList(uint16_t code);

// Numbered prompts of the list dialog (item_use_prompt_lists.cpp).
TUseFlow SkillBookList(TItemUse& u);
TUseFlow CrystalHammerList(TItemUse& u);
TUseFlow StorageBoxMenu(TItemUse& u);
TUseFlow CrystalliseStone(TItemUse& u);
TUseFlow EntryPromptOutsideBattle(TItemUse& u);
TUseFlow GradeAndEntryPrompt(TItemUse& u);
TUseFlow PromptWithoutTeam(TItemUse& u);
TUseFlow SlotMachineCoupon(TItemUse& u);
// The equipment lists of the socket, inlay and enhancement items, and the
// hundred-patch bag's menu (item_use_windows.cpp).
TUseFlow EquipmentChoice(TItemUse& u);
TUseFlow HundredBagMenu(TItemUse& u);
TUseFlow TableGame(TItemUse& u);
// The windows of features still to come, after their checks.
TUseFlow GuardianAltar(TItemUse& u);
TUseFlow FlowerOrLantern(TItemUse& u);
TUseFlow RepairKit(TItemUse& u);

// A code a stage names whose action is not built yet: logged, no more.
TUseFlow Unbuilt(TItemUse& u);

}  // namespace useaction
