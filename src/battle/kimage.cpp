#include "battle/kimage.h"

#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/fs.h"

TBattleEffectArchives& BattleEffectArchives() {
  static TBattleEffectArchives archives;
  return archives;
}

void TBattleEffectArchives::Open() {
  for (size_t k = 0; k < FArchives.size(); ++k) {
    const std::string name =
        k == 0 ? "pic\\KongFu.mrg" : "pic\\KongFu" + std::to_string(k + 1) + ".mrg";
    FArchives[k].reset();
    // Opening a missing archive would create an empty one in the data folder.
    if (!plat::FileExists(plat::ResolvePath(qel_SharePath + name))) continue;
    try {
      FArchives[k] = std::make_unique<Tqel_MrgFile>(name);
    } catch (const std::exception& e) {
      WriteErrorLogLine("battle effect archive " + name + ": " + e.what());
    }
  }
}

void TBattleEffectArchives::Close() {
  for (auto& a : FArchives) a.reset();
}

TKImage::TKImage(const std::string& name) {
  static constexpr int kSearchOrder[] = {1, 6, 5, 4, 3, 2, 0};
  for (int slot : kSearchOrder) {
    Tqel_MrgFile* archive = BattleEffectArchives().Archive(slot);
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    try {
      archive->SeekEntry(index, 0);
      auto picture = std::make_unique<Tqel_Mem8bit>();
      picture->LoadFromMrg(*archive, index);
      FPicture = std::move(picture);
    } catch (const std::exception& e) {
      WriteErrorLogLine("battle effect picture " + name + ": " + e.what());
    }
    return;
  }
}

TKImage::~TKImage() = default;
