#pragma once
// What the creation of a self-created art keeps between its windows and
// the server's messages: the weapon class and basic-skill level chosen in
// the creation window, the partner of a combination art and the pending
// invitation, the art whose light is being changed, the creating flag, the
// three battle values and nine flags the server sets for the combination
// moves, the second self-created list, and the third-rebirth automatic
// practice arts. One record for the game stage.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One entry of the second self-created list (message 182 sub 19).
struct TArtSecondEntry {
  uint32_t Id = 0;
  uint16_t Value1 = 0;
  uint16_t Value2 = 0;
};

struct TArtCreation {
  // The class (basic-skill index) of a combination art; 0 when none.
  uint8_t WeaponClass = 0;
  // The chosen class's basic-skill level, stored by the creation window.
  uint16_t BaseLevel = 0;
  uint8_t ComboKind = 0;
  int32_t PartnerId = 0;
  uint8_t InvitePending = 0;
  // Set while an invitation to create an art together is pending.
  uint8_t Creating = 0;
  // The art a change of light applies to: the one chosen last in the
  // creation window's reference list (the light-change answer names none).
  uint16_t ChangeArt = 0;
  // The battle combination values and flags of message 182 subs 1 and 2:
  // the protocol names no reader of them in the battle, so they are kept
  // as the server sends them.
  uint8_t LastSub = 0;
  std::array<int32_t, 3> ComboValues{};
  std::array<uint8_t, 9> ComboFlags{};
  // The list's count is one byte: at most 255 entries are kept.
  std::vector<TArtSecondEntry> SecondList;
  // The third-rebirth automatic-practice arts (ultimate, inner, parry) and
  // when their practice began (0 none).
  std::array<uint16_t, 3> AutoPracticeArts{};
  uint32_t AutoPracticeStart = 0;
};

TArtCreation& ArtCreation();
// Back to a new game stage's record.
void ResetArtCreation();

// The sub-codes of request 150.
namespace artreq {
constexpr uint8_t kGeneral = 4, kPartnerInvite = 5, kAnswer = 6, kReference = 7, kPreviewPair = 8,
                  kCombination = 9, kGiveUp = 10, kChange = 12;
}  // namespace artreq

// Request 150 with its sub-code and fields.
void SendArtRequest(uint8_t sub, const std::string& fields);

// Text on the back surface in the bitmap font: style 1 outlined, wrap
// width and line height as given; nothing for an empty text.
void ArtText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, uint16_t back,
             int32_t wrap, int32_t lineHeight, bool large = false);

// The self-created art sound table's size (numbers 1..120) and the light
// pieces of the gallery (1..144).
constexpr int32_t kArtSounds = 120;
constexpr int32_t kLightPieces = 144;
