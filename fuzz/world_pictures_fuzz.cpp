// Ground and item pictures from outside data: an arbitrary archive (or one
// entry of arbitrary bytes stored under every name the readers ask for) is
// used as the item archive, through every draw of the item picture cache,
// and as a ground archive, loaded and drawn along a camera walk. Nothing may
// be written outside the targets and nothing may raise out of a draw.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/ground/ground_handle.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/mrg_writer.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "qel_world_pictures_fuzz_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::filesystem::create_directories(tmpl + "/pic");
    return tmpl + "/";
  }();
  return folder;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Item c: picture c, map picture "gd" + c.
ItemPictureNames Names(uint16_t code) {
  return ItemPictureNames{code, "gd" + std::to_string(code)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const uint8_t mode = data[0];
  const int32_t x = static_cast<int8_t>(data[1]) * 9, y = static_cast<int8_t>(data[2]) * 9;
  const uint8_t steps = data[3];
  const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  qel_SharePath = Folder();
  std::string archive = rest;
  if (mode & 1) {
    std::vector<sampledata::MrgEntryData> entries;
    for (const char* name : {"bm00001", "bm00002", "jg00001", "jg00002", "gd1", "gd2", "g"})
      entries.push_back(sampledata::MrgEntryData{name, rest});
    archive = sampledata::BuildMrg(std::move(entries));
  }
  WriteFile(Folder() + "pic/items.mrg", archive);
  WriteFile(Folder() + "pic/SceneBG.mrg", archive);
  qel_Rgb555 = (mode & 2) != 0;

  // The item archive, through every draw, with rings of two slots so that
  // slots are reused.
  static plat::Surface back(64, 48), cursor(72, 36);
  qel_CursorIcon = &cursor;
  qel_ItemIconSlots = 2;
  qel_ItemMapSlots = 2;
  {
    Tqel_DXSurItemDB db((mode & 4) != 0, Names);
    db.OpenArchives(qel_SharePath + "pic\\items.mrg");
    Tqel_PlainPic picture;
    for (uint16_t code : {uint16_t{1}, uint16_t{0}, uint16_t{2}, uint16_t{3}, uint16_t{1}}) {
      db.DrawItemIcon(back, x / 9, y / 9, code, (mode & 8) != 0);
      db.SetCursorIcon(code);
      db.DrawCursorIcon(back, y / 9, x / 9);
      db.DrawItemPicture(back, x / 5, y / 5, code);
      db.LoadItemPicture(code, picture);
      if (picture.FPixels)
        db.DrawPlainPicRect(back, x / 9, y / 9, picture, plat::TRect{x / 20, y / 20, 50, 40});
      db.DrawMapItem(x, y, x, y, code);
      db.DrawSmallMapItem(x + 5, y + 5, x, y, code);
      db.DrawMapItemCentred(x, y, code);
      db.DrawMapItemShadow(x, y, code, 1);
      db.DrawMapItemShadow(x, y, code, 2);
      db.DrawMapItemShadow(x, y, code, 3);
    }
  }
  qel_CursorIcon = nullptr;

  // The same archive as a ground archive: load, then a camera walk.
  {
    TGroundHandle ground;
    ground.LoadTile("g");
    ground.Draw(0, 0);
    int32_t cx = x, cy = y;
    for (int i = 0; i < (steps & 7); ++i) {
      cx += (i & 1) ? 64 * (steps >> 4) : -37;
      cy += (i & 2) ? 64 : 11 * (steps >> 5);
      ground.Draw(cx, cy);
    }
    ground.LoadTile("bm00001");
    ground.Draw(-cx, cy);
  }
  qel_Rgb555 = false;
  return 0;
}
