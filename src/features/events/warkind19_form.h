#pragma once
// The team hero battle's panel: an 800x156 window across the bottom of the
// screen that takes the control bar's place while the own man stands on a
// map of that battle. It shows the watched hero and lists the seven players
// of the own team (their chat lines go under their battle units' names).
// SEAM: the participant and hero tables of the hero battle, the command
// and skill buttons, the hints and the chat line come with the hero battle's
// state and its messages; until then the panel draws its background, the
// mini-map with the team markers, the input-method name and the zone map.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

// One of the seven team markers on the mini-map.
struct TWarkind19Marker {
  int32_t FPlayerId = 0;  // 0 = empty
  int32_t FCellMajor = 0;
  int32_t FCellMinor = 0;
  int32_t FMap = 0;
  int32_t FMarkerY = 0;
  int32_t FMarkerX = 0;
};

// One of the six item slots of a hero.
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

class Tdosk_Warkind_19_Form : public Tqel_Form {
 public:
  Tdosk_Warkind_19_Form();
  ~Tdosk_Warkind_19_Form() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Whether a role id is one of the seven players of the team markers.
  bool IsListed(int32_t roleId) const;

  // The hero table: 14 records of 298 bytes, record h - 1 for hero h, the
  // gold an i32 at 170, item slot k's code an i16 at 276 + 3k and its byte
  // at 278 + 3k.
  static constexpr size_t kHeroRecordBytes = 298;
  static constexpr int kHeroCount = 14;
  // SEAM: the hero battle's messages fill the hero table and the own
  // hero's number; until then every hero has no gold and empty slots.
  std::array<uint8_t, kHeroRecordBytes * kHeroCount> FHeroTable{};
  // The own hero's gold and item slot k (0..5); none for a hero number
  // outside 1..14.
  int32_t HeroGold() const;
  THeroItemSlot HeroSlot(int k) const;
  // 2 while the battle's shop is open.
  uint8_t FShopMarker = 0;

  uint32_t FLastChatTime = 0;
  uint8_t FAbilityMenu = 0;
  uint8_t FCommandMode = 2;  // 0 move, 1 attack, 2 stop, 3 skill
  uint8_t FSelectedSkill = 0;
  uint8_t FMapItemSlot = 0;
  uint8_t FShownSlot = 0;  // participant shown, 1..14; 0 nothing
  uint8_t FHeroSlot = 0;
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
};

// Null while no panel exists.
extern Tdosk_Warkind_19_Form* dosk_Warkind_19_Form1;
