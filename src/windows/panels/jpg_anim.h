#pragma once
// The film window: a small modal window that plays a short film of JPEG
// frames (240 x 180, from "pic\smlanti.mrg") over a background before a
// command goes on. Each frame stays its delay; after the last one the
// caller's continuation runs with the last frame's index and the window
// goes. Nothing else closes it: it takes no input of its own, and being
// modal it keeps input from the other windows while it plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/widgets/qel_form.h"

class Tqel_Mem8bit;

class TB_JPGAnim : public Tqel_Form {
 public:
  static constexpr int32_t kFrameWidth = 240, kFrameHeight = 180;
  static constexpr size_t kFrameBufBytes = 172810;

  explicit TB_JPGAnim(uint8_t film);
  ~TB_JPGAnim() override;

  // Makes the one window for the film when none exists (registered and
  // shown), then makes the window modal. The caller sets FOnDone.
  static TB_JPGAnim* Open(uint8_t film);
  void MakeModal();
  // Leaves modality; the window manager frees the window after the frame.
  void Close();
  // The next frame once the current one has stayed its delay; after the
  // last, the continuation and Close.
  void NextFrame();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // The entry names of a film's frames in order (none for another film).
  static std::vector<std::string> FrameNames(uint8_t film, bool simplified);
  // The delay a frame index changes to, or -1 when it keeps the delay.
  static int32_t DelayChangeAt(uint8_t film, int32_t index);

  std::vector<uint8_t> FFrameBuf;
  Tqel_PlainPic FFrame;
  TIJL_JpgToBmp FDecoder;
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<Tqel_Mem8bit> FBackground;
  // The archive index of each frame (-1: missing, shown empty).
  std::vector<int32_t> FFrames;
  uint8_t FIndex = 0;
  uint32_t FLastStep = 0;
  int32_t FDelay = 0;
  uint8_t FFilm = 0;
  // Called with the last frame's index when the film has ended.
  std::function<void(int32_t index)> FOnDone;

 private:
  void ShowFrame(size_t index);
};

// The one film window, nil while none plays.
extern TB_JPGAnim* qel_JPGAnim;

// Frees a film window still open when the game stage ends.
void FreeJPGAnim();
