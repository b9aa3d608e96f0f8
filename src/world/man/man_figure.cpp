// A man's figure each frame: which status effect and action picture the
// sprite composer gets, the branch by scene kind, and what is drawn with the
// figure (mark C, the aura).
#include <array>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/own_role_timers.h"
#include "world/world_services.h"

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
  // SEAM: the coach ride view and the sea come with the coaches and the
  // sea; a man in a coach or on a boat is drawn by them.
  if (FCartID == 0 && FOnBoat == 0) DrawFigure(viewX, viewY);
  // SEAM: the timed skill effect is drawn by the martial-arts effect tables
  // when they come; until then it only runs its time.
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
  // A figure the record leaves unset is shown as the plain figure.
  if (figure == 0) figure = 1;
  const int32_t sx = FX - viewX, sy = FY - viewY;
  const uint8_t kind = CurrentSceneKind();
  if (qel_MainRole != nullptr && !FHidden && (kind == 0 || kind == 1 || kind == 6 || kind == 8)) {
    std::array<uint16_t, 3> words{static_cast<uint16_t>(FirstEffectWord(*this)),
                                  FEffectSlots[2].Code, FEffectSlots[3].Code};
    // SEAM: the race mode, coach riders, jump range, special figures,
    // costumes and teleport-skill figures come with their subsystems; the
    // special and skill figures draw the man's own figure until then.
    const int32_t lift = (FMarks & kMarkPairFlight) ? FFlightHeight : 0;
    if (kind == 0)
      qel_MainRole->DrawRoleSmall(sx, sy - lift, this, figure, action, FDir & 7, FFrame, words,
                                  qel_FrameBuffer, effect, 0, 1, 1, 0, 0, 0);
    else
      qel_MainRole->DrawRole(sx, sy - lift, this, figure, action, FDir & 7, FFrame, words,
                             qel_FrameBuffer, effect, 0, 1, 1, 0, 0, 0);
    // SEAM: the marked-list, weapon-glow, sect-title, holder and union
    // pictures drawn with the figure come with the lists that name them.
  }
  if (IsOwnMan) RunOwnRoleTimers(NowMap);
  if (FMarks & kMarkMan) DrawMarkC(viewX, viewY);
  DrawAura(viewX, viewY);
  for (TSingleFlashPicDraw& flash : FFlashPics) flash.Draw(FX, FY, viewX, viewY);
  // SEAM: the overlay flag figure, the three layers and the flash slots come
  // with the man overlays.
}
