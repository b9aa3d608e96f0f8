// A man's figure each frame: which status effect and action picture the
// sprite composer gets, the branch by scene kind, the figure that stands in
// for the ordinary one, and what is drawn with the figure (the list and
// title pictures, mark C, the aura, layers and flash slots).
#include <array>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/man_overlays.h"
#include "world/man/own_role_timers.h"
#include "world/man/skill_effect.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

TSkillEffectService* qel_SkillEffectService = nullptr;

namespace {

constexpr uint32_t kStatusEffectTurn = 2000;
constexpr uint32_t kArrivalDelay = 2000;
constexpr int kMaxStatusEffects = 16;

// Status-effect sources in the order they take turns: FStatus bits 0..7
// (bit 4 has none), then FState bits 6 and 7.
constexpr int32_t kStatusCodes[8] = {2, 7, 3, 5, 0, 1, 10, 4};
constexpr int32_t kStateCodes[2] = {6, 9};
constexpr int32_t kBuffCodes[7] = {28, 24, 7, 1, 26, 27, 25};

// The sects whose weapon look is hidden outside their own camp.
int32_t FirstEffectWord(const Tqel_Man& man) {
  const Tqel_Player* player = man.Player();
  const uint16_t sect = player ? player->FFactionId : 0;
  if ((sect == 10 && man.FCamp != 1) || (sect == 19 && man.FCamp != 2)) return -2;
  return man.FEffectSlots[1].Code;
}

// The night-gathering coat glows in the first hours of the game's day.
constexpr uint16_t kNightCoat = 27068;
constexpr int32_t kNightCoatEffect = 10;
constexpr uint8_t kNightCoatHours = 3;

bool NightCoatGlows(const std::array<uint16_t, 3>& words) {
  return words[1] == kNightCoat && qel_SceneService &&
         qel_SceneService->GameHour() < kNightCoatHours;
}

// The figure at the man's boat position while the world is shown at sea:
// the status effect without the buffs, the walking or standing picture at
// full size, lifted while the man flies.
// The scenes of maps 21000..22999 show their figures at three-quarter
// size, as the world map does.
bool SmallFiguresHere() {
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  return map / 1000 == 21 || map / 1000 == 22;
}

// The timed skill effect at the man's point plus its offset: in the coach's
// ride view the point is the man's own (the view has its own corner); at
// sea the boat position.
void DrawTimedSkillEffect(const Tqel_Man& man, int32_t viewX, int32_t viewY) {
  if (!qel_SkillEffectService) return;
  int32_t x, y;
  if (qel_Role1 && qel_Role1->FGetOnCartID != 0) {
    x = man.FX + man.FEffectDX;
    y = man.FY + man.FEffectDY;
  } else if (man.FBoatID != 0 && qel_SeaService && qel_SeaService->SeaMode()) {
    x = man.FBoatX + man.FEffectDX - viewX;
    y = man.FBoatY + man.FEffectDY - viewY;
  } else {
    x = man.FX - viewX + man.FEffectDX;
    y = man.FY - viewY + man.FEffectDY;
  }
  if (man.FEffectMode != 0)
    qel_SkillEffectService->DrawSkillEffectA(man.FRoleID, x, y, man.FEffectID);
  else
    qel_SkillEffectService->DrawSkillEffectB(man.FRoleID, x, y, man.FEffectID);
}

void DrawOnBoat(Tqel_Man& man, int32_t viewX, int32_t viewY) {
  if ((man.FState & 0x3F) == 10) return;
  int32_t effect = man.ChooseStatusEffect(false);
  const int32_t action = man.FAction == kManWalking ? 1 : 7;
  std::array<uint16_t, 3> words{};
  if (CurrentSceneKind() == 0) {
    words = {static_cast<uint16_t>(FirstEffectWord(man)), man.FEffectSlots[2].Code,
             man.FEffectSlots[3].Code};
    if (NightCoatGlows(words)) effect = kNightCoatEffect;
  }
  int32_t figure = man.GetBodyFigure();
  if (figure == 0) figure = 1;
  if (man.FMarks & kMarkMan) man.DrawMarkC(viewX, viewY);
  if (man.FMarks & kMarkPairFlight) man.DrawFlightEffect(viewX, viewY);
  const int32_t lift = (man.FMarks & kMarkPairFlight) ? man.FFlightHeight : 0;
  DrawManRole(man, TFigureSize::Full, man.FBoatX - viewX, man.FBoatY - viewY - lift, effect, words,
              action, figure);
}

}  // namespace

int32_t Tqel_Man::ChooseStatusEffect(bool withBuffs) {
  std::array<int32_t, kMaxStatusEffects> codes{};
  int count = 0;
  auto add = [&](int32_t code) {
    if (count < kMaxStatusEffects) codes[static_cast<size_t>(count++)] = code;
  };
  for (int bit = 0; bit < 8; ++bit)
    if ((FStatus >> bit & 1) && kStatusCodes[bit] != 0) add(kStatusCodes[bit]);
  for (int bit = 0; bit < 2; ++bit)
    if (FState >> (6 + bit) & 1) add(kStateCodes[bit]);
  if (withBuffs)
    for (int b = 0; b < 7; ++b)
      // The seven status marks the server sets on men in view.
      if (FBuffs >> b & 1) add(kBuffCodes[b]);
  if (count == 0) return 0;
  if (count == 1) return codes[0];
  const uint32_t now = qel_NowTime;
  auto show = [&](int32_t code) {
    FShownEffect = static_cast<uint8_t>(code);
    FEffectSwitchTime = now;
    return code;
  };
  int found = -1;
  for (int k = 0; k < count; ++k)
    if (codes[static_cast<size_t>(k)] == FShownEffect) {
      found = k;
      break;
    }
  if (FShownEffect == 0) return show(codes[0]);
  if (now - FEffectSwitchTime > kStatusEffectTurn) {
    if (found < 0) return show(codes[0]);
    return show(codes[static_cast<size_t>((found + 1) % count)]);
  }
  if (found >= 0) return FShownEffect;
  return show(codes[0]);
}

int32_t Tqel_Man::ActionPicture() {
  int32_t picture;
  if (FAction == kManWalking)
    picture = 1;
  else if (FAction == kManLeaping)
    picture = static_cast<int64_t>(qel_NowTime - FWalkClock) <= FLeapTime ? 1 : 7;
  else
    picture = 7;
  if (FRiding) {
    if (picture == 1) picture = 8;
    if (picture == 7) picture = 9;
  } else if (FOneShot) {
    picture = 4;
    if (FFrame >= 7) FOneShot = false;
  }
  return picture;
}

void Tqel_Man::Draw(int32_t viewX, int32_t viewY) {
  // A man in a coach shows only in the coach's inside view.
  // At sea a man on a boat is drawn at his boat position.
  if ((FCartID == 0 && FOnBoat == 0) || CartRideViewOn())
    DrawFigure(viewX, viewY);
  else if (qel_SeaService && qel_SeaService->SeaMode())
    DrawOnBoat(*this, viewX, viewY);
  if (FEffectOn) DrawTimedSkillEffect(*this, viewX, viewY);
  if (FEffectOn) FEffectOn = qel_NowTime - FEffectStart < FEffectDuration;
}

void Tqel_Man::DrawFigure(int32_t viewX, int32_t viewY) {
  const uint32_t now = qel_NowTime;
  if (!IsOwnMan && FHideNew == 1) {
    // An escort's man appears once his cart has had time to arrive.
    if (now - FHideTime < kArrivalDelay) return;
    FHideNew = 0;
    FHideTime = 0;
  }
  int32_t figure = GetBodyFigure();
  // Men of the few GM role ids show in one figure.
  if (FRoleID >= 100 && FRoleID <= 400) figure = 250;
  if ((FState & 0x3F) == 10) return;
  int32_t effect = ChooseStatusEffect(true);
  const int32_t action = ActionPicture();
  if (FGlowA) effect = 21;
  if (FGlowB) effect = 22;
  // The player the list marks wears the plain figure of his sex while the
  // list keeps his own.
  if (qel_Players && qel_Players->FSavedBodyFigureId != 0 &&
      qel_Players->FSavedBodyFigureId == FRoleID) {
    figure = figure >= 128 ? 131 : 5;
    SetBodyFigure(static_cast<uint8_t>(figure));
  }
  // A figure the record leaves unset is shown as the plain figure.
  if (figure == 0) figure = 1;
  const int32_t sx = FX - viewX, sy = FY - viewY;
  const uint8_t kind = CurrentSceneKind();
  const bool scene = kind == 1 || kind == 6 || kind == 8;
  if (kind == 0 || scene) {
    std::array<uint16_t, 3> words{static_cast<uint16_t>(FirstEffectWord(*this)),
                                  FEffectSlots[2].Code, FEffectSlots[3].Code};
    if (kind == 0 && NightCoatGlows(words)) effect = kNightCoatEffect;
    // On maps 17011..17090 the men of the map family's three special
    // entries would show only their layer; no message or table names those
    // entries, so every man there is drawn as anywhere else.
    // The pair flight's hearts lie under the flying man.
    if (!FHidden && (FMarks & kMarkPairFlight)) DrawFlightEffect(viewX, viewY);
    if (kind == 0 && FCartID != 0) {
      // A passenger sits full size in the inside view, and not at all
      // outside it.
      if (!FHidden && CartRideViewOn())
        DrawManRole(*this, TFigureSize::Full, sx, sy, effect, words, action, figure);
    } else {
      // The jump's reach lies under the own man.
      if (kind == 0 && !FHidden && IsOwnMan && qel_Mans && qel_Mans->FJumpMode)
        qel_Mans->DrawJumpRange(viewX, viewY);
      if (!FHidden)
        DrawChosenFigure(scene && !SmallFiguresHere() ? TFigureSize::Full : TFigureSize::Small,
                         sx, sy, effect, words, action, figure);
    }
    DrawFigureOverlays(sx, sy, scene);
  }
  if (IsOwnMan) RunOwnRoleTimers(NowMap);
  if (FMarks & kMarkMan) DrawMarkC(viewX, viewY);
  DrawAura(viewX, viewY);
  // The owl a player hired flies beside him while his mark is on.
  if (FOverlayFlag) DrawOverlayFlagFigure(sx, sy, action);
  // The protocol as the client knows it names no message that sets layers
  // 1..3: they draw once a family writes them.
  if (FLayer1) DrawLayer1(sx, sy, action, FLayer1);
  if (FLayer2) DrawLayer2(sx, sy, action);
  if (FLayer3) DrawLayer3(sx, sy);
  DrawFlashSlots(sx, sy, viewX, viewY);
  for (TSingleFlashPicDraw& flash : FFlashPics) flash.Draw(FX, FY, viewX, viewY);
}

void Tqel_Man::DrawChosenFigure(TFigureSize size, int32_t sx, int32_t sy, int32_t effect,
                                std::array<uint16_t, 3>& words, int32_t action, int32_t figure) {
  // In race mode a racer would ride the mount the race list gives him; the
  // race table the server fills holds a speed and a rank for each runner
  // and no mount number, so racers keep their own figure.
  if (FSpecialFigure) {
    DrawSpecialFigureSized(*this, size, sx, sy, effect, words, action, figure);
    return;
  }
  const int costume = FRoleID >= 1 && qel_Players ? qel_Players->CostumeIndex(FRoleID) : 0;
  if (costume > 0) {
    // Costumes are always drawn at three-quarter size.
    DrawCostume(costume, TFigureSize::Small, sx, sy, effect, words, action, figure);
    return;
  }
  if (FSkillOn) {
    if (size == TFigureSize::Small)
      DrawTeleportSkillSmall(FX - sx, FY - sy, effect, words, action, figure);
    else
      DrawTeleportSkill(FX - sx, FY - sy, effect, words, action, figure);
    return;
  }
  const int32_t lift = (FMarks & kMarkPairFlight) ? FFlightHeight : 0;
  DrawManRole(*this, size, sx, sy - lift, effect, words, action, figure);
}

void Tqel_Man::DrawFigureOverlays(int32_t sx, int32_t sy, bool scene) {
  namespace op = overlay_pictures;
  if (!qel_Mans || !qel_Mans->FPictures) return;
  TManPictures& pictures = *qel_Mans->FPictures;
  auto add = [&](const TOverlayPictureChoice& choice, int32_t dx, int32_t dy, int32_t frame) {
    if (const Tqel_Mem8bit* pic = pictures.OverlayPicture(choice))
      AddOverlayFrame(*pic, sx + dx, sy + dy, choice.W, choice.H, frame, TStripLayout::Down);
  };
  auto addMarked = [&] {
    if (scene)
      add(op::kMarkedListScene, -80, -150, qel_Mans->FFrame4);
    else
      add(op::kMarkedList, -60, -110, qel_Mans->FFrame4);
  };
  if (qel_Players) {
    const bool excluded = qel_Players->IsInExclusionList(FRoleID);
    if (!excluded && qel_Players->IsInMarkedList1(FRoleID)) {
      addMarked();
    } else if (!excluded && IsWearingEffectWeapon(*this)) {
      add(op::kWeaponGlowA, -75, -120, FSpecialRowA);
      add(op::kWeaponGlowB, -100, -150, FSpecialRowB);
    }
    if (qel_Players->IsInMarkedList2(FRoleID)) addMarked();
  }
  if (HasSectTitlePicture(*this)) {
    const int kind = SectTitleKind(*this);
    const int32_t side = kind == 7 ? 210 : 200;
    AddOverlayFrame(pictures.SectTitle(static_cast<size_t>(kind - 1)), sx - 102, sy - 137, side,
                    side, FFrameTable[static_cast<size_t>(kind)], TStripLayout::Down);
  }
  if (qel_Players) {
    const int32_t* holders = qel_Players->FHolderIds;
    const int32_t counters[3] = {qel_Mans->FCycleA, qel_Mans->FCycleB, qel_Mans->FCycleC};
    if (holders[0] != 0 && holders[0] == FRoleID) {
      if (scene)
        add(op::kHolderAScene, -100, -150, counters[0]);
      else
        add(op::kHolderA, -120, -150, counters[0]);
    }
    if (holders[1] != 0 && holders[1] == FRoleID) {
      if (scene)
        add(op::kHolderBScene, -90, -150, counters[1]);
      else
        add(op::kHolderB, -120, -170, counters[1]);
    }
    if (holders[2] != 0 && holders[2] == FRoleID) {
      if (scene)
        add(op::kHolderCScene, -70, -50, counters[2]);
      else
        add(op::kHolderC, -50, -40, counters[2]);
    }
  }
  if (FOverlayOn) DrawOverlay(sx, sy);
  if (qel_UnionRankingService) {
    const int32_t holder = qel_UnionRankingService->HolderId();
    if (holder > 0 && holder == FRoleID) add(op::kUnion, -100, -140, qel_Mans->FFrame16);
  }
}
