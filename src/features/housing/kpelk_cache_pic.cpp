#include "features/housing/kpelk_cache_pic.h"

#include <cstdio>

#include "app/holy_beast_records.h"
#include "app/shell/game_set.h"
#include "features/housing/pelk_kdraw.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

// The game option that shows the fire and smoke of a siege.
constexpr uint8_t kOptionSiegeEffects = 96;

struct HQNudgeRow {
  uint16_t first, last;
  int16_t dx, dy;
};
// Pictures drawn off their cell point, as the artwork needs.
constexpr HQNudgeRow kHQNudges[] = {
    {33, 33, 2, 0},      {36, 36, 2, 0},     {39, 39, 2, 0},     {301, 301, -24, 1},
    {323, 324, 0, -16},  {901, 906, 24, 0},  {916, 919, 28, 20}, {924, 924, 22, -25},
    {925, 925, 10, -34}, {926, 926, 23, -15}, {928, 928, -20, 137}, {929, 929, -113, 58},
    {930, 930, -20, 22}, {931, 931, 19, -13}, {933, 933, 4, -20}, {935, 935, 7, 18},
    {936, 936, 0, -30},  {937, 937, -17, -30}, {938, 938, 20, 12}, {939, 939, 32, -25},
    {940, 940, -15, 8},  {941, 941, -10, -5}, {942, 942, 9, 0},   {943, 943, 25, 10},
    {944, 944, 18, -28}, {946, 946, -22, -10}, {947, 947, 24, -45}, {949, 949, 4, -31},
    {950, 950, 25, -42}, {951, 951, -9, -10}, {952, 952, -15, -28}, {953, 953, 122, -17},
    {954, 954, -150, -32}, {955, 955, 27, 68}, {956, 956, -45, -70}};

constexpr uint16_t kHQTints[10] = {0, 0x5000, 0x0640, 0x0014, 0x5640,
                                 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};

constexpr uint16_t kFirstFigure = 1001, kLastFigure = 1008;

// An object hit where it is drawn becomes the window manager's hovered
// object; drawn in depth order, the last hit is on top. The claim lasts
// while the object is drawn.
class THQHoverClaim {
 public:
  explicit THQHoverClaim(TPelk_NPCModule* marker)
      : FMarker(marker),
        FOwner(marker ? static_cast<const void*>(static_cast<const Tqel_HoverTarget*>(marker))
                      : nullptr),
        FBefore(qel_HoverState.FHoveredControl) {
    if (FOwner) qel_HoverState.FHoveredControl = nullptr;
  }
  ~THQHoverClaim() {
    if (!FOwner) return;
    if (qel_HoverState.FHoveredControl == FOwner) {
      if (qel_MenuHandler) qel_MenuHandler->Hovered = FMarker;
    } else {
      qel_HoverState.FHoveredControl = FBefore;
    }
  }
  THQHoverClaim(const THQHoverClaim&) = delete;
  THQHoverClaim& operator=(const THQHoverClaim&) = delete;
  const void* Owner() const { return FOwner; }

 private:
  TPelk_NPCModule* FMarker;
  const void* FOwner;
  const void* FBefore;
};

// The stage's holy-beast record (slot 1..8) whose appearance a figure
// picture shows.
int HolyBeastSlotOfFigure(uint16_t picture) {
  static constexpr int kSlots[kLastFigure - kFirstFigure + 1] = {1, 5, 2, 3, 4, 6, 7, 8};
  return kSlots[picture - kFirstFigure];
}

// The archives in the order a picture is looked up.
constexpr const char* kHQArchiveNames[4] = {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg",
                                          "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"};

uint8_t HQPictureSceneKind() {
  return qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : uint8_t{kSceneKindHeadquarters};
}

}  // namespace

TKPelk_CachePic::TKPelk_CachePic(TPelk_KDraw& draw) : FDraw(draw) {
  for (size_t i = 0; i < FArchives.size(); ++i) FArchives[i] = OpenArchiveIfPresent(kHQArchiveNames[i]);
  for (auto& slot : FSlots) slot = std::make_unique<Tqel_Mem8bit>();
  // The editor's mark picture comes from the first archive.
  FMark = FArchives[2] ? LoadPalettePicture(*FArchives[2], "Mark12") : nullptr;
  if (!FMark || !FMark->FPixels)
    for (const auto& a : FArchives)
      if (a && (FMark = LoadPalettePicture(*a, "Mark12")) && FMark->FPixels) break;
  if (!FMark) FMark = std::make_unique<Tqel_Mem8bit>();
}

TKPelk_CachePic::~TKPelk_CachePic() = default;

std::string TKPelk_CachePic::PictureName(uint16_t picture) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(picture));
  return name;
}

bool TKPelk_CachePic::IsSeeThrough(uint16_t p) {
  return !((p >= 18 && p <= 32) || (p >= 305 && p <= 373) || (p >= 920 && p <= 956));
}

void TKPelk_CachePic::Nudge(uint16_t picture, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  for (const HQNudgeRow& r : kHQNudges)
    if (picture >= r.first && picture <= r.last) {
      dx = r.dx;
      dy = r.dy;
      return;
    }
}

bool TKPelk_CachePic::TintOf(int code, uint16_t& colour, bool& seeThrough) {
  colour = 0;
  seeThrough = false;
  if (code < 0 || code >= 20) return false;
  seeThrough = code >= 10;
  colour = kHQTints[code % 10];
  return true;
}

bool TKPelk_CachePic::NearFigure(int x, int y) const {
  if (FFigureX == 0 && FFigureY == 0) return false;
  return x - FFigureX >= 0 && x - FFigureX <= 5 && y - FFigureY >= 0 && y - FFigureY <= 5;
}

Tqel_Mem8bit& TKPelk_CachePic::GetSlot(uint16_t picture) {
  for (size_t i = 0; i < FSlots.size(); ++i)
    if (FHeld[i] == picture && picture != 0) return *FSlots[i];
  const size_t at = static_cast<size_t>(FNext);
  FHeld[at] = picture;
  Tqel_Mem8bit& slot = *FSlots[at];
  bool loaded = false;
  for (const auto& a : FArchives)
    if (a && LoadPalettePicture(*a, PictureName(picture), slot)) {
      loaded = true;
      break;
    }
  // A picture missing everywhere draws nothing rather than the slot's last.
  if (!loaded) ClearPalettePicture(slot);
  slot.FTransparent = true;
  FNext = (FNext + 1) % kHQPictureSlots;
  return slot;
}

int TKPelk_CachePic::DrawFigure(int32_t viewX, int32_t viewY, int entry, uint16_t picture, int x,
                                int y) {
  int32_t sx = 0, sy = 0;
  FDraw.CellToMap(x, y, sx, sy);
  sx -= viewX;
  sy -= viewY;
  TPelk_KBuildingNPC& store = FDraw.Store();
  store.FDrawnKind = static_cast<int16_t>(store.KindAt(entry));
  store.FLabelX = sx;
  store.FLabelY = sy;
  FFigureX = x;
  FFigureY = y;
  const int32_t sprite = qel_HolyBeasts[static_cast<size_t>(HolyBeastSlotOfFigure(picture))].Figure;
  if (!qel_MainRole || !qel_FrameBuffer.FPixels) return entry;
  // The editor and the battle view draw the beast without a hover owner.
  const uint8_t kind = HQPictureSceneKind();
  const bool mapMode = kind != kSceneKindHeadquartersEdit && kind != kSceneKindBattle;
  const THQHoverClaim claim(mapMode ? store.Marker(store.FDrawnKind) : nullptr);
  qel_MainRole->DrawNpc(sx, sy, claim.Owner(), sprite, 1, 1, 10, qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
  return entry;
}

int TKPelk_CachePic::DrawPicture(int32_t viewX, int32_t viewY, int state, int entry, int tintRow,
                                 int tintCol, uint16_t picture, int layer, int x, int y) {
  if (entry != FLastHovered) FHovered = 0;
  const uint8_t kind = HQPictureSceneKind();
  uint16_t p = picture;
  if (kind == kSceneKindBattle) {
    if (p == 304) p = 303;
    if (p >= 705 && p <= 708) p = static_cast<uint16_t>(p - 4);
  }
  if (p >= kFirstFigure && p <= kLastFigure) return DrawFigure(viewX, viewY, entry, p, x, y);
  const TPictureRecord& r = FDraw.Files().Record(p);
  uint16_t shown = p;
  if (r.Frames >= 2) shown = static_cast<uint16_t>(p + FDraw.NextPhase(r.Frames));
  const Tqel_Mem8bit& pic = GetSlot(shown);
  int32_t sx = 0, sy = 0;
  FDraw.CellToMap(x, y, sx, sy);
  sx -= viewX;
  sy -= viewY;
  sy = sy - pic.FHeight + 16;
  const int32_t half = pic.FWidth >= 97 ? pic.FWidth / 2 : 0;
  if (r.Anchor == 0)
    sx = sx - half - 48;
  else if (r.Anchor == 1)
    sx = sx - half;
  int32_t dx = 0, dy = 0;
  Nudge(p, dx, dy);
  sx += dx;
  sy += dy;
  if (kind == kSceneKindBattle && p == 912) sy += FDraw.FFrameCounter * 10 - 180;
  if (!pic.FPixels || !qel_FrameBuffer.FPixels) return -1;
  const int result =
      DrawPlaced(viewX, viewY, pic, p, r, kind, entry, tintRow, tintCol, layer, x, y, sx, sy);
  if (result != kNotDrawn && qel_GameSet && qel_GameSet->Option(kOptionSiegeEffects) != 0)
    FDraw.DrawSiegeEffects(p, sx, sy, state);
  return result == kNotDrawn ? -1 : result;
}

int TKPelk_CachePic::DrawPlaced(int32_t viewX, int32_t viewY, const Tqel_Mem8bit& pic, uint16_t p,
                                const TPictureRecord& r, uint8_t kind, int entry, int tintRow,
                                int tintCol, int layer, int x, int y, int32_t sx, int32_t sy) {
  if (kind == kSceneKindHeadquartersEdit || kind == kSceneKindBattle) {
    uint16_t colour = 0;
    bool checker = false;
    if (!TintOf(10 * tintRow + tintCol, colour, checker)) return kNotDrawn;
    if (checker && colour)
      qel_FrameBuffer.DrawCheckerBrightened(sx, sy, pic, colour);
    else if (checker)
      qel_FrameBuffer.DrawChecker(sx, sy, pic);
    else if (colour)
      qel_FrameBuffer.DrawBrightened(sx, sy, pic, colour);
    else
      qel_FrameBuffer.Draw(sx, sy, pic, Keying::On);
    return -1;
  }
  TPelk_KBuildingNPC& store = FDraw.Store();
  store.FDrawnKind = static_cast<int16_t>(store.KindAt(entry));
  TPelk_NPCModule* marker = store.Marker(store.FDrawnKind);
  // An object hit where it is drawn becomes the window manager's hovered
  // object; drawn in depth order, the last hit is on top.
  const THQHoverClaim claim(marker);
  const void* owner = claim.Owner();
  const bool nearFigure = NearFigure(x, y);
  auto seeThrough = [&] {
    if (owner && !nearFigure)
      qel_FrameBuffer.DrawCheckerAndHitTest(owner, FDraw.FMouseX, FDraw.FMouseY, sx, sy, pic);
    else
      qel_FrameBuffer.DrawChecker(sx, sy, pic);
  };
  if (entry == FLastHovered && FHovered) {
    seeThrough();
    return entry;
  }
  if (layer > 0 && IsSeeThrough(p)) {
    if (const Tqel_Man* own = OwnMan()) {
      const int32_t px = own->GetX() - viewX, py = own->GetY() - viewY;
      if (px >= sx && px < sx + pic.FWidth && py >= sy && py < sy + pic.FHeight - r.YOffset - 10) {
        seeThrough();
        FLastHovered = entry;
        FHovered = 1;
        return entry;
      }
    }
  }
  if (nearFigure)
    qel_FrameBuffer.DrawChecker(sx, sy, pic);
  else if (owner)
    qel_FrameBuffer.DrawAndHitTest(owner, FDraw.FMouseX, FDraw.FMouseY, sx, sy, pic, Keying::On);
  else
    qel_FrameBuffer.Draw(sx, sy, pic, Keying::On);
  return -1;
}
