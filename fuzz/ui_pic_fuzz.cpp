// UI pictures from outside data: an arbitrary "pic\menu.mrg" (or one entry
// of arbitrary bytes, as a raw picture and as a palette picture) is loaded
// and drawn through every draw operation, over a few frames with a small
// pool so that compaction runs. Nothing may be written outside the pool or
// the targets, and nothing may raise out of a draw.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/mrg_writer.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qel_ui_pic_fuzz_XXXXXX").string();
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const uint8_t mode = data[0], rx = data[1], ry = data[2], rw = data[3];
  const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  qel_SharePath = Folder();
  if (mode & 1) {
    WriteFile(Folder() + "pic/menu.mrg", sampledata::BuildMrg({{"a", rest}, {"b", rest}}));
    WriteFile(Folder() + "pic/KComMrg.mrg", sampledata::BuildMrg({{"k", rest}}));
  } else {
    WriteFile(Folder() + "pic/menu.mrg", rest);
    WriteFile(Folder() + "pic/KComMrg.mrg", sampledata::BuildMrg({}));
  }
  qel_UiPicPoolPixels = 2000;
  qel_Rgb555 = (mode & 2) != 0;
  Tqel_CachePicDB db(qel_SharePath + "pic\\menu.mrg");
  db.FLockCopy = (mode & 4) != 0;
  db.FSurfaceBudget = (mode & 8) ? 100000 : 600;

  static plat::Surface back(64, 48);
  static Tqel_PlainPic memory(32, 24);
  const int32_t x = static_cast<int8_t>(rx), y = static_cast<int8_t>(ry);
  const plat::TRect src{x / 4, y / 4, x / 4 + rw % 70, y / 4 + rw / 3};
  const plat::TRect dest{x, y, x + rw / 2 - 20, y + rw % 50};
  const int32_t end = db.End() < 64 ? db.End() : 64;
  for (int frame = 0; frame < 3; ++frame) {
    for (int32_t pic = -1; pic <= end; ++pic) {
      const PicKeying keying = (pic + frame) & 1 ? PicKeying::Transparent : PicKeying::Opaque;
      db.DrawPic(pic, back, x, y, keying);
      db.DrawPicRect(pic, back, y, x, src, keying);
      db.StretchPic(pic, back, dest, src, keying);
      db.DrawToPic(pic, memory, x, y, keying);
      db.DrawRectToPic(pic, memory, x, y, src, keying);
      db.IsOpaqueAt(pic, x, y);
      db.PixelAt(pic, rw, rx);
    }
    if (frame != 1 || !(mode & 16)) db.AgeUseCounts();
  }
  qel_Rgb555 = false;
  return 0;
}
