#include "sampledata/blade_pictures.h"

#include <string>

#include "sampledata/minigame_pictures.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

UiPicture BladeBlank(const std::string& name, int32_t w, int32_t h) {
  UiPicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  return p;
}

// A fighter in a 160x200 picture: the sword held up, forward or across.
UiPicture BladeFighter(const std::string& name, uint16_t robe, int pose, bool facesRight) {
  UiPicture p = BladeBlank(name, 160, 200);
  FillRect(p, 68, 20, 24, 24, Rgb565(230, 190, 150));  // head
  FillRect(p, 58, 46, 44, 80, robe);                   // body
  FillRect(p, 60, 126, 14, 60, Rgb565(40, 40, 40));    // legs
  FillRect(p, 86, 126, 14, 60, Rgb565(40, 40, 40));
  const uint16_t steel = Rgb565(210, 210, 225);
  const int32_t hand = facesRight ? 102 : 44;
  switch (pose) {
    case 0:  // standing: the blade up
      FillRect(p, hand, 10, 6, 70, steel);
      break;
    case 1:  // first strike pose: the blade forward
    case 2:  // second: a long thrust
      FillRect(p, facesRight ? hand : hand - (pose == 2 ? 40 : 20), 70, pose == 2 ? 58 : 40, 6,
               steel);
      break;
    default:  // guarding: the blade across the body
      FillRect(p, 40, 60, 80, 6, steel);
      break;
  }
  return p;
}

std::string BladePalette(const UiPicture& p, int32_t fw = 0, int32_t fh = 0) {
  return PaletteEntryFrom(p, fw ? fw : p.width, fh ? fh : p.height);
}

}  // namespace

std::vector<MrgEntryData> BladeGame4Entries() {
  std::vector<MrgEntryData> out;
  UiPicture foeBar = SolidPicture("QKLeft", 269, 18, Rgb565(200, 40, 40));
  UiPicture ownBar = SolidPicture("QKRight", 270, 18, kBladeOwnBarColour);
  for (int i = 1; i < 5; ++i) {
    FillRect(foeBar, 269 - 54 * i, 0, 1, 18, Rgb565(60, 10, 10));
    FillRect(ownBar, 54 * i - 1, 0, 1, 18, Rgb565(10, 60, 10));
  }
  out.push_back({"QKLeft", BladePalette(foeBar)});
  out.push_back({"QKRight", BladePalette(ownBar)});
  const char* foe[4] = {"QKPStop", "QKPAtck1", "QKPAtck2", "QKPDefe"};
  const char* own[4] = {"QKNStop", "QKNAtck1", "QKNAtck2", "QKNDefe"};
  for (int pose = 0; pose < 4; ++pose) {
    out.push_back(
        {foe[pose], BladePalette(BladeFighter(foe[pose], Rgb565(140, 30, 30), pose, true))});
    out.push_back(
        {own[pose], BladePalette(BladeFighter(own[pose], Rgb565(30, 60, 150), pose, false))});
  }
  // The arrows "QKBarr" and "QKOarr" are the chess table's, in the same
  // archive.
  UiPicture strip = SolidPicture("QKInBG", 545, 50, Rgb565(50, 40, 30));
  out.push_back({"QKInBG", BladePalette(strip)});
  UiPicture slots = BladeBlank("QKIN", 100, 50);
  FillRect(slots, 0, 0, 50, 3, Rgb565(200, 180, 120));
  FillRect(slots, 0, 47, 50, 3, Rgb565(200, 180, 120));
  FillRect(slots, 0, 0, 3, 50, Rgb565(200, 180, 120));
  FillRect(slots, 47, 0, 3, 50, Rgb565(200, 180, 120));
  FillRect(slots, 70, 40, 10, 6, Rgb565(255, 255, 120));  // the cursor
  out.push_back({"QKIN", BladePalette(slots, 50, 50)});
  UiPicture blood = BladeBlank("QKBlood", 3 * 188, 204);
  for (int i = 0; i < 3; ++i)
    for (int d = 0; d < 6; ++d)
      FillRect(blood, 188 * i + 60 + 14 * d, 70 + 9 * ((d + i) % 4), 10 + 4 * i, 8,
               Rgb565(190, 10, 10));
  out.push_back({"QKBlood", BladePalette(blood, 188, 204)});
  return out;
}

MrgEntryData BladeBackgroundEntry() {
  UiPicture p = SolidPicture("QKBG", 640, 480, Rgb565(70, 80, 100));
  FillRect(p, 0, 330, 640, 150, Rgb565(90, 80, 60));  // the floor
  DrawCaption(p, 250, 440, "快刀对决", Rgb565(250, 230, 170), 24);
  return {"QKBG", MiniGameJpeg(p)};
}

std::vector<MrgEntryData> FlyGame4Entries() {
  std::vector<MrgEntryData> out;
  const struct {
    const char* name;
    int pose;
  } men[] = {{"FlyMan", 0}, {"FlyManL", 1}, {"FlyManU", 0}, {"FlyManR", 2}};
  for (const auto& m : men) {
    UiPicture p = BladeFighter(m.name, Rgb565(60, 60, 140),
                               m.pose == 0 && m.name[5] == 'U' ? 0 : m.pose, m.name[5] != 'L');
    out.push_back({m.name, BladePalette(p)});
  }
  UiPicture hit = BladeBlank("FlyHit", 76, 36);
  FillRect(hit, 8, 8, 20, 20, Rgb565(255, 240, 120));
  FillRect(hit, 44, 4, 28, 28, Rgb565(255, 200, 60));
  out.push_back({"FlyHit", BladePalette(hit)});
  UiPicture show = SolidPicture("FlyShow", 200, 60, Rgb565(60, 40, 20));
  DrawCaption(show, 10, 20, "苍蝇", Rgb565(250, 230, 170), 20);
  out.push_back({"FlyShow", BladePalette(show)});
  // Four 45-px-high cells: two facing one way, two the other, wings up and down.
  UiPicture fly = BladeBlank("FlyLR", 180, 45);
  const int32_t lefts[4] = {0, 45, 91, 135};
  for (int c = 0; c < 4; ++c) {
    FillRect(fly, lefts[c] + 14, 18, 16, 10, kFlyColour);
    FillRect(fly, lefts[c] + (c < 2 ? 10 : 28), 20, 5, 5, Rgb565(200, 30, 30));
    FillRect(fly, lefts[c] + 16, c % 2 ? 26 : 8, 10, 8, Rgb565(180, 200, 230));
  }
  out.push_back({"FlyLR", BladePalette(fly)});
  return out;
}

std::vector<MrgEntryData> HitLightGameEntries() {
  // Three rows of six 22x22 frames: appearing (growing), hit (blinking
  // green), missed (red); the frames grow from a dot to the full light.
  UiPicture lights = BladeBlank("Hit01", 132, 66);
  const uint16_t rows[3] = {kHitLightColour, Rgb565(60, 230, 90), Rgb565(240, 40, 40)};
  for (int r = 0; r < 3; ++r)
    for (int f = 0; f < 6; ++f) {
      const int32_t size = 6 + 3 * f;
      FillRect(lights, 22 * f + 11 - size / 2, 22 * r + 11 - size / 2, size, size, rows[r]);
    }
  UiPicture digits = BladeBlank("Hit02", 18 * 11, 36);
  for (int n = 1; n <= 11; ++n)
    for (int style = 0; style < 2; ++style) {
      FillRect(digits, 18 * (n - 1) + 1, 18 * style + 1, 16, 16,
               style ? Rgb565(200, 30, 30) : Rgb565(30, 30, 120));
      DrawCaption(digits, 18 * (n - 1) + (n < 10 ? 5 : 1), 18 * style + 2, std::to_string(n),
                  Rgb565(255, 255, 255), 12);
    }
  return {{"Hit01", BladePalette(lights, 22, 22)}, {"Hit02", BladePalette(digits, 18, 18)}};
}

MrgEntryData HitLightBackgroundEntry() {
  UiPicture p = SolidPicture("HitBG", 640, 480, Rgb565(40, 50, 70));
  // A figure: head, body and limbs round the twenty acupoints.
  FillRect(p, 290, 20, 60, 70, Rgb565(200, 170, 140));
  FillRect(p, 250, 90, 140, 200, Rgb565(190, 160, 130));
  FillRect(p, 230, 290, 70, 170, Rgb565(180, 150, 120));
  FillRect(p, 340, 290, 70, 170, Rgb565(180, 150, 120));
  FillRect(p, 150, 130, 100, 40, Rgb565(190, 160, 130));
  FillRect(p, 390, 130, 100, 40, Rgb565(190, 160, 130));
  return {"HitBG", MiniGameJpeg(p)};
}

MrgEntryData FlyBackgroundEntry() {
  UiPicture p = SolidPicture("FlyBG", 800, 600, Rgb565(120, 150, 110));
  FillRect(p, 0, 0, 800, 190, Rgb565(150, 180, 210));  // the sky where the flies buzz
  DrawCaption(p, 280, 300, "苍蝇功", Rgb565(250, 250, 230), 28);
  return {"FlyBG", MiniGameJpeg(p)};
}

}  // namespace sampledata
