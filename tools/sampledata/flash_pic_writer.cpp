#include "sampledata/flash_pic_writer.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

void PutShort(std::string& out, const std::string& text, size_t capacity) {
  const size_t n = text.size() < capacity ? text.size() : capacity;
  out.push_back(static_cast<char>(n));
  out += text.substr(0, n);
  out.append(capacity - n, '\0');
}

// A strip of frames, each a ring that grows with the frame.
UiPicture GlowStrip(const std::string& name, int32_t frames, bool across, uint16_t colour) {
  UiPicture p;
  p.name = name;
  p.width = across ? 32 * frames : 32;
  p.height = across ? 32 : 32 * frames;
  p.pixels.assign(static_cast<size_t>(p.width * p.height), 0);
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t x0 = across ? 32 * f : 0, y0 = across ? 0 : 32 * f;
    const int32_t r = 6 + 2 * f;
    FillRect(p, x0 + 16 - r, y0 + 16 - r, 2 * r, 2 * r, colour);
    FillRect(p, x0 + 18 - r, y0 + 18 - r, 2 * r - 4, 2 * r - 4, 0);
  }
  return p;
}

}  // namespace

std::string FlashPicTableBytes(const std::vector<FlashPicRecord>& records) {
  std::string out;
  lebytes::PutI32(out, static_cast<int32_t>(records.size()));
  for (const FlashPicRecord& r : records) {
    const size_t start = out.size();
    lebytes::PutI32(out, r.Id);
    lebytes::PutU8(out, r.Enabled);
    PutShort(out, r.ArchivePath, 50);
    PutShort(out, r.EntryName, 50);
    lebytes::PutU32(out, r.Kind);
    out.append(3, '\0');
    lebytes::PutU16(out, r.LoopStart);
    lebytes::PutU16(out, r.Interval);
    lebytes::PutU8(out, r.SizeFromRecord);
    lebytes::PutI32(out, r.FrameWidth);
    lebytes::PutI32(out, r.FrameHeight);
    lebytes::PutU8(out, r.PositionMode);
    lebytes::PutI32(out, r.OffsetX);
    lebytes::PutI32(out, r.OffsetY);
    lebytes::PutU8(out, r.BattleMode);
    lebytes::PutI32(out, r.BattleX);
    lebytes::PutI32(out, r.BattleY);
    lebytes::PutU8(out, r.WorldMode);
    lebytes::PutI32(out, r.WorldX);
    lebytes::PutI32(out, r.WorldY);
    PutShort(out, r.DisplayName, 128);
    if (out.size() - start != FlashPicRecord::kSize)
      throw std::logic_error("flash picture record of the wrong size");
  }
  return out;
}

std::vector<FlashPicRecord> SampleFlashPicRecords() {
  std::vector<FlashPicRecord> out(3);
  FlashPicRecord& glow = out[0];
  glow.Id = 1;
  glow.Enabled = 1;
  glow.ArchivePath = "pic\\FlashGlow.mrg";
  glow.EntryName = "glow01";
  glow.Kind = 1;
  glow.Interval = 120;
  glow.PositionMode = 2;
  glow.OffsetY = -40;
  glow.DisplayName = plat::Utf8ToGbk("金光护体");
  FlashPicRecord& mark = out[1];
  mark = glow;
  mark.Id = 2;
  mark.EntryName = "mark01";
  mark.LoopStart = 1;
  mark.SizeFromRecord = 1;
  mark.FrameWidth = 32;
  mark.FrameHeight = 32;
  mark.OffsetY = -90;
  mark.DisplayName = plat::Utf8ToGbk("头顶标记");
  FlashPicRecord& reserved = out[2];
  reserved.Id = 3;
  reserved.Enabled = 1;
  reserved.Kind = 2;
  reserved.DisplayName = plat::Utf8ToGbk("保留");
  return out;
}

void WriteFlashPicFiles(const std::string& root) {
  // The folders may exist in another case already: the resolver finds them.
  plat::CreateDir(root + "dat");
  plat::CreateDir(root + "pic");
  if (!plat::WriteWholeFile(root + "dat/SingleFlashPic.dat",
                            FlashPicTableBytes(SampleFlashPicRecords())))
    throw std::runtime_error("cannot write dat/SingleFlashPic.dat");
  const UiPicture glow = GlowStrip("glow01", 4, true, Rgb565(250, 210, 60));
  const UiPicture mark = GlowStrip("mark01", 4, false, Rgb565(90, 200, 250));
  WriteMrg(root + "pic/FlashGlow.mrg", {{glow.name, PaletteEntryFrom(glow, 32, 32)},
                                        {mark.name, PaletteEntryFrom(mark, 32, 32)}});
}

}  // namespace sampledata
