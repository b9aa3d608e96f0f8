#pragma once
// The appearance window: the player picks a new face (the portrait) and a
// new figure (the body sprite) for the own character with arrow buttons or
// by dragging a thumb, sees both previewed (the figure animated), and sends
// the choice. Faces and figures keep the character's sex (bit 7 marks a
// female value); merchant figures have their own ranges. Modal while open
// and freed when it closes.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class Tzuvy_FaceOffForm : public Tqel_Form {
 public:
  Tzuvy_FaceOffForm();
  ~Tzuvy_FaceOffForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Openers pass the own character's figure kind as the face and its body
  // figure as the figure; mode 0 map event, 1 item, 3 third rebirth.
  void Open(uint8_t face, uint8_t figure, uint8_t mode);
  void FaceDown();
  void FaceUp();
  void FigureDown();
  void FigureUp();
  void FaceThumbMoved();
  void PlaceFaceThumb();
  void FigureThumbMoved();
  void PlaceFigureThumb();
  void Confirm();
  void Cancel();
  void CloseWindow();

  // The figure as drawn and sent: with the third rebirth done, figures
  // 9..14 and 135..140 stand for 20..25 and 146..151.
  uint8_t ShownFigure() const;
  // The portrait of a face: (sex 0/1, group, number).
  struct TPortrait {
    int32_t Sex, Group, Number;
  };
  static TPortrait PortraitOf(uint8_t face);

  uint8_t FFace = 1;
  uint8_t FFigure = 1;
  uint8_t FFaceMaxM = 4, FFaceMaxF = 132;
  uint8_t FFigureMaxM = 8, FFigureMaxF = 134;
  uint8_t FMode = 0;
  uint8_t FAction = 2;
  uint8_t FFrame = 0;
  uint32_t FStepTime = 0;
  bool FMerchant = false;      // the merchant ranges (the figure kind at creation)
  bool FMerchantBody = false;  // the buttons' bases 11 and 138 (the body figure)

  Tqel_Button* FFaceDown = nullptr;
  Tqel_Button* FFaceUp = nullptr;
  Tqel_ScrollButton* FFaceThumb = nullptr;
  Tqel_Button* FFigureDown = nullptr;
  Tqel_Button* FFigureUp = nullptr;
  Tqel_ScrollButton* FFigureThumb = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  uint8_t BaseOf(uint8_t value) const;
  uint8_t FaceMaxOf(uint8_t value) const;
  uint8_t FigureMaxOf(uint8_t value) const;
  void SetArrows(Tqel_Button* down, Tqel_Button* up, uint8_t value, uint8_t max);
  void StepPreview();
};

// The open appearance window, nil while closed.
extern Tzuvy_FaceOffForm* qel_FaceOffForm1;
// Creates the window when none is open (registered with the window
// manager) and opens it.
void OpenFaceOffForm(uint8_t face, uint8_t figure, uint8_t mode);
// Frees the window with the game stage, open or not.
void FreeFaceOffForm();
