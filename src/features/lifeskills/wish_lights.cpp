// The wish lanterns of map 2808: the 36 lanterns in the map's draw list,
// their hover text and clicks, the window that reads a wish, and the
// lantern rows of message 188.
#include <algorithm>

#include "world/world_services.h"
#include "features/lifeskills/scene_objects.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/scene_object_service.h"
#include "world/role/role.h"

Tquov_WhishLightHandler* quov_WhishLightHandler = nullptr;
Tquov_ReadWishMsg* quov_ReadWishMsg = nullptr;

namespace {

constexpr int32_t kLanternW = 95, kLanternH = 204, kLanternFrames = 5;
constexpr uint32_t kLanternStepMs = 250;

constexpr int32_t kLanternPoints[kWishLanterns][2] = {
    {103, 720},  {213, 683},  {323, 637},  {447, 593},  {551, 557},  {655, 522},
    {751, 488},  {843, 457},  {928, 429},  {1022, 401}, {1114, 378}, {1256, 365},
    {1326, 395}, {1405, 417}, {1487, 445}, {1582, 476}, {1902, 636}, {2326, 785},
    {2701, 913}, {2799, 945}, {103, 900},  {213, 863},  {323, 817},  {447, 773},
    {551, 737},  {655, 702},  {751, 668},  {843, 637},  {928, 609},  {1022, 581},
    {1114, 558}, {1256, 545}, {1326, 575}, {1405, 597}, {1487, 625}, {1582, 656}};

uint16_t WishSceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

bool OnWishLanternMap() {
  return WishSceneMap() == kWishLanternMap;
}

// Per-pixel maximum of the doubled marker and the frame, clipped to it.
void DrawWishMarker(const Tqel_PlainPic& marker, int32_t cx, int32_t cy) {
  Tqel_PlainPic& f = qel_FrameBuffer;
  if (!marker.FPixels || !f.FPixels) return;
  const int32_t left = cx - marker.FWidth / 2, top = cy - marker.FHeight / 2;
  const int32_t x0 = std::max(0, -left), y0 = std::max(0, -top);
  const int32_t x1 = std::min(marker.FWidth, f.FWidth - left);
  const int32_t y1 = std::min(marker.FHeight, f.FHeight - top);
  if (x0 >= x1 || y0 >= y1) return;
  BlitMaxDoubled16(marker.FPixels, f.FPixels, TRect{x0, y0, x1, y1}, left + x0, top + y0,
                   marker.FWidth, f.FWidth);
}

// One wish hung on a lantern: the owner is named by the online player
// list ("不在线上" when he is not online); the own wish marks the day.
// False for a lantern outside 1..36, which takes nothing.
bool HangWish(Tquov_WhishLightHandler& h, int32_t owner, uint8_t n, std::string wish) {
  Tquov_WishLight* light = h.Light(n);
  if (!light) return false;
  const int at = qel_Players ? qel_Players->IndexOfPlayer(owner) : -1;
  const Tqel_Player* player = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  light->FWisher = player ? player->GetName() : plat::Utf8ToGbk("不在线上");
  light->FWish = std::move(wish);
  light->FHasWish = 1;
  if (qel_Role1 && owner == qel_Role1->FRoleId) h.FWishedToday = 1;
  return true;
}

// What the map view and the scene draw reach the lanterns and traps through.
class TSceneObjectHooks : public TMapSceneObjectService {
 public:
  void AddToDrawList(int32_t ox, int32_t oy) override {
    if (quov_WhishLightHandler) quov_WhishLightHandler->AddToDrawList(ox, oy);
  }
  void DrawOverlays(int32_t ox, int32_t oy) override {
    if (quov_WhishLightHandler) quov_WhishLightHandler->DrawOverlays(ox, oy);
  }
  void DrawBackground(int32_t ox, int32_t oy) override { DrawSceneTraps(ox, oy); }
};

TSceneObjectHooks& SceneObjectHooks() {
  static TSceneObjectHooks hooks;
  return hooks;
}

}  // namespace

void WishLanternPoint(int32_t n, int32_t& x, int32_t& y) {
  const int32_t i = std::clamp(n, 1, kWishLanterns) - 1;
  x = kLanternPoints[i][0];
  y = kLanternPoints[i][1];
}

// ------------------------------------------------------------- lantern

Tquov_WishLight::Tquov_WishLight(int32_t number, int32_t x, int32_t y)
    : Tqel_MapObject(TMapObjectClass::WishLight),
      FX(x),
      FY(y),
      FNumber(number),
      FLastStep(qel_NowTime) {
  const bool second = (number >= 1 && number <= 11) || (number >= 21 && number <= 31);
  PicIndex = UiPicIndex(second ? "glt002" : "glt001");
}

void Tquov_WishLight::DrawLantern(int32_t ox, int32_t oy) {
  if (qel_NowTime - FLastStep > kLanternStepMs) {
    FLastStep = qel_NowTime;
    FFrame = (FFrame + 1) % kLanternFrames;
    FBlink ^= 1;
  }
  if (!qel_CachePicDB || PicIndex < 0 || !qel_FrameBuffer.FPixels) return;
  qel_CachePicDB->DrawRectToPic(
      PicIndex, qel_FrameBuffer, FX - ox, FY - oy,
      plat::Rect(0, kLanternH * FFrame, kLanternW, kLanternH * FFrame + kLanternH),
      PicKeying::Transparent);
}

void Tquov_WishLight::Draw(int32_t ox, int32_t oy) {
  if (!OnWishLanternMap()) return;
  DrawLantern(ox, oy);
  const int32_t x = FX - ox, y = FY - oy;
  const Tqel_Man* own = OwnMan();
  if (FHasWish && own && own->NowMap == WishSceneMap())
    if (const Tqel_PlainPic* marker = qel_LightMasks[0][FBlink % 2 == 1 ? 1 : 0].get())
      DrawWishMarker(*marker, x + 45, y + 90);
  if (!qel_MenuHandler || !qel_CachePicDB || PicIndex < 0) return;
  const int32_t mx = qel_MenuHandler->MouseX - x, my = qel_MenuHandler->MouseY - y;
  // The lantern's shape is measured in its first frame, whichever shows.
  if (mx >= 0 && my >= 0 && mx < kLanternW && my < kLanternH &&
      qel_CachePicDB->IsOpaqueAt(PicIndex, mx, my))
    qel_HoverState.FHoveredControl = static_cast<const Tqel_MapObject*>(this);
}

void Tquov_WishLight::DrawHoverText(int32_t ox, int32_t oy) {
  if (!FHasWish || !qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(FX - ox, FY - oy + 60, 0, 0xFFFF, 0, 240, 16,
                        plat::Utf8ToGbk("许愿者：") + FWisher, *qel_BackSurface, true);
}

void Tquov_WishLight::Click() {
  if (FHasWish) {
    if (!quov_ReadWishMsg) quov_ReadWishMsg = new Tquov_ReadWishMsg();
    if (qel_MenuHandler && !qel_MenuHandler->IsRegistered(quov_ReadWishMsg))
      qel_MenuHandler->AddWindow(quov_ReadWishMsg);
    quov_ReadWishMsg->Show(static_cast<uint8_t>(FNumber));
    return;
  }
  if (quov_WhishLightHandler && quov_WhishLightHandler->FWishedToday) {
    PostNoticeUtf8("你今天许过愿了");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub63(static_cast<uint8_t>(FNumber));
}

// ------------------------------------------------------------- handler

Tquov_WhishLightHandler::Tquov_WhishLightHandler() {
  for (int n = 1; n <= kWishLanterns; ++n)
    FLights[static_cast<size_t>(n - 1)] =
        std::make_unique<Tquov_WishLight>(n, kLanternPoints[n - 1][0], kLanternPoints[n - 1][1]);
}

Tquov_WhishLightHandler::~Tquov_WhishLightHandler() {
  FreeLights();
  if (quov_WhishLightHandler == this) quov_WhishLightHandler = nullptr;
}

Tquov_WishLight* Tquov_WhishLightHandler::Light(int32_t n) const {
  return n >= 1 && n <= kWishLanterns ? FLights[static_cast<size_t>(n - 1)].get() : nullptr;
}

void Tquov_WhishLightHandler::FreeLights() {
  for (auto& light : FLights) {
    // The window manager must not keep a freed lantern as its hovered object.
    if (light && qel_MenuHandler && qel_MenuHandler->Hovered == light.get())
      qel_MenuHandler->Hovered = nullptr;
    light.reset();
  }
}

void Tquov_WhishLightHandler::AddToDrawList(int32_t ox, int32_t oy) {
  if (!OnWishLanternMap() || !qel_MapCtrl) return;
  for (const auto& light : FLights)
    if (light && light->FX >= ox - kLanternW && light->FX <= ox + 895 &&
        light->FY >= oy - kLanternH && light->FY <= oy + 744)
      qel_MapCtrl->AddDrawItem(light.get(), 0, light->FX, light->FY);
}

void Tquov_WhishLightHandler::DrawOverlays(int32_t ox, int32_t oy) {
  if (!OnWishLanternMap() || !qel_MenuHandler) return;
  for (const auto& light : FLights)
    if (light && qel_MenuHandler->Hovered == light.get()) light->DrawHoverText(ox, oy);
}

bool Tquov_WhishLightHandler::SetWishIndex(int32_t n) {
  if (n < 1 || n > kWishLanterns) return false;
  FWishIndex = static_cast<uint8_t>(n);
  return true;
}

// --------------------------------------------------------- read window

Tquov_ReadWishMsg::Tquov_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Picture = UiPicIndex("Beatify");
  SetVisible(false);
}

Tquov_ReadWishMsg::~Tquov_ReadWishMsg() {
  if (quov_ReadWishMsg == this) quov_ReadWishMsg = nullptr;
}

void Tquov_ReadWishMsg::Show(uint8_t lantern) {
  FLantern = lantern;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_ReadWishMsg::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const Tquov_WishLight* light =
      quov_WhishLightHandler ? quov_WhishLightHandler->Light(FLantern) : nullptr;
  if (light && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 55, Top + 40, 0, 0xFFF2, 0, 270, 20, light->FWish,
                          *qel_BackSurface, true);
}

void Tquov_ReadWishMsg::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tquov_ReadWishMsg::MouseDown(TShiftState, int32_t, int32_t) {
  Close();
}

void Tquov_ReadWishMsg::Close() {
  // A press closes it from the reader's own handler: the window manager
  // frees it once that handler has returned, and the next wish read makes
  // a new one.
  if (quov_ReadWishMsg == this) quov_ReadWishMsg = nullptr;
  DropWindow(this, TCloseModal::Always);
}

// ------------------------------------------------------------ messages

void HandleWishLights188(uint8_t sub, const std::string& rest) {
  TNetMsgReader r(rest);
  switch (sub) {
    case 77: {
      const uint8_t how = r.ReadByte();
      if (how == 1) {
        if (!quov_WhishLightHandler) quov_WhishLightHandler = new Tquov_WhishLightHandler();
      } else if (how == 2) {
        // 2 ends the lantern-riddle event and leaves the wish lanterns.
        if (qel_EventSceneObjects) qel_EventSceneObjects->EndEvent();
      } else {
        delete quov_WhishLightHandler;
        quov_WhishLightHandler = new Tquov_WhishLightHandler();
      }
      break;
    }
    case 74: {
      // The owner id, the lantern, and the wish to the end of the body.
      if (!quov_WhishLightHandler) break;
      const int32_t owner = r.ReadInt32();
      const uint8_t n = r.ReadByte();
      HangWish(*quov_WhishLightHandler, owner, n, r.ReadRest());
      break;
    }
    case 75:
      // Records to the end of the body: owner id, lantern, a length byte
      // and the wish. A negative owner or a lantern outside 1..36 ends the
      // list.
      while (quov_WhishLightHandler && !r.AtEnd()) {
        const int32_t owner = r.ReadInt32();
        const uint8_t n = r.ReadByte();
        std::string wish = r.ReadString8();
        if (owner < 0 || !HangWish(*quov_WhishLightHandler, owner, n, std::move(wish))) break;
      }
      break;
    default:
      break;
  }
}

void FreeSceneObjects() {
  if (quov_ReadWishMsg) {
    Tquov_ReadWishMsg* w = quov_ReadWishMsg;
    quov_ReadWishMsg = nullptr;
    FreeWindowNow(w, TCloseModal::Always);
  }
  delete quov_WhishLightHandler;
  FreeDriftingFog();
  FreeSceneTraps();
}

void InstallSceneObjectHooks() {
  qel_MapSceneObjects = &SceneObjectHooks();
}
