#pragma once
// The small controls of the second widget kit (the mall, the pet shark
// window, the enhancement panel and the table games build their windows
// from them): picture buttons that report their tag, an item picture that
// is never dragged and opens the description after a 400 ms rest, a text
// button and a captioned bar that light up under the mouse; and the kit's
// free routines.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_image.h"

using TTagEvent = std::function<void(int32_t tag)>;

class THobb_AddButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TTagEvent OnTagPress, OnTagRightPress;
};

class THobb_TabButton : public Tqel_TabButton {
 public:
  using Tqel_TabButton::Tqel_TabButton;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TTagEvent OnTagPress;
};

// What the item description of an item picture shows.
enum class THobbInfoKind : uint8_t {
  Plain = 0,      // value -1
  WithValue = 2,  // InfoValue (a price or a count)
  Hidden = 23,    // the picture is not drawn; the control only reacts
};

class THobb_ItemImage : public Tqel_Image {
 public:
  explicit THobb_ItemImage(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetItem(uint16_t item, uint16_t value, uint8_t kind, int32_t infoValue, uint8_t infoByte);

  uint16_t ItemValue = 0;
  uint8_t InfoByte = 0;
  uint8_t InfoKind = 0;  // THobbInfoKind, or another value for no description
  int32_t InfoValue = 0;
  TTagEvent OnPress;
  TTagEvent OnRightPress;
  bool Hovering = false;
  uint32_t HoverStart = 0;
};

// Left and Top of the text button and the bar are screen coordinates: their
// owners place them so, and neither adds its parent's origin.
class THobb_StrBtn : public Tqel_GrBasic {
 public:
  explicit THobb_StrBtn(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // large 1 draws in the 12-pixel cells with the style; otherwise the
  // 8-pixel cells, plain.
  void SetText(const std::string& text, uint8_t large, uint8_t style);

  uint8_t LargeFont = 0;
  uint8_t TextStyle = 0;
  uint16_t CurrentColor = 0xFFFF;
  int32_t TextX = 0;
  bool Pressed = false;
  bool Active = true;
  uint8_t ButtonId = 0;
  std::function<void(uint8_t id)> OnPress;
  std::string Text;
};

class THobb_ShowBar : public Tqel_GrBasic {
 public:
  THobb_ShowBar(Tqel_GrBasic* parent, int32_t picture);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetText(const std::string& text) { Text = text; }

  bool Active = true;
  bool Pressed = false;
  uint8_t BarId = 0;
  std::string Text;
  std::function<void(uint8_t id)> OnPress;
};

// "1天2小时3分4秒" style, leaving out the parts that are 0; "无" for 0.
std::string FormatDuration(uint32_t seconds);
// The index of the first carried entry (bag 3 of the own role) of the item
// code, -1 when none is carried.
int32_t FindBagItem(int16_t code);
