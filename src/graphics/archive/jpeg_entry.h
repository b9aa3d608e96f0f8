#pragma once
// JPEG entries of the archives: large true-colour pictures (ground pictures,
// item pictures, guide pages, mini-game backgrounds). One entry is loaded
// once and then decoded a rectangle at a time, so a whole scene's ground can
// stay compressed while only the tiles in view are expanded.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/surface.h"

class Tqel_MrgFile;
class TEntrySource;
class Tqel_PlainPic;

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp() = default;
  TIJL_JpgToBmp(const TIJL_JpgToBmp&) = delete;
  TIJL_JpgToBmp& operator=(const TIJL_JpgToBmp&) = delete;

  // An entry is loaded and its parameters read.
  bool FReady = false;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FChannels = 0;

  // Loads entry index of archive and reads its parameters. Afterwards FReady
  // tells whether it can be decoded: an index out of range, data the decoder
  // refuses, a four-channel (CMYK) picture or one too large leave it false.
  void LoadFromMrg(int32_t index, Tqel_MrgFile& archive);
  void LoadFromEntry(TEntrySource& entry);
  void LoadFromBytes(std::string bytes);

  // Decodes rect (right and bottom exclusive) into buffer as rows from the
  // top down, each rect width x FChannels bytes (blue, green, red for three
  // channels) plus fill bytes up to a multiple of 4. The part of rect outside
  // the picture is cleared to 0; nothing is written outside the buffer. Does
  // nothing when not ready. A failed decode shows a message box with the
  // decoder's text for the error and its code (ErrorText) and leaves the
  // decoder not ready.
  void DecodeRect(uint8_t* buffer, const plat::TRect& rect);

  // Decodes the part of rect inside the picture as rows of blue, green, red
  // bytes, handing each to row with its picture row, its first column and
  // its count of pixels, from the top down; nothing is kept between rows.
  // False when not ready or when the decode fails (with the message box of
  // DecodeRect and the decoder not ready); a rect outside the picture hands
  // no row.
  using TRowReceiver = std::function<void(int32_t y, int32_t x, const uint8_t* bgr, int32_t count)>;
  bool DecodeRectRows(const plat::TRect& rect, const TRowReceiver& row);

  // Decodes rect straight into picture as RGB565 (the picture is sized to
  // the rect). When not ready, or when the decode fails, the picture is
  // cleared to 0 rather than left showing an older picture.
  void DecodeRectToPic(Tqel_PlainPic& picture, const plat::TRect& rect);

  // Decodes the whole picture as RGB565 into FWidth x FHeight pixels whose
  // rows lie pitchBytes apart (a locked surface), with no picture between.
  // False, with the message box of a failed decode and the decoder not
  // ready, when it is not ready or the decode fails; the pixels may then
  // hold part of the picture.
  bool DecodeWholeTo565(uint16_t* pixels, int32_t pitchBytes);

  // The decoder's text for an error code followed by the code in
  // parentheses.
  static std::string ErrorText(int code);

 private:
  std::string data_;
};
