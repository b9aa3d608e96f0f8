#include "features/events/festival_quiz.h"
#include "features/events/guess_lights.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

TMorv_StitchQA* Morv_StitchQA1 = nullptr;

namespace {

constexpr uint16_t kFestInk = 0x0841, kFestRed = 0xF800;
// The chosen answer sent for no row chosen, and the give-up answer of the
// single-question quizzes.
constexpr uint8_t kNoAnswer = 11, kGiveUpAnswer = 5;
// The stitch quiz draws its ten questions from the file's first records.
constexpr size_t kStitchPool = 60;
constexpr uint8_t kStitchReply = 14, kLanternReply = 16;

std::string FestGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string TrimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The reply sub-code of request 152 for the single-question quizzes.
uint8_t AnswerSubOfKind(uint8_t kind) {
  switch (kind) {
    case 3:
      return 93;
    case 5:
      return 172;
    case 6:
      return 178;
    case 7:
      return 180;
    default:
      return 0;
  }
}

Tqel_Button* FestButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, 56, 30);
  b->Picture = UiPicIndex(picture);
  return b;
}

// Whether a stitch question may fill a slot whose right answer stands at
// position p: a "none/all of the above" answer must end up last.
bool FitsStitchSlot(const TQuestionRecord& q, uint8_t p) {
  if (IsNoneOrAllAnswer(q.Answers[0])) return p == 4;
  if (IsNoneOrAllAnswer(q.Answers[3])) return p != 4;
  return true;
}

}  // namespace

bool IsNoneOrAllAnswer(const std::string& gbk) {
  static const std::string kNone = FestGbk("以上皆非"), kAll = FestGbk("以上皆是");
  const std::string t = TrimBlanks(gbk);
  return t == kNone || t == kAll;
}

void ArrangeQuizAnswers(TQuestionRecord& record, uint8_t kind, uint8_t position) {
  ArrangeQuizAnswers(record, kind, position, [](uint32_t n) { return wire::Random(n); });
}

int32_t QuizSecondsOfKind(uint8_t kind) {
  switch (kind) {
    case 1:
      return 15;
    case 2:
      return 10;
    default:
      return 20;
  }
}

// ------------------------------------------------------------ the window

TMorv_StitchQA::TMorv_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("ash006");
  FRowPicture = UiPicIndex("ash009");
  FChosenRowPicture = UiPicIndex("ash010");
  FOkButton = FestButton(this, "Buy002", 110, 315);
  FOkButton->OnPress = [this] { AnswerClick(); };
  FGiveUpButton = FestButton(this, "Buy003", 300, 315);
  FGiveUpButton->OnPress = [this] { GiveUpClick(); };
}

TMorv_StitchQA::~TMorv_StitchQA() {
  if (Morv_StitchQA1 == this) Morv_StitchQA1 = nullptr;
}

void TMorv_StitchQA::StartQuiz(uint8_t kind, const std::string& data) {
  FKind = kind;
  FQuestions.clear();
  FRightPositions.clear();
  FCurrent = 0;
  FChosen = kNothingChosen;
  TNetMsgReader in(data);
  std::vector<uint16_t> numbers;
  if (kind == 1) {
    while (!in.AtEnd()) FRightPositions.push_back(in.ReadByte());
  } else if (kind == 2) {
    // The riddle is the one the clicked lantern holds; the lantern event
    // keeps its clicks off while this window shows it.
    SetGuessLightQuizOpen(true);
    FLantern = Morv_GuessLightHandler1 ? Morv_GuessLightHandler1->FSelected : 0;
    const int32_t riddle = SelectedGuessLightRiddle();
    if (riddle > 0 && riddle <= 0xFFFF) numbers.push_back(static_cast<uint16_t>(riddle));
    // A start cut short asks nothing (the window must not stay open empty).
    if (!in.AtEnd()) FRightPositions.push_back(in.ReadByte());
  } else {
    // A start cut short reads as a range failure: the quiz loads nothing.
    if (in.Remaining() >= 3) {
      numbers.push_back(in.ReadWord());
      FRightPositions.push_back(in.ReadByte());
    }
  }
  // A right answer must stand on one of the four rows; a position off them
  // could never be answered right, so such a start asks nothing.
  const bool onRows = std::all_of(FRightPositions.begin(), FRightPositions.end(),
                                  [](uint8_t p) { return p >= 1 && p <= 4; });
  const std::vector<TQuestionRecord> records =
      onRows ? ReadQuestionFile(QuestionFileOfKind(kind)) : std::vector<TQuestionRecord>{};
  if (kind == 1 && FRightPositions.size() == kStitchQuestions) {
    const size_t pool = std::min(records.size(), kStitchPool);
    std::vector<bool> taken(pool, false);
    for (uint8_t p : FRightPositions) {
      // Drawn uniformly among the records that fit this slot and are not
      // yet taken, so a short or one-sided file cannot keep the draw going.
      std::vector<size_t> fitting;
      for (size_t i = 0; i < pool; ++i)
        if (!taken[i] && FitsStitchSlot(records[i], p)) fitting.push_back(i);
      if (fitting.empty()) {
        FQuestions.clear();
        break;
      }
      const size_t pick = fitting[wire::Random(static_cast<uint32_t>(fitting.size()))];
      taken[pick] = true;
      FQuestions.push_back(records[pick]);
    }
  } else {
    for (uint16_t n : numbers)
      if (n >= 1 && n <= records.size()) FQuestions.push_back(records[n - 1u]);
  }
  if (FQuestions.empty() || FQuestions.size() != FRightPositions.size()) {
    WriteRepeatedErrorLogLine("festival quiz",
                              "festival quiz " + std::to_string(kind) + ": no question to ask");
    FQuestions.clear();
    CloseQuiz();
    return;
  }
  for (size_t i = 0; i < FQuestions.size(); ++i)
    ArrangeQuizAnswers(FQuestions[i], kind, FRightPositions[i]);
  FSecondsLeft = QuizSecondsOfKind(kind);
  FLastStep = qel_NowTime;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FOkButton);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_StitchQA::SendAnswer(uint8_t answer) {
  if (!qel_MsgSender) return;
  if (FKind == 2)
    qel_MsgSender->SendCode148(kLanternReply, 0, FLantern,
                               std::string(1, static_cast<char>(answer)));
  else if (const uint8_t sub = AnswerSubOfKind(FKind))
    qel_MsgSender->SendCode152(sub, std::string(1, static_cast<char>(answer)));
}

void TMorv_StitchQA::SendStitchResult(size_t rightSoFar) {
  std::string result(kStitchQuestions, '\0');
  for (size_t i = 0; i < rightSoFar && i < FRightPositions.size() && i < kStitchQuestions; ++i)
    result[i] = static_cast<char>(FRightPositions[i]);
  if (qel_MsgSender) qel_MsgSender->SendCode148(kStitchReply, 0, 0, result);
}

void TMorv_StitchQA::AnswerClick() {
  if (FClosed) return;
  const uint8_t answer = FChosen == kNothingChosen ? kNoAnswer : static_cast<uint8_t>(FChosen + 1);
  if (FKind != 1) {
    SendAnswer(answer);
    return CloseQuiz();
  }
  if (FCurrent < FRightPositions.size() && answer == FRightPositions[FCurrent]) {
    ++FCurrent;
    if (FCurrent < FQuestions.size()) {
      FChosen = kNothingChosen;
      FSecondsLeft = QuizSecondsOfKind(FKind);
      FLastStep = qel_NowTime;
      return;
    }
  }
  SendStitchResult(FCurrent);
  CloseQuiz();
}

void TMorv_StitchQA::GiveUpClick() {
  if (FClosed) return;
  if (FKind == 1)
    SendStitchResult(0);
  else if (FKind == 2)
    SendAnswer(0);
  else
    SendAnswer(kGiveUpAnswer);
  CloseQuiz();
}

void TMorv_StitchQA::CloseQuiz() {
  if (FClosed) return;
  FClosed = true;
  if (FKind == 2) SetGuessLightQuizOpen(false);
  SetVisible(false);
  if (Morv_StitchQA1 == this) Morv_StitchQA1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TMorv_StitchQA::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int i = 0; i < 4; ++i)
    if (x >= Left + 38 && x <= Left + 550 && y >= Top + 150 + 35 * i && y <= Top + 182 + 35 * i)
      FChosen = static_cast<uint8_t>(i);
}

void TMorv_StitchQA::Paint() {
  if (FClosed || FCurrent >= FQuestions.size()) return;
  DrawUiPic(Picture, Left, Top, true);
  for (int i = 0; i < 4; ++i)
    DrawUiPic(i == FChosen ? FChosenRowPicture : FRowPicture, Left + 38, Top + 155 + 35 * i, true);
  const TQuestionRecord& q = FQuestions[FCurrent];
  if (qel_Chinese && qel_BackSurface) {
    // The question and its answers in the 12-pixel font, the seconds below
    // in the 8-pixel one.
    qel_Chinese->DrawLargeText(Left + 25, Top + 40, 0, kFestInk, 0, 476, 32,
                               std::to_string(FCurrent + 1) + "." + q.Question, *qel_BackSurface,
                               true);
    static constexpr int32_t kAnswerY[4] = {150, 185, 220, 258};
    for (size_t i = 0; i < 4; ++i)
      qel_Chinese->DrawLargeText(Left + 76, Top + kAnswerY[i], 0, kFestInk, 0, 476, 18,
                                 q.Answers[i], *qel_BackSurface, true);
  }
  if (qel_NowTime - FLastStep > 1000 && FSecondsLeft > 0) {
    --FSecondsLeft;
    FLastStep = qel_NowTime;
  }
  if (FSecondsLeft <= 0) {
    GiveUpClick();
    TellPlayer(FestGbk("时间到！请多加练习..."));
    return;
  }
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 430, Top + 20, 0, kFestRed, 0, 60, 12,
                          std::to_string(FSecondsLeft), *qel_BackSurface, true);
}

void TMorv_StitchQA::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FClosed) return;
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------ starts

void StartFestivalQuiz(uint8_t kind, const std::string& data) {
  if (Morv_StitchQA1) return;
  auto* w = new TMorv_StitchQA();
  Morv_StitchQA1 = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->StartQuiz(kind, data);
}

namespace {

void HandleStitchQuizStart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  StartFestivalQuiz(1, body.ReadRest());
}

}  // namespace

void RegisterFestivalQuiz(TClientRegistry& registry) {
  registry.AddSubRoute(181, 15, 15, &HandleStitchQuizStart, "HandleStitchQuizStart");
  registry.AddWindowClass("TMorv_StitchQA", [] { return new TMorv_StitchQA(); });
}
