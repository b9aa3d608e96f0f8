#include "windows/talk_form.h"

#include <memory>

#include "gui/qel_back_surface.h"
#include "gui/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"

Tqel_TalkForm* qel_TalkForm = nullptr;

namespace {
constexpr int32_t kTalkLeft = 150, kTalkTop = 360, kTalkWidth = 500, kTalkHeight = 170;
constexpr int32_t kTalkInset = 16, kTalkLine = 18;
constexpr int32_t kAnswersTop = 80;
constexpr uint16_t kTalkFace = 0x18E3, kTalkEdge = 0xBDF7, kTalkText = 0xFFFF;
constexpr uint16_t kTalkName = 0xFFE0, kTalkAnswer = 0x07FF;

std::unique_ptr<Tqel_TalkForm>& StageTalkForm() {
  static std::unique_ptr<Tqel_TalkForm> form;
  return form;
}
}  // namespace

Tqel_TalkForm::Tqel_TalkForm() {
  SetBounds(kTalkLeft, kTalkTop, kTalkWidth, kTalkHeight);
  SetVisible(false);
}

Tqel_TalkForm::~Tqel_TalkForm() {
  if (qel_TalkForm == this) qel_TalkForm = nullptr;
}

void Tqel_TalkForm::Clear() {
  FPages.clear();
  FSpeakers.clear();
  FAnswers.clear();
  FPage = 0;
  FName.clear();
  FSpeakerKind = 0;
  FOnAnswer = nullptr;
}

void Tqel_TalkForm::SetPages(const std::vector<std::string>& pages) {
  FPages = pages;
  FSpeakers.clear();
  FPage = 0;
  if (!pages.empty()) FKeptText = pages.back();
}

void Tqel_TalkForm::SetText(const std::string& text) {
  FPages = {text};
  FPage = 0;
  FKeptText = text;
}

void Tqel_TalkForm::SetConversation(const std::vector<int32_t>& speakers,
                                    const std::vector<std::string>& lines) {
  FPages = lines;
  FSpeakers = speakers;
  FPage = 0;
}

bool Tqel_TalkForm::ShowDialog(uint32_t token, std::function<void(int32_t)> onAnswer) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m || !m->IsRegistered(this)) return false;
  FToken = token;
  FOnAnswer = std::move(onAnswer);
  FShowing = true;
  m->UnqueueHide(this);
  SetVisible(true);
  m->SetModal(true, this);
  return true;
}

void Tqel_TalkForm::Finish() {
  FShowing = false;
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m && m->Modal && m->ModalWindow == this) m->SetModal(false, nullptr);
  if (m && m->IsRegistered(this)) m->QueueHide(this);
  if (Pelk_Event) Pelk_Event->CloseFight = false;
  const uint32_t token = FToken;
  FToken = 0;
  if (qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
}

void Tqel_TalkForm::NextPage() {
  if (!FShowing || !FAnswers.empty()) return;
  if (FPage + 1 < FPages.size()) {
    ++FPage;
    return;
  }
  Finish();
}

void Tqel_TalkForm::Choose(int32_t index) {
  if (!FShowing || index < 0 || static_cast<size_t>(index) >= FAnswers.size()) return;
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m && m->Modal && m->ModalWindow == this) m->SetModal(false, nullptr);
  // The answer runs first: its events queue behind the menu's head.
  auto answer = std::move(FOnAnswer);
  FOnAnswer = nullptr;
  if (answer) answer(index);
  Finish();
}

int32_t Tqel_TalkForm::AnswerAt(int32_t y) const {
  const int32_t row = (y - Top - kAnswersTop) / kTalkLine;
  if (y < Top + kAnswersTop || row >= static_cast<int32_t>(FAnswers.size())) return -1;
  return row;
}

void Tqel_TalkForm::MouseDown(TShiftState, int32_t, int32_t y) {
  if (!FAnswers.empty()) {
    Choose(AnswerAt(y));
    return;
  }
  NextPage();
}

void Tqel_TalkForm::Paint() {
  plat::Surface* back = qel_BackSurface;
  if (!back) return;
  back->FillRect(plat::Rect(Left, Top, Left + Width, Top + Height), kTalkEdge);
  back->FillRect(plat::Rect(Left + 2, Top + 2, Left + Width - 2, Top + Height - 2), kTalkFace);
  if (!qel_Chinese) return;
  const int32_t textWidth = Width - 2 * kTalkInset;
  qel_Chinese->DrawText(Left + kTalkInset, Top + 10, 0, kTalkName, 0, textWidth, kTalkLine, FName,
                        *back, true);
  if (FPage < FPages.size())
    qel_Chinese->DrawText(Left + kTalkInset, Top + 34, 0, kTalkText, 0, textWidth, kTalkLine,
                          FPages[FPage], *back, true);
  for (size_t i = 0; i < FAnswers.size(); ++i)
    qel_Chinese->DrawText(Left + kTalkInset + 8,
                          Top + kAnswersTop + static_cast<int32_t>(i) * kTalkLine, 0, kTalkAnswer,
                          0, textWidth - 8, kTalkLine, std::to_string(i + 1) + ". " + FAnswers[i],
                          *back, true);
}

void Tqel_TalkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void BuildTalkForm() {
  FreeTalkForm();
  StageTalkForm() = std::make_unique<Tqel_TalkForm>();
  qel_TalkForm = StageTalkForm().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_TalkForm);
}

void FreeTalkForm() {
  if (!StageTalkForm()) return;
  if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(StageTalkForm().get());
  StageTalkForm().reset();
}
