#include "battle/kimage.h"

#include <exception>

#include "foundation/files/program_logs.h"
#include "graphics/archive/kongfu_archives.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

TKImage::TKImage(const std::string& name) {
  // The battle's unit pictures come from the first seven archives only.
  static constexpr int kSearchOrder[] = {2, 7, 6, 5, 4, 3, 1};
  for (int k : kSearchOrder) {
    Tqel_MrgFile* archive = KongFuArchives().Picture(k);
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    try {
      archive->SeekEntry(index, 0);
      auto picture = std::make_unique<Tqel_Mem8bit>();
      picture->LoadFromMrg(*archive, index);
      Picture = std::move(picture);
    } catch (const std::exception& e) {
      WriteErrorLogLine("battle effect picture " + name + ": " + e.what());
    }
    return;
  }
}

TKImage::~TKImage() = default;
