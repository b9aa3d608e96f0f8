// Drawing the children: which join the map's draw list, the figure (a
// player figure at full or three-quarter size, or a creature sprite), the
// appear/vanish effect, the state icon and the name label.
#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "platform/codepage.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_labels.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
#include "world/map_view/map_ctrl.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kChildNameColour = 0xFFE0;
constexpr uint32_t kChildIconStep = 240;
constexpr int32_t kChildIconFrames = 3;
constexpr int32_t kChildFlashFrame = 200;
constexpr int32_t kChildWindFrame = 120;
constexpr int kChildFlashSteps = 15;
constexpr uint16_t kChildDyedCoat = 27068;
constexpr int32_t kChildDyedCoatDye = 10;
constexpr uint8_t kChildDyedCoatHours = 3;
constexpr uint16_t kChildTitleColour = 65028;
constexpr int32_t kChildLabelLine = 18;

// The effect's flash is a map-object picture; each archive is tried in
// turn, newest first.
constexpr const char* kChildFlashArchives[] = {
    "pic\\Pelk_Com12.mrg", "pic\\Pelk_Com11.mrg", "pic\\Pelk_Com10.mrg", "pic\\Pelk_Com8.mrg",
    "pic\\Pelk_Com7.mrg",  "pic\\Pelk_Com6.mrg",  "pic\\Pelk_Com5.mrg",  "pic\\Pelk_Com4.mrg",
    "pic\\Pelk_Com3.mrg",  "pic\\Pelk_Com2.mrg",  "pic\\Pelk_Com.mrg"};

uint8_t ChildDrawKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

bool ChildAtSea() {
  return qel_SeaService && qel_SeaService->SeaMode();
}

// The coat of worn item 2 takes its dye in the first hours of the game's
// day, as the men's coat does.
int32_t ChildCoatDye(const TMorv_ChildMan& child) {
  return child.FWorn[1].Code == kChildDyedCoat && qel_SceneService &&
                 qel_SceneService->GameHour() < kChildDyedCoatHours
             ? kChildDyedCoatDye
             : 0;
}

// Element scenes draw their figures at three-quarter size on the maps of
// the groups 21 and 22.
bool ChildSceneSmallFigures() {
  const uint16_t group = qel_SceneService ? qel_SceneService->CurrentMap() / 1000 : 0;
  return group == 21 || group == 22;
}

int32_t ChildPose(const TMorv_ChildMan& child) {
  const bool jumping = child.FAction == kChildJumping &&
                       qel_NowTime - child.FMoveStartTime < static_cast<uint32_t>(child.FJumpTime);
  return child.FAction == kChildWalking || jumping ? 1 : 7;
}

bool OwnManOnHiddenMaps() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own && own->NowMap >= 17011 && own->NowMap <= 17090;
}

}  // namespace

void TMorv_ChildManager::LoadEffectPictures() {
  if (FEffectPicsLoaded) return;
  FEffectPicsLoaded = true;
  LoadPalettePicture("pic\\ItemNpc2.mrg", "wind", FWindPic);
  for (const char* archive : kChildFlashArchives)
    if (LoadPalettePicture(archive, "207", FFlashPic)) break;
}

void TMorv_ChildManager::AddChildrenToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const uint8_t kind = ChildDrawKind();
  int32_t left = 0, right = 0, bottom = 0;
  if (kind == 0) {
    left = viewX - 45;
    right = viewX + 845;
    bottom = viewY + 630;
  } else if (kind == 1 || kind == 6 || kind == 8) {
    left = viewX - 60;
    right = viewX + 860;
    bottom = viewY + 660;
  } else {
    return;
  }
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  for (int i = 0; i < FCount; ++i) {
    TMorv_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    if (!c || !c->FShown || c->FMapId != map) continue;
    if (c->FX < left || c->FX > right || c->FY < viewY || c->FY > bottom) continue;
    qel_MapCtrl->AddDrawItem(c, 0, c->FX, c->FY);
  }
}

int TMorv_ChildManager::AddChildOfManToDrawList(int32_t roleId) {
  const int slot = IndexOfChild(ChildIdOfRole(roleId));
  TMorv_ChildMan* c = GetChild(slot);
  if (!c || c->FState != kChildWithParent || !qel_MapCtrl) return -1;
  qel_MapCtrl->AddDrawItem(c, 0, c->FBoatX, c->FBoatY);
  return slot;
}

void TMorv_ChildMan::Draw(int32_t viewX, int32_t viewY) {
  // A child in a coach shows only in the coach's inside view; at sea a
  // child on a boat is drawn at its boat position.
  if ((FCartID == 0 && FBoatID == 0) || CartRideViewOn())
    DrawFigure(viewX, viewY);
  else if (ChildAtSea())
    DrawAtSea(viewX, viewY);
}

void TMorv_ChildMan::DrawAtSea(int32_t viewX, int32_t viewY) {
  if (!qel_MainRole) return;
  std::array<uint16_t, 3> parts{FWorn[0].Code, FWorn[1].Code, FWorn[2].Code};
  qel_MainRole->DrawRole(FBoatX - viewX, FBoatY - viewY, this, FLook, ChildPose(*this), FDirection,
                         FFrame, parts, qel_FrameBuffer, ChildCoatDye(*this), 0, 1, 1, 0, 0, 0);
}

void TMorv_ChildMan::DrawFigure(int32_t viewX, int32_t viewY) {
  if (FAction == kChildStanding) TickWork();
  if (!qel_MainRole) return;
  const int32_t pose = ChildPose(*this);
  const int32_t dye = ChildCoatDye(*this);
  std::array<uint16_t, 3> parts{FWorn[0].Code, FWorn[1].Code, FWorn[2].Code};
  const int32_t x = FX - viewX, y = FY - viewY;
  const uint8_t kind = ChildDrawKind();
  bool small = false;
  if (kind == 0) {
    // A child beside its parent in a coach sits full size in the inside
    // view and is not drawn outside it.
    const bool seated = FCartID != 0 && FState == kChildWithParent;
    if (seated && !CartRideViewOn()) return;
    small = !seated;
  } else if (kind == 1 || kind == 6 || kind == 8) {
    if (OwnManOnHiddenMaps()) return;
    small = ChildSceneSmallFigures();
  } else {
    return;
  }
  if (FEffect == 0 && FAsNpc != 0) {
    DrawPose(x, y, pose, small);
    return;
  }
  // The composer takes the shade of the effect as its dye while it runs.
  const int32_t shade = FEffect != 0 ? FEffectShade : dye;
  if (small)
    qel_MainRole->DrawRoleSmall(x, y, this, FLook, pose, FDirection, FFrame, parts, qel_FrameBuffer,
                                shade, 0, 1, 1, 0, 0, 0);
  else
    qel_MainRole->DrawRole(x, y, this, FLook, pose, FDirection, FFrame, parts, qel_FrameBuffer,
                           shade, 0, 1, 1, 0, 0, 0);
  if (FEffect != 0) DrawEffect(viewX, viewY);
}

void TMorv_ChildMan::DrawPose(int32_t x, int32_t y, int32_t pose, bool small) {
  const int32_t sprite = FNpcSprite;
  std::array<uint16_t, 3> parts{FWorn[0].Code, FWorn[1].Code, FWorn[2].Code};
  auto figure = [&](int32_t body, int32_t action) {
    if (small)
      qel_MainRole->DrawRoleSmall(x, y, this, body, action, FDirection, FFrame, parts,
                                  qel_FrameBuffer, 0, 0, 1, 1, 0, 0, 0);
    else
      qel_MainRole->DrawRole(x, y, this, body, action, FDirection, FFrame, parts, qel_FrameBuffer,
                             0, 0, 1, 1, 0, 0, 0);
  };
  if ((pose == 1 && (sprite / 1000 == 41 || sprite / 1000 == 43)) || pose == 8 || pose == 9) {
    figure(FLook, pose);
    return;
  }
  if (pose == 7 && sprite > 10000) pose = 2;
  if (sprite <= 10000) {
    figure(sprite, pose);
  } else if (small) {
    qel_MainRole->DrawNpcSmall(x, y, this, sprite, pose, FDirection, FFrame, qel_FrameBuffer, 0, 0,
                               1, 1, 0, 0);
  } else {
    qel_MainRole->DrawNpc(x, y, this, sprite, pose, FDirection, FFrame, qel_FrameBuffer, 0, 0, 1, 1,
                          0, 0);
  }
}

void TMorv_ChildMan::DrawEffect(int32_t viewX, int32_t viewY) {
  if (!FOwner || !qel_FrameBuffer.FPixels) return;
  const int32_t x = FX - viewX, y = FY - viewY;
  const bool flash = FEffectStep < kChildFlashSteps;
  const Tqel_Mem8bit& pic = flash ? FOwner->FFlashPic : FOwner->FWindPic;
  const int32_t side = flash ? kChildFlashFrame : kChildWindFrame;
  const int32_t top = (flash ? FEffectStep : FEffectStep - kChildFlashSteps) * side;
  // Frames are stacked downwards; a picture too small for this frame (a
  // damaged or missing entry) draws nothing.
  if (pic.FWidth < side || pic.FHeight < top + side) return;
  qel_FrameBuffer.DrawAdditiveRect(flash ? x - 100 : x - 60, flash ? y - 150 : y - 60, pic,
                                   TRect{0, top, side, top + side}, Keying::On);
}

void TMorv_ChildMan::DrawStateIcon(int32_t viewX, int32_t viewY) {
  if (FState < 1 || FState > 4) return;
  const uint32_t now = qel_NowTime;
  if (now - FIconTime > kChildIconStep) {
    FIconTime = now;
    if (++FIconFrame >= kChildIconFrames) FIconFrame = 0;
  }
  if (FIconFrame >= kChildIconFrames) FIconFrame = 0;
  // States 1..4 show the icons of state kinds 3..6 ("anm001", "anm014",
  // "anm008", "anm012").
  const TManPictures* pictures = qel_Mans ? qel_Mans->FPictures.get() : nullptr;
  const int32_t pic = pictures ? pictures->StateIconPic(FState + 2) : -1;
  if (pic < 0 || !qel_CachePicDB || !qel_BackSurface) return;
  const plat::TRect src{64 * FIconFrame, 0, 64 * FIconFrame + 64, 64};
  const int32_t sx = FX - viewX, sy = FY - viewY;
  const uint8_t kind = ChildDrawKind();
  plat::TRect dest;
  if (kind == 0)
    dest = plat::TRect{sx - 16, sy - 120, sx + 16, sy - 88};
  else if (kind == 1 || kind == 6 || kind == 8)
    dest = plat::TRect{sx - 24, sy - 150, sx + 24, sy - 102};
  else
    return;
  qel_CachePicDB->StretchPic(pic, *qel_BackSurface, dest, src, PicKeying::Transparent);
}

// No message of the protocol carries a child's title, so FTitle stays 0
// and the name stands alone; the title line is drawn should one be set.
std::string TMorv_ChildMan::TitleText() const {
  if (FTitle == 0 || !qel_MapViewOptions ||
      qel_MapViewOptions->OptionByte(kOptionLifeSkillTitles) == 0)
    return std::string();
  return LifeSkillTitleText(FTitle);
}

void TMorv_ChildMan::DrawNameLabel(int32_t viewX, int32_t viewY) {
  if (FCartID != 0 || OwnManOnHiddenMaps()) return;
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool atSea = ChildAtSea();
  const int32_t x = (atSea ? FBoatX : FX) - viewX - 40, y = (atSea ? FBoatY : FY) - viewY;
  const std::string title = TitleText();
  if (!title.empty())
    qel_Chinese->DrawText(x, y - 118, 0, kChildTitleColour, 0, 200, 15, title, *qel_BackSurface,
                          true);
  qel_Chinese->DrawText(x, title.empty() ? y - 90 : y - 72, 0, kChildNameColour, 0, 200, 15, FName,
                        *qel_BackSurface, true);
}

void TMorv_ChildMan::DrawNameLabelOnSurface(int32_t viewX, int32_t viewY) {
  if (!qel_Chinese || !qel_BackSurface) return;
  // Children of a coach's inside view stand on the inside's own points;
  // a ferry's inside lies on the map.
  int32_t x = FX - 40, y = FY - 118;
  if (FCartID >= 501) {
    x -= viewX;
    y -= viewY;
  }
  const std::string title = TitleText();
  if (!title.empty()) {
    qel_Chinese->DrawText(x, y, 0, kChildTitleColour, 0, 200, 15, title, *qel_BackSurface, true);
    y += kChildLabelLine;
  }
  qel_Chinese->DrawText(x, y + kChildLabelLine, 0, kChildNameColour, 0, 200, 15, FName,
                        *qel_BackSurface, true);
}

void TMorv_ChildMan::OpenCommandMenu() {
  if (!FOwner || !FOwner->IsOwnChild(*this)) return;
  if (qel_ChildWindowService) return qel_ChildWindowService->OwnChildClicked();
  if (FState == kChildWorkStopped)
    PostNoticeUtf8("请先停止小孩做技能状态");
}
