#pragma once
// What the two status windows (the ordinary one and the merchant's) share:
// the pictures of the character's body and of the creature wandering over
// it, their drawing, the identity page, the status list with its wording,
// the organisation block and the texts of ranks and dates.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_FixedLabel;
class Tqel_Form;
class Tqel_MenuHandler;
class Tqel_RandomPath;
class Tqel_Role;

// Label colours of the status windows (RGB565).
constexpr uint16_t kInfoCaptionInk = 0xFFE0;
constexpr uint16_t kInfoValueInk = 0xFFFF;
constexpr uint16_t kInfoWarnInk = 0xF800;
// Label alignments.
constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;

// The window's rectangle and the speed of its creature.
constexpr int32_t kInfoLeft = 150, kInfoTop = 30, kInfoWidth = 523, kInfoHeight = 458;
constexpr float kInfoCreatureSpeed = 0.004f;

// The nine pictures, looked up once by name.
struct TInfoPictures {
  int32_t Back = -1;
  // By the body's look: wounded, poisoned, castrated, sound.
  std::array<int32_t, 4> Bodies{-1, -1, -1, -1};
  std::array<int32_t, 4> Creatures{-1, -1, -1, -1};
  void Load();
};

// Which body the character shows, the index into Bodies and Creatures:
// 0 a wound state alone, 1 a poison, 2 castrated, 3 sound.
int32_t InfoBodyLook(const Tqel_Role& role);
// The portrait's (group, face) for a figure kind and the role's face byte.
void InfoPortrait(int32_t figure, uint8_t faceByte, int32_t& group, int32_t& face);

// Background, portrait, the creature's step and the body with the creature,
// at the window's place.
void PaintInfoFigure(const Tqel_Form& window, const TInfoPictures& pics, Tqel_RandomPath& path);

// The five special skills with their points and the points left, at
// screen points (the status window's page and the point exchange); the
// points left at remainingX.
void DrawResistancePoints(int32_t remainingX);

// The widgets both windows have at the same places: the page arrows, the
// close button and the character's name.
struct TInfoChrome {
  Tqel_Button* Prev = nullptr;
  Tqel_Button* Next = nullptr;
  Tqel_CloseButton* Close = nullptr;
  Tqel_FixedLabel* Name = nullptr;
  void Build(Tqel_Form* window, TNotifyEvent prev, TNotifyEvent next, TNotifyEvent close);
  // The previous arrow hidden on the first page, the next one on the last.
  void PlaceArrows(int32_t page, int32_t maxPage);
};
// What both windows set up first: their place, pictures, the creature's
// walk and the empty pages.
void SetUpInfoWindow(Tqel_Form& window, TInfoPictures& pics, Tqel_RandomPath& path,
                     std::vector<std::vector<Tqel_FixedLabel*>>& pages, size_t pageCount);
// Draws nothing while hidden; otherwise paints the window, which takes the
// mouse where its background is opaque, then its children.
void PaintInfoWindow(Tqel_Form& window, int32_t backPic, Tqel_MenuHandler& handler);
// A close button's press during a battle drops the battle's pending
// command.
void CancelBattleCommandOfHud();

// A label of a status window: a fixed label of height 15, hidden until its
// page shows, in the caption or value colour.
Tqel_FixedLabel* InfoLabel(Tqel_Form* window, std::vector<Tqel_FixedLabel*>& page, int32_t x,
                           int32_t y, int32_t width, const std::string& gbk, uint16_t ink,
                           uint8_t align = kAlignLeft);
// Shows one page's labels and hides the others'.
void ShowInfoPage(std::vector<std::vector<Tqel_FixedLabel*>>& pages, int32_t page);

// Page 0 of both windows: sex, birthday, nickname and the five bars.
struct TInfoIdentityPage {
  Tqel_FixedLabel *Sex = nullptr, *Birthday = nullptr, *Nickname = nullptr;
  std::array<Tqel_FixedLabel*, 5> Bars{};
  void Build(Tqel_Form* window, std::vector<Tqel_FixedLabel*>& page);
  // Fills the values; the carried weight is also stored as the role's load.
  void Fill(Tqel_Role& role, const std::string& nickname);
};

// The status conditions to list: ids 1..27 with a counter, skipping 13 and
// 14, then 14, then 13; 101 and 102 for the two antidote texts; 103 and 104
// while pregnant; 105 with a time allowing it.
std::vector<int32_t> BuildStatusIds(const Tqel_Role& role, const std::string& antidote1,
                                    const std::string& antidote2);
// The line of a status id (GBK).
std::string StatusEntryText(int32_t id, const Tqel_Role& role, const std::string& antidote1,
                            const std::string& antidote2);
// A date-time of days since 1899-12-30 as "yyyy/m/d,hh:mm"; empty for a
// value no calendar date has.
std::string StatusDateText(double dateTime);
// "一阶".."四阶" for ranks 1..4, else "无" (GBK).
std::string RankText(int32_t rank);
// The organisation's name, the own rank in it and the own title; false
// when the id is not 0 and not found (the labels keep what they show).
bool OrgTexts(uint16_t orgId, int32_t roleId, std::string& name, std::string& rank,
              std::string& title);
// "none" in GBK.
const std::string& NoneText();

// The names of the eleven life skills, 0-based (GBK).
const std::string& LifeSkillName(int32_t index);
