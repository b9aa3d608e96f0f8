// Drawing the element scene: the ground with layer 2, the list of layer-3
// elements the map view sorts among the men, the top layers, the visibility
// gate of the event scenes and the home layouts.
#include <algorithm>

#include "graphics/ground/ground_handle.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/element_scene/lorn_scene.h"

namespace {

constexpr int32_t kLayer3 = 3;

// One family of the event scenes: the maps it covers, the element numbers it
// gates, and where and at which depth the gated elements stand.
struct GateFamily {
  int32_t Scene;  // the scene map; its instances follow
  int32_t FirstInstance, LastInstance;
  int32_t Base, Divisor;
  int32_t Low, High;  // numbers Base + Low .. Base + High
  struct {
    bool Set;
    uint16_t X, Y;
  } Positions[10];  // by the number's last digit
  int32_t DepthLow, DepthHigh, DepthOffset;
};

constexpr GateFamily kGateFamilies[] = {
    {17152,
     17176,
     17195,
     17152000,
     10,
     11,
     204,
     {{}, {true, 516, 1059}, {true, 766, 1059}, {true, 1016, 1059}, {true, 1266, 1059}},
     5,
     20,
     75},
    {17153,
     17196,
     17215,
     171530000,
     100,
     101,
     2004,
     {{}, {true, 586, 901}, {true, 836, 901}, {true, 1083, 900}, {true, 1333, 900}},
     5,
     20,
     74},
    {17154,
     17216,
     17235,
     171540000,
     100,
     101,
     1203,
     {{}, {true, 1170, 708}, {true, 1420, 708}, {true, 1670, 708}},
     4,
     12,
     58},
    {17155,
     17236,
     17255,
     171550000,
     100,
     101,
     2004,
     {{}, {true, 787, 686}, {true, 1037, 686}, {true, 1287, 684}, {true, 1520, 684}},
     5,
     20,
     67},
    {17156,
     17256,
     17275,
     171560000,
     100,
     101,
     2004,
     {{}, {true, 678, 738}, {true, 928, 738}, {true, 1178, 738}, {true, 1428, 738}},
     1,
     20,
     67},
    {17157,
     17276,
     17295,
     17157000,
     10,
     11,
     204,
     {{}, {true, 659, 698}, {true, 909, 698}, {true, 1159, 698}, {true, 1409, 698}},
     5,
     20,
     66},
    {17158,
     17296,
     17315,
     17158000,
     10,
     31,
     103,
     {{}, {true, 155, 1155}, {true, 405, 1155}, {true, 655, 1155}},
     3,
     10,
     67},
    {17158,
     17296,
     17315,
     17158000,
     10,
     111,
     225,
     {{},
      {true, 483, 826},
      {true, 733, 826},
      {true, 983, 826},
      {true, 1233, 826},
      {true, 1483, 826}},
     5,
     20,
     67},
};

bool IsEventMap(uint16_t map) {
  return (map >= 17152 && map <= 17158) || (map >= 17176 && map <= 17315);
}

// Home layouts: slots whose place is fixed by what the list puts in them.
struct FixedSlot {
  int32_t Entry, Value;
  uint16_t X, Y;
};
constexpr FixedSlot kFixedSlots[] = {
    {55, 2100608, 250, 1192}, {45, 2100008, 320, 880},  {48, 2100608, 683, 1072},
    {17, 2200606, 126, 461},  {17, 2200607, 108, 460},  {17, 2200608, 118, 462},
    {17, 2200609, 108, 460},  {52, 2200008, 1260, 990}, {54, 2200608, 1638, 1328},
};

}  // namespace

TElmDrawState TLorn_SceneHandle::DrawState() const {
  return TElmDrawState{FDrawSelector, FDrawEffect, OwnMapNumber()};
}

void TLorn_SceneHandle::PrepareGround(int32_t camX, int32_t camY) {
  if (FGroundLoaded) FGround->Prepare(camX, camY);
}

void TLorn_SceneHandle::DrawGround(int32_t camX, int32_t camY, int32_t& count, TPTarray& list) {
  if (FGroundLoaded) {
    FGround->Draw(camX, camY);
    for (int32_t i = 0; i < LayerCount(2); ++i) {
      FDrawSelector = 0;
      FDrawEffect = 0;
      TElmHandle& e = Slot(2, i);
      e.Draw(e.FX - camX, e.FY - camY, DrawState());
    }
  }
  count = 0;
  if (!FShowLayers) return;
  for (int32_t j = 0; j < LayerCount(kLayer3); ++j) {
    const TElmHandle& e = Slot(kLayer3, j);
    if (e.FX >= camX - 1000 && e.FY >= camY - 1000 && e.FX <= camX + 810 && e.FY <= camY + 610) {
      if (static_cast<int32_t>(list.size()) != count + 1)
        list.resize(static_cast<size_t>(count) + 1);
      list[static_cast<size_t>(count)] = TPTEntry{j, e.FDepthRow * 20 + 20};
      ++count;
    }
  }
}

void TLorn_SceneHandle::DrawElement(int32_t camX, int32_t camY, int32_t index, uint8_t selector,
                                    uint8_t effect) {
  if (index < 0 || index >= kSceneLayerSlots) return;
  FDrawSelector = selector;
  FDrawEffect = effect;
  TElmHandle& e = Slot(kLayer3, index);
  if (IsEventMap(OwnMapNumber())) {
    int32_t number = 0;
    // A name that is no number lies outside every gated range: drawn.
    if (TryDecimalToInt(e.FName, number) && !IsEventElementShown(index, number)) return;
  }
  e.Draw(e.FX - camX, e.FY - camY, DrawState());
}

void TLorn_SceneHandle::DrawTopLayers(int32_t camX, int32_t camY) {
  FDrawSelector = 0;
  FDrawEffect = 0;
  for (int32_t layer = FShowLayers ? 4 : 5; layer <= 5; ++layer)
    for (int32_t i = 0; i < LayerCount(layer); ++i) {
      TElmHandle& e = Slot(layer, i);
      e.Draw(e.FX - camX, e.FY - camY, DrawState());
    }
}

void TLorn_SceneHandle::GetElementInfo(int32_t camX, int32_t camY, int32_t index, int32_t& dx,
                                       int32_t& dy, std::string& name, int32_t& count) {
  count = LayerCount(kLayer3);
  if (index < 0 || index >= kSceneLayerSlots) {
    dx = dy = 0;
    name.assign(1, '0');
    return;
  }
  const TElmHandle& e = Slot(kLayer3, index);
  dx = e.FX - camX;
  dy = e.FY - camY;
  if (e.FName.empty())
    name.assign(1, '0');
  else
    name.assign(e.FName);
}

bool TLorn_SceneHandle::IsEventElementShown(int32_t index, int32_t number) {
  if (index < 0 || index >= kSceneLayerSlots) return true;
  const int32_t map = OwnMapNumber();
  for (const GateFamily& f : kGateFamilies) {
    if (map != f.Scene && (map < f.FirstInstance || map > f.LastInstance)) continue;
    const int64_t offset = int64_t{number} - f.Base;
    if (offset < f.Low || offset > f.High) continue;
    TElmHandle& e = Slot(kLayer3, index);
    const auto& pos = f.Positions[number % 10];
    if (pos.Set) {
      e.FX = pos.X;
      e.FY = pos.Y;
    }
    const int32_t k = static_cast<int32_t>(offset / f.Divisor);
    const bool shown = qel_EventGateService && qel_EventGateService->EventGateFlag(k);
    if (k >= f.DepthLow && k <= f.DepthHigh) e.FDepthRow = static_cast<int16_t>(k + f.DepthOffset);
    return shown;
  }
  return true;
}

void TLorn_SceneHandle::ApplyHomeLayout(const std::vector<int32_t>& values, uint8_t n) {
  if (values.empty()) return;
  // Slots above 200 do not exist and the list may be shorter than n says.
  const int32_t last =
      std::min<int32_t>({n, kSceneLayerSlots - 1, static_cast<int32_t>(values.size()) - 1});
  for (int32_t i = 0; i <= last; ++i) {
    const int32_t v = values[static_cast<size_t>(i)];
    TElmHandle& e = Slot(kLayer3, i);
    if (v > 21001 && v < 2200807) {
      for (const FixedSlot& f : kFixedSlots)
        if (f.Entry < static_cast<int32_t>(values.size()) &&
            values[static_cast<size_t>(f.Entry)] == f.Value) {
          TElmHandle& fixed = Slot(kLayer3, f.Entry);
          fixed.FX = f.X;
          fixed.FY = f.Y;
        }
      e.FName = std::to_string(v);
      e.FState = kElmStateLaidOut;
      e.LoadPicture(e.FName);
    } else if (v == 2) {
      e.FState = kElmStateLaidOut;
      e.LoadPicture(e.FName);
    } else {
      e.FState = kElmStateHidden;
      e.ClearPicture();
    }
  }
}

bool TLorn_SceneHandle::InMarkRange(uint8_t r, int32_t a, int32_t b, int32_t ma, int32_t mb) const {
  const THQLayoutMarkService* marks = qel_HQLayoutMarkService;
  if (!marks || (marks->MarkX() == 0 && marks->MarkY() == 0)) return false;
  const int64_t da = int64_t{a} - ma, db = int64_t{b} - mb;
  return da >= 0 && da <= r && db >= 0 && db <= r;
}
