#pragma once
// The user agreement window: shown before the main window when the launcher
// passes "-showcontract". The player reads the agreement and agrees (the
// start goes on) or declines (the program ends). Closing the window counts
// as declining.
//
// It is a window of its own, drawn by hand in the game's bitmap fonts: the
// widget toolkit needs the display, picture cache and window manager, which
// only exist once the main window is made. The text area scrolls both ways
// (wheel, arrow and page keys, the bars' arrows, tracks and thumbs); two
// buttons sit on a panel 89 pixels high at the bottom.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/surface.h"

class Tqel_Chinese;

// How the window ended.
enum class TModalResult : uint8_t { None = 0, Ok = 1, Cancel = 2 };

// The agreement file for an edition: "agrees.dat" for language types 0 and
// 1, "agrees_gat.dat" for 2 (both relative to the working folder), and
// "agrees.dat" in mainPath for any other type.
std::string AgreementFileName(int32_t languageType, const std::string& mainPath);

class TForm2 {
 public:
  static constexpr int32_t kWidth = 800;
  static constexpr int32_t kHeight = 600;
  static constexpr int32_t kPanelHeight = 89;
  static constexpr int32_t kLineHeight = 15;
  static constexpr int32_t kBarSize = 16;

  struct TButton {
    plat::TRect Bounds;
    std::string Caption;  // GBK
  };

  // The captions "同意" and "不同意"; the buttons at 27/80 and 29/50 of the
  // panel's width.
  void FormCreate();
  // Agree and decline: the window closes with that result.
  void Button1Click() { ModalResult = TModalResult::Ok; }
  void Button2Click() { ModalResult = TModalResult::Cancel; }

  // Appends the file's lines, unscrambled, to the text. A missing file adds
  // nothing and answers true; a file that exists but cannot be read answers
  // false (the start stops).
  bool LoadAgreement(const std::string& fileName);
  void AddLine(const std::string& gbk);

  // One frame's input (the window's own coordinates).
  void HandleEvent(const plat::InputEvent& event);
  // The whole window onto a kWidth x kHeight surface.
  void Paint(plat::Surface& target, Tqel_Chinese& text);

  // Runs the window modally on display until a button answers or the window
  // closes (Cancel). frameLimit > 0 ends the loop after that many frames
  // (test runs), also as Cancel.
  TModalResult ShowModal(plat::Display& display, uint64_t frameLimit);

  const std::vector<std::string>& Lines() const { return FLines; }
  int32_t TopLine() const { return FTopLine; }
  int32_t LeftPixel() const { return FLeftPixel; }
  int32_t VisibleLines() const;
  int32_t MaxTopLine() const;
  int32_t MaxLeftPixel() const;
  plat::TRect TextArea() const;
  plat::TRect VerticalBar() const;
  plat::TRect HorizontalBar() const;
  // The thumbs inside their bars; empty when there is nothing to scroll.
  plat::TRect VerticalThumb() const;
  plat::TRect HorizontalThumb() const;

  TButton Button1;
  TButton Button2;
  TModalResult ModalResult = TModalResult::None;

 private:
  void ScrollLines(int32_t delta);
  void ScrollPixels(int32_t delta);
  void KeyDown(uint16_t key);
  void MouseDown(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  int32_t WidestLine() const;

  std::vector<std::string> FLines;
  int32_t FTopLine = 0;
  int32_t FLeftPixel = 0;
  mutable int32_t FWidest = -1;  // widest line in pixels, measured once
  // What the left button went down on: 1 and 2 the buttons, 3 the vertical
  // thumb, 4 the horizontal thumb; 0 nothing that follows the mouse.
  int FPressed = 0;
  int32_t FGrab = 0;  // the mouse's distance from the thumb's start
};
