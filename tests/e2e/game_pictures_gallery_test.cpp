// The drawing half of the game pictures test (see game_pictures_gallery.h).
#include <algorithm>
#include <set>

#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/surface.h"
#include "sampledata/item_files.h"
#include "sampledata/item_pictures.h"
#include "tests/e2e/game_pictures_gallery.h"
#include "tests/support/bmp_writer.h"

namespace gamepictures {

GalleryResult DrawSampleItemGallery(Tqel_DXSurItemDB& db, const std::string& bmpPath) {
  std::vector<sampledata::ItemSpec> items;
  std::set<uint16_t> seen;
  for (const auto& list : {sampledata::SampleItems3(), sampledata::SampleItems4()})
    for (const auto& item : list)
      if (seen.insert(item.Code).second) items.push_back(item);

  GalleryResult result;
  constexpr uint16_t kBack = 0x2104;
  // Tall enough for every icon row (30 a row, 40 pixels apart) as the item
  // tables grow.
  const auto iconRows = static_cast<int32_t>((items.size() + 29) / 30);
  plat::Surface gallery(1220, std::max<int32_t>(700, 4 + iconRows * 40));
  gallery.Fill(kBack);
  for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) qel_FrameBuffer.FPixels[i] = 0x4208;
  for (size_t k = 0; k < items.size(); ++k) {
    const uint16_t code = items[k].Code;
    const int32_t n = static_cast<int32_t>(k);
    // Icons, 30 a row.
    const int32_t ix = 4 + n % 30 * 40, iy = 4 + n / 30 * 40;
    db.DrawItemIcon(gallery, ix, iy, code, true);
    if (gallery.PixelAt(ix + 18, iy + 18) == kBack) result.iconsMissing.push_back(code);
    if (code == sampledata::kSampleOverriddenIcon)
      result.overriddenFrame = gallery.PixelAt(ix + 1, iy + 18);
    // Big pictures, ten a row.
    if (n < 40) {
      const int32_t px = 4 + n % 10 * 122, py = 90 + n / 10 * 122;
      db.DrawItemPicture(gallery, px, py, code);
      if (gallery.PixelAt(px + 60, py + 60) == kBack) result.picturesMissing.push_back(code);
    }
    // Map pictures with their shadows into the world frame, twenty a row.
    const int32_t mx = 4 + n % 20 * 40, my = 4 + n / 20 * 46;
    db.DrawMapItemShadow(mx + 3, my + 6, code, 1);  // nothing before the first draw
    if (db.DrawMapItem(mx + 18, my + 21, mx, my, code)) result.mapsMissed.push_back(code);
    db.DrawMapItemShadow(mx + 3, my + 6, code, 1);
  }
  plat::SurfaceLock lock = gallery.Lock();
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < kFrameWidth; ++x)
      lock.Bits[(592 + y) * (lock.Pitch / 2) + x] = qel_FrameBuffer.Pixel(x, y);
  gallery.Unlock();
  testsupport::WriteBmp565(bmpPath, gallery);
  return result;
}

}  // namespace gamepictures
