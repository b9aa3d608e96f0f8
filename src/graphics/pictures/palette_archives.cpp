#include "graphics/pictures/palette_archives.h"

#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/fs.h"

void ClearPalettePicture(Tqel_Mem8bit& picture) {
  // A load that fails leaves the picture empty; an entry with no bytes always
  // fails.
  TMemoryEntrySource none{std::string()};
  try {
    picture.LoadFromEntry(none);
  } catch (const std::exception&) {
  }
}

std::unique_ptr<Tqel_MrgFile> OpenArchiveIfPresent(const std::string& path) {
  // FileExists resolves the path itself.
  if (!plat::FileExists(qel_SharePath + path)) return nullptr;
  try {
    return std::make_unique<Tqel_MrgFile>(path);
  } catch (const std::exception& e) {
    WriteErrorLogLine(Tqel_MrgFile::DiskPathOf(path) + ": " + e.what());
    return nullptr;
  }
}

bool LoadPalettePicture(Tqel_MrgFile& archive, const std::string& entry, Tqel_Mem8bit& picture) {
  const int32_t i = archive.IndexOf(entry);
  try {
    if (i < 0) {
      ClearPalettePicture(picture);
      return false;
    }
    archive.SeekEntry(i, 0);
    picture.LoadFromMrg(archive, i);
    return true;
  } catch (const std::exception& e) {
    WriteErrorLogLine(archive.DiskPath() + " " + entry + ": " + e.what());
    return false;
  }
}

void DrawSourceRect(Tqel_PlainPic& target, int32_t x, int32_t y, const Tqel_MemSur& source,
                    const TRect& rect, Keying keyed) {
  if (!source.FPixels || !target.FPixels) return;
  TRect part;
  if (!plat::IntersectRect(part, rect, source.Bounds())) return;
  target.DrawRect(x + part.Left - rect.Left, y + part.Top - rect.Top, source, part, keyed);
}

bool LoadPalettePicture(const std::string& archivePath, const std::string& entry,
                        Tqel_Mem8bit& picture) {
  std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(archivePath);
  if (archive) return LoadPalettePicture(*archive, entry, picture);
  ClearPalettePicture(picture);
  return false;
}

namespace {

std::unique_ptr<Tqel_Mem8bit> Keyed(std::unique_ptr<Tqel_Mem8bit> picture) {
  picture->SetTransparent(true);
  picture->SetKeyColor(0);
  return picture;
}

}  // namespace

std::unique_ptr<Tqel_Mem8bit> LoadPalettePicture(const std::string& archivePath,
                                                 const std::string& entry) {
  auto picture = std::make_unique<Tqel_Mem8bit>();
  LoadPalettePicture(archivePath, entry, *picture);
  return Keyed(std::move(picture));
}

std::unique_ptr<Tqel_Mem8bit> LoadPalettePicture(Tqel_MrgFile& archive, const std::string& entry) {
  auto picture = std::make_unique<Tqel_Mem8bit>();
  LoadPalettePicture(archive, entry, *picture);
  return Keyed(std::move(picture));
}
