#pragma once
// The two pair choosers: the child's looks (face and figure) and the stall's
// carpet and keeper figure. Both stand on the same frame with the same arrow,
// thumb and OK/Cancel layout, preview the figure animated beside a picture of
// the upper value, and send the pair on OK. The base holds the frame, the
// controls, the preview's animation and the thumb arithmetic; each window
// keeps its own ranges, pictures and request.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

// The frame's arrow and OK buttons (enabled, shown, the picture looked up)
// and its horizontal thumbs running from x to end, as every appearance
// window makes them.
Tqel_Button* MakeChooserButton(Tqel_Form* window, int32_t x, int32_t y, int32_t width,
                               int32_t height, const char* picture, TNotifyEvent press);
Tqel_ScrollButton* MakeChooserThumb(Tqel_Form* window, int32_t x, int32_t y, int32_t end);

class TDosk_PairChooser : public Tqel_Form {
 public:
  // The thumbs' tracks (window coordinates).
  static constexpr int32_t kUpperMin = 87, kUpperMax = 138;
  static constexpr int32_t kLowerMin = 248, kLowerMax = 299;

  explicit TDosk_PairChooser(int32_t left);

  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // OK sends the pair and hides the window; Cancel only hides it. Both go
  // through the manager's hide queue.
  void Confirm();
  void Cancel();

  uint32_t FLastTick = 0;
  uint8_t FFrame = 0;
  uint8_t FPhase = 2;

  Tqel_Button* FPrevUpperBtn = nullptr;
  Tqel_Button* FNextUpperBtn = nullptr;
  Tqel_ScrollButton* FUpperThumb = nullptr;
  Tqel_Button* FPrevLowerBtn = nullptr;
  Tqel_Button* FNextLowerBtn = nullptr;
  Tqel_ScrollButton* FLowerThumb = nullptr;
  Tqel_Button* FOKBtn = nullptr;
  Tqel_Button* FCancelBtn = nullptr;

  // A thumb's place for value v of the range lo..hi, and the value at a
  // thumb's place (integer arithmetic, truncating).
  static int32_t ThumbLeft(int32_t min, int32_t max, int32_t v, int32_t lo, int32_t hi);
  static int32_t ThumbValue(int32_t min, int32_t max, int32_t left, int32_t lo, int32_t hi);

 protected:
  virtual void PrevUpperClicked() = 0;
  virtual void NextUpperClicked() = 0;
  virtual void UpperThumbDragged() = 0;
  virtual void UpperThumbReleased() = 0;
  virtual void PrevLowerClicked() = 0;
  virtual void NextLowerClicked() = 0;
  virtual void LowerThumbDragged() = 0;
  virtual void LowerThumbReleased() = 0;
  virtual void SendChoice() = 0;

  // Focus and modality, as every Open starts.
  void TakeInput();
  // The short animation cycle: 2 -> 4 -> 3 -> 2, seven steps a phase.
  void StepShortCycle();
  // The long cycle of the child's first figures: a random act after
  // standing, then a rest.
  void StepLongCycle();
  // Counts a step when more than 100 ms passed; false otherwise.
  bool TakeStep();
  void DrawFigure(uint8_t figureCode);
  static void SetArrows(Tqel_Button* prev, Tqel_Button* next, bool prevOn, bool nextOn);
};

// The child's looks: faces 1..4 (male) and 128..132 (female), figures 1..8
// without 5 and 128..134 without 131; bit 7 is the sex.
class TDosk_FaceOffForm : public TDosk_PairChooser {
 public:
  TDosk_FaceOffForm();
  ~TDosk_FaceOffForm() override;

  void Paint() override;
  void Open(uint8_t face, uint8_t figure, uint8_t mode);
  void PrevFace();
  void NextFace();
  void PrevFigure();
  void NextFigure();
  void FaceThumbMoved();
  void PlaceFaceThumb();
  void FigureThumbMoved();
  void PlaceFigureThumb();

  // The nearest face and figure of the ranges (the child's bytes may hold
  // anything).
  uint8_t NearestFace(uint8_t v) const;
  uint8_t NearestFigure(uint8_t v) const;

  uint8_t FFace = 1;
  uint8_t FFigure = 1;
  uint8_t FMaxFace = 4;
  uint8_t FMaxFigure = 8;
  uint8_t FMaxFaceFemale = 132;
  uint8_t FMaxFigureFemale = 134;
  uint8_t FMode = 0;
  int32_t FBackPic = -1;

  Tqel_Button*& FPrevFaceBtn = FPrevUpperBtn;
  Tqel_Button*& FNextFaceBtn = FNextUpperBtn;
  Tqel_ScrollButton*& FFaceThumb = FUpperThumb;
  Tqel_Button*& FPrevFigureBtn = FPrevLowerBtn;
  Tqel_Button*& FNextFigureBtn = FNextLowerBtn;
  Tqel_ScrollButton*& FFigureThumb = FLowerThumb;

 protected:
  void PrevUpperClicked() override { PrevFace(); }
  void NextUpperClicked() override { NextFace(); }
  void UpperThumbDragged() override { FaceThumbMoved(); }
  void UpperThumbReleased() override { PlaceFaceThumb(); }
  void PrevLowerClicked() override { PrevFigure(); }
  void NextLowerClicked() override { NextFigure(); }
  void LowerThumbDragged() override { FigureThumbMoved(); }
  void LowerThumbReleased() override { PlaceFigureThumb(); }
  void SendChoice() override;

 private:
  void FaceArrows();
  void FigureArrows();
};

// The stall's carpet (1..10, pictures "Venda1".."Venda10") and the keeper's
// figure (1..16, the merchant sprites).
class TDosk_FaceOffForm2 : public TDosk_PairChooser {
 public:
  TDosk_FaceOffForm2();
  ~TDosk_FaceOffForm2() override;

  void Paint() override;
  void Open(uint8_t carpet, uint8_t figure);
  void PrevCarpet();
  void NextCarpet();
  void PrevFigure();
  void NextFigure();
  void CarpetThumbMoved();
  void PlaceCarpetThumb();
  void FigureThumbMoved();
  void PlaceFigureThumb();

  // The sprite code of a stall figure: 1..8 are 11..18, 9..16 are
  // 138..145; 0 for none.
  static uint8_t SpriteOfFigure(uint8_t figure);

  uint8_t FCarpet = 1;
  uint8_t FFigure = 1;
  uint8_t FMaxCarpet = 10;
  uint8_t FMaxFigure = 16;
  std::array<int32_t, 10> FCarpetPics{};
  int32_t FBackPic = -1;

  Tqel_Button*& FPrevCarpetBtn = FPrevUpperBtn;
  Tqel_Button*& FNextCarpetBtn = FNextUpperBtn;
  Tqel_ScrollButton*& FCarpetThumb = FUpperThumb;
  Tqel_Button*& FPrevFigureBtn = FPrevLowerBtn;
  Tqel_Button*& FNextFigureBtn = FNextLowerBtn;
  Tqel_ScrollButton*& FFigureThumb = FLowerThumb;

 protected:
  void PrevUpperClicked() override { PrevCarpet(); }
  void NextUpperClicked() override { NextCarpet(); }
  void UpperThumbDragged() override { CarpetThumbMoved(); }
  void UpperThumbReleased() override { PlaceCarpetThumb(); }
  void PrevLowerClicked() override { PrevFigure(); }
  void NextLowerClicked() override { NextFigure(); }
  void LowerThumbDragged() override { FigureThumbMoved(); }
  void LowerThumbReleased() override { PlaceFigureThumb(); }
  void SendChoice() override;
};

// The single instances, created on first use and kept until the game stage
// ends (FreeChooserForms).
extern TDosk_FaceOffForm* qel_ChildFaceOffForm;
extern TDosk_FaceOffForm2* qel_StallFaceOffForm;
// What the child window calls for the looks item on the own child (mode
// 2), and what the portable stall calls as its last set-up step.
void OpenChildFaceOffForm(uint8_t face, uint8_t figure, uint8_t mode);
void OpenStallFaceOffForm();
void FreeChooserForms();
