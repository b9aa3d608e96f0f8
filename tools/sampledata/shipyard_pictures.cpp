// The shipyard's pictures: the scene's palette pictures (MorvBoat.mrg)
// and the UI pictures of its menus, its new-ship window, its stock strip,
// its part-making window and its ship choice list.
#include "sampledata/shipyard_pictures.h"

#include <cmath>
#include <cstdio>

#include "platform/fs.h"
#include "sampledata/element_scene_art.h"
#include "sampledata/picture_captions.h"
#include "sampledata/ship_tables_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr ArtRgb kPlank{140, 97, 56}, kDarkPlank{92, 61, 36}, kWater{41, 92, 140},
    kRope{199, 178, 128}, kCloth{230, 224, 204}, kIron{89, 92, 102}, kSkin{235, 189, 148},
    kFrame{242, 204, 76};

void Fill(ArtCanvas& c, int32_t l, int32_t t, int32_t w, int32_t h, ArtRgb colour) {
  for (int32_t y = t; y < t + h; ++y)
    for (int32_t x = l; x < l + w; ++x) c.Set(x, y, colour);
}

void Outline(ArtCanvas& c, int32_t l, int32_t t, int32_t w, int32_t h, int32_t k, ArtRgb colour) {
  Fill(c, l, t, w, k, colour);
  Fill(c, l, t + h - k, w, k, colour);
  Fill(c, l, t, k, h, colour);
  Fill(c, l + w - k, t, k, h, colour);
}

// The yard: planks of the slipway, water at the top, the hull's outline
// across the middle and four builders' bays on the right.
ArtCanvas PaintYard() {
  ArtCanvas c(800, 600);
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      const float n = ArtNoise(static_cast<float>(x), static_cast<float>(y), 24, 71);
      const ArtRgb base = y < 70 ? kWater : ((y / 18) % 2 ? kPlank : kDarkPlank);
      c.Set(x, y, ArtShade(base, 0.9f + 0.1f * n));
    }
  // The hull seen from above: a long ellipse.
  for (int32_t y = 80; y < 500; ++y)
    for (int32_t x = 10; x < 700; ++x) {
      const float dx = (x - 350) / 340.0f, dy = (y - 290) / 205.0f;
      const float d = dx * dx + dy * dy;
      if (d < 1.0f && d > 0.93f)
        c.Set(x, y, kRope);
      else if (d <= 0.93f)
        c.Set(x, y, ArtShade(kDarkPlank, 0.8f + 0.2f * (1 - d)));
    }
  for (int32_t bay = 0; bay < 4; ++bay) {
    const int32_t top = bay == 0 ? 77 : bay == 1 ? 181 : bay == 2 ? 286 : 386;
    Fill(c, 726, top - 4, 68, 88, ArtShade(kIron, 0.8f));
  }
  return c;
}

ArtCanvas PaintPlate() {
  ArtCanvas c(150, 40);
  Fill(c, 0, 0, 150, 40, kDarkPlank);
  Outline(c, 0, 0, 150, 40, 3, kFrame);
  return c;
}

ArtCanvas PaintCellFrame(int32_t side) {
  ArtCanvas c(side, side);
  Outline(c, 0, 0, side, side, 2, kFrame);
  Fill(c, 2, 2, side - 4, side - 4, ArtShade(kPlank, 0.6f));
  return c;
}

ArtCanvas PaintPanel() {
  ArtCanvas c(399, 507);
  Fill(c, 0, 0, 399, 507, ArtShade(kPlank, 0.5f));
  Outline(c, 0, 0, 399, 507, 6, kFrame);
  Fill(c, 180, 80, 200, 110, ArtShade(kWater, 0.8f));
  return c;
}

// A part's look by its code's group: masts, guns, stores, rooms, sails.
void PaintPart(ArtCanvas& c, int32_t left, int32_t code, float done) {
  const int32_t group = code / 10;
  const int32_t side = 52;
  Fill(c, left + 2, 2, side - 4, side - 4, ArtShade(kPlank, 0.7f));
  const int32_t h = static_cast<int32_t>((side - 8) * done);
  switch (group) {
    case 1:  // a mast
      Fill(c, left + 22, side - 4 - h, 8, h, kDarkPlank);
      break;
    case 2:  // a gun
      Fill(c, left + 8, 22, static_cast<int32_t>(36 * done), 10, kIron);
      break;
    case 6:  // a sail
      Fill(c, left + 10, side - 4 - h, 32, h, kCloth);
      break;
    case 7:  // the captain's room
      Fill(c, left + 8, side - 4 - h, 36, h, ArtShade(kFrame, 0.8f));
      break;
    default:  // rooms and stores
      Fill(c, left + 6, side - 4 - h, 40, h, ArtShade(kRope, 0.9f));
      break;
  }
}

ArtCanvas PaintPartStrip(int32_t code) {
  ArtCanvas c(156, 52);
  for (int32_t stage = 0; stage < 3; ++stage) PaintPart(c, stage * 52, code, (stage + 1) / 3.0f);
  return c;
}

// A builder with a hammer that rises and falls over eight frames.
ArtCanvas PaintWorker(ArtRgb coat) {
  ArtCanvas c(50, 400);
  for (int32_t f = 0; f < 8; ++f) {
    const int32_t t = f * 50;
    Fill(c, 20, t + 6, 10, 10, kSkin);
    Fill(c, 17, t + 16, 16, 20, coat);
    Fill(c, 18, t + 36, 5, 12, kDarkPlank);
    Fill(c, 27, t + 36, 5, 12, kDarkPlank);
    const int32_t lift = static_cast<int32_t>(8 * std::sin(f * 0.785f));
    Fill(c, 33, t + 18 - lift, 10, 4, kIron);
  }
  return c;
}

ArtCanvas PaintPreview(int32_t code) {
  ArtCanvas c(120, 90);
  Fill(c, 0, 0, 120, 90, ArtShade(kWater, 0.7f));
  ArtCanvas part = PaintPartStrip(code);
  for (int32_t y = 0; y < 52; ++y)
    for (int32_t x = 0; x < 52; ++x)
      if (part.IsSet(104 + x, y)) c.Set(34 + x, 19 + y, part.Get(104 + x, y));
  return c;
}

std::string Key(const char* prefix, int32_t code) {
  char b[8];
  std::snprintf(b, sizeof b, "%s%.3d", prefix, code);
  return b;
}

}  // namespace

std::vector<MrgEntryData> ShipyardSceneEntries() {
  std::vector<MrgEntryData> out;
  const auto add = [&out](const std::string& name, const ArtCanvas& c, int32_t fw, int32_t fh) {
    out.push_back({name, ArtToMem8bitEntry(c, fw, fh)});
  };
  add("bsea001", PaintYard(), 800, 600);
  add("bname", PaintPlate(), 150, 40);
  add("Empty", PaintCellFrame(60), 60, 60);
  add("Empty03", PaintCellFrame(52), 52, 52);
  add("BEmpty", PaintCellFrame(52), 52, 52);
  add("bcomp1", PaintPanel(), 399, 507);
  add("B070", PaintPartStrip(70), 52, 52);
  for (const ShipPartDef& p : SampleShipParts()) {
    add(Key("B", p.code), PaintPartStrip(p.code), 52, 52);
    add(Key("m", p.code), PaintPreview(p.code), 120, 90);
  }
  const ArtRgb coats[4] = {{178, 51, 51}, {51, 128, 76}, {76, 76, 178}, {153, 128, 51}};
  for (int i = 0; i < 4; ++i) add(Key("P", i + 1), PaintWorker(coats[i]), 50, 50);
  return out;
}

void WriteShipyardPictures(const std::string& root) {
  plat::CreateDir(root + "pic");
  WriteMrg(root + "pic/MorvBoat.mrg", ShipyardSceneEntries());
}

std::vector<UiPicture> ShipyardUiPictures() {
  std::vector<UiPicture> out;
  const uint16_t face = Rgb565(120, 84, 50), button = Rgb565(70, 110, 160),
                 light = Rgb565(240, 220, 160);
  UiPicture yard = PanelPicture("seaf01", 335, 436, face);
  DrawCaption(yard, 120, 60, "船厂", light, 24);
  out.push_back(std::move(yard));
  UiPicture newShip = PanelPicture("seaf09", 489, 331, face);
  DrawCaption(newShip, 30, 40, "造新船", light, 18);
  out.push_back(std::move(newShip));
  UiPicture market = PanelPicture("seaf17", 399, 507, Rgb565(60, 80, 110));
  DrawCaption(market, 150, 20, "船市", light, 22);
  out.push_back(std::move(market));
  // Six ship pictures side by side, each a hull a size larger.
  UiPicture ships = SolidPicture("seaf36", 6 * 170, 105, 0);
  for (int k = 0; k < 6; ++k) {
    const int32_t w = 70 + 15 * k, h = 30 + 5 * k;
    FillRect(ships, k * 170 + (170 - w) / 2, 70 - h / 2, w, h, Rgb565(110, 70, 40));
    FillRect(ships, k * 170 + 83, 70 - h / 2 - 40, 4, 40, Rgb565(80, 50, 30));
    FillRect(ships, k * 170 + 88, 70 - h / 2 - 36, 22 + 3 * k, 26, Rgb565(230, 230, 210));
  }
  out.push_back(std::move(ships));
  out.push_back(ButtonPicture("seaf15", 39, 37, button, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("seaf16", 39, 37, button, ButtonMark::ArrowRight));
  out.push_back(CaptionButton("seaf21", 55, 26, button, "完成"));
  out.push_back(FramePicture("seaf22", 60, 60, 2, Rgb565(255, 255, 120)));
  out.push_back(FramePicture("seaf23", 60, 60, 3, Rgb565(255, 90, 60)));
  out.push_back(ButtonPicture("seaf27", 16, 16, button, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("seaf28", 16, 16, button, ButtonMark::ArrowRight));
  out.push_back(ButtonPicture("seaf29", 28, 28, button, ButtonMark::ArrowLeft));
  out.push_back(ButtonPicture("seaf30", 28, 28, button, ButtonMark::ArrowRight));
  out.push_back(SolidPicture("seaf31", 32, 44, Rgb565(200, 40, 30)));
  UiPicture strip = PanelPicture("seaf33", 440, 30, Rgb565(40, 60, 90));
  FillRect(strip, 94, 5, 336, 20, Rgb565(20, 30, 50));
  out.push_back(std::move(strip));
  out.push_back(CaptionButton("seaf34", 64, 28, button, "雇佣"));
  out.push_back(CaptionButton("seaf34s", 64, 28, button, "雇佣"));
  out.push_back(CaptionButton("seaf35", 64, 28, button, "自己做"));
  out.push_back(CaptionButton("seaf35s", 64, 28, button, "自己做"));
  out.push_back(ButtonPicture("btn001", 20, 20, button, ButtonMark::ArrowRight));
  out.push_back(SolidPicture("tbr001", 48, 6, Rgb565(60, 200, 90)));
  out.push_back(FramePicture("tbr002", 62, 12, 1, Rgb565(230, 230, 230)));
  return out;
}

}  // namespace sampledata
