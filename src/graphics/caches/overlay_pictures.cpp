#include "graphics/caches/overlay_pictures.h"

#include <algorithm>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"

std::unique_ptr<Tqel_PlainPic> qel_LightMasks[4][2];
std::unique_ptr<Tqel_Mem8bit> qel_BonePic;
std::unique_ptr<Tqel_PlainPic> qel_BonePicSmall;

namespace {

void LogFailure(const std::string& what, const std::exception& e) {
  WriteErrorLogLine(what + ": " + e.what());
}

void LoadLightMasks() {
  for (auto& pair : qel_LightMasks)
    for (auto& mask : pair) mask = std::make_unique<Tqel_PlainPic>();
  try {
    Tqel_MrgFile archive(qel_SharePath + "pic\\mask.mrg");
    for (int32_t i = 0; i < 8; ++i) {
      Tqel_PlainPic& mask = *qel_LightMasks[i / 2][i % 2];
      try {
        mask.LoadFromMrg(archive, i);
      } catch (const std::exception& e) {
        mask.SetSize(0, 0);
        LogFailure(archive.DiskPath() + " entry " + std::to_string(i), e);
      }
    }
  } catch (const std::exception& e) {
    LogFailure(Tqel_MrgFile::DiskPathOf("pic\\mask.mrg"), e);
  }
}

void LoadBonePicture() {
  qel_BonePic = std::make_unique<Tqel_Mem8bit>();
  qel_BonePic->SetTransparent(true);
  try {
    Tqel_MrgFile archive(qel_SharePath + "FightPic\\FightPic.mrg");
    const int32_t entry = archive.IndexOf("bone");
    if (entry >= 0) {
      archive.SeekEntry(entry, 0);
      qel_BonePic->LoadFromMrg(archive, entry);
    }
  } catch (const std::exception& e) {
    LogFailure(Tqel_MrgFile::DiskPathOf("FightPic\\FightPic.mrg") + " bone", e);
  }
}

}  // namespace

void ShrinkBoneStrip(const Tqel_MemSur& strip, Tqel_PlainPic& small) {
  small.SetSize(kBoneSmallWidth, kBoneSmallHeight);
  std::memset(small.FPixels, 0, static_cast<size_t>(kBoneSmallWidth) * kBoneSmallHeight * 2);
  // A strip of another size gives only the pixels it has.
  const int32_t rows = std::min(strip.FHeight, kBoneStripHeight);
  const int32_t columns = std::min(strip.FWidth, kBoneStripWidth);
  for (int32_t i = 0; i < rows; ++i) {
    if (i % 4 == 3) continue;
    uint16_t* out = small.FPixels + static_cast<size_t>(i - i / 4) * kBoneSmallWidth;
    for (int32_t k = 0; k < kBoneStripWidth / 4; ++k)
      for (int32_t d = 0; d < 3; ++d)
        if (4 * k + d < columns) out[3 * k + d] = strip.Pixel(4 * k + d, i);
  }
}

void LoadOverlayPictures() {
  LoadLightMasks();
  LoadBonePicture();
  qel_BonePicSmall = std::make_unique<Tqel_PlainPic>();
  qel_BonePicSmall->SetTransparent(true);
  ShrinkBoneStrip(*qel_BonePic, *qel_BonePicSmall);
}

void FreeOverlayPictures() {
  for (auto& pair : qel_LightMasks)
    for (auto& mask : pair) mask.reset();
  qel_BonePic.reset();
  qel_BonePicSmall.reset();
}
