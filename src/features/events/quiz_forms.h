#pragma once
// The quiz challenge: the window in which the player reads the server's
// question and its four answers, picks one and sends it, can give up, and
// at the end reads the summary; and the two windows of the quiz points,
// the score query menu and the prize exchange.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_CloseButton;
class Tqel_Editor;

class Tdosk_StitchQA : public Tqel_Form {
 public:
  static constexpr size_t kQuestionBytes = 100, kAnswerBytes = 30;
  static constexpr uint8_t kNothingChosen = 10;
  Tdosk_StitchQA();
  ~Tdosk_StitchQA() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // A click on answer line 0..3 chooses it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SendAnswer();
  void RefuseLeave();
  void GiveUp();
  void CloseWindow();

  std::string FQuestion;
  std::array<std::string, 4> FAnswers;
  uint8_t FSelected = kNothingChosen;
  uint8_t FFinished = 0;
  int32_t FMarkPicture = -1, FChosenMarkPicture = -1;
  Tqel_Button* FAnswerButton = nullptr;
  Tqel_Button* FLeaveButton = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
};

// The open quiz window, null when none.
extern Tdosk_StitchQA* dosk_StitchQA1;

// A question (or, finished, the summary) from the server: the window is
// made when none is open and shown; texts are cut on character boundaries
// to their room. The previous answer stays marked.
void ShowQuizQuestion(const std::string& question, const std::array<std::string, 4>& answers,
                      bool finished);

class Tdosk_Inquire_QA : public Tqel_Form {
 public:
  Tdosk_Inquire_QA();
  ~Tdosk_Inquire_QA() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Activate();
  void CloseWindow();
  // Menu line 0..1 under the point, -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;

  uint8_t FShowScore = 0;
  int32_t FCorrectCount = 0;
  int32_t FPoints = 0;
  Tqel_CloseButton* FCloseButton = nullptr;
};

extern Tdosk_Inquire_QA* dosk_Inquire_QA1;

class Tdosk_QA_Exchange : public Tqel_Form {
 public:
  static constexpr int kTiers = 15, kPrizePlaces = 6;
  static constexpr std::array<int32_t, kTiers> kPrices = {100, 300,  400,  500,  600,  700,  800, 900,
                                                          1000, 1100, 1200, 1300, 1500, 1600, 2000};
  Tdosk_QA_Exchange();
  ~Tdosk_QA_Exchange() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetScore(int32_t count, int32_t points);
  void Exchange();
  void CloseWindow();
  // The 120 x 120 picture and the description of the chosen tier's prize at
  // a place (index mod 10); nothing for an empty place.
  void ShowPrize(int index);
  // The quantity typed, checked against the points once a frame.
  void CheckQuantity();
  // The prize items of a tier, 0 for an empty place.
  static const std::array<uint16_t, kPrizePlaces>& TierPrizes(int tier);
  static void TierPlace(int tier, int32_t& x, int32_t& y);

  int32_t FCorrectCount = 0;
  int32_t FPoints = 0;
  int32_t FCost = 0;
  uint8_t FTier = 0;
  uint16_t FQuantity = 0;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FExchangeButton = nullptr;
  Tqel_Editor* FQuantityEditor = nullptr;
};

extern Tdosk_QA_Exchange* dosk_QA_Exchange1;

// Command 8021: the score query menu, when none is open.
void OpenQuizScores();
// Message 50 sub-code 15: the count and the points for the query window.
void TakeQuizScore(int32_t count, int32_t points);

void RegisterQuizForms(TClientRegistry& registry);
