#include "features/housing/kdosk_cache_pic.h"

#include <cstdio>

#include "features/housing/dosk_kdraw.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

struct CorrectionRow {
  uint16_t first, last;
  int8_t dx, dy;
};
// Pictures drawn a few pixels off their cell point, as the artwork needs.
constexpr CorrectionRow kCorrections[] = {
    {1, 1, 10, 0},       {3, 3, 10, 0},       {5, 5, 10, 0},       {7, 7, 10, 0},
    {11, 11, 10, 0},     {13, 13, 10, 0},     {15, 15, 10, 0},     {17, 17, 10, 0},
    {25, 28, 10, 0},     {201, 203, 10, 0},   {207, 209, 10, 0},   {412, 413, 10, 0},
    {21, 24, 5, 0},      {401, 401, 5, 0},    {404, 404, 5, 0},    {421, 424, 5, 0},
    {31, 32, -30, -5},   {33, 38, 20, -5},    {102, 102, -10, 0},  {354, 354, -10, 0},
    {358, 358, -10, 0},  {103, 103, 15, -5},  {104, 105, 5, -5},   {343, 343, 5, -5},
    {347, 347, 5, -5},   {106, 106, -5, -5},  {344, 344, -5, -5},  {348, 348, -5, -5},
    {107, 107, 8, 10},   {108, 108, -2, 10},  {111, 111, 0, -5},   {115, 115, 0, -5},
    {304, 304, 0, -5},   {308, 308, 0, -5},   {112, 112, -10, -5}, {116, 116, -10, -5},
    {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20},  {118, 118, 0, -20},
    {204, 206, 10, 15},  {210, 212, 10, 15},  {301, 301, 10, 15},  {305, 305, 10, 15},
    {351, 351, 10, 15},  {355, 355, 10, 15},  {302, 302, 0, 15},   {306, 306, 0, 15},
    {352, 352, 0, 15},   {356, 356, 0, 15},   {303, 303, 10, -5},  {307, 307, 10, -5},
    {321, 322, 25, 5},   {327, 328, 25, 5},   {335, 336, 25, 5},   {323, 324, 25, -10},
    {325, 326, 25, -5},  {331, 332, 20, 5},   {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10},  {345, 345, 20, 10},  {342, 342, 10, 10},  {346, 346, 10, 10},
    {411, 411, 20, 0},   {414, 414, 20, 0},   {442, 442, 20, 0},   {431, 431, 15, 0},
    {432, 432, -15, 0},  {433, 433, 30, 0},   {434, 434, -30, 0},  {441, 441, -30, 0},
    {443, 444, -25, 0}};

// The red added to a piece that cannot be placed where it is previewed.
constexpr uint16_t kBlockedTint = 0x5000;

}  // namespace

TKDOSK_CachePic::TKDOSK_CachePic(TDOSK_KDraw& draw) : FDraw(draw) {
  FArchive = OpenArchiveIfPresent("pic\\HomeObj.mrg");
  for (auto& slot : FSlots) slot = std::make_unique<Tqel_Mem8bit>();
  FMark = FArchive ? LoadPalettePicture(*FArchive, "Mark12") : std::make_unique<Tqel_Mem8bit>();
}

TKDOSK_CachePic::~TKDOSK_CachePic() = default;

std::string TKDOSK_CachePic::PictureName(uint16_t picture) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(picture));
  return name;
}

void TKDOSK_CachePic::Correction(uint16_t picture, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  for (const CorrectionRow& r : kCorrections)
    if (picture >= r.first && picture <= r.last) {
      dx = r.dx;
      dy = r.dy;
      return;
    }
}

Tqel_Mem8bit& TKDOSK_CachePic::GetSlot(uint16_t picture) {
  for (size_t i = 0; i < FSlots.size(); ++i)
    if (FHeld[i] == picture && picture != 0) return *FSlots[i];
  const size_t at = static_cast<size_t>(FNext);
  FHeld[at] = picture;
  Tqel_Mem8bit& slot = *FSlots[at];
  // A picture the archive lacks leaves the slot empty: it draws nothing
  // rather than the picture the slot held before.
  if (!FArchive || !LoadPalettePicture(*FArchive, PictureName(picture), slot))
    ClearPalettePicture(slot);
  slot.FTransparent = true;
  FNext = (FNext + 1) % kHomePictureSlots;
  return slot;
}

int32_t TKDOSK_CachePic::Width(uint16_t picture) {
  const auto known = FWidths.find(picture);
  if (known != FWidths.end()) return known->second;
  const int32_t width = GetSlot(picture).FWidth;
  FWidths.emplace(picture, width);
  return width;
}

int TKDOSK_CachePic::DrawPiecePicture(int32_t viewX, int32_t viewY, int marker, int tintA,
                                      int tintB, uint16_t picture, int list, int x, int y) {
  if (marker != FLastMarker) FSeeThrough = false;
  const TPictureRecord& r = FDraw.Files().Record(picture);
  uint16_t shown = picture;
  if (r.Frames >= 2) shown = static_cast<uint16_t>(picture + FDraw.NextPhase(r.Frames));
  const Tqel_Mem8bit& pic = GetSlot(shown);
  int32_t sx = 0, sy = 0;
  FDraw.CellToMap(x, y, sx, sy);
  sx -= viewX;
  sy -= viewY;
  sy = sy - pic.FHeight + 16;
  const int32_t half = pic.FWidth > 96 ? pic.FWidth / 2 : 0;
  if (r.Anchor == 0)
    sx = sx - half - 48;
  else if (r.Anchor == 1)
    sx = sx - half;
  int32_t dx = 0, dy = 0;
  Correction(picture, dx, dy);
  sx += dx;
  sy += dy;
  if (!pic.FPixels || !qel_FrameBuffer.FPixels) return -1;
  const uint8_t kind = qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : uint8_t{kSceneKindHouse};
  if (kind == kSceneKindHomeEdit) {
    if (tintB + 10 * tintA == 1)
      qel_FrameBuffer.DrawBrightened(sx, sy, pic, kBlockedTint);
    else
      qel_FrameBuffer.Draw(sx, sy, pic, Keying::On);
    return -1;
  }
  if (marker < 0 || marker >= kHomeEntries) {
    qel_FrameBuffer.Draw(sx, sy, pic, Keying::On);
    return -1;
  }
  TDOSK_NPCModule& module = *FDraw.Store().FMarkers[static_cast<size_t>(marker)];
  // A piece hit where it is drawn becomes the window manager's hovered
  // object, as the figures do; drawn in depth order, the last hit is on top.
  const void* hoveredBefore = qel_HoverState.FHoveredControl;
  qel_HoverState.FHoveredControl = nullptr;
  struct HoverClaim {
    TDOSK_NPCModule& module;
    const void* before;
    ~HoverClaim() {
      if (qel_HoverState.FHoveredControl ==
          static_cast<const void*>(static_cast<Tqel_HoverTarget*>(&module))) {
        if (qel_MenuHandler) qel_MenuHandler->Hovered = &module;
      } else {
        qel_HoverState.FHoveredControl = before;
      }
    }
  } claim{module, hoveredBefore};
  const void* owner = module.FClickable
                          ? static_cast<const void*>(static_cast<const Tqel_HoverTarget*>(&module))
                          : nullptr;
  auto drawSeeThrough = [&] {
    if (owner)
      qel_FrameBuffer.DrawCheckerAndHitTest(owner, FDraw.FMouseX, FDraw.FMouseY, sx, sy, pic);
    else
      qel_FrameBuffer.DrawChecker(sx, sy, pic);
  };
  if (marker == FLastMarker && FSeeThrough) {
    drawSeeThrough();
    return marker;
  }
  if (list >= 1) {
    if (const Tqel_Man* own = OwnMan()) {
      const int32_t px = own->GetX() - FDraw.FViewX, py = own->GetY() - FDraw.FViewY;
      if (px >= sx && px < sx + pic.FWidth && py >= sy && py < sy + pic.FHeight - r.YOffset - 10) {
        drawSeeThrough();
        FLastMarker = marker;
        FSeeThrough = true;
        return marker;
      }
    }
  }
  if (owner)
    qel_FrameBuffer.DrawAndHitTest(owner, FDraw.FMouseX, FDraw.FMouseY, sx, sy, pic, Keying::On);
  else
    qel_FrameBuffer.Draw(sx, sy, pic, Keying::On);
  return -1;
}
