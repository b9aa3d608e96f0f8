// The ground of the world map: textures per ground kind, the tile cache that
// scrolls with the view, soft transitions where kinds meet, water phases,
// scrolling maze-road ground, and the coast, road and mountain overlays.
#include <algorithm>
#include <exception>

#include "foundation/files/program_logs.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_archives.h"

using namespace worldmap;

namespace {

constexpr int32_t kCacheDrawCols = 18;  // cache columns 1..18
constexpr int32_t kCacheDrawRows = 13;  // cache rows 1..13
constexpr int32_t kScrollW = 432, kScrollH = 336;

bool Skipped(uint8_t v) {
  return v == 0 || v == 46 || v == 92;
}

int32_t PositiveMod(int32_t a, int32_t m) {
  const int32_t r = a % m;
  return r < 0 ? r + m : r;
}

const char* SlotTextureName(int32_t slot) {
  for (const GroundKind& k : kGroundKinds)
    if (k.slot == slot) return k.texture;
  return "";
}

// On alternative-water maps the six water textures come from their own set.
std::string TextureNameFor(int32_t slot, bool altWater) {
  static constexpr struct {
    int32_t slot;
    const char* name;
  } kAlt[] = {{18, "water7"},  {19, "water8"},  {20, "water9"},
              {23, "water10"}, {24, "water11"}, {25, "water12"}};
  if (altWater)
    for (const auto& a : kAlt)
      if (a.slot == slot) return a.name;
  return SlotTextureName(slot);
}

// Decodes the whole 480 x 384 texture; a missing or unreadable entry gives a
// black texture of the full size, so tiles never read past a short picture.
std::unique_ptr<Tqel_PlainPic> DecodeTexture(Tqel_MrgFile* archive, int32_t index) {
  auto pic = std::make_unique<Tqel_PlainPic>(kTextureW, kTextureH);
  if (!archive || index < 0) {
    std::fill_n(pic->FPixels, kTextureW * kTextureH, 0);
    return pic;
  }
  TIJL_JpgToBmp decoder;
  try {
    decoder.LoadFromMrg(index, *archive);
  } catch (const std::exception& e) {
    WriteErrorLogLine(archive->DiskPath() + ": " + e.what());
  }
  decoder.DecodeRectToPic(*pic, TRect{0, 0, kTextureW, kTextureH});
  if (pic->FWidth != kTextureW || pic->FHeight != kTextureH) pic->SetSize(kTextureW, kTextureH);
  return pic;
}

}  // namespace

void TPelk_Draw::FreeGroundTextures() {
  FTextures.clear();
  FSlotPicture.fill(-1);
  FTexturesLoaded = false;
}

void TPelk_Draw::LoadGroundTextures() {
  FreeGroundTextures();
  std::array<bool, kTextureSlots> used{};
  auto mark = [&](int32_t kind) {
    const int32_t slot = KindSlot(kind);
    if (slot >= 0) used[static_cast<size_t>(slot)] = true;
  };
  for (int32_t tx = 0; tx < FW; ++tx)
    for (int32_t ty = 0; ty < FH; ++ty) {
      const int32_t kind = Cell(tx, ty).kind;
      if (IsAnimatedWater(kind))
        for (int32_t phase = 0; phase < 3; ++phase) mark(PhaseKind(kind, phase));
      else
        mark(kind);
    }
  std::unique_ptr<Tqel_MrgFile> archives[2] = {OpenArchiveIfPresent(kTextureArchives[0]),
                                               OpenArchiveIfPresent(kTextureArchives[1])};
  int32_t n = 0;
  for (int32_t slot = 0; slot < kTextureSlots; ++slot) {
    if (!used[static_cast<size_t>(slot)]) continue;
    FSlotPicture[static_cast<size_t>(slot)] = n++;
    const std::string name = TextureNameFor(slot, FAltWater);
    Tqel_MrgFile* holder = nullptr;
    int32_t index = -1;
    for (auto& a : archives)
      if (a && (index = a->IndexOf(name)) >= 0) {
        holder = a.get();
        break;
      }
    // The player is told which texture is missing; the map still loads.
    if (!holder) plat::MessageBox(name + plat::Utf8ToGbk("缺图"), "");
    FTextures.push_back(DecodeTexture(holder, index));
  }
  std::unique_ptr<Tqel_MrgFile> base = OpenArchiveIfPresent(kDefaultTextureArchive);
  const int32_t baseIndex = base ? base->IndexOf(kDefaultTextureEntry) : -1;
  if (baseIndex < 0) WriteErrorLogLine(std::string(kDefaultTextureEntry) + plat::Utf8ToGbk("缺图"));
  FTextures.push_back(DecodeTexture(base.get(), baseIndex));
  FTexturesLoaded = true;
}

const Tqel_PlainPic* TPelk_Draw::TexturePictureOf(int32_t kind, int32_t phase) const {
  if (!FTexturesLoaded || FTextures.empty()) return nullptr;
  const int32_t slot = KindSlot(PhaseKind(kind, phase));
  if (slot >= 0) {
    const int32_t i = FSlotPicture[static_cast<size_t>(slot)];
    if (i >= 0) return FTextures[static_cast<size_t>(i)].get();
  }
  return FTextures.back().get();
}

void TPelk_Draw::TextureSourceOf(int32_t tx, int32_t ty, int32_t kind, int32_t& x,
                                 int32_t& y) const {
  if (IsScrollingKind(kind)) {
    x = (PositiveMod(tx, 9) * kTile + FScrollX) % kScrollW;
    y = (PositiveMod(ty, 7) * kTile + FScrollY) % kScrollH;
  } else {
    x = PositiveMod(tx, FRepeatX) * kTile;
    y = PositiveMod(ty, FRepeatY) * kTile;
  }
}

TPelk_CahPic& TPelk_Draw::CacheCellPic(int32_t col, int32_t row) {
  TPelk_CahPic& pic =
      *static_cast<TPelk_CahPic*>(static_cast<Tqel_CahPic*>(FCache.GetCell(col, row).Obj));
  pic.EnsureSized();
  return pic;
}

void TPelk_Draw::SetView(int32_t viewX, int32_t viewY) {
  FViewX = viewX;
  FViewY = viewY;
  FViewTileX = viewX / kTile;
  FViewTileY = viewY / kTile;
  FSubX = viewX % kTile;
  FSubY = viewY % kTile;
}

void TPelk_Draw::DrawMap(int32_t viewX, int32_t viewY, std::vector<int32_t>& standing) {
  SetView(viewX, viewY);
  FPickedSpot = -1;
  if (FLastTileX == -1 && FLastTileY == -1)
    FCache.ResetPics(FViewTileX - 1, FViewTileY - 1);
  else if (FViewTileX != FLastTileX || FViewTileY != FLastTileY)
    FCache.ScrollPics(FViewTileX - 1, FViewTileY - 1);

  if (FAltWater) {
    const uint32_t now = FHost->NowMs();
    if (now - FPhaseTime > 1200) {
      FWaterPhase = (FWaterPhase + 1) % 3;
      FPhaseTime = now;
    }
  } else {
    FWaterPhase = (FFrame % 20) / 7;
  }

  if (FTarget && FTarget->FPixels) {
    if (FTexturesLoaded) RenderGround();
    for (int32_t col = 1; col <= kCacheDrawCols; ++col)
      for (int32_t row = 1; row <= kCacheDrawRows; ++row) {
        TPelk_CahPic& pic = CacheCellPic(col, row);
        FTarget->Draw((col - 1) * kTile - FSubX, (row - 1) * kTile - FSubY,
                      pic.Pics[std::clamp(pic.FrameIndex, 0, 2)], Keying::Off);
      }
    DrawCoastOverlay();
    if (FMazeRoad)
      DrawRoadOverlay();
    else
      DrawMountainOverlay();
    DrawLayer(0, viewX, viewY);
  }
  CollectStandingObjects(standing);

  FFrame = (FFrame + 1) % 100;
  if (FMazeRoad && FFrame % 6 == 0) {
    // Kept within one texture period so a long stay cannot overflow.
    FScrollX = PositiveMod(FScrollX - FScrollStepX, kScrollW);
    FScrollY = PositiveMod(FScrollY - FScrollStepY, kScrollH);
  }
  FLastTileX = FViewTileX;
  FLastTileY = FViewTileY;
}

void TPelk_Draw::RenderGround() {
  for (int32_t x = FViewTileX; x <= FViewTileX + kCacheDrawCols - 1; ++x)
    for (int32_t y = FViewTileY; y <= FViewTileY + kCacheDrawRows - 1; ++y) {
      const WorldMapCell& cell = Cell(x, y);
      if (cell.skip != 0) continue;
      TPelk_CahPic& pic = CacheCellPic(x - FViewTileX + 1, y - FViewTileY + 1);
      const int32_t phase = IsAnimatedWater(cell.kind) ? FWaterPhase : 0;
      pic.FrameIndex = phase;
      if (!FMazeRoad && pic.FrameBuilt[phase]) continue;
      const Tqel_PlainPic* texture = TexturePictureOf(cell.kind, phase);
      int32_t sx = 0, sy = 0;
      TextureSourceOf(x, y, cell.kind, sx, sy);
      Tqel_PlainPic& target = pic.Pics[phase];
      DrawSourceRect(target, 0, 0, *texture, TRect{sx, sy, sx + kTile, sy + kTile}, Keying::Off);
      pic.FrameBuilt[phase] = 1;
      BlendNeighbours(x, y, phase, target);
      ++FRenderedTiles;
    }
}

void TPelk_Draw::BlendNeighbours(int32_t x, int32_t y, int32_t phase, Tqel_PlainPic& target) {
  // Without the mask sheet a transition would paint the whole tile over.
  if (!FMask.FPixels) return;
  const WorldMapCell& own = Cell(x, y);
  // Kinds outside the table count as the lowest priority.
  const int32_t ownPriority = std::max(KindIndex(own.kind), 0);
  struct Record {
    int32_t priority, kind, variant, maskRow;
  };
  static constexpr int32_t kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr int32_t kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  Record r[8];
  for (int32_t j = 0; j < 8; ++j) {
    const int32_t nx = x + kDx[j], ny = y + kDy[j];
    if (nx >= 0 && nx < FW && ny >= 0 && ny < FH) {
      const WorldMapCell& c = Cell(nx, ny);
      r[j] = Record{std::max(KindIndex(c.kind), 0), c.kind, c.variant, 7 - j};
    } else {
      r[j] = Record{0, 0, 0, 7 - j};
    }
  }
  for (int32_t i = 0; i < 8; ++i)
    for (int32_t k = i + 1; k < 8; ++k)
      if (r[k].priority < r[i].priority) std::swap(r[i], r[k]);
  for (const Record& n : r) {
    if (n.priority <= ownPriority) continue;
    // Water never blends into water: the waves would show seams.
    if (n.kind >= 80 && n.kind <= 94 && own.kind >= 80 && own.kind <= 94) continue;
    // A variant past the mask sheet has no piece: without one the whole
    // neighbour would be painted over the tile.
    if ((n.variant + 1) * kTile > FMask.FWidth || (n.maskRow + 1) * kTile > FMask.FHeight) continue;
    const Tqel_PlainPic* texture = TexturePictureOf(n.kind, phase);
    int32_t sx = 0, sy = 0;
    TextureSourceOf(x, y, n.kind, sx, sy);
    DrawSourceRect(FScratch, 0, 0, *texture, TRect{sx, sy, sx + kTile, sy + kTile}, Keying::Off);
    DrawSourceRect(FScratch, 0, 0, FMask,
                   TRect{n.variant * kTile, n.maskRow * kTile, n.variant * kTile + kTile,
                         n.maskRow * kTile + kTile},
                   Keying::On);
    target.Draw(0, 0, FScratch, Keying::On);
  }
}

void TPelk_Draw::DrawCoastOverlay() {
  if (!FCoast.FPixels) return;
  struct Piece {
    int32_t width, top, bottom, shift;
  };
  // Pieces 1..14 of the upper half; 0 marks pieces without a picture.
  static constexpr Piece kPieces[15] = {
      {0, 0, 0, 0},         {144, 0, 144, 0},    {144, 144, 288, -48},  {144, 288, 432, 0},
      {144, 432, 528, 0},   {144, 528, 672, 0},  {0, 0, 0, 0},          {144, 672, 816, 0},
      {144, 816, 912, -48}, {0, 0, 0, 0},        {144, 912, 1056, -48}, {144, 1056, 1200, -48},
      {96, 1200, 1296, 0},  {96, 1296, 1392, 0}, {96, 1392, 1488, 0}};
  for (int32_t x = FViewTileX - 2; x <= FViewTileX + FViewCols + 3; ++x) {
    if (x < 0 || x >= FW) continue;
    for (int32_t y = FViewTileY - 2; y <= FViewTileY + FViewRows + 3; ++y) {
      if (y < 0 || y >= FH) continue;
      const uint8_t v = Cell(x, y).overlay2;
      if (Skipped(v)) continue;
      int32_t p = (v - 1) / 3;
      const int32_t c = (v - 1) % 3;
      int32_t down = 0;
      if (p >= 16) {
        p -= 15;
        down = 1488;
      }
      if (p >= 15 || kPieces[p].width == 0) continue;
      const Piece& piece = kPieces[p];
      DrawSourceRect(*FTarget, (x - FViewTileX) * kTile - FSubX + piece.shift,
                     (y - FViewTileY) * kTile - FSubY, FCoast,
                     TRect{piece.width * c, piece.top + down, piece.width * c + piece.width,
                           piece.bottom + down},
                     Keying::On);
    }
  }
}

void TPelk_Draw::DrawRoadOverlay() {
  if (!FRoad.FPixels) return;
  for (int32_t x = FViewTileX - 2; x <= FViewTileX + FViewCols + 3; ++x) {
    if (x < 0 || x >= FW) continue;
    for (int32_t y = FViewTileY - 2; y <= FViewTileY + FViewRows + 3; ++y) {
      if (y < 0 || y >= FH) continue;
      const uint8_t v = Cell(x, y).overlay1;
      if (Skipped(v)) continue;
      const int32_t p = (v - 1) / 3, c = (v - 1) % 3;
      int32_t top, bottom;
      if (p >= 1 && p <= 4) {
        top = 48 * (p - 1);
        bottom = 48 * p;
      } else if (p == 5 || p == 7 || p == 10) {
        top = 48 * (p - 1);
        bottom = 48 * (p + 1);
      } else if (p == 8) {
        top = 48 * p;
        bottom = 48 * (p + 1);
      } else if (p == 11) {
        top = 48 * p;
        bottom = 48 * (p + 2);
      } else if (p >= 12 && p <= 15) {
        top = 48 * (p + 1);
        bottom = 48 * (p + 2);
      } else {
        continue;  // pieces 6 and 9 have no picture on the sheet
      }
      DrawSourceRect(*FTarget, (x - FViewTileX) * kTile - FSubX, (y - FViewTileY) * kTile - FSubY,
                     FRoad, TRect{48 * c, top, 48 * c + 48, bottom}, Keying::On);
    }
  }
}

void TPelk_Draw::DrawMountainOverlay() {
  if (!FRoad.FPixels) return;
  for (int32_t y = FViewTileY - 4; y <= FViewTileY + FViewRows + 1; ++y) {
    if (y < 0 || y >= FH) continue;
    for (int32_t x = FViewTileX; x <= FViewTileX + FViewCols + 1; ++x) {
      if (x < 0 || x >= FW) continue;
      const uint8_t v = Cell(x, y).overlay1;
      if (v < 4 || v > 45) continue;
      const int32_t p = (v - 1) / 3, c = (v - 1) % 3;
      // The cell two rows down decides how far a piece reaches; beyond the
      // grid it counts as empty.
      const uint8_t below = Cell(x, y + 2).overlay1;
      const bool empty = below == 0;
      const int32_t bp = empty ? -1 : (below - 1) / 3;
      int32_t w = 144, top = 0, bottom = 0, dx = -48, dy = 0;
      switch (p) {
        case 1:
          top = 0;
          bottom = (bp == 5 || empty) ? 240 : 144;
          break;
        case 2:
          top = 240;
          bottom = (bp == 10 || empty) ? 480 : 288;
          dx = -96;
          break;
        case 3:
          w = 96;
          top = 480;
          bottom = !empty ? 576 : 672;
          dy = 48;
          break;
        case 4:
          top = 672;
          bottom = bp == 5 ? 864 : 796;
          break;
        case 5:
          top = 864;
          bottom = (empty || bp == 5 || bp == 1) ? 1056 : (bp == 13 ? 988 : 960);
          dx = 0;
          break;
        case 6:
          w = 96;
          top = 864;
          bottom = 912;
          dy = 48;
          break;
        case 7:
          w = 96;
          top = 1056;
          bottom = bp == 5 ? 1248 : 1152;
          dy = 48;
          break;
        case 8:
          top = 1248;
          bottom = bp == 10 ? 1440 : 1382;
          dx = -96;
          break;
        case 9:
          w = 96;
          top = 1344;
          bottom = 1392;
          break;
        case 10:
          top = 1440;
          bottom = (empty || bp == 10 || bp == 2) ? 1632 : (bp == 14 ? 1564 : 1536);
          dx = -144;
          break;
        case 11:
          w = 96;
          top = 1632;
          bottom = bp == 10 ? 1824 : 1738;
          dy = 48;
          break;
        case 12:
          w = 96;
          top = 1824;
          bottom = 1920;
          break;
        case 13:
          w = 96;
          top = 1920;
          bottom = 2016;
          break;
        default:
          w = 96;
          top = 2016;
          bottom = 2108;
          break;  // 14
      }
      DrawSourceRect(*FTarget, (x - FViewTileX) * kTile - FSubX + dx,
                     (y - FViewTileY) * kTile - FSubY + dy, FRoad,
                     TRect{w * c, top, w * c + w, bottom}, Keying::On);
    }
  }
}
