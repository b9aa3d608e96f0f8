#include "windows/panels/special_form.h"

#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/man/children.h"

TSpecialOptionsHost* qel_SpecialOptionsHost = nullptr;
Tqel_SpecialForm* qel_SpecialForm = nullptr;

namespace {

constexpr uint16_t kSpecialOnInk = 0x0841;
constexpr uint16_t kSpecialOffInk = 0xF800;
constexpr uint16_t kSpecialHoverInk = 0x001F;
constexpr uint16_t kSpecialHoverBack = 0x07E0;
constexpr int32_t kShowInverted = 30;

TSpecialOptionsHost& SpecialHost() {
  static TSpecialOptionsHost neutral;
  return qel_SpecialOptionsHost ? *qel_SpecialOptionsHost : neutral;
}

// On and off labels of options 1..32.
constexpr const char* kSpecialLabels[32][2] = {
    {"切磋叫战 开", "切磋叫战 关"}, {"接受参战 开", "接受参战 关"}, {"加入组织 开", "加入组织 关"},
    {"加入队伍 开", "加入队伍 关"}, {"显示人名 开", "显示人名 关"}, {"尸体漂浮 开", "尸体漂浮 关"},
    {"情感指令 开", "情感指令 关"}, {"安全交易 开", "安全交易 关"}, {"技能称号 开", "技能称号 关"},
    {"战斗快捷 开", "战斗快捷 关"}, {"建立默契 开", "建立默契 关"}, {"武功光影 开", "武功光影 关"},
    {"显示天灯 开", "显示天灯 关"}, {"组织合并 开", "组织合并 关"}, {"Q 宝交易 开", "Q 宝交易 关"},
    {"战斗门技 开", "战斗门技 关"}, {"Q 宝邮件 开", "Q 宝邮件 关"}, {"点人密频 开", "点人密频 关"},
    {"Q 宝观摩 开", "Q 宝观摩 关"}, {"师徒关系 开", "师徒关系 关"}, {"自动连线 开", "自动连线 关"},
    {"NPC 特技 开", "NPC 特技 关"}, {"全萤幕模式", "视窗模式"},     {"自动天书 开", "自动天书 关"},
    {"脚夫合成 开", "脚夫合成 关"}, {"原料筛选 开", "原料筛选 关"}, {"讯息开关 开", "讯息开关 关"},
    {"门派并派 开", "门派并派 关"}, {"损血显示 开", "损血显示 关"}, {"人物置中 开", "人物置中 关"},
    {"损益效果 图", "损益效果 字"}, {"总坛光影 开", "总坛光影 关"},
};

// The server's switches in the order request 36 sends them: (option, pair
// code). Pair 14 is sent inverted.
constexpr std::pair<int32_t, uint8_t> kServerSwitches[12] = {{1, 7},   {2, 6},   {3, 3},   {4, 4},
                                                             {9, 8},   {16, 10}, {17, 11}, {19, 12},
                                                             {20, 13}, {22, 14}, {25, 15}, {8, 16}};

// What the player is told after giving the reconnect password.
constexpr const char* kReconnectWarning[] = {
    "1.自动连线将储存您的帐号及密", "  码，若因此发生任何问题，本", "  公司概不负责！",
    "2.使用自动连线上线后角色发生", "  任何问题，本公司概不负责！", "3.只有系统断线时才会自动连线！",
    "4.只有开采系技能才会自动连线！",
};

const char* const kFullScreenLabel = "全萤幕模式";
const char* const kWindowedLabel = "视窗模式";

Tqel_ModalButton* SpecialButton(Tqel_Form* parent, const char* picture, int32_t x) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 350, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  return b;
}

// The entry dialog shows its text editor again after a password question.
void RestoreEntryEditor() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->FEditor->SetVisible(true);
  WipeEditor(*qel_TextInputForm->FPasswordEditor);
  qel_TextInputForm->FPasswordEditor->SetVisible(false);
}

}  // namespace

Tqel_SpecialForm::Tqel_SpecialForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("ash004");
  FOkButton = SpecialButton(this, "yes001", 60);
  FOkButton->OnPress = [this] { Apply(); };
  FCancelButton = SpecialButton(this, "yes002", 170);
  FCancelButton->OnPress = [this] {
    if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
      qel_MenuHandler->SetModal(false, nullptr);
  };
  FModeLabel = plat::Utf8ToGbk(kWindowedLabel);
  SetVisible(false);
}

Tqel_SpecialForm::~Tqel_SpecialForm() {
  if (qel_SpecialForm == this) qel_SpecialForm = nullptr;
}

void Tqel_SpecialForm::Load() {
  const TSpecialOptionsHost& host = SpecialHost();
  for (int32_t i = 1; i <= kOptionCount; ++i)
    FOptions[static_cast<size_t>(i)] = i == kDisplayOption ? 0 : (host.Switch(i) ? 1 : 0);
  const bool full = host.FullScreen();
  FOptions[kDisplayOption] = full ? 1 : 0;
  FModeLabel = plat::Utf8ToGbk(full ? kFullScreenLabel : kWindowedLabel);
}

void Tqel_SpecialForm::Save() {
  TSpecialOptionsHost& host = SpecialHost();
  for (int32_t i = 1; i <= kOptionCount; ++i)
    if (i != kDisplayOption) host.SetSwitch(i, FOptions[static_cast<size_t>(i)]);
  host.SetAutoReconnect(FOptions[kReconnectOption] != 0);
}

void Tqel_SpecialForm::Open() {
  Load();
  SetVisible(true);
  if (!qel_MenuHandler || !qel_MenuHandler->IsRegistered(this)) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(FOkButton);
  qel_MenuHandler->SetModal(true, this);
}

void Tqel_SpecialForm::Apply() {
  std::string pairs;
  for (const auto& [option, code] : kServerSwitches) {
    bool on = FOptions[static_cast<size_t>(option)] != 0;
    if (code == 14) on = !on;
    pairs.push_back(static_cast<char>(code));
    pairs.push_back(static_cast<char>(on ? 1 : 2));
  }
  Save();
  if (qel_MsgSender) qel_MsgSender->SendPlayerOptions(pairs);
  TSpecialOptionsHost& host = SpecialHost();
  const bool wantsFull = FModeLabel == plat::Utf8ToGbk(kFullScreenLabel);
  if (wantsFull != host.FullScreen()) {
    SharedMessageForm().ShowText(plat::Utf8ToGbk("您的显示模式将会在下次执行时变更"));
    host.SetFullScreen(wantsFull);
  }
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
}

int32_t Tqel_SpecialForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    const int32_t cx = Left + 20 + 110 * ((i - 1) % 2);
    const int32_t cy = Top + 25 + 20 * ((i - 1) / 2);
    if (x >= cx && x < cx + 96 && y >= cy && y < cy + 16) return i;
  }
  return 0;
}

bool Tqel_SpecialForm::ShowsOnLabel(int32_t option) const {
  const bool on = FOptions[static_cast<size_t>(option)] != 0;
  return option == kShowInverted ? !on : on;
}

std::string Tqel_SpecialForm::LabelOf(int32_t option) const {
  if (option == kDisplayOption) return FModeLabel;
  return plat::Utf8ToGbk(kSpecialLabels[option - 1][ShowsOnLabel(option) ? 0 : 1]);
}

void Tqel_SpecialForm::Toggle(int32_t option) {
  if (option < 1 || option > kOptionCount) return;
  uint8_t& o = FOptions[static_cast<size_t>(option)];
  o = o ? 0 : 1;
  if (option == kReconnectOption && o) {
    if (!qel_TextInputForm) {
      // Nobody can be asked: the option stays off.
      o = 0;
      return;
    }
    qel_TextInputForm->AskText(
        plat::Utf8ToGbk("请输入密码"),
        [this](bool ok, const std::string& text) { PasswordAnswer(ok, text); });
    qel_TextInputForm->FEditor->SetVisible(false);
    qel_TextInputForm->FPasswordEditor->SetVisible(true);
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(qel_TextInputForm->FPasswordEditor);
  } else if (option == kDisplayOption) {
    const bool full = FModeLabel == plat::Utf8ToGbk(kFullScreenLabel);
    FModeLabel = plat::Utf8ToGbk(full ? kWindowedLabel : kFullScreenLabel);
  }
  // Switched on, the child filter option opens the child window's filter
  // page (when no child window is open).
  if (option == kChildFilterOption && o && qel_ChildWindowService)
    qel_ChildWindowService->OpenChildResourceFilter();
}

void Tqel_SpecialForm::PasswordAnswer(bool ok, const std::string& text) {
  if (ok) {
    std::string upper = UpperCaseLetters(text);
    SpecialHost().StoreReconnectPassword(upper);
    for (char& c : upper) c = 0;
  } else {
    FOptions[kReconnectOption] = 0;
  }
  RestoreEntryEditor();
  // The warning takes the modal role and its OK gives it back; otherwise the
  // question took it, and the options window is modal again.
  if (ok && ShowReconnectWarning()) return;
  if (Visible && qel_MenuHandler && qel_MenuHandler->IsRegistered(this))
    qel_MenuHandler->SetModal(true, this);
}

bool ShowReconnectWarning() {
  if (!qel_MorvForm) return false;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(285, 85, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = plat::Utf8ToGbk("！警告！");
  f.FTitleColor = 0xF800;
  f.FLargeTitle = true;
  f.FLineIndent = 30;
  f.FHighlight = false;
  for (const char* line : kReconnectWarning) f.AddLine(plat::Utf8ToGbk(line));
  f.ShowForm(1);
  f.SetPageLines(25);
  f.FCloseButton->SetVisible(false);
  f.FOKButton->SetBounds(120, 280, 48, 20);
  f.FOKButton->OnPress = [] { CloseWarning(); };
  f.FOKButton->SetVisible(true);
  return true;
}

void CloseWarning() {
  if (qel_MorvForm) qel_MorvForm->CloseForm();
  Tqel_SpecialForm* form = qel_SpecialForm;
  if (!form || !form->Visible || !qel_MenuHandler || !qel_MenuHandler->IsRegistered(form)) return;
  qel_MenuHandler->SetFocus(form->FOkButton);
  qel_MenuHandler->SetModal(true, form);
}

void Tqel_SpecialForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  Toggle(OptionAt(x, y));
}

void Tqel_SpecialForm::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  if (!qel_Chinese || !qel_BackSurface) return;
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    const int32_t x = Left + 40 + 120 * ((i - 1) % 2);
    const int32_t y = Top + 25 + 20 * ((i - 1) / 2);
    const bool hover = i == FHoverOption;
    const uint16_t ink = hover             ? kSpecialHoverInk
                         : ShowsOnLabel(i) ? kSpecialOnInk
                                           : kSpecialOffInk;
    qel_Chinese->DrawText(x, y, 0, ink, hover ? kSpecialHoverBack : 0, 128, 18, LabelOf(i),
                          *qel_BackSurface, !hover);
  }
}

void Tqel_SpecialForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverOption = OptionAt(handler.MouseX, handler.MouseY);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenSpecialForm() {
  if (!qel_SpecialForm) {
    qel_SpecialForm = new Tqel_SpecialForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SpecialForm);
  }
  qel_SpecialForm->Open();
}

void FreeSpecialForm() {
  FreeGlobalForm(qel_SpecialForm);
}
