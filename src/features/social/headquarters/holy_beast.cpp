#include "features/social/headquarters/holy_beast.h"

#include <string>

#include "features/social/headquarters/holy_feed_forms.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

Tdosk_NewHoly* qel_NewHoly = nullptr;

namespace {

constexpr int32_t kBeastFirstHqMap = 9601, kBeastLastHqMap = 9613;
constexpr int32_t kBeastBarWidthMax = 229;
constexpr uint16_t kBeastRed = 0xF800, kBeastGold = 0xFE04, kBeastGreen = 0x07E0,
                   kBeastBlue = 0x001F;

struct TBeastHolyPlace {
  const char* City;
  const char* Beast;
};
constexpr TBeastHolyPlace kBeastPlaces[kHolyBeastSlots] = {
    {"破军城", "玄武圣兽"}, {"贪狼城", "朱雀圣兽"}, {"天魁城", "白虎圣兽"}, {"艮山城", "麒麟圣兽"},
    {"巽风城", "青龙圣兽"}, {"光明顶", "青龙圣兽"}, {"大燕城", "白虎圣兽"}, {"五毒城", "麒麟圣兽"}};

struct TBeastHolyLevel {
  const char* Numeral;
  int32_t Divisor;  // 0: the top level, whose bar is always full
  const char* Range;
};
constexpr TBeastHolyLevel kBeastLevels[kHolyBeastTopLevel] = {
    {"一", 13, "0                     1500"},
    {"二", 65, "0                     7500"},
    {"三", 652, "0                    75000"},
    {"四", 3260, "0                   375000"},
    {"五", 0, "375000"}};

// The beasts of a never-upgraded headquarters 1..5.
constexpr int32_t kBeastPlainFigures[5] = {41051, 41053, 41054, 41056, 41052};

struct TBeastFigureRun {
  int32_t First, Last, X, Y;
};
constexpr TBeastFigureRun kBeastFigurePlaces[] = {
    {41391, 41391, 320, 340},
    {41393, 41394, 320, 340},
    {41396, 41396, 320, 340},
    {44001, 44004, 320, 340},
    {44006, 44009, 320, 340},
    {44012, 44014, 320, 340},
    {41392, 41392, 320, 370},
    {41395, 41395, 320, 370},
    {44005, 44005, 320, 370},
    {44010, 44011, 320, 370},
    {44015, 44015, 320, 370},
    {44022, 44030, 280, 430},
    {44031, 44031, 320, 400},
    {44035, 44036, 320, 400},
    {44040, 44041, 320, 400},
    {44045, 44046, 320, 400},
    {44048, 44049, 320, 400},
    {44051, 44051, 320, 400},
    {44053, 44054, 320, 400},
    {44056, 44056, 320, 400},
    {44058, 44059, 320, 400},
    {44032, 44032, 350, 400},
    {44037, 44037, 350, 400},
    {44042, 44042, 350, 400},
    {44050, 44050, 350, 400},
    {44055, 44055, 350, 400},
    {44060, 44075, 350, 400},
    {44033, 44033, 340, 420},
    {44038, 44038, 340, 420},
    {44043, 44043, 340, 420},
    {44034, 44034, 330, 420},
    {44039, 44039, 330, 420},
    {44044, 44044, 330, 420},
    {44047, 44047, 340, 400},
    {44052, 44052, 340, 400},
    {44057, 44057, 340, 400},
    // Figures without a pose of their own stand where their neighbours do:
    // the level-two to level-four beasts of headquarters 2 and slot 8's.
    {44016, 44021, 320, 370},
    {41397, 41399, 320, 370}};

std::string BeastGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void BeastLargeText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrap,
                    const std::string& text) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(x, y, style, colour, 0, wrap, 12, text, *qel_BackSurface, true);
}

}  // namespace

int32_t HolyBeastSlotOfMap(int32_t map) {
  if (map < kBeastFirstHqMap || map > kBeastLastHqMap) return 0;
  const int32_t s = map % 9600;
  return s > 5 ? s - 5 : s;
}

int32_t CurrentHolyBeastSlot() {
  const Tqel_Man* own = OwnMan();
  return own ? HolyBeastSlotOfMap(own->NowMap) : 0;
}

bool InHeadquartersMap() {
  return CurrentHolyBeastSlot() != 0;
}

void UpdateHolyBeastFigure(int32_t slot) {
  if (slot < 1 || slot > kHolyBeastSlots) return;
  HolyBeastSlot& r = qel_HolyBeasts[static_cast<size_t>(slot)];
  // Slots 6..8 keep one beast whose figures step by growth, three apart.
  constexpr int32_t kBeastBandFigure = 41391;
  if (r.Branch == 0) {
    r.Figure = slot <= 5 ? kBeastPlainFigures[slot - 1] : kBeastBandFigure + (slot - 6);
  } else if (slot <= 5) {
    // Past 255 the step leaves the slot's figures: the figure stays.
    const int32_t step = 5 * (r.Branch - 1) + r.Level;
    if (step <= 255) r.Figure = 44000 + 15 * (slot - 1) + step;
  } else if (r.Level <= 5) {
    r.Figure = kBeastBandFigure + 3 * (r.Level / 2) + (slot - 6);
  }
}

int32_t HolyBeastBarWidth(int32_t level, int32_t experience) {
  if (level == kHolyBeastTopLevel) return kBeastBarWidthMax;
  if (level < 1 || level > kHolyBeastTopLevel || experience <= 0) return 0;
  const int32_t width = 2 * (experience / kBeastLevels[level - 1].Divisor);
  return width > kBeastBarWidthMax - 1 ? kBeastBarWidthMax : width;
}

uint32_t HolyBeastFrameMs(int32_t figure) {
  return figure >= 44016 && figure <= 44030 ? Tdosk_NewHoly::kSlowFrameMs : Tdosk_NewHoly::kFrameMs;
}

bool HolyBeastFigurePlace(int32_t figure, int32_t& x, int32_t& y) {
  for (const TBeastFigureRun& r : kBeastFigurePlaces)
    if (figure >= r.First && figure <= r.Last) {
      x = r.X;
      y = r.Y;
      return true;
    }
  return false;
}

Tdosk_NewHoly::Tdosk_NewHoly() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  Picture = UiPicIndex("market01");
  FFeedPic = UiPicIndex("lote01");
  FFramePic = UiPicIndex("gstove1");
  FFillPic = UiPicIndex("gstove2");
  auto* close = new Tqel_CloseButton(this);
  close->FLeavesWindowOpen = true;
  FCloseButton = close;
  FCloseButton->SetBounds(470, 10, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FSlot = CurrentHolyBeastSlot();
  if (FSlot != 0) {
    const HolyBeastSlot& r = qel_HolyBeasts[static_cast<size_t>(FSlot)];
    FBranch = r.Branch;
    FLevel = r.Level;
    FExperience = r.Experience;
    FFigure = r.Figure;
  }
  FStepTime = qel_NowTime;
  Visible = true;
  Enabled = true;
}

Tdosk_NewHoly::~Tdosk_NewHoly() {
  if (qel_NewHoly == this) qel_NewHoly = nullptr;
}

void Tdosk_NewHoly::Open() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_NewHoly::CloseWindow() {
  if (qel_NewHoly == this) qel_NewHoly = nullptr;
  DropWindow(this);
}

void Tdosk_NewHoly::StepAnimation() {
  if (qel_NowTime - FStepTime <= HolyBeastFrameMs(FFigure)) return;
  FFrame = FFrame >= 9 ? 0 : FFrame + 1;
  FStepTime = qel_NowTime;
}

void Tdosk_NewHoly::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tdosk_NewHoly::DrawContent() {
  StepAnimation();
  // The top level's bar is full whatever the server last said.
  if (FLevel == kHolyBeastTopLevel) FExperience = kHolyBeastTopExperience;
  const int32_t width = HolyBeastBarWidth(FLevel, FExperience);
  const bool known = FLevel >= 1 && FLevel <= kHolyBeastTopLevel;
  if (FSlot >= 1 && FSlot <= kHolyBeastSlots) {
    const TBeastHolyPlace& place = kBeastPlaces[FSlot - 1];
    BeastLargeText(Left + 280, Top + 70, 0, kBeastRed, 200, BeastGbk(place.City));
    BeastLargeText(Left + 280, Top + 100, 0, kBeastRed, 200, BeastGbk(place.Beast));
  }
  const std::string numeral = known ? BeastGbk(kBeastLevels[FLevel - 1].Numeral) : std::string();
  BeastLargeText(Left + 280, Top + 130, 0, kBeastRed, 200,
                 BeastGbk("等级") + BeastGbk("：") + numeral + BeastGbk("级"));
  // The window stays at its place: the rest is laid out from it.
  const int32_t dx = Left - kLeft, dy = Top - kTop;
  DrawUiPicRect(FFeedPic, 400 + dx, 400 + dy, plat::TRect{86, 0, 172, 30}, true);
  BeastLargeText(410 + dx, 402 + dy, 1, kBeastGold, 150, BeastGbk("喂 养"));
  DrawUiPic(FFramePic, 400 + dx, 340 + dy, true);
  if (width > 0) DrawUiPicRect(FFillPic, 406 + dx, 346 + dy, plat::TRect{0, 0, width, 26}, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(486 + dx, 326 + dy, 0, kBeastGreen, 0, 200, 12,
                          "Exp:" + std::to_string(FExperience), *qel_BackSurface, true);
  int32_t x = 0, y = 0;
  if (FFigure > 0 && qel_MainRole && qel_BackSurface && HolyBeastFigurePlace(FFigure, x, y))
    qel_MainRole->DrawNpcOnSurface(x + dx, y + dy, this, FFigure, 4, 3, FFrame, *qel_BackSurface,
                                   plat::Rect(Left, Top, Left + Width, Top + Height), 0);
}

void Tdosk_NewHoly::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawContent();
  Open();
  const int32_t dx = Left - kLeft, dy = Top - kTop;
  const bool overBar = handler.MouseX >= 406 + dx && handler.MouseX <= 634 + dx &&
                       handler.MouseY >= 346 + dy && handler.MouseY <= 371 + dy;
  if (overBar && FLevel >= 1 && FLevel <= kHolyBeastTopLevel && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(406 + dx, 380 + dy, 0, kBeastBlue, 0, 300, 12,
                          BeastGbk(kBeastLevels[FLevel - 1].Range), *qel_BackSurface, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_NewHoly::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t dx = Left - kLeft, dy = Top - kTop;
  if (x < 400 + dx || x > 486 + dx || y < 400 + dy || y > 430 + dy) return;
  OpenHolyGrowItem();
  CloseWindow();
}

void OpenHolyBeastWindow() {
  if (qel_NewHoly) return;
  qel_NewHoly = new Tdosk_NewHoly();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_NewHoly);
  qel_NewHoly->Open();
}

void HandleHolyBeastStates(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  ApplyHolyBeastStates(body);
}

void ApplyHolyBeastStates(TNetMsgReader& body) {
  while (body.Remaining() >= 3) {
    const uint8_t slot = body.ReadByte();
    const uint8_t branch = body.ReadByte();
    const uint8_t level = body.ReadByte();
    // A slot past the eight ends the message; the records before stay.
    if (slot < 1 || slot > kHolyBeastSlots) return;
    HolyBeastSlot& r = qel_HolyBeasts[slot];
    r.Branch = branch;
    r.Level = level;
    UpdateHolyBeastFigure(slot);
  }
}

void StoreHolyBeastExperience(int32_t total) {
  const int32_t slot = CurrentHolyBeastSlot();
  if (slot == 0) return;
  qel_HolyBeasts[static_cast<size_t>(slot)].Experience = total;
  UpdateHolyBeastFigure(slot);
  if (qel_NewHoly) qel_NewHoly->SetExperience(total);
}

void FreeHolyBeastWindow() {
  Tdosk_NewHoly* w = qel_NewHoly;
  qel_NewHoly = nullptr;
  FreeWindowNow(w);
}

void RegisterHolyBeast(TClientRegistry& registry) {
  registry.AddSubRoute(169, 51, 51, &HandleHolyBeastStates, "HandleHolyBeastStates");
  registry.AddWindowClass("Tdosk_NewHoly", [] { return new Tdosk_NewHoly(); });
  registry.AddGameStageEnd([] {
    FreeHolyBeastWindow();
    qel_HolyBeasts = {};
  });
}
