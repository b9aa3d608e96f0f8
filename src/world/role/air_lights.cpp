#include "world/role/air_lights.h"

#include <algorithm>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

Tzuvy_AirLightManager* qel_AirLights = nullptr;

namespace {

constexpr int kOptionShowLanterns = 77;
constexpr int32_t kLargeLantern = 42005;
constexpr int32_t kFarOff = 1 << 24;
// A caption is one line: wide enough never to wrap.
constexpr int32_t kCaptionWrap = 400;
constexpr int32_t kCaptionLine = 15;

bool FullSizeKind(uint8_t kind) {
  return kind == 1 || kind == 6 || kind == 8;
}

uint16_t OwnMap() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->NowMap : uint16_t{0};
}

uint8_t SceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

bool LanternsShown() {
  return qel_MapViewOptions && qel_MapViewOptions->OptionByte(kOptionShowLanterns) != 0;
}

// A text cut to at most n bytes, never inside a double-byte character.
std::string CutText(const std::string& text, size_t n) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    if (i + step > n) break;
    i += step;
  }
  return text.substr(0, i);
}

}  // namespace

std::string AirLightGlowEntry(int set, int frame) {
  return "Glow" + std::to_string(set) + "_" + std::to_string(frame);
}

void Tzuvy_AirLight::Reset() {
  Alive = 0;
  Caption.clear();
  Phase = 1;
  Frame = 0;
  LaunchTime = HoverStart = LastFrameTime = 0;
  FrameInterval = 80;
  LifeTime = 60000;
  HoverTime = 10000;
  RiseLimit = 250;
  LanternSprite = 0;
}

void Tzuvy_AirLight::Launch(const std::string& owner, uint16_t item, const std::string& caption,
                            int32_t y, int32_t x, uint32_t launchTime, uint16_t map,
                            uint8_t sceneKind) {
  // The point comes from the server: far outside any map it is held where
  // the screen arithmetic cannot overflow (it draws nothing either way).
  WorldX = std::clamp(x, -kFarOff, kFarOff);
  WorldY = std::clamp(y, -kFarOff, kFarOff);
  Map = map;
  Owner = owner;
  Caption = caption;
  CaptionColor = 0xF800;
  NameColor = 0xFFE0;
  LaunchTime = launchTime;
  Alive = 1;
  Phase = 1;
  LastFrameTime = qel_NowTime;
  HoverTime = 10000;
  LifeTime = FullSizeKind(sceneKind) ? 60000 : 50000;
  FrameInterval = 160;
  LanternSprite = item == 40497 ? 42006 : item == 40498 ? 42005 : item == 40499 ? 42004 : 0;
  GroundOffset = 90;
  RiseLimit = 250;
  GlowSet = 1;
  SpriteParam1 = 1;
  SpriteParam2 = 0;
}

void Tzuvy_AirLight::Tick(int32_t camX, int32_t camY, uint32_t now) {
  if (Paused == 0) {
    if (Phase == 1) {
      ++Rise;
      if (Rise > RiseLimit) {
        Phase = 2;
        HoverStart = now;
      }
    } else if (Phase == 2) {
      if (now - HoverStart > HoverTime) Phase = 3;
    } else if (Phase == 3) {
      ++Rise;
    }
  }
  GroundSprite = Rise < 150 ? 66002 : Rise <= 251 ? 66003 : 66004;
  ScreenX = WorldX - camX;
  ScreenY = WorldY - camY - Rise;
  GroundX = WorldX - camX;
  GroundY = WorldY - camY + GroundOffset;
  CaptionX = ScreenX;
  CaptionY = ScreenY - (LanternSprite == kLargeLantern ? 86 : 70);
  if (now - LaunchTime > LifeTime) Alive = 0;
  if (now - LastFrameTime > FrameInterval) {
    Frame = Frame >= 6 ? 0 : static_cast<uint8_t>(Frame + 1);
    LastFrameTime = now;
  }
}

void Tzuvy_AirLight::DrawLantern(Tqel_PlainPic& target, uint16_t ownMap, uint8_t sceneKind) const {
  if (ownMap != Map || !qel_MainRole || LanternSprite == 0) return;
  if (sceneKind == 0)
    qel_MainRole->DrawNpcSmall(ScreenX, ScreenY, this, LanternSprite, SpriteParam1, SpriteParam2,
                               Frame, target, 0, 0, 1, 0, 0, 0);
  else if (FullSizeKind(sceneKind))
    qel_MainRole->DrawNpc(ScreenX, ScreenY, this, LanternSprite, SpriteParam1, SpriteParam2, Frame,
                          target, 0, 0, 1, 0, 0, 0);
}

void Tzuvy_AirLight::DrawGlow(Tqel_PlainPic& target, uint16_t ownMap) const {
  if (ownMap != Map || !qel_AirLights) return;
  const Tqel_Mem8bit* glow = qel_AirLights->Glow(GlowSet, Frame % 2);
  if (!glow || glow->FWidth == 0) return;
  // Centred on the caption point; the picture's own clipping keeps it in
  // the view.
  target.DrawAdditive(CaptionX - glow->FWidth / 2, CaptionY - glow->FHeight / 2, *glow, Keying::On);
}

void Tzuvy_AirLight::DrawShadow(Tqel_PlainPic& target, uint16_t ownMap) const {
  if (ownMap != Map || !qel_MainRole) return;
  qel_MainRole->DrawNpc(GroundX, GroundY, this, GroundSprite, 1, 0, 0, target, 0, 0, 1, 0, 0, 0);
}

void Tzuvy_AirLight::DrawCaptions(plat::Surface& target, uint16_t ownMap, uint8_t sceneKind) const {
  if (ownMap != Map || !qel_Chinese) return;
  const std::string caption = CutText(Caption, 8);
  const std::string owner = CutText(Owner, 10);
  const auto l = static_cast<int32_t>(std::min<size_t>(Caption.size(), 8));
  const auto n = static_cast<int32_t>(std::min<size_t>(Owner.size(), 10));
  const bool small = LanternSprite == 42005 || LanternSprite == 42006;
  int32_t captionDy = 0;
  if (FullSizeKind(sceneKind))
    captionDy = small ? -128 : -118;
  else
    captionDy = LanternSprite == 42004 ? -100 : LanternSprite == 42005 ? -113 : -108;
  if (!caption.empty())
    qel_Chinese->DrawText(ScreenX - 30 + (48 - 6 * l) / 2, ScreenY + captionDy, 0, CaptionColor, 0,
                          kCaptionWrap, kCaptionLine, caption, target, true);
  if (!owner.empty())
    qel_Chinese->DrawText(ScreenX - 35 + (60 - 6 * n) / 2, ScreenY + (small ? -23 : -33), 0,
                          NameColor, 0, kCaptionWrap, kCaptionLine, owner, target, true);
}

Tzuvy_AirLightManager::Tzuvy_AirLightManager() = default;
Tzuvy_AirLightManager::~Tzuvy_AirLightManager() {
  if (qel_AirLights == this) qel_AirLights = nullptr;
}

int Tzuvy_AirLightManager::AddLantern(const std::string& owner, uint16_t item,
                                      const std::string& caption, int32_t y, int32_t x,
                                      uint32_t launchTime, uint16_t map) {
  int slot = 0;
  bool found = false;
  for (int i = 0; i <= FListEnd && i < kSlots; ++i)
    if (!FSlots[static_cast<size_t>(i)]) {
      slot = i;
      found = true;
      break;
    }
  if (!found) slot = 0;
  slot = std::min(slot, kSlots - 1);
  if (slot == FListEnd && FListEnd < kSlots - 1) ++FListEnd;
  auto& s = FSlots[static_cast<size_t>(slot)];
  s = std::make_unique<Tzuvy_AirLight>();
  s->Launch(owner, item, caption, y, x, launchTime, map, SceneKind());
  return slot;
}

void Tzuvy_AirLightManager::TickAll(int32_t camX, int32_t camY) {
  for (int i = 0; i <= FListEnd && i < kSlots; ++i) {
    auto& s = FSlots[static_cast<size_t>(i)];
    if (!s) continue;
    s->Tick(camX, camY, qel_NowTime);
    if (!s->Alive) s.reset();
  }
}

void Tzuvy_AirLightManager::DrawAllShadows(int32_t, int32_t) {
  const uint16_t map = OwnMap();
  for (int i = 0; i <= FListEnd && i < kSlots; ++i)
    if (const auto& s = FSlots[static_cast<size_t>(i)]) s->DrawShadow(qel_FrameBuffer, map);
}

void Tzuvy_AirLightManager::DrawAllCaptions() {
  if (!qel_BackSurface) return;
  const uint16_t map = OwnMap();
  const uint8_t kind = SceneKind();
  for (int i = 0; i <= FListEnd && i < kSlots; ++i)
    if (const auto& s = FSlots[static_cast<size_t>(i)])
      s->DrawCaptions(*qel_BackSurface, map, kind);
}

void Tzuvy_AirLightManager::DrawLow(int32_t camX, int32_t camY) {
  TickAll(camX, camY);
  DrawAllShadows(camX, camY);
}

void Tzuvy_AirLightManager::DrawTop(int32_t, int32_t) {
  if (!LanternsShown()) return;
  LoadGlows();
  const uint16_t map = OwnMap();
  const uint8_t kind = SceneKind();
  for (int i = 0; i <= FListEnd && i < kSlots; ++i) {
    const auto& s = FSlots[static_cast<size_t>(i)];
    if (!s) continue;
    s->DrawLantern(qel_FrameBuffer, map, kind);
    s->DrawGlow(qel_FrameBuffer, map);
  }
}

void Tzuvy_AirLightManager::DrawOverlay() {
  DrawAllCaptions();
}

const Tqel_Mem8bit* Tzuvy_AirLightManager::Glow(int set, int frame) const {
  if (set < 1 || set > 4 || frame < 0 || frame > 1) return nullptr;
  return FGlows[static_cast<size_t>((set - 1) * 2 + frame)].get();
}

void Tzuvy_AirLightManager::LoadGlows() {
  if (FGlowsLoaded) return;
  FGlowsLoaded = true;
  for (int set = 1; set <= 4; ++set)
    for (int frame = 0; frame <= 1; ++frame) {
      auto pic = std::make_unique<Tqel_Mem8bit>();
      if (LoadPalettePicture(kAirLightGlowArchive, AirLightGlowEntry(set, frame), *pic))
        FGlows[static_cast<size_t>((set - 1) * 2 + frame)] = std::move(pic);
    }
}

namespace {
// The manager a lantern message made before any owner installed one.
std::unique_ptr<Tzuvy_AirLightManager>& MadeByMessage() {
  static std::unique_ptr<Tzuvy_AirLightManager> made;
  return made;
}
}  // namespace

Tzuvy_AirLightManager& Tzuvy_AirLightManager::EnsureGlobal() {
  if (!qel_AirLights) {
    MadeByMessage() = std::make_unique<Tzuvy_AirLightManager>();
    qel_AirLights = MadeByMessage().get();
  }
  return *qel_AirLights;
}

std::unique_ptr<Tzuvy_AirLightManager> Tzuvy_AirLightManager::TakeMadeByMessage() {
  return std::move(MadeByMessage());
}

void Tzuvy_AirLightManager::FreeGlobal() {
  MadeByMessage().reset();
}
