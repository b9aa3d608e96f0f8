#include "sampledata/man_pictures_writer.h"

#include <cmath>
#include <filesystem>

#include "sampledata/item_npc_writer.h"
#include "sampledata/mrg_writer.h"
#include "world/lists/hq_pictures.h"
#include "world/man/man_overlay_pictures.h"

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

// Frames side by side: a ring that grows frame by frame.
UiPicture AcrossStrip(const std::string& name, int32_t side, int frames, uint16_t colour) {
  UiPicture p = Strip(name, side, side, frames);
  for (int f = 0; f < frames; ++f) {
    const int32_t cx = f * side + side / 2, cy = side / 2;
    Ring(p, cx, cy, side / 6 + f * (side / 3) / frames, 6, colour);
    Disc(p, cx, cy, 6, colour);
  }
  return p;
}

// A headquarters emblem: a small shield in the headquarters' own colour
// with as many white dots as its number.
UiPicture HqEmblem(const std::string& name, int number) {
  static constexpr uint16_t kColours[9] = {
      Rgb565(40, 90, 200),  Rgb565(40, 160, 70),  Rgb565(150, 50, 170),
      Rgb565(30, 150, 160), Rgb565(110, 70, 40),  Rgb565(200, 90, 30),
      Rgb565(90, 90, 110),  Rgb565(20, 110, 120), Rgb565(180, 30, 90)};
  UiPicture p = Strip(name, 24, 28, 1);
  const uint16_t c = kColours[number - 1];
  FillRect(p, 2, 2, 20, 14, c);
  for (int32_t row = 0; row < 10; ++row) FillRect(p, 2 + row, 16 + row, 20 - 2 * row, 1, c);
  for (int k = 0; k < number; ++k) FillRect(p, 4 + (k % 5) * 4, 5 + (k / 5) * 5, 2, 2, 0xFFFF);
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
  // The stall sign's boards, right and left of a stall keeper.
  for (const char* board : {"vendor03", "vendor04"}) {
    UiPicture p = Strip(board, 130, 60, 1);
    FillRect(p, 0, 0, 130, 60, Rgb565(120, 70, 30));
    FillRect(p, 4, 4, 122, 52, Rgb565(240, 220, 170));
    out.push_back(std::move(p));
  }
  for (size_t i = 0; i < kHqPictureNames.size(); ++i)
    out.push_back(HqEmblem(kHqPictureNames[i], static_cast<int>(i) + 1));
  return out;
}

void WriteManPictureArchives(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  const UiPicture a1 = MarkStrip("year9201", 100, 110, 15, Rgb565(250, 120, 30));
  const UiPicture a2 = MarkStrip("year9202", 100, 110, 15, Rgb565(250, 60, 160));
  const UiPicture heart1 = MarkStrip("mLheart2", 180, 180, 15, kFlightHeartColour1);
  const UiPicture heart2 = MarkStrip("mLheart1", 180, 180, 15, kFlightHeartColour2);
  std::vector<MrgEntryData> itemNpc1 = {{a1.name, MarkEntry(a1, 100, 110)},
                                        {a2.name, MarkEntry(a2, 100, 110)},
                                        {heart1.name, MarkEntry(heart1, 180, 180)},
                                        {heart2.name, MarkEntry(heart2, 180, 180)}};
  for (MrgEntryData& e : ItemNpcArchive1Entries()) itemNpc1.push_back(std::move(e));
  AddToMrg(base + "pic/ItemNpc1.mrg", itemNpc1);
  WriteItemNpcArchive2(base);
  std::vector<MrgEntryData> kongfu;
  const uint16_t tones[3] = {Rgb565(200, 60, 60), Rgb565(60, 200, 60), Rgb565(60, 60, 220)};
  const char* names[3] = {"029", "076", "086"};
  for (int i = 0; i < 3; ++i) {
    const UiPicture p = MarkStrip(names[i], 150, 150, 10, tones[i]);
    kongfu.push_back({p.name, MarkEntry(p, 150, 150)});
  }
  const UiPicture o3 = MarkStrip("117", 240, 240, 25, Rgb565(255, 120, 255));
  kongfu.push_back({o3.name, MarkEntry(o3, 240, 240)});
  // The teleport skills' circle and their two bursts.
  const UiPicture burstA = MarkStrip("002", 180, 180, 16, kTeleportBurstColour);
  kongfu.push_back({burstA.name, MarkEntry(burstA, 180, 180)});
  WriteMrg(base + "pic/KongFu.mrg", kongfu);
  const UiPicture burstB = MarkStrip("242", 150, 150, 12, kTeleportBurstColour);
  WriteMrg(base + "pic/KongFu4.mrg", {{burstB.name, MarkEntry(burstB, 150, 150)}});
  const UiPicture c = MarkStrip("199", 150, 150, 14, kMarkCColour);
  const UiPicture circle = MarkStrip("179", 150, 150, 15, kTeleportCircleColour);
  std::vector<MrgEntryData> kongfu3 = {{c.name, MarkEntry(c, 150, 150)},
                                       {circle.name, MarkEntry(circle, 150, 150)}};
  // The sect-title pictures of kinds 4..10 in as many 200-px frames (kind
  // 7's 210 px) as their counters reach; "187" is also mark B's style 4.
  struct TitleStrip {
    const char* name;
    int32_t side, frames;
  };
  constexpr TitleStrip kTitles[] = {{"187", 200, 15}, {"195", 200, 17}, {"185", 200, 18},
                                    {"169", 210, 14}, {"176", 200, 28}, {"184", 200, 17},
                                    {"207", 200, 16}};
  int tone = 0;
  for (const TitleStrip& t : kTitles) {
    const UiPicture p =
        MarkStrip(t.name, t.side, t.side, t.frames, Rgb565(80 + 20 * tone, 200 - 15 * tone, 90));
    kongfu3.push_back({p.name, MarkEntry(p, t.side, t.side)});
    ++tone;
  }
  // The three-stage overlay's first two pictures and the other martial-art
  // pictures.
  const UiPicture o1 = MarkStrip("217", 200, 200, 29, kOverlayColour);
  const UiPicture o2 = MarkStrip("218", 200, 200, 22, Rgb565(120, 255, 120));
  const UiPicture m238 = MarkStrip("238", 200, 200, 2, Rgb565(200, 120, 60));
  kongfu3.push_back({o1.name, MarkEntry(o1, 200, 200)});
  kongfu3.push_back({o2.name, MarkEntry(o2, 200, 200)});
  kongfu3.push_back({m238.name, MarkEntry(m238, 200, 200)});
  WriteMrg(base + "pic/KongFu3.mrg", kongfu3);

  // The shared pictures read with the men list: holders' crowns and the
  // Tenth badges, guardians, flashes and flash effects, each a ring strip in
  // the frame size its drawing uses.
  // The pictures drawn with a man's figure, in the frame sizes the figure
  // drawing's table gives them.
  std::vector<MrgEntryData> kingEntries, tenth, guardians, flashes, effects;
  const char* kKingNames[2] = {"king", "kings"};
  const auto overlay = [&](const TOverlayPictureChoice& choice, uint16_t colour) {
    std::string name;
    std::vector<MrgEntryData>* group = nullptr;
    switch (choice.Source) {
      case TOverlaySource::King:
        name = kKingNames[choice.Index];
        group = &kingEntries;
        break;
      case TOverlaySource::Tenth:
        name = std::to_string(choice.Index + 1);
        group = &tenth;
        break;
      case TOverlaySource::Flash:
        name = std::to_string(610 + choice.Index);
        group = &flashes;
        break;
    }
    const UiPicture p = MarkStrip(name, choice.W, choice.H, choice.Frames, colour);
    group->push_back({p.name, MarkEntry(p, choice.W, choice.H)});
  };
  namespace op = overlay_pictures;
  overlay(op::kHolderA, Rgb565(250, 210, 0));
  overlay(op::kHolderB, Rgb565(250, 150, 0));
  overlay(op::kHolderC, Rgb565(40, 100, 200));
  overlay(op::kHolderAScene, Rgb565(80, 100, 200));
  overlay(op::kHolderBScene, Rgb565(120, 100, 200));
  overlay(op::kHolderCScene, Rgb565(160, 100, 200));
  overlay(op::kMarkedList, kMarkedListColour);
  overlay(op::kMarkedListScene, kMarkedListColour);
  overlay(op::kWeaponGlowA, kWeaponGlowColour);
  overlay(op::kWeaponGlowB, Rgb565(255, 60, 60));
  overlay(op::kUnion, kUnionColour);
  for (int n = 613; n <= 623; ++n) {
    const UiPicture f = MarkStrip(std::to_string(n), 150, 150, 2, Rgb565(255, 12 * (n - 610), 200));
    flashes.push_back({f.name, MarkEntry(f, 150, 150)});
  }
  // The guardians of layer 3: 32 x 32 badges side by side, four frames.
  for (int i = 1; i <= 6; ++i) {
    UiPicture g{"God_bmp" + std::to_string(i), 128, 32, std::vector<uint16_t>(128 * 32)};
    for (int f = 0; f < 4; ++f) {
      Disc(g, 32 * f + 16, 16, 12 + f, kGuardianColour);
      Disc(g, 32 * f + 16, 16, 3, Rgb565(40 * i, 40, 40));
    }
    guardians.push_back({g.name, MarkEntry(g, 32, 32)});
  }
  // Flash effects: 1..6 side by side in 320-px frames (24 for the first,
  // 8 for the others), 7 stacked in 13 frames of 150 px.
  for (int i = 1; i <= 7; ++i) {
    const bool last = i == 7;
    const int32_t side = last ? 150 : 320, frames = i == 1 ? 24 : last ? 13 : 8;
    const uint16_t colour = i == 1 ? kFlashEffectColour : Rgb565(255, 255, 30 * i);
    const UiPicture e = last ? MarkStrip("Flash07", side, side, frames, colour)
                             : AcrossStrip("Flash0" + std::to_string(i), side, frames, colour);
    effects.push_back({e.name, MarkEntry(e, side, side)});
  }
  WriteMrg(base + "pic/king.mrg", kingEntries);
  WriteMrg(base + "pic/Tenth.mrg", tenth);
  WriteMrg(base + "pic/EP15.mrg", guardians);
  WriteMrg(base + "pic/FlashPic01.mrg", flashes);
  WriteMrg(base + "pic/HobbFlash01.mrg", effects);
}

}  // namespace sampledata
