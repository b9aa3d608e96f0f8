#include "features/housing/pelk_kdraw.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "app/shell/game_set.h"
#include "features/housing/kpelk_cache_pic.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "platform/fs.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"

namespace {

// A grid size that holds every ground's cells, for a map whose scene is
// missing: the objects are shown on black rather than not at all.
constexpr int32_t kHQFallbackW = 6400;
constexpr int32_t kHQFallbackH = 3200;

int32_t HQSceneNumberOf(const std::string& name) {
  int32_t n = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc() && end == name.data() + name.size() ? n : 0;
}

bool InHQGrid(int64_t x, int64_t y) {
  return x >= 0 && x < kHQGrid && y >= 0 && y < kHQGrid;
}

size_t CellMapIndex(int x, int y, int layer) {
  return (static_cast<size_t>(x) * kHQGrid + static_cast<size_t>(y)) * 3 +
         static_cast<size_t>(layer);
}

uint8_t HQSceneKind() {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : uint8_t{kSceneKindHeadquarters};
}

// The picture a damaged object shows instead of its own (state 3 or 4), by
// model and picture range; false when the object's picture is not drawn.
bool DamagedPicture(uint16_t model, int state, uint16_t p, uint16_t& q, int32_t& dx,
                    int32_t& dy) {
  dx = dy = 0;
  auto in = [p](int a, int b) { return p >= a && p <= b; };
  auto to = [&q, p](int add) {
    q = static_cast<uint16_t>(p + add);
    return true;
  };
  const bool four = state == 4;
  switch (model) {
    case 45023:
      if (in(356, 358)) return to(four ? 6 : 3);
      if (four && in(359, 361)) return to(3);
      return false;
    case 45024:
      if (in(365, 367)) return to(four ? 6 : 3);
      if (four && in(368, 370)) return to(3);
      return false;
    case 45025:
      if (!four) {
        if (p == 309) {
          q = 316;
          dx = -48;
          return true;
        }
        return in(305, 311) && to(7);
      }
      if (p == 309) {
        q = 323;
        dx = -48;
        dy = -16;
        return true;
      }
      if (p == 310) {
        q = 324;
        dx = -48;
        return true;
      }
      if (in(305, 311)) return to(14);
      if (p == 316) {
        q = 323;
        dx = -48;
        return true;
      }
      return in(312, 318) && to(7);
    case 45026:
      if (in(326, 330)) return to(four ? 10 : 5);
      return four && in(331, 335) && to(5);
    case 45027:
      if (in(341, 345)) return to(four ? 10 : 5);
      return four && in(346, 350) && to(5);
    case 45028:
      if (in(18, 20) || in(33, 35)) return to(four ? 6 : 3);
      return four && (in(21, 23) || in(36, 38)) && to(3);
    case 45029:
      return !four && (in(27, 29) || in(42, 44)) && to(3);
    default:
      return false;
  }
}

}  // namespace

uint8_t HQBlockClassOfType(uint8_t type) {
  if (type <= 3) return 1;
  if (type <= 5) return 2;
  return 0;
}

TPelk_KDraw::TPelk_KDraw() : FCellMap(ZeroedBlock<TCellMapCell>(kCellMapCells)) {
  for (auto& list : FLists) list.assign(kDrawListCells, TDrawCell());
  SetAllWalk(true);
  std::mt19937 random(std::random_device{}());
  for (uint8_t& phase : FPhases) phase = static_cast<uint8_t>(random() % 100);
  if (plat::FileExists(plat::ResolvePath(qel_SharePath + "Pic\\Pelk_Kbjs.pkb"))) LoadPieceFiles();
  FCache = std::make_unique<TKPelk_CachePic>(*this);
  FStore = std::make_unique<TPelk_KBuildingNPC>(this);
  InitObjectGroups();
  std::unique_ptr<Tqel_MrgFile> tenth = OpenArchiveIfPresent("pic\\Tenth.mrg");
  for (int i = 0; i < kHQTenthCount; ++i) {
    auto pic = std::make_unique<Tqel_Mem8bit>();
    if (tenth) LoadPalettePicture(*tenth, std::to_string(kHQTenthFirst + i), *pic);
    FTenth[static_cast<size_t>(i)] = std::move(pic);
  }
  if (!qel_KDraw) qel_KDraw = this;
  if (!qel_KBuildingNPC) qel_KBuildingNPC = FStore.get();
}

void TPelk_KDraw::LoadPieceFiles() {
  FFiles.Load("pic\\pelk_Kbjs.pkb", "pic\\pelk_Kcbs.pkb");
}

void TPelk_KDraw::InitObjectGroups() {
  FGroups = THQObjectGroups();
  FSiegeA = FSiegeC = 0;
  FSiegeAAt = FSiegeCAt = 0;
}

TPelk_KDraw::~TPelk_KDraw() {
  if (qel_KDraw == this) qel_KDraw = nullptr;
  if (qel_KBuildingNPC == FStore.get()) qel_KBuildingNPC = nullptr;
}

namespace {

constexpr uint8_t kSiegeBattleKind = 5;
constexpr uint32_t kSiegeStepMs = 80;

struct TSiegeStrip {
  int Tenth;
  int32_t Dx, Dy;
};

}  // namespace

void TPelk_KDraw::DrawSiegeEffects(uint16_t p, int32_t sx, int32_t sy, int state) {
  const TBattleStateService* battle = qel_BattleStateService;
  if (!battle || battle->BattleKind() != kSiegeBattleKind) return;
  const uint32_t now = qel_NowTime;
  if (now - FSiegeAAt > kSiegeStepMs) {
    FSiegeA = FSiegeA >= 53 ? 0 : FSiegeA + 1;
    FSiegeAAt = now;
  }
  const bool burning =
      p == 356 || p == 357 || p == 360 || p == 363 || p == 365 || p == 366 || p == 369 || p == 372;
  if (!burning) return;
  if (now - FSiegeCAt > kSiegeStepMs) {
    FSiegeC = FSiegeC >= 16 ? 0 : FSiegeC + 1;
    FSiegeCAt = now;
  }
  if (!qel_FrameBuffer.FPixels) return;
  // One frame of a strip: frame f of width w from x0 on, drawn added to the
  // picture under it.
  const auto strip = [&](const TSiegeStrip& s, int frame, int32_t x0, int32_t w, int32_t h) {
    const Tqel_Mem8bit* pic = Tenth(s.Tenth);
    if (!pic || !pic->FPixels) return;
    const int32_t left = x0 + frame * w;
    qel_FrameBuffer.DrawAdditiveRect(sx + s.Dx, sy + s.Dy, *pic, {left, 0, left + w, h},
                                     Keying::On);
  };
  const int a = FSiegeA, c = FSiegeC;
  // The A-counted flames: three pictures in turn, each from its first frame.
  const auto flameOfA = [a](int first) {
    return a <= 13 ? first : a <= 33 ? first + 1 : first + 2;
  };
  const int frameOfA = a <= 13 ? a : a <= 33 ? a - 14 : a - 34;
  if (p == 356) {
    static constexpr TSiegeStrip kLow[] = {{39, -127, 201}, {36, 127, 201}};
    static constexpr TSiegeStrip kAll[] = {{39, -116, 6},   {39, -118, 66}, {39, -122, 132},
                                           {39, -127, 201}, {36, 116, 6},   {36, 118, 66},
                                           {36, 122, 132},  {36, 127, 201}};
    if (state == 4)
      for (const TSiegeStrip& s : kLow) strip(s, c, 7, 192, 130);
    else
      for (const TSiegeStrip& s : kAll) strip(s, c, 7, 192, 130);
  } else if (p == 357 || p == 360) {
    static constexpr TSiegeStrip kAll[] = {{38, -201, 101}, {38, -203, 161}, {38, -207, 227},
                                           {38, -212, 295}, {37, 71, 96},    {37, 73, 156},
                                           {37, 77, 222},   {37, 82, 291}};
    for (const TSiegeStrip& s : kAll) strip(s, c, 0, 231, 143);
  } else if (p == 363) {
    strip({38, -212, 295}, c, 0, 231, 143);
    strip({37, 82, 291}, c, 0, 231, 143);
  } else if (p == 365) {
    const int left = a <= 13 ? 30 : a <= 33 ? 30 : 32;
    const int right = flameOfA(33);
    if (state == 4) {
      strip({left, -66, 239}, frameOfA, 0, 147, 92);
      strip({right, 102, 237}, frameOfA, 0, 147, 92);
    } else {
      for (int k = 0; k < 3; ++k) {
        strip({left, -66, 147 + 46 * k}, frameOfA, 0, 147, 92);
        strip({right, 102, 145 + 46 * k}, frameOfA, 0, 147, 92);
      }
    }
  } else if ((p == 366 || p == 369) && state < 4) {
    for (int k = 0; k < 3; ++k) {
      strip({flameOfA(24), -154, 177 + 46 * k}, frameOfA, 0, 185, 151);
      strip({flameOfA(27), 62, 175 + 46 * k}, frameOfA, 0, 185, 143);
    }
  } else if (p == 372) {
    strip({flameOfA(24), -154, 269}, frameOfA, 0, 185, 151);
    strip({flameOfA(27), 62, 267}, frameOfA, 0, 185, 143);
  }
}

const Tqel_Mem8bit* TPelk_KDraw::Tenth(int number) const {
  const int i = number - kHQTenthFirst;
  if (i < 0 || i >= kHQTenthCount) return nullptr;
  return FTenth[static_cast<size_t>(i)].get();
}

int TPelk_KDraw::ObjectsAtCell(const TPelk_KBuildingNPC& layout, int major, int minor) {
  FResults.clear();
  const int count = std::min(layout.ObjectCount(), kHQLayoutEntries);
  for (int i = 0; i < count; ++i) {
    const FurnitureEntry& e = layout.Entry(i);
    if (e.Kind == 0) continue;
    // Widths and depths are taken as 64-bit sums, so a huge one holds no
    // surprise.
    const int64_t m0 = int64_t{e.X} - e.XExtent + 1, n0 = int64_t{e.Y} - e.YExtent + 1;
    if (major >= m0 && major <= e.X && minor >= n0 && minor <= e.Y) FResults.push_back(i);
  }
  return static_cast<int>(FResults.size());
}

// ------------------------------------------------------------------ set-up

void TPelk_KDraw::SetUpMap(int32_t map) {
  FMap = map;
  std::string scene;
  auto grounds = [this] {
    FHallA = FHallB = TFloorRect();
    FPlaceRect = {21, 45, 86, 84};
    FFloorRect = {20, 45, 93, 84};
  };
  if (HQSiegeRunning()) {
    scene = "1234";
    grounds();
  } else if (map / 100 == 96) {
    FHallA = FHallB = TFloorRect();
    if (map >= 9606 && map <= 9613) {
      scene = std::to_string(map);
    } else if (map >= 9601 && map <= 9605) {
      scene = "1234";
      grounds();
    }
  } else if (map / 100 == 97) {
    scene = "1235";
    FHallA = {49, 44, 72, 54};
    FHallB = {45, 46, 55, 71};
    FPlaceRect = {62, 60, 77, 81};
    FFloorRect = {62, 60, 79, 81};
  }
  FSceneName = scene;
  int32_t w = 0, h = 0;
  if (qel_SceneHandle && !scene.empty()) {
    qel_SceneHandle->LoadScene(scene);
    if (qel_SceneHandle->HoldsScene(HQSceneNumberOf(scene))) {
      w = qel_SceneHandle->SceneWidth();
      h = qel_SceneHandle->SceneHeight();
    }
  }
  if (w <= 0 || h <= 0) {
    WriteErrorLogLine("headquarters map " + std::to_string(map) + ": scene " + scene +
                      " missing; shown without its ground");
    w = kHQFallbackW;
    h = kHQFallbackH;
  }
  FW = w;
  FH = h;
  FStore->ShowLayout();
}

void TPelk_KDraw::SetGroupOf(int kind) {
  FGroup = static_cast<int16_t>(GroupOfKind(kind));
}

int TPelk_KDraw::GroupOfKind(int kind) const {
  return FGroups.GroupOfKind(HQGroupSetNow(), kind);
}

void TPelk_KDraw::SelectPiece(int kind) {
  FKind = static_cast<int16_t>(kind);
  SetGroupOf(kind);
  LoadPieceDef(kind);
}

void TPelk_KDraw::LoadPieceDef(int kind) {
  // A kind the piece file lacks selects a piece without cells or extents.
  FFiles.ReadPiece(kind, FPiece);
  if (kind >= 98 && kind <= 104) FPiece.Type = 1;
  if (kind >= 105 && kind <= 108) FPiece.Type = 7;
  if (kind >= 109 && kind <= 159) FPiece.Type = 1;
}

void TPelk_KDraw::ClearDrawing() {
  for (size_t l = 0; l < FLists.size(); ++l) {
    std::fill(FLists[l].begin(), FLists[l].end(), TDrawCell());
    FListCounts[l] = 0;
  }
  std::fill_n(FCellMap.get(), kCellMapCells, TCellMapCell());
  FOverflowLogged = false;
}

void TPelk_KDraw::AddPieceCells(int x, int y, int entry, bool sort) {
  if (!InHQGrid(x, y)) return;
  const int list = BlockClass();
  if (FKind == 1 || FKind == 2) {
    static std::mt19937 random(std::random_device{}());
    const auto picture = static_cast<uint16_t>((FKind == 1 ? 1 : 4) + random() % 3);
    FCellMap[CellMapIndex(x, y, list)] = {picture, entry};
    AddCell(picture, x, y, entry, list, sort);
    return;
  }
  for (const PieceCell& c : FPiece.Cells) {
    const int64_t cx = int64_t{x} + c.Dx, cy = int64_t{y} + c.Dy;
    if (!InHQGrid(cx, cy)) continue;
    AddCell(c.Picture, static_cast<int>(cx), static_cast<int>(cy), entry, list, sort);
  }
}

void TPelk_KDraw::PutPieceCells(int x, int y, int entry) {
  AddPieceCells(x, y, entry, false);
}

int TPelk_KDraw::AddStoredPiece(int x, int y) {
  if (!InHQGrid(x, y)) return -1;
  const int n = FStore->AddStoredObject(FKind, x, y, BlockClass(), FPiece.XExtent, FPiece.YExtent);
  if (n >= 0) AddPieceCells(x, y, n, true);
  return n;
}

int TPelk_KDraw::PlaceHQObject(uint8_t kind, uint8_t x, uint8_t y) {
  if (kind != FKind) SelectPiece(kind);
  return AddStoredPiece(x, y);
}

int TPelk_KDraw::PlaceHQEditObject(uint8_t kind, uint8_t x, uint8_t y) {
  if (kind != FKind) SelectPiece(kind);
  return AddEditPiece(x, y);
}

int TPelk_KDraw::AddEditPiece(int x, int y) {
  if (!InHQGrid(x, y)) return -1;
  const int n = FStore->AddEditObject(FKind, x, y, BlockClass(), FPiece.XExtent, FPiece.YExtent);
  if (n >= 0) AddPieceCells(x, y, n, true);
  return n;
}

void TPelk_KDraw::AddCell(uint16_t picture, int x, int y, int entry, int list, bool sort) {
  int& count = FListCounts[static_cast<size_t>(list)];
  if (count >= kDrawListCells) {
    if (!FOverflowLogged)
      WriteErrorLogLine("headquarters drawer: drawing list " + std::to_string(list) +
                        " full; further cells not drawn");
    FOverflowLogged = true;
    return;
  }
  TDrawCell& cell = FLists[static_cast<size_t>(list)][static_cast<size_t>(count)];
  cell = TDrawCell();
  cell.Picture = picture;
  cell.X = x;
  cell.Y = y;
  cell.Owner = static_cast<uint16_t>(entry);
  const Tqel_Mem8bit& pic = FCache->GetSlot(picture);
  const int32_t half = pic.FWidth >= 97 ? pic.FWidth / 2 : 0;
  int32_t mx = 0, my = 0;
  CellToMap(x, y, mx, my);
  const TPictureRecord& r = FFiles.Record(picture);
  cell.SortX = r.Anchor == 1 ? mx - half + 48 : mx - half;
  cell.SortY = my - r.YOffset;
  ++count;
  if (sort) SortList(list);
}

void TPelk_KDraw::SortAllLists() {
  for (int list = 0; list < 3; ++list) SortList(list);
}

void TPelk_KDraw::SortList(int list) {
  SortDrawCells(FLists[static_cast<size_t>(list)].data(), FListCounts[static_cast<size_t>(list)]);
}

uint16_t TPelk_KDraw::WallPictureAt(int x, int y, int layer) const {
  if (!InHQGrid(x, y) || layer < 0 || layer > 2) return 0;
  return FCellMap[CellMapIndex(x, y, layer)].Picture;
}

int TPelk_KDraw::WallEntryAt(int x, int y, int layer) const {
  if (!InHQGrid(x, y) || layer < 0 || layer > 2) return -1;
  return FCellMap[CellMapIndex(x, y, layer)].Entry;
}

uint8_t TPelk_KDraw::NextPhase(uint8_t frames) {
  uint8_t& phase = FPhases[static_cast<size_t>(FPhaseCursor)];
  if (FFrameCounter % 2 == 0) phase = static_cast<uint8_t>((phase + 1) % frames);
  const auto shown = static_cast<uint8_t>(phase % frames);
  FPhaseCursor = (FPhaseCursor + 1) % static_cast<int>(FPhases.size());
  return shown;
}

// ------------------------------------------------------------------ drawing

void TPelk_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  if (!qel_SceneHandle || FSceneName.empty() ||
      !qel_SceneHandle->HoldsScene(HQSceneNumberOf(FSceneName)))
    return;
  int32_t count = 0;
  static TPTarray unused;
  unused.clear();
  qel_SceneHandle->DrawGround(viewX, viewY, count, unused);
}

void TPelk_KDraw::DrawCellPicture(int32_t viewX, int32_t viewY, int state, int entry, int tintRow,
                                  int tintCol, uint16_t picture, int layer, int x, int y) {
  if (picture < 1 || picture > 6) {
    FCache->DrawPicture(viewX, viewY, state, entry, tintRow, tintCol, picture, layer, x, y);
    return;
  }
  const bool battle = HQSceneKind() == kSceneKindBattle;
  // A neighbouring wall that fell in a battle joins nothing.
  auto wall = [&](int nx, int ny, int lo, int hi) {
    const uint16_t q = WallPictureAt(nx, ny, layer);
    if (q < lo || q > hi) return false;
    if (battle) {
      const int e = WallEntryAt(nx, ny, layer);
      if (FStore->Entry(e).State == 2) return false;
    }
    return true;
  };
  auto draw = [&](uint16_t p, int32_t lift) {
    FCache->DrawPicture(viewX, viewY + lift, state, entry, tintRow, tintCol, p, layer, x, y);
  };
  if (picture <= 3) {
    const int sum = (wall(x + 1, y, 1, 3) ? 2 : 0) + (wall(x, y + 1, 1, 3) ? 1 : 0);
    const auto p = picture;
    if (sum == 0) draw(7, 0);
    if (sum == 1) draw(static_cast<uint16_t>(p + 3), 0);
    if (sum == 2) draw(p, 0);
    if (sum >= 1) draw(static_cast<uint16_t>(p + 7), 160);
    return;
  }
  const int sum = (wall(x + 1, y, 4, 6) ? 4 : 0) + (wall(x, y + 1, 4, 6) ? 2 : 0) +
                  (wall(x - 1, y, 4, 6) ? 1 : 0) + (wall(x, y - 1, 4, 6) ? 8 : 0);
  if (sum == 5)
    draw(static_cast<uint16_t>(picture + 7), 0);
  else if (sum == 10)
    draw(static_cast<uint16_t>(picture + 10), 0);
  else
    draw(17, 0);
}

bool TPelk_KDraw::IsCellOnScreen(int32_t viewX, int32_t viewY, const TDrawCell& c, int entry,
                                 int mode) const {
  int32_t mx = 0, my = 0;
  CellToMap(c.X, c.Y, mx, my);
  const int32_t sx = mx - viewX, sy = my - viewY;
  const int64_t bottom = int64_t{600} * mode + int64_t{32} * FStore->Entry(entry).DrawMargin;
  return sx >= -296 && sx <= 999 && sy >= -32 && sy < bottom;
}

void TPelk_KDraw::DrawObjectCell(int32_t viewX, int32_t viewY, int tintRow, int tintCol,
                                 int index) {
  if (index < 0 || index >= FListCounts[1]) return;
  const TDrawCell& c = FLists[1][static_cast<size_t>(index)];
  const int entry = c.Owner;
  const int s = HQCurrentSlot();
  if (s < 0) return;
  const FurnitureEntry& e = FStore->Slot(s)[static_cast<size_t>(entry)];
  if (HQSiegeRunning()) {
    if (e.State == 0)
      DrawCellPicture(viewX, viewY, 0, entry, tintRow, tintCol, c.Picture, 1, c.X, c.Y);
    else if (e.State <= 2)
      DrawCellPicture(viewX, viewY, e.State, entry, 0, 0, 916, 1, c.X, c.Y);
    return;
  }
  const int32_t m = OwnMapNumber();
  if (!IsCellOnScreen(viewX, viewY, c, entry, m >= 9606 && m <= 9613 ? 2 : 1)) return;
  if (e.State >= 3) {
    uint16_t q = 0;
    int32_t dx = 0, dy = 0;
    if (!DamagedPicture(e.Model, e.State, c.Picture, q, dx, dy)) return;
    // A shift left and up moves the view the other way.
    DrawCellPicture(viewX - dx, viewY - dy, e.State, entry, tintRow, tintCol, q, 1, c.X, c.Y);
    return;
  }
  if (e.State == 0)
    DrawCellPicture(viewX, viewY, 0, entry, tintRow, tintCol, c.Picture, 1, c.X, c.Y);
  else
    DrawCellPicture(viewX, viewY, e.State, entry, 0, 0, 916, 1, c.X, c.Y);
}

void TPelk_KDraw::DrawTrapCell(int32_t viewX, int32_t viewY, int tintRow, int tintCol, int index) {
  if (index < 0 || index >= FListCounts[2]) return;
  const TDrawCell& c = FLists[2][static_cast<size_t>(index)];
  const int s = HQCurrentSlot();
  if (s < 0 || !IsCellOnScreen(viewX, viewY, c, c.Owner, 1)) return;
  if (FStore->Slot(s)[c.Owner].State != 0) return;
  DrawCellPicture(viewX, viewY, 0, c.Owner, tintRow, tintCol, c.Picture, 1, c.X, c.Y);
}

void TPelk_KDraw::DrawForMap(int32_t viewX, int32_t viewY, std::vector<int>& out) {
  FPhaseCursor = 0;
  FFrameCounter = (FFrameCounter + 1) % 100;
  if (qel_MenuHandler) {
    FMouseX = qel_MenuHandler->MouseX;
    FMouseY = qel_MenuHandler->MouseY;
  }
  FViewX = viewX;
  FViewY = viewY;
  MapToCell(viewX, viewY, FViewCellX, FViewCellY);
  DrawGround(viewX, viewY);
  // The floor layer lies under everything; each picture hovers as its own
  // object.
  for (int i = 0; i < FListCounts[0]; ++i) {
    const TDrawCell& c = FLists[0][static_cast<size_t>(i)];
    DrawCellPicture(viewX, viewY, 0, c.Owner, 0, 0, c.Picture, 0, c.X, c.Y);
  }
  for (int i = 0; i < FListCounts[1]; ++i) {
    const TDrawCell& c = FLists[1][static_cast<size_t>(i)];
    int32_t mx = 0, my = 0;
    CellToMap(c.X, c.Y, mx, my);
    if (mx >= viewX - 400 && mx <= viewX + 1200 && my >= viewY - 600 && my <= viewY + 1200)
      out.push_back(i);
  }
}

bool TPelk_KDraw::MapSize(int32_t& width, int32_t& height) const {
  if (!HasMap()) return false;
  width = FW;
  height = FH;
  return true;
}

void TPelk_KDraw::CollectCells(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) {
  static std::vector<int> indexes;
  indexes.clear();
  DrawForMap(viewX, viewY, indexes);
  for (int i : indexes) {
    const TDrawCell& c = FLists[1][static_cast<size_t>(i)];
    out.push_back(TMapElement{i, c.SortX, c.SortY});
  }
}

void TPelk_KDraw::DrawCell(int32_t viewX, int32_t viewY, int32_t index) {
  DrawObjectCell(viewX, viewY, 0, 0, index);
}
