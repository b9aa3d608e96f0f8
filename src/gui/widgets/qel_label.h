#pragma once
// Text controls of the windows. Tqel_Label sizes itself to its caption and
// draws it on one line; Tqel_FixedLabel keeps the bounds its owner gave it,
// aligns the caption inside them and wraps a long one; TMorv_Label is a
// fixed label that can be hovered and shows its hint in a yellow box. Both
// can blink between the text colour and a derived colour every 250 ms.
// Captions are set through these classes' own SetCaption, which keeps the
// layout current.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_grbasic.h"

// The colour a blinking caption alternates with.
uint16_t BlinkColorOf(uint16_t fontColor);

class Tqel_Label : public Tqel_GrBasic {
 public:
  explicit Tqel_Label(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void SetPos(int32_t left, int32_t top);
  void SetAlignment(uint8_t a);
  void SetTop(int32_t v);
  void SetLeft(int32_t v);
  void SetAutoSize(bool value);
  void SetCaption(const std::string& text);
  void SetFontColor(uint16_t c);
  void SetBackColor(uint16_t c);
  void SetFontType(uint8_t type);

  bool AutoSize = true;
  bool BlinkPhase = false;
  uint32_t BlinkTick = 0;
  uint8_t TextStyle = 0;
  uint8_t Alignment = 0;
  uint8_t FontType = 0;
  int32_t TextWidth = 0;
  int32_t LineHeight = 0;
  bool Blink = false;
  uint16_t BlinkColor = 0;

 private:
  void Measure();
};

class Tqel_FixedLabel : public Tqel_GrBasic {
 public:
  explicit Tqel_FixedLabel(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void SetAlignment(uint8_t a);
  void SetTop(int32_t v);
  void SetLeft(int32_t v);
  void SetCaption(const std::string& text);
  void SetFontColor(uint16_t c);
  void SetBackColor(uint16_t c);
  void SetFontType(uint8_t type);

  bool AutoAlign = true;
  bool BlinkPhase = false;
  uint32_t BlinkTick = 0;
  uint8_t Alignment = 0;
  uint8_t FontType = 0;
  int32_t CellWidth = 8;
  int32_t LineHeight = 15;
  bool Blink = false;
  uint16_t BlinkColor = 0;
};

class TMorv_Label : public Tqel_FixedLabel {
 public:
  using Tqel_FixedLabel::Tqel_FixedLabel;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowHint() override;
};

// Lets window records create labels (record kind 1).
void RegisterLabelRecordKind();
