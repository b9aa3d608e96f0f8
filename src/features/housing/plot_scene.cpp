#include "features/housing/plot_scene.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/housing/dosk_kdraw.h"
#include "foundation/tables/home_tables.h"
#include "platform/le_bytes.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/element_scene/plot_elements.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

// Codes an element shows as a picture of that name, and codes from which
// on it is hidden.
constexpr uint32_t kFirstPictureCode = 21002, kLastPictureCode = 2200806;
constexpr uint32_t kFirstHiddenCode = 2200808;

struct TLotFields {
  int32_t Owner = 0, Renter = 0;
  uint8_t Lot = 0, Kind = 0, Door1 = 0, Door2 = 0, Sign = 0;
};

TLotFields LotFieldsAt(const std::string& rest, size_t at) {
  const auto* p = reinterpret_cast<const uint8_t*>(rest.data()) + at;
  TLotFields f;
  f.Owner = static_cast<int32_t>(lebytes::U32(p, 0));
  f.Renter = static_cast<int32_t>(lebytes::U32(p, 4));
  f.Lot = p[8];
  f.Kind = p[9];
  f.Door1 = p[10];
  f.Door2 = p[11];
  f.Sign = p[12];
  return f;
}

uint16_t LandMapOf(const std::string& rest) {
  return static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
}

// The scene in view is the element scene of that map.
bool SceneShowsMap(uint16_t map) {
  return qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindElement &&
         qel_SceneCtrl->FMapNo == map && qel_SceneHandle;
}

bool StoreLotCodes(std::vector<int32_t>& codes, const TPlotSceneSet& set, const TLotFields& f) {
  if (f.Lot < 1 || f.Lot > set.Lots.size()) return true;
  const TPlotElementSlots& slots = set.Lots[f.Lot - 1];
  const auto lotCodes = PlotElementCodes(set, f.Lot, f.Kind, f.Door1, f.Sign);
  const uint8_t at[3] = {slots.House, slots.Door, slots.Sign};
  for (int i = 0; i < 3; ++i) {
    if (at[i] >= codes.size()) return false;
    codes[at[i]] = static_cast<int32_t>(lotCodes[i]);
  }
  return true;
}

// One code onto its element: a picture shown, the element hidden, or left.
void ApplyCode(TElmHandle& e, uint32_t code) {
  if (code >= kFirstPictureCode && code <= kLastPictureCode) {
    e.FName = std::to_string(code);
    e.FState = kElmStateLaidOut;
    e.LoadPicture(e.FName);
  } else if (code == kPlotElementHidden || code >= kFirstHiddenCode) {
    e.FState = kElmStateHidden;
  }
}

}  // namespace

void ShowPlotScene(Tqel_StageCtrl& stage, const std::string& rest) {
  if (!qel_SceneCtrl || qel_SceneCtrl->FSceneKind != kSceneKindElement || rest.size() < 2) return;
  const uint16_t map = LandMapOf(rest);
  const TPlotSceneSet* set = PlotSceneSetOfMap(map);
  // A list for a map that is neither village nor town builds nothing.
  if (!set) return;
  std::vector<int32_t> codes(set->ElementCount, kPlotElementHidden);
  for (uint8_t i : set->Fixed) codes[i] = kPlotElementOwnPicture;
  for (size_t at = 2; at + kRawLotEntryBytes <= rest.size(); at += kRawLotEntryBytes) {
    const TLotFields f = LotFieldsAt(rest, at);
    // The lot list stops at a negative id; the scene shows the same lots.
    if (f.Owner < 0 || f.Renter < 0) break;
    StoreLotCodes(codes, *set, f);
  }
  stage.FPlotElements = std::move(codes);
  stage.FPlotElementsMap = map;
  // The scene of another map keeps its elements; it takes these codes when
  // it loads this map.
  if (SceneShowsMap(map))
    qel_SceneHandle->ApplyHomeLayout(stage.FPlotElements,
                                     static_cast<uint8_t>(stage.FPlotElements.size() - 1));
}

void UpdatePlotScene(Tqel_StageCtrl& stage, const std::string& rest) {
  if (!qel_SceneCtrl || rest.size() < 2 + kRawLotEntryBytes) return;
  const uint16_t map = LandMapOf(rest);
  const TLotFields f = LotFieldsAt(rest, 2);
  if (f.Owner < 0 || f.Renter < 0) return;
  if (qel_SceneCtrl->FSceneKind == kSceneKindHouse) {
    // Inside this lot's house, the house view draws the lot's new upper door.
    const uint16_t now = qel_SceneCtrl->FMapNo;
    if (LandMapOfHouseMap(now) == map && f.Lot == (now % 100 + 1) / 2 && qel_HomeDraw)
      qel_HomeDraw->FDoorState = f.Door2;
    return;
  }
  if (qel_SceneCtrl->FSceneKind != kSceneKindElement) return;
  const TPlotSceneSet* set = PlotSceneSetOfMap(map);
  // An update for another village or town than the codes were built for
  // would write its lot into the wrong scene.
  if (!set || map != stage.FPlotElementsMap) return;
  if (!StoreLotCodes(stage.FPlotElements, *set, f)) return;
  if (!SceneShowsMap(map)) return;
  const size_t n = std::min<size_t>(set->ElementCount, stage.FPlotElements.size());
  for (size_t i = 0; i < n; ++i)
    if (TElmHandle* e = qel_SceneHandle->Element(3, static_cast<int32_t>(i)))
      ApplyCode(*e, static_cast<uint32_t>(stage.FPlotElements[i]));
}
