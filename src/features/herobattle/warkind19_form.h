#pragma once
// The team hero battle's panel: an 800x156 window across the bottom of the
// screen that takes the control bar's place while the own man stands on a
// map of that battle. It shows the watched participant's hero (name, level,
// damage, armour, attributes, bars, gold, status icons and item slots),
// and for the own hero the command and skill buttons and the ability menu,
// and the chat line that the control bar carries elsewhere.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_hero.h"
#include "features/herobattle/hero_battle_state.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_DlgButton;
class Tqel_Editor;

// One of the seven team markers on the mini-map.
struct TWarkind19Marker {
  int32_t FPlayerId = 0;  // 0 = empty
  int32_t FCellMajor = 0;
  int32_t FCellMinor = 0;
  int32_t FMap = 0;
  int32_t FMarkerY = 0;
  int32_t FMarkerX = 0;
};

// One of the six item slots of a hero, as the shop reads it.
struct THeroItemSlot {
  uint16_t Code = 0;  // 0 = empty
  uint8_t Grade = 0;
};

// One skill button's copy of a skill level.
struct TWarkind19SkillSlot {
  int32_t FSkillId = 0;
  std::string FName;
  uint8_t FKind = 0;  // 1 passive, 2 active
  uint16_t FCost = 0;
  uint8_t FSpare = 0;
  uint8_t FRange = 0;
  uint16_t FCooldown = 0;  // seconds
  uint8_t FRequiredLevel = 0;
  uint8_t FTargetKind = 0;
  uint8_t FSkillLevel = 0;  // 0 = not learned
  int32_t FIcon = -1;
  uint32_t FLastUse = 0;
};

// While it exists the panel is the battle's hero HUD: the battle asks it
// for the command mode, the watched hero and the skill slots.
class Tdosk_Warkind_19_Form : public Tqel_Form, public TBattleHeroHud {
 public:
  Tdosk_Warkind_19_Form();
  ~Tdosk_Warkind_19_Form() override;

  // What the battle asks.
  uint8_t Mode() const override { return FCommandMode; }
  int CurrentHero() const override { return FShownSlot; }
  bool HeroIsOwn() const override { return ShowsOwnHero(); }
  int SelectedSlot() const override { return FSelectedSkill == 0 ? 1 : FSelectedSkill; }
  uint8_t SlotState(int slot) const override;
  uint16_t SlotCooling(int slot) const override;
  int32_t SlotLastUse(int slot) const override;
  uint8_t MiniMapRequest() const override { return FMapItemSlot; }
  void ClearMiniMapRequest() override { FMapItemSlot = 0; }
  uint8_t HeroKind(int hero) const override;
  uint16_t HeroItemNumber(int hero, int item) const override;
  void HotKey(uint16_t key) override { HandleHotKey(key); }
  void EscapeKey() override { CancelAbilityMenu(); }
  int32_t HeroOwner(int hero) const override;
  void SelectHero(int hero) override;
  void SelectOwnHero() override;
  void SetMode(uint8_t mode) override { FCommandMode = mode; }
  uint8_t SkillLevel() const override;
  void FieldBuilt() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Whether a role id is one of the seven players of the team markers.
  bool IsListed(int32_t roleId) const;

  // The own hero's gold and item slot k (0..5), as the shop reads them; none
  // while the own slot is not 1..14.
  int32_t HeroGold() const;
  THeroItemSlot HeroSlot(int k) const;
  // 2 while the battle's shop is open.
  uint8_t FShopMarker = 0;

  // The skill slots 1..4 from level 1 of the shown hero's skills.
  void LoadHeroSkills();
  // Skill slot k (1..4) from level `level` (1..5) of that skill.
  void LoadSkillLevel(int skill, int level);
  // The status icons from the effects of participant slot s.
  void RefreshStatusIcons(int slot);
  // The item hover: the description pop-up for item slot k (1..6) of the
  // shown hero, centred on (740, 310); nothing when it already shows that
  // slot.
  void ShowItemInfo(int slot);
  // Called with the item slot the mouse rests on; ShowItemInfo.
  std::function<void(int slot)> FOnItemHover;
  // The server reports the use of one of the own hero's skills.
  void SkillUsed(int32_t skillId);
  // The map pictures of the structure of second-list unit `unit` at life
  // `life`: type 0 decides by the unit's kind, 1..7 forces that structure.
  void UpdateStructureLook(int unit, int32_t life, int type);
  // Marker k's (1..7) place on the mini-map from its cell and map.
  void PlaceTeamMarker(int k);
  // The marker carrying the id, or else the first empty one, gets the cell
  // and map and is placed again; nothing when all seven are taken.
  void MoveTeamMarker(int32_t playerId, int32_t major, int32_t minor, int32_t map);
  // Clears the marker carrying the id and places it again.
  void ClearTeamMarker(int32_t playerId);

  // Input of the own hero (the panel's keys come from the battle's key
  // handler while a hero battle runs).
  void HandleHotKey(int key);
  // The yes/no dialog's answer to a right-click drop of an item.
  void DropItemConfirmed(bool ok, int32_t item);
  void CancelAbilityMenu();
  bool HasInnerPowerFor(int slot);
  bool IsSkillReady(int slot) const;
  void ClearCellMarks();

  // The chat line: Enter sends the editor's line on the channel, Page Up
  // and Page Down walk the history; the channel pop-up and a chosen
  // whisper partner set the channel.
  void SendChat();
  void PrevHistory();
  void NextHistory();
  void OpenChannelMenu();
  void SetChannel(int32_t channel);
  void ShowChannel(int32_t channel);
  void SetTalkTarget(int32_t playerId);
  // The line with every forbidden word taken out, found in the upper-case
  // copy and cut from both, up to 101 times per word in the list's order.
  // Unlike the control bar's filter it cuts on every server, whatever the
  // server's own word rule says.
  static std::string FilterChatText(const std::string& text, const std::string& upperText);
  // The whisper-partner input's answer: a name of a player online becomes
  // the partner (the search ignores case).
  void SetTalkTargetByName(bool ok, const std::string& name);
  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FTalkButton = nullptr;
  Tqel_DlgButton* FChannelButton = nullptr;
  int32_t FChannel = 0;  // 0..8
  int32_t FTalkTarget = 0;
  std::array<std::string, 20> FHistory;
  size_t FHistoryIndex = 0;

  // The participant shown and whether it is the own one.
  const TDotaPlayerRec* Shown() const { return DotaPlayer(FShownSlot); }
  bool ShowsOwnHero() const;

  uint32_t FLastChatTime = 0;
  uint8_t FAbilityMenu = 0;
  uint8_t FCommandMode = 2;  // 0 move, 1 attack, 2 stop, 3 skill
  uint8_t FSelectedSkill = 0;
  uint8_t FMapItemSlot = 0;
  uint8_t FShownSlot = 0;  // participant shown, 1..14; 0 nothing
  uint8_t FHeroSlot = 0;   // the own participant, whose skills start cooldowns
  int16_t FHoverItem = -1;
  uint8_t FDropCount = 0;
  std::array<TWarkind19SkillSlot, 5> FSkillSlots{};
  std::array<int32_t, 12> FStatusIcons{};
  uint8_t FStatusCount = 0;
  std::array<int32_t, 12> FItemEffectIcons{};
  uint8_t FItemEffectCount = 0;
  std::array<TWarkind19Marker, 7> FTeamMarkers{};

  // Pictures, looked up once.
  int32_t FBackground = -1;
  std::array<int32_t, 18> FPics{};     // "Dota54" ... "Dota116", entries 1..18 at 0..17
  std::array<int32_t, 12> FMapPics{};  // "Dota_Jm", "Dota_J1" .. "Dota_J11"
  int32_t FMarkerSheet = -1;
  // The status families of the map groups A..D (picture k at k - 1) and
  // the item-effect family "Dthing" 1..77.
  std::array<std::vector<int32_t>, 4> FStatusPics;
  std::vector<int32_t> FItemEffectPics;

 private:
  void PaintHero(const TDotaPlayerRec& p, const TDotaHeroRec& hero, uint16_t map);
  void PaintCommands(const TDotaPlayerRec& p, uint16_t map);
  void PaintHints(const TDotaPlayerRec& p, uint16_t map, int32_t mx, int32_t my);
  void HandOverCommand(const TDotaPlayerRec& p, uint16_t map);
  void ArmAttack(int32_t x, int32_t y, bool byMouse);
  void MoveCommand(int32_t x, int32_t y);
  void StopCommand(int32_t x, int32_t y);
  void OpenAbilityMenu(bool safeAreaRules);
  void SelectSkill(int k, int32_t x, int32_t y);
  void LearnSkill(int k);
  void TakeAllAbility();
  void UseItemAt(int32_t x, int32_t y);
  int32_t StatusPic(uint16_t map, int32_t n) const;
  void CreateChatLine();
  // False when the channel refuses the line (it then stays in the editor).
  bool SendOnHudChannel(const std::string& text, const std::string& filtered);
};

// Null while no panel exists.
extern Tdosk_Warkind_19_Form* dosk_Warkind_19_Form1;

// The width in pixels (0..185) of a bar showing value out of max: the
// whole bar when value exceeds max, none when max is not positive.
int32_t Warkind19BarWidth(int32_t value, int32_t max);
// The text drawn beside a value for its bonus field: "" for 0, "+n" for a
// bonus, "-n" for a malus (60000 and above).
std::string Warkind19BonusText(uint16_t bonus);
// The picture name of a structure type (1..7) at a life of its maximum;
// types 2..5 drive ten elements (element 1..10). Empty for none.
std::string Warkind19StructurePicture(int type, int32_t life, int32_t max, int element);
// The name line: the hero's name and "  Lv:" cut to 13 bytes (never inside
// a character), then the level.
std::string Warkind19NameLine(const std::string& name, uint8_t level);
