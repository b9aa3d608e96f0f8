#pragma once
// The situation guide: a tree of question pages read from
// "dat\Simulate.dat". Each page asks a question with up to five numbered
// options; an option leads to another page or is the final answer, which
// closes the guide and shows the answer in a small box whose OK runs the
// command panel's follow-up (the sect command window for the sect
// founders). A page may carry a worked example shown in a pop-up, and the
// probationers' note shows while the mouse rests on its button. The guide
// is modal and has no close button: a final answer is its only way out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;

struct TSimulatePage {
  static constexpr size_t kBytes = 1799;
  std::string Question;
  std::array<std::string, 5> Options;
  std::array<uint8_t, 5> Targets{};
  std::string Example;
};

// The pages of the file's bytes: an int32 count, then that many records;
// a count the bytes cannot hold gives the whole records they do hold.
std::vector<TSimulatePage> ParseSimulatePages(const std::string& bytes);

// The worked example: four parts and their tops.
class TMorv_SimulatePop : public Tqel_PopForm {
 public:
  TMorv_SimulatePop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}

  // Splits the example at "@" into four parts and places them.
  void SetExample(const std::string& example);

  std::array<std::string, 4> FParts;
  std::array<int32_t, 4> FTops{};
};

class TMorv_Simulate : public Tqel_Form {
 public:
  static constexpr int32_t kBytesPerRow = 54;
  static constexpr int32_t kRowHeight = 20;

  TMorv_Simulate();
  ~TMorv_Simulate() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Loads the pages and shows page 0 modal; false (nothing shown) when the
  // file holds no page.
  bool Start();
  void LoadPages();
  void LayoutPage();
  void GoBack();
  void ShowExample();
  // Frees the guide; with an answer chosen, the answer box opens.
  void Close(bool withAnswer);

  std::vector<TSimulatePage> FPages;
  int32_t FCurrent = 0;
  std::vector<int32_t> FHistory{0};
  std::array<bool, 5> FPresent{};
  std::array<int32_t, 5> FOptionTop{};
  std::array<int32_t, 5> FOptionRows{};
  int32_t FAnswer = -1;  // the option (0..4) chosen as the final answer
  TMorv_SimulatePop* FPop = nullptr;
  int32_t FBackground = -1, FPanel = -1, FCells = -1;

 private:
  int32_t OptionAt(int32_t x, int32_t y) const;
};

// The final answer's box; OK runs the follow-up.
class TMorv_MessageForm : public Tqel_Form {
 public:
  TMorv_MessageForm();
  ~TMorv_MessageForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowAnswer(const std::string& text);
  void OkClick();

  std::string FText;
  Tqel_Button* FOkButton = nullptr;
};

extern TMorv_Simulate* qel_Simulate;
extern TMorv_MessageForm* qel_SimulateAnswer;
// The guide's example pop-up, created and freed with the guide.
extern TMorv_SimulatePop* qel_SimulatePop;

// The guide opened by the command panel (follow-up 1..3) or by the new
// feature notice (0 keeps the follow-up).
void OpenSituationGuide(uint8_t followUp);
// What the answer box's OK runs: 1 the take-an-apprentice pick, 2 the
// seek-a-master pick, 3 the sect command window.
void RunGuideFollowUp();
void FreeSectGuide();
