// The drifting fog, the flying arrows and the mechanism trap.
#include "features/lifeskills/scene_objects.h"

#include <algorithm>
#include <random>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/npcs.h"

Tquov_MovingPic* quov_MovingPic = nullptr;
Tquov_MovingArrow* quov_MovingArrow = nullptr;
Tquov_MovinGjiguan* quov_MovinGjiguan = nullptr;

namespace {

constexpr char kFogArchive[] = "pic\\ItemNpc3.mrg";
constexpr char kTrapArchive[] = "pic\\ItemNpc5.mrg";
// The display the fog banks come back from.
constexpr int32_t kDisplayWidth = 800, kDisplayHeight = 600;
constexpr uint32_t kFogStepMs = 100, kArrowStepMs = 10, kTrapStepMs = 560;

int32_t SceneObjectRandom(int32_t n) {
  static std::minstd_rand random{20261217u};
  return n <= 0 ? 0 : static_cast<int32_t>(random() % static_cast<uint32_t>(n));
}

// A picture that could not be read stays empty and draws nothing.
std::unique_ptr<Tqel_Mem8bit> ScenePicture(const char* archive, const std::string& entry) {
  return LoadPalettePicture(archive, entry);
}

void DrawWholeScenePic(Tqel_PlainPic& target, int32_t x, int32_t y, const Tqel_Mem8bit* pic) {
  if (!pic || !pic->FPixels || !target.FPixels) return;
  target.Draw(x, y, *pic, Keying::On);
}

// The NPC the trap stands in for: hidden while the trap runs.
void ShowSceneTrapNpc(int32_t npcNo, bool visible) {
  if (!qel_NPCManager || npcNo < 0) return;
  if (Tqel_NPC* npc = qel_NPCManager->FindByNo(static_cast<int16_t>(npcNo)))
    npc->SetVisible(visible);
}

}  // namespace

// ------------------------------------------------------------------ fog

Tquov_MovingPic::Tquov_MovingPic(int32_t viewX, int32_t viewY) : FLastStep(qel_NowTime) {
  static const char* const kNames[kPictures] = {"BFog1", "BFog2", "SFog1", "SFog2"};
  for (int i = 0; i < kPictures; ++i) {
    TEntry& e = FEntries[static_cast<size_t>(i)];
    e.Pic = ScenePicture(kFogArchive, kNames[i]);
    e.X = SceneObjectRandom(1200) + viewX - 200;
    e.Y = SceneObjectRandom(800) + viewY - 200;
  }
}

Tquov_MovingPic::~Tquov_MovingPic() {
  if (quov_MovingPic == this) quov_MovingPic = nullptr;
}

void Tquov_MovingPic::Move() {
  if (qel_NowTime - FLastStep < kFogStepMs) return;
  FLastStep = qel_NowTime;
  for (TEntry& e : FEntries) {
    e.X -= 5;
    e.Y -= 2;
  }
  for (TEntry& e : FEntries)
    if (e.X < -400 || e.Y < -300) {
      e.X = SceneObjectRandom(800) + kDisplayWidth - 100;
      e.Y = SceneObjectRandom(400) + kDisplayHeight - 250;
    }
}

void Tquov_MovingPic::Draw(Tqel_PlainPic& target, int32_t viewX, int32_t viewY) {
  Move();
  for (const TEntry& e : FEntries) DrawWholeScenePic(target, e.X + viewX, e.Y + viewY, e.Pic.get());
}

bool CreateDriftingFog(int32_t viewX, int32_t viewY) {
  if (quov_MovingPic) return false;
  quov_MovingPic = new Tquov_MovingPic(viewX, viewY);
  return true;
}

void FreeDriftingFog() {
  delete quov_MovingPic;
  quov_MovingPic = nullptr;
}

// -------------------------------------------------------------- arrows

Tquov_MovingArrow::Tquov_MovingArrow(int32_t ox, int32_t oy) : FLastStep(qel_NowTime) {
  static const char* const kNames[kArrows] = {"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4",
                                              "FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"};
  static const int32_t kRows[kArrows] = {0, 0, 600, 600, 200, 200, 400, 400};
  for (int i = 0; i < kArrows; ++i) {
    TEntry& a = FArrows[static_cast<size_t>(i)];
    a.Pic = ScenePicture(kTrapArchive, kNames[i]);
    a.X = i % 2 == 0 ? ox : ox + 800;
    a.Y = oy + kRows[i];
  }
}

Tquov_MovingArrow::~Tquov_MovingArrow() {
  if (quov_MovingArrow == this) quov_MovingArrow = nullptr;
}

void Tquov_MovingArrow::Move() {
  if (qel_NowTime - FLastStep < kArrowStepMs) return;
  FLastStep = qel_NowTime;
  // Down-right, down-left, up-right, up-left, in the two rows of four.
  static const int32_t kSteps[4][2] = {{61, 35}, {-58, 41}, {67, -39}, {-55, -46}};
  for (int i = 0; i < kArrows; ++i) {
    TEntry& a = FArrows[static_cast<size_t>(i)];
    a.X += kSteps[i % 4][0];
    a.Y += kSteps[i % 4][1];
  }
  for (const TEntry& a : FArrows)
    if (a.X < -100 || a.Y < -80) FActive = false;
}

void Tquov_MovingArrow::Draw(int32_t ox, int32_t oy) {
  Move();
  for (const TEntry& a : FArrows)
    DrawWholeScenePic(qel_FrameBuffer, a.X - ox, a.Y - oy, a.Pic.get());
}

// ---------------------------------------------------------------- trap

Tquov_MovinGjiguan::Tquov_MovinGjiguan(int32_t type, int32_t x, int32_t y, int32_t npcNo)
    : FType(static_cast<uint8_t>(type >= 1 && type <= 10 ? type : 0)),
      FX(x),
      FY(y),
      FLastStep(qel_NowTime),
      FNpcNo(npcNo) {
  static const char* const kNames[10] = {"jiguan11", "jiguan1",  "jiguan22", "jiguan2",  "jiguan33",
                                         "jiguan3",  "jiguan44", "jiguan4",  "jiguan55", "jiguan5"};
  if (FType != 0) FPic = ScenePicture(kTrapArchive, kNames[FType - 1]);
  FSrcRect = {0, 0, 38, FrameHeight()};
}

Tquov_MovinGjiguan::~Tquov_MovinGjiguan() {
  if (quov_MovinGjiguan == this) quov_MovinGjiguan = nullptr;
}

void Tquov_MovinGjiguan::Animate() {
  if (!FActive || qel_NowTime - FLastStep <= kTrapStepMs) return;
  FLastStep = qel_NowTime;
  if (FFrame >= 3) {
    FActive = false;
    ShowSceneTrapNpc(FNpcNo, true);
  } else {
    ++FFrame;
  }
  const int32_t h = FrameHeight();
  FSrcRect = {0, FFrame * h, 38, FFrame * h + h};
}

void Tquov_MovinGjiguan::Draw(int32_t ox, int32_t oy) {
  Animate();
  if (!FPic || !FPic->FPixels || !qel_FrameBuffer.FPixels) return;
  DrawSourceRect(qel_FrameBuffer, FX - ox, FY - oy, *FPic, FSrcRect, Keying::On);
}

void StartMovingArrows() {
  if (quov_MovingArrow) return;
  const int32_t ox = qel_MapCtrl ? qel_MapCtrl->FViewX : 0,
                oy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  quov_MovingArrow = new Tquov_MovingArrow(ox, oy);
}

void StartMechanismTrap(int32_t type, int32_t x, int32_t y, int32_t npcNo) {
  if (quov_MovinGjiguan) return;
  quov_MovinGjiguan = new Tquov_MovinGjiguan(type, x, y, npcNo);
  ShowSceneTrapNpc(npcNo, false);
}

void DrawSceneTraps(int32_t ox, int32_t oy) {
  if (Tquov_MovingArrow* a = quov_MovingArrow) {
    a->Draw(ox, oy);
    if (!a->FActive) delete a;
  }
  if (Tquov_MovinGjiguan* t = quov_MovinGjiguan) {
    t->Draw(ox, oy);
    if (!t->FActive) delete t;
  }
}

void FreeSceneTraps() {
  delete quov_MovingArrow;
  // A trap cut short gives its NPC back.
  if (quov_MovinGjiguan && quov_MovinGjiguan->FActive)
    ShowSceneTrapNpc(quov_MovinGjiguan->FNpcNo, true);
  delete quov_MovinGjiguan;
}
