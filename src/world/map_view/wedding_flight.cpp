// The wedding flight over the map: five rising pairs of birds, then a lead
// pair crossing the screen with its trail and the blessing's firework, then
// three end pairs climbing away with two echoes of themselves. Every phase
// keeps flying while the later ones run; the flight ends once every bird it
// draws has left the screen, so that the next wedding flies again.
#include <array>
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/text_fireworks.h"
#include "world/pets/q_pet.h"
#include "world/world_services.h"

namespace {

// Rising pair k's step (x, y) a frame.
constexpr std::array<std::array<int32_t, 2>, 5> kRisingSteps{
    {{2, 10}, {4, 8}, {6, 6}, {8, 4}, {10, 2}}};
constexpr std::array<std::array<int32_t, 2>, 3> kEndSteps{{{7, 11}, {4, 9}, {1, 7}}};
// The first echo of each end pair: B's and A's offsets (x, y), the y shared.
struct EchoOffset {
  int32_t BX, AX, Y;
};
constexpr std::array<EchoOffset, 3> kEchoOffsets{
    {{-500, 506, 792}, {-286, 290, 648}, {-70, 84, 504}}};
// The lead pair's step, and how far either side of the middle it dips and
// climbs.
constexpr int32_t kLeadStep = 7;
constexpr int32_t kLeadBend = 150;
// The lead B's x after which the end pairs set off, and the window of x
// (exclusive) in which the blessing goes up: 7-px steps from 0 land in it
// once.
constexpr int32_t kPhase3X = 600;
constexpr int32_t kBlessingFromX = 120, kBlessingToX = 127;
// The end pair 3's y above which the first and the second echo fly.
constexpr int32_t kFirstEchoY = 0, kSecondEchoY = -500;

// The newlyweds' birds fly when one of them, in view, has this pet.
constexpr int32_t kWeddingPetKind = 52016;
// The short barrage of the wedding family: its last ten steps.
constexpr int16_t kShortBarrageStep = 65;

// The listed player's name; false when the player is not listed.
bool ListedName(int32_t roleId, std::string& name) {
  const Tqel_Player* p =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
  if (!p) return false;
  name = p->GetName();
  return true;
}

bool HasWeddingPet(int32_t roleId) {
  const Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
  return man && man->FPet && man->FPet->FKind == kWeddingPetKind;
}

void MovePair(TBirdPair& p, int32_t sx, int32_t sy) {
  p.BX += sx;
  p.BY -= sy;
  p.AX -= sx;
  p.AY -= sy;
}

// The lead pair dips towards the middle and climbs after it.
int32_t LeadBend(int32_t x) {
  constexpr int32_t m = kFlightWidth / 2;
  if (x > m - kLeadBend && x < m) return 2;
  if (x > m && x < m + kLeadBend) return -2;
  return 0;
}

}  // namespace

void Tqel_MapCtrl::ResetWeddingFlight() {
  FLeadPair = kLeadPairStart;
  FRisingPairs.fill(kRisingPairStart);
  FEndPairs.fill(kEndPairStart);
}

void Tqel_MapCtrl::RunWeddingFlight() {
  if (!FFlightOn) {
    FFlightPhase2 = FFlightPhase3 = false;
    ResetWeddingFlight();
    return;
  }
  DrawWeddingFlight();
}

void Tqel_MapCtrl::DrawWeddingFlight() {
  FBirdPicA = UiPicIndex("qelbd001");
  FBirdPicB = UiPicIndex("qelbd002");
  FBirdSeen = false;
  auto draw = [this](int32_t pic, int32_t x, int32_t y) {
    if (x < kFlightWidth && y < kFlightHeight && x + kBirdSize > 0 && y + kBirdSize > 0)
      FBirdSeen = true;
    if (pic >= 0 && qel_BackSurface)
      qel_CachePicDB->DrawPicRect(pic, *qel_BackSurface, x, y, FBirdRect, PicKeying::Transparent);
  };
  // Each pair's move first turns the wings, at most once per 100 ms.
  auto nextFrame = [this] {
    if (qel_NowTime - FBirdTimer < kBirdFrameMs) return;
    FBirdTimer = qel_NowTime;
    FBirdFrame = (FBirdFrame + 1) % kBirdFrames;
    FBirdRect =
        plat::TRect{kBirdSize * FBirdFrame, 0, kBirdSize * FBirdFrame + kBirdSize, kBirdSize};
  };

  for (const TBirdPair& p : FRisingPairs) {
    draw(FBirdPicB, p.BX, p.BY);
    draw(FBirdPicA, p.AX, p.AY);
  }
  for (size_t k = 0; k < FRisingPairs.size(); ++k) {
    nextFrame();
    MovePair(FRisingPairs[k], kRisingSteps[k][0], kRisingSteps[k][1]);
  }
  const TBirdPair& last = FRisingPairs.back();
  if (last.BX > kFlightWidth || last.BY < 0) FFlightPhase2 = true;

  if (FFlightPhase2) {
    TBirdPair& lead = FLeadPair;
    draw(FBirdPicB, lead.BX, lead.BY);
    draw(FBirdPicA, lead.AX, lead.AY);
    for (int32_t trail : {60, 120}) {
      if (lead.BX > trail) draw(FBirdPicB, lead.BX - trail, lead.BY);
      if (lead.AX < kFlightWidth - trail) draw(FBirdPicA, lead.AX + trail, lead.AY);
    }
    nextFrame();
    lead.BY += LeadBend(lead.BX);
    lead.BX += kLeadStep;
    lead.AY += LeadBend(lead.AX);
    lead.AX -= kLeadStep;
    if (lead.BX > kBlessingFromX && lead.BX < kBlessingToX) LaunchWeddingText();
    if (lead.BX > kPhase3X) FFlightPhase3 = true;
  }

  if (FFlightPhase3) {
    const int32_t climb = FEndPairs.back().BY;
    for (int echo = 0; echo <= 2; ++echo) {
      if ((echo == 1 && climb >= kFirstEchoY) || (echo == 2 && climb >= kSecondEchoY)) break;
      for (size_t k = 0; k < FEndPairs.size(); ++k) {
        const TBirdPair& p = FEndPairs[k];
        const EchoOffset& o = kEchoOffsets[k];
        draw(FBirdPicB, p.BX + echo * o.BX, p.BY + echo * o.Y);
        draw(FBirdPicA, p.AX + echo * o.AX, p.AY + echo * o.Y);
      }
    }
    for (size_t k = 0; k < FEndPairs.size(); ++k) {
      nextFrame();
      MovePair(FEndPairs[k], kEndSteps[k][0], kEndSteps[k][1]);
    }
    // Every bird moves away from the screen for good: once the last echo
    // flies and nothing drawn lay on the screen, the flight is over.
    if (climb < kSecondEchoY && !FBirdSeen) FFlightOn = FFlightPhase2 = FFlightPhase3 = false;
  }
}

void Tqel_MapCtrl::LaunchWeddingText() {
  // The blessing in a random colour at the view's point (400, 400), its
  // burst a little below; with all ten slots taken neither goes up.
  LaunchTextFireworkBurstAt(FViewX + 400, FViewY + 400, FViewX + 450, FViewY + 450, 1,
                            static_cast<uint8_t>(1 + EffectRandom(6)), 7,
                            plat::Utf8ToGbk("荣谐伉俪百年好合"));
}

void HandleWeddingAnnouncement(TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  Tqel_MapCtrl* map = qel_MapCtrl;
  if (sub == 13) {
    if (!map) return;
    map->FBarrageStep = kShortBarrageStep;
    map->FFireworksOn = true;
    return;
  }
  if (sub != 6) return;
  const int32_t a = body.ReadInt32(), b = body.ReadInt32();
  std::string nameA, nameB;
  if (!ListedName(a, nameA) || !ListedName(b, nameB)) return;
  if (map) {
    // The wedding's own barrage, opened by its first firework whatever
    // style a festival barrage left; its shows tick from its first step.
    map->FBarrageStep = 0;
    map->FBarrageTime = qel_NowTime;
    map->FFireworkStyle = 0;
    map->FWeddingFirst = true;
    map->FFireworksOn = true;
  }
      PostNotice(plat::Utf8ToGbk("恭喜") + nameA + plat::Utf8ToGbk("与") + nameB + plat::Utf8ToGbk("结婚"));
  if (map && (HasWeddingPet(a) || HasWeddingPet(b))) map->FFlightOn = true;
}
