#include "sampledata/man_pictures_writer.h"

#include <cmath>
#include <filesystem>

#include "sampledata/mrg_writer.h"

namespace sampledata {

namespace {

UiPicture Strip(const std::string& name, int32_t frameW, int32_t frameH, int32_t frames,
                bool down = false) {
  const int32_t w = down ? frameW : frameW * frames, h = down ? frameH * frames : frameH;
  return UiPicture{name, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h)};
}

void Disc(UiPicture& p, int32_t cx, int32_t cy, int32_t r, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) PutPixel(p, cx + x, cy + y, c);
}

void Ring(UiPicture& p, int32_t cx, int32_t cy, int32_t r, int32_t t, uint16_t c) {
  for (int32_t y = -r; y <= r; ++y)
    for (int32_t x = -r; x <= r; ++x) {
      const int32_t d = x * x + y * y;
      if (d <= r * r && d >= (r - t) * (r - t)) PutPixel(p, cx + x, cy + y, c);
    }
}

// A round face: eyes, and a mouth that opens with the frame; the emote's
// number as a row of dots on the forehead.
UiPicture EmoteFace(int n) {
  const int frames = (n <= 15 || n == 22 || n == 25) ? 4 : 5;
  UiPicture p = Strip(n + 1 <= 9 ? "fce00" + std::to_string(n + 1) : "fce0" + std::to_string(n + 1),
                      88, 88, frames);
  const uint16_t dark = Rgb565(60, 30, 10), blush = Rgb565(240, 110, 110);
  for (int f = 0; f < frames; ++f) {
    const int32_t cx = f * 88 + 44, cy = 44 + (f % 2);
    Disc(p, cx, cy, 30, kEmoteFaceColour);
    Ring(p, cx, cy, 31, 2, dark);
    Disc(p, cx - 11, cy - 6, 4, dark);
    Disc(p, cx + 11, cy - 6, 4, dark);
    FillRect(p, cx - 10, cy + 10, 20, 2 + 3 * f, n % 2 ? blush : dark);
    for (int k = 0; k <= n % 7; ++k) Disc(p, cx - 18 + 6 * k, cy - 20, 2, dark);
  }
  return p;
}

// Crossed red blades, turning a little each frame.
UiPicture FightMark() {
  UiPicture p = Strip("FGT002", 80, 40, 6);
  for (int f = 0; f < 6; ++f)
    for (int32_t t = 0; t < 34; ++t) {
      const int32_t x0 = f * 80 + 23 + t, y = 3 + t;
      FillRect(p, x0, y, 3, 2, Rgb565(230, 30, 30));
      FillRect(p, f * 80 + 57 - t, y, 3, 2, Rgb565(250, 240, 240));
    }
  return p;
}

// A pink portrait face that blinks.
UiPicture FaceAnimation() {
  UiPicture p = Strip("ptface1", 88, 88, 4);
  for (int f = 0; f < 4; ++f) {
    const int32_t cx = f * 88 + 44;
    Disc(p, cx, 44, 34, Rgb565(250, 190, 190));
    FillRect(p, cx - 16, 36, 8, f == 2 ? 2 : 7, Rgb565(30, 30, 30));
    FillRect(p, cx + 8, 36, 8, f == 2 ? 2 : 7, Rgb565(30, 30, 30));
    FillRect(p, cx - 9, 60, 18, 4, Rgb565(200, 40, 60));
  }
  return p;
}

// A state icon: a coloured badge with a symbol that pulses frame by frame.
UiPicture StateIcon(const std::string& name, int32_t w, int32_t h, int frames, uint16_t colour) {
  UiPicture p = Strip(name, w, h, frames);
  for (int f = 0; f < frames; ++f) {
    const int32_t cx = f * w + w / 2, cy = h / 2;
    Disc(p, cx, cy, h / 2 - 2, colour);
    Ring(p, cx, cy, h / 2 - 2, 3, Rgb565(255, 255, 255));
    Disc(p, cx, cy, 4 + 3 * f, Rgb565(255, 255, 255));
  }
  return p;
}

// Mark frames stacked downward: a ring that grows frame by frame.
UiPicture MarkStrip(const std::string& name, int32_t side, int32_t frameH, int frames,
                    uint16_t colour) {
  UiPicture p = Strip(name, side, frameH, frames, true);
  for (int f = 0; f < frames; ++f) {
    const int32_t cx = side / 2, cy = f * frameH + frameH / 2;
    Ring(p, cx, cy, side / 6 + f * (side / 3) / frames, 6, colour);
    Disc(p, cx, cy, 6, colour);
  }
  return p;
}

std::string MarkEntry(const UiPicture& p, int32_t frameW, int32_t frameH) {
  return PaletteEntryFrom(p, frameW, frameH);
}

}  // namespace

std::vector<UiPicture> ManUiPictures() {
  std::vector<UiPicture> out;
  for (int n = 0; n < 28; ++n) out.push_back(EmoteFace(n));
  out.push_back(FightMark());
  out.push_back(FaceAnimation());
  out.push_back(StateIcon("fgt001", 80, 60, 6, Rgb565(200, 40, 40)));
  out.push_back(StateIcon("anm001", 64, 64, 3, Rgb565(60, 160, 60)));
  out.push_back(StateIcon("anm014", 64, 64, 3, Rgb565(60, 60, 200)));
  out.push_back(StateIcon("anm008", 64, 64, 3, Rgb565(200, 160, 40)));
  out.push_back(StateIcon("anm012", 64, 64, 3, Rgb565(160, 60, 160)));
  out.push_back(StateIcon("anm021", 64, 64, 3, Rgb565(40, 160, 160)));
  out.push_back(StateIcon("seaf68", 64, 64, 2, Rgb565(30, 90, 200)));
  out.push_back(StateIcon("anm022", 64, 64, 3, Rgb565(120, 120, 120)));
  UiPicture banner = Strip("org1st", 48, 20, 1);
  FillRect(banner, 0, 0, 48, 20, Rgb565(230, 180, 30));
  FillRect(banner, 4, 4, 40, 12, Rgb565(170, 20, 20));
  out.push_back(std::move(banner));
  return out;
}

void WriteManPictureArchives(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  const UiPicture a1 = MarkStrip("year9201", 100, 110, 15, Rgb565(250, 120, 30));
  const UiPicture a2 = MarkStrip("year9202", 100, 110, 15, Rgb565(250, 60, 160));
  WriteMrg(base + "pic/ItemNpc1.mrg",
           {{a1.name, MarkEntry(a1, 100, 110)}, {a2.name, MarkEntry(a2, 100, 110)}});
  std::vector<MrgEntryData> kongfu;
  const uint16_t tones[3] = {Rgb565(200, 60, 60), Rgb565(60, 200, 60), Rgb565(60, 60, 220)};
  const char* names[3] = {"029", "076", "086"};
  for (int i = 0; i < 3; ++i) {
    const UiPicture p = MarkStrip(names[i], 150, 150, 10, tones[i]);
    kongfu.push_back({p.name, MarkEntry(p, 150, 150)});
  }
  WriteMrg(base + "pic/KongFu.mrg", kongfu);
  const UiPicture b4 = MarkStrip("187", 200, 200, 14, Rgb565(220, 200, 60));
  const UiPicture c = MarkStrip("199", 150, 150, 14, kMarkCColour);
  std::vector<MrgEntryData> kongfu3 = {{b4.name, MarkEntry(b4, 200, 200)},
                                       {c.name, MarkEntry(c, 150, 150)}};
  // The other martial-art pictures and the sect-title pictures: rings in
  // 200-px frames (kind 7's 210 px), two frames each.
  int tone = 0;
  for (const char* name : {"217", "238", "218", "184", "195", "185", "169", "176", "207"}) {
    const int32_t side = std::string(name) == "169" ? 210 : 200;
    const UiPicture p = MarkStrip(name, side, side, 2, Rgb565(80 + 20 * tone, 200 - 15 * tone, 90));
    kongfu3.push_back({p.name, MarkEntry(p, side, side)});
    ++tone;
  }
  WriteMrg(base + "pic/KongFu3.mrg", kongfu3);

  // The shared pictures read with the men list: holders' crowns and the
  // Tenth badges, guardians, flashes and flash effects, each a ring strip in
  // the frame size its drawing uses.
  const UiPicture king = MarkStrip("king", 240, 240, 2, Rgb565(250, 210, 0));
  const UiPicture kings = MarkStrip("kings", 240, 240, 2, Rgb565(250, 150, 0));
  WriteMrg(base + "pic/king.mrg",
           {{king.name, MarkEntry(king, 240, 240)}, {kings.name, MarkEntry(kings, 240, 240)}});
  std::vector<MrgEntryData> tenth, guardians, flashes, effects;
  for (int i = 1; i <= 6; ++i) {
    const UiPicture t = MarkStrip(std::to_string(i), 102, 69, 2, Rgb565(40 * i, 100, 200));
    tenth.push_back({t.name, MarkEntry(t, 102, 69)});
    const UiPicture g =
        MarkStrip("God_bmp" + std::to_string(i), 120, 135, 4, Rgb565(200, 40 * i, 60));
    guardians.push_back({g.name, MarkEntry(g, 120, 135)});
  }
  for (int n = 610; n <= 623; ++n) {
    const UiPicture f = MarkStrip(std::to_string(n), 150, 150, 2, Rgb565(255, 12 * (n - 610), 200));
    flashes.push_back({f.name, MarkEntry(f, 150, 150)});
  }
  for (int i = 1; i <= 7; ++i) {
    const int32_t side = i == 7 ? 150 : 320;
    const UiPicture e =
        MarkStrip("Flash0" + std::to_string(i), side, side, 2, Rgb565(255, 255, 30 * i));
    effects.push_back({e.name, MarkEntry(e, side, side)});
  }
  WriteMrg(base + "pic/Tenth.mrg", tenth);
  WriteMrg(base + "pic/EP15.mrg", guardians);
  WriteMrg(base + "pic/FlashPic01.mrg", flashes);
  WriteMrg(base + "pic/HobbFlash01.mrg", effects);
}

}  // namespace sampledata
