#include "app/role_form.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/login_forms.h"
#include "app/name_chars.h"
#include "app/role_form_preview.h"
#include "app/stage_ctrl.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr uint16_t kEditorTextColour = 0xFFE0;
constexpr int32_t kEditorMaxBytes = 16;
constexpr uint16_t kTextColour = 0x0841;
// The preview steps its animation at most this often.
constexpr uint32_t kAnimStepMs = 100;
// Cursor kind shown over a birthplace spot.
constexpr int32_t kSpotCursorTag = 4;

// Thumb travel of the face and figure sliders (window coordinates).
constexpr int32_t kFaceThumbLow = 338, kFaceThumbHigh = 390;
constexpr int32_t kFigureThumbLow = 499, kFigureThumbHigh = 551;

// Look set 1 starts at the high bit.
constexpr uint8_t kSet1First = 128;
// Figures that do not exist in either set; every step goes over them.
constexpr uint8_t kMissingFigure0 = 5, kMissingFigure1 = 131;

struct TSpot {
  int32_t cx, cy, radius;
  int16_t birthplace;
  int32_t picX, picY;
};
// Screen coordinates of the birthplace map.
constexpr TSpot kSpots[4] = {
    {125, 121, 30, 1305, 94, 100},
    {120, 522, 30, 3304, 86, 502},
    {742, 87, 50, 2802, 679, 44},
    {747, 457, 50, 8105, 685, 428},
};

// The picture name of the script in use, chosen once at creation.
void Focus(Tqel_GrBasic* control) {
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(control);
}

bool MouseAt(int32_t& x, int32_t& y) {
  if (!qel_MenuHandler) return false;
  x = qel_MenuHandler->MouseX;
  y = qel_MenuHandler->MouseY;
  return true;
}

// A number as two characters, a blank before one digit.
std::string TwoChars(int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

void DrawSmallText(int32_t x, int32_t y, int32_t wrap, int32_t lineHeight,
                   const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, kTextColour, 0, wrap, lineHeight, text, *qel_BackSurface, true);
}

// A pop-up's number: under the mouse green on red, opaque; else plain.
void PopupText(int32_t x, int32_t y, int32_t n, bool hovered) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, hovered ? 0x07E0 : kTextColour, hovered ? 0xF800 : 0, 20, 15,
                        TwoChars(n), *qel_BackSurface, !hovered);
}

// Item rectangles include both corners.
bool InCell(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The birth day the creation request carries runs 1..30 (the pop-up's
// five by six cells); February offers 29 of them.
int32_t DaysOfMonth(int32_t month) {
  return month == 2 ? 29 : 30;
}

}  // namespace

// ------------------------------------------------------------- birthday pops

Tqel_MonthPop::Tqel_MonthPop() {
  SetBounds(194, 187, 40, 220);
  Picture = UiPicIndex("new011");
  ClickTag = 1;
}

int32_t Tqel_MonthPop::MonthAt(int32_t x, int32_t y) const {
  for (int32_t m = 1; m <= 12; ++m) {
    const int32_t top = Top + 4 + 18 * (m - 1);
    if (InCell(x, y, Left + 12, top, Left + 28, top + 15)) return m;
  }
  return 0;
}

void Tqel_MonthPop::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  int32_t mx = -1, my = -1;
  const int32_t hovered = MouseAt(mx, my) ? MonthAt(mx, my) : 0;
  for (int32_t m = 1; m <= 12; ++m) PopupText(Left + 12, Top + 4 + 18 * (m - 1), m, m == hovered);
}

void Tqel_MonthPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_MonthPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t m = MonthAt(x, y);
  if (m == 0) return;
  ClickTag = m;
  if (FDayPop) FDayPop->SetMonth(m);
}

Tqel_DatePop::Tqel_DatePop() {
  SetBounds(313, 187, 130, 150);
  Picture = UiPicIndex("new012");
  ClickTag = 1;
}

void Tqel_DatePop::SetMonth(int32_t month) {
  FDays = DaysOfMonth(month);
  if (ClickTag > FDays) ClickTag = FDays;
}

int32_t Tqel_DatePop::DayAt(int32_t x, int32_t y) const {
  for (int32_t d = 1; d <= FDays; ++d) {
    const int32_t c = (d - 1) % 5, r = (d - 1) / 5;
    const int32_t left = Left + 15 + 20 * c, top = Top + 17 + 20 * r;
    if (InCell(x, y, left, top, left + 16, top + 13)) return d;
  }
  return 0;
}

void Tqel_DatePop::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  int32_t mx = -1, my = -1;
  const int32_t hovered = MouseAt(mx, my) ? DayAt(mx, my) : 0;
  for (int32_t d = 1; d <= FDays; ++d)
    PopupText(Left + 15 + 20 * ((d - 1) % 5), Top + 17 + 20 * ((d - 1) / 5), d, d == hovered);
}

void Tqel_DatePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_DatePop::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (const int32_t d = DayAt(x, y)) ClickTag = d;
}

// ---------------------------------------------------------- Tqel_NewRoleForm

namespace {

Tqel_Editor* MakeEditor(Tqel_GrBasic* parent, int32_t top) {
  Tqel_Editor* e = new Tqel_Editor(parent);
  e->SetBounds(177, top, 150, 20);
  e->SetMaxLength(kEditorMaxBytes);
  e->CaretPic = UiPicIndex("crt007");
  e->SetFontColor(kEditorTextColour);
  e->SetVisible(true);
  return e;
}

Tqel_ScrollButton* MakeThumb(Tqel_GrBasic* parent, int32_t low, int32_t high, int32_t top) {
  Tqel_ScrollButton* t = new Tqel_ScrollButton(parent);
  t->SetBounds(low, top, 24, 20);
  t->Picture = UiPicIndex("new009");
  t->Direction = 0;
  t->SetMinPos(low);
  t->SetMaxPos(high);
  t->SetVisible(true);
  return t;
}

uint8_t SetLow(uint8_t value) {
  return value >= kSet1First ? kSet1First : 1;
}

}  // namespace

Tqel_NewRoleForm::Tqel_NewRoleForm() {
  SetBounds(46, 10, 707, 579);
  Picture = ScriptPicIndex("frm016", "frm016s");
  FMapPic = ScriptPicIndex("map006", "map006s");
  FSpot1Pic = UiPicIndex("map008");
  FSpot2Pic = UiPicIndex("map009");
  FSpot3Pic = UiPicIndex("map007");
  FSpot4Pic = UiPicIndex("home18");

  const int32_t plus = UiPicIndex("new005"), minus = UiPicIndex("new006");
  for (int32_t i = 0; i < 7; ++i) {
    FPlusButtons[i] = AddPictureButton<Tqel_AddButton>(this, 234, 191 + 34 * i, 15, 15, plus);
    FPlusButtons[i]->ClickTag = i;
    FPlusButtons[i]->FOnTagClick = [this](int32_t tag) { PlusClick(tag); };
    FMinusButtons[i] = AddPictureButton<Tqel_AddButton>(this, 265, 191 + 34 * i, 15, 15, minus);
    FMinusButtons[i]->ClickTag = i;
    FMinusButtons[i]->FOnTagClick = [this](int32_t tag) { MinusClick(tag); };
  }
  FLookSet0Button =
      AddPictureButton<Tqel_Button>(this, 313, 378, 40, 40, ScriptPicIndex("add021", "new001s"));
  FLookSet0Button->OnPress = [this] { UseLookSet0(); };
  FLookSet1Button =
      AddPictureButton<Tqel_Button>(this, 400, 378, 40, 40, ScriptPicIndex("add022", "new002s"));
  FLookSet1Button->OnPress = [this] { UseLookSet1(); };
  FCreateButton =
      AddPictureButton<Tqel_Button>(this, 522, 457, 80, 28, ScriptPicIndex("add024", "new004s"));
  FCreateButton->OnPress = [this] { CreateClick(); };
  FRerollButton =
      AddPictureButton<Tqel_Button>(this, 154, 468, 52, 28, ScriptPicIndex("add023", "new003s"));
  FRerollButton->OnPress = [this] { RequestNewBase(); };

  FNameEditor = MakeEditor(this, 85);
  FNicknameEditor = MakeEditor(this, 119);
  FNameEditor->OnEnter = [this](uint16_t, TShiftState) { Focus(FNicknameEditor); };
  FNameEditor->OnTab = FNameEditor->OnEnter;
  FNicknameEditor->OnEnter = [this](uint16_t, TShiftState) { Focus(FNameEditor); };
  FNicknameEditor->OnTab = FNicknameEditor->OnEnter;

  const int32_t left = UiPicIndex("new007"), right = UiPicIndex("new008");
  FFigureLeft = AddPictureButton<Tqel_Button>(this, 474, 374, 20, 18, left);
  FFigureLeft->SetEnabled(false);
  FFigureLeft->OnPress = [this] { FigureLeft(); };
  FFigureRight = AddPictureButton<Tqel_Button>(this, 577, 374, 20, 16, right);
  FFigureRight->OnPress = [this] { FigureRight(); };
  FFigureThumb = MakeThumb(this, kFigureThumbLow, kFigureThumbHigh, 373);
  FFigureThumb->OnMove = [this] { FigureThumbMoved(); };
  FFigureThumb->OnRelease = [this] { PlaceFigureThumb(); };

  FFaceLeft = AddPictureButton<Tqel_Button>(this, 313, 343, 20, 18, left);
  FFaceLeft->SetEnabled(false);
  FFaceLeft->OnPress = [this] { FaceLeft(); };
  FFaceRight = AddPictureButton<Tqel_Button>(this, 416, 343, 20, 18, right);
  FFaceRight->OnPress = [this] { FaceRight(); };
  FFaceThumb = MakeThumb(this, kFaceThumbLow, kFaceThumbHigh, 342);
  FFaceThumb->OnMove = [this] { FaceThumbMoved(); };
  FFaceThumb->OnRelease = [this] { PlaceFaceThumb(); };

  const int32_t drop = UiPicIndex("new010");
  FMonthButton = AddPictureButton<Tqel_Button>(this, 190, 157, 18, 20, drop);
  FMonthButton->OnPress = [this] { ShowPopupAt(MonthPop, 0, 0); };
  FDayButton = AddPictureButton<Tqel_Button>(this, 309, 157, 18, 20, drop);
  FDayButton->OnPress = [this] { ShowPopupAt(DatePop, 0, 0); };

  ResetAttributes();
}

// --- attributes

void Tqel_NewRoleForm::RenewTexts() {
  for (size_t i = 0; i < FAttr.size(); ++i) FAttrText[i] = std::to_string(FAttr[i]);
  FFreePointsText = std::to_string(FFreePoints);
}

void Tqel_NewRoleForm::ResetAttributes() {
  const Tqel_StageCtrl* stage = qel_StageCtrl;
  auto kind = [stage](int k) { return stage && stage->FServerKind[k - 1]; };
  FFreePoints = kind(1) ? 12 : 5;
  if (kind(2))
    FFreePoints = 12;
  else if (kind(3))
    FFreePoints = 32;
  else if (kind(4))
    FFreePoints = 15;
  for (size_t i = 0; i < FAttr.size(); ++i) {
    FAttrBase[i] = stage ? stage->FNewRoleBase[i] : 0;
    FAttr[i] = FAttrBase[i];
    SetAddButtonEnabled(FMinusButtons[i], false);
    SetAddButtonEnabled(FPlusButtons[i], true);
  }
  RenewTexts();
  FRerollPending = 0;
}

void Tqel_NewRoleForm::PlusClick(int32_t i) {
  if (i < 0 || i >= 7) return;
  FAttr[i] += 1;
  FFreePoints -= 1;
  RenewTexts();
  SetAddButtonEnabled(FMinusButtons[i], true);
  // At or past the top: a base value above the top must not climb further.
  for (size_t j = 0; j < FAttr.size(); ++j)
    if (FAttr[j] >= FAttrMax || FFreePoints == 0) SetAddButtonEnabled(FPlusButtons[j], false);
}

void Tqel_NewRoleForm::MinusClick(int32_t i) {
  if (i < 0 || i >= 7) return;
  FAttr[i] -= 1;
  FFreePoints += 1;
  RenewTexts();
  SetAddButtonEnabled(FPlusButtons[i], true);
  for (size_t j = 0; j < FAttr.size(); ++j) {
    if (FAttr[j] == FAttrBase[j]) SetAddButtonEnabled(FMinusButtons[j], false);
    if (FAttr[j] < FAttrMax) SetAddButtonEnabled(FPlusButtons[j], true);
  }
}

void Tqel_NewRoleForm::RequestNewBase() {
  if (FRerollPending != 0) return;
  if (qel_MsgSender) qel_MsgSender->SendCode118(3);
  FRerollPending = 1;
}

// --- look set, face and figure

void Tqel_NewRoleForm::SetArrows(Tqel_Button* left, Tqel_Button* right, uint8_t value, uint8_t low,
                                 uint8_t high) {
  if (value == low) {
    left->SetEnabled(false);
    right->SetEnabled(true);
  } else {
    left->SetEnabled(true);
    right->SetEnabled(value != high);
  }
}

void Tqel_NewRoleForm::SetFaceArrows() {
  const bool set1 = FFace >= kSet1First;
  SetArrows(FFaceLeft, FFaceRight, FFace, SetLow(FFace), set1 ? FFaceMax1 : FFaceMax0);
}

void Tqel_NewRoleForm::SetFigureArrows() {
  const bool set1 = FFigure >= kSet1First;
  SetArrows(FFigureLeft, FFigureRight, FFigure, SetLow(FFigure), set1 ? FFigureMax1 : FFigureMax0);
}

void Tqel_NewRoleForm::UseLookSet(bool highSet) {
  if ((FFace >= kSet1First) == highSet) return;
  std::swap(FFace, FFaceSaved);
  std::swap(FFigure, FFigureSaved);
  SetFaceArrows();
  SetFigureArrows();
  PlaceFaceThumb();
  PlaceFigureThumb();
}

void Tqel_NewRoleForm::UseLookSet0() {
  UseLookSet(false);
}

void Tqel_NewRoleForm::UseLookSet1() {
  UseLookSet(true);
}

void Tqel_NewRoleForm::FaceLeft() {
  const uint8_t low = SetLow(FFace);
  FFace -= 1;
  if (FFace == low) FFaceLeft->SetEnabled(false);
  FFaceRight->SetEnabled(true);
  PlaceFaceThumb();
}

void Tqel_NewRoleForm::FaceRight() {
  const uint8_t high = FFace >= kSet1First ? FFaceMax1 : FFaceMax0;
  FFace += 1;
  if (FFace == high) FFaceRight->SetEnabled(false);
  FFaceLeft->SetEnabled(true);
  PlaceFaceThumb();
}

void Tqel_NewRoleForm::FigureLeft() {
  const uint8_t low = SetLow(FFigure);
  if (FFigure == kMissingFigure0 + 1 || FFigure == kMissingFigure1 + 1)
    FFigure -= 2;
  else
    FFigure -= 1;
  if (FFigure == low) FFigureLeft->SetEnabled(false);
  FFigureRight->SetEnabled(true);
  PlaceFigureThumb();
}

void Tqel_NewRoleForm::FigureRight() {
  const uint8_t high = FFigure >= kSet1First ? FFigureMax1 : FFigureMax0;
  if (FFigure == kMissingFigure0 - 1 || FFigure == kMissingFigure1 - 1)
    FFigure += 2;
  else
    FFigure += 1;
  if (FFigure == high) FFigureRight->SetEnabled(false);
  FFigureLeft->SetEnabled(true);
  PlaceFigureThumb();
}

void Tqel_NewRoleForm::FaceThumbMoved() {
  const uint8_t low = SetLow(FFace);
  const uint8_t high = FFace >= kSet1First ? FFaceMax1 : FFaceMax0;
  FFace = static_cast<uint8_t>(low + (FFaceThumb->Left - kFaceThumbLow) * (high - low) /
                                         (kFaceThumbHigh - kFaceThumbLow));
  SetFaceArrows();
}

void Tqel_NewRoleForm::FigureThumbMoved() {
  const uint8_t low = SetLow(FFigure);
  const uint8_t high = FFigure >= kSet1First ? FFigureMax1 : FFigureMax0;
  FFigure = static_cast<uint8_t>(low + (FFigureThumb->Left - kFigureThumbLow) * (high - low) /
                                           (kFigureThumbHigh - kFigureThumbLow));
  if (FFigure == kMissingFigure0 || FFigure == kMissingFigure1) FFigure -= 1;
  SetFigureArrows();
}

void Tqel_NewRoleForm::PlaceFaceThumb() {
  const uint8_t low = SetLow(FFace);
  const uint8_t high = FFace >= kSet1First ? FFaceMax1 : FFaceMax0;
  FFaceThumb->Left =
      kFaceThumbLow + (kFaceThumbHigh - kFaceThumbLow) * (FFace - low) / (high - low);
}

void Tqel_NewRoleForm::PlaceFigureThumb() {
  const uint8_t low = SetLow(FFigure);
  const uint8_t high = FFigure >= kSet1First ? FFigureMax1 : FFigureMax0;
  FFigureThumb->Left =
      kFigureThumbLow + (kFigureThumbHigh - kFigureThumbLow) * (FFigure - low) / (high - low);
}

// --- creation

bool Tqel_NewRoleForm::CheckNoBlanks(const std::string& text) {
  return Tqel_DarkCodeForm::CheckNoBlanks(text);
}

bool Tqel_NewRoleForm::CheckNameChars(const std::string& name) {
  return IsAllowedNameText(name);
}

void Tqel_NewRoleForm::CreateClick() {
  if (FCreating) return;
  const std::string name = FNameEditor->Text;
  const std::string nickname = FNicknameEditor->Text;
  const char* refusal = nullptr;
  auto forbidden = [](const std::string& t) {
    return qel_StageCtrl && qel_StageCtrl->HasForbiddenWord(t);
  };
  if (!CheckNoBlanks(name) || !CheckNoBlanks(nickname) ||
      TrimBlankBytes(name) == plat::Utf8ToGbk("系统") || !CheckNameChars(name) || forbidden(name) ||
      forbidden(nickname))
    refusal = "请输入正确玩家姓名及外号";
  else if (FFreePoints != 0)
    refusal = "创建角色前,需要把属性点全部分配！";
  if (refusal) {
    SharedMessageForm().ShowTextThen(plat::Utf8ToGbk(refusal), nullptr);
    return;
  }
  FCreating = 1;
  if (qel_StageCtrl) qel_StageCtrl->SendRoleName(name);
  // No window takes a click until the server has answered about the name.
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, nullptr);
}

int32_t Tqel_NewRoleForm::BirthMonth() const {
  return MonthPop ? MonthPop->ClickTag : 1;
}

int32_t Tqel_NewRoleForm::BirthDay() const {
  return DatePop ? DatePop->ClickTag : 1;
}

std::string Tqel_NewRoleForm::BuildCreateBody() const {
  TNetCommon_Write w;
  w.WriteWord(static_cast<uint16_t>(FBirthplace));
  // The length goes in one byte; the editors keep far below that.
  for (const std::string* text : {&FNameEditor->Text, &FNicknameEditor->Text}) {
    const std::string t = text->substr(0, 255);
    w.WriteByte(static_cast<int32_t>(t.size()));
    w.WriteRaw(t);
  }
  for (int32_t v : FAttr) w.WriteByte(v);
  w.WriteByte(FFace);
  w.WriteByte(FFigure);
  w.WriteByte(BirthMonth());
  w.WriteByte(BirthDay());
  return w.GetData();
}

// --- birthplace map

int32_t Tqel_NewRoleForm::SpotAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < 4; ++i) {
    const double dx = x - kSpots[i].cx, dy = y - kSpots[i].cy;
    if (std::sqrt(dx * dx + dy * dy) < kSpots[i].radius) return i + 1;
  }
  return 0;
}

int32_t Tqel_NewRoleForm::GetTag() {
  int32_t x = 0, y = 0;
  if (FBirthplacePhase && MouseAt(x, y) && SpotAt(x, y) != 0) return kSpotCursorTag;
  return 0;
}

void Tqel_NewRoleForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!FBirthplacePhase) return;
  FBirthplacePhase = 0;
  // The click that left the map focused the form itself; the player's next
  // keys are the name, so the name editor takes the focus back.
  Focus(FNameEditor);
  const int32_t spot = SpotAt(x, y);
  if (spot == 0) return;
  FBirthplace = kSpots[spot - 1].birthplace;
  if (qel_Cursor) qel_Cursor->SetKind(0);
}

// --- drawing

void Tqel_NewRoleForm::StepAnimation() {
  if (qel_NowTime - FAnimTime <= kAnimStepMs) return;
  ++FAnimCount;
  // The three plain figures have longer idle and move loops.
  const bool longLoops = FFigure == 1 || FFigure == 2 || FFigure == 128;
  const int32_t idleEnd = longLoops ? 12 : 7, moveEnd = longLoops ? 15 : 7;
  uint8_t next = FAnimAction;
  switch (FAnimAction) {
    case 2:
      if (FAnimCount >= idleEnd) {
        if (!longLoops)
          next = 4;
        else
          next = RandomAction ? RandomAction() : static_cast<uint8_t>(4 + std::rand() % 3);
      }
      break;
    case 3:
      if (FAnimCount >= idleEnd) next = 2;
      break;
    case 4:
    case 5:
    case 6:
      if (FAnimCount >= moveEnd) next = 3;
      break;
    default:
      break;
  }
  if (next != FAnimAction) {
    FAnimAction = next;
    FAnimCount = 0;
  }
  FAnimTime = qel_NowTime;
}

void Tqel_NewRoleForm::Paint() {
  if (FBirthplacePhase) {
    DrawUiPic(FMapPic, 0, 0, false);
    int32_t x = 0, y = 0;
    const int32_t spot = MouseAt(x, y) ? SpotAt(x, y) : 0;
    if (spot != 0) {
      const int32_t pics[4] = {FSpot1Pic, FSpot2Pic, FSpot3Pic, FSpot4Pic};
      DrawUiPic(pics[spot - 1], kSpots[spot - 1].picX, kSpots[spot - 1].picY, false);
    }
    return;
  }

  DrawUiPic(Picture, Left, Top, false);
  StepAnimation();
  DrawRolePreview(580, 310, this, FFigure, FAnimAction, FAnimCount);
  if (qel_CachePicDB) {
    const bool set1 = FFace > 127;
    DrawUiPic(qel_CachePicDB->PortraitPic(set1 ? 1 : 0, 0, set1 ? FFace - 127 : FFace), Left + 315,
              Top + 198, true);
  }
  DrawSmallText(Left + 159, Top + 158, 20, 15, TwoChars(BirthMonth()));
  DrawSmallText(Left + 278, Top + 158, 20, 15, TwoChars(BirthDay()));
  for (int32_t i = 0; i < 7; ++i)
    DrawSmallText(Left + 188, Top + 190 + 34 * i, 48, 20, FAttrText[i]);
  DrawSmallText(Left + 196, Top + 428, 48, 20, FFreePointsText);
}

void Tqel_NewRoleForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FBirthplacePhase) {
    // The map covers the screen and takes every click; the controls wait.
    handler.Hovered = this;
    return;
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
