#include "features/housing/dosk_kdraw.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

#include "features/housing/kdosk_cache_pic.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

namespace {

// The scene's number from its name; 0 (no scene) before a floor is set up
// or for a name that is not a number.
int32_t SceneNumberOf(const std::string& name) {
  int32_t n = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc() && end == name.data() + name.size() ? n : 0;
}

}  // namespace

TDOSK_KDraw* qel_HomeDraw = nullptr;

namespace {

struct GroupRow {
  uint16_t first, turns;
  const char* name;  // UTF-8
};
constexpr GroupRow kGroupRows[kHomeGroups] = {
    {1, 4, "大型置物柜"},  {5, 4, "小型木柜"},    {9, 4, "大型书柜"},    {13, 4, "书架"},
    {17, 4, "收购摊"},     {21, 4, "贩卖摊"},     {25, 4, "雕花木纹床"}, {29, 4, "木板床"},
    {33, 4, "桧木装饰柜"}, {37, 4, "武器装饰柜"}, {41, 4, "锦缎屏风"},   {45, 4, "木制屏风"},
    {49, 4, "红桧木桌"},   {53, 4, "杉松木桌"},   {57, 4, "红桧木椅"},   {61, 4, "杉松木椅"},
    {65, 4, "镜子"},       {69, 4, "熊皮地毯"},   {73, 2, "格纹地毯"},   {75, 1, "翠绿瓷器"},
    {76, 1, "柳树春秋"},   {77, 1, "围棋盘"}};

// A grid that holds every floor rectangle, for a house whose scene is
// missing: the furniture is shown on black rather than not at all.
constexpr int32_t kFallbackW = 1152;
constexpr int32_t kFallbackH = 800;

struct Cell {
  int x, y;
};

bool InGrid(int x, int y) {
  return x >= 0 && x < kHomeGrid && y >= 0 && y < kHomeGrid;
}

}  // namespace

const std::string& HomeGroupName(int group) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const GroupRow& r : kGroupRows) out.push_back(plat::Utf8ToGbk(r.name));
    return out;
  }();
  static const std::string none;
  return group >= 1 && group <= kHomeGroups ? names[static_cast<size_t>(group - 1)] : none;
}

int HomeGroupOfKind(int kind) {
  if (kind < 1 || kind > 77) return 0;
  for (int g = kHomeGroups; g >= 1; --g)
    if (kind >= kGroupRows[g - 1].first) return g;
  return 0;
}

int TDOSK_KDraw::GroupFirstKind(int kind) {
  const int g = HomeGroupOfKind(kind);
  return g ? kGroupRows[g - 1].first : 0;
}

void SortDrawCells(TDrawCell* cells, int count) {
  // Stable: cells of equal keys keep the order they were added in.
  std::stable_sort(cells, cells + count, [](const TDrawCell& a, const TDrawCell& b) {
    return a.SortY != b.SortY ? a.SortY < b.SortY : a.SortX < b.SortX;
  });
}

// ------------------------------------------------------------------ set-up

TDOSK_KDraw::TDOSK_KDraw() {
  for (auto& list : FLists) list.assign(kDrawListCells, TDrawCell());
  ClearWalkMap(true);
  std::mt19937 random(std::random_device{}());
  for (uint8_t& phase : FPhases) phase = static_cast<uint8_t>(random() % 100);
  if (plat::FileExists(plat::ResolvePath(qel_SharePath + "Pic\\Dosk_Kbjs.pkb"))) LoadPieceFiles();
  FCache = std::make_unique<TKDOSK_CachePic>(*this);
  FStore = std::make_unique<TDOSK_KBuildingNPC>(*this);
  InitModelGroups();
  static const char* const kDoorNames[4] = {"210902", "210903", "210906", "210904"};
  std::unique_ptr<Tqel_MrgFile> scene6 = OpenArchiveIfPresent("pic\\Scene6.mrg");
  for (size_t i = 0; i < FDoors.size(); ++i) {
    FDoors[i] =
        scene6 ? LoadPalettePicture(*scene6, kDoorNames[i]) : std::make_unique<Tqel_Mem8bit>();
  }
  qel_HomeDraw = this;
  qel_HomeLayout = FStore.get();
}

TDOSK_KDraw::~TDOSK_KDraw() {
  if (qel_HomeDraw == this) qel_HomeDraw = nullptr;
  if (qel_HomeLayout == FStore.get()) qel_HomeLayout = nullptr;
}

void TDOSK_KDraw::InitModelGroups() {
  for (int g = 0; g < kHomeGroups; ++g) {
    FGroups[static_cast<size_t>(g)].FirstKind = kGroupRows[g].first;
    FGroups[static_cast<size_t>(g)].Turns = kGroupRows[g].turns;
    FGroups[static_cast<size_t>(g)].Stock = 0;
  }
}

uint8_t TDOSK_KDraw::SizeClassOfKind(int k) {
  if ((k >= 3 && k <= 6) || (k >= 9 && k <= 11)) return 4;
  if (k == 12 || k == 13 || k == 17 || k == 18) return 5;
  if ((k >= 14 && k <= 16) || k == 19 || k == 20) return 7;
  if (k == 1 || k == 2 || k == 7 || k == 8) return 1;
  return 0;
}

int TDOSK_KDraw::GroupOfKind(int kind) const {
  if (!IsHomeFloorMap(OwnMapNumber())) return 0;
  for (const TModelGroup& g : FGroups)
    if (kind >= g.FirstKind && kind < g.FirstKind + g.Turns) return g.FirstKind;
  return 0;
}

void TDOSK_KDraw::LoadHouse(uint32_t m) {
  const int houseKind = qel_HomeHandle ? qel_HomeHandle->FStyle : 0;
  if (const uint8_t c = SizeClassOfKind(houseKind)) FSizeClass = c;
  FDoorState = qel_HomeHandle ? qel_HomeHandle->GetUpperDoorState(static_cast<int16_t>(m)) : 0;
  FMap = m;
  const int r = static_cast<int>(m % 100);
  const bool odd = m % 2 == 1;
  const char* scene = "23001";
  if (m / 1000 == 23) {
    if (r <= 36) {
      FFloor = {17, 18, 23, 25};
      scene = !odd ? "23002" : FSizeClass == 4 ? "23004" : "23001";
    } else if (FSizeClass == 4) {
      FFloor = {17, 19, 24, 25};
      scene = odd ? "24004" : "24002";
    } else {
      FFloor = {16, 18, 23, 24};
      scene = odd ? "24001" : "24002";
    }
  } else if (m / 1000 == 24) {
    if (r <= 24) {
      FFloor = odd ? TFloorRect{18, 19, 27, 29} : TFloorRect{19, 19, 26, 29};
      scene = !odd ? "23006" : FSizeClass == 7 ? "23007" : "23005";
    } else {
      FFloor = odd ? TFloorRect{17, 19, 27, 28} : TFloorRect{18, 21, 28, 28};
      scene = !odd ? "24006" : FSizeClass == 7 ? "24007" : "24005";
    }
  } else {
    FFloor = TFloorRect();
  }
  FSceneName = scene;
  int32_t w = 0, h = 0;
  if (qel_SceneHandle) {
    qel_SceneHandle->LoadScene(FSceneName);
    if (qel_SceneHandle->HoldsScene(SceneNumberOf(FSceneName))) {
      w = qel_SceneHandle->SceneWidth();
      h = qel_SceneHandle->SceneHeight();
    }
  }
  if (w <= 0 || h <= 0) {
    WriteErrorLogLine("house floor " + std::to_string(m) + ": scene " + FSceneName +
                      " missing; shown without its ground");
    w = kFallbackW;
    h = kFallbackH;
  }
  FW = (w / 96) * 96;
  FH = (h / 32) * 32;
  FStore->RebuildFromFloor();
}

void TDOSK_KDraw::RequestLayoutEdit(int model) {
  const uint16_t map = OwnMapNumber();
  if (map / 1000 != 23 && map / 1000 != 24) {
    PostNoticeUtf8("需在家中才能布置");
    return;
  }
  if (model < 23 && qel_MsgSender) qel_MsgSender->SendHomeLayoutStart(1);
}

void TDOSK_KDraw::SelectPiece(int kind) {
  FKind = static_cast<int16_t>(kind);
  FGroup = static_cast<int16_t>(GroupFirstKind(kind));
  ReadPiece(kind);
}

void TDOSK_KDraw::LoadPieceFiles() {
  FFiles.Load("pic\\Dosk_Kbjs.pkb", "pic\\Dosk_Kcbs.pkb");
}

void TDOSK_KDraw::ReadPiece(int kind) {
  // A kind the piece file lacks selects a piece without cells or extents.
  FFiles.ReadPiece(kind, FPiece);
}

void TDOSK_KDraw::ClearDrawLists() {
  // Only the cells in use: nothing reads a list past its count, and a cell
  // is cleared again when it is added.
  for (size_t l = 0; l < FLists.size(); ++l) {
    std::fill_n(FLists[l].begin(), FListCounts[l], TDrawCell());
    FListCounts[l] = 0;
  }
  FListsSorted = true;
  FOverflowLogged = false;
}

void TDOSK_KDraw::ClearWalkMap(bool blocked) {
  FWalk.fill(blocked ? 0xFF : 0x00);
}

void TDOSK_KDraw::AddPieceCells(int x, int y, int owner) {
  const int list = IsCarpetKind(FKind) ? 0 : 1;
  for (const PieceCell& c : FPiece.Cells) {
    const int64_t cx = int64_t{x} + c.Dx, cy = int64_t{y} + c.Dy;
    if (cx < 0 || cx >= kHomeGrid || cy < 0 || cy >= kHomeGrid) continue;
    AddCell(list, c.Picture, static_cast<int>(cx), static_cast<int>(cy),
            static_cast<uint16_t>(owner));
  }
}

void TDOSK_KDraw::AddStoredPiece(int x, int y) {
  const int index =
      FStore->AddToFloor(FKind, x, y, FPiece.XExtent, FPiece.YExtent, IsCarpetKind(FKind) ? 0 : 1);
  if (index < 0) return;
  AddPieceCells(x, y, index);
}

void TDOSK_KDraw::AddCell(int list, uint16_t picture, int x, int y, uint16_t owner) {
  int& count = FListCounts[static_cast<size_t>(list)];
  if (count >= kDrawListCells) {
    if (!FOverflowLogged)
      WriteErrorLogLine("home drawer: drawing list " + std::to_string(list) + " full at " +
                        std::to_string(kDrawListCells) + " cells; further cells not drawn");
    FOverflowLogged = true;
    return;
  }
  TDrawCell& cell = FLists[static_cast<size_t>(list)][static_cast<size_t>(count)];
  cell = TDrawCell();
  cell.Picture = picture;
  cell.X = x;
  cell.Y = y;
  cell.Owner = owner;
  const int32_t width = FCache->Width(picture);
  const int32_t half = width > 96 ? width / 2 : 0;
  int32_t mx = 0, my = 0;
  CellToMap(x, y, mx, my);
  const TPictureRecord& r = FFiles.Record(picture);
  if (r.Anchor == 0)
    cell.SortX = mx - half;
  else if (r.Anchor == 1)
    cell.SortX = mx - half + 48;
  cell.SortY = my - r.YOffset;
  ++count;
  FListsSorted = false;
}

void TDOSK_KDraw::SortList() {
  if (FListsSorted) return;
  for (size_t l = 0; l < FLists.size(); ++l) SortDrawCells(FLists[l].data(), FListCounts[l]);
  FListsSorted = true;
}

// ------------------------------------------------------------------ walk bitmap

bool TDOSK_KDraw::IsCellBlocked(int x, int y) const {
  if (!InGrid(x, y)) return true;
  return (FWalk[static_cast<size_t>((x / 8) * kWalkRows + y)] & (0x80 >> (x % 8))) != 0;
}

void TDOSK_KDraw::SetCellBlocked(int x, int y, bool blocked) {
  if (!InGrid(x, y)) return;
  uint8_t& b = FWalk[static_cast<size_t>((x / 8) * kWalkRows + y)];
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

void TDOSK_KDraw::BlockEntries(const FurnitureList& entries) {
  for (const FurnitureEntry& e : entries) {
    if (e.Kind == 0 || e.Blocks != 1) continue;
    for (int x = e.X - e.XExtent + 1; x <= e.X; ++x)
      for (int y = e.Y - e.YExtent + 1; y <= e.Y; ++y) SetCellBlocked(x, y, true);
  }
}

void TDOSK_KDraw::RebuildWalkMap() {
  ClearWalkMap(true);
  for (int x = FFloor.Left; x <= FFloor.Right; ++x)
    for (int y = FFloor.Top; y <= FFloor.Bottom; ++y) SetCellBlocked(x, y, false);
  ApplyFloorFixtures();
  const int slot = TDOSK_KBuildingNPC::OwnSlot();
  if (slot >= 0) BlockEntries(FStore->FSlots[static_cast<size_t>(slot)]);
}

void TDOSK_KDraw::RebuildWalkMapFromWorking() {
  ClearWalkMap(true);
  for (int x = FFloor.Left; x <= FFloor.Right; ++x)
    for (int y = FFloor.Top; y <= FFloor.Bottom; ++y) SetCellBlocked(x, y, false);
  ApplyEditFixtures();
  BlockEntries(FStore->FWorking);
}

void TDOSK_KDraw::ApplyFloorFixtures() {
  const uint32_t m = FMap;
  const int r = static_cast<int>(m % 100);
  const bool odd = m % 2 == 1;
  const int v = FDoorState;
  auto freeCells = [this](std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) SetCellBlocked(c.x, c.y, false);
  };
  if (m / 1000 == 23) {
    if (r <= 36) {
      if (odd) {
        freeCells({{24, 22}});
        if (v == 1) freeCells({{16, 24}});
      } else {
        freeCells({{24, 25}});
      }
    } else if (!odd) {
      freeCells({{23, 25}});
    } else if (FSizeClass == 4) {
      freeCells({{21, 26}});
    } else {
      freeCells({{21, 25}});
      if (v == 1) freeCells({{22, 17}});
    }
    return;
  }
  if (m / 1000 != 24 || !odd) return;
  // The corridor to the upper floor's door: its first cells open with the
  // door closed too, the rest only with it open.
  static constexpr Cell kLowBlocked[] = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                         {18, 28}, {18, 29}, {19, 29}, {20, 29}};
  static constexpr Cell kLowCorridor[] = {{17, 26}, {16, 25}, {15, 25}, {14, 25},
                                          {13, 25}, {13, 24}, {14, 24}, {13, 23},
                                          {12, 22}, {12, 21}, {11, 20}, {11, 19}};
  static constexpr Cell kHighBlocked[] = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                          {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};
  static constexpr Cell kHighCorridor[] = {{24, 18}, {23, 17}, {23, 16}, {22, 16},
                                           {22, 15}, {22, 14}, {21, 14}, {20, 14},
                                           {19, 13}, {18, 12}, {17, 12}};
  const bool low = r <= 24;
  if (low)
    freeCells({{28, 23}, {28, 24}});
  else
    freeCells({{21, 29}, {22, 29}});
  if (FSizeClass == 7) return;
  if (low)
    for (const Cell& c : kLowBlocked) SetCellBlocked(c.x, c.y, true);
  else
    for (const Cell& c : kHighBlocked) SetCellBlocked(c.x, c.y, true);
  const Cell* corridor = low ? kLowCorridor : kHighCorridor;
  const int total = low ? 12 : 11;
  const int open = v == 1 ? total : v == 2 ? (low ? 10 : 8) : 0;
  for (int i = 0; i < open; ++i) SetCellBlocked(corridor[i].x, corridor[i].y, false);
}

void TDOSK_KDraw::ApplyEditFixtures() {
  const uint32_t m = FMap;
  const int r = static_cast<int>(m % 100);
  const bool odd = m % 2 == 1;
  auto blockRect = [this](int x1, int x2, int y1, int y2) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y) SetCellBlocked(x, y, true);
  };
  if (m / 1000 == 23 && odd && FSizeClass == 1) {
    if (r <= 36)
      blockRect(17, 18, 24, 25);
    else
      blockRect(22, 23, 18, 19);
  } else if (m / 1000 == 24 && FSizeClass == 5) {
    if (r <= 24) {
      if (odd)
        blockRect(18, 20, 26, 29);
      else
        blockRect(19, 19, 27, 29);
    } else {
      if (odd)
        blockRect(24, 27, 19, 21);
      else
        blockRect(26, 28, 21, 21);
    }
  }
}

// ------------------------------------------------------------------ grid

void TDOSK_KDraw::CellToMap(int x, int y, int32_t& mx, int32_t& my) const {
  mx = FW / 2 + 48 * (y - x) - 48;
  my = 16 * (x + y) + 16 - FH / 2;
}

void TDOSK_KDraw::MapToCell(int32_t mx, int32_t my, int& x, int& y) const {
  const int ey = static_cast<int>(std::lround(mx / 96.0 + my / 32.0 - FW / 192.0 + FH / 64.0));
  const int ex = static_cast<int>(std::lround(my / 16.0 + FH / 32.0 - ey - 1));
  x = ex;
  y = ey;
  // The estimate or one of its neighbours holds the point; on a diamond's
  // edge the first one tested wins.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int32_t cx = 0, cy = 0;
      CellToMap(ex + dx, ey + dy, cx, cy);
      if (std::abs(mx - cx) * 16 + std::abs(my - cy) * 48 <= 768) {
        x = ex + dx;
        y = ey + dy;
        return;
      }
    }
}

bool TDOSK_KDraw::IsBlocked(int32_t mx, int32_t my) const {
  int x = 0, y = 0;
  MapToCell(mx, my, x, y);
  return IsCellBlocked(x, y);
}

void TDOSK_KDraw::SnapToCell(int32_t& mx, int32_t& my) const {
  int x = 0, y = 0;
  MapToCell(mx, my, x, y);
  CellToMap(x, y, mx, my);
}

// ------------------------------------------------------------------ frame

uint8_t TDOSK_KDraw::NextPhase(uint8_t frames) {
  uint8_t& phase = FPhases[static_cast<size_t>(FPhaseCursor)];
  if (FFrameCounter % 2 == 0) phase = static_cast<uint8_t>((phase + 1) % frames);
  const uint8_t shown = static_cast<uint8_t>(phase % frames);
  FPhaseCursor = (FPhaseCursor + 1) % static_cast<int>(FPhases.size());
  return shown;
}

void TDOSK_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  if (!qel_SceneHandle || !qel_SceneHandle->HoldsScene(SceneNumberOf(FSceneName))) return;
  int32_t dy = 15;
  if (FMap / 1000 == 24 && FMap % 2 == 1) dy = 35;
  int32_t count = 0;
  static TPTarray unused;
  unused.clear();
  qel_SceneHandle->DrawGround(viewX, viewY + dy, count, unused);
}

void TDOSK_KDraw::DrawForMap(int32_t viewX, int32_t viewY, std::vector<int>& out) {
  SortList();
  FPhaseCursor = 0;
  FFrameCounter = (FFrameCounter + 1) % 100;
  // The see-through of a piece carries over to its next cells within a
  // frame only: left over from the last frame it would show a piece (or a
  // carpet now holding its entry) see-through after the man walked away.
  FCache->FLastMarker = -1;
  FCache->FSeeThrough = false;
  if (qel_MenuHandler) SetMouse(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  FViewX = viewX;
  FViewY = viewY;
  MapToCell(viewX, viewY, FViewCellX, FViewCellY);
  DrawGround(viewX, viewY);
  for (int i = 0; i < FListCounts[0]; ++i) {
    const TDrawCell& c = FLists[0][static_cast<size_t>(i)];
    FCache->DrawPiecePicture(viewX, viewY, c.Owner, 0, 0, c.Picture, 0, c.X, c.Y);
  }
  for (int i = 0; i < FListCounts[1]; ++i) out.push_back(i);
  DrawDoors(viewX, viewY);
}

void TDOSK_KDraw::DrawDoors(int32_t viewX, int32_t viewY) {
  if (FMap % 2 != 1 || FDoorState != 2 || !qel_FrameBuffer.FPixels) return;
  const int k = qel_HomeHandle ? qel_HomeHandle->FStyle : 0;
  struct Door {
    int first, last, picture;
    int32_t x, y;
  };
  // Pictures in the order they were loaded: 210902, 210903, 210906, 210904.
  static constexpr Door kDoors[] = {
      {1, 2, 0, 685, 210}, {7, 8, 2, 64, 198}, {12, 13, 3, 847, 61}, {17, 18, 1, 180, 47}};
  for (const Door& d : kDoors) {
    if (k < d.first || k > d.last) continue;
    const Tqel_Mem8bit* pic = FDoors[static_cast<size_t>(d.picture)].get();
    if (pic && pic->FPixels) qel_FrameBuffer.Draw(d.x - viewX, d.y - viewY, *pic, Keying::On);
  }
}

void TDOSK_KDraw::DrawListCell(int32_t viewX, int32_t viewY, int index) {
  if (index < 0 || index >= FListCounts[1]) return;
  const TDrawCell& c = FLists[1][static_cast<size_t>(index)];
  FCache->DrawPiecePicture(viewX, viewY, c.Owner, 0, 0, c.Picture, 1, c.X, c.Y);
}

bool TDOSK_KDraw::MapSize(int32_t& width, int32_t& height) const {
  if (!HasFloor()) return false;
  width = FW;
  height = FH;
  return true;
}

void TDOSK_KDraw::CollectCells(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) {
  static std::vector<int> indexes;
  indexes.clear();
  DrawForMap(viewX, viewY, indexes);
  for (int i : indexes) {
    const TDrawCell& c = FLists[1][static_cast<size_t>(i)];
    out.push_back(TMapElement{i, c.SortX, c.SortY});
  }
}

void TDOSK_KDraw::DrawCell(int32_t viewX, int32_t viewY, int32_t index) {
  DrawListCell(viewX, viewY, index);
}

void TDOSK_KDraw::MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const {
  int cx = 0, cy = 0;
  MapToCell(x, y, cx, cy);
  u = cx;
  v = cy;
}

void TDOSK_KDraw::FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const {
  CellToMap(u, v, x, y);
}

bool TDOSK_KDraw::IsFloorCellBlocked(int32_t u, int32_t v) const {
  return IsCellBlocked(u, v);
}

// ------------------------------------------------------------------ floor lists

void PlaceHomeFurniture(int kind, int x, int y) {
  TDOSK_KDraw* d = qel_HomeDraw;
  if (!d) return;
  // Only the home kinds that the piece file defines are stored.
  if (kind < 1 || kind > 77 || kind >= d->Files().KindCount()) return;
  if (kind != d->FKind) d->SelectPiece(kind);
  d->AddStoredPiece(x, y);
}

void PlaceWorkingFurniture(TDOSK_KDraw& d, int kind, int x, int y) {
  if (kind != d.FKind) d.SelectPiece(kind);
  d.PlaceAt(x, y);
}
