#include "windows/dialogs/hobb_normal_form.h"

#include <algorithm>
#include <memory>

#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

THobb_NormalForm* NormalPanel = nullptr;
TInnerCoreStatus qel_InnerCoreStatus;

namespace {

// Owns the panel that NormalPanel names.
std::unique_ptr<THobb_NormalForm>& PanelOwner() {
  static std::unique_ptr<THobb_NormalForm> panel;
  return panel;
}

constexpr uint16_t kLevelCap = 1000;
constexpr int32_t kCoreValueCap = 5000000;
constexpr uint8_t kMaxEnhancement = 12;
constexpr uint16_t kFixingBead = 37534, kBodhiBead = 37535;
constexpr uint16_t kFirstElementPill = 37308;  // + element 1..5

// The inner core's requests: 0x31 0xAF, the action, then its payload.
void SendCoreRequest(uint8_t action, const std::string& payload = std::string()) {
  if (!qel_Commute) return;
  qel_Commute->Send(std::string{0x31, static_cast<char>(0xAF), static_cast<char>(action)} +
                    payload);
}

std::string ElementName(uint8_t element) {
  static const char* const names[] = {"无", "金", "木", "土", "水", "火"};
  return plat::Utf8ToGbk(names[std::min<uint8_t>(element, 5)]);
}

// What each enhancement level adds to the attack, and the bonus shown
// beside the effect line.
const char* EnhancementValue(uint8_t level) {
  static const char* const values[] = {"0",  "10",  "20",  "30",  "40",  "50", "70",
                                        "90", "110", "130", "170", "210", "250"};
  return values[std::min(level, kMaxEnhancement)];
}
const char* EnhancementBonus(uint8_t level) {
  level = std::min(level, kMaxEnhancement);
  if (level >= 12) return "(+18%)";
  if (level >= 9) return "(+12%)";
  if (level >= 5) return "(+6%)";
  return "";
}

THobb_NormalForm::PanelTextLine CoreLine(const std::string& text, int32_t x, int32_t y,
                                      uint16_t colour) {
  THobb_NormalForm::PanelTextLine l;
  l.Text = text;
  l.X = x;
  l.Y = y;
  l.Wrap = 8 * static_cast<int32_t>(text.size());
  l.LineHeight = 18;
  l.Colour = colour;
  l.Font = 0;
  l.LineCount = 1;
  l.Adjust = 24 - 8;
  return l;
}

void DrawPanelLine(const THobb_NormalForm::PanelTextLine& l, int32_t left, int32_t top) {
  if (l.Text.empty() || !qel_Chinese || !qel_BackSurface) return;
  if (l.Font == 2)
    qel_Chinese->DrawLargeText(left + l.X, top + l.Y, 0, l.Colour, 0, l.Wrap + l.Adjust,
                               l.LineHeight, l.Text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(left + l.X, top + l.Y, 0, l.Colour, 0, l.Wrap,
                          l.LineHeight + l.Adjust, l.Text, *qel_BackSurface, true);
}

// The equipment preview's slots: the inventory's equipment slots, 35 px
// lower on the same background.
constexpr std::array<std::array<int32_t, 2>, 8> kPreviewSlots{{{322, 129},
                                                                {371, 132},
                                                                {379, 220},
                                                                {325, 249},
                                                                {327, 188},
                                                                {399, 177},
                                                                {398, 260},
                                                                {392, 300}}};

// Modes 3 and 4: the action buttons' places and pictures, and their hints.
struct TCoreButton {
  int32_t X, Y;
  const char* Picture;
};
constexpr std::array<const char*, 6> kCoreButtonHints{
    "修炼内丹等级", "存蓄内丹值", "聚集内劲效果", "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};

}  // namespace

uint8_t TInnerCoreStatus::Element() const {
  return std::min<uint8_t>(Bytes[4], 5);
}
uint16_t TInnerCoreStatus::Level() const {
  return lebytes::U16(Bytes.data(), 5);
}
int32_t TInnerCoreStatus::CoreValue() const {
  return lebytes::I32(Bytes.data(), 8);
}
uint8_t TInnerCoreStatus::Enhancement() const {
  return std::min(Bytes[17], kMaxEnhancement);
}
void TInnerCoreStatus::SetLevel(uint16_t level) {
  Bytes[5] = static_cast<uint8_t>(level & 0xFF);
  Bytes[6] = static_cast<uint8_t>(level >> 8);
}
void TInnerCoreStatus::SetCoreValue(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) Bytes[8 + i] = static_cast<uint8_t>(v >> (8 * i));
}

THobb_NormalForm::THobb_NormalForm(int32_t mode) : FMode(mode) {
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->FLeavesWindowOpen = true;
  FCloseButton->OnPress = [] { CloseWindow(); };
  FCloseButton->SetBounds(0, 0, 16, 16);
  auto addSlot = [this](int32_t x, int32_t y) {
    auto* slot = new THobb_ItemImage(this);
    slot->SetBounds(x, y, 36, 36);
    FItemSlots.push_back(slot);
  };
  auto addButton = [this](int32_t tag, int32_t x, int32_t y, const std::string& picture) {
    auto* b = new TMorv_CartButton(this);
    b->SetBounds(x, y, 77, 29);
    b->Picture = UiPicIndex(picture);
    b->ClickTag = tag;
    b->SetHint(plat::Utf8ToGbk(kCoreButtonHints[static_cast<size_t>(tag - 1)]));
    b->SetShowHint(true);
    b->FOnTagClick = [this](int32_t t) { ButtonClick(t); };
    FButtons.push_back(b);
  };
  if (mode == 1) {
    SetBounds(160, 20, 480, 133);
    Picture = UiPicIndex("add009");
    FCloseButton->SetVisible(false);
  } else if (mode == 2) {
    SetBounds(150, 30, 523, 458);
    Picture = UiPicIndex("frm004");
    FCloseButton->SetBounds(432, 70, 16, 16);
    for (size_t j = 0; j < FTabPics.size(); ++j)
      FTabPics[j] = UiPicIndex("tab00" + std::to_string(j + 1));
    for (const auto& p : kPreviewSlots) addSlot(p[0], p[1]);
  } else if (mode == 3) {
    SetBounds(199, 190, 401, 260);
    Picture = UiPicIndex("Back001");
    FCloseButton->SetBounds(379, 6, 16, 16);
    for (int32_t i = 0; i < 4; ++i)
      addButton(i + 1, 16 + 97 * i, 205, "Btn20" + std::to_string(i + 1));
    addSlot(59, 99);
  } else if (mode == 4) {
    SetBounds(149, 150, 450, 300);
    Picture = UiPicIndex("Back002");
    FCloseButton->SetBounds(427, 6, 16, 16);
    const std::array<TCoreButton, 6> buttons{{{50, 210, "Btn201"},
                                              {186, 210, "Btn202"},
                                              {323, 210, "Btn203"},
                                              {323, 250, "Btn204"},
                                              {50, 250, "Btn209"},
                                              {186, 250, "Btn210"}}};
    for (size_t i = 0; i < buttons.size(); ++i)
      addButton(static_cast<int32_t>(i + 1), buttons[i].X, buttons[i].Y, buttons[i].Picture);
    addSlot(59, 99);
    FPipPic = UiPicIndex("Suit002");
  }
  SetVisible(false);
}

THobb_NormalForm::~THobb_NormalForm() {
  if (NormalPanel == this) NormalPanel = nullptr;
}

void THobb_NormalForm::SetPicture(const std::string& name) {
  Picture = UiPicIndex(name);
}

void THobb_NormalForm::SetTipText(const std::string& text, uint16_t colour, uint8_t font, int32_t x,
                                  int32_t y) {
  PanelTextLine& l = FLines[kQuestion];
  l.Text = text;
  l.Colour = colour;
  l.X = x;
  l.Y = y;
  SetTipFont(font);
}

void THobb_NormalForm::SetTipFont(uint8_t font) {
  PanelTextLine& l = FLines[kQuestion];
  l.Font = font;
  int32_t cellWidth = 8, cellHeight = 15;
  FontCellSize(font, cellWidth, cellHeight);
  l.LineHeight = cellHeight;
  l.Wrap = FCloseButton->Left - l.X;
}

void THobb_NormalForm::SetTipLineGap(int32_t gap) {
  FLines[kQuestion].Adjust = gap;
}

void THobb_NormalForm::Display(const std::string& text) {
  if (FMode == 1) {
    SetTextLine(kQuestion, "Q:" + text, 12, 32, 456, 30, 0, 0x0841, 2);
    SetTextLine(kCountdown, std::string(), 400, 66, 64, 16, 0, 0xF800, 2);
    StartCountdown(5);
  }
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
    if (FMode != 1) qel_MenuHandler->SetModal(true, this);
  }
  // The banner goes by itself: it has no close button (showing the panel
  // showed its children).
  if (FMode == 1) FCloseButton->SetVisible(false);
}

void THobb_NormalForm::SetTextLine(int line, const std::string& text, int32_t x, int32_t y,
                                   int32_t wrap, int32_t lineHeight, int32_t backColour,
                                   uint16_t colour, uint8_t font) {
  if (line < 0 || line >= static_cast<int>(FLines.size())) return;
  PanelTextLine& l = FLines[static_cast<size_t>(line)];
  l.Text = text;
  l.X = x;
  l.Y = y;
  l.Wrap = wrap;
  l.LineHeight = lineHeight;
  l.BackColour = backColour;
  l.Colour = colour;
  l.Font = font;
  const int32_t cell = font == 2 ? 12 : 8;
  l.LineCount = static_cast<uint8_t>(
      std::min<int64_t>(255, static_cast<int64_t>(text.size()) * cell / std::max(1, wrap) + 1));
  l.Adjust = font == 2 ? 36 - 12 * l.LineCount : 24 - 8 * l.LineCount;
}

void THobb_NormalForm::StartCountdown(int32_t seconds) {
  FCountdown = seconds < 1 ? 0 : seconds;
  FCountdownStart = qel_NowTime;
  FLines[kCountdown].Text = plat::Utf8ToGbk("倒数") + std::to_string(FCountdown);
  FCountdownActive = true;
}

void THobb_NormalForm::SetQuestionInfo(uint16_t number, bool doubled) {
  const std::string title = plat::Utf8ToGbk("第") + std::to_string(number) + plat::Utf8ToGbk("题");
  SetTextLine(kQuestionNumber, title, 15, -2, 128, 20, 0, 31, 0);
  FDoubledShown = doubled;
  if (doubled)
    SetTextLine(kDoubled, plat::Utf8ToGbk("(奖励加倍)"),
                8 * static_cast<int32_t>(title.size()) + 17, -2, 128, 24, 0, 0xFC00, 0);
  // The reward grows with the question's place in the round.
  const char* piece = number >= 1 && number <= 10    ? "20"
                      : number >= 11 && number <= 20 ? "40"
                      : number >= 21 && number <= 25 ? "60"
                      : number == 26                 ? "100"
                      : number == 27                 ? "120"
                      : number == 28                 ? "140"
                      : number == 29                 ? "160"
                      : number == 30                 ? "200"
                                                     : nullptr;
  std::string reward;
  if (piece) reward = plat::Utf8ToGbk(std::string("名声:") + piece + " 江湖历练:" + piece);
  SetTextLine(kReward, reward, 470 - 8 * static_cast<int32_t>(reward.size()), -2, 256, 20, 0, 31,
              0);
  FRewardShown = true;
}

void THobb_NormalForm::ShowEquipmentRow(int32_t row) {
  if (row < 1 || row > 3 || FItemSlots.size() != kPreviewSlots.size()) return;
  const std::array<uint16_t, 8>& items = EquipmentPreviewRow(row);
  for (size_t i = 0; i < items.size(); ++i)
    FItemSlots[i]->SetItem(items[i], 0, static_cast<uint8_t>(THobbInfoKind::Plain), 0,
                           GetItemRecord(items[i]).StandardGrade);
}

void THobb_NormalForm::ShowCoreInfo() {
  const TInnerCoreStatus& s = qel_InnerCoreStatus;
  const uint16_t level = s.Level();
  const std::string lines[] = {
      plat::Utf8ToGbk("内丹属性:") + ElementName(s.Element()),
      plat::Utf8ToGbk("内丹等级:") + std::to_string(level / 100) + plat::Utf8ToGbk("级") +
          std::to_string(level % 100) + "%",
      plat::Utf8ToGbk("内丹效果:增加攻击威力") + std::to_string(s.AttackBonus()) + "%",
      plat::Utf8ToGbk("内丹值:") + std::to_string(s.CoreValue())};
  FCoreLines.clear();
  for (int32_t i = 0; i < 4; ++i)
    FCoreLines.push_back(CoreLine(lines[i], 164, 55 + 30 * i, 0xFFFF));
  FCoreLinesFilled = true;
  if (s.Element() >= 1 && !FItemSlots.empty())
    FItemSlots[0]->SetItem(static_cast<uint16_t>(kFirstElementPill + s.Element()), 0, 4, 0, 0);
}

void THobb_NormalForm::ShowCoreInfoEx() {
  const TInnerCoreStatus& s = qel_InnerCoreStatus;
  const uint16_t level = s.Level();
  const std::string effect =
      plat::Utf8ToGbk("内丹效果:增加攻击威力") + std::to_string(s.AttackBonus()) + "%";
  FCoreLines.clear();
  FCoreLines.push_back(CoreLine(plat::Utf8ToGbk("内丹属性:") + ElementName(s.Element()), 164, 43,
                                0xFFFF));
  FCoreLines.push_back(CoreLine(plat::Utf8ToGbk("内丹等级:") + std::to_string(level / 100) +
                                    plat::Utf8ToGbk("级") + std::to_string(level % 100) + "%",
                                164, 70, 0xFFFF));
  FCoreLines.push_back(CoreLine(effect, 164, 97, 0xFFFF));
  FCoreLines.push_back(CoreLine(plat::Utf8ToGbk("增加攻") + EnhancementValue(s.Enhancement()), 236,
                                124, 0xFFE0));
  FCoreLines.push_back(
      CoreLine(plat::Utf8ToGbk("内丹值:") + std::to_string(s.CoreValue()), 164, 151, 0xFFFF));
  // The bonus follows the effect on its row.
  FCoreLines.push_back(CoreLine(EnhancementBonus(s.Enhancement()),
                                164 + 8 * static_cast<int32_t>(effect.size()), 97, 0xFFE0));
  FCoreLinesExFilled = true;
  if (s.Element() >= 1 && !FItemSlots.empty())
    FItemSlots[0]->SetItem(static_cast<uint16_t>(kFirstElementPill + s.Element()), 0, 4, 0, 0);
}

void THobb_NormalForm::RefreshPage() {
  if (FMode == 3) ShowCoreInfo();
  if (FMode == 4) ShowCoreInfoEx();
}

void THobb_NormalForm::ButtonClick(int32_t tag) {
  if (FMode != 3 && FMode != 4) return;
  const TInnerCoreStatus& s = qel_InnerCoreStatus;
  switch (tag) {
    case 1: {
      if (s.Level() >= kLevelCap) return TellPlayerUtf8("等级已达上限");
      // No message of the protocol carries the role's knowledge points, so
      // they stay 0 and cultivating is refused.
      if (!qel_Role1 || static_cast<int32_t>(qel_Role1->FKnowledgePoints) <= 0)
        return TellPlayerUtf8("学识点数不足");
      if (qel_TextInputForm)
        qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入要修炼的学识点数"), 0,
                                     [](bool ok, int32_t n) {
                                       if (NormalPanel) NormalPanel->OnCultivateAmount(ok, n);
                                     });
      return;
    }
    case 2: {
      if (s.CoreValue() >= kCoreValueCap) return TellPlayerUtf8("内丹值已满");
      if (!qel_Role1 || qel_Role1->FLearnPoints == 0) return TellPlayerUtf8("学点不足");
      if (qel_TextInputForm)
        qel_TextInputForm->AskNumber(plat::Utf8ToGbk("请输入要转换的学点数"), 0,
                                     [](bool ok, int32_t n) {
                                       if (NormalPanel) NormalPanel->OnStoreAmount(ok, n);
                                     });
      return;
    }
    case 3:
      if (s.ForceState() == 0) SendCoreRequest(5);
      CloseWindow();
      return;
    case 4:
      if (s.ForceState() == 1) SendCoreRequest(6);
      CloseWindow();
      return;
    case 5:
    case 6: {
      if (s.ForceState() == 1) return TellPlayerUtf8("卸劲状态下才可强化");
      if (qel_InnerCoreStatus.Bytes[17] >= kMaxEnhancement) return TellPlayerUtf8("已达最大上限");
      const uint16_t bead = tag == 5 ? kFixingBead : kBodhiBead;
      if (!qel_Role1 || qel_Role1->CountItemEntries(bead) <= 0)
        return TellPlayerUtf8(tag == 5 ? "无足够定性珠" : "无足够菩提珠");
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(
            tag, plat::Utf8ToGbk(tag == 5 ? "是否要用定性珠强化" : "是否要用菩提珠精化"),
            [](bool ok, int32_t t) {
              if (NormalPanel) NormalPanel->OnEnhanceConfirmed(ok, t);
            });
      return;
    }
    default:
      return;
  }
}

void THobb_NormalForm::OnCultivateAmount(bool ok, int32_t amount) {
  if (!ok || !qel_Role1) return;
  // The knowledge points have no writer in the protocol (see ButtonClick).
  if (static_cast<int64_t>(amount) > static_cast<int64_t>(qel_Role1->FKnowledgePoints))
    return TellPlayerUtf8("学识点数不足");
  const int32_t level = qel_InnerCoreStatus.Level();
  if (level + static_cast<int64_t>(amount) > kLevelCap) amount = kLevelCap - level;
  if (amount >= 0) SendCoreRequest(3, PackInt16(amount));
}

void THobb_NormalForm::OnStoreAmount(bool ok, int32_t amount) {
  if (!ok || !qel_Role1) return;
  if (amount > static_cast<int32_t>(qel_Role1->FLearnPoints)) return TellPlayerUtf8("学点不足");
  const int32_t value = qel_InnerCoreStatus.CoreValue();
  if (static_cast<int64_t>(value) + amount > kCoreValueCap) amount = kCoreValueCap - value;
  if (amount >= 0) SendCoreRequest(4, PackInt16(amount));
}

void THobb_NormalForm::OnEnhanceConfirmed(bool ok, int32_t tag) {
  if (!ok || (tag != 5 && tag != 6)) return;
  SendCoreRequest(8, PackInt16(tag == 5 ? kFixingBead : kBodhiBead));
}

void THobb_NormalForm::Paint() {
  if (FMode == 1) {
    // The 194-pixel picture stretched to the banner's width in three slices.
    DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, 194, 139}, true);
    DrawUiPicRect(Picture, Left + 174, Top, plat::TRect{20, 0, 194, 139}, true);
    DrawUiPicRect(Picture, Left + Width - 180, Top, plat::TRect{14, 0, 194, 139}, true);
  } else {
    DrawUiPic(Picture, Left, Top, true);
  }
  if (FMode == 2)
    for (size_t j = 0; j < FTabPics.size(); ++j)
      DrawUiPicRect(FTabPics[j], Left + 78 + 50 * static_cast<int32_t>(j), Top + 139,
                    plat::TRect{0, 0, 56, 20}, true);
  if (FMode == 4 && FCoreLinesExFilled) {
    const uint8_t level = qel_InnerCoreStatus.Enhancement();
    for (int32_t i = 1; i <= kMaxEnhancement; ++i)
      DrawUiPicRect(FPipPic, Left + 39 + 32 * (i - 1), Top + 185,
                    level >= i ? plat::TRect{19, 0, 38, 20} : plat::TRect{0, 0, 19, 20}, true);
  }
  for (size_t i = 0; i < FLines.size(); ++i) {
    if ((i == kDoubled && !FDoubledShown) || (i == kReward && !FRewardShown)) continue;
    DrawPanelLine(FLines[i], Left, Top);
  }
  if (FCoreLinesFilled || FCoreLinesExFilled)
    for (const PanelTextLine& l : FCoreLines) DrawPanelLine(l, Left, Top);
}

void THobb_NormalForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (FMode == 1 && FCloseButton->Visible) FCloseButton->SetVisible(false);
  Paint();
  if (FCountdownActive && FCountdown != 0 && qel_NowTime - FCountdownStart > 1000)
    StartCountdown(FCountdown - static_cast<int32_t>((qel_NowTime - FCountdownStart) / 1000));
  if (FCountdownActive && FCountdown == 0) {
    if (NormalPanel == this) CloseWindow();
    return;
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void THobb_NormalForm::CloseWindow() {
  std::unique_ptr<THobb_NormalForm>& panel = PanelOwner();
  if (!panel) return;
  // The close button that asked runs inside the panel.
  DropWindow(panel.release(), TCloseModal::IfHeld, TUnmanaged::Free);
  NormalPanel = nullptr;
}

THobb_NormalForm& NewHobbNormalForm(int32_t mode) {
  THobb_NormalForm::CloseWindow();
  std::unique_ptr<THobb_NormalForm>& panel = PanelOwner();
  panel = std::make_unique<THobb_NormalForm>(mode);
  NormalPanel = panel.get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(panel.get());
  return *panel;
}

const std::array<uint16_t, 8>& EquipmentPreviewRow(int32_t row) {
  static const std::array<std::array<uint16_t, 8>, 3> rows{
      {{34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
       {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
       {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826}}};
  return rows[static_cast<size_t>(std::clamp(row, 1, 3) - 1)];
}

void OpenEquipmentPreview(int32_t row) {
  THobb_NormalForm& panel = NewHobbNormalForm(2);
  panel.Display();
  panel.ShowEquipmentRow(row);
}

void OpenInnerCorePanel(bool sixActions) {
  if (qel_Commute && qel_Commute->FCrossServer) return;
  THobb_NormalForm& panel = NewHobbNormalForm(sixActions ? 4 : 3);
  panel.Display();
  SendCoreRequest(2);
}
