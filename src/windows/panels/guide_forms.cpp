#include "windows/panels/guide_forms.h"

#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "windows/social_windows_service.h"

Tqel_NewInfoForm* qel_NewInfoForm = nullptr;
Tqel_JoinRaceForm* qel_JoinRaceForm = nullptr;

namespace {

constexpr uint16_t kInk = 0x0841;
constexpr uint16_t kHoverInk = 0x001F;
constexpr uint16_t kChosenInk = 0xF800;
constexpr int32_t kTopicWidth = 64;
constexpr int32_t kTopicHeight = 16;
constexpr int32_t kSectTopicPages = 3;

// The topic names; the fourteenth, the sect-founding simulator's, is
// offered beside the last page topic.
const char* const kTopicNames[Tqel_NewInfoForm::kTopics] = {
    "注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
    "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明", "拜师创派"};

void DrawPlain(int32_t x, int32_t y, uint16_t ink, int32_t wrap, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, ink, 0, wrap, 18, gbk, *qel_BackSurface, true);
}

// Plain pointers, not static owners: the stage frees both windows when it
// ends, which may be during the program's exit, after function statics are
// gone.
template <class Form>
void FreeKept(Form*& global) {
  if (!global) return;
  FreeWindowNow(global, TCloseModal::Always);
  global = nullptr;
}

}  // namespace

// ---------------------------------------------------------- the guide window

Tqel_NewInfoForm::Tqel_NewInfoForm() {
  SetBounds(290, 180, 238, 210);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add005");
  FOk = new Tqel_Button(this);
  FOk->SetBounds(50, 165, 48, 20);
  FOk->Picture = UiPicIndex("yes001");
  FOk->Enabled = true;
  FOk->OnPress = [this] { OkClick(); };
  FClose = new Tqel_ModalButton(this);
  FClose->SetBounds(135, 165, 48, 20);
  FClose->Picture = UiPicIndex("yes002");
  FClose->Enabled = true;
  Tqel_Form::SetVisible(false);
}

int32_t Tqel_NewInfoForm::TopicAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kTopics; ++i) {
    const int32_t tx = Left + 30 + 100 * (i % 2), ty = Top + 25 + 20 * (i / 2);
    if (x >= tx && x < tx + kTopicWidth && y >= ty && y < ty + kTopicHeight) return i;
  }
  return -1;
}

void Tqel_NewInfoForm::Paint() {
  if (FShowingPage) return;
  DrawUiPic(Picture, Left, Top, true);
  const int32_t hovered =
      qel_MenuHandler ? TopicAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY) : -1;
  for (int32_t i = 0; i < kTopics; ++i) {
    const uint16_t ink = i == hovered ? kHoverInk : i == FTopic ? kChosenInk : kInk;
    DrawPlain(Left + 30 + 100 * (i % 2), Top + 25 + 20 * (i / 2), ink, 128,
              plat::Utf8ToGbk(kTopicNames[i]));
  }
}

void Tqel_NewInfoForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  if (!FShowingPage) return;
  // A page covers the whole screen and takes every click until the reader
  // has gone through it.
  handler.Hovered = this;
  if (qel_CachePicDB && qel_BackSurface) qel_CachePicDB->DrawGuidePic(FPagePicture, *qel_BackSurface);
}

void Tqel_NewInfoForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FShowingPage) {
    NextPage();
    return;
  }
  const int32_t topic = TopicAt(x, y);
  if (topic >= 0) FTopic = topic;
}

void Tqel_NewInfoForm::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (FShowingPage) NextPage();
}

void Tqel_NewInfoForm::NextPage() {
  if (FTopic != kSectTopic) {
    FShowingPage = 0;
    return;
  }
  if (++FPage >= kSectTopicPages) {
    FShowingPage = 0;
    FPage = 0;
    return;
  }
  LoadTopicPage();
}

void Tqel_NewInfoForm::OkClick() {
  if (FTopic == kSimulatorTopic) {
    // The guide closes and the simulator takes over.
    FClose->MouseDown(0, FClose->Left, FClose->Top);
    if (qel_SocialWindowsService) qel_SocialWindowsService->OpenSituationGuide(0);
    return;
  }
  FShowingPage = 1;
  LoadTopicPage();
}

std::string Tqel_NewInfoForm::TopicPageName(int32_t topic, int32_t page, bool simplified) {
  std::string name;
  if (topic >= 9)
    name = "n0" + std::to_string(topic + 1) + "_1";
  else if (topic == kSectTopic)
    name = "n003_" + std::to_string(page + 1);
  else
    name = "n00" + std::to_string(topic + 1) + "_1";
  if (name == "n002_1") name = "n201";
  return simplified ? name + "s" : name;
}

void Tqel_NewInfoForm::LoadTopicPage() {
  const std::string name = TopicPageName(FTopic, FPage, IsSimplifiedChinese(false));
  FPagePicture = qel_CachePicDB ? qel_CachePicDB->IndexOfGuidePic(name) : -1;
}

void OpenGuideWindow() {
  if (!qel_NewInfoForm) {
    qel_NewInfoForm = new Tqel_NewInfoForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_NewInfoForm);
  }
  if (qel_MenuHandler)
    qel_MenuHandler->QueueShow(qel_NewInfoForm);
  else
    qel_NewInfoForm->SetVisible(true);
}

// -------------------------------------------------------- the sign-up box

Tqel_JoinRaceForm::Tqel_JoinRaceForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add004");
  CaptionX = 50;
  CaptionY = 18;
  const auto label = [this](int32_t y) {
    auto* l = new Tqel_FixedLabel(this);
    l->SetBounds(84, y, 128, 15);
    l->SetFontColor(kInk);
    l->SetBackColor(0);
    return l;
  };
  FAccount = label(54);
  FPassword = label(76);
  FClose = new Tqel_DoCloseButton(this);
  FClose->SetBounds(64, 100, 48, 20);
  FClose->Picture = UiPicIndex("yes001");
  FClose->Enabled = true;
  FClose->OnPress = [this] { CloseClick(); };
  Tqel_Form::SetVisible(false);
}

void Tqel_JoinRaceForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawPlain(Left + 30, Top + 18, kInk, 142, plat::Utf8ToGbk("报名成功！请记好帐号密码"));
  DrawPlain(Left + 20, Top + 62, kInk, 160, plat::Utf8ToGbk("比赛帐号 "));
  DrawPlain(Left + 20, Top + 84, kInk, 160, plat::Utf8ToGbk("比赛密码 "));
}

void Tqel_JoinRaceForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_JoinRaceForm::ShowAccount(const std::string& account, const std::string& password) {
  FAccount->SetCaption(account);
  FPassword->SetCaption(password);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(true, this);
    qel_MenuHandler->QueueShow(this);
  } else {
    SetVisible(true);
  }
}

void Tqel_JoinRaceForm::CloseClick() {
  SetVisible(false);
  // The tournament password stays on screen only while the box is up.
  FAccount->SetCaption(std::string());
  FPassword->SetCaption(std::string());
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->SetFocus(nullptr);
  }
}

void ShowRaceSignUp(const std::string& account, const std::string& password) {
  if (!qel_JoinRaceForm) {
    qel_JoinRaceForm = new Tqel_JoinRaceForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_JoinRaceForm);
  }
  qel_JoinRaceForm->ShowAccount(account, password);
}

void FreeGuideWindows() {
  FreeKept(qel_JoinRaceForm);
  FreeKept(qel_NewInfoForm);
}
