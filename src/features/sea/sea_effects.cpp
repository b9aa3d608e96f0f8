#include "features/sea/sea_effects.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "features/sea/boat_manager.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_blit.h"
#include "gui/qel_back_surface.h"
#include "platform/fs.h"

namespace {

// Where an effect's frames come from: one of the boat manager's two ship
// archives, or an archive opened for the one picture.
enum class TFrom : uint8_t { ShipArchive, SecondArchive, ItemNpc, MorvShip };

struct TEffectKind {
  uint16_t w, h;
  uint8_t last;
  const char* picture;
  TFrom from;
  uint16_t step;
};

const TEffectKind* KindOf(uint8_t kind) {
  static const TEffectKind kKinds[17] = {
      {0, 0, 0, nullptr, TFrom::ShipArchive, 0},
      {70, 50, 8, "Ammu01", TFrom::ShipArchive, 100},
      {230, 210, 14, "Ammu02", TFrom::ShipArchive, 100},
      {250, 210, 17, "Ammu03", TFrom::ShipArchive, 100},
      {78, 105, 5, "BigW", TFrom::ShipArchive, 100},
      {58, 85, 5, "MinW", TFrom::ShipArchive, 100},
      {23, 48, 5, "SmlW", TFrom::ShipArchive, 100},
      {248, 247, 5, "mwood", TFrom::SecondArchive, 100},
      {320, 320, 7, "bwood", TFrom::SecondArchive, 100},
      {120, 180, 10, "bfire3", TFrom::SecondArchive, 100},
      {110, 110, 10, "bfire5", TFrom::SecondArchive, 100},
      {100, 100, 6, "sdrop", TFrom::ItemNpc, 60},
      {60, 60, 3, "sdman", TFrom::ItemNpc, 60},
      {0, 0, 0, nullptr, TFrom::ShipArchive, 0},
      {48, 48, 9, "torpedo1", TFrom::MorvShip, 60},
      {96, 96, 9, "torpedo2", TFrom::MorvShip, 60},
      {144, 144, 9, "torpedo3", TFrom::MorvShip, 60},
  };
  if (kind >= 17 || !kKinds[kind].picture) return nullptr;
  return &kKinds[kind];
}

// An archive opened for one picture; a missing file is not created.
void LoadFromOwnArchive(const char* file, const char* name, Tqel_Mem8bit& out) {
  const std::string path = qel_SharePath + file;
  if (!plat::FileExists(plat::ResolvePath(path))) return;
  try {
    Tqel_MrgFile archive(path);
    LoadKeyedPicture(archive, name, out);
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("sea effect: ") + file + ": " + e.what());
  }
}

}  // namespace

bool TMorv_BoatFire::Create(uint8_t kind) {
  if (kind != 1 && kind != 2) return false;
  FKind = kind;
  FFrameWidth = kind == 1 ? 230 : 250;
  FFrameHeight = 210;
  FFrame = kind == 1 ? 4 : 8;
  FLastFrame = kind == 1 ? 12 : 16;
  FGlowFrame = 0;
  FLastFrameTime = FLastGlowTime = qel_NowTime;
  if (qel_BoatManager)
    if (Tqel_MrgFile* archive = qel_BoatManager->ShipArchive(0))
      LoadKeyedPicture(*archive, kind == 1 ? "Ammu02" : "Ammu03", FPicture);
  return true;
}

void TMorv_BoatFire::Tick() {
  const uint32_t now = qel_NowTime;
  if (now - FLastFrameTime > 100) {
    ++FFrame;
    // The flame loops over its later frames.
    if (FFrame > FLastFrame) FFrame = FKind == 1 ? 4 : 8;
    FLastFrameTime = now;
  }
  if (now - FLastGlowTime > 250) {
    FGlowFrame = FGlowFrame >= 1 ? 0 : FGlowFrame + 1;
    FLastGlowTime = now;
  }
}

void TMorv_BoatFire::Draw(int32_t viewLeft, int32_t viewTop) {
  Tick();
  if (FPicture.FPixels && qel_FrameBuffer.FPixels) {
    const int32_t top = FFrameHeight * FFrame;
    qel_FrameBuffer.DrawAdditiveRect(FX - viewLeft, FY - viewTop, FPicture,
                                     {0, top, FFrameWidth, top + FFrameHeight}, Keying::On);
  }
  DrawGlow(viewLeft, viewTop);
}

void TMorv_BoatFire::DrawGlow(int32_t viewLeft, int32_t viewTop) {
  if (!qel_BoatManager || !qel_FrameBuffer.FPixels) return;
  const Tqel_PlainPic* glow = qel_BoatManager->GlowPicture(1, FGlowFrame + 1);
  if (!glow || !glow->FPixels) return;
  const int32_t left = FX - viewLeft, top = FY - viewTop + 50;
  plat::TRect box{left, top, left + std::min<int32_t>(270, glow->FWidth),
                  top + std::min<int32_t>(224, glow->FHeight)};
  plat::TRect dest;
  if (!plat::IntersectRect(dest, box, plat::TRect{0, 0, 800, 600})) return;
  if (!plat::IntersectRect(dest, dest,
                           plat::TRect{0, 0, qel_FrameBuffer.FWidth, qel_FrameBuffer.FHeight}))
    return;
  const plat::TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMax16(glow->FPixels, qel_FrameBuffer.FPixels, src, dest.Left, dest.Top, glow->FPitch,
            qel_FrameBuffer.FPitch);
}

bool LoadKeyedPicture(Tqel_MrgFile& archive, const char* name, Tqel_Mem8bit& out) {
  const int32_t entry = archive.IndexOf(name);
  if (entry < 0) return false;
  try {
    // The archive is shared: the entry's cursor stands where its last read
    // of this picture ended.
    archive.SeekEntry(entry, 0);
    out.LoadFromMrg(archive, entry);
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("sea effect: ") + name + ": " + e.what());
    return false;
  }
  out.SetKeyColor(0);
  out.SetTransparent(true);
  return out.FPixels != nullptr;
}

bool TMorv_AmmuFire::Create(uint8_t kind) {
  const TEffectKind* k = KindOf(kind);
  if (!k) return false;
  FKind = kind;
  FFrameWidth = k->w;
  FFrameHeight = k->h;
  FLastFrame = k->last;
  FTickStep = k->step;
  FFrame = 0;
  FDone = false;
  FAttachedSlot = -1;
  FFacilityRow = -1;
  FLastFrameTime = qel_NowTime;
  switch (k->from) {
    case TFrom::ShipArchive:
    case TFrom::SecondArchive:
      if (qel_BoatManager) {
        Tqel_MrgFile* archive = qel_BoatManager->ShipArchive(k->from == TFrom::ShipArchive ? 0 : 1);
        if (archive) LoadKeyedPicture(*archive, k->picture, FPicture);
      }
      break;
    case TFrom::ItemNpc:
      LoadFromOwnArchive("pic\\ItemNpc1.mrg", k->picture, FPicture);
      break;
    case TFrom::MorvShip:
      LoadFromOwnArchive("pic\\MorvShip.mrg", k->picture, FPicture);
      break;
  }
  return true;
}

plat::TRect TMorv_AmmuFire::FrameRect() const {
  const int32_t w = FFrameWidth, h = FFrameHeight;
  return plat::TRect{0, h * FFrame, w, h * (FFrame + 1)};
}

void TMorv_AmmuFire::Tick() {
  if (FDone) return;
  const uint32_t now = qel_NowTime;
  if (FKind >= 1 && FKind <= 10) {
    TMorv_BoatManager* m = qel_BoatManager;
    if (now - FLastFrameTime > 100) {
      ++FFrame;
      if (FFrame > FLastFrame) {
        FDone = true;
        // A wreck's timbers fall into the water round it.
        if ((FKind == 7 || FKind == 8) && m) {
          for (int pass = 0; pass < 2; ++pass) {
            const int32_t offsets[4][2] = {{60, 100}, {200, 240}, {200, 100}, {60, 240}};
            const int32_t signs[4][2] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
            for (int p = 0; p < 4; ++p) {
              const int32_t r = m->Random(100), r2 = m->Random(100);
              m->AddAmmuFire(0, 6, FX + signs[p][0] * r + offsets[p][0],
                             FY + signs[p][1] * r2 + offsets[p][1], 0);
            }
          }
        }
        if (m) m->UpdateAmmuFireHighWater();
      }
      FLastFrameTime = now;
    }
    if (FAttachedSlot >= 0 && m) {
      if (FNpc) {
        if (const TMorv_NpcBoat* n = m->GetNpcBoat(FAttachedSlot)) {
          FX = n->FX - FOffsetX;
          FY = n->FY - FOffsetY;
        }
      } else if (const TMorv_Boat* b = m->GetBoat(FAttachedSlot)) {
        FX = b->FX - FOffsetX;
        FY = b->FY - FOffsetY;
      }
    }
    return;
  }
  if (now - FLastFrameTime > 60) {
    ++FFrame;
    if (FFrame > FLastFrame) {
      FFrame = 0;
      FDone = true;
    }
    FLastFrameTime = now;
  }
}

void TMorv_AmmuFire::DrawToFrame(int32_t viewLeft, int32_t viewTop) {
  Tick();
  if (FDone || !FPicture.FPixels || !qel_FrameBuffer.FPixels) return;
  qel_FrameBuffer.DrawAdditiveRect(FX - viewLeft, FY - viewTop, FPicture, FrameRect(), Keying::On);
}

void TMorv_AmmuFire::DrawOnScreen(int32_t viewLeft, int32_t viewTop) {
  Tick();
  plat::Surface* back = qel_BackSurface;
  if (FDone || !FPicture.FPixels || !back) return;
  const plat::TRect frame = FrameRect();
  const int32_t left = FX - viewLeft, top = FY - viewTop;
  // The frame placed on the screen, cut to the map area and to the picture.
  plat::TRect dest{left, top, left + frame.Right - frame.Left, top + frame.Bottom - frame.Top};
  plat::TRect area{0, 0, std::min(800, back->Width()), std::min(490, back->Height())};
  plat::TRect clipped;
  if (!plat::IntersectRect(clipped, dest, area)) return;
  const int32_t srcTop = frame.Top + (clipped.Top - top);
  const int32_t srcBottom = std::min(frame.Bottom, frame.Top + (clipped.Bottom - top));
  if (srcBottom > FPicture.FHeight || clipped.Right - left > FPicture.FWidth) return;
  const plat::TRect src{clipped.Left - left, srcTop, clipped.Right - left, srcBottom};
  const plat::SurfaceLock lock = back->Lock();
  BlitAdditive565(FPicture.FPixels, lock.Bits, src, clipped.Left, clipped.Top, 0, FPicture.FPitch,
                  lock.Pitch);
  back->Unlock();
}

void TMorv_SeaRain::Tick() {
  const uint32_t now = qel_NowTime;
  if (now - FLastFrameTime > 60) {
    FFrame = FFrame >= FLastFrame ? 0 : static_cast<uint8_t>(FFrame + 1);
    FLastFrameTime = now;
  }
}

void TMorv_SeaRain::Draw() {
  Tick();
  const Tqel_Mem8bit& p = (*FFrames)[FFrame % 5];
  if (!p.FPixels || !qel_FrameBuffer.FPixels) return;
  qel_FrameBuffer.DrawAdditive(FX, FY, p, Keying::On);
}
