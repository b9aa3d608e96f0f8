#include "graphics/archive/kongfu_archives.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "platform/fs.h"
#include "platform/msgbox.h"

TKongFuArchives& KongFuArchives() {
  static TKongFuArchives archives;
  return archives;
}

std::string TKongFuArchives::DataName(int k) {
  return k == 1 ? "dat\\KKF.dat" : "dat\\KKF" + std::to_string(k) + ".dat";
}

std::string TKongFuArchives::PictureName(int k) {
  return k == 1 ? "pic\\KongFu.mrg" : "pic\\KongFu" + std::to_string(k) + ".mrg";
}

namespace {

std::unique_ptr<Tqel_MrgFile> OpenEffectArchive(const std::string& name, const std::string& box) {
  if (!plat::FileExists(qel_SharePath + name)) {
    if (!box.empty()) plat::MessageBox(box, "");
    WriteLogLine("effect archive missing: " + name);
    return nullptr;
  }
  return OpenArchiveIfPresent(name);
}

}  // namespace

void TKongFuArchives::Open(bool tellMissing) {
  // The box names the file without its folder, the picture archives
  // with a small f.
  const auto box = [tellMissing](const std::string& file) {
    return tellMissing ? "No " + file : std::string();
  };
  for (int k = 1; k <= kDataCount; ++k) {
    const std::string number = k == 1 ? "" : std::to_string(k);
    FData[static_cast<size_t>(k - 1)] = OpenEffectArchive(DataName(k), box("KKF" + number + ".dat"));
  }
  for (int k = 1; k <= kPictureCount; ++k) {
    const std::string number = k == 1 ? "" : std::to_string(k);
    FPictures[static_cast<size_t>(k - 1)] =
        OpenEffectArchive(PictureName(k), box("Kongfu" + number + ".mrg"));
  }
  FOpen = true;
  FFolder = qel_SharePath;
}

bool TKongFuArchives::IsOpen() const {
  return FOpen && FFolder == qel_SharePath;
}

void TKongFuArchives::Close() {
  for (auto& a : FData) a.reset();
  for (auto& a : FPictures) a.reset();
  FOpen = false;
  FFolder.clear();
}

Tqel_MrgFile* TKongFuArchives::Data(int k) const {
  return k >= 1 && k <= kDataCount ? FData[static_cast<size_t>(k - 1)].get() : nullptr;
}

Tqel_MrgFile* TKongFuArchives::Picture(int k) const {
  return k >= 1 && k <= kPictureCount ? FPictures[static_cast<size_t>(k - 1)].get() : nullptr;
}

bool TKongFuArchives::FindPicture(const std::string& name, Tqel_MrgFile*& archive,
                                  int32_t& entry) const {
  static constexpr int kOrder[] = {2, 9, 8, 7, 6, 5, 4, 3, 1};
  for (int k : kOrder) {
    Tqel_MrgFile* a = Picture(k);
    if (!a) continue;
    const int32_t i = a->IndexOf(name);
    if (i < 0) continue;
    archive = a;
    entry = i;
    return true;
  }
  return false;
}

Tqel_MrgFile* SharedOrOwnArchive(const std::string& path, std::unique_ptr<Tqel_MrgFile>& own) {
  const TKongFuArchives& set = KongFuArchives();
  if (set.IsOpen()) {
    const auto same = [&](const std::string& name) { return MrgCompareNames(name, path) == 0; };
    for (int k = 1; k <= TKongFuArchives::kPictureCount; ++k)
      if (same(TKongFuArchives::PictureName(k))) return set.Picture(k);
    for (int k = 1; k <= TKongFuArchives::kDataCount; ++k)
      if (same(TKongFuArchives::DataName(k))) return set.Data(k);
  }
  own = OpenArchiveIfPresent(path);
  return own.get();
}
