#pragma once
// Mouse cursor files as the game ships them: static cursors in the icon
// directory format (".cur") and animated cursors in a RIFF "ACON" container
// (".ani") whose frames are such cursors, stepped at rates given in 1/60 s.
// The files come from the data folder, so every size and offset is checked
// before it is used; a damaged file raises ECursorFileError and the caller
// keeps the default cursor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace plat {

class ECursorFileError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// One picture, rows from the top, pixels 0xAARRGGBB.
struct CursorFrame {
  int Width = 0;
  int Height = 0;
  int HotX = 0;
  int HotY = 0;
  std::vector<uint32_t> Argb;
};

// One step of the animation: which frame shows and for how long.
struct CursorStep {
  int Frame = 0;
  uint32_t DurationMs = 0;
};

// A static cursor has one frame and one step.
struct CursorAnimation {
  std::vector<CursorFrame> Frames;
  std::vector<CursorStep> Steps;
};

// Largest picture side and frame and step counts accepted; the game's
// cursors are 32 x 32 with a few dozen frames.
constexpr int kMaxCursorSide = 256;
constexpr uint32_t kMaxCursorFrames = 1024;

// The first picture of an icon-directory file (type 2 cursor or type 1
// icon). 1, 4, 8, 24 and 32 bits per pixel, uncompressed.
CursorFrame ParseCurFile(const std::string& bytes);
// A RIFF "ACON" animated cursor.
CursorAnimation ParseAniFile(const std::string& bytes);
// Either format, told apart by the first bytes.
CursorAnimation ParseCursorFile(const std::string& bytes);

// The frame that shows elapsedMs after the animation started; the steps
// repeat. 0 for no steps.
int FrameAtTime(const std::vector<CursorStep>& steps, uint32_t elapsedMs);

// A cursor made current on the main window. Creating one needs the SDL
// video system; without it (tests, the dummy driver refusing) there is no
// cursor and the system default stays.
class OsCursor {
 public:
  ~OsCursor();
  OsCursor(const OsCursor&) = delete;
  OsCursor& operator=(const OsCursor&) = delete;

  // Null with error set when SDL cannot make the cursor.
  static std::unique_ptr<OsCursor> Create(const CursorAnimation& animation, std::string& error);
  int FrameCount() const { return static_cast<int>(cursors_.size()); }

 private:
  OsCursor() = default;
  friend void ShowOsCursor(const OsCursor*, uint32_t);
  std::vector<void*> cursors_;  // SDL_Cursor*, one per frame
  std::vector<CursorStep> steps_;
};

// Makes the cursor current (null: the system arrow), animated frames chosen
// by elapsedMs since it was made current. Nothing without SDL video.
void ShowOsCursor(const OsCursor* cursor, uint32_t elapsedMs);

}  // namespace plat

namespace plat {
// Hides or shows the system's mouse cursor, for the games that draw their
// own. Nothing without SDL video.
void SetOsCursorHidden(bool hidden);
}  // namespace plat
