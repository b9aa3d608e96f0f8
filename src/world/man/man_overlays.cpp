// What replaces or decorates a man's ordinary figure: the special figure the
// server chose, the costumes of the costume list, the figure layers, the
// three-stage overlay, the seven flash slots, and the frame counters of the
// effect-weapon glow and the sect-title pictures.
#include "world/man/man_overlays.h"

#include "foundation/tables/number_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/sprites/mainrole.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint32_t kBlinkGap = 200;
constexpr uint32_t kOverlayStep = 200;
constexpr uint32_t kWornItemStep = 80;

// Creature sprites of the costumes: man's figure byte above 99, else.
constexpr int32_t kCostumeFirst[2] = {10772, 10774};
constexpr int32_t kCostumeOther[2] = {10773, 10775};
constexpr int32_t kOverlayFlagSprite = 20507;

struct LayerSprite {
  int32_t sprite;
  int32_t dx, dy;
};
// Layer 1 by its value; values without an entry draw nothing.
struct Layer1Entry {
  uint8_t value;
  LayerSprite look;
};
constexpr Layer1Entry kLayer1[] = {
    {1, {10697, -50, -25}}, {2, {10696, -50, -25}}, {13, {10692, 0, 0}},
    {14, {10694, 0, 0}},    {15, {10695, 0, 0}},
};
// Layer 2's sprites by value 1..6, and its offset by the man's direction.
constexpr int32_t kLayer2Sprites[6] = {10786, 10789, 10792, 10787, 10785, 10793};
constexpr int32_t kLayer2Offsets[8][2] = {{-50, -25}, {65, 25},  {60, 0},  {60, -25},
                                          {50, -25},  {-50, -25}, {-50, 0}, {-65, 25}};

// The three pictures of the overlay: archive, entry.
constexpr const char* kOverlaySources[3][2] = {
    {"pic\\KongFu3.mrg", "217"}, {"pic\\KongFu3.mrg", "218"}, {"pic\\KongFu.mrg", "117"}};

// Sect-title kinds 4..10: the last frame before the counter wraps to 0.
constexpr int16_t kSectTitleLastFrame[11] = {0, 0, 0, 0, 14, 16, 17, 13, 27, 16, 15};
constexpr int16_t kSpecialRowALast = 10;
constexpr int16_t kSpecialRowBLast = 28;

// Creature sprites know actions 1..3: standing is their action 2.
int32_t CreatureAction(int32_t action) {
  return action == 7 ? 2 : action;
}

TManPictures* SharedPictures() {
  return qel_Mans ? qel_Mans->FPictures.get() : nullptr;
}

}  // namespace

void AddOverlayFrame(const Tqel_MemSur& picture, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t frame, TStripLayout layout) {
  if (!picture.FPixels || !qel_FrameBuffer.FPixels || frame < 0 || w <= 0 || h <= 0) return;
  const plat::TRect rect = layout == TStripLayout::Across
                               ? plat::TRect{w * frame, 0, w * (frame + 1), h}
                               : plat::TRect{0, h * frame, w, h * (frame + 1)};
  // A frame the picture does not hold draws nothing rather than a part of
  // one.
  if (rect.Right > picture.FWidth || rect.Bottom > picture.FHeight) return;
  qel_FrameBuffer.DrawAdditiveRect(x, y, picture, rect,
                                   picture.FTransparent ? Keying::On : Keying::Off);
}

bool IsBlinkingFigure(int32_t kind) {
  return kind == 41107 || kind == 41109 || kind == 41111;
}

bool IsWearingEffectWeapon(const Tqel_Man& man) {
  // An empty slot (code 0) is no prize gear: most men's ticks ask no table.
  for (size_t slot = 1; slot <= 3; ++slot)
    if (man.FEffectSlots[slot].Code != 0 && IsPrizeGear(man.FEffectSlots[slot].Code)) return true;
  return false;
}

bool HasSectTitlePicture(const Tqel_Man& man) {
  const int kind = SectTitleKind(man);
  return kind >= 4 && kind <= 10;
}

int SectTitleKind(const Tqel_Man& man) {
  const Tqel_Player* player = man.Player();
  return player ? player->FActivityGroup : 0;
}

bool IsExcludedMan(const Tqel_Man& man) {
  return qel_Players && qel_Players->IsInExclusionList(man.FRoleID);
}

void Tqel_Man::DrawSpecialFigure(int32_t sx, int32_t sy, int32_t effect,
                                 std::array<uint16_t, 3>& words, int32_t action, int32_t figure) {
  DrawSpecialFigureSized(*this, TFigureSize::Full, sx, sy, effect, words, action, figure);
}

void Tqel_Man::DrawSpecialFigureSmall(int32_t sx, int32_t sy, int32_t effect,
                                      std::array<uint16_t, 3>& words, int32_t action,
                                      int32_t figure) {
  DrawSpecialFigureSized(*this, TFigureSize::Small, sx, sy, effect, words, action, figure);
}

void DrawManRole(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy, int32_t effect,
                 std::array<uint16_t, 3>& words, int32_t action, int32_t figure) {
  if (!qel_MainRole) return;
  if (size == TFigureSize::Small)
    qel_MainRole->DrawRoleSmall(sx, sy, &man, figure, action, man.FDir & 7, man.FFrame, words,
                                qel_FrameBuffer, effect, 0, 1, 1, 0, 0, 0);
  else
    qel_MainRole->DrawRole(sx, sy, &man, figure, action, man.FDir & 7, man.FFrame, words,
                           qel_FrameBuffer, effect, 0, 1, 1, 0, 0, 0);
}

void DrawManCreature(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy, int32_t sprite,
                     int32_t effect, int32_t action) {
  if (!qel_MainRole) return;
  if (size == TFigureSize::Small)
    qel_MainRole->DrawNpcSmall(sx, sy, &man, sprite, action, man.FDir & 7, man.FFrame,
                               qel_FrameBuffer, effect, 0, 1, 1, 0, 0);
  else
    qel_MainRole->DrawNpc(sx, sy, &man, sprite, action, man.FDir & 7, man.FFrame, qel_FrameBuffer,
                          effect, 0, 1, 1, 0, 0);
}

// The teleport skill's animation at the man's screen point, full or small.
static void DrawTeleportSkillSized(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure) {
  if (size == TFigureSize::Small)
    man.DrawTeleportSkillSmall(man.FX - sx, man.FY - sy, effect, words, action, figure);
  else
    man.DrawTeleportSkill(man.FX - sx, man.FY - sy, effect, words, action, figure);
}

void DrawSpecialFigureShape(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure) {
  const int32_t kind = man.FSpecialFigureKind;
  // A man walking in one of the creature shapes of 41xxx and 43xxx, and a
  // man on his horse, keep their own figure.
  const bool walkingShape = action == 1 && (kind / 1000 == 41 || kind / 1000 == 43);
  if (walkingShape || action == 8 || action == 9) {
    DrawManRole(man, size, sx, sy, effect, words, action, figure);
    return;
  }
  if (kind > 10000) action = CreatureAction(action);
  if (IsBlinkingFigure(kind)) {
    int32_t sprite = kind;
    const uint32_t now = qel_NowTime;
    if (now - man.FSpecialFigureArg > kBlinkGap) {
      sprite = kind + 1;
      man.FSpecialFigureArg = now;
    }
    DrawManCreature(man, size, sx, sy, sprite, effect, action);
  } else if (kind <= 10000) {
    DrawManRole(man, size, sx, sy, effect, words, action, kind);
  } else {
    DrawManCreature(man, size, sx, sy, kind, effect, action);
  }
}

void DrawSpecialFigureSized(Tqel_Man& man, TFigureSize size, int32_t sx, int32_t sy,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure) {
  // While the teleport skill runs its animation stands in for the figure,
  // except for the shapes that keep the man's own figure.
  const int32_t kind = man.FSpecialFigureKind;
  const bool ownFigure =
      (action == 1 && (kind / 1000 == 41 || kind / 1000 == 43)) || action == 8 || action == 9;
  if (man.FSkillOn && !ownFigure) {
    DrawTeleportSkillSized(man, size, sx, sy, effect, words,
                           kind > 10000 ? CreatureAction(action) : action, figure);
    return;
  }
  DrawSpecialFigureShape(man, size, sx, sy, effect, words, action, figure);
}

void Tqel_Man::DrawCostume(int costume, TFigureSize size, int32_t sx, int32_t sy,
                           int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                           int32_t figure) {
  if (costume < 1 || costume > 4) return;
  // While the teleport skill runs its animation stands in for the costume.
  if (FSkillOn) {
    DrawTeleportSkillSized(*this, size, sx, sy, effect, words, action, figure);
    return;
  }
  const Tqel_Player* player = Player();
  const int big = player && player->FFigureKind > 99 ? 1 : 0;
  const int32_t sprite = costume == 1 ? kCostumeFirst[big] : kCostumeOther[big];
  DrawManCreature(*this, size, sx, sy, sprite, effect, CreatureAction(action));
}

void Tqel_Man::DrawOverlayFlagFigure(int32_t sx, int32_t sy, int32_t action) {
  DrawManCreature(*this, TFigureSize::Full, sx - 50, sy - 25, kOverlayFlagSprite, 0,
                  CreatureAction(action));
}

void Tqel_Man::DrawLayer1(int32_t sx, int32_t sy, int32_t action, uint8_t layer) {
  for (const Layer1Entry& e : kLayer1)
    if (e.value == layer) {
      DrawManCreature(*this, TFigureSize::Full, sx + e.look.dx, sy + e.look.dy, e.look.sprite, 0,
                      CreatureAction(action));
      return;
    }
}

void Tqel_Man::DrawLayer2(int32_t sx, int32_t sy, int32_t action) {
  // No message the client knows sets the three layers: the drawing is
  // ready for the family that will.
  if (FLayer2 < 1 || FLayer2 > 6) return;
  const int32_t* offset = kLayer2Offsets[FDir & 7];
  DrawManCreature(*this, TFigureSize::Full, sx + offset[0], sy + offset[1],
                  kLayer2Sprites[FLayer2 - 1], 0, CreatureAction(action));
}

void Tqel_Man::DrawLayer3(int32_t sx, int32_t sy) {
  TManPictures* pictures = SharedPictures();
  // Like layers 1 and 2, no message the client knows sets it.
  if (!pictures || FLayer3 < 1 || FLayer3 > 6 || !qel_FrameBuffer.FPixels) return;
  const Tqel_Mem8bit* guardian = pictures->Guardian(static_cast<size_t>(FLayer3 - 1));
  if (!guardian || !guardian->FPixels) return;
  const Tqel_Mem8bit& strip = *guardian;
  const int32_t c = qel_Mans->FFrame4;
  const plat::TRect frame{32 * c, 0, 32 * c + 32, 32};
  if (frame.Right > strip.FWidth || frame.Bottom > strip.FHeight) return;
  qel_FrameBuffer.DrawRect(sx - 13, sy - 145, strip, frame, Keying::On);
}

void Tqel_Man::StartOverlay() {
  for (size_t i = 0; i < FOverlayPics.size(); ++i) {
    // Each archive is opened for its one picture and closed again.
    FOverlayPics[i] = LoadPalettePicture(kOverlaySources[i][0], kOverlaySources[i][1]);
  }
  FOverlayCounters = {};
  FOverlayTime = qel_NowTime;
}

void Tqel_Man::DrawOverlay(int32_t sx, int32_t sy) {
  const uint32_t now = qel_NowTime;
  uint8_t& c1 = FOverlayCounters[0];
  uint8_t& c2 = FOverlayCounters[1];
  uint8_t& c3 = FOverlayCounters[2];
  if (now - FOverlayTime > kOverlayStep) {
    FOverlayTime = now;
    const uint8_t before = c1;
    ++c1;
    if (before >= 4 && before <= 254) ++c2;
    if (c2 > 21) ++c3;
  }
  auto add = [&](size_t set, int32_t dx, int32_t side, int32_t frame) {
    if (FOverlayPics[set])
      AddOverlayFrame(*FOverlayPics[set], sx + dx, sy - 150, side, side, frame,
                      TStripLayout::Down);
  };
  if (c1 < 29) add(0, -100, 200, c1);
  if (c2 >= 1 && c2 <= 21) add(1, -100, 200, c2);
  if (c3 >= 1 && c3 <= 24) add(2, -125, 240, c3);
  if (c3 >= 25) {
    FOverlayOn = false;
    FOverlayCounters = {};
    for (std::unique_ptr<Tqel_Mem8bit>& pic : FOverlayPics) pic.reset();
  }
}

void Tqel_Man::DrawFlashSlots(int32_t px, int32_t py, int32_t viewX, int32_t viewY) {
  TManPictures* pictures = SharedPictures();
  if (!pictures) return;
  const uint8_t kind = CurrentSceneKind();
  for (size_t n = 1; n <= 7; ++n) {
    if (!FExtra[n].Active) continue;
    // Slot 1's picture covers the middle slots: the first of them that is
    // on ends the drawing.
    if (FExtra[1].Active && n >= 2 && n <= 6) break;
    const TManPictures::FlashEffect& effect = pictures->Flash(n);
    const int32_t w = effect.FrameWidth, h = effect.FrameHeight;
    int32_t x = (kind == 2 ? viewX : px) - w / 2;
    int32_t y = (kind == 2 ? viewY : py) - h / 2 - 54;
    if (n >= 2 && n <= 6) y -= 18;
    if (kind == 0) y += 13;
    AddOverlayFrame(effect.Picture, x, y, w, h, FExtra[n].Frame,
                    effect.Kind == 1 ? TStripLayout::Across : TStripLayout::Down);
  }
}

void Tqel_Man::StepFlashSlots() {
  TManPictures* pictures = SharedPictures();
  if (!pictures) return;
  const uint32_t now = qel_NowTime;
  for (size_t n = 1; n <= 7; ++n) {
    TManFlashSlot& slot = FExtra[n];
    if (!slot.Active) continue;
    const TManPictures::FlashEffect& effect = pictures->Flash(n);
    if (effect.FrameDelay >= 0 && now - slot.Time <= static_cast<uint32_t>(effect.FrameDelay))
      continue;
    slot.Time = now;
    if (++slot.Frame >= effect.FrameCount) {
      slot.Frame = 0;
      if (slot.OneShot == 1) slot.Active = 0;
    }
  }
}

void Tqel_Man::StepWornItemCounters() {
  const uint32_t now = qel_NowTime;
  // The clock first: a counter that is not due asks neither the worn items
  // nor the player record.
  if (now - FSpecialRowTime > kWornItemStep && IsWearingEffectWeapon(*this)) {
    FSpecialRowA = FSpecialRowA >= kSpecialRowALast ? 0 : static_cast<int16_t>(FSpecialRowA + 1);
    FSpecialRowB = FSpecialRowB >= kSpecialRowBLast ? 0 : static_cast<int16_t>(FSpecialRowB + 1);
    FSpecialRowTime = now;
  }
  if (now - FFrameTableTime > kWornItemStep && HasSectTitlePicture(*this)) {
    for (size_t kind = 4; kind <= 10; ++kind)
      FFrameTable[kind] = FFrameTable[kind] >= kSectTitleLastFrame[kind]
                              ? 0
                              : static_cast<int16_t>(FFrameTable[kind] + 1);
    FFrameTableTime = now;
  }
  // Most men show none of the flash slots: their tick ends here, before
  // the pictures are looked up.
  uint8_t anyFlash = 0;
  for (size_t n = 1; n <= 7; ++n) anyFlash |= FExtra[n].Active;
  if (anyFlash) StepFlashSlots();
}

void Tqel_Man::TurnAndAct(int32_t x, int32_t y) {
  SetAction(kManStanding, 0, 100, 8);
  FDir = static_cast<uint8_t>(FaceOf(FX, FY, x, y));
  FFrame = 0;
  FOneShot = true;
  FWalkClock = qel_NowTime;
}

bool Tqel_Man::StartFlash(int32_t flashId, int32_t value) {
  return StartFlashPic(FFlashPics, flashId, value);
}

bool Tqel_Man::StopFlash(int32_t flashId) {
  for (TSingleFlashPicDraw& drawer : FFlashPics)
    if (!drawer.IsEmpty() && drawer.GetId() == flashId) {
      drawer.Clear();
      return true;
    }
  return false;
}

TSingleFlashPicDraw& Tqel_Man::FlashDrawerOf(int32_t flashId) {
  for (TSingleFlashPicDraw& drawer : FFlashPics)
    if (!drawer.IsEmpty() && drawer.GetId() == flashId) return drawer;
  return FFlashPics[2];
}
