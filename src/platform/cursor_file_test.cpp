#include "platform/cursor_file.h"

#include <gtest/gtest.h>

#include "platform/le_bytes.h"
#include "sampledata/cursor_writer.h"

using namespace plat;
using sampledata::SampleCursorPicture;

namespace {
SampleCursorPicture Picture() {
  SampleCursorPicture p;
  p.Width = 3;
  p.Height = 2;
  p.HotX = 2;
  p.HotY = 1;
  p.Argb = {0xFFFF0000u, 0, 0xFF00FF00u, 0xFF0000FFu, 0xFF101010u, 0};
  return p;
}
}  // namespace

TEST(CursorFile, StaticCursorBothDepths) {
  for (int bpp : {32, 8}) {
    SCOPED_TRACE(bpp);
    const CursorFrame f = ParseCurFile(sampledata::EncodeCurFile(Picture(), bpp));
    EXPECT_EQ(f.Width, 3);
    EXPECT_EQ(f.Height, 2);
    EXPECT_EQ(f.HotX, 2);
    EXPECT_EQ(f.HotY, 1);
    EXPECT_EQ(f.Argb, Picture().Argb);
  }
}

TEST(CursorFile, MaskedPixelsOfAnOpaque32BitPictureUseTheMask) {
  // No alpha in the colour rows: the mask alone says what is transparent.
  SampleCursorPicture p = Picture();
  std::string bytes = sampledata::EncodeCurFile(p, 32);
  // Clear the alpha bytes of the six colour pixels (rows start at 62, 12
  // bytes each plus none of padding for 3 pixels).
  for (int i = 0; i < 6; ++i) bytes[62 + i * 4 + 3] = 0;
  const CursorFrame f = ParseCurFile(bytes);
  EXPECT_EQ(f.Argb[0], 0xFFFF0000u);
  EXPECT_EQ(f.Argb[1], 0u);
  EXPECT_EQ(f.Argb[5], 0u);
}

TEST(CursorFile, AnimatedCursorStepsAndRates) {
  std::vector<SampleCursorPicture> frames{Picture(), sampledata::SampleArrow(0x00FF00)};
  const CursorAnimation a = ParseAniFile(sampledata::EncodeAniFile(frames, {6, 12, 3}, {1, 0, 1}));
  ASSERT_EQ(a.Frames.size(), 2u);
  EXPECT_EQ(a.Frames[1].Width, 32);
  ASSERT_EQ(a.Steps.size(), 3u);
  EXPECT_EQ(a.Steps[0].Frame, 1);
  EXPECT_EQ(a.Steps[0].DurationMs, 100u);  // 6 jiffies of 1/60 s
  EXPECT_EQ(a.Steps[1].Frame, 0);
  EXPECT_EQ(a.Steps[1].DurationMs, 200u);
  EXPECT_EQ(a.Steps[2].DurationMs, 50u);
  // The animation clock: 0..99 step 0, 100..299 step 1, 300..349 step 2.
  EXPECT_EQ(FrameAtTime(a.Steps, 0), 1);
  EXPECT_EQ(FrameAtTime(a.Steps, 150), 0);
  EXPECT_EQ(FrameAtTime(a.Steps, 320), 1);
  EXPECT_EQ(FrameAtTime(a.Steps, 350 + 150), 0);  // repeats
  // Either format through the one entry point.
  EXPECT_EQ(ParseCursorFile(sampledata::EncodeCurFile(Picture())).Steps.size(), 1u);
}

TEST(CursorFile, WithoutSequenceFramesRunInOrderAtTheDefaultRate) {
  std::vector<SampleCursorPicture> frames{Picture(), Picture(), Picture()};
  std::string bytes = sampledata::EncodeAniFile(frames, {});
  const CursorAnimation a = ParseAniFile(bytes);
  ASSERT_EQ(a.Steps.size(), 3u);
  EXPECT_EQ(a.Steps[2].Frame, 2);
  EXPECT_EQ(a.Steps[2].DurationMs, 100u);
}

TEST(CursorFile, DamagedFilesRaise) {
  const std::string cur = sampledata::EncodeCurFile(Picture());
  const std::string ani = sampledata::EncodeAniFile({Picture()}, {6}, {0});
  auto patched = [](std::string s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
    return s;
  };
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"type 3", patched(cur, 0, 0x00030000)},
      {"no entries", cur.substr(0, 4) + std::string("\0\0", 2) + cur.substr(6)},
      {"offset past end", patched(cur, 18, 0x7FFFFFF0)},
      {"huge width", patched(cur, 26, 100000)},
      {"zero height", patched(cur, 30, 0)},
      {"compressed", patched(cur, 38, 1)},
      {"PNG", cur.substr(0, 22) + "\x89PNG\r\n\x1a\n" + std::string(40, '\0')},
      {"bad riff", "RIFX" + ani.substr(4)},
      {"chunk past end", patched(ani, 16, 0xFFFFFFF0)},
      {"sequence past frames", patched(ani, 80, 5)},
      {"too many steps", patched(ani, 28, 100000)},
      {"bare bitmaps", patched(ani, 52, 2)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(ParseCursorFile(bytes), ECursorFileError);
  }
  // Every cut of a good file either parses or raises, never reads past it.
  for (size_t n = 0; n < ani.size(); ++n) {
    try {
      ParseCursorFile(ani.substr(0, n));
    } catch (const ECursorFileError&) {
    }
  }
}

TEST(CursorFile, NoVideoMeansNoCursorAndNoCrash) {
  std::string error;
  const CursorAnimation a = ParseCursorFile(sampledata::EncodeCurFile(Picture()));
  auto c = OsCursor::Create(a, error);
  // Tests run without an SDL video system; showing is then a no-op.
  if (!c) {
    EXPECT_FALSE(error.empty());
  }
  ShowOsCursor(c.get(), 0);
  ShowOsCursor(nullptr, 0);
}
