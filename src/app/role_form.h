#pragma once
// The window of the role creation stage: first a map on which the player
// picks a birthplace, then the form proper where the new character gets a
// name, a nickname, its attribute points, a birthday, a look set, a face and
// a figure. The form only asks whether the name is free; the stage
// controller sends the creation request once the server agrees, with the
// body this form builds. The month and day pop-ups beside it keep the
// chosen birthday in their click tags.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/widgets/qel_scroll_bar.h"

// Birthday pop-ups: the chosen month (1..12) or day (1..30) is the click tag.
class Tqel_DatePop;

class Tqel_MonthPop : public Tqel_PopForm {
 public:
  Tqel_MonthPop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The month of the row under a screen point, 0 for none.
  int32_t MonthAt(int32_t x, int32_t y) const;
  // The day pop-up that offers the chosen month's days.
  Tqel_DatePop* FDayPop = nullptr;
};

class Tqel_DatePop : public Tqel_PopForm {
 public:
  Tqel_DatePop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The day of the cell under a screen point, 0 for none.
  int32_t DayAt(int32_t x, int32_t y) const;
  // Offers the days of a month (29 in February) and keeps the chosen day
  // within them.
  void SetMonth(int32_t month);
  int32_t FDays = 30;
};

class Tqel_NewRoleForm : public Tqel_Form {
 public:
  Tqel_NewRoleForm();

  // --- attributes
  void ResetAttributes();
  void PlusClick(int32_t i);
  void MinusClick(int32_t i);
  void RequestNewBase();

  // --- look set, face and figure
  void UseLookSet0();
  void UseLookSet1();
  void FaceLeft();
  void FaceRight();
  void FigureLeft();
  void FigureRight();
  void FaceThumbMoved();
  void FigureThumbMoved();
  void PlaceFaceThumb();
  void PlaceFigureThumb();

  // --- creation
  void CreateClick();
  // Empty, or a single-byte character below 0x21, fails.
  static bool CheckNoBlanks(const std::string& text);
  // The characters a role name may not hold.
  static bool CheckNameChars(const std::string& name);
  // The body of the creation request, from what the form holds now.
  std::string BuildCreateBody() const;

  // --- birthplace map
  // The spot (1..4) that holds a screen point, 0 for none.
  static int32_t SpotAt(int32_t x, int32_t y);

  // --- overrides
  int32_t GetTag() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  int16_t FBirthplace = 1305;
  int32_t FMapPic = -1;
  int32_t FSpot1Pic = -1;
  int32_t FSpot2Pic = -1;
  int32_t FSpot3Pic = -1;
  int32_t FSpot4Pic = -1;
  uint32_t FAnimTime = 0;
  uint8_t FAnimCount = 0;
  uint8_t FAnimAction = 2;
  uint8_t FCreating = 0;
  int32_t FAttrMax = 30;
  int32_t FFreePoints = 0;
  std::array<int32_t, 7> FAttr{};
  std::array<int32_t, 7> FAttrBase{};
  std::array<std::string, 7> FAttrText;
  std::string FFreePointsText;
  uint8_t FRerollPending = 0;
  uint8_t FBirthplacePhase = 1;
  std::array<Tqel_AddButton*, 7> FPlusButtons{};
  std::array<Tqel_AddButton*, 7> FMinusButtons{};
  Tqel_Button* FRerollButton = nullptr;
  Tqel_Button* FLookSet0Button = nullptr;
  Tqel_Button* FLookSet1Button = nullptr;
  Tqel_Button* FCreateButton = nullptr;
  Tqel_Editor* FNameEditor = nullptr;
  Tqel_Editor* FNicknameEditor = nullptr;
  Tqel_Button* FFigureLeft = nullptr;
  Tqel_Button* FFigureRight = nullptr;
  Tqel_ScrollButton* FFigureThumb = nullptr;
  Tqel_Button* FFaceLeft = nullptr;
  Tqel_Button* FFaceRight = nullptr;
  Tqel_ScrollButton* FFaceThumb = nullptr;
  Tqel_Button* FMonthButton = nullptr;
  Tqel_Button* FDayButton = nullptr;
  uint8_t FFace = 1;
  uint8_t FFaceSaved = 128;
  uint8_t FFigure = 1;
  uint8_t FFigureSaved = 128;
  uint8_t FFaceMax0 = 4;
  uint8_t FFigureMax0 = 8;
  uint8_t FFaceMax1 = 132;
  uint8_t FFigureMax1 = 134;
  // The profession: the chooser pop-up of the life-skill area clears the
  // pending flag and writes the profession (0 martial path, 1 merchant
  // path); the merchant path also sets the body kind and the eight look
  // values above, from FFace to FFigureMax1, to the merchant figures.
  // The protocol gives the form no step that opens the chooser, and the
  // creation request carries no profession: the fields wait here for the
  // chooser alone.
  uint8_t FProfessionPending = 0;
  uint8_t FProfession = 0;
  uint8_t FBodyKind = 0;
  // The profession chooser while it is open over the form; the stage frees
  // it with the form.
  Tqel_Form* ProfessionPop = nullptr;

  // The birthday pop-ups the stage built with the form; without them the
  // birthday is the pop-ups' first value, 1.
  Tqel_MonthPop* MonthPop = nullptr;
  Tqel_DatePop* DatePop = nullptr;
  // Picks the idle action 4, 5 or 6 of the preview; tests replace it.
  std::function<uint8_t()> RandomAction;

 private:
  void RenewTexts();
  void SetArrows(Tqel_Button* left, Tqel_Button* right, uint8_t value, uint8_t low, uint8_t high);
  void SetFaceArrows();
  void SetFigureArrows();
  void UseLookSet(bool highSet);
  void StepAnimation();
  int32_t BirthMonth() const;
  int32_t BirthDay() const;
};
