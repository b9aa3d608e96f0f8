#pragma once
// The festival quiz: one window asking multiple-choice questions read from
// the scrambled question files. The server knows the right answers and
// sends where each right answer must stand; the window arranges the four
// answers so, counts down, and reports the answer (or, for the ten-question
// stitch quiz, the run of right answers) back. One quiz at a time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/question_file.h"
#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;

enum class TQuizKind : uint8_t {
  Stitch = 1,
  Lantern = 2,
  Pumpkin = 3,
  Lovers = 5,
  Medicine = 6,
  Fourth = 7,
};

// An answer "以上皆非" or "以上皆是" (GBK, blanks around it ignored): such an
// answer must stay last.
bool IsNoneOrAllAnswer(const std::string& gbk);

// Rearranges a record's answers so that the right one (answer 0 as stored)
// stands at row position - 1. random(n) draws 0..n-1 for the free orders.
template <typename Random>
void ArrangeQuizAnswers(TQuestionRecord& record, uint8_t kind, uint8_t position, Random&& random);
// The same with the program's generator.
void ArrangeQuizAnswers(TQuestionRecord& record, uint8_t kind, uint8_t position);

class TMorv_StitchQA : public Tqel_Form {
 public:
  static constexpr uint8_t kNothingChosen = 10;
  static constexpr size_t kStitchQuestions = 10;
  TMorv_StitchQA();
  ~TMorv_StitchQA() override;

  // Loads and arranges the questions of the kind from the start's data,
  // focuses OK and holds the game's input until the quiz closes.
  void StartQuiz(uint8_t kind, const std::string& data);
  void AnswerClick();
  void GiveUpClick();
  void CloseQuiz();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint8_t FKind = 0;
  std::vector<TQuestionRecord> FQuestions;
  std::vector<uint8_t> FRightPositions;  // 1..4, one a question
  size_t FCurrent = 0;
  uint8_t FChosen = kNothingChosen;
  int32_t FSecondsLeft = 0;
  uint32_t FLastStep = 0;
  // The lantern riddle's lantern (the lantern event sets it with the start).
  uint8_t FLantern = 0;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FGiveUpButton = nullptr;
  int32_t FRowPicture = -1, FChosenRowPicture = -1;

 private:
  void SendAnswer(uint8_t answer);
  void SendStitchResult(size_t rightSoFar);
  bool FClosed = false;
};

// The open quiz window, null when none.
extern TMorv_StitchQA* Morv_StitchQA1;

// A start from a message: opens the window and starts the kind with the
// data, unless a quiz window is already open (then nothing happens).
void StartFestivalQuiz(uint8_t kind, const std::string& data);
// The seconds a question of the kind may take.
int32_t QuizSecondsOfKind(uint8_t kind);

// Message 181 sub 15, the stitch quiz's right-answer positions.
void RegisterFestivalQuiz(TClientRegistry& registry);

// ------------------------------------------------------------ templates

template <typename Random>
void ArrangeQuizAnswers(TQuestionRecord& record, uint8_t kind, uint8_t position, Random&& random) {
  if (position < 1 || position > 4) return;
  const std::array<std::string, 4> in = record.Answers;
  std::array<int, 3> order{};
  if (IsNoneOrAllAnswer(in[3])) {
    order = {2, 1, 3};
  } else if (kind == static_cast<uint8_t>(TQuizKind::Lovers)) {
    static constexpr std::array<std::array<int, 3>, 4> kRotated = {
        {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 2, 3}}};
    order = kRotated[position - 1];
  } else {
    std::array<bool, 3> taken{};
    for (int& o : order) {
      int pick;
      do pick = static_cast<int>(random(3));
      while (pick < 0 || pick > 2 || taken[static_cast<size_t>(pick)]);
      taken[static_cast<size_t>(pick)] = true;
      o = pick + 1;
    }
  }
  size_t next = 0;
  for (size_t row = 0; row < 4; ++row)
    record.Answers[row] = row + 1 == position ? in[0] : in[static_cast<size_t>(order[next++])];
}
