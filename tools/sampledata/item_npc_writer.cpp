#include "sampledata/item_npc_writer.h"

#include <filesystem>

namespace sampledata {

namespace {

UiPicture Blank(const std::string& name, int32_t w, int32_t h) {
  return UiPicture{name, w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h)};
}

void Triangle(UiPicture& p, int32_t left, int32_t top, int32_t w, int32_t h, uint16_t c) {
  for (int32_t y = 0; y < h; ++y) {
    const int32_t half = (w * (y + 1)) / (2 * h);
    FillRect(p, left + w / 2 - half, top + y, 2 * half, 1, c);
  }
}

// Frames of a flame side by side, taller each frame.
UiPicture Fire(const char* name, int32_t h) {
  UiPicture p = Blank(name, 96 * 4, h);
  for (int f = 0; f < 4; ++f) {
    FillRect(p, f * 96 + 20, h - 10, 56, 8, Rgb565(110, 60, 20));
    Triangle(p, f * 96 + 28, h / 4 - f * 2 + 8, 40, h - h / 4 - 12 + f * 2, kCampfireColour);
  }
  return p;
}

// A grill with food, six frames side by side.
UiPicture Grill(const char* name, uint16_t food) {
  UiPicture p = Blank(name, 144 * 6, 144);
  for (int f = 0; f < 6; ++f) {
    FillRect(p, f * 144 + 30, 110, 84, 4, Rgb565(80, 80, 80));
    if (food != 0) FillRect(p, f * 144 + 52, 92 - f, 40, 16, food);
  }
  return p;
}

UiPicture Castle(const std::string& name, int stage) {
  UiPicture p = Blank(name, 130, 146);
  const int32_t h = 30 + 18 * stage;
  FillRect(p, 15, 146 - h, 100, h, kSandCastleColour);
  for (int k = 0; k < 4; ++k) FillRect(p, 15 + k * 28, 146 - h - 12, 16, 12, kSandCastleColour);
  return p;
}

// Ore: frames of 96 x 48 stacked, a glint moving along.
UiPicture Ore(const char* name, uint16_t c) {
  UiPicture p = Blank(name, 96, 48 * 5);
  for (int f = 0; f < 5; ++f) {
    FillRect(p, 16, f * 48 + 16, 64, 28, Rgb565(120, 110, 100));
    FillRect(p, 20 + f * 12, f * 48 + 20, 10, 10, c);
  }
  return p;
}

UiPicture Tree(const char* name, uint16_t leaves) {
  UiPicture p = Blank(name, 190, 235);
  FillRect(p, 85, 150, 20, 85, Rgb565(110, 70, 30));
  Triangle(p, 20, 10, 150, 150, leaves);
  return p;
}

UiPicture Fish(const char* name, uint16_t c) {
  UiPicture p = Blank(name, 48, 96 * 5);
  for (int f = 0; f < 5; ++f) {
    FillRect(p, 4, f * 96 + 40, 40, 20, Rgb565(40, 90, 200));
    FillRect(p, 10 + f * 4, f * 96 + 44, 14, 8, c);
  }
  return p;
}

UiPicture Field(const char* name, uint16_t c) {
  UiPicture p = Blank(name, 50, 32);
  FillRect(p, 0, 8, 50, 24, kFieldSoilColour);
  for (int k = 0; k < 5; ++k) FillRect(p, 3 + k * 10, 2, 4, 10, c);
  return p;
}

MrgEntryData Entry(const UiPicture& p, int32_t frameW, int32_t frameH) {
  return {p.name, PaletteEntryFrom(p, frameW, frameH)};
}

}  // namespace

std::vector<MrgEntryData> ItemNpcArchive1Entries() {
  std::vector<MrgEntryData> out;
  out.push_back(Entry(Fire("bfire", 96), 96, 96));
  out.push_back(Entry(Fire("mfire", 48), 96, 48));
  out.push_back(Entry(Fire("sfire", 48), 96, 48));
  const struct {
    const char* name;
    uint16_t food;
  } grills[] = {{"gempty", 0},
                {"gother", Rgb565(200, 200, 200)},
                {"gfish", Rgb565(120, 160, 255)},
                {"gchick", Rgb565(250, 220, 150)},
                {"gpig", Rgb565(255, 150, 170)}};
  for (const auto& g : grills) out.push_back(Entry(Grill(g.name, g.food), 144, 144));
  out.push_back(Entry(Ore("sun", kOreColour), 96, 48));
  out.push_back(Entry(Ore("moon", Rgb565(220, 220, 255)), 96, 48));
  out.push_back(Entry(Ore("star", Rgb565(120, 255, 255)), 96, 48));
  const struct {
    const char* name;
    uint16_t leaves;
  } trees[] = {{"rTree1", Rgb565(200, 60, 40)},  {"rTree2", Rgb565(230, 90, 60)},
               {"yTree1", Rgb565(220, 200, 40)}, {"yTree2", Rgb565(240, 220, 90)},
               {"bTree1", Rgb565(40, 80, 200)},  {"bTree2", Rgb565(80, 120, 230)}};
  for (const auto& t : trees) out.push_back(Entry(Tree(t.name, t.leaves), 190, 235));
  out.push_back(Entry(Fish("yfish", Rgb565(250, 230, 60)), 48, 96));
  out.push_back(Entry(Fish("rfish", Rgb565(240, 60, 60)), 48, 96));
  out.push_back(Entry(Fish("bfish", Rgb565(30, 30, 120)), 48, 96));
  UiPicture tree = Blank("XMasTree", 220, 320);
  Triangle(tree, 10, 0, 200, 280, Rgb565(30, 150, 50));
  FillRect(tree, 95, 280, 30, 40, Rgb565(110, 70, 30));
  out.push_back(Entry(tree, 220, 320));
  for (int k = 1; k <= 39; ++k) {
    UiPicture light = Blank((k < 10 ? "TL0" : "TL") + std::to_string(k), 8, 8);
    FillRect(light, 1, 1, 6, 6, Rgb565(255, 255, 120));
    out.push_back(Entry(light, 8, 8));
  }
  return out;
}

void WriteItemNpcArchive2(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "pic");
  std::vector<MrgEntryData> entries;
  entries.push_back(Entry(Castle("ksand00", 0), 130, 146));
  for (int v = 1; v <= 3; ++v)
    for (int k = 1; k <= 6; ++k)
      entries.push_back(Entry(Castle("ksand" + std::to_string(v) + std::to_string(k), k), 130, 146));
  entries.push_back(Entry(Field("rSeed", kSeedFieldColour), 50, 32));
  entries.push_back(Entry(Field("ySeed", Rgb565(230, 220, 60)), 50, 32));
  entries.push_back(Entry(Field("bSeed", Rgb565(60, 90, 220)), 50, 32));
  AddToMrg(base + "pic/ItemNpc2.mrg", entries);
}

}  // namespace sampledata
