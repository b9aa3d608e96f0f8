#include "windows/panels/costume_forms.h"

#include <array>
#include <string>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/man/children.h"
#include "world/role/role.h"

Tquov_CutBBInfoForm* qel_CutBBInfoForm1 = nullptr;
Tquov_CastrateInfo* qel_CastrateInfo1 = nullptr;

namespace {

// Lists 1..5 name story characters and townsfolk of our own.
constexpr TCostumeEntry kList1[] = {{"樵夫", 10416}, {"渔翁", 10179}, {"书生", 10532},
                                    {"镖师", 10102}, {"药童", 10049}, {"老僧", 10271}};
constexpr TCostumeEntry kList2[] = {{"卖花女", 10534}, {"铁匠", 10216}, {"说书人", 10369},
                                    {"更夫", 10086},   {"绣娘", 10533}, {"酒保", 10387},
                                    {"捕快", 10274},   {"货郎", 10109}, {"牧童", 10177},
                                    {"船家", 10141},   {"琴师", 10411}, {"茶博士", 10375}};
constexpr TCostumeEntry kList3[] = {
    {"镖师", 10102}, {"游方道士", 10272}, {"山贼", 10023}, {"猎户", 10217}, {"农夫", 10162},
    {"农妇", 10163}, {"账房先生", 10280}, {"乞丐", 10070}, {"武师", 10240}, {"侠客", 10235},
    {"小贩", 10178}, {"差役", 10316},     {"狱卒", 10317}};
constexpr TCostumeEntry kList4[] = {
    {"白猿", 10115},   {"青牛", 10389}, {"黄犬", 10113}, {"花猫", 10114}, {"灰狼", 10337},
    {"黑熊", 10336},   {"猛虎", 10338}, {"仙鹤", 10410}, {"野猪", 10334}, {"山羊", 10333},
    {"梅花鹿", 10330}, {"白兔", 10088}, {"狐狸", 10089}};
constexpr TCostumeEntry kList5[] = {{"庙祝", 10390}, {"媒婆", 10372},   {"郎中", 10134},
                                    {"掌柜", 10399}, {"店小二", 10398}, {"画师", 10357},
                                    {"村童", 10001}, {"山贼", 10023},   {"员外", 10367}};
constexpr TCostumeEntry kList6[] = {{"男主角1", 1}, {"男主角2", 2}, {"男主角3", 3}, {"男主角4", 4},
                                    {"男主角5", 6}, {"男主角6", 7}, {"男主角7", 8}};
constexpr TCostumeEntry kList7[] = {{"女主角1", 128}, {"女主角2", 129}, {"女主角3", 130},
                                    {"女主角4", 132}, {"女主角5", 133}, {"女主角6", 134}};

Tqel_Button* CostumeButton(Tqel_Form* w, int32_t x, int32_t y, int32_t width, int32_t height,
                           const std::string& picture, TNotifyEvent press) {
  auto* b = new Tqel_Button(w);
  b->SetBounds(x, y, width, height);
  b->Picture = UiPicIndex(picture);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(press);
  return b;
}

int32_t NameBytes(const TCostumeEntry& e) {
  return static_cast<int32_t>(plat::Utf8ToGbk(e.Name).size());
}

void ShowModal(Tqel_Form* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

}  // namespace

TCostumeList CostumeList(int32_t list) {
  switch (list) {
    case 1:
      return {kList1, static_cast<int32_t>(std::size(kList1))};
    case 2:
      return {kList2, static_cast<int32_t>(std::size(kList2))};
    case 3:
      return {kList3, static_cast<int32_t>(std::size(kList3))};
    case 4:
      return {kList4, static_cast<int32_t>(std::size(kList4))};
    case 5:
      return {kList5, static_cast<int32_t>(std::size(kList5))};
    case 6:
      return {kList6, static_cast<int32_t>(std::size(kList6))};
    case 7:
      return {kList7, static_cast<int32_t>(std::size(kList7))};
    default:
      return {};
  }
}

// ------------------------------------------------------------ costume list

Tquov_CutBBInfoForm::Tquov_CutBBInfoForm() {
  SetBounds(100, 60, 599, 422);
  BorderWidth = 0;
  Picture = UiPicIndex("alf001");
  Enabled = true;
  Visible = true;
  FOkButton = CostumeButton(this, 165, 350, 56, 30, "saf001", [this] { Confirm(); });
  // Nothing is chosen yet: an OK now would send choice 0 and lose the item.
  FOkButton->Enabled = false;
  FCancelButton = CostumeButton(this, 365, 350, 56, 30, "saf002", [this] { CloseWindow(); });
  FPreviewTime = qel_NowTime;
}

Tquov_CutBBInfoForm::~Tquov_CutBBInfoForm() {
  if (qel_CutBBInfoForm1 == this) qel_CutBBInfoForm1 = nullptr;
}

void Tquov_CutBBInfoForm::ShowList(uint8_t list, uint8_t target) {
  ShowModal(this);
  FList = list == 100 ? 6 : list == 200 ? 7 : list;
  FTarget = target;
}

TPoint Tquov_CutBBInfoForm::EntryText(int32_t i) const {
  const bool twoColumns = FList >= 2 && FList <= 4;
  if (FList == 5) return TPoint{80, 80 + 25 * i};
  if (twoColumns && i >= 9) return TPoint{FList == 4 ? 230 : 190, 25 * i - 105};
  return TPoint{80, 95 + 25 * i};
}

TRect Tquov_CutBBInfoForm::EntryArea(int32_t i) const {
  const TCostumeList l = CostumeList(FList);
  if (i < 1 || i > l.Count) return TRect{};
  const int32_t len = NameBytes(l.Entries[i - 1]);
  const TPoint t = EntryText(i);
  const bool secondColumn = FList >= 2 && FList <= 4 && i >= 9;
  int32_t left = t.X, width = 12 * len;
  if (FList == 4 && !secondColumn) width = 9 * len;
  if (FList == 4 && secondColumn) left = 225;
  return TRect{left, t.Y, left + width, t.Y + 16};
}

void Tquov_CutBBInfoForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const TCostumeList l = CostumeList(FList);
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t i = 1; i <= l.Count; ++i) {
    const TRect a = EntryArea(i);
    if (wx >= a.Left && wx <= a.Right && wy >= a.Top && wy <= a.Bottom)
      FChoice = static_cast<uint8_t>(i);
  }
  FOkButton->Enabled = FChoice != 0;
}

void Tquov_CutBBInfoForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 240, Top + 50, 0, 0x07E0, 0, 192, 20,
                             plat::Utf8ToGbk("变装列表"), s, true);
  const TCostumeList l = CostumeList(FList);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX - Left : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY - Top : -1;
  for (int32_t i = 1; i <= l.Count; ++i) {
    const TRect a = EntryArea(i);
    const bool hovered = mx >= a.Left && mx <= a.Right && my >= a.Top && my <= a.Bottom;
    const TPoint t = EntryText(i);
    const std::string name = plat::Utf8ToGbk(l.Entries[i - 1].Name);
    // One line each: the wrap width is the whole list's.
    qel_Chinese->DrawText(Left + t.X, Top + t.Y, 0, hovered ? 0xF800 : 0xFFE0, 0, 200, 12, name, s,
                          true);
    if (i == FChoice)
      qel_Chinese->DrawText(Left + t.X, Top + t.Y, 0, 0xF800, 0, 200, 12, name, s, true);
  }
  if (FChoice == 0 || FChoice > l.Count || !qel_MainRole) return;
  if (qel_NowTime - FPreviewTime > 150) {
    FPreviewFrame = FPreviewFrame >= 6 ? 0 : FPreviewFrame + 1;
    FPreviewTime = qel_NowTime;
  }
  const int32_t sprite = l.Entries[FChoice - 1].Sprite;
  if (sprite > 9999) {
    qel_MainRole->DrawNpcOnSurface(525, 300, this, sprite, 1, 4, FPreviewFrame, s,
                                   plat::Rect(0, 0, 0, 0), 0);
  } else {
    std::array<uint16_t, 3> parts{};
    qel_MainRole->DrawRoleOnSurface(525, 300, this, sprite, 1, 4, FPreviewFrame, parts, s,
                                    plat::Rect(0, 0, 0, 0), 0, 0);
  }
}

void Tquov_CutBBInfoForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_CutBBInfoForm::Confirm() {
  if (FChoice == 0) return;
  // One server list carries the male entries 1..7 and the female 8..13.
  const uint8_t list = FList == 7 ? 6 : FList;
  const uint8_t choice = FList == 7 ? static_cast<uint8_t>(FChoice + 7) : FChoice;
  const uint8_t kept = qel_CommandForm ? qel_CommandForm->FPending.Grade : 0;
  const std::string payload{static_cast<char>(list + 1), static_cast<char>(choice),
                            static_cast<char>(kept)};
  const uint16_t item = FList >= 6 ? 48018 : static_cast<uint16_t>(FList + 58011);
  if (FTarget == 10) {
    if (qel_MsgSender) qel_MsgSender->SendChildItemUse(payload);
    if (qel_Children) qel_Children->RemoveOwnChildItem(1, item, 200, 0);
  } else {
    if (qel_MsgSender) qel_MsgSender->SendSpecialItemUse(payload);
    uint8_t grade = item == 48018 ? kept : 200;
    if (qel_Cursor && qel_Cursor->ItemSlot >= 0 && qel_Cursor->ItemSlot <= 7) {
      if (qel_Role1) qel_Role1->ClearShortcutSlot(qel_Cursor->ItemSlot);
      grade = 200;
    }
    if (qel_Role1) qel_Role1->RemoveItem(item, 0, grade, 0);
  }
  CloseWindow();
}

void Tquov_CutBBInfoForm::CloseWindow() {
  DropWindow(this, TCloseModal::Always);
  if (qel_CutBBInfoForm1 == this) qel_CutBBInfoForm1 = nullptr;
}

void OpenCostumeList(uint8_t list, uint8_t target) {
  if (!qel_CutBBInfoForm1) {
    qel_CutBBInfoForm1 = new Tquov_CutBBInfoForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_CutBBInfoForm1);
  }
  qel_CutBBInfoForm1->ShowList(list, target);
}

// ------------------------------------------------------- castration page

Tquov_CastrateInfo::Tquov_CastrateInfo() {
  SetBounds(300, 200, 274, 184);
  BorderWidth = 8;
  Picture = UiPicIndex("cwugon1");
  Enabled = true;
  Visible = true;
  const std::string s = IsSimplifiedChinese(false) ? "s" : "";
  FOkButton = CostumeButton(this, 45, 126, 48, 20, "flw002" + s, [this] { Confirm(); });
  FCancelButton = CostumeButton(this, 151, 126, 48, 20, "flw003" + s, [this] { CloseWindow(); });
}

Tquov_CastrateInfo::~Tquov_CastrateInfo() {
  if (qel_CastrateInfo1 == this) qel_CastrateInfo1 = nullptr;
}

void Tquov_CastrateInfo::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 65, Top + 60, 0, 0x0841, 0, 136, 20,
                          plat::Utf8ToGbk("请慎重决定执行自宫后的后果及影响。"), *qel_BackSurface,
                          true);
}

void Tquov_CastrateInfo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void Tquov_CastrateInfo::Show() {
  ShowModal(this);
}

void Tquov_CastrateInfo::Confirm() {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  // The password and second password are asked in the masked editors of
  // the confirmation, which wipes them once answered.
  AskPasswordConfirm(4);
  CloseWindow();
}

void Tquov_CastrateInfo::CloseWindow() {
  DropWindow(this, TCloseModal::Always);
  if (qel_CastrateInfo1 == this) qel_CastrateInfo1 = nullptr;
}

void OpenCastrateInfoWindow() {
  if (!qel_CastrateInfo1) {
    qel_CastrateInfo1 = new Tquov_CastrateInfo();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_CastrateInfo1);
  }
  qel_CastrateInfo1->Show();
}

void FreeCostumeForms() {
  FreeGlobalForm(qel_CutBBInfoForm1);
  FreeGlobalForm(qel_CastrateInfo1);
}
