#pragma once
// Whether the frame buffer shows a game's text: the text is drawn once more
// into a blank picture of the screen's size with the same renderer and
// arguments, and the pixels of its colour in the box must be exactly the
// frame's. A text with one letter more or less, another colour or another
// place fails.
#include <cstdint>
#include <string>

#include "graphics/pictures/qel_graph.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"
#include "tests/support/gbk.h"

namespace minigamestest {

// The sample fonts under the data folder root and a renderer in qel_Chinese
// while it lives, as the client has them once started.
class GameTextRenderer {
 public:
  explicit GameTextRenderer(const std::string& root)
      : savedChinese_(qel_Chinese), savedType_(qel_ChineseType) {
    sampledata::WriteFontFiles(root, 0, sampledata::BuildFontImages(0));
    qel_ChineseType = 0;
    LoadFonts();
    qel_Chinese = &renderer_;
  }
  ~GameTextRenderer() {
    qel_Chinese = savedChinese_;
    ReleaseFonts();
    qel_ChineseType = savedType_;
  }
  GameTextRenderer(const GameTextRenderer&) = delete;
  GameTextRenderer& operator=(const GameTextRenderer&) = delete;

 private:
  Tqel_Chinese* savedChinese_;
  uint16_t savedType_;
  Tqel_Chinese renderer_;
};

enum class TextSize { Large, Small };

inline bool ShowsGameText(int32_t x, int32_t y, uint8_t style, uint16_t colour, uint16_t back,
                          int32_t wrapWidth, int32_t lineHeight, const char* utf8,
                          TextSize size = TextSize::Large, int32_t boxWidth = 200) {
  if (!qel_Chinese) return false;
  Tqel_PlainPic ref(qel_FrameBuffer.FWidth, qel_FrameBuffer.FHeight);
  const std::string gbk = testsupport::Gbk(utf8);
  if (size == TextSize::Large)
    qel_Chinese->DrawLargeTextToPic(x, y, style, colour, back, wrapWidth, lineHeight, gbk, ref,
                                    true);
  else
    qel_Chinese->DrawTextToPic(x, y, style, colour, back, wrapWidth, lineHeight, gbk, ref, true);
  int inked = 0;
  for (int32_t py = y; py < y + lineHeight && py < ref.FHeight; ++py)
    for (int32_t px = x; px < x + boxWidth && px < ref.FWidth; ++px) {
      if (px < 0 || py < 0) continue;
      const bool want = ref.Pixel(px, py) == colour;
      if (want != (qel_FrameBuffer.Pixel(px, py) == colour)) return false;
      inked += want;
    }
  return inked > 0;
}

}  // namespace minigamestest
