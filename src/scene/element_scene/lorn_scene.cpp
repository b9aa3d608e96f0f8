#include "scene/element_scene/lorn_scene.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "foundation/files/program_logs.h"
#include "graphics/archive/qel_file.h"
#include "graphics/ground/ground_handle.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TLorn_SceneHandle* qel_SceneHandle = nullptr;
TBattleStateService* qel_BattleStateService = nullptr;
TEventGateService* qel_EventGateService = nullptr;
THQLayoutMarkService* qel_HQLayoutMarkService = nullptr;

namespace {

constexpr int32_t kShortStringBytes = 51;
constexpr int32_t kAreaCellReset[4] = {0, 0, 0, 1};

std::string SceneArchiveName(int32_t i) {
  // FSceneArchives: "dat\WSG.dat", "dat\WSG2.dat" .. "dat\WSG11.dat", "dat\WSG99.dat".
  if (i == 0) return "dat\\WSG.dat";
  if (i == kSceneArchiveCount - 1) return "dat\\WSG99.dat";
  return "dat\\WSG" + std::to_string(i + 1) + ".dat";
}

// A short string field: a length byte, then 50 bytes of room.
std::string ReadShortString(TNetMsgReader& r) {
  const std::string field = r.ReadBytes(kShortStringBytes);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(field[0]), kShortStringBytes - 1);
  return field.substr(1, length);
}

void CheckLimit(const char* what, int32_t value, int32_t limit) {
  if (value > limit)
    throw std::runtime_error(std::string(what) + " " + std::to_string(value) + " above " +
                             std::to_string(limit));
}

void ResetCells(SceneBattleArea& area, int32_t n) {
  for (int32_t r = 0; r < n; ++r)
    for (int32_t c = 0; c < n; ++c)
      for (int32_t b = 0; b < 4; ++b)
        area.FCells[r][c][b] = static_cast<uint8_t>(kAreaCellReset[b]);
}

}  // namespace

uint16_t OwnMapNumber() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

struct TLorn_SceneHandle::Staged {
  struct Element {
    uint16_t Interval = 0;
    std::string Name;
    uint16_t FrameWidth = 0, FrameHeight = 0, X = 0, Y = 0, Reserved = 0;
    int16_t DepthRow = 0;
    uint8_t AnimKind = 0, FrameCount = 0, MaskW = 0, MaskH = 0;
  };
  struct Area {
    int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Size = 0;
    size_t CellsAt = 0;  // offset of the cells in the entry
  };
  std::string GroundName;
  uint16_t Width = 0, Height = 0, Rows = 0, Cols = 0;
  size_t BlockBitsAt = 0;
  std::array<std::vector<Element>, 4> Layers;
  std::vector<Area> Areas;
};

TLorn_SceneHandle::TLorn_SceneHandle()
    : FBlocked(std::make_unique<uint8_t[]>(static_cast<size_t>(kSceneGridSide) * kSceneGridSide)),
      FBlockBits(
          std::make_unique<uint8_t[]>(static_cast<size_t>(kSceneGridSide) * kSceneBlockBitBytes)),
      // An area's cells get their reset bytes when the area is first used
      // (MadeArea), so zeroing them here would only touch 2.5 MB of pages.
      FAreas(std::make_unique_for_overwrite<SceneBattleArea[]>(kSceneMaxAreas)) {
  FShowLayers = true;
  FElementArchives = std::make_unique<TSceneElementArchives>();
  FGround = std::make_unique<TGroundHandle>();
  for (int32_t i = 0; i < kSceneArchiveCount; ++i) {
    try {
      FSceneArchives[static_cast<size_t>(i)] = std::make_unique<Tqel_MrgFile>(SceneArchiveName(i));
    } catch (const std::exception& e) {
      WriteErrorLogLine(SceneArchiveName(i) + ": " + e.what());
    }
  }
  FGroundLoaded = false;
  for (auto& layer : FLayers)
    for (auto& slot : layer) slot = std::make_unique<TElmHandle>(FElementArchives.get());
  FSceneNumbers.LoadFromFile();
}

TLorn_SceneHandle::~TLorn_SceneHandle() {
  if (qel_SceneHandle == this) qel_SceneHandle = nullptr;
}

TElmHandle* TLorn_SceneHandle::Element(int32_t layer, int32_t slot) const {
  if (layer < kSceneFirstLayer || layer > kSceneLastLayer || slot < 0 || slot >= kSceneLayerSlots)
    return nullptr;
  return FLayers[static_cast<size_t>(layer - kSceneFirstLayer)][static_cast<size_t>(slot)].get();
}

uint16_t TLorn_SceneHandle::LayerCount(int32_t layer) const {
  if (layer < kSceneFirstLayer || layer > kSceneLastLayer) return 0;
  return FLayerCount[static_cast<size_t>(layer - kSceneFirstLayer)];
}

bool TLorn_SceneHandle::ResolveName(const std::string& name, std::string& resolved) const {
  if (!name.empty() && name[0] == 'g') {
    resolved = name;
    // The two battle layouts are exchanged everywhere but in the type-3
    // battles of maps 5609..5708, which use them the right way round.
    const TBattleStateService* battle = qel_BattleStateService;
    const bool keep = battle && battle->BattleType() == 3 && battle->BattleMap() >= 5609 &&
                      battle->BattleMap() <= 5708;
    if (!keep) {
      if (name == "g11314")
        resolved = "g11311";
      else if (name == "g11311")
        resolved = "g11314";
    }
    return true;
  }
  int32_t number = 0;
  if (!TryDecimalToInt(name, number)) return false;
  ResolveSceneNumber(number);
  resolved = std::to_string(number);
  return true;
}

void TLorn_SceneHandle::LoadScene(const std::string& name) {
  std::string resolved;
  if (!ResolveName(name, resolved)) {
    WriteErrorLogLine("scene \"" + name + "\" is no map number");
    return;
  }
  ApplySceneWeather();
  if (qel_EventGateService) qel_EventGateService->ClearEventGateFlags();
  // The same scene is not read again. The padded name is kept, so a name of
  // fewer than four digits never matches and is read on every call.
  if (resolved == FSceneName) return;
  std::string padded = resolved;
  if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');

  for (int32_t i = kSceneArchiveCount - 1; i >= 0; --i) {
    Tqel_MrgFile* archive = FSceneArchives[static_cast<size_t>(i)].get();
    if (!archive) continue;
    const int32_t index = archive->IndexOf(padded);
    if (index < 0) continue;
    Staged staged;
    if (!ReadEntry(*archive, index, padded, staged)) return;
    ResetElements();
    FSceneName = padded;
    Commit(staged);
    return;
  }
  // No archive holds the scene: the old grid and areas stay, without pictures.
  ResetElements();
}

bool TLorn_SceneHandle::ReadEntry(Tqel_MrgFile& archive, int32_t index,
                                  const std::string& entryName, Staged& s) {
  try {
    const int32_t size = archive.EntrySize(index);
    FEntryBytes.resize(static_cast<size_t>(std::max(size, 0)));
    if (size > 0) archive.ReadEntry(index, FEntryBytes.data());
    ++FEntriesRead;
    TNetMsgReader r(FEntryBytes);
    s.GroundName = ReadShortString(r);
    s.Width = r.ReadWord();
    s.Height = r.ReadWord();
    s.Rows = r.ReadWord();
    CheckLimit("rows", s.Rows, kSceneMaxRows);
    s.Cols = r.ReadWord();
    CheckLimit("columns", s.Cols, kSceneMaxCols);
    s.BlockBitsAt = r.Pos();
    r.Skip(static_cast<size_t>(s.Rows) * (s.Cols / 8 + 1));
    std::array<uint16_t, 4> counts{};
    for (auto& c : counts) {
      c = r.ReadWord();
      CheckLimit("layer count", c, kSceneMaxLayerCount);
    }
    for (size_t layer = 0; layer < 4; ++layer) {
      auto& out = s.Layers[layer];
      out.resize(counts[layer]);
      for (Staged::Element& e : out) {
        e.Interval = r.ReadWord();
        e.Name = ReadShortString(r);
        e.FrameWidth = r.ReadWord();
        e.FrameHeight = r.ReadWord();
        e.X = r.ReadWord();
        e.Y = r.ReadWord();
        e.Reserved = r.ReadWord();
        e.DepthRow = r.ReadInt16();
        e.AnimKind = r.ReadByte();
        e.FrameCount = r.ReadByte();
        e.MaskW = r.ReadByte();
        e.MaskH = r.ReadByte();
        r.Skip(static_cast<size_t>(e.MaskW) * e.MaskH);  // the mask has no use
      }
    }
    r.ReadByte();  // spare
    const uint8_t areas = r.ReadByte();
    CheckLimit("battle areas", areas, kSceneMaxAreas);
    s.Areas.resize(areas);
    for (Staged::Area& a : s.Areas) {
      a.X1 = r.ReadInt16();
      a.Y1 = r.ReadInt16();
      a.X2 = r.ReadInt16();
      a.Y2 = r.ReadInt16();
      a.Size = r.ReadByte();
      CheckLimit("battle area side", a.Size, kSceneMaxAreaSide);
      a.CellsAt = r.Pos();
      r.Skip(static_cast<size_t>(a.Size) * a.Size * 4);
    }
    return true;
  } catch (const ERangeError&) {
    WriteErrorLogLine("scene " + entryName + ": the entry ends inside its fields");
  } catch (const std::exception& e) {
    WriteErrorLogLine("scene " + entryName + ": " + e.what());
  }
  return false;
}

void TLorn_SceneHandle::Commit(const Staged& s) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(FEntryBytes.data());
  FGroundName = s.GroundName;
  FWidth = s.Width;
  FHeight = s.Height;
  FRows = s.Rows;
  FCols = s.Cols;
  const size_t rowBytes = static_cast<size_t>(FCols) / 8 + 1;
  for (int32_t r = 0; r < FRows; ++r) {
    const uint8_t* in = bytes + s.BlockBitsAt + r * rowBytes;
    std::copy(in, in + rowBytes, &FBlockBits[static_cast<size_t>(r) * kSceneBlockBitBytes]);
    for (int32_t c = 0; c < FCols; ++c)
      FBlocked[static_cast<size_t>(r) * kSceneGridSide + c] = (in[c / 8] >> (c % 8)) & 1;
  }
  for (size_t layer = 0; layer < 4; ++layer) {
    const auto& records = s.Layers[layer];
    FLayerCount[layer] = static_cast<uint16_t>(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const Staged::Element& e = records[i];
      TElmHandle& elm = *FLayers[layer][i];
      elm.FInterval = e.Interval;
      elm.FName = e.Name;
      elm.FFrameWidth = e.FrameWidth;
      elm.FFrameHeight = e.FrameHeight;
      elm.FX = e.X;
      elm.FY = e.Y;
      elm.FReserved = e.Reserved;
      elm.FDepthRow = e.DepthRow;
      elm.FAnimKind = e.AnimKind;
      elm.FFrameCount = e.FrameCount;
      elm.FMaskW = e.MaskW;
      elm.FMaskH = e.MaskH;
      elm.LoadPicture(elm.FName);
    }
  }
  ResetBattleAreas();
  FAreaCount = static_cast<int32_t>(s.Areas.size());
  for (size_t i = 0; i < s.Areas.size(); ++i) {
    const Staged::Area& in = s.Areas[i];
    SceneBattleArea& a = MadeArea(static_cast<int32_t>(i));
    a.FX1 = in.X1;
    a.FY1 = in.Y1;
    a.FX2 = in.X2;
    a.FY2 = in.Y2;
    a.FSize = in.Size;
    const uint8_t* cells = bytes + in.CellsAt;
    for (int32_t r = 0; r < in.Size; ++r)
      std::copy(cells + static_cast<size_t>(r) * in.Size * 4,
                cells + static_cast<size_t>(r + 1) * in.Size * 4, &a.FCells[r][0][0]);
  }
  FGround->LoadTile(FGroundName);
  FGroundLoaded = true;
  ApplyGroundFixUps();
}

void TLorn_SceneHandle::ApplyGroundFixUps() {
  if (!FGroundName.empty() && FGroundName[0] == 'g') return;
  int32_t g = 0;
  if (!TryDecimalToInt(FGroundName, g)) return;
  const bool bands = g >= 9900 && g <= 9904;
  const bool homes = (g >= 21000 && g <= 21009) || (g >= 22000 && g <= 22006);
  if (!bands && !homes) return;
  for (int32_t layer = kSceneFirstLayer; layer <= kSceneLastLayer; ++layer)
    for (int32_t i = 0; i < LayerCount(layer); ++i) {
      TElmHandle& e = Slot(layer, i);
      if (bands) {
        if (g == 9900 && e.FName == "990009") e.FY = static_cast<uint16_t>(e.FY - 20);
        e.FBandHeight = e.FFrameHeight;
        if (e.FName.compare(0, 4, "9901") == 0)
          e.FBandHeight =
              static_cast<uint16_t>(e.FName == "990107" ? e.FBandHeight / 2 : e.FBandHeight / 4);
      } else if (e.FName == "2100008") {
        e.FX = static_cast<uint16_t>(e.FX - 60);
        e.FY = static_cast<uint16_t>(e.FY + 20);
      } else if (e.FName == "2100602") {
        e.FX = static_cast<uint16_t>(e.FX + 7);
        e.FY = static_cast<uint16_t>(e.FY + 2);
      }
    }
}

void TLorn_SceneHandle::ApplySceneWeather() {
  // Only outside battles: a battle keeps the weather it started with.
  Tqel_SceneCtrl* ctrl = qel_SceneCtrl;
  if (qel_BattleStateService || !ctrl) return;
  const uint16_t map = OwnMapNumber();
  if (map >= 10804 && map <= 10852 && qel_Role1 && qel_Role1->TestItemCount(60547, 0, 1)) {
    // The item brings snow; the switch it replaced is kept for later.
    ctrl->FBattleWeather = ctrl->FWeatherOn ? 1 : 2;
    ctrl->FWeatherOn = true;
    EnsureWeatherManager().SetWeather(kWeatherMapSnow, 3);
  } else if (ctrl->FBattleWeather != 0) {
    ctrl->FWeatherOn = ctrl->FBattleWeather == 1;
    UpdateWeatherForMap(map);
    ctrl->FBattleWeather = 0;
  }
}

void TLorn_SceneHandle::ResetElements() {
  for (auto& layer : FLayers)
    for (auto& slot : layer) {
      slot->FState = kElmStateReset;
      slot->ClearPicture();
    }
}

void TLorn_SceneHandle::ClearScene() {
  ResetElements();
  ResetBattleAreas();
  FGroundLoaded = false;
  FSceneName.clear();
  FWidth = FHeight = 0;
  FRows = FCols = 0;
}

bool TLorn_SceneHandle::HoldsScene(int32_t map) const {
  int32_t number = map;
  ResolveSceneNumber(number);
  std::string padded = std::to_string(number);
  if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');
  return !FSceneName.empty() && FSceneName == padded;
}

void TLorn_SceneHandle::ResetBattleAreas() {
  FAreaCount = 0;
  for (int32_t i = 0; i < kSceneMaxAreas; ++i) {
    SceneBattleArea& a = FAreas[static_cast<size_t>(i)];
    a.FX1 = a.FY1 = a.FX2 = a.FY2 = 0;
    // An area never used still holds its reset cells.
    if (FAreaCellsMade[static_cast<size_t>(i)])
      ResetCells(a, std::clamp(a.FSize, 0, kSceneMaxAreaSide));
  }
}

SceneBattleArea& TLorn_SceneHandle::MadeArea(int32_t i) const {
  SceneBattleArea& a = FAreas[static_cast<size_t>(i)];
  if (!FAreaCellsMade[static_cast<size_t>(i)]) {
    ResetCells(a, kSceneMaxAreaSide);
    FAreaCellsMade[static_cast<size_t>(i)] = true;
  }
  return a;
}

bool TLorn_SceneHandle::IsBlocked(int32_t row, int32_t col) const {
  if (row < 0 || row > FRows - 1 || col < 0 || col > FCols - 1) return true;
  return Blocked(row, col) == 1;
}

void TLorn_SceneHandle::FindFreeSpot(int32_t& x, int32_t& y) {
  if (x >= FWidth - 1 || x < 0) x = 200;
  if (y >= FHeight - 1 || y < 0) y = 200;
  if (!IsBlocked(y / kSceneCellSize, x / kSceneCellSize)) return;
  // A spiral of growing rings round the start; one coordinate changes per
  // step. A start walled in on every side stays where it is once the rings
  // have covered the whole scene.
  const int32_t rings = std::max<int32_t>(FRows, FCols);
  int32_t cx = x, cy = y, k = -1;
  for (int64_t s = 0;; ++s) {
    switch (s % 8) {
      case 0:
        cx = x - 20;
        if (++k >= rings) return;
        break;
      case 1:
        cy = y - (2 * k + 1) * 20;
        break;
      case 2:
        cx = x + (2 * k + 1) * 20;
        break;
      case 3:
        cx = x + (2 * k + 2) * 20;
        break;
      case 4:
        cy = y + (2 * k + 1) * 20;
        break;
      case 5:
        cy = y + (2 * k + 2) * 20;
        break;
      case 6:
        cx = x - (2 * k + 1) * 20;
        break;
      case 7:
        cx = x - (2 * k + 2) * 20;
        break;
    }
    if (!IsBlocked(cy / kSceneCellSize, cx / kSceneCellSize)) {
      x = cx;
      y = cy;
      return;
    }
  }
}

int32_t TLorn_SceneHandle::NearestBattleArea(int32_t x, int32_t y) const {
  int32_t best = 100000, result = 0;
  for (int32_t i = 0; i < FAreaCount; ++i) {
    const SceneBattleArea& a = FAreas[static_cast<size_t>(i)];
    const int32_t d = std::abs(x - a.FX1) + std::abs(y - a.FY1);
    if (d <= best) {
      best = d;
      result = i;
    }
  }
  return result;
}

void TLorn_SceneHandle::MarkFootprint(uint16_t kind, uint16_t x, uint16_t y) {
  if (kind < 41378 || kind > 41390) return;
  static constexpr int32_t kFirst[8] = {-6, -6, -7, -7, -8, -6, -4, -1};
  static constexpr int32_t kLast[8] = {5, 5, 5, 6, 7, 5, 3, 0};
  const int32_t col0 = x / kSceneCellSize, row0 = y / kSceneCellSize;
  for (int32_t i = 0; i < 8; ++i)
    for (int32_t j = kFirst[i]; j <= kLast[i]; ++j) {
      const int32_t r = row0 + i, c = col0 + j;
      if (r < 0 || r >= kSceneGridSide || c < 0 || c >= kSceneGridSide) continue;
      FBlocked[static_cast<size_t>(r) * kSceneGridSide + c] = 1;
    }
}
