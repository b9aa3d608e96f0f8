// One map item NPC: its animation steps, its pictures in the depth-sorted
// map draw, its labels and floating numbers, and its clicks.
#include <algorithm>
#include <cmath>
#include <string>

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/item_npc_manager.h"
#include "world/world_services.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/cursor/qel_cursor_host.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/link_services.h"
#include "net/qel_msg_sender.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "world/crafting_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

void NpcLabel(int32_t x, int32_t y, uint16_t colour, int32_t lineHeight, const std::string& gbk,
              bool large = false) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, 0, 200, lineHeight, gbk, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, lineHeight, gbk, *qel_BackSurface, true);
}

std::string FrameName(const char* stem, int a, int b) {
  return stem + std::to_string(a) + std::to_string(b);
}

int CursorKind() { return qel_Cursor ? qel_Cursor->Kind : 0; }

// The shortcut slot whose item the cursor carries is emptied (none: -1,
// stored as 255).
void ClearCarriedSlot() {
  if (qel_Cursor && qel_Cursor->ItemSlot != -1 && qel_Cursor->Host)
    qel_Cursor->Host->EmptyShortcutSlot(qel_Cursor->ItemSlot);
}

// The scene kinds in which the campfire's marker shows.
bool MarkerViewMode() {
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  return kind <= 2 || kind == 10 || kind == 11;
}

// The map's area that the finishing effects stay inside.
constexpr int32_t kEffectAreaWidth = 800, kEffectAreaHeight = 490;

// The 150-pixel frame n of a picture strip stacked downward.
plat::TRect StackedFrame(int32_t size, int32_t n) {
  return {0, size * n, size, size * n + size};
}

bool IsOwnRole(uint32_t id) {
  return qel_Role1 && static_cast<uint32_t>(qel_Role1->FRoleId) == id;
}

// An object's id as a request carries it: 4 bytes, little-endian.
std::string IdBytes(uint32_t id) {
  std::string b(4, '\0');
  for (size_t i = 0; i < 4; ++i) b[i] = static_cast<char>((id >> (8 * i)) & 0xFF);
  return b;
}

}  // namespace

TMorv_ItemNpc::TMorv_ItemNpc(TMorv_ItemNpcManager& owner, uint8_t type)
    : Tqel_MapObject(TMapObjectClass::ItemNpc), FOwner(owner), FType(type) {
  switch (type) {
    case kItemNpcCampfire:
      FFrameInterval = 120, FFrameCount = 4, FFrame2Count = 6, FStage = 2;
      break;
    case kItemNpcPumpkin:
    case kItemNpcSandCastle:
      FFrameInterval = 80, FFrameCount = 13, FFrame2Count = 13;
      break;
    case kItemNpcXmasTree:
      FFrameInterval = 150, FFrameCount = 2, FFrame2Count = 13;
      break;
    case kItemNpcSnowman:
      FFrameInterval = 80, FFrameCount = 15, FFrame2 = 255;
      break;
    case kItemNpcPeaceTree:
      FFrameInterval = 80, FFrameCount = 25, FFrame2Count = 24, FFade = 255;
      break;
    case kItemNpcResourceArea:
    case kItemNpcResourceArea4:
      FFrameInterval = 160, FFrameCount = 5, FFrame2 = 255;
      break;
    case kItemNpcStall:
      FAdvertColour = static_cast<int16_t>(0xF800);
      break;
    default:
      break;
  }
}

// --------------------------------------------------------------- animate

void TMorv_ItemNpc::Animate() {
  const uint32_t now = qel_NowTime;
  const uint32_t since = now - FLastFrame;
  const bool slowTypes = FType == kItemNpcSnowman || FType == kItemNpcPeaceTree ||
                         FType == kItemNpcSandCastle;
  if (FType == kItemNpcXmasTree && now - FLastSecond > 1000) {
    FLastSecond = now;
    if (FDelta < 32767) ++FDelta;
  }
  const bool step = slowTypes ? since >= 81 : since > static_cast<uint32_t>(std::max<int16_t>(FFrameInterval, 0));
  if (!step) return;
  FLastFrame = now;
  switch (FType) {
    case kItemNpcCampfire: {
      FFrame = static_cast<uint16_t>((FFrame + 1) % std::max<uint8_t>(FFrameCount, 1));
      FFrame2 = static_cast<int16_t>((FFrame2 + 1) % std::max<uint8_t>(FFrame2Count, 1));
      if (FState <= 2) {
        const int32_t h = FState == 0 ? 96 : 48;
        FSrcRect = {96 * FFrame, 0, 96 * FFrame + 96, h};
      }
      FSrcRect2 = {144 * FFrame2, 0, 144 * FFrame2 + 144, 144};
      break;
    }
    case kItemNpcXmasTree:
      if (FDelta > 299) break;
      FFrame = static_cast<uint16_t>((FFrame + 1) % 2);
      if (FFrame != 0) break;
      // Each wrap: a running sweep moves on quickly, otherwise the lights
      // change to a new pattern.
      if (FSweep) {
        SweepStep();
        FFrameInterval = 40;
      } else {
        NewLightPattern();
        FFrameInterval = 150;
      }
      break;
    case kItemNpcSandCastle:
    case kItemNpcSnowman:
      // The finish: frames of 150 px and the fade; a sand castle's count
      // starts at 13 and its fade stops at 0, so it ends sooner.
      if (FFinishing) {
        const bool castle = FType == kItemNpcSandCastle;
        FFrame = static_cast<uint16_t>((FFrame + 1) % (castle ? 13 : std::max<uint8_t>(FFrameCount, 1)));
        ++FFrame2Count;
        FFrame2 = static_cast<int16_t>(castle ? std::max(0, FFrame2 - 10) : FFrame2 - 10);
        FSrcRect = {0, 150 * FFrame, 150, 150 * FFrame + 150};
        if (FFrame2Count > 21) {
          FFinishing = 0;
          FFrame = 0;
          FFrameCount = 15;
          FFrame2Count = 0;
          FOwner.RemoveItemNpc(FId, FType);
          return;
        }
      }
      break;
    case kItemNpcResourceArea:
    case kItemNpcResourceArea4:
      FFrame = static_cast<uint16_t>((FFrame + 1) % std::max<uint8_t>(FFrameCount, 1));
      break;
    case kItemNpcPumpkin:
      if (FFinishing && !AnimatePumpkin()) return;
      break;
    case kItemNpcPeaceTree:
      if (FFinishing && !AnimatePeaceTree()) return;
      break;
    default:
      break;
  }
  const bool floats = FType == kItemNpcPumpkin || FType == kItemNpcSnowman ||
                      FType == kItemNpcPeaceTree || FType == kItemNpcSandCastle;
  if (floats && FDelta != 0 && FRise != 255) {
    ++FRise;
    if (FRise > 40) {
      FRise = 0;
      FDelta = 0;
    }
  }
}

// A pumpkin finishes in two phases: 13 frames of 150 pixels (with the
// sound for its owner at the change), then 20 frames of 180 pixels.
bool TMorv_ItemNpc::AnimatePumpkin() {
  FFrame = static_cast<uint16_t>((FFrame + 1) % 13);
  ++FFrame2;
  if (FFrame2 >= FFrame2Count) {
    if (FFrame2Count == 20) {
      FFinishing = 0;
      FFrame2 = 0;
      FFrame2Count = 13;
      FOwner.RemoveItemNpc(FId, FType);
      return false;
    }
    FFrame2 = 0;
    FFrame2Count = 20;
    if (IsOwnRole(FId)) PlaySoundEffect("sg17", false);
  }
  FSrcRect = StackedFrame(150, FFrame);
  FSrcRect2 = StackedFrame(FFrame2Count == 20 ? 180 : 150, FFrame2);
  return true;
}

// A peace tree fades while its two effects run; it goes when the second
// effect's 24 frames have wrapped.
bool TMorv_ItemNpc::AnimatePeaceTree() {
  FFrame = static_cast<uint16_t>((FFrame + 1) % 25);
  FFrame2 = static_cast<int16_t>((FFrame2 + 1) % 24);
  if (FFade > 10) FFade = static_cast<int16_t>(FFade - 10);
  if (FFrame2 == 0) {
    FFinishing = 0;
    FFrame = 0;
    FFrameCount = 25;
    FFrame2Count = 24;
    FOwner.RemoveItemNpc(FId, FType);
    return false;
  }
  FSrcRect = StackedFrame(200, FFrame);
  FSrcRect2 = StackedFrame(200, FFrame2);
  return true;
}

// ------------------------------------------------------------------ draw

void TMorv_ItemNpc::DrawPicture(const char* name, int32_t dx, int32_t dy, int32_t ox, int32_t oy,
                                bool hit, const plat::TRect* rect) {
  const std::string key(name);
  const Tqel_Mem8bit* pic = FOwner.Picture(key);
  if (!pic || !pic->FPixels || !qel_FrameBuffer.FPixels) return;
  const int32_t x = FX - ox + dx, y = FY - oy + dy;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  // A keyed picture is drawn from its runs: the same pixels, without a
  // test of every pixel against the key each frame.
  if (const TKeyedRuns* runs = FOwner.PictureRuns(key)) {
    plat::TRect r = pic->Bounds();
    if (rect && !plat::IntersectRect(r, *rect, pic->Bounds())) return;
    if (r.IsEmpty()) return;
    qel_FrameBuffer.DrawRunsRect(x, y, *runs, r);
    if (!hit) return;
    // The hover of the keyed draw: a drawn pixel of the part on the frame
    // under the mouse.
    const plat::TRect seen{r.Left - x, r.Top - y, r.Left - x + qel_FrameBuffer.FWidth,
                           r.Top - y + qel_FrameBuffer.FHeight};
    plat::TRect part;
    if (!plat::IntersectRect(part, r, seen)) return;
    const int32_t sx = mx - x + r.Left, sy = my - y + r.Top;
    if (plat::PtInRect(part, sx, sy) && !pic->IsKeyColorAt(sx, sy, pic->FKeyColor))
      qel_HoverState.FHoveredControl = this;
    return;
  }
  if (rect) {
    plat::TRect r = *rect;
    r.Right = std::min(r.Right, pic->FWidth);
    r.Bottom = std::min(r.Bottom, pic->FHeight);
    if (r.IsEmpty()) return;
    if (hit)
      qel_FrameBuffer.DrawRectAndHitTest(this, mx, my, x, y, *pic, r, Keying::On);
    else
      qel_FrameBuffer.DrawRect(x, y, *pic, r, Keying::On);
  } else if (hit) {
    qel_FrameBuffer.DrawAndHitTest(this, mx, my, x, y, *pic, Keying::On);
  } else {
    qel_FrameBuffer.Draw(x, y, *pic, Keying::On);
  }
}

void TMorv_ItemNpc::DrawBlended(const char* name, int32_t ox, int32_t oy, int32_t level) {
  const Tqel_Mem8bit* pic = FOwner.Picture(name);
  if (!pic || !pic->FPixels || !qel_FrameBuffer.FPixels) return;
  qel_FrameBuffer.DrawAlpha(FX - ox, FY - oy, *pic,
                            static_cast<uint16_t>(std::clamp(level, 0, 255)), Keying::On);
}

void TMorv_ItemNpc::DrawEffect(const char* name, const plat::TRect& rect, int32_t dx, int32_t dy,
                               int32_t ox, int32_t oy) {
  const Tqel_Mem8bit* pic = FOwner.Picture(name);
  if (!pic || !pic->FPixels || !qel_FrameBuffer.FPixels) return;
  const int32_t x = FX - ox + dx, y = FY - oy + dy;
  plat::TRect r = rect;
  r.Right = std::min(r.Right, pic->FWidth);
  r.Bottom = std::min(r.Bottom, pic->FHeight);
  // Clip to the effect area: the frame buffer is taller than the map.
  r.Right = std::min(r.Right, r.Left + kEffectAreaWidth - x);
  r.Bottom = std::min(r.Bottom, r.Top + kEffectAreaHeight - y);
  if (r.IsEmpty()) return;
  qel_FrameBuffer.DrawAdditiveRect(x, y, *pic, r, Keying::On);
}

void TMorv_ItemNpc::DrawFinishEffects(int32_t ox, int32_t oy) {
  if (!FFinishing) return;
  switch (FType) {
    case kItemNpcPumpkin:
      if (FFrame2Count == 13) {
        DrawEffect("014", FSrcRect2, -50, -25, ox, oy);
      } else {
        DrawEffect("012", FSrcRect, -50, -10, ox, oy);
        DrawEffect("374", FSrcRect2, -65, -15, ox, oy);
      }
      break;
    case kItemNpcSnowman:
      for (const char* name : {"281", "282", "283"}) DrawEffect(name, FSrcRect, -10, -20, ox, oy);
      break;
    case kItemNpcSandCastle:
      for (const char* name : {"012", "374", "014"}) DrawEffect(name, FSrcRect, 80, 40, ox, oy);
      break;
    case kItemNpcPeaceTree:
      DrawEffect("198", FSrcRect, 40, 30, ox, oy);
      DrawEffect("175", FSrcRect2, 40, 30, ox, oy);
      break;
    default:
      break;
  }
}

void TMorv_ItemNpc::DrawMarker(int k, int32_t x, int32_t y) {
  if (k < 1 || k > 4) return;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if (!own || own->NowMap != map) return;
  const Tqel_PlainPic* marker = qel_LightMasks[k - 1][FFrame % 2 == 1 ? 1 : 0].get();
  if (!marker || !marker->FPixels || !qel_FrameBuffer.FPixels) return;
  const int32_t cx = x - marker->FWidth / 2, cy = y - marker->FHeight / 2;
  const int32_t w = std::min(qel_FrameBuffer.FWidth, 800),
                h = std::min(qel_FrameBuffer.FHeight, 600);
  for (int32_t j = 0; j < marker->FHeight; ++j) {
    const int32_t ty = cy + j;
    if (ty < 0 || ty >= h) continue;
    for (int32_t i = 0; i < marker->FWidth; ++i) {
      const int32_t tx = cx + i;
      if (tx < 0 || tx >= w) continue;
      uint16_t& d = qel_FrameBuffer.FPixels[static_cast<size_t>(ty) * qel_FrameBuffer.FWidth + tx];
      d = std::max(d, marker->FPixels[static_cast<size_t>(j) * marker->FWidth + i]);
    }
  }
}

void TMorv_ItemNpc::Draw(int32_t ox, int32_t oy) {
  switch (FType) {
    case kItemNpcCampfire: {
      static const char* const kFires[3] = {"bfire", "mfire", "sfire"};
      static const char* const kFoods[5] = {"gempty", "gother", "gfish", "gchick", "gpig"};
      if (FState != 255) {
        if (FState <= 2)
          DrawPicture(kFires[FState], 0, FState == 0 ? 0 : 48, ox, oy, true, &FSrcRect);
        if (MarkerViewMode()) DrawMarker(FStage, FX - ox + 45, FY - oy + 60);
      }
      if (FKind >= 1 && FKind <= 5) DrawPicture(kFoods[FKind - 1], -20, -30, ox, oy, true, &FSrcRect2);
      break;
    }
    case kItemNpcXmasTree:
      DrawPicture("XMasTree", 0, 0, ox, oy, true);
      if (FDelta < 300) DrawMarker(3, FX - ox + 105, FY - oy + 310);
      DrawPicture("snowpm5", -80, 210, ox, oy, true);
      DrawPicture("snowpm4", 160, 210, ox, oy, true);
      break;
    case kItemNpcSandCastle: {
      if (FKind < 1 || FKind > 3) break;
      const int v = FKind;
      const int p = FStage <= 1 ? 1 : FStage - 1;
      DrawPicture(FrameName("ksand", v, p).c_str(), 0, 0, ox, oy, true);
      break;
    }
    case kItemNpcSnowman:
      if (FStage >= 1 && FStage <= 4)
        DrawPicture(("snowp" + std::to_string(FStage)).c_str(), 0, 0, ox, oy, true);
      else if (FStage == 5 && FKind >= 1 && FKind <= 5)
        DrawPicture(("snowpm" + std::to_string(FKind)).c_str(), 0, 0, ox, oy, true);
      else if (FStage == 6 && FKind >= 1 && FKind <= 5)
        DrawBlended(("snowpm" + std::to_string(FKind)).c_str(), ox, oy, FFrame2);
      break;
    case kItemNpcPumpkin: {
      // Stages 1..4; a dropped patch shows the withered variety 4.
      static constexpr int32_t kAt[4][2] = {{0, 48}, {0, 48}, {-20, 20}, {-25, 10}};
      if (FStage < 1 || FStage > 4) break;
      const int32_t dx = kAt[FStage - 1][0], dy = kAt[FStage - 1][1];
      const int picture = FStage <= 2 ? 1 : FStage - 1;
      if (FDropped)
        DrawPicture(FrameName("pump", 4, picture).c_str(), dx, dy, ox, oy, true);
      else if (FStage == 1)
        DrawPicture("pump00", dx, dy, ox, oy, true);
      else if (FKind >= 1 && FKind <= 4)
        DrawPicture(FrameName("pump", FKind, picture).c_str(), dx, dy, ox, oy, true);
      // Just watered: the wet pictures over it.
      if (FDelta > 0 && FStage >= 2 && FKind >= 1 && FKind <= 3)
        DrawPicture(FrameName("pumpfc", FKind, picture).c_str(), dx, dy, ox, oy, false);
      break;
    }
    case kItemNpcPeaceTree: {
      const int k = FDropped ? (FStage <= 3 ? FStage + 6 : 10) : (FStage <= 3 ? FStage : FKind + 3);
      const std::string name = "PeaceT" + std::to_string(k);
      if (FStage >= 1 && FStage <= 4)
        DrawPicture(name.c_str(), 0, 0, ox, oy, true);
      else if (FStage == 5 && !FDropped)
        DrawBlended(name.c_str(), ox, oy, FFade);
      break;
    }
    case kItemNpcResourceArea:
    case kItemNpcResourceArea4: {
      const auto& o = TMorv_ItemNpcManager::CellOffsets(FCellRow);
      const int32_t spots[3][2] = {{0, 0}, {o[0], o[1]}, {o[2], o[3]}};
      if (FState == 1) {
        static const char* const kTrees[6] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
        if (FKind < 1 || FKind > 6) break;
        DrawPicture(kTrees[FKind - 1], 0, 0, ox, oy, true);
        if (FType == kItemNpcResourceArea4) {
          DrawPicture(kTrees[FKind - 1], -80, -60, ox, oy, true);
          DrawPicture(kTrees[FKind - 1], 80, -60, ox, oy, true);
          DrawPicture(kTrees[FKind - 1], 160, 0, ox, oy, true);
        }
      } else if (FState == 2) {
        const char* fish = FFrame % 3 == 1 ? "rfish" : FFrame % 3 == 2 ? "bfish" : "yfish";
        const plat::TRect r{0, 96 * FFrame, 48, 96 * FFrame + 96};
        for (const auto& s : spots) DrawPicture(fish, s[0], s[1], ox, oy, true, &r);
      } else if (FState == 3) {
        static const char* const kOres[3] = {"sun", "moon", "star"};
        if (FKind < 1 || FKind > 3) break;
        const plat::TRect r{0, 48 * FFrame, 96, 48 * FFrame + 48};
        for (const auto& s : spots) DrawPicture(kOres[FKind - 1], s[0], s[1], ox, oy, true, &r);
      } else if (FState == 4) {
        static const char* const kSeeds[3] = {"rSeed", "ySeed", "bSeed"};
        if (FKind < 1 || FKind > 3) break;
        for (const auto& s : spots) DrawPicture(kSeeds[FKind - 1], s[0], s[1], ox, oy, true);
      }
      break;
    }
    case kItemNpcStall:
      if (FKind >= 1 && FKind <= 10) {
        const std::string name = (FKind < 10 ? "Vendor0" : "Vendor") + std::to_string(FKind);
        DrawPicture(name.c_str(), 0, 0, ox, oy, false);
        DrawPicture("Vendor22", FSignX - FX, FSignY - FY, ox, oy, false);
      }
      break;
    default:
      break;
  }
}

void TMorv_ItemNpc::DrawOverlay(int32_t ox, int32_t oy) {
  const int32_t x = FX - ox, y = FY - oy;
  const bool floats = FType == kItemNpcPumpkin || FType == kItemNpcSnowman ||
                      FType == kItemNpcPeaceTree || FType == kItemNpcSandCastle;
  if (floats && FDelta != 0) {
    const bool big = FDelta >= 20;
    const uint16_t colour = big ? 0x07FF
                            : FDelta > 0 ? (FType == kItemNpcPumpkin ? 0xFFFF : 0x07E0)
                                         : 0xF800;
    const std::string text = (FDelta > 0 ? "+" : "") + std::to_string(FDelta);
    int32_t px = 57, py = 70;
    if (FType == kItemNpcPumpkin) px = big ? 5 : 15;
    if (FType == kItemNpcPeaceTree) px = 140, py = 170;
    NpcLabel(x + px, y + py - FRise, colour, 20, text, big);
  }
  DrawFinishEffects(ox, oy);
  if (FType == kItemNpcXmasTree && FDelta < 300) DrawTreeLights(ox, oy);
  if (FType == kItemNpcStall) {
    if (qel_MapViewOptions && qel_MapViewOptions->OptionByte(kOptionNameLabels) == 1)
      NpcLabel(x + 110, y - 70, 0xFFE0, 15, FOwnerName + " " + plat::Utf8ToGbk("的摊位"));
    DrawAdverts(x, y);
  }
}

// ------------------------------------------------------- the tree's lights

namespace {

// Where the tree's lights 1..39 hang, from its corner.
constexpr int16_t kTreeLights[39][2] = {
    {89, 1},    {99, 38},   {81, 44},   {116, 62},  {106, 72},  {93, 84},   {76, 89},   {60, 99},
    {131, 88},  {116, 103}, {104, 115}, {88, 123},  {66, 130},  {48, 135},  {35, 143},  {147, 133},
    {129, 143}, {114, 159}, {89, 171},  {66, 177},  {41, 181},  {17, 183},  {165, 164}, {142, 180},
    {122, 195}, {92, 208},  {63, 217},  {38, 223},  {11, 230},  {179, 210}, {158, 224}, {135, 235},
    {99, 250},  {73, 258},  {42, 261},  {14, 265},  {193, 247}, {173, 264}, {141, 274}};

std::string LightName(int light) {
  char name[8];
  std::snprintf(name, sizeof name, "TL%.2d", light);
  return name;
}

}  // namespace

void TMorv_ItemNpc::NewLightPattern() {
  FLitList.clear();
  const int r = NpcRandom(39);
  if (r == 1 || r == 11 || r == 21) {
    FSweepDir = (1 + NpcRandom(40)) % 2 == 1;
    FLitList.push_back(FSweepDir ? 39 : 1);
    FSweep = true;
    return;
  }
  for (int k = 0; k <= r; ++k) FLitList.push_back(static_cast<uint8_t>(1 + NpcRandom(39)));
}

void TMorv_ItemNpc::SweepStep() {
  const int n = FLitList.empty() ? (FSweepDir ? 0 : 40) : FLitList.front();
  if (FSweepDir ? n < 2 : n >= 40) {
    FSweep = false;
    return;
  }
  FLitList.clear();
  for (int k = FSweepDir ? n - 1 : n + 1, end = k + 3; k < end; ++k) FLitList.push_back(static_cast<uint8_t>(k));
}

void TMorv_ItemNpc::DrawTreeLights(int32_t ox, int32_t oy) {
  // The top light glows on every second frame; the others as the pattern
  // lights them.
  if (FFrame != 0) {
    const Tqel_Mem8bit* top = FOwner.Picture("TL01");
    if (top && top->FPixels && qel_FrameBuffer.FPixels)
      qel_FrameBuffer.DrawAdditive(FX - ox + kTreeLights[0][0], FY - oy + kTreeLights[0][1], *top,
                                   Keying::On);
  }
  for (int light = 2; light <= 39; ++light)
    if (std::find(FLitList.begin(), FLitList.end(), light) != FLitList.end())
      DrawPicture(LightName(light).c_str(), kTreeLights[light - 1][0], kTreeLights[light - 1][1], ox, oy,
                  false);
}

void TMorv_ItemNpc::DrawAdverts(int32_t x, int32_t y) {
  if (FAdvertCount == 0 || x < -200 || x > 1000 || y < -120 || y > 720) return;
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  const int32_t top = kind == 0 ? y - 140 : kind == 1 ? y - 155 : y;
  const bool right = x > 399;
  DrawUiPic(UiPicIndex(right ? "vendor03" : "vendor04"), right ? x - 10 : x + 140, top, true);
  if (qel_NowTime - FAdvertTick >= 3000) {
    FAdvertTick = qel_NowTime;
    FAdvertLine = TMorv_ItemNpcManager::NextAdvertLine(*this);
  }
  if (FAdvertLine < FAdverts.size() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(right ? x : x + 162, top + 15, 0, static_cast<uint16_t>(FAdvertColour), 0,
                          100, 15, FAdverts[FAdvertLine], *qel_BackSurface, true);
}

void TMorv_ItemNpc::DrawHoverText(int32_t ox, int32_t oy) {
  const int32_t x = FX - ox, y = FY - oy;
  switch (FType) {
    case kItemNpcCampfire:
      if (qel_Cursor && qel_Cursor->Kind == 51) qel_Cursor->SetKind(52);
      NpcLabel(x + 25, y + 90, 0xFFE0, 20, plat::Utf8ToGbk("营火堆"));
      break;
    case kItemNpcPumpkin:
      NpcLabel(x, y + 60, 0xF81F, 20, FName);
      NpcLabel(x, y + 80, 0xFFE0, 20, plat::Utf8ToGbk("重量:") + std::to_string(FState));
      break;
    case kItemNpcXmasTree:
      NpcLabel(x + 70, y + 330, 0xFFE0, 20, plat::Utf8ToGbk("圣诞许愿树"));
      break;
    case kItemNpcSnowman:
    case kItemNpcSandCastle:
      NpcLabel(x + 24, y + 85, 0xF81F, 20, FName);
      NpcLabel(x + 24, y + 105, 0xFFE0, 20,
               plat::Utf8ToGbk("完成度:") + std::to_string(FState) + "%");
      break;
    case kItemNpcPeaceTree:
      NpcLabel(x + 100, y + 200, 0xF81F, 20, FName);
      NpcLabel(x + 100, y + 220, 0xFFE0, 20, plat::Utf8ToGbk("樹高:") + std::to_string(FState));
      break;
    case kItemNpcResourceArea:
    case kItemNpcResourceArea4:
      NpcLabel(x + 32, y + 25, 0xFFE0, 20, FName);
      break;
    case kItemNpcStall:
      NpcLabel(x + 110, y - 70, 0xFFE0, 15, FOwnerName + " " + plat::Utf8ToGbk("的摊位"));
      break;
    default:
      break;
  }
  if (FType == kItemNpcResourceArea4 && qel_Cursor && qel_Cursor->Kind == 20) qel_Cursor->SetKind(22);
}

// ----------------------------------------------------------------- click

void TMorv_ItemNpc::UseCampfire() {
  if (FKind != 255) return;
  if (qel_Role1 && static_cast<uint32_t>(qel_Role1->FRoleId) == FId) {
    if (qel_MsgSender) qel_MsgSender->SendCode152(17, IdBytes(FId));
  } else {
    PostNoticeUtf8("不是自个儿的营火堆");
  }
}

void TMorv_ItemNpc::Click() {
  switch (FType) {
    case kItemNpcCampfire: {
      const Tqel_Man* own = OwnMan();
      const int32_t ox = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
      const int32_t oy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
      const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
      const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
      if (!own || mx < FX - ox || mx >= FX - ox + 96 || my < FY - oy || my >= FY - oy + 96) return;
      const double dx = own->GetX() - (FX + 52), dy = own->GetY() - (FY + 76);
      if (static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) > 100) {
        PostNoticeUtf8("距离太远");
        return;
      }
      // While the roasting window is open a click asks for nothing.
      if (FKind != 255 && FKind != 0 && !CommandPanel().Roasting && qel_MsgSender) {
        qel_MsgSender->SendCode152(18, IdBytes(FId));
        CommandPanel().RememberedCampfire = static_cast<int32_t>(FId);
      }
      break;
    }
    case kItemNpcPumpkin:
    case kItemNpcPeaceTree:
      if (CursorKind() == 56) {
        ClearCarriedSlot();
        if (qel_MsgSender) qel_MsgSender->SendCode152(91, IdBytes(FId));
        PlaySoundEffect("sg04", false);
      }
      break;
    case kItemNpcXmasTree:
      // The wish typed for the wish cursor goes up at the tree.
      if (CursorKind() == 58 && qel_MsgSender && qel_CommandForm)
        qel_MsgSender->SendCode152(162, qel_CommandForm->FActionText);
      break;
    case kItemNpcSnowman:
    case kItemNpcSandCastle:
      if (CursorKind() == (FType == kItemNpcSnowman ? 59 : 102)) {
        ClearCarriedSlot();
        if (qel_MsgSender) qel_MsgSender->SendCode152(91, IdBytes(FId));
      }
      break;
    case kItemNpcResourceArea:
      ClickResourceArea();
      break;
    default:
      break;
  }
}

void TMorv_ItemNpc::ClickResourceArea() {
  Tquov_HighLevelSkill* skill = qel_HighLevelSkill;
  if (!skill || !qel_Role1) return;
  const int32_t ox = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t oy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  if (FState == 3 && !FOwner.IsSpotTaken(mx + ox, my + oy)) return;
  const auto refuse = [](const char* text) {
    PostNoticeUtf8(text);
    if (qel_Cursor) qel_Cursor->SetKind(0);
  };
  if (!skill->InWorkRange(mx, my)) return refuse("距离太远，无法工作或授权");
  if (!skill->HasWorkJing()) return refuse("(精力不足)无法工作");
  const uint16_t tool = static_cast<uint16_t>(qel_Role1->FToolCode);
  const bool toolCursor = CursorKind() != 0;
  const bool permitted = qel_Role1->FResourceZoneId == FId && FId != 0;
  const bool owner = FOwnerId == qel_Role1->FRoleId;
  if (permitted) {
    if (toolCursor && Tquov_HighLevelSkill::ToolFitsArea(tool, FState)) skill->SetState(0);
  } else if (!owner) {
    PostNoticeUtf8("你无法在此资源区工作");
    return;
  }
  if (owner) {
    if (toolCursor) {
      if (FState == 4) return;
      if (Tquov_HighLevelSkill::ToolFitsArea(tool, FState)) skill->SetState(0);
    } else {
      if (FState == 4) {
        skill->StartWork(4, static_cast<uint16_t>(FId), 0, 0, 0);
        return;
      }
      if (FState == 2) return;
      // One list at a time: the open permit window is answered first.
      if (qel_CraftingService && qel_CraftingService->PermitWindowOpen()) return;
      CommandPanel().ResourceArea = static_cast<int32_t>(FId);
      if (qel_MsgSender) qel_MsgSender->SendCode160Sub7(static_cast<uint16_t>(FId));
      return;
    }
  }
  if (skill->FWorkFlag != 0 || skill->WorkState() != 0) return;
  skill->SetSceneWork(true);
  skill->FWorkKind = FState;
  skill->FWorkArea = static_cast<uint16_t>(FId);
  skill->StartWork(FState, static_cast<uint16_t>(FId), qel_Role1->FToolGrade,
                   qel_Role1->FToolValue, tool);
}
