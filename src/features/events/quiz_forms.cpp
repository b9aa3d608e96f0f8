#include "features/events/quiz_forms.h"

#include <algorithm>
#include <string>

#include "foundation/tables/item_table.h"
#include "foundation/util/game_calendar.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

Tdosk_StitchQA* dosk_StitchQA1 = nullptr;
Tdosk_Inquire_QA* dosk_Inquire_QA1 = nullptr;
Tdosk_QA_Exchange* dosk_QA_Exchange1 = nullptr;

namespace {

constexpr uint16_t kQuizInk = 0x0841, kQuizBlue = 0x001F, kQuizGreen = 0x07E0, kQuizRed = 0xF800;
constexpr uint16_t kQuizWhite = 0xFFFF, kQuizYellow = 0xFFE0;
constexpr uint8_t kQuizOutlined = 1;
constexpr char kQuizRequest = 0x31;
constexpr char kAnswerSub = 0x09, kScoreSub = 0x0A, kExchangeSub = 0x0B, kGiveUpSub = 0x20;

std::string QuizText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void QuizSend(std::string body) {
  if (qel_Commute) qel_Commute->Send(body);
}

bool QuizInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

void QuizDraw(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap, int32_t height,
              const std::string& text, bool transparent = true) {
  if (qel_Chinese && qel_BackSurface && !text.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, height, text, *qel_BackSurface, transparent);
}

Tqel_Button* QuizButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                        int32_t h) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  return b;
}

Tqel_CloseButton* QuizCloseButton(Tqel_Form* parent, int32_t x, int32_t y) {
  auto* b = new Tqel_CloseButton(parent);
  b->SetBounds(x, y, 16, 16);
  b->Picture = UiPicIndex("cls002");
  b->FLeavesWindowOpen = true;
  return b;
}

constexpr std::array<const char*, 2> kInquireLines = {"1.「 查询答对题数与积分 」",
                                                     "2.「 积分兑换奖品 」"};

using TTierPrizes = std::array<uint16_t, Tdosk_QA_Exchange::kPrizePlaces>;
constexpr std::array<TTierPrizes, Tdosk_QA_Exchange::kTiers> kTierPrizes = {{
    {48015, 48014}, {58518}, {58519}, {28055, 28056}, {31122}, {58399}, {44001, 44023, 44169},
    {28176}, {58182, 63555}, {28168, 28173}, {28345}, {40270}, {63023}, {63024}, {28311},
}};

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ------------------------------------------------------------ the quiz

Tdosk_StitchQA::Tdosk_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("ash006");
  FMarkPicture = UiPicIndex("ash009");
  FChosenMarkPicture = UiPicIndex("ash010");
  FAnswerButton = QuizButton(this, "Buy002", 110, 315, 56, 30);
  FAnswerButton->OnPress = [this] { SendAnswer(); };
  FLeaveButton = QuizButton(this, "Buy003", 300, 315, 56, 30);
  FLeaveButton->OnPress = [this] { RefuseLeave(); };
  FCloseButton = QuizCloseButton(this, 460, 5);
  FCloseButton->OnPress = [this] { GiveUp(); };
  dosk_StitchQA1 = this;
}

Tdosk_StitchQA::~Tdosk_StitchQA() {
  if (dosk_StitchQA1 == this) dosk_StitchQA1 = nullptr;
}

void Tdosk_StitchQA::SendAnswer() {
  if (FFinished) return CloseWindow();
  QuizSend(std::string{kQuizRequest, kAnswerSub, static_cast<char>(FSelected + 1)});
  SetVisible(false);
  // Hidden until the next question: it must not hold the game's input.
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
}

void Tdosk_StitchQA::RefuseLeave() {
  TellPlayer(QuizText("「智力大挑战活动尚未结束」"));
}

void Tdosk_StitchQA::GiveUp() {
  QuizSend(std::string{kQuizRequest, kGiveUpSub});
  TellPlayer(QuizText("结束「智力大挑战活动」"));
  if (qel_Role1) qel_Role1->FQuizActive = 0;
  CloseWindow();
}

void Tdosk_StitchQA::CloseWindow() {
  if (dosk_StitchQA1 == this) dosk_StitchQA1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void Tdosk_StitchQA::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int i = 0; i < 4; ++i)
    if (QuizInside(x, y, Left + 38, Top + 150 + 35 * i, Left + 550, Top + 182 + 35 * i))
      FSelected = static_cast<uint8_t>(i);
}

void Tdosk_StitchQA::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface && !FQuestion.empty())
    qel_Chinese->DrawLargeText(Left + 25, Top + 40, 0, kQuizInk, 0, 476, 32, FQuestion,
                               *qel_BackSurface, true);
  static constexpr int32_t kAnswerY[4] = {150, 185, 220, 258};
  for (size_t i = 0; i < 4; ++i) QuizDraw(Left + 76, Top + kAnswerY[i], kQuizInk, 0, 476, 18, FAnswers[i]);
  if (qel_MenuHandler) {
    const int32_t mx = qel_MenuHandler->MouseX, my = qel_MenuHandler->MouseY;
    if (QuizInside(mx, my, Left + 370, Top - 30, Left + 570, Top + 80))
      QuizDraw(Left + 360, Top + 33, kQuizWhite, kQuizRed, 250, 18,
               QuizText("若点选 「 X 」,即视同放弃比赛！"), false);
  }
  if (FFinished) return;
  for (int i = 0; i < 4; ++i)
    DrawUiPic(i == FSelected ? FChosenMarkPicture : FMarkPicture, Left + 38, Top + 155 + 35 * i,
              true);
}

void Tdosk_StitchQA::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(FAnswerButton);
  handler.SetModal(true, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void ShowQuizQuestion(const std::string& question, const std::array<std::string, 4>& answers,
                      bool finished) {
  if (!dosk_StitchQA1) {
    auto* w = new Tdosk_StitchQA();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  }
  Tdosk_StitchQA& w = *dosk_StitchQA1;
  w.SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->UnqueueHide(&w);
  if (finished) w.FFinished = 1;
  w.FQuestion = CutGbkPrefix(question, Tdosk_StitchQA::kQuestionBytes);
  for (size_t i = 0; i < 4; ++i) w.FAnswers[i] = CutGbkPrefix(answers[i], Tdosk_StitchQA::kAnswerBytes);
}

// ------------------------------------------------------------ the score query

Tdosk_Inquire_QA::Tdosk_Inquire_QA() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  FCloseButton = QuizCloseButton(this, 223, 5);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  dosk_Inquire_QA1 = this;
  QuizSend(std::string{kQuizRequest, kScoreSub});
}

Tdosk_Inquire_QA::~Tdosk_Inquire_QA() {
  if (dosk_Inquire_QA1 == this) dosk_Inquire_QA1 = nullptr;
}

void Tdosk_Inquire_QA::Activate() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_Inquire_QA::CloseWindow() {
  if (dosk_Inquire_QA1 == this) dosk_Inquire_QA1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

int32_t Tdosk_Inquire_QA::LineAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 2; ++i) {
    const auto length = static_cast<int32_t>(QuizText(kInquireLines[static_cast<size_t>(i)]).size());
    if (QuizInside(x, y, Left + 18, Top + 42 + 25 * i, Left + 12 * length, Top + 61 + 25 * i))
      return i;
  }
  return -1;
}

void Tdosk_Inquire_QA::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FShowScore) return;
  const int32_t line = LineAt(x, y);
  if (line == 0) FShowScore = 1;
  if (line != 1 || dosk_QA_Exchange1) return;
  auto* exchange = new Tdosk_QA_Exchange();
  // Shown at once: it is drawn and takes clicks from the next frame on.
  exchange->SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(exchange);
  exchange->SetScore(FCorrectCount, FPoints);
  CloseWindow();
}

void Tdosk_Inquire_QA::Paint() {
  // The background drawn compact: its top rows, then its last ten.
  DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, Width, Height - 140}, true);
  DrawUiPicRect(Picture, Left, Top + 100, plat::TRect{0, Height - 10, Width, Height}, true);
  if (FShowScore) {
    const std::string a = QuizText("目前累计答对题数：") + std::to_string(FCorrectCount) + QuizText("题");
    const std::string b = QuizText("目前累计积分：") + std::to_string(FPoints) + QuizText("分");
    QuizDraw(Left + 18, Top + 45, kQuizBlue, kQuizGreen, 12 * static_cast<int32_t>(a.size()), 16, a,
             false);
    QuizDraw(Left + 18, Top + 70, kQuizBlue, kQuizGreen, 12 * static_cast<int32_t>(b.size()), 16, b,
             false);
    return;
  }
  QuizDraw(Left + 55, Top + 20, kQuizBlue, 0, 216, 12, QuizText("积分查询及奖品兑换"));
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t i = 0; i < 2; ++i) {
    const std::string line = QuizText(kInquireLines[static_cast<size_t>(i)]);
    const auto length = static_cast<int32_t>(line.size());
    const bool over =
        QuizInside(mx, my, Left + 18, Top + 45 + 25 * i, Left + 12 * length, Top + 61 + 25 * i);
    QuizDraw(Left + 18, Top + 45 + 25 * i, over ? kQuizBlue : kQuizInk, over ? kQuizGreen : 0,
             12 * length, 16, line, !over);
  }
}

void Tdosk_Inquire_QA::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(true, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenQuizScores() {
  if (dosk_Inquire_QA1) return;
  auto* w = new Tdosk_Inquire_QA();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->Activate();
}

void TakeQuizScore(int32_t count, int32_t points) {
  if (!dosk_Inquire_QA1) return;
  dosk_Inquire_QA1->FCorrectCount = count;
  dosk_Inquire_QA1->FPoints = points;
}

// ------------------------------------------------------------ the prize exchange

Tdosk_QA_Exchange::Tdosk_QA_Exchange() {
  SetBounds(150, 60, 500, 399);
  SetBorderWidth(8);
  Picture = UiPicIndex("clrball3");
  FCloseButton = QuizCloseButton(this, 470, 0);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FExchangeButton = QuizButton(this, "famark24", 400, 345, 70, 30);
  FExchangeButton->OnPress = [this] { Exchange(); };
  FQuantityEditor = new Tqel_Editor(this);
  FQuantityEditor->SetBounds(82, 345, 80, 32);
  FQuantityEditor->SetMaxLength(4);
  FQuantityEditor->SetFontColor(kQuizYellow);
  FQuantityEditor->SetBackColor(0);
  FQuantityEditor->SetText("0");
  dosk_QA_Exchange1 = this;
}

Tdosk_QA_Exchange::~Tdosk_QA_Exchange() {
  if (dosk_QA_Exchange1 == this) dosk_QA_Exchange1 = nullptr;
}

const std::array<uint16_t, Tdosk_QA_Exchange::kPrizePlaces>& Tdosk_QA_Exchange::TierPrizes(int tier) {
  return kTierPrizes[static_cast<size_t>(std::clamp(tier, 0, kTiers - 1))];
}

void Tdosk_QA_Exchange::TierPlace(int tier, int32_t& x, int32_t& y) {
  const int row = tier / 6, column = tier - 6 * row;
  x = 30 + 75 * column;
  y = 40 + 20 * row;
}

void Tdosk_QA_Exchange::SetScore(int32_t count, int32_t points) {
  FCorrectCount = count;
  FPoints = points;
}

void Tdosk_QA_Exchange::CheckQuantity() {
  const std::string& typed = FQuantityEditor->Text;
  if (!typed.empty()) {
    if (AllDigits(typed)) {
      FQuantity = static_cast<uint16_t>(std::stoi(typed));
    } else {
      FQuantity = 0;
      FCost = 0;
      FQuantityEditor->SetText("0");
    }
  }
  FCost = kPrices[FTier] * FQuantity;
  if (FPoints < 0 || FPoints < FCost) {
    FQuantity = 0;
    FCost = 0;
    FQuantityEditor->SetText("0");
  }
}

void Tdosk_QA_Exchange::Exchange() {
  if (FQuantity == 0 || FQuantityEditor->Text.empty()) {
    TellPlayer(QuizText("未选择需兑换的数量！"));
    return;
  }
  const auto price = static_cast<uint16_t>(kPrices[FTier]);
  QuizSend(std::string{kQuizRequest, kExchangeSub, static_cast<char>(price & 0xFF),
                       static_cast<char>(price >> 8), static_cast<char>(FQuantity & 0xFF),
                       static_cast<char>(FQuantity >> 8)});
  CloseWindow();
}

void Tdosk_QA_Exchange::CloseWindow() {
  FQuantityEditor->SetMaxLength(16);
  if (dosk_QA_Exchange1 == this) dosk_QA_Exchange1 = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void Tdosk_QA_Exchange::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int t = 0; t < kTiers; ++t) {
    int32_t tx = 0, ty = 0;
    TierPlace(t, tx, ty);
    if (QuizInside(x, y, Left + tx, Top + ty, Left + tx + 11, Top + ty + 9))
      FTier = static_cast<uint8_t>(t);
  }
  const bool up = QuizInside(x, y, 320, 420, 331, 431);
  const bool down = QuizInside(x, y, 320, 432, 331, 443);
  if (!up && !down) return;
  DrawUiPicRect(UiPicIndex(up ? "lottery2" : "lottery3"), 320, up ? 420 : 432,
                plat::TRect{11, 0, 22, 11}, true);
  if (FQuantityEditor->Text.empty()) FQuantity = 0;
  // The editor shows the count only when the arrow changed it.
  const uint16_t before = FQuantity;
  if (up && (FQuantity + 1) * kPrices[FTier] <= FPoints) ++FQuantity;
  if (down && FQuantity != 0) --FQuantity;
  if (FQuantity != before) FQuantityEditor->SetText(std::to_string(FQuantity));
}

void Tdosk_QA_Exchange::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 180, Top + 12, kQuizOutlined, 0xFC00, 0, 250, 30,
                               QuizText("积分兑换选单"), *qel_BackSurface, true);
  const int32_t mark = UiPicIndex("ash007"), chosen = UiPicIndex("ash008");
  for (int t = 0; t < kTiers; ++t) {
    int32_t tx = 0, ty = 0;
    TierPlace(t, tx, ty);
    DrawUiPic(t == FTier ? chosen : mark, Left + tx, Top + ty, true);
    QuizDraw(Left + tx + 15, Top + ty, kQuizBlue, kQuizGreen, 60, 12,
             std::to_string(kPrices[static_cast<size_t>(t)]), false);
  }
  CheckQuantity();
  DrawUiPicRect(UiPicIndex("Life05"), 240, 420, plat::TRect{50, 5, 100, 21}, true);
  QuizDraw(Left + 30, Top + 340, kQuizBlue, kQuizGreen, 350, 16,
           QuizText("目前累计积分：") + std::to_string(FPoints) + QuizText("  兑换后剩余：") +
               std::to_string(FPoints - FCost),
           false);
  QuizDraw(Left + 30, Top + 360, kQuizWhite, kQuizRed, 60, 16, std::to_string(kPrices[FTier]), false);
  QuizDraw(Left + 70, Top + 360, kQuizBlue, 0, 20, 16, "X");
  QuizDraw(Left + 145, Top + 360, kQuizBlue, 0, 20, 16, QuizText("份"));
  DrawUiPicRect(UiPicIndex("lottery2"), 320, 420, plat::TRect{0, 0, 11, 11}, true);
  DrawUiPicRect(UiPicIndex("lottery3"), 320, 432, plat::TRect{0, 0, 11, 11}, true);
}

void Tdosk_QA_Exchange::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const auto& prizes = TierPrizes(FTier);
  int hovered = -1;
  for (int i = 0; i < kPrizePlaces; ++i) {
    const uint16_t item = prizes[static_cast<size_t>(i)];
    if (item == 0) continue;
    uint16_t index = 0;
    const std::string text =
        "<<" + CutGbkPrefix(GetItemRecord(item, index).Name.Text(), 66) + ">>";
    if (qel_ItemPicDB && qel_BackSurface)
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, 180, 195 + 36 * i, item, true);
    QuizDraw(217, 205 + 36 * i, 0xF81F, 0, 300, 16, text);
    if (QuizInside(handler.MouseX, handler.MouseY, 180, 195 + 36 * i,
                   232 + 8 * static_cast<int32_t>(text.size()), 231 + 36 * i))
      hovered = i;
  }
  // The prize under the mouse is shown large; else the tier's first one.
  ShowPrize(hovered < 0 ? 0 : hovered);
  handler.SetFocus(FQuantityEditor);
  handler.SetModal(true, this);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_QA_Exchange::ShowPrize(int index) {
  const auto& prizes = TierPrizes(FTier);
  const auto place = static_cast<size_t>(index % 10);
  if (place >= prizes.size() || prizes[place] == 0 || !qel_BackSurface) return;
  const uint16_t item = prizes[place];
  if (qel_ItemPicDB) qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, Left + 250, Top + 140, item);
  uint16_t at = 0;
  const std::string text = GetItemRecord(item, at).Description.Text();
  if (qel_Chinese && !text.empty())
    qel_Chinese->DrawText(Left + 375, Top + 150, kQuizOutlined, kQuizYellow, 0, 112, 16, text,
                          *qel_BackSurface, true);
}

void RegisterQuizForms(TClientRegistry& registry) {
  registry.AddWindowClass("Tdosk_StitchQA", [] { return new Tdosk_StitchQA(); });
  registry.AddWindowClass("Tdosk_Inquire_QA", [] { return new Tdosk_Inquire_QA(); });
  registry.AddWindowClass("Tdosk_QA_Exchange", [] { return new Tdosk_QA_Exchange(); });
  // None outlives the game stage that made it.
  registry.AddGameStageEnd([] {
    for (Tqel_Form* w : std::initializer_list<Tqel_Form*>{dosk_StitchQA1, dosk_Inquire_QA1,
                                                          dosk_QA_Exchange1}) {
      if (!w) continue;
      FreeWindowNow(w);
    }
  });
  CommandWindows().QuizChallengeOpen = [] { return dosk_StitchQA1 != nullptr; };
  CommandWindows().QuizScoresOpen = [] { return dosk_Inquire_QA1 != nullptr; };
  CommandWindows().OpenQuizScores = [] { OpenQuizScores(); };
}
