#pragma once
// The guide window, whose topics open full-screen picture pages (the last
// one the sect-founding simulator),
// and the tournament sign-up box that shows the account and password the
// server gave for the tournament. Both are made on first use and kept for
// the rest of the game stage.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_DoCloseButton;
class Tqel_FixedLabel;
class Tqel_ModalButton;

class Tqel_NewInfoForm : public Tqel_Form {
 public:
  static constexpr int32_t kTopics = 14;
  // The topic whose pages run over three pictures.
  static constexpr int32_t kSectTopic = 2;
  // The last topic opens the sect-founding simulator instead of a page.
  static constexpr int32_t kSimulatorTopic = 13;

  Tqel_NewInfoForm();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void OkClick();
  void LoadTopicPage();
  // The page picture's name for a topic and a page of the sects' topic.
  static std::string TopicPageName(int32_t topic, int32_t page, bool simplified);
  // The topic whose name lies under the screen point, -1 for none.
  int32_t TopicAt(int32_t x, int32_t y) const;

  int32_t FTopic = 0;
  int32_t FPage = 0;
  uint8_t FShowingPage = 0;
  int32_t FPagePicture = -1;
  Tqel_Button* FOk = nullptr;
  Tqel_ModalButton* FClose = nullptr;

 private:
  void NextPage();
};

class Tqel_JoinRaceForm : public Tqel_Form {
 public:
  Tqel_JoinRaceForm();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Fills the two labels and shows the box, modal.
  void ShowAccount(const std::string& account, const std::string& password);
  void CloseClick();

  int32_t FColumns = 20;
  Tqel_FixedLabel* FAccount = nullptr;
  Tqel_FixedLabel* FPassword = nullptr;
  Tqel_DoCloseButton* FClose = nullptr;
};

extern Tqel_NewInfoForm* qel_NewInfoForm;
extern Tqel_JoinRaceForm* qel_JoinRaceForm;

// Makes the guide window on first use, hands it to the window manager and
// queues it to be shown.
void OpenGuideWindow();
// Shows the tournament sign-up box, made on first use.
void ShowRaceSignUp(const std::string& account, const std::string& password);
// Takes both windows back from the window manager and frees them.
void FreeGuideWindows();
