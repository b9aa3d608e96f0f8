#include "features/social/mercenary_form.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tzuvy_MercenaryForm* Zuvy_MercenaryForm1 = nullptr;

namespace {

constexpr uint16_t kLabelYellow = 0xFFE0, kValueWhite = 0xFFFF;
constexpr int32_t kLineStep = 20;

void FormText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 8 * static_cast<int32_t>(text.size()) + 2, kLineStep,
                        text, *qel_BackSurface, true);
}

void FormNotice(const char* utf8) {
  if (qel_NoticeLogService) qel_NoticeLogService->AddNotice(plat::Utf8ToGbk(utf8), 0);
}

// The styles an empty lot of a group may carry, by the group's first.
bool GroupOfFirstStyle(int32_t first, int32_t& groupFirst, int32_t& groupLast) {
  switch (first) {
    case 1:
      groupFirst = 1, groupLast = 6;
      return true;
    case 7:
      groupFirst = 7, groupLast = 11;
      return true;
    case 12:
      groupFirst = 12, groupLast = 16;
      return true;
    case 17:
      groupFirst = 17, groupLast = 20;
      return true;
    default:
      return false;
  }
}

const Rquov_HomeStyle* StyleRecord(int32_t style) {
  if (style < 1 || style > kHomeStyleCount) return nullptr;
  return &HomeStyleTable()[static_cast<size_t>(style - 1)];
}

Tqel_Button* FormButton(Tqel_Form* owner, const char* pic, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

}  // namespace

std::vector<std::string> CutMercenaryLines(const std::string& text, size_t limit) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size() && text.size() - at >= limit) {
    size_t end = at;
    while (end < text.size()) {
      end += static_cast<uint8_t>(text[end]) > 127 ? 2 : 1;
      if (end - at > limit) break;
    }
    end = std::min(end, text.size());
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

std::string HouseKindText(int32_t style) {
  const char* utf8 = nullptr;
  if (style == 1 || style == 2 || style == 7 || style == 8)
    utf8 = "简单的村庄民房，共有两间厢房，空间大！";
  else if ((style >= 3 && style <= 6) || (style >= 9 && style <= 11))
    utf8 = "简陋的村庄小屋，无隔间，空间不大！";
  else if (style == 12 || style == 13)
    utf8 = "豪华的楼房，分为两层楼，使用空间大！";
  else if ((style >= 14 && style <= 16) || style == 19 || style == 20)
    utf8 = "舒适的城镇平房，无隔间，空间不大！";
  else if (style == 17 || style == 18)
    utf8 = "豪华楼房，分为上、下两层楼，使用空间大！";
  return utf8 ? plat::Utf8ToGbk(utf8) : std::string();
}

Tzuvy_MercenaryForm::Tzuvy_MercenaryForm() {
  SetBounds(120, 50, 599, 422);
  Picture = UiPicIndex("alf001");
  FCloseButton = FormButton(this, "cls002", 552, 30, 16, 16, [this] { Hide(); });
  FOkButton = FormButton(this, "saf001", 165, 350, 56, 30, [this] { Confirm(); });
  FCancelButton = FormButton(this, "saf002", 365, 350, 56, 30, [this] { Hide(); });
  FPrevButton = FormButton(this, "map011", 30, 310, 25, 25, [this] { PreviousEntry(); });
  FNextButton = FormButton(this, "map012", 545, 310, 25, 25, [this] { NextEntry(); });
  SetEnabled(true);
  SetVisible(false);
}

Tzuvy_MercenaryForm::~Tzuvy_MercenaryForm() {
  if (Zuvy_MercenaryForm1 == this) Zuvy_MercenaryForm1 = nullptr;
}

void Tzuvy_MercenaryForm::ShowMode(uint8_t mode) {
  FMode = mode;
  if (mode == kHouseStyleMode) {
    FFirstIndex = 1;
    FLastIndex = kHomeStyleCount;
  } else {
    // SEAM: the mercenary modes list their entries once the mercenary
    // windows fill them.
    FFirstIndex = FLastIndex = FShownIndex = 0;
  }
  UpdateArrows();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->RemoveWindow(this);
  qel_MenuHandler->AddWindow(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tzuvy_MercenaryForm::Hide() {
  SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
}

void Tzuvy_MercenaryForm::UpdateArrows() {
  FPrevButton->SetEnabled(FShownIndex != FFirstIndex);
  FNextButton->SetEnabled(FShownIndex != FLastIndex);
}

void Tzuvy_MercenaryForm::PreviousEntry() {
  FShownIndex = std::max(FFirstIndex, FShownIndex - 1);
  if (FMode == kHouseStyleMode) FShownIndex = std::clamp(FShownIndex, FGroupFirst, FGroupLast);
  UpdateArrows();
  if (FMode == kHouseStyleMode) FPictureCell = HomeStyleCell(FShownIndex);
}

void Tzuvy_MercenaryForm::NextEntry() {
  FShownIndex = std::min(FLastIndex, FShownIndex + 1);
  if (FMode == kHouseStyleMode) FShownIndex = std::clamp(FShownIndex, FGroupFirst, FGroupLast);
  UpdateArrows();
  if (FMode == kHouseStyleMode) FPictureCell = HomeStyleCell(FShownIndex);
}

void Tzuvy_MercenaryForm::Confirm() {
  // SEAM: hiring and claiming mercenaries come with the mercenary windows.
  if (FMode != kHouseStyleMode) return;
  const Rquov_HomeStyle* style = StyleRecord(FShownIndex);
  if (!style || FShownIndex < FGroupFirst || FShownIndex > FGroupLast)
    return FormNotice("此房屋款式不能在此空地建造 请注意家的种类及家的方向");
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (money < style->DownPayment) return FormNotice("你的金钱不足, 购买失败");
  Hide();
  if (qel_MsgSender)
    qel_MsgSender->SendCode158Sub2(qel_SceneCtrl ? qel_SceneCtrl->CurrentMap() : 0, FClickedLotNo,
                                   static_cast<uint8_t>(FShownIndex));
}

void Tzuvy_MercenaryForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  if (FMode != kHouseStyleMode) return;
  // The title, one character at a time.
  const std::string title = plat::Utf8ToGbk("购买房屋");
  for (size_t i = 0; i + 1 < title.size() && i < 8; i += 2)
    qel_Chinese->DrawLargeText(Left + 136 + 50 * static_cast<int32_t>(i), Top + 20, 1, kLabelYellow,
                               0, 26, 24, title.substr(i, 2), *qel_BackSurface, true);
  const Rquov_HomeStyle* style = StyleRecord(FShownIndex);
  if (!style) return;
  const int32_t x = Left, y = Top;
  FormText(x + 80, y + 100, kLabelYellow, plat::Utf8ToGbk("房屋种类"));
  FormText(x + 160, y + 100, kValueWhite, style->Name);
  FormText(x + 80, y + 140, kLabelYellow, plat::Utf8ToGbk("楼层"));
  FormText(x + 120, y + 140, kValueWhite, std::to_string(style->Floors));
  FormText(x + 80, y + 180, kLabelYellow, plat::Utf8ToGbk("房屋税金"));
  FormText(x + 160, y + 180, kValueWhite, std::to_string(style->HouseTax) + plat::Utf8ToGbk(" 两"));
  FormText(x + 80, y + 260, kLabelYellow, plat::Utf8ToGbk("房屋头款"));
  FormText(x + 160, y + 260, kValueWhite,
           std::to_string(style->DownPayment) + " " + plat::Utf8ToGbk(" 两"));
  FormText(x + 80, y + 300, kLabelYellow, plat::Utf8ToGbk("房屋总价"));
  FormText(x + 160, y + 300, kValueWhite,
           std::to_string(style->TotalPrice) + " " + plat::Utf8ToGbk(" 两"));
  FormText(x + 260, y + 100, kLabelYellow, plat::Utf8ToGbk("说明"));
  int32_t lineY = y + 120;
  for (const std::string& line : CutMercenaryLines(HouseKindText(FShownIndex), 20)) {
    FormText(x + 260, lineY, kValueWhite, line);
    lineY += kLineStep;
  }
  const std::string page = std::to_string(FShownIndex) + "/" + std::to_string(kHomeStyleCount);
  FormText(x + 515 - Tqel_Chinese::TextWidthSmall(page, 0), y + 90, kValueWhite, page);
  DrawUiPicRect(
      UiPicIndex("home07"), x + 330, y + 210,
      plat::TRect{FPictureCell.Left, FPictureCell.Top, FPictureCell.Right, FPictureCell.Bottom},
      true);
}

void Tzuvy_MercenaryForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The buttons show in the list modes only.
  const bool buttons = FMode != 0;
  for (Tqel_Button* b : {FOkButton, FCancelButton, FPrevButton, FNextButton})
    b->SetVisible(buttons);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tzuvy_MercenaryForm::MouseDown(TShiftState, int32_t, int32_t) {
  // SEAM: the active mercenary's dismiss and action-mode texts (mode 0)
  // come with the mercenary windows; the other modes act by their buttons.
}

bool ShowHouseStyles(int32_t firstStyle, uint8_t lotNo) {
  int32_t groupFirst = 0, groupLast = 0;
  if (!GroupOfFirstStyle(firstStyle, groupFirst, groupLast)) return false;
  if (!Zuvy_MercenaryForm1) {
    Zuvy_MercenaryForm1 = new Tzuvy_MercenaryForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Zuvy_MercenaryForm1);
  }
  Tzuvy_MercenaryForm& form = *Zuvy_MercenaryForm1;
  form.FGroupFirst = groupFirst;
  form.FGroupLast = groupLast;
  form.FClickedLotNo = lotNo;
  form.FShownIndex = firstStyle;
  form.FPictureCell = HomeStyleCell(firstStyle);
  form.ShowMode(Tzuvy_MercenaryForm::kHouseStyleMode);
  return true;
}

void FreeMercenaryForm() {
  Tzuvy_MercenaryForm* form = Zuvy_MercenaryForm1;
  if (!form) return;
  Zuvy_MercenaryForm1 = nullptr;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, form);
    qel_MenuHandler->RemoveWindow(form);
  }
  delete form;
}
