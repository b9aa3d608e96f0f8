#include "features/social/mercenary/mercenary_form.h"

#include <algorithm>
#include <array>

#include "app/stage_ctrl.h"
#include "battle/zarn_fight.h"
#include "foundation/tables/life_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/man/followers.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tzuvy_MercenaryForm* Zuvy_MercenaryForm1 = nullptr;

namespace {

constexpr uint16_t kLabelYellow = 0xFFE0, kValueWhite = 0xFFFF, kHoverRed = 0xF800,
                   kIdleGreen = 0x07E0, kModeBlue = 0x001F, kCaptionDark = 0x0841;
constexpr int32_t kLineStep = 20;
constexpr uint8_t kMercSubList = 3, kMercSubListDone = 7;
// The window's mode while the own mercenaries are listed for dismissal.
constexpr uint8_t kDismissListMode = 3;
// The role keeps four mercenaries; a list holds no more.
constexpr size_t kMercenaryPlaces = 4;
constexpr size_t kMercenaryNameBytes = 10;
constexpr int32_t kFirstMercenaryKind = 43001;
constexpr uint32_t kFigureStepMs = 150;
constexpr int32_t kFigureSteps = 7;

// The names are the setting's own: neutral names of ours.
constexpr TMercenaryHire MercenaryHireTable[kMercenaryHireCount] = {
    {"乡勇", 43001, 3000, 2, 48, 200, 10136},       {"护院", 43002, 5000, 4, 320, 300, 10020},
    {"刀客", 43003, 6000, 5, 600, 350, 10215},      {"枪手", 43004, 7000, 7, 1568, 450, 10317},
    {"拳师", 43005, 8000, 10, 4400, 600, 10320},    {"剑客", 43006, 10000, 12, 7488, 700, 10238},
    {"镖头", 43007, 13000, 16, 17408, 900, 10291},  {"游侠", 43008, 14000, 18, 24624, 1000, 10078},
    {"铁卫", 43009, 20000, 25, 65000, 1350, 10386}, {"武师", 43010, 21000, 27, 81648, 1450, 10058},
};

void FormText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, 8 * static_cast<int32_t>(text.size()) + 2, kLineStep,
                        text, *qel_BackSurface, true);
}

int32_t MouseX() {
  return qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
}
int32_t MouseY() {
  return qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
}

// Whole characters of a name within the name field.
std::string CutName(const std::string& name) {
  size_t end = 0;
  while (end < name.size()) {
    const size_t next = end + (static_cast<uint8_t>(name[end]) > 127 ? 2 : 1);
    if (next > kMercenaryNameBytes || next > name.size()) break;
    end = next;
  }
  return name.substr(0, end);
}

// The active mercenary's values as an entry (an empty one without a role).
Tzuvy_Mercenary ActiveMercenaryEntry() {
  Tzuvy_Mercenary m;
  if (!qel_Role1) return m;
  m.Kind = qel_Role1->GetMercenaryKind();
  m.Name = qel_Role1->GetMercenaryName();
  m.Level = qel_Role1->GetMercenaryLevel();
  m.Exp = qel_Role1->GetMercenaryExp();
  m.Qi = qel_Role1->GetMercenaryQi();
  m.QiMax = qel_Role1->GetMercenaryQiMax();
  m.Mode = qel_Role1->GetMercenaryMode();
  return m;
}

// A shown window in front of the others, focused and modal.
void ShowInFront(Tqel_Form& w) {
  w.SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->RemoveWindow(&w);
  qel_MenuHandler->AddWindow(&w);
  qel_MenuHandler->SetFocus(&w);
  qel_MenuHandler->SetModal(true, &w);
}

// One entry of the server's list: its hire number (a number outside the
// table gives no kind), the name cut to its field, the values.
Tzuvy_Mercenary ReadListEntry(TNetMsgReader& body) {
  Tzuvy_Mercenary m;
  const uint8_t number = body.ReadByte();
  if (number < 1 || number > kMercenaryHireCount)
    throw ERangeError("mercenary list: kind outside the hire table");
  m.Kind = MercenaryHire(number).Kind;
  m.Name = CutName(body.ReadBytes(body.ReadByte()));
  m.Level = body.ReadByte();
  m.Exp = body.ReadInt32();
  m.Qi = body.ReadInt32();
  m.QiMax = body.ReadInt32();
  m.Mode = body.ReadByte();
  return m;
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

const TMercenaryHire& MercenaryHire(int32_t number) {
  return MercenaryHireTable[std::clamp(number, 1, kMercenaryHireCount) - 1];
}

int32_t MercenaryHireNumberOfKind(int32_t kind) {
  for (int32_t n = 1; n <= kMercenaryHireCount; ++n)
    if (MercenaryHireTable[n - 1].Kind == kind) return n;
  return 0;
}

int32_t MercenaryFigureOfKind(int32_t kind) {
  const int32_t n = MercenaryHireNumberOfKind(kind);
  return n ? MercenaryHireTable[n - 1].Figure : 0;
}

std::string MercenaryDescription(int32_t kind) {
  const int32_t n = MercenaryHireNumberOfKind(kind);
  return MercenaryDescriptions.At(n ? n : 1);
}

std::string MercenaryModeName(int32_t mode) {
  return MercenaryModeNames.HasPosition(mode + 1) ? MercenaryModeNames.At(mode + 1) : std::string();
}

std::string MercenaryModeText(int32_t mode) {
  return MercenaryModeDescriptions.HasPosition(mode + 1) ? MercenaryModeDescriptions.At(mode + 1)
                                                         : std::string();
}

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

// ------------------------------------------------------------ mode list

Tzuvy_ListForm::Tzuvy_ListForm(std::vector<Tzuvy_ListContent> contents)
    : FContents(std::move(contents)) {
  SetBounds(300, 150, 238, 150);
  Picture = UiPicIndex("add006");
  FCaption = plat::Utf8ToGbk("请点选佣兵行动模式");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(212, 10, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetEnabled(true);
  FCloseButton->SetVisible(true);
  SetEnabled(true);
  SetVisible(false);
}

void Tzuvy_ListForm::ShowList() {
  FCurrent = qel_Role1 ? qel_Role1->GetMercenaryMode() : 0;
  FTexts.assign(kEntries, std::string());
  for (const Tzuvy_ListContent& c : FContents)
    if (c.Index >= 0 && c.Index < kEntries) FTexts[static_cast<size_t>(c.Index)] = c.Text;
  ShowInFront(*this);
}

int32_t Tzuvy_ListForm::EntryAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kEntries; ++i) {
    const int32_t ex = Left + (i < 4 ? 30 : 130), ey = Top + 43 + 21 * (i % 4);
    if (x >= ex && x < ex + 80 && y >= ey && y < ey + 13) return i;
  }
  return -1;
}

void Tzuvy_ListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(Left + 46, Top + 15, 0, kCaptionDark, 0, 224, kLineStep, FCaption,
                        *qel_BackSurface, true);
  const int32_t hovered = EntryAt(MouseX(), MouseY());
  for (int32_t i = 0; i < kEntries; ++i) {
    const int32_t x = Left + (i < 4 ? 30 : 130), y = Top + 43 + 21 * (i % 4);
    const bool over = i == hovered;
    const uint16_t colour = over ? kLabelYellow : i == FCurrent ? kHoverRed : kModeBlue;
    const std::string text =
        static_cast<size_t>(i) < FTexts.size() ? FTexts[static_cast<size_t>(i)] : std::string();
    qel_Chinese->DrawText(x, y, 0, colour, over ? kHoverRed : 0, 80, 13, text, *qel_BackSurface,
                          !over);
  }
}

void Tzuvy_ListForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tzuvy_ListForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x, y);
  if (entry < 0) return;
  if (qel_MsgSender) qel_MsgSender->SendMercenaryListChoice(1, static_cast<uint16_t>(entry), {});
  // As a press of its close button: the list hides a moment later.
  FCloseButton->MouseDown(shift, FCloseButton->Left, FCloseButton->Top);
}

// ------------------------------------------------------------- the window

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
  std::vector<Tzuvy_ListContent> modes;
  for (int32_t i = 0; i < Tzuvy_ListForm::kEntries; ++i) modes.push_back({i, MercenaryModeName(i)});
  FListForm = new Tzuvy_ListForm(std::move(modes));
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FListForm);
}

Tzuvy_MercenaryForm::~Tzuvy_MercenaryForm() {
  if (Zuvy_MercenaryForm1 == this) Zuvy_MercenaryForm1 = nullptr;
  FreeWindowNow(FListForm, TCloseModal::Always);
}

void Tzuvy_MercenaryForm::ShowMode(uint8_t mode) {
  FMode = mode;
  if (mode == kHouseStyleMode) {
    FFirstIndex = 1;
    FLastIndex = kHomeStyleCount;
  } else {
    FFirstIndex = FShownIndex = 0;
    FLastIndex = static_cast<int32_t>(FEntries.size()) - 1;
  }
  FStep = 0;
  FStepTime = qel_NowTime;
  UpdateArrows();
  ShowInFront(*this);
}

void Tzuvy_MercenaryForm::CloseModal() {
  if (!qel_MenuHandler) {
    SetVisible(false);
    return;
  }
  qel_MenuHandler->SetModal(false, this);
  qel_MenuHandler->QueueHide(this);
}

void Tzuvy_MercenaryForm::Hide() {
  SetVisible(false);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
}

void Tzuvy_MercenaryForm::UpdateArrows() {
  FPrevButton->SetEnabled(FShownIndex > FFirstIndex);
  FNextButton->SetEnabled(FShownIndex < FLastIndex);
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

const Tzuvy_Mercenary* Tzuvy_MercenaryForm::Shown() const {
  if (FShownIndex < 0 || FShownIndex >= static_cast<int32_t>(FEntries.size())) return nullptr;
  return &FEntries[static_cast<size_t>(FShownIndex)];
}

void Tzuvy_MercenaryForm::AskHireName(const Tzuvy_Mercenary& shown) {
  const int32_t number = MercenaryHireNumberOfKind(shown.Kind);
  if (!qel_TextInputForm || number == 0) return Hide();
  qel_TextInputForm->AskText(
      plat::Utf8ToGbk("请输入佣兵姓名后按下确定(以后不能修改)"),
      [this, number](bool ok, const std::string& typed) {
        Hide();
        // The name goes as the dialog returns it: the server judges it.
        if (ok && qel_MsgSender) qel_MsgSender->SendCode151Sub1(static_cast<uint8_t>(number), typed);
      });
}

void Tzuvy_MercenaryForm::Confirm() {
  if (FMode == kHireMode || FMode == kClaimMode) {
    const Tzuvy_Mercenary* shown = Shown();
    if (!shown || !qel_OKCancelForm) return;
    if (FMode == kHireMode) {
      const Tzuvy_Mercenary entry = *shown;
      qel_OKCancelForm->Ask(
          0,
          plat::Utf8ToGbk("是否花费") + std::to_string(entry.Price) + plat::Utf8ToGbk("雇用佣兵"),
          [this, entry](bool ok, int32_t) {
            if (ok) AskHireName(entry);
          });
      return;
    }
    const auto position = static_cast<uint8_t>(FShownIndex + 1);
    qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("是否领取佣兵-") + shown->Name,
                          [this, position](bool ok, int32_t) {
                            if (!ok) return;
                            if (qel_MsgSender) qel_MsgSender->SendCode151Sub4(position);
                            Hide();
                          });
    return;
  }
  if (FMode != kHouseStyleMode) return;
  const Rquov_HomeStyle* style = StyleRecord(FShownIndex);
  if (!style || FShownIndex < FGroupFirst || FShownIndex > FGroupLast)
    return PostNoticeUtf8("此房屋款式不能在此空地建造 请注意家的种类及家的方向");
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (money < style->DownPayment) return PostNoticeUtf8("你的金钱不足, 购买失败");
  Hide();
  if (qel_MsgSender)
    qel_MsgSender->SendCode158Sub2(qel_SceneCtrl ? qel_SceneCtrl->CurrentMap() : 0, FClickedLotNo,
                                   static_cast<uint8_t>(FShownIndex));
}

void Tzuvy_MercenaryForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  static constexpr const char* kTitles[] = {"佣兵属性", "雇用佣兵", "领取佣兵"};
  const char* title = FMode == kHouseStyleMode ? "购买房屋"
                      : FMode <= kClaimMode    ? kTitles[FMode]
                                               : nullptr;
  if (!title) return;
  // The title, one character at a time.
  const std::string gbk = plat::Utf8ToGbk(title);
  for (size_t i = 0; i + 1 < gbk.size() && i < 8; i += 2)
    qel_Chinese->DrawLargeText(Left + 136 + 50 * static_cast<int32_t>(i), Top + 20, 1, kLabelYellow,
                               0, 26, 24, gbk.substr(i, 2), *qel_BackSurface, true);
  if (FMode == kHouseStyleMode)
    PaintHouseStyle();
  else
    PaintMercenary();
}

void Tzuvy_MercenaryForm::PaintMercenary() {
  // Mode 0 reads the active mercenary each frame, so its values follow the
  // server's answers; the list modes show the entry.
  Tzuvy_Mercenary m;
  if (FMode == kActiveMode) {
    m = ActiveMercenaryEntry();
  } else if (const Tzuvy_Mercenary* shown = Shown()) {
    m = *shown;
  }
  const int32_t x = Left, y = Top;
  FormText(x + 80, y + 100, kLabelYellow, plat::Utf8ToGbk("姓名"));
  FormText(x + 120, y + 100, kValueWhite, m.Name);
  FormText(x + 80, y + 130, kLabelYellow, plat::Utf8ToGbk("等级"));
  FormText(x + 120, y + 130, kValueWhite, std::to_string(m.Level));
  FormText(x + 80, y + 160, kLabelYellow, plat::Utf8ToGbk("经验值"));
  FormText(x + 140, y + 160, kValueWhite, std::to_string(m.Exp));
  FormText(x + 80, y + 190, kLabelYellow, plat::Utf8ToGbk("气/气Max"));
  FormText(x + 100, y + 210, kValueWhite, std::to_string(m.Qi) + "/" + std::to_string(m.QiMax));
  if (FMode == kActiveMode) {
    FormText(x + 80, y + 240, kLabelYellow, plat::Utf8ToGbk("行动模式"));
    int32_t lineY = y + 260;
    for (const std::string& line :
         CutMercenaryLines(MercenaryModeName(m.Mode) + "(" + MercenaryModeText(m.Mode) + ")", 30)) {
      FormText(x + 100, lineY, kValueWhite, line);
      lineY += kLineStep;
    }
  } else if (FMode == kHireMode) {
    FormText(x + 80, y + 300, kLabelYellow, plat::Utf8ToGbk("价钱"));
    FormText(x + 120, y + 300, kValueWhite, std::to_string(m.Price) + " " + plat::Utf8ToGbk("两"));
  }
  FormText(x + 220, y + 100, kLabelYellow, plat::Utf8ToGbk("说明"));
  int32_t lineY = y + 120;
  for (const std::string& line : CutMercenaryLines(MercenaryDescription(m.Kind), 20)) {
    FormText(x + 260, lineY, kValueWhite, line);
    lineY += kLineStep;
  }
  if (FMode == kHireMode) {
    const std::string page = std::to_string(FShownIndex + 1) + "/" + std::to_string(FLastIndex + 1);
    FormText(x + 515 - Tqel_Chinese::TextWidthSmall(page, 0), y + 90, kValueWhite, page);
  }
  if (FMode == kActiveMode) return;
  // The figure steps through its seven frames, 150 ms each.
  if (qel_NowTime - FStepTime >= kFigureStepMs) {
    FStepTime = qel_NowTime;
    FStep = (FStep + 1) % kFigureSteps;
  }
  const int32_t figure = MercenaryFigureOfKind(m.Kind);
  if (figure == 0 || !qel_MainRole) return;
  const int32_t base = figure == 10020 || figure == 10238 || figure == 10317 || figure == 10320
                           ? 315
                       : figure == 10386 ? 290
                                         : 300;
  qel_MainRole->DrawNpcOnSurface(x + 430, y + base - 50, this, figure, 3, 4, FStep,
                                 *qel_BackSurface, plat::TRect{0, 0, 0, 0}, 0);
}

void Tzuvy_MercenaryForm::PaintHouseStyle() {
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
  const bool buttons = FMode != kActiveMode;
  for (Tqel_Button* b : {FOkButton, FCancelButton, FPrevButton, FNextButton})
    b->SetVisible(buttons);
  Paint();
  HitTestSelf(handler);
  if (FMode == kActiveMode && qel_Chinese && qel_BackSurface) {
    const std::pair<const char*, int32_t> texts[] = {{"解雇佣兵", 140}, {"更改行动模式", 340}};
    for (const auto& [utf8, tx] : texts) {
      const std::string gbk = plat::Utf8ToGbk(utf8);
      const bool over = MouseX() >= Left + tx &&
                        MouseX() < Left + tx + 8 * static_cast<int32_t>(gbk.size()) &&
                        MouseY() >= Top + 350 && MouseY() < Top + 370;
      qel_Chinese->DrawText(Left + tx, Top + 350, 0, over ? kHoverRed : kIdleGreen,
                            over ? 0x0841 : 0, 8 * static_cast<int32_t>(gbk.size()) + 2, kLineStep,
                            gbk, *qel_BackSurface, !over);
    }
  }
  Tqel_Form::PaintAndHitTest(handler);
}

void Tzuvy_MercenaryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FMode != kActiveMode) return;
  const int32_t wx = x - Left, wy = y - Top;
  if (wy < 350 || wy >= 370) return;
  if (wx >= 140 && wx < 204) {
    if (!qel_OKCancelForm || !qel_Role1) return;
    qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("是否解雇佣兵-") + qel_Role1->GetMercenaryName() + "?",
                          [this](bool ok, int32_t) {
                            if (!ok) return;
                            if (qel_MsgSender && qel_Role1)
                              qel_MsgSender->SendCode151Sub5(qel_Role1->FMercenaryIndex);
                            Hide();
                          });
  } else if (wx >= 340 && wx < 436) {
    FListForm->ShowList();
  }
}

// --------------------------------------------------------------- openers

Tzuvy_MercenaryForm& MercenaryForm() {
  if (!Zuvy_MercenaryForm1) {
    Zuvy_MercenaryForm1 = new Tzuvy_MercenaryForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Zuvy_MercenaryForm1);
  }
  return *Zuvy_MercenaryForm1;
}

bool ShowHouseStyles(int32_t firstStyle, uint8_t lotNo) {
  int32_t groupFirst = 0, groupLast = 0;
  if (!GroupOfFirstStyle(firstStyle, groupFirst, groupLast)) return false;
  Tzuvy_MercenaryForm& form = MercenaryForm();
  form.FGroupFirst = groupFirst;
  form.FGroupLast = groupLast;
  form.FClickedLotNo = lotNo;
  form.FShownIndex = firstStyle;
  form.FPictureCell = HomeStyleCell(firstStyle);
  form.ShowMode(Tzuvy_MercenaryForm::kHouseStyleMode);
  return true;
}

void OpenActiveMercenary() {
  if (!qel_Role1 || qel_Role1->GetMercenaryKind() <= 0)
    return PostNoticeUtf8("目前无佣兵跟随,无法使用此指令");
  Tzuvy_MercenaryForm& form = MercenaryForm();
  form.FEntries.assign(1, ActiveMercenaryEntry());
  // In a battle only the action mode can be changed.
  if (ZarnFight)
    form.FListForm->ShowList();
  else
    form.ShowMode(Tzuvy_MercenaryForm::kActiveMode);
  if (qel_MsgSender) qel_MsgSender->SendMercenaryInfoQuery();
}

void OpenMercenaryHire() {
  Tzuvy_MercenaryForm& form = MercenaryForm();
  form.FPendingMode = Tzuvy_MercenaryForm::kHireMode;
  form.FEntries.clear();
  for (int32_t n = 1; n <= kMercenaryHireCount; ++n) {
    const TMercenaryHire& h = MercenaryHire(n);
    Tzuvy_Mercenary m;
    m.Kind = h.Kind;
    m.Name = plat::Utf8ToGbk(h.Name);
    m.Level = h.Level;
    m.Exp = h.Exp;
    m.Qi = m.QiMax = h.Qi;
    m.Price = h.Price;
    form.FEntries.push_back(std::move(m));
  }
  form.ShowMode(form.FPendingMode);
}

void AwaitMercenaryClaimList() {
  Tzuvy_MercenaryForm& form = MercenaryForm();
  form.FPendingMode = Tzuvy_MercenaryForm::kClaimMode;
  form.Hide();
}

void HandleMercenaryList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const bool show = sub == kMercSubList;
  const uint8_t count = body.AtEnd() ? 0 : body.ReadByte();
  if (count == 0) {
    // Nobody in the list: the service that asked for it is over. The list
    // sent after a claim ends nothing.
    if (!show) return;
    Tzuvy_MercenaryForm* form = Zuvy_MercenaryForm1;
    const uint8_t mode = form ? form->FPendingMode : Tzuvy_MercenaryForm::kActiveMode;
    if (mode == Tzuvy_MercenaryForm::kClaimMode) PostNoticeUtf8("目前无多余佣兵可供领取...");
    if (mode == kDismissListMode) PostNoticeUtf8("目前无佣兵可解雇");
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
    return;
  }
  // The whole list is read before anything changes: a cut body, a kind
  // outside the hire table or more records than the role has places
  // change nothing.
  if (count > kMercenaryPlaces) throw ERangeError("mercenary list: more than four records");
  std::vector<Tzuvy_Mercenary> list;
  for (size_t i = 0; i < count; ++i) list.push_back(ReadListEntry(body));
  if (qel_Role1) {
    for (size_t i = 0; i < list.size(); ++i) {
      MercenaryRecord& r = qel_Role1->FMercenaries[i + 1];
      r.Kind = list[i].Kind;
      r.Name.Assign(list[i].Name);
      r.Level = list[i].Level;
      r.Exp = list[i].Exp;
      r.Qi = list[i].Qi;
      r.QiMax = list[i].QiMax;
      r.Mode = list[i].Mode;
      r.Occupied = 1;
    }
  }
  Tzuvy_MercenaryForm& form = MercenaryForm();
  form.FEntries = std::move(list);
  if (!show) return form.CloseModal();
  form.ShowMode(form.FPendingMode);
}

void RegisterMercenaryWindows(TClientRegistry& registry) {
  registry.AddSubRoute(183, kMercSubList, kMercSubList, &HandleMercenaryList,
                       "HandleMercenaryMessage");
  registry.AddSubRoute(183, kMercSubListDone, kMercSubListDone, &HandleMercenaryList,
                       "HandleMercenaryMessage");
}

void FreeMercenaryForm() {
  Tzuvy_MercenaryForm* form = Zuvy_MercenaryForm1;
  if (!form) return;
  Zuvy_MercenaryForm1 = nullptr;
  FreeWindowNow(form, TCloseModal::Always);
}
