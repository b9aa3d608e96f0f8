#include "features/growth/light_preview.h"

#include <algorithm>
#include <cstdio>

#include "features/growth/art_creation.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/light_builder.h"
#include "features/minigames/game_kit.h"
#include "foundation/text/common_ini.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TDOSK_EditLight* DOSK_EditLight1 = nullptr;
TDOSK_KFDemo* DOSK_KFDemo1 = nullptr;

namespace {

constexpr const char* kGroundArchive = "pic\\SceneBG.mrg";
constexpr const char* kGroundEntry = "g10002";
constexpr const char* kBarArchive = "FightPic\\FightPic.mrg";
constexpr const char* kPieceArchive1 = "pic\\KongFu6.mrg";
constexpr const char* kPieceArchive2 = "pic\\KongFu7.mrg";
constexpr int32_t kCellSide = 350;
constexpr int32_t kTargetSprite = 10507;
// The qi strip is 30 pixels at its least and 66 when full.
constexpr int32_t kQiBarBase = 30, kQiBarFull = 66;

std::string PieceEntry(int32_t light) {
  char name[16];
  std::snprintf(name, sizeof name, "1%.3d", light);
  return name;
}

const Tqel_Man* ManOf(int32_t roleId) {
  const int index = qel_Mans ? qel_Mans->IndexOfMan(roleId) : -1;
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

int32_t OwnRoleId() {
  return qel_Role1 ? qel_Role1->FRoleId : 0;
}

}  // namespace

// ---------------------------------------------------------------- preview

TDOSK_EditLight::TDOSK_EditLight() {
  minigames::LoadGameBackground(kGroundArchive, kGroundEntry, 1200, 600, FGround);
  if (qel_SceneCtrl) {
    FSavedSceneKind = qel_SceneCtrl->FSceneKind;
    qel_SceneCtrl->FSceneKind = kSceneKindLightPreview;
    qel_SceneCtrl->GameHost().QueueHudWindows(false);
  }
  if (!DOSK_KFDemo1) {
    DOSK_KFDemo1 = new TDOSK_KFDemo();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(DOSK_KFDemo1);
  }
  auto archive = minigames::OpenGameArchive(kBarArchive);
  FBar = minigames::LoadGamePic(archive.get(), "chip2");
  for (auto& p : FPieces) p = std::make_unique<Tqel_Mem8bit>();
}

TDOSK_EditLight::~TDOSK_EditLight() {
  if (DOSK_EditLight1 == this) DOSK_EditLight1 = nullptr;
}

void TDOSK_EditLight::Start(int32_t creatorId, int32_t partnerId, bool again,
                            const std::string& sound, const std::array<int32_t, 4>& lights) {
  (void)again;
  auto first = minigames::OpenGameArchive(kPieceArchive1);
  auto second = minigames::OpenGameArchive(kPieceArchive2);
  int32_t total = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int32_t light = std::clamp<int32_t>(lights[k], 0, kLightPieces);
    total += light <= 80 ? 6 : 12;
    FPieceEnd[k] = static_cast<uint8_t>(total);
    Tqel_Mem8bit& pic = *FPieces[k];
    const std::string entry = PieceEntry(light);
    // A piece in neither archive plays as nothing: its frames stay empty.
    if (!(first && LoadPalettePicture(*first, entry, pic)) &&
        !(second && LoadPalettePicture(*second, entry, pic)))
      ClearPalettePicture(pic);
    pic.SetTransparent(true);
  }
  FCreatorId = creatorId;
  FPartnerId = partnerId;
  FSound = sound;
  PlaySoundEffect(FSound, true);
  if (!FTimer) FTimer = std::make_unique<DOSKTime>();
  FStepCount = 0;
}

int32_t TDOSK_EditLight::StepInterval() const {
  return FPieceEnd[3] <= 24 ? 50 : 10;
}

int32_t TDOSK_EditLight::QiBarWidth(int32_t qi, int32_t maxQi) {
  // 30 + 36 div (maximum div qi): full qi shows the whole strip, half of it
  // 48, and less than a 36th of it the 30-pixel stub. No qi leaves the stub
  // (the limit of the rule); qi above a maximum (or no maximum) is full.
  if (qi <= 0) return kQiBarBase;
  const int64_t ratio = std::max(maxQi, 0) / qi;
  if (ratio == 0) return kQiBarFull;
  return static_cast<int32_t>(kQiBarBase + (kQiBarFull - kQiBarBase) / ratio);
}

void TDOSK_EditLight::Step() {
  FRectA = TRect{0, kCellSide * FCellA, kCellSide, kCellSide * FCellA + kCellSide};
  FRectB = TRect{0, kCellSide * FCellB, kCellSide, kCellSide * FCellB + kCellSide};
  FBarCounter = FBarCounter >= 35 ? 0 : FBarCounter + 1;
  FAction = 5;
  FDirection = 2;
  bool passed = false;
  if (FTimer) {
    FTimer->Start();
    passed = FTimer->IsTimeUp(StepInterval());
  }
  if (passed) FFigureFrame = (FFigureFrame + 1) % 8;
  const int32_t e1 = FPieceEnd[0], e2 = FPieceEnd[1], e3 = FPieceEnd[2], e4 = FPieceEnd[3];
  const int32_t n = FStepCount;
  if (n >= e4 - 3) {
    FAction = 7;
    FPieceA = kNoPiece;
    FPieceB = kNoPiece;
    return;
  }
  if (!passed) return;
  if (n <= e1 - 2) {
    FPieceA = 0, FPieceB = kNoPiece;
  } else if (n == e1 - 1) {
    FPieceA = 0, FPieceB = 1;
  } else if (n <= e2 - 3) {
    FPieceA = kNoPiece, FPieceB = 1;
  } else if (n == e2 - 2) {
    FPieceA = 2, FPieceB = 1;
  } else if (n <= e3 - 4) {
    FPieceA = 2, FPieceB = kNoPiece;
  } else if (n == e3 - 3) {
    FPieceA = 2, FPieceB = 3;
  } else if (n <= e4 - 5) {
    FPieceA = kNoPiece, FPieceB = 3;
  }
  if (n >= 0 && n <= e1 - 1) {
    if (++FCellA >= e1) FCellA = 0;
  }
  if (n >= e2 - 2 && n <= e3 - 3) {
    if (++FCellA >= e3 - e2) FCellA = 0;
  }
  if (n >= e1 - 1 && n <= e2 - 2) {
    if (++FCellB >= e2 - e1) FCellB = 0;
  }
  if (n >= e3 - 3 && n <= e4 - 4) {
    if (++FCellB >= e4 - e3) FCellB = 0;
  }
  ++FStepCount;
}

void TDOSK_EditLight::DrawFigure(int32_t roleId, int32_t x, int32_t y, int32_t barX, int32_t barY,
                                 bool own) {
  const Tqel_Man* man = ManOf(roleId);
  if (!own && !man) return;
  if (man && qel_MainRole) {
    std::array<uint16_t, 3> parts{man->FEffectSlots[1].Code, man->FEffectSlots[2].Code,
                                  man->FEffectSlots[3].Code};
    qel_MainRole->DrawRole(x, y, this, std::max<int32_t>(man->GetBodyFigure(), 1), FAction,
                           FDirection, FFigureFrame, parts, qel_FrameBuffer, 0, 0, 1, 1, 0, 0, 0);
  }
  if (!FBar) return;
  minigames::DrawGamePicRect(*FBar, barX, barY, TRect{768, 10, 798 + FBarCounter, 14});
  const int32_t qiWidth =
      own ? QiBarWidth(qel_Role1 ? qel_Role1->FQi : 0, qel_Role1 ? qel_Role1->FQiMax : 0) : 66;
  minigames::DrawGamePicRect(*FBar, barX, barY + 7, TRect{768, 16, 768 + qiWidth, 20});
}

void TDOSK_EditLight::Draw() {
  minigames::DrawGamePic(FGround, FGroundX, -100, Keying::Off);
  const int32_t own = OwnRoleId();
  if (own != FPartnerId) {
    DrawFigure(own, 600, 400, 555, 283, true);
    if (FPartnerId != 0) DrawFigure(FPartnerId, 570, 280, 525, 163, false);
  } else {
    DrawFigure(own, 600, 280, 525, 163, true);
    DrawFigure(FCreatorId, 600, 400, 555, 283, false);
  }
  if (qel_MainRole)
    for (int32_t i = 0; i < 3; ++i)
      qel_MainRole->DrawNpc(280 - 100 * i, 160 + 40 * i, this, kTargetSprite, 1, 5, FFigureFrame,
                            qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
  if (FPieceA < 4) minigames::DrawGamePicAdditive(*FPieces[FPieceA], FEffectX, FEffectY, FRectA);
  if (FPieceB < 4) minigames::DrawGamePicAdditive(*FPieces[FPieceB], FEffectX, FEffectY, FRectB);
}

// ---------------------------------------------------------------- strip

TDOSK_KFDemo::TDOSK_KFDemo() {
  SetBounds(0, 0, 800, 600);
  Picture = UiPicIndex("cwugon5");
  FReplay = GrowthButton(this, "cwugon10", 595, 40, 90, 25, [this] { Replay(); });
  FClose = GrowthButton(this, IsSimplifiedChinese(false) ? "cwugon20" : "cwugon19", 700, 40, 50, 25,
                        [this] { CloseButton(); });
  SetVisible(true);
}

TDOSK_KFDemo::~TDOSK_KFDemo() {
  if (DOSK_KFDemo1 == this) DOSK_KFDemo1 = nullptr;
}

void TDOSK_KFDemo::Paint() {
  DrawUiPic(Picture, 565, 10, true);
  const TDOSK_EditLight* p = DOSK_EditLight1;
  if (!p) return;
  auto name = [](int32_t id) {
    const Tqel_Man* man = ManOf(id);
    return man ? man->GetName() : std::string();
  };
  const int32_t own = OwnRoleId();
  const std::string ownName = qel_Role1 ? qel_Role1->GetName() : std::string();
  if (own != p->FPartnerId) {
    ArtText(585, 266, ownName, 0xFFE0, 0, 200, 100);
    if (p->FPartnerId != 0) ArtText(555, 146, name(p->FPartnerId), 0xFFE0, 0, 200, 100);
  } else {
    ArtText(585, 146, ownName, 0xFFE0, 0, 200, 100);
    ArtText(585, 266, name(p->FCreatorId), 0xFFE0, 0, 200, 100);
  }
}

void TDOSK_KFDemo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The strip has no area of its own: only its buttons take the mouse.
  Tqel_Form::PaintAndHitTest(handler);
}

void TDOSK_KFDemo::GroundClicked(int32_t x, int32_t y, int button) {
  if (button != qel_input::kButtonLeft || !DOSK_EditLight1) return;
  if (x < 17 || x > 780 || y < 95 || y > 440) return;
  DOSK_EditLight1->FEffectX = x - 175;
  DOSK_EditLight1->FEffectY = y - 175;
  Replay();
}

void TDOSK_KFDemo::Replay() {
  TDOSK_EditLight* p = DOSK_EditLight1;
  if (!p) return;
  p->FStepCount = 0;
  p->FCellA = 0;
  p->FCellB = 0;
  PlaySoundEffect(p->FSound, true);
}

void TDOSK_KFDemo::CloseButton() {
  if (DOSK_EditLight1 && OwnRoleId() == DOSK_EditLight1->FPartnerId) return;
  ClosePreview();
}

// ---------------------------------------------------------------- opening

void CreateLightPreview() {
  if (!DOSK_EditLight1) DOSK_EditLight1 = new TDOSK_EditLight();
}

void StartLightPreview(int32_t creatorId, int32_t partnerId, const std::string& sound,
                       const std::array<int32_t, 4>& lights, TPreviewStart how) {
  const bool first = !DOSK_EditLight1;
  CreateLightPreview();
  DOSK_EditLight1->Start(creatorId, partnerId, !first && how == TPreviewStart::Again, sound,
                         lights);
}

void ClosePreview() {
  if (TDOSK_KFDemo* strip = DOSK_KFDemo1) {
    DOSK_KFDemo1 = nullptr;
    DropWindow(strip, TCloseModal::IfHeld, TUnmanaged::Free);
  }
  TDOSK_EditLight* p = DOSK_EditLight1;
  if (qel_SceneCtrl && p) {
    if (OwnRoleId() == p->FPartnerId) {
      qel_SceneCtrl->FSceneKind = p->FSavedSceneKind;
    } else if (Morv_LightForm1) {
      qel_SceneCtrl->FSceneKind = kSceneKindLightBuilder;
      Morv_LightForm1->SetVisible(true);
    } else if (qel_SceneCtrl->FSceneKind == kSceneKindLightPreview) {
      // The chooser went first (the server ended the creation): back to
      // the scene the light stage was entered from, never to a builder
      // that is gone.
      qel_SceneCtrl->FSceneKind = p->FSavedSceneKind == kSceneKindLightBuilder
                                      ? uint8_t{kSceneKindWorld}
                                      : p->FSavedSceneKind;
    }
  }
  DOSK_EditLight1 = nullptr;
  delete p;
  if (qel_SceneCtrl) qel_SceneCtrl->GameHost().QueueHudWindows(true);
}
