#pragma once
// The light drawing objects the four-seat tile and card games share: a
// message box with two buttons, the tile game's score box, a two-frame
// picture button, the emote panel with its per-seat bubbles and the
// two-digit countdown. None of them is a window: the game that owns them
// draws them from its own draw step onto the frame picture and passes its
// presses to whichever of them the window manager's hovered slot names.
// Pictures come from the games' archive "pic\HobbGame.mrg".
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/kits/kit_game_widgets.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/qel_hover_target.h"
#include "platform/surface.h"

class Tqel_MenuHandler;
class Tqel_MrgFile;
class Tqel_Mem8bit;

namespace hobb {

constexpr const char* kHobbArchive = "pic\\HobbGame.mrg";

// A palette picture of the archive; empty (it draws nothing) when the
// archive or the entry is missing.
std::unique_ptr<Tqel_Mem8bit> HobbPicture(Tqel_MrgFile* archive, const std::string& entry);
// A sheet animation of one row; without an archive it draws nothing.
std::unique_ptr<THobb_Ani> HobbAnimation(Tqel_MrgFile* archive, const std::string& entry,
                                         int32_t columns, THobbAniMode mode);
// A picture or a part of it, colour-keyed, onto the frame picture.
void DrawHobbPicture(const Tqel_Mem8bit* pic, int32_t x, int32_t y);
void DrawHobbPart(const Tqel_Mem8bit* pic, int32_t x, int32_t y, const plat::TRect& part);
// A yellow hint box of 8 x bytes + 4 by 19 at (left, top), moved left so
// that it ends by x 800, with the text in dark ink.
void DrawHobbHint(int32_t left, int32_t top, const std::string& gbk);
// A filled rectangle of the frame picture, clipped to it.
void FillFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
// "%.2d" and "%.d".
std::string TwoDigitName(const std::string& base, int32_t n);

// The portrait number 1..18 of a player's first figure byte (0 none), and
// the archive entry of a portrait number.
int32_t PortraitOfFigure(int32_t figure);
std::string PortraitName(int32_t portrait);

// The text without leading and trailing blanks: bytes up to 32 and the
// full-width space.
std::string TrimWideSpaces(const std::string& gbk);

}  // namespace hobb

// One line of a box.
struct THobb_StrList {
  std::string Text;  // GBK
  int32_t Left = 0, Top = 0;
  int32_t Width = 0, Height = 0;
  int32_t Color = 0;  // RGB565; the card game's score box sets it
};

// The two-digit countdown. Mode 0 counts whole elapsed seconds, mode 1
// one step a tick at least a second apart.
class THobb_Num {
 public:
  THobb_Num(Tqel_MrgFile* archive, uint8_t mode);
  ~THobb_Num();
  THobb_Num(const THobb_Num&) = delete;
  THobb_Num& operator=(const THobb_Num&) = delete;

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void Start(int32_t value);
  void Tick();
  void Paint();
  void PaintAndHitTest(Tqel_MenuHandler& handler);

  uint16_t FLeft = 0, FTop = 0;
  int16_t FWidth = 0, FHeight = 0;
  uint8_t FMode = 0;
  uint32_t FLastTick = 0;
  int32_t FValue = 0;
  bool FRunning = false;
  std::function<void()> OnExpire;
  std::unique_ptr<Tqel_Mem8bit> FDigits;
};

// A picture button of two frames side by side: frame 0 the given rectangle,
// frame 1 the same moved right by its width.
class THobb_GameBtn : public Tqel_HoverTarget {
 public:
  THobb_GameBtn(Tqel_MrgFile* archive, const plat::TRect& frame, const std::string& picture);
  ~THobb_GameBtn() override;

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void MouseDown(int button, int32_t x, int32_t y);
  void Paint(Tqel_MenuHandler& handler);
  void PaintAndHitTest(Tqel_MenuHandler& handler);

  uint32_t FPressTick = 0;
  uint8_t FFrame = 0;
  int16_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FPressed = false, FHovered = false;
  std::unique_ptr<Tqel_Mem8bit> FPicture;
  std::array<plat::TRect, 2> FFrames{};
  uint32_t FTag = 0;
  uint8_t FMode = 1;  // 0 fire at once, 1 push button, 2 highlight button
  bool FEnabled = true, FVisible = true, FHintEnabled = false;
  std::function<void(uint32_t tag)> OnClick;
  std::function<void(uint32_t tag)> OnHover;
};

// A box with a background and two buttons, drawn while visible.
class THobb_MsgForm {
 public:
  THobb_MsgForm();
  virtual ~THobb_MsgForm();
  THobb_MsgForm(const THobb_MsgForm&) = delete;
  THobb_MsgForm& operator=(const THobb_MsgForm&) = delete;

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void Show() { FVisible = true; }
  // Kind 1: a name line beside the result marks; kind 2: a plain line.
  void AddLine(const std::string& text, const std::string& text2, int kind);
  void ClearLines();
  virtual void Paint();
  virtual void PaintAndHitTest(Tqel_MenuHandler& handler);
  // Passes the press to the box's button under the mouse.
  void MouseDown(Tqel_MenuHandler& handler, int32_t x, int32_t y);
  // The box button of a name with two toggle frames of w x h.
  void MakeButton(std::unique_ptr<TB_SGameBtn>& slot, Tqel_MrgFile* archive,
                  const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h,
                  TSGameBtnMode mode, std::function<void()> onClick);

  std::unique_ptr<Tqel_Mem8bit> FBack;
  uint16_t FLeft = 302, FTop = 228;
  int16_t FWidth = 196, FHeight = 144;
  bool FVisible = false;
  std::unique_ptr<TB_SGameBtn> FButton1, FButton2;
  std::vector<THobb_StrList> FLines;
  std::vector<THobb_StrList> FLines2;
};

// The tile game's result box: the winner's and the discarder's names, the
// patterns, the total and a 15-second countdown that leaves the table.
class THobb_ScoreForm : public THobb_MsgForm {
 public:
  explicit THobb_ScoreForm(Tqel_MrgFile* archive);
  ~THobb_ScoreForm() override;

  // Again and Over; the countdown's expiry leaves as Over does.
  void CreateButtons(Tqel_MrgFile* archive, std::function<void()> again,
                     std::function<void()> leave);
  void ShowResult(uint8_t kind, int32_t tai, uint8_t patterns, int32_t baseStake, int32_t perTai);
  void Tick();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  std::unique_ptr<Tqel_Mem8bit> FWinMark, FGunMark, FDrawMark;
  uint8_t FKind = 0;
  std::unique_ptr<THobb_Num> FCountdown;
  std::vector<THobb_StrList> FPatterns;
  THobb_StrList FTotal;
};

// The emote panel of the four seats: eight emote buttons, and per seat the
// nine animations with the bubble behind a running one.
class THobb_Feeling {
 public:
  THobb_Feeling(Tqel_MrgFile* archive, uint8_t mode);
  ~THobb_Feeling();
  THobb_Feeling(const THobb_Feeling&) = delete;
  THobb_Feeling& operator=(const THobb_Feeling&) = delete;

  void CreateButtons(Tqel_MrgFile* archive, int32_t left, int32_t top);
  void PaintPanel();
  void Draw(Tqel_MenuHandler& handler);
  void EmoteClicked(uint32_t tag);
  // Seat 1..4, emote 1..9 (9 the pass mark).
  void ShowEmote(int32_t seat, int32_t emote);
  void DrawEmoteHint(uint32_t tag);

  static constexpr int kSeats = 4;
  std::unique_ptr<Tqel_Mem8bit> FPanel;
  int32_t FPanelLeft = 0, FPanelTop = 0;
  uint8_t FMode = 1;
  std::array<std::unique_ptr<THobb_GameBtn>, 8> FButtons;
  std::array<std::array<std::unique_ptr<THobb_Ani>, 9>, kSeats> FAnis;
  struct TAnchor {
    int32_t X = 0, Y = 0;
  };
  std::array<TAnchor, kSeats> FAnchors{};
  std::array<std::unique_ptr<Tqel_Mem8bit>, kSeats> FBubbles;
  int32_t FLastSeat = 1, FLastEmote = 1;
  int32_t FLastX = 0, FLastY = 0;
  uint32_t FLastTick = 0;
  uint16_t FShowTime = 3000;
  std::function<void(int32_t emote)> OnEmote;
};
