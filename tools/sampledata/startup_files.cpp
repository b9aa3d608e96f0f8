#include "sampledata/startup_files.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/record_bytes.h"

namespace sampledata {

namespace {

void Write(const std::string& path, const std::string& bytes) {
  if (!plat::WriteWholeFile(path, bytes)) throw EFCreateError(path);
}

void WritePadded(const std::string& path, int64_t size) {
  // An empty archive (count 0, no names), padded with zeros to the size.
  Write(path, std::string(8, '\0'));
  std::filesystem::resize_file(plat::ResolvePath(path),
                               static_cast<uintmax_t>(size < 8 ? 8 : size));
}

}  // namespace

std::string StagePictureJpeg(const StagePictureColours& colours) {
  constexpr int w = 800, h = 600;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool block = x >= kStageBlockLeft && x < kStageBlockRight && y >= kStageBlockTop &&
                         y < kStageBlockBottom;
      double t = block ? 1.0 : 0.0;
      if (colours.soft) {
        // Full at the centre, gone 300 pixels away, smooth in between.
        const double d = std::hypot(x - w / 2, y - h / 2) / 300.0;
        t = d >= 1.0 ? 0.0 : (1.0 - d) * (1.0 - d) * (1.0 + 2.0 * d);
      }
      uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      for (int k = 0; k < 3; ++k)
        p[k] = static_cast<uint8_t>(
            std::lround(colours.field[k] + (colours.block[k] - colours.field[k]) * t));
    }
  return EncodeJpeg(w, h, rgb, 95);
}

void WriteNewsArchive(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "pic");
  const std::string jpeg = StagePictureJpeg(kNewsColours);
  WriteMrg(root + "pic\\newinfo.mrg", {{"ver001s", jpeg}, {"ver001", jpeg}});
}

void WriteLoginBackground(const std::string& rootIn) {
  const std::string root = WithSlash(rootIn);
  const std::string jpeg = StagePictureJpeg(kLoginColours);
  Write(root + "backpic.jpg", jpeg);
  Write(root + "backpic_gat.jpg", jpeg);
}

void WriteLanguageType(const std::string& rootIn, int type) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "version");
  Write(root + "version\\PlombVer.ini", "[LanguageType]\r\nType=" + std::to_string(type) + "\r\n");
}

void WriteOtherDatFile(const std::string& rootIn, uint8_t fullScreen, uint8_t autoSwitch) {
  std::string bytes;
  bytes += static_cast<char>(fullScreen);
  bytes += static_cast<char>(autoSwitch);
  Write(WithSlash(rootIn) + "Other.dat", bytes);
}

void WriteExpansionArchives(const std::string& rootIn, int64_t extra) {
  const std::string root = WithSlash(rootIn);
  plat::CreateDir(root + "role");
  WritePadded(root + "role\\npc31.mrg", 36000000 + extra);
  WritePadded(root + "role\\npc32.mrg", 30000000 + extra);
}

void WriteStartupFiles(const std::string& root) {
  WriteNewsArchive(root);
  WriteLoginBackground(root);
  WriteLanguageType(root, 0);
  WriteOtherDatFile(root, 0, 0);
  WriteExpansionArchives(root);
}

}  // namespace sampledata
