#include "sampledata/item_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_captions.h"
#include "sampledata/picture_writers.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {
namespace {

struct Rgb8 {
  int r, g, b;
};

Rgb8 KindColour(uint8_t kind) {
  if (kind <= 5) return {70, 100, 160};                  // weapons
  if (kind <= 13) return {140, 95, 55};                  // clothes and ornaments
  if (kind == 18) return {210, 140, 40};                 // food
  if (kind == 20) return {190, 50, 50};                  // medicine
  if (kind == 30) return {120, 70, 160};                 // books
  if (kind == 34) return {60, 140, 70};                  // materials
  if (kind == 35) return {200, 40, 110};                 // stones
  if (kind >= 40 && kind <= 47) return {110, 110, 120};  // tools
  return {180, 150, 40};
}

uint16_t Shade(const Rgb8& c, int percent) {
  const auto f = [&](int v) { return std::clamp(v * percent / 100, 1, 255); };
  return Rgb565(f(c.r), f(c.g), f(c.b));
}

// The first character of a GBK name, as UTF-8.
std::string FirstCharacter(const std::string& gbkName) {
  if (gbkName.empty()) return "?";
  const size_t n = static_cast<unsigned char>(gbkName[0]) >= 0x81 && gbkName.size() >= 2 ? 2 : 1;
  return plat::GbkToUtf8(gbkName.substr(0, n));
}

bool InsideRounded(int32_t x, int32_t y, int32_t size, int32_t radius) {
  const int32_t cx = std::clamp(x, radius, size - 1 - radius);
  const int32_t cy = std::clamp(y, radius, size - 1 - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

std::vector<uint16_t> IconWithFrame(const ItemSpec& item, uint16_t frame) {
  UiPicture p{"", 36, 36, std::vector<uint16_t>(36 * 36, 0)};
  const Rgb8 c = KindColour(item.Kind);
  for (int32_t y = 0; y < 36; ++y)
    for (int32_t x = 0; x < 36; ++x) {
      if (!InsideRounded(x, y, 36, 6)) continue;
      const bool inner = x >= 2 && y >= 2 && x < 34 && y < 34 && InsideRounded(x - 2, y - 2, 32, 4);
      PutPixel(p, x, y, inner ? Shade(c, 100 - y) : frame);
    }
  const std::string ch = FirstCharacter(item.Name);
  DrawCaption(p, (36 - CaptionWidth(ch, 22)) / 2 + 1, 7, ch, Rgb565(30, 20, 10), 22);
  DrawCaption(p, (36 - CaptionWidth(ch, 22)) / 2, 6, ch, Rgb565(255, 250, 235), 22);
  return p.pixels;
}

std::string PlainEntry(const std::vector<uint16_t>& pixels) {
  return PlainPicEntryBytes(36, 36, pixels);
}

}  // namespace

std::string ItemIconName(uint16_t pictureNo) {
  char text[16];
  std::snprintf(text, sizeof text, "bm%05u", static_cast<unsigned>(pictureNo));
  return text;
}

std::string ItemPictureName(uint16_t pictureNo) {
  char text[16];
  std::snprintf(text, sizeof text, "jg%05u", static_cast<unsigned>(pictureNo));
  return text;
}

std::vector<uint16_t> ItemIconPixels(const ItemSpec& item) {
  return IconWithFrame(item, Shade(KindColour(item.Kind), 45));
}

std::vector<uint8_t> ItemPictureRgb(const ItemSpec& item) {
  UiPicture p{"", 120, 120, std::vector<uint16_t>(120 * 120, 0)};
  const Rgb8 c = KindColour(item.Kind);
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 120; ++x) {
      const bool border = x < 4 || y < 4 || x >= 116 || y >= 116;
      PutPixel(p, x, y, border ? Shade(c, 40) : Shade(c, 130 - y / 2));
    }
  FillRect(p, 14, 10, 92, 72, Shade(c, 60));
  const std::string ch = FirstCharacter(item.Name);
  DrawCaption(p, (120 - CaptionWidth(ch, 56)) / 2, 14, ch, Rgb565(255, 245, 220), 56);
  const std::string name = plat::GbkToUtf8(item.Name);
  DrawCaption(p, (120 - CaptionWidth(name, 16)) / 2, 92, name, Rgb565(255, 255, 255), 16);
  std::vector<uint8_t> rgb(120 * 120 * 3);
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    const uint16_t v = p.pixels[i];
    rgb[3 * i] = static_cast<uint8_t>((v >> 11) * 255 / 31);
    rgb[3 * i + 1] = static_cast<uint8_t>(((v >> 5) & 63) * 255 / 63);
    rgb[3 * i + 2] = static_cast<uint8_t>((v & 31) * 255 / 31);
  }
  return rgb;
}

std::vector<uint16_t> MapPicturePixels(const std::string& name) {
  uint32_t h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  const Rgb8 c{80 + static_cast<int>(h % 150), 60 + static_cast<int>((h >> 8) % 150),
               40 + static_cast<int>((h >> 16) % 150)};
  UiPicture p{"", 36, 36, std::vector<uint16_t>(36 * 36, 0)};
  // A bundle: an ellipse with a dark outline, lit from the top left, and a
  // knot on top.
  for (int32_t y = 0; y < 36; ++y)
    for (int32_t x = 0; x < 36; ++x) {
      const double dx = (x - 17.5) / 15.0, dy = (y - 21.5) / 12.0;
      const double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      const int light = 120 - static_cast<int>((dx + dy) * 30);
      PutPixel(p, x, y, d > 0.8 ? Shade(c, 35) : Shade(c, light));
    }
  FillRect(p, 14, 5, 8, 6, Shade(c, 50));
  FillRect(p, 16, 6, 4, 4, Shade(c, 110));
  return p.pixels;
}

void WriteItemPictures(const std::string& root) {
  plat::CreateDir(root + "pic");
  std::vector<MrgEntryData> items, add, add2, add3;
  std::set<std::string> maps;
  const auto addItem = [&](std::vector<MrgEntryData>& archive, const ItemSpec& item) {
    archive.push_back({ItemIconName(item.PictureNo), PlainEntry(ItemIconPixels(item))});
    archive.push_back(
        {ItemPictureName(item.PictureNo), EncodeJpeg(120, 120, ItemPictureRgb(item), 90)});
    if (!item.MapPicture.empty() && maps.insert(item.MapPicture).second)
      archive.push_back({item.MapPicture, PlainEntry(MapPicturePixels(item.MapPicture))});
  };
  std::set<uint16_t> written;
  // The second file's items in "pic\add.mrg"; a picture number already
  // given by the first file (a later edition of an item) is written once.
  for (const ItemSpec& item : SampleItems4())
    if (written.insert(item.PictureNo).second) addItem(add, item);
  for (const ItemSpec& item : SampleItems3())
    if (written.insert(item.PictureNo).second) addItem(items, item);
  // Names in two archives: an icon in add3 over the one in add, and the
  // first weapon's big picture again in add2 (the same picture).
  for (const ItemSpec& item : SampleItems4())
    if (item.Code == kSampleOverriddenIcon)
      add3.push_back(
          {ItemIconName(item.PictureNo), PlainEntry(IconWithFrame(item, Rgb565(250, 210, 60)))});
  const ItemSpec first = SampleItems3().front();
  add2.push_back(
      {ItemPictureName(first.PictureNo), EncodeJpeg(120, 120, ItemPictureRgb(first), 90)});
  WriteMrg(root + "pic/items.mrg", items);
  WriteMrg(root + "pic/add.mrg", add);
  WriteMrg(root + "pic/add2.mrg", add2);
  WriteMrg(root + "pic/add3.mrg", add3);
  for (int n = 4; n <= 10; ++n) WriteMrg(root + "pic/add" + std::to_string(n) + ".mrg", {});
}

}  // namespace sampledata
