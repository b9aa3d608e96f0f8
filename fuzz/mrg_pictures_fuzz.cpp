// Archive entries handed to the picture decoders: the input is a whole
// archive file, and each of its first entries goes, as the client hands
// entries on, to the JPEG decoder, the palette picture, the raw picture and
// the sprite reader. No size the archive claims may make a decoder allocate
// more than the file holds, and every refusal is one of the client's errors.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_scratch.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/sprite_entry.h"
#include "platform/surface.h"
#include "platform/errors.h"

namespace {

const std::string& ArchivePath() {
  static const std::string path = fuzzscratch::Folder("qel_mrg_pictures_fuzz") + "pictures.mrg";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ArchivePath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) return 0;
  }
  try {
    Tqel_MrgFile mrg(path);
    const int32_t last = mrg.FCount < 8 ? mrg.FCount : 8;
    static std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> frames{};
    for (int32_t i = 0; i < last; ++i) {
      try {
        TIJL_JpgToBmp jpeg;
        jpeg.LoadFromMrg(i, mrg);
        if (jpeg.FReady && jpeg.FWidth > 0 && jpeg.FHeight > 0 && jpeg.FWidth <= 64 &&
            jpeg.FHeight <= 64) {
          Tqel_PlainPic pic;
          jpeg.DecodeRectToPic(pic, plat::TRect{0, 0, jpeg.FWidth, jpeg.FHeight});
        }
      } catch (const EQelError&) {
      }
      try {
        Tqel_Mem8bit pic;
        pic.LoadFromMrg(mrg, i);
      } catch (const EQelError&) {
      }
      try {
        Tqel_PlainPic pic;
        pic.LoadFromMrg(mrg, i);
      } catch (const EQelError&) {
      }
      try {
        SpriteDirectionData direction;
        ReadSpriteDirection(mrg, i, 0, 8, frames, direction);
      } catch (const EQelError&) {
      }
    }
  } catch (const EQelError&) {
  }
  return 0;
}
