#include "features/crafting/area_map_form.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

THobb_MapForm* qel_AreaMapForm = nullptr;

namespace {

struct TAnchor {
  int16_t X, Y, Fixed;
};

constexpr TAnchor kArea1[] = {
    {40, 355, 1},  {28, 259, 0},   {311, 183, 0},  {594, 280, 0}, {310, 376, 0},  {56, 83, 0},
    {879, 328, 0}, {1102, 218, 0}, {1230, 230, 1}, {760, 310, 1}, {1322, 258, 1}, {805, 330, 1},
    {70, 110, 1},  {220, 270, 1},  {255, 110, 1},  {110, 170, 1}, {560, 215, 1},  {365, 390, 1},
    {65, 310, 1},  {450, 210, 1},  {700, 300, 1},  {75, 180, 1},  {260, 255, 1},  {760, 375, 1}};
constexpr TAnchor kArea2[] = {{24, 402, 1},  {6, 48, 0},    {518, 424, 0}, {592, 205, 0},
                              {470, 50, 1},  {46, 90, 1},   {777, 260, 1}, {415, 365, 1},
                              {143, 318, 1}, {300, 190, 1}, {660, 435, 1}, {385, 232, 1},
                              {13, 267, 1},  {182, 237, 1}, {133, 224, 1}, {464, 156, 1},
                              {239, 250, 1}, {510, 305, 1}, {16, 366, 1}};
constexpr TAnchor kArea3[] = {
    {787, 483, 1}, {537, 350, 0},  {272, 262, 0}, {8, 298, 0},   {253, 447, 0}, {510, 153, 0},
    {214, 22, 0},  {701, 207, 0},  {871, 133, 0}, {762, 419, 1}, {368, 580, 1}, {293, 279, 1},
    {313, 362, 1}, {227, 304, 1},  {388, 468, 1}, {60, 361, 1},  {118, 320, 1}, {711, 405, 1},
    {282, 83, 1},  {1000, 176, 1}, {121, 447, 1}, {76, 426, 1},  {36, 413, 1},  {283, 577, 1}};
constexpr TAnchor kArea4[] = {
    {900, 440, 1},  {544, 280, 0},  {842, 203, 0},  {304, 388, 0},  {284, 173, 0}, {1072, 104, 0},
    {51, 109, 0},   {103, 127, 1},  {451, 213, 1},  {665, 308, 1},  {363, 418, 1}, {335, 281, 1},
    {1267, 132, 1}, {446, 418, 1},  {945, 225, 1},  {804, 357, 1},  {731, 304, 1}, {972, 292, 1},
    {329, 187, 1},  {1157, 153, 1}, {1113, 170, 1}, {1239, 206, 1}, {535, 500, 1}, {92, 206, 1}};

struct TAreaTable {
  const TAnchor* Anchors;
  int32_t Count;
  const char* Picture;
  int32_t Width, Height;
};
constexpr TAreaTable kAreas[4] = {{kArea1, 24, "SMap002", 1374, 600},
                                  {kArea2, 19, "SMap003", 820, 600},
                                  {kArea3, 24, "SMap004", 1100, 650},
                                  {kArea4, 24, "SMap005", 1374, 600}};

// A run of c values and the anchor index they use.
struct TCRun {
  uint8_t First, Last;
  int8_t Index;  // -1: no position
};

constexpr TCRun kGroup13[] = {
    {10, 10, 9}, {34, 35, 9},  {40, 41, 9},  {46, 46, 9},  {50, 50, 9},  {53, 55, 9},  {60, 60, 9},
    {65, 66, 9}, {22, 26, 10}, {30, 30, 10}, {42, 42, 10}, {44, 44, 10}, {56, 56, 10}, {27, 29, 8},
    {36, 37, 8}, {33, 33, 22}, {38, 38, 18}, {45, 45, 0},  {47, 47, 0},  {67, 67, 0},  {48, 49, 3},
    {51, 52, 1}, {61, 61, 19}, {68, 68, 19}, {62, 63, 23}, {64, 64, 7}};
constexpr TCRun kGroup28[] = {
    {4, 4, 5},    {76, 76, 5},  {80, 80, 5},  {88, 88, 5},  {5, 5, 6},    {71, 72, 6},
    {74, 74, 6},  {87, 87, 6},  {89, 89, 6},  {92, 92, 6},  {6, 11, 4},   {37, 37, 4},
    {40, 40, 4},  {51, 70, 4},  {22, 23, 7},  {34, 34, 7},  {38, 39, 7},  {41, 48, 7},
    {73, 73, 7},  {78, 79, 7},  {82, 82, 7},  {91, 91, 7},  {24, 24, 8},  {25, 25, 9},
    {26, 26, 10}, {27, 27, 11}, {28, 28, 12}, {35, 36, 12}, {75, 75, 12}, {29, 29, 13},
    {30, 30, 14}, {49, 49, 14}, {83, 84, 14}, {86, 86, 14}, {31, 31, 15}, {50, 50, 15},
    {32, 32, 16}, {93, 93, 16}, {33, 33, 17}, {77, 77, 0},  {81, 81, 0},  {90, 90, 0}};
constexpr TCRun kGroup33[] = {{10, 10, 9},  {47, 47, 9},  {49, 49, 9},  {64, 67, 9},  {20, 21, 10},
                              {36, 36, 10}, {50, 50, 10}, {22, 22, 19}, {59, 60, 19}, {63, 63, 19},
                              {48, 48, 18}, {53, 58, 18}, {62, 62, 18}, {51, 52, 6},  {61, 61, 6}};
constexpr TCRun kGroup81[] = {{8, 10, 7},   {15, 15, 7},  {39, 39, 7},  {59, 59, 7},  {63, 63, 7},
                              {85, 85, 7},  {11, 14, 8},  {60, 62, 8},  {69, 71, 8},  {84, 84, 8},
                              {18, 18, 10}, {20, 20, 11}, {21, 21, 12}, {80, 81, 12}, {98, 98, 12},
                              {22, 22, 13}, {23, 23, 14}, {75, 75, 14}, {24, 24, 15}, {25, 25, 16},
                              {26, 26, 17}, {72, 72, 17}, {27, 27, 18}, {90, 90, 18}, {28, 28, 19},
                              {40, 40, 19}, {29, 29, 20}, {44, 44, 20}, {30, 30, 21}, {49, 49, 21},
                              {31, 31, 23}, {32, 35, 6},  {58, 58, 6},  {38, 38, 22}, {50, 51, 4},
                              {56, 56, 4},  {52, 52, 0},  {82, 83, 0},  {53, 53, 1},  {54, 54, 2},
                              {55, 55, 3},  {57, 57, 5},  {19, 19, -1}, {73, 73, -1}, {76, 79, -1},
                              {91, 92, -1}, {95, 95, -1}, {97, 97, -1}, {99, 99, -1}};

template <size_t N>
const TCRun* FindRun(const TCRun (&runs)[N], int32_t c) {
  for (const TCRun& r : runs)
    if (c >= r.First && c <= r.Last) return &r;
  return nullptr;
}

// The area (1..4) of a map, 0 for none.
uint8_t AreaOf(uint16_t map) {
  switch (map / 100) {
    case 13:
      return 1;
    case 28:
      return 2;
    case 33:
      return 3;
    case 81:
    case 82:
      return 4;
    default:
      return map == 8 ? 2 : 0;
  }
}

// The anchor index of a map in its area, -1 when the map has no position.
int32_t AnchorIndexOf(uint16_t map, int32_t tableSize) {
  if (map == 8) return 18;
  if (map == 8204 || map == 8205) return 21;
  const int32_t group = map / 100, c = map % 100;
  const TCRun* run = nullptr;
  if (group == 13) run = FindRun(kGroup13, c);
  if (group == 28) run = FindRun(kGroup28, c);
  if (group == 33) run = FindRun(kGroup33, c);
  if (group == 81) {
    if (c <= 7) return c;
    run = FindRun(kGroup81, c);
    return run ? run->Index : 9;
  }
  if (run) return run->Index;
  return c < tableSize ? c : -1;
}

// v x 0.10625 (17/160) to the nearest integer, ties to even, exactly.
int32_t ScaleCoordinate(uint16_t v) {
  const int32_t n = v * 17, q = n / 160, r = n % 160;
  if (2 * r > 160 || (2 * r == 160 && (q & 1))) return q + 1;
  return q;
}

bool Excluded(int32_t c, std::initializer_list<std::pair<int32_t, int32_t>> runs) {
  return std::any_of(runs.begin(), runs.end(),
                     [c](const auto& r) { return c >= r.first && c <= r.second; });
}

TAreaPoint Shown(TAreaPoint p, uint8_t ownArea) {
  return p.Area != 0 && p.Area == ownArea ? p : TAreaPoint{};
}

}  // namespace

TAreaPoint AreaPointOf(uint16_t map, uint16_t x, uint16_t y) {
  const uint8_t area = AreaOf(map);
  if (area == 0) return {};
  const TAreaTable& t = kAreas[area - 1];
  const int32_t index = AnchorIndexOf(map, t.Count);
  if (index < 0 || index >= t.Count) return {};
  const TAnchor& a = t.Anchors[index];
  if (a.Fixed != 0) return {area, a.X, a.Y};
  return {area, a.X + ScaleCoordinate(x), a.Y + ScaleCoordinate(y)};
}

bool THobb_MapForm::IsOnAreaMap(uint16_t map) {
  const int32_t group = map / 100, c = map % 100;
  switch (group) {
    case 0:
      return map == 8;
    case 13:
      return c <= 68 && !Excluded(c, {{31, 32}, {39, 39}, {43, 43}, {57, 59}});
    case 28:
      return c <= 93 && !Excluded(c, {{12, 21}, {85, 85}});
    case 33:
      return c <= 67 && !Excluded(c, {{39, 46}});
    case 81:
      return !Excluded(c, {{19, 19}, {73, 73}, {76, 79}, {91, 92}, {95, 95}, {97, 97}, {99, 99}});
    case 82:
      return map == 8204 || map == 8205;
    default:
      // No opener asks for the other groups.
      return true;
  }
}

THobb_MapForm::THobb_MapForm() {
  SetBounds(0, 0, kWidth, kHeight);
  BorderWidth = 0;
  Visible = false;
  Enabled = true;
  FFramePic = UiPicIndex("SMap001");
  FOwnPic = UiPicIndex("inf005");
  FPartyPic = UiPicIndex("inf006");
  FTargetPic = UiPicIndex("fpoint");
  struct TArrow {
    const char* Picture;
    int32_t X, Y;
  };
  constexpr TArrow kArrows[4] = {
      {"map011", 25, 287}, {"map012", 750, 287}, {"map013", 387, 25}, {"map014", 387, 550}};
  for (int32_t tag = 1; tag <= 4; ++tag) {
    const TArrow& a = kArrows[tag - 1];
    auto* b = new THobb_AddButton(this);
    b->SetBounds(a.X, a.Y, 25, 25);
    b->Picture = UiPicIndex(a.Picture);
    b->ClickTag = tag;
    b->SetVisible(true);
    b->OnTagPress = [this](int32_t t) { Scroll(t); };
    FArrows[static_cast<size_t>(tag - 1)] = b;
  }
}

THobb_MapForm::~THobb_MapForm() {
  if (qel_AreaMapForm == this) qel_AreaMapForm = nullptr;
}

TAreaPoint THobb_MapForm::MapToArea(int32_t mode, uint16_t map, uint16_t x, uint16_t y) {
  const TAreaPoint p = AreaPointOf(map, x, y);
  if (mode == 1 && p.Area != 0) {
    const TAreaTable& t = kAreas[p.Area - 1];
    FAreaPic = UiPicIndex(t.Picture);
    FAreaWidth = t.Width;
    FAreaHeight = t.Height;
    FScrollX = p.X - kWidth / 2;
    FScrollY = p.Y - kHeight / 2;
  }
  return p;
}

void THobb_MapForm::Show() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
  }
  const Tqel_Man* own = OwnMan();
  FOwnMark = own ? MapToArea(1, own->NowMap, static_cast<uint16_t>(own->GetX()),
                             static_cast<uint16_t>(own->GetY()))
                 : TAreaPoint{};
  FOwnArea = FOwnMark.Area;
  // The scene's target is the place a find-person service answered last
  // (a found time of 0: nobody found); it is marked only in the own area.
  FTargetMark = TAreaPoint{};
  if (qel_SceneCtrl && qel_SceneCtrl->FFoundTime != 0 && IsOnAreaMap(qel_SceneCtrl->FFoundMap))
    FTargetMark =
        Shown(AreaPointOf(qel_SceneCtrl->FFoundMap, static_cast<uint16_t>(qel_SceneCtrl->FFoundX),
                          static_cast<uint16_t>(qel_SceneCtrl->FFoundY)),
              FOwnArea);
  PlaceMembers();
  Scroll(0);
}

void THobb_MapForm::PlaceMembers() {
  for (size_t i = 0; i < FPartyMarks.size(); ++i) {
    if (i >= FPartyPlaceCount) {
      FPartyMarks[i] = TAreaPoint{};
      continue;
    }
    const PartyPlace& p = FPartyPlaces[i];
    FPartyMarks[i] =
        IsOnAreaMap(p.Map) ? Shown(AreaPointOf(p.Map, p.X, p.Y), FOwnArea) : TAreaPoint{};
  }
}

void THobb_MapForm::Scroll(int32_t direction) {
  switch (direction) {
    case 1:
      FScrollX -= 80;
      break;
    case 2:
      FScrollX += 80;
      break;
    case 3:
      FScrollY -= 60;
      break;
    case 4:
      FScrollY += 60;
      break;
    default:
      break;
  }
  FScrollX = std::clamp(FScrollX, 0, std::max(0, FAreaWidth - kWidth));
  FScrollY = std::clamp(FScrollY, 0, std::max(0, FAreaHeight - kHeight));
}

void THobb_MapForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPicRect(FAreaPic, 0, 0,
                plat::TRect{FScrollX, FScrollY, FScrollX + kWidth, FScrollY + kHeight}, false);
  DrawUiPic(FFramePic, 0, 0, true);
  // The markers blink: they show on every second frame, so that two shots a
  // frame apart always tell the blink.
  FBlink = !FBlink;
  if (FBlink) {
    const plat::TRect half{12, 0, 24, 12};
    if (const Tqel_Man* own = OwnMan()) {
      FOwnMark = AreaPointOf(own->NowMap, static_cast<uint16_t>(own->GetX()),
                             static_cast<uint16_t>(own->GetY()));
      if (FOwnMark.Area != 0)
        DrawUiPicRect(FOwnPic, FOwnMark.X - FScrollX, FOwnMark.Y - FScrollY, half, true);
    }
    for (const TAreaPoint& m : FPartyMarks)
      if (m.X != 0 || m.Y != 0)
        DrawUiPicRect(FPartyPic, m.X - FScrollX, m.Y - FScrollY, half, true);
    if (FTargetMark.X != 0 || FTargetMark.Y != 0)
      DrawUiPic(FTargetPic, FTargetMark.X - FScrollX, FTargetMark.Y - FScrollY, true);
  }
  // The map takes every mouse position; the arrows claim their own.
  handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

namespace {

class TAreaMapService : public TCityMapService {
 public:
  TAreaMapService() { qel_CityMapService = this; }
  ~TAreaMapService() override {
    if (qel_CityMapService == this) qel_CityMapService = nullptr;
  }
  bool OpenHere(uint16_t map) override {
    if (!qel_AreaMapForm) {
      qel_AreaMapForm = new THobb_MapForm();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_AreaMapForm);
    }
    if (!THobb_MapForm::IsOnAreaMap(map)) return false;
    qel_AreaMapForm->FPartyPlaces = FPlaces;
    qel_AreaMapForm->FPartyPlaceCount = FCount;
    qel_AreaMapForm->Show();
    return true;
  }
  void HideCityMap() override {
    if (qel_AreaMapForm && qel_AreaMapForm->Visible && qel_MenuHandler)
      qel_MenuHandler->QueueHide(qel_AreaMapForm);
  }
  void RefreshPartyMarkers(const PartyPlace* places, size_t count) override {
    // The places are kept even before the area map is made: it marks them
    // when it first shows.
    FPlaces.fill(PartyPlace{});
    FCount = std::min(count, FPlaces.size());
    std::copy(places, places + FCount, FPlaces.begin());
    if (!qel_AreaMapForm) return;
    qel_AreaMapForm->FPartyPlaces = FPlaces;
    qel_AreaMapForm->FPartyPlaceCount = FCount;
    qel_AreaMapForm->PlaceMembers();
  }
  std::array<PartyPlace, TPelk_MapForm::kMaxPartyPlaces> FPlaces{};
  size_t FCount = 0;
};

TAreaMapService& AreaMapService() {
  static TAreaMapService service;
  return service;
}

void FreeAreaMap() {
  THobb_MapForm* w = qel_AreaMapForm;
  if (!w) return;
  qel_AreaMapForm = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterAreaMap(TClientRegistry& registry) {
  AreaMapService();
  registry.AddWindowClass("THobb_MapForm", [] {
    auto* w = new THobb_MapForm();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd([] {
    FreeAreaMap();
    AreaMapService().FPlaces.fill(PartyPlace{});
    AreaMapService().FCount = 0;
  });
}
