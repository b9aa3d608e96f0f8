#include "sampledata/scene_objects_writer.h"

#include <filesystem>

namespace sampledata {

namespace {

UiPicture BlankPicture(const std::string& name, int32_t w, int32_t h) {
  return UiPicture{name, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h)};
}

MrgEntryData PaletteEntry(const UiPicture& p, int32_t frameW, int32_t frameH) {
  return {p.name, PaletteEntryFrom(p, frameW, frameH)};
}

// A lantern per frame: a paper body on a string, the stripe lower in each
// frame so the frames tell apart.
UiPicture Lantern(const char* name, uint16_t paper) {
  UiPicture p = BlankPicture(name, 95, 204 * 5);
  for (int f = 0; f < 5; ++f) {
    const int32_t top = 204 * f;
    FillRect(p, 46, top, 3, 40, Rgb565(90, 60, 30));
    FillRect(p, 20, top + 40, 55, 120, paper);
    FillRect(p, 20, top + 60 + 15 * f, 55, 6, kLanternStripe);
  }
  return p;
}

// A bank of fog: a wide soft slab.
UiPicture Fog(const char* name, int32_t w, int32_t h) {
  UiPicture p = BlankPicture(name, w, h);
  FillRect(p, 0, h / 4, w, h / 2, kFogColour);
  FillRect(p, w / 6, 0, w * 2 / 3, h, kFogColour);
  return p;
}

UiPicture Arrow(const std::string& name) {
  UiPicture p = BlankPicture(name, 60, 20);
  FillRect(p, 0, 9, 50, 3, kArrowColour);
  FillRect(p, 48, 4, 12, 12, kArrowColour);
  return p;
}

// Four 38-pixel frames stacked: the trap opens a little more each frame.
UiPicture Trap(const std::string& name, int32_t frameH) {
  UiPicture p = BlankPicture(name, 38, frameH * 4);
  for (int f = 0; f < 4; ++f) {
    FillRect(p, 2, frameH * f + frameH - 12, 34, 10, Rgb565(90, 90, 90));
    FillRect(p, 8, frameH * f + frameH - 14 - 8 * f, 22, 4 + 8 * f, kTrapColour);
  }
  return p;
}

}  // namespace

std::vector<UiPicture> WishLanternPictures() {
  return {Lantern("glt001", kLanternColour1), Lantern("glt002", kLanternColour2)};
}

void WriteSceneObjectArchives(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  AddToMrg(base + "pic/ItemNpc3.mrg", {PaletteEntry(Fog("BFog1", 400, 240), 400, 240),
                                       PaletteEntry(Fog("BFog2", 360, 220), 360, 220),
                                       PaletteEntry(Fog("SFog1", 200, 120), 200, 120),
                                       PaletteEntry(Fog("SFog2", 180, 110), 180, 110)});
  std::vector<MrgEntryData> traps;
  for (const char* name : {"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"})
    traps.push_back(PaletteEntry(Arrow(name), 60, 20));
  for (int k = 1; k <= 5; ++k) {
    const int32_t h = k == 3 ? 46 : 50;
    const std::string n = std::to_string(k);
    traps.push_back(PaletteEntry(Trap("jiguan" + n + n, h), 38, h));
    traps.push_back(PaletteEntry(Trap("jiguan" + n, h), 38, h));
  }
  AddToMrg(base + "pic/ItemNpc5.mrg", traps);
}

}  // namespace sampledata
