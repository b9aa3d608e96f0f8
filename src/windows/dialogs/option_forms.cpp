#include "windows/dialogs/option_forms.h"

#include "foundation/tables/sect_skill_tables.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_InpowerForm* qel_InpowerForm = nullptr;
Tqel_ChgPasswdForm* qel_ChgPasswdForm = nullptr;
Tqel_DeleteRoleForm* qel_DeleteRoleForm = nullptr;

void FreeOptionForms() {
  // Each clears its global as it goes.
  delete qel_InpowerForm;
  delete qel_ChgPasswdForm;
  delete qel_DeleteRoleForm;
}

namespace {

constexpr uint16_t kOptionInk = 0x0841;
constexpr uint16_t kOptionHoverInk = 0x001F;
constexpr uint16_t kOptionHoverBack = 0x07E0;
constexpr uint16_t kOptionSelectedInk = 0xF800;
constexpr uint16_t kPasswordInk = 0xFFE0;
constexpr int32_t kOptionLineHeight = 18;
constexpr uint16_t kPrisonMap = 1802;

void OptionText(int32_t x, int32_t y, uint16_t ink, int32_t wrap, const std::string& gbk) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, ink, 0, wrap, kOptionLineHeight, gbk, *qel_BackSurface, true);
}

void OptionLabel(const Tqel_GrBasic& w, int32_t x, int32_t y, const char* utf8, int32_t wrap = 96) {
  OptionText(w.Left + x, w.Top + y, kOptionInk, wrap, plat::Utf8ToGbk(utf8));
}

template <typename Button>
Button* OptionButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y) {
  auto* b = new Button(parent);
  b->SetBounds(x, y, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  return b;
}

Tqel_PasswdEditor* PasswordEditor(Tqel_Form* parent, int32_t x, int32_t y) {
  auto* e = new Tqel_PasswdEditor(parent);
  e->SetBounds(x, y, 132, 32);
  e->SetMaxLength(10);
  e->SetFontType(0);
  e->Picture = UiPicIndex("yes003");
  e->CaretPic = UiPicIndex("crt007");
  e->SetFontColor(kPasswordInk);
  e->SetBackColor(0);
  e->SetVisible(true);
  return e;
}

void WipeString(std::string& s) {
  volatile char* p = s.data();
  for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

// A str8 field: one length byte, then the text. A text over 255 bytes
// cannot come from a 10-byte editor; it is cut rather than sent with a
// wrong length.
void PutStr8(std::string& out, const std::string& text) {
  const size_t n = text.size() < 255 ? text.size() : 255;
  out.push_back(static_cast<char>(n));
  out.append(text, 0, n);
}

void FocusAndShow(Tqel_Form& window, Tqel_GrBasic* focus) {
  window.SetVisible(true);
  if (!qel_MenuHandler || !qel_MenuHandler->IsRegistered(&window)) return;
  qel_MenuHandler->UnqueueHide(&window);
  qel_MenuHandler->SetFocus(focus);
}

// Frees a window at the next tick and clears its global.
template <typename Form>
void LetGo(Form* window, Form*& global) {
  if (global == window) global = nullptr;
  DropWindow(window);
}

template <typename Form>
Form& MakeOnce(Form*& global) {
  if (!global) {
    global = new Form();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(global);
  }
  return *global;
}

}  // namespace

void WipeEditor(Tqel_Editor& editor) {
  WipeString(editor.Text);
  WipeString(editor.DisplayText);
  WipeString(editor.Pending);
  editor.Clear();
}

// ------------------------------------------------------------ inner force

Tqel_InpowerForm::Tqel_InpowerForm() {
  SetBounds(290, 220, 238, 200);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add003");
  FOkButton = OptionButton<Tqel_ModalButton>(this, "yes001", 50, 155);
  FOkButton->OnPress = [this] { Apply(); };
  FCancelButton = OptionButton<Tqel_ModalButton>(this, "yes002", 135, 155);
  SetVisible(false);
}

Tqel_InpowerForm::~Tqel_InpowerForm() {
  if (qel_InpowerForm == this) qel_InpowerForm = nullptr;
}

int32_t Tqel_InpowerForm::ChoiceAt(int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= 10; ++i) {
    const int32_t cx = Left + (i % 2 == 1 ? 20 : 130);
    const int32_t cy = Top + 45 + (i - 1) / 2 * 20;
    if (x >= cx && x < cx + 96 && y >= cy && y < cy + 16) return i;
  }
  return 0;
}

void Tqel_InpowerForm::Prepare() {
  const uint8_t level = qel_Role1 ? qel_Role1->FInnerPowerRatio : 0;
  // A level the window cannot show keeps the full-power choice.
  FSelectedLevel = level >= 10 && level <= 100 && level % 10 == 0 ? level : 100;
}

void Tqel_InpowerForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t choice = ChoiceAt(x, y);
  if (choice > 0) FSelectedLevel = static_cast<uint8_t>(choice * 10);
}

void Tqel_InpowerForm::Apply() {
  if (!qel_Role1 || FSelectedLevel == qel_Role1->FInnerPowerRatio) return;
  if (qel_MsgSender) qel_MsgSender->SendCode83(FSelectedLevel);
      PostNotice(plat::Utf8ToGbk("设定内力为") + PowerLevelNames.At(FSelectedLevel / 10));
  // No answer is awaited.
  qel_Role1->FInnerPowerRatio = FSelectedLevel;
}

void Tqel_InpowerForm::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  OptionLabel(*this, 20, 25, "设定内力成数");
  if (!qel_Chinese || !qel_BackSurface) return;
  for (int32_t i = 1; i <= 10; ++i) {
    const int32_t x = Left + (i % 2 == 1 ? 20 : 130);
    const int32_t y = Top + 45 + (i - 1) / 2 * 20;
    const std::string& label = PowerLevelNames.At(i);
    if (i == FHoverChoice)
      qel_Chinese->DrawText(x, y, 0, kOptionHoverInk, kOptionHoverBack, 128, kOptionLineHeight,
                            label, *qel_BackSurface, false);
    else
      OptionText(x, y, i * 10 == FSelectedLevel ? kOptionSelectedInk : kOptionInk, 128, label);
  }
}

void Tqel_InpowerForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverChoice = ChoiceAt(handler.MouseX, handler.MouseY);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenInpowerForm() {
  Tqel_InpowerForm& w = MakeOnce(qel_InpowerForm);
  w.Prepare();
  if (qel_MenuHandler)
    qel_MenuHandler->QueueShow(&w);
  else
    w.SetVisible(true);
}

// ------------------------------------------------------------ password change

Tqel_ChgPasswdForm::Tqel_ChgPasswdForm() {
  SetBounds(190, 120, 254, 300);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add007");
  for (int i = 0; i < 4; ++i) FEditors[i] = PasswordEditor(this, 48, 32 + 54 * i);
  // Enter and Tab walk the editors; Enter in the last one submits.
  for (int i = 0; i < 4; ++i) {
    Tqel_PasswdEditor* next = FEditors[(i + 1) % 4];
    FEditors[i]->OnTab = [next](uint16_t, TShiftState) {
      if (qel_MenuHandler) qel_MenuHandler->SetFocus(next);
    };
    if (i < 3)
      FEditors[i]->OnEnter = FEditors[i]->OnTab;
    else
      FEditors[i]->OnEnter = [this](uint16_t, TShiftState) { Submit(); };
  }
  FOkButton = OptionButton<Tqel_Button>(this, "yes001", 35, 242);
  FOkButton->OnPress = [this] { Submit(); };
  FCancelButton = OptionButton<Tqel_ModalButton>(this, "yes002", 148, 242);
  SetVisible(false);
}

Tqel_ChgPasswdForm::~Tqel_ChgPasswdForm() {
  for (Tqel_PasswdEditor* e : FEditors)
    if (e) WipeEditor(*e);
  if (qel_ChgPasswdForm == this) qel_ChgPasswdForm = nullptr;
}

void Tqel_ChgPasswdForm::Reset() {
  for (Tqel_PasswdEditor* e : FEditors) WipeEditor(*e);
  FocusAndShow(*this, FEditors[0]);
}

void Tqel_ChgPasswdForm::Submit() {
  std::string texts[4];
  for (int i = 0; i < 4; ++i) texts[i] = UpperCaseLetters(FEditors[i]->Text);
  bool printable = true;
  for (char c : texts[1]) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b > 126) printable = false;
  }
  const char* refusal = !printable             ? "密码请用英文字母或数字"
                        : texts[1] != texts[2] ? "新密码输入错误"
                                               : nullptr;
  if (refusal) {
    PostNoticeUtf8(refusal);
    WipeEditor(*FEditors[1]);
    WipeEditor(*FEditors[2]);
  } else {
    if (qel_MsgSender) qel_MsgSender->SendChangePassword(texts[0], texts[1], texts[3]);
    for (Tqel_PasswdEditor* e : FEditors) WipeEditor(*e);
    LetGo(this, qel_ChgPasswdForm);
  }
  for (std::string& t : texts) WipeString(t);
}

void Tqel_ChgPasswdForm::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  OptionLabel(*this, 34, 20, "输入旧密码");
  OptionLabel(*this, 34, 74, "输入新密码");
  OptionLabel(*this, 34, 128, "确认新密码");
  OptionLabel(*this, 34, 182, "输入暗码");
}

void Tqel_ChgPasswdForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenChgPasswdForm() {
  const Tqel_Man* own = OwnMan();
  if (own && own->NowMap == kPrisonMap) {
    PostNoticeUtf8("狱中不能使用任何指令");
    return;
  }
  MakeOnce(qel_ChgPasswdForm).Reset();
}

// ------------------------------------------------------------ confirmation

Tqel_DeleteRoleForm::Tqel_DeleteRoleForm() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add002");
  FEditors[0] = PasswordEditor(this, 48, 80);
  FEditors[1] = PasswordEditor(this, 48, 134);
  Tqel_PasswdEditor* second = FEditors[1];
  Tqel_PasswdEditor* first = FEditors[0];
  FEditors[0]->OnEnter = FEditors[0]->OnTab = [second](uint16_t, TShiftState) {
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(second);
  };
  FEditors[1]->OnTab = [first](uint16_t, TShiftState) {
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(first);
  };
  FEditors[1]->OnEnter = [this](uint16_t, TShiftState) { Confirm(); };
  FOkButton = OptionButton<Tqel_ModalButton>(this, "yes001", 35, 186);
  FOkButton->OnPress = [this] { Confirm(); };
  FCancelButton = OptionButton<Tqel_ModalButton>(this, "yes002", 148, 186);
  SetVisible(false);
}

Tqel_DeleteRoleForm::~Tqel_DeleteRoleForm() {
  for (Tqel_PasswdEditor* e : FEditors)
    if (e) WipeEditor(*e);
  if (qel_DeleteRoleForm == this) qel_DeleteRoleForm = nullptr;
}

void Tqel_DeleteRoleForm::AskConfirm(int32_t kind) {
  static const char* const kPrompts[9] = {
      "！！！删除角色将丧失所有资料(含物流中心物品)",
      "你确定要背叛师门？",
      "删除技能",
      "输入密暗码 按确定即执行自宫",
      "输入密暗码按确定即执行叛师",
      "请输入密码及暗码",
      "请输入密码及暗码",
      "请输入密码及暗码",
      // Kind 9 asks what kind 2 asks, with the same request.
      "你确定要背叛师门？",
  };
  const bool deleteRole = kind == kConfirmDeleteRole;
  FEditors[0]->SetBounds(48, deleteRole ? 105 : 80, 132, 32);
  FEditors[1]->SetBounds(48, deleteRole ? 159 : 134, 132, 32);
  FOkButton->SetTop(deleteRole ? 196 : 186);
  FCancelButton->SetTop(deleteRole ? 196 : 186);
  for (Tqel_PasswdEditor* e : FEditors) WipeEditor(*e);
  FKind = kind;
  if (kind >= 1 && kind <= 9) FPrompt = plat::Utf8ToGbk(kPrompts[kind - 1]);
  FocusAndShow(*this, FEditors[0]);
}

void Tqel_DeleteRoleForm::Confirm() {
  std::string p = UpperCaseLetters(FEditors[0]->Text);
  std::string s = UpperCaseLetters(FEditors[1]->Text);
  Tqel_MsgSender* sender = qel_MsgSender;
  // Built in plain strings so that every copy of the passwords is wiped.
  std::string pairBody;
  PutStr8(pairBody, p);
  PutStr8(pairBody, s);
  switch (FKind) {
    case kConfirmDeleteRole:
      if (sender) sender->SendCode51Sub1(p, s);
      break;
    case kConfirmLeaveSchool:
    case kConfirmLeaveSchoolItem:
      if (sender) sender->SendCode103(p, s);
      break;
    case kConfirmDeleteSkill:
      if (sender) {
        if (!FSkillText.empty()) sender->SendCode106(FSkillValue, p, s, FSkillText);
        for (const std::string& entry : FSkillEntries) {
          std::string body = pairBody + entry;
          sender->SendCode160(5, body);
          WipeString(body);
        }
      }
      FSkillText.clear();
      FSkillEntries.clear();
      if (SkillRemovalSent) SkillRemovalSent();
      break;
    case kConfirmCastrate:
      if (sender) sender->SendCode152Sub13(p, s);
      break;
    case kConfirmLeaveMaster:
      if (sender) sender->SendCode153Sub19(p, s);
      break;
    case kConfirmSceneEffect:
      if (sender) sender->SendCode163(16, pairBody);
      break;
    case kConfirmChild: {
      std::string body;
      PutStr8(body, p);
      body += s;
      if (sender) sender->SendChildRequest(5, body);
      WipeString(body);
      break;
    }
    case kConfirmListText: {
      std::string key;
      if (qel_MorvForm) key.swap(qel_MorvForm->FMigrationKey);
      std::string body =
          std::string{static_cast<char>(49), static_cast<char>(73)} + pairBody + key;
      if (qel_Commute) qel_Commute->Send(body);
      WipeString(body);
      break;
    }
    default:
      break;
  }
  WipeString(pairBody);
  WipeString(p);
  WipeString(s);
  for (Tqel_PasswdEditor* e : FEditors) WipeEditor(*e);
  LetGo(this, qel_DeleteRoleForm);
}

void Tqel_DeleteRoleForm::Paint() {
  DrawUiPic(Picture, Left, Top, false);
  if (FKind == kConfirmDeleteRole) {
    OptionText(Left + 30, Top + 15, kOptionInk, 200, FPrompt);
    OptionLabel(*this, 34, 95, "输入密码");
    OptionLabel(*this, 34, 150, "输入暗码");
  } else {
    OptionText(Left + 34, Top + 20, kOptionInk, 180, FPrompt);
    OptionLabel(*this, 34, 70, "输入密码");
    OptionLabel(*this, 34, 124, "输入暗码");
  }
}

void Tqel_DeleteRoleForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void AskPasswordConfirm(int32_t kind) {
  MakeOnce(qel_DeleteRoleForm).AskConfirm(kind);
}

std::function<void()> SkillRemovalSent;
std::function<void()> SkillRemovalAnswered;

void AskSkillRemovalConfirm(uint8_t mode, const std::string& body,
                            const std::vector<std::string>& advanced) {
  Tqel_DeleteRoleForm& f = MakeOnce(qel_DeleteRoleForm);
  f.FSkillValue = mode;
  f.FSkillText = body;
  f.FSkillEntries = advanced;
  f.AskConfirm(kConfirmDeleteSkill);
}
