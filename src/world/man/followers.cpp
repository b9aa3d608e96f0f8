#include "world/man/followers.h"

#include <algorithm>
#include <cmath>

#include "foundation/tables/fighter_tables.h"
#include "foundation/tables/npc_table.h"
#include "foundation/tables/place_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

struct FollowerPoint {
  int8_t dx, dy;
};

// Places behind a man by his direction: one follower, then the two places
// of two followers, then the three of three. 16-px cells, then 20-px cells.
constexpr FollowerPoint kFollowerPlaces[2][8][6] = {
    {
        {{0, 34}, {-17, 27}, {17, 27}, {-28, 28}, {0, 28}, {28, 28}},
        {{25, 25}, {11, 27}, {31, 11}, {6, 34}, {22, 22}, {34, 6}},
        {{34, 0}, {27, 17}, {22, -14}, {32, 18}, {28, -2}, {24, -14}},
        {{25, -25}, {31, -11}, {11, -17}, {34, -6}, {22, -22}, {6, -34}},
        {{0, -34}, {17, -27}, {-17, -27}, {28, -28}, {0, -28}, {-28, -28}},
        {{-25, -25}, {-11, -27}, {-31, -11}, {-6, -34}, {-22, -22}, {-34, -6}},
        {{-34, 0}, {-22, -14}, {-27, 15}, {-24, -14}, {-28, -2}, {-28, 18}},
        {{-25, 25}, {-31, 11}, {-11, 27}, {-34, 6}, {-22, 22}, {-6, 34}},
    },
    {
        {{0, 46}, {-20, 38}, {20, 38}, {-38, 38}, {0, 38}, {38, 38}},
        {{34, 34}, {16, 34}, {42, 16}, {8, 46}, {30, 30}, {46, 8}},
        {{46, 0}, {38, 20}, {30, -18}, {41, 25}, {38, -4}, {33, -21}},
        {{34, -34}, {42, -16}, {16, -34}, {46, -8}, {30, -30}, {8, -46}},
        {{0, -46}, {22, -38}, {-22, -38}, {38, -38}, {0, -38}, {-38, -38}},
        {{-34, -34}, {-16, -34}, {-42, -16}, {-8, -46}, {-30, -30}, {-46, -8}},
        {{-46, 0}, {-30, -16}, {-38, 22}, {-33, -21}, {-38, -4}, {-41, 25}},
        {{-34, 34}, {-42, 16}, {-16, 34}, {-46, 8}, {-30, 30}, {-8, 46}},
    },
};

constexpr int32_t kFollowerFarSegment = 3000;
constexpr uint32_t kFollowerBubbleLife = 2000;
constexpr uint16_t kFollowerWhite = 0xFFFF, kFollowerCyan = 2047, kFollowerYellow = 65504,
                   kFollowerGreen = 2016, kFollowerRed = 63488, kFollowerOrange = 64512;

int32_t FollowerElapsedMs(uint32_t stamp) {
  const int32_t e = static_cast<int32_t>(qel_NowTime - stamp);
  return e > 0 ? e : 0;
}

bool FollowsOwnMan(const Tqel_Man* man) {
  return man != nullptr && qel_Mans != nullptr && qel_Mans->MyRole == man;
}

void FollowerText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight,
                  const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, text, *qel_BackSurface, true);
}

uint16_t FollowerSceneMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

// The scene draws its figures at three-quarter size on the home maps, as
// the Q-pets read it.
bool SceneDrawsSmallFigures() {
  const uint16_t group = FollowerSceneMap() / 1000;
  return group == 21 || group == 22;
}

}  // namespace

bool FollowerOffset(uint8_t sceneKind, int count, int place, uint8_t dir, int32_t& dx,
                    int32_t& dy) {
  int table = -1;
  if (sceneKind == 0) table = 0;
  if (sceneKind == 1 || sceneKind == 6 || sceneKind == 8) table = 1;
  if (table < 0 || count < 1 || count > 3 || place < 0 || place >= count) return false;
  const int column = count == 1 ? 0 : count == 2 ? 1 + place : 3 + place;
  const FollowerPoint p = kFollowerPlaces[table][dir & 7][column];
  dx = p.dx;
  dy = p.dy;
  return true;
}

bool IsHorseRiderFigure(uint8_t figure) {
  return (figure >= 20 && figure <= 25) || (figure >= 146 && figure <= 151);
}

// --- the shared walk

TFollowerWalker::TFollowerWalker(TMapObjectClass objectClass, Tqel_Man& man)
    : Tqel_MapObject(objectClass), FMan(&man) {
  FX = man.FX;
  FY = man.FY;
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FFrameTime = qel_NowTime;
}

void TFollowerWalker::PlaceFor(int32_t x, int32_t y, int count, int place, int32_t& px,
                               int32_t& py) const {
  const uint8_t kind = CurrentSceneKind();
  int32_t dx = 0, dy = 0;
  // The table holds up to three followers: a fourth and a fifth stand a
  // row back, at the first and the last place of three doubled.
  if (count > 3 && place >= 3) {
    FollowerOffset(kind, 3, place == 3 ? 0 : 2, FMan->FDir, dx, dy);
    dx *= 2;
    dy *= 2;
  } else {
    FollowerOffset(kind, std::min(count, 3), place, FMan->FDir, dx, dy);
  }
  px = std::max(x + dx, 0);
  py = std::max(y + dy, 0);
  if (!qel_MapCtrl) return;
  if (kind == 0 || kind == 1) {
    qel_MapCtrl->FindFreeSpot(px, py, 50);
  } else if (kind == 6 || kind == 8) {
    // Every man's followers look for a spot the own man can reach.
    const Tqel_Man* own = OwnMan();
    const int32_t ox = own ? own->FX : x, oy = own ? own->FY : y;
    if (!qel_MapCtrl->FindDiamondSpotNear(px, py, ox, oy)) {
      // No spot joins the own man: the follower stands on the centre of
      // the floor cell under him.
      px = ox;
      py = oy;
      if (qel_MapDrawer) {
        int32_t u = 0, v = 0;
        qel_MapDrawer->MapToFloorCell(ox, oy, u, v);
        qel_MapDrawer->FloorCellToMap(u, v, px, py);
      }
    }
  }
}

void TFollowerWalker::StartWalkTo(int32_t x, int32_t y, uint8_t action) {
  FTargetX = x;
  FTargetY = y;
  FStartX = FX;
  FStartY = FY;
  FWalkClock = qel_NowTime;
  FDir = static_cast<uint8_t>(Tqel_Man::FaceOf(FX, FY, x, y));
  FAction = action;
}

void TFollowerWalker::StandStill() {
  FTargetX = FStartX = FX;
  FTargetY = FStartY = FY;
  FWalkClock = qel_NowTime;
  FAction = 0;
}

TFollowerWalker::TStep TFollowerWalker::StepSegment(int32_t speed, bool jumpFar) {
  const int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
  if (dx == 0 && dy == 0) return TStep::Stands;
  if (jumpFar && (dx < -kFollowerFarSegment || dx >= kFollowerFarSegment ||
                  dy < -kFollowerFarSegment || dy >= kFollowerFarSegment)) {
    FX = FTargetX;
    FY = FTargetY;
    return TStep::Stands;
  }
  int32_t nx = 0, ny = 0;
  WalkSegmentPoint(FStartX, FStartY, FTargetX, FTargetY, speed, FollowerElapsedMs(FWalkClock), nx,
                   ny);
  // Never a step back: a point behind the follower restarts its segment
  // where it stands.
  const int32_t x = FX, y = FY;
  const bool forwardX = x <= FTargetX ? nx >= x : nx <= x;
  const bool forwardY = y <= FTargetY ? ny >= y : ny <= y;
  const int32_t newX = forwardX ? nx : x, newY = forwardY ? ny : y;
  FX = newX;
  FY = newY;
  if (!forwardX || !forwardY) {
    FStartX = newX;
    FStartY = newY;
    FWalkClock = qel_NowTime;
  }
  // The arrival is told from the new point itself: the caller reading the
  // position straight back would wait for these stores to land.
  return newX == FTargetX && newY == FTargetY ? TStep::Arrived : TStep::Walks;
}

void TFollowerWalker::StepFrame(uint32_t delay) {
  if (FFrameDelay == 0 || qel_NowTime - FFrameTime <= delay) return;
  FFrameTime = qel_NowTime;
  if (++FFrame >= FFrameCount) FFrame = 0;
}

void TFollowerWalker::ExpireBubble() {
  if (FBubbleOn && qel_NowTime - FBubbleTime > kFollowerBubbleLife) {
    FBubbleOn = false;
    FBubbleText.clear();
  }
}

// --- carts, escortees, mercenaries and masters

namespace {

struct FollowerKindRange {
  int32_t first, last;
};

bool KindInRanges(int32_t kind, std::initializer_list<FollowerKindRange> ranges) {
  for (const FollowerKindRange& r : ranges)
    if (kind >= r.first && kind <= r.last) return true;
  return false;
}

constexpr int32_t kMercenarySprites[10] = {10136, 10020, 10215, 10317, 10320,
                                           10238, 10291, 10078, 10386, 10058};
constexpr int32_t kMasterKinds[] = {10119, 27018, 38041, 38050, 38083, 38374,
                                    38458, 38554, 56011, 56323, 56410};

std::string CaptionEntry(const TextTable& table, int index) {
  return table.HasPosition(index + 1) ? table.At(index + 1) : std::string();
}

}  // namespace

Tqel_Car::Tqel_Car(Tqel_Man& man) : TFollowerWalker(TMapObjectClass::Car, man) {}

void Tqel_Car::SetKind(int32_t kind) {
  FCaptionColour = kFollowerWhite;
  FKind = kind;
  auto set = [this](int32_t cls, int32_t sprite, std::string caption) {
    FClass = cls;
    FSprite = sprite;
    FCaption = std::move(caption);
  };
  if (KindInRanges(kind, {{47085, 47090}}))
    set(kCarConvoy, 42101, CaptionEntry(CartNamesC, kind - 47085));
  else if (KindInRanges(kind, {{47147, 47160}}))
    set(kCarConvoy, 42101, CaptionEntry(CartNamesC, kind - 47147 + 6));
  else if (KindInRanges(kind, {{47037, 47060}}))
    set(kCarEscortA, 42101, CaptionEntry(CartNamesA, kind - 47037));
  else if (KindInRanges(kind, {{47115, 47130}}))
    set(kCarEscortA, 42101, CaptionEntry(CartNamesB, kind - 47115));
  else if (KindInRanges(kind, {{47061, 47072}}))
    set(kCarEscortB, 42102, CaptionEntry(CartNamesA, kind - 47037));
  else if (KindInRanges(kind, {{47131, 47138}}))
    set(kCarEscortB, 42102, CaptionEntry(CartNamesB, kind - 47115));
  else if (kind == 47161)
    set(kCarEscortB, 42102, CaptionEntry(CartNamesB, 21));
  else if (KindInRanges(kind, {{51019, 51030}, {51313, 51320}}))
    set(kCarLady, 10517, CaptionEntry(TravellerKindNames, 0));
  else if (KindInRanges(kind, {{51031, 51042}, {51305, 51312}}))
    set(kCarRich, 10382, CaptionEntry(TravellerKindNames, 1));
  else if (KindInRanges(kind, {{51043, 51054}, {51297, 51304}, {51501, 51501}}))
    set(kCarOfficial, 10398, CaptionEntry(TravellerKindNames, 2));
  else if (KindInRanges(kind, {{51204, 51209}, {51283, 51296}}))
    set(kCarRichOfficial, 10398, CaptionEntry(TravellerKindNames, 3));
  else if (KindInRanges(kind, {{43001, 43010}}))
    set(kCarMercenary, kMercenarySprites[kind - 43001], FCaption);
  else if (std::find(std::begin(kMasterKinds), std::end(kMasterKinds), kind) !=
               std::end(kMasterKinds) ||
           KindInRanges(kind, {{59000, 59100}})) {
    const NpcRecord* npc = FindNpc(static_cast<uint16_t>(kind));
    if (npc == nullptr) return;
    set(kind >= 59000 ? kCarMaster2 : kCarMaster, npc->FigureCode,
        std::string(reinterpret_cast<const char*>(npc->NameBytes.data()),
                    std::min<size_t>(npc->NameLength, npc->NameBytes.size())));
  }
}

bool Tqel_Car::IsValuableEscort() const {
  return KindInRanges(FKind, {{47085, 47090}, {47147, 47161}, {51051, 51051}, {51283, 51296}});
}

int32_t Tqel_Car::GetAttackTargetId() const {
  return ::GetAttackTargetId(*FMan);
}

void Tqel_Car::FollowTo(int32_t x, int32_t y) {
  int count = 0, place = 0;
  switch (FClass) {
    case kCarMercenary:
      FMan->FollowerPlaceMercenary(count, place);
      break;
    case kCarMaster:
      FMan->FollowerPlaceThird(count, place);
      break;
    case kCarMaster2:
      FMan->FollowerPlaceFourth(count, place);
      break;
    default:
      FMan->FollowerPlaceEscort(count, place);
      break;
  }
  int32_t px = 0, py = 0;
  PlaceFor(x, y, count, place, px, py);
  StartWalkTo(px, py, 1);
}

void Tqel_Car::Tick() {
  const int32_t speed = FMan->GetGroupSpeed() + 20;
  if (FAction == 1) {
    const TStep step = StepSegment(speed, true);
    if (step != TStep::Walks) FAction = 0;
    // An empty segment or a jump ends the tick: frame and bubble wait for
    // the next one.
    if (step == TStep::Stands) return;
  }
  if (FAction == 1) {
    // A walking frame lasts 26000 / speed ms. More whole milliseconds than
    // that have passed exactly when elapsed x speed exceeds 26000, which
    // spares every follower a division each frame; the frame is then due
    // at any delay below the elapsed time, 0 included.
    const uint64_t elapsed = qel_NowTime - FFrameTime;
    if (elapsed * static_cast<uint64_t>(std::max(speed, 1)) > 26000) StepFrame(0);
  } else {
    StepFrame(FFrameDelay);
  }
  ExpireBubble();
}

void Tqel_Car::Draw(int32_t viewX, int32_t viewY) {
  if (!qel_MainRole || !qel_FrameBuffer.FPixels) return;
  const Tqel_Man& man = *FMan;
  const Tqel_Man* own = OwnMan();
  if (!FollowsOwnMan(&man) && man.FHideNew == 1 && qel_NowTime - man.FHideTime < 2000) return;
  if (own && own->NowMap >= 17011 && own->NowMap <= 17090) return;
  if (StateIconKind(man) == 10) return;
  if (FClass == kCarMercenary && man.FCartID != 0) return;
  if (FClass == kCarMaster2 && (man.FCartID != 0 || man.FBoatID != 0)) return;
  if (FClass < 0) return;
  const int32_t action = FAction == 1 ? 1 : 2;
  const int32_t x = FX - viewX, y = FY - viewY;
  const int32_t dye = FKind == 56322 ? 10 : 0;
  const bool cart = FClass <= kCarEscortB;
  Tmainrole& r = *qel_MainRole;
  auto small = [&] {
    r.DrawNpcSmall(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, dye, 0, 1, 1, 0, 0);
  };
  auto raised = [&] {
    r.DrawNpcRaised(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, dye);
  };
  switch (CurrentSceneKind()) {
    case 0:
      if (cart && FollowerSceneMap() >= 9000) return;
      if (FClass == kCarEscortA || FClass == kCarEscortB)
        raised();
      else if (FClass == kCarConvoy || FClass == kCarRichOfficial)
        (qel_NowTime / 1000) % 2 == 1 ? small() : raised();
      else
        small();
      break;
    case 1:
    case 6:
    case 8:
      if (cart) return;
      if (SceneDrawsSmallFigures())
        small();
      else
        r.DrawNpc(x, y, this, FSprite, action, FDir, FFrame, qel_FrameBuffer, dye, 0, 1, 1, 0, 0);
      break;
    default:
      break;
  }
}

void Tqel_Car::Say(const std::string& text) {
  FBubbleDX = -83;
  FBubbleDY = -118;
  FBubbleOn = true;
  FBubbleTime = qel_NowTime;
  FBubbleText = text;
}

void Tqel_Car::DrawBubble(int32_t viewX, int32_t viewY) {
  if (FBubbleText.empty()) return;
  const int32_t px = FX + FBubbleDX - viewX, py = FY + FBubbleDY - viewY;
  FollowerText(px + 10, py + 8, kFollowerCyan, 128, 18, FCaption);
  FollowerText(px + 6, py + 26, kFollowerWhite, 168, 18, FBubbleText);
}

void Tqel_Car::DrawCaption(int32_t viewX, int32_t viewY) {
  if (FClass >= kCarConvoy && FClass <= kCarEscortB && qel_Role1) {
    switch (qel_Role1->GetWearBand(static_cast<uint16_t>(FKind))) {
      case 0:
        FCaptionColour = kFollowerGreen;
        break;
      case 1:
        FCaptionColour = kFollowerYellow;
        break;
      case 2:
        FCaptionColour = kFollowerRed;
        break;
      default:
        break;
    }
  }
  const int32_t x = FX - viewX - 4 * static_cast<int32_t>(FCaption.size());
  FollowerText(x, FY - viewY - 118, FCaptionColour, 200, 15, FCaption);
}

void Tqel_Car::OpenMercenaryInfo() {
  if (FClass != kCarMercenary || !FollowsOwnMan(FMan) || FMan->FCartID != 0) return;
  if (!qel_Role1 || qel_Role1->FMercenaryIndex == 0) {
          PostNoticeUtf8("目前无佣兵跟随,无法使用此指令");
    return;
  }
  if (qel_MercenaryWindowService) qel_MercenaryWindowService->OpenActiveMercenary();
}

// --- horses

Tqel_Horse::Tqel_Horse(Tqel_Man& man) : TFollowerWalker(TMapObjectClass::Horse, man) {}

void Tqel_Horse::SetKind(int32_t kind) {
  if (kind < 0 || kind > 5) return;
  const THorseKind& row = HorseKinds()[static_cast<size_t>(kind)];
  FKind = kind;
  FName = row.Name;
  FStamina = FStaminaMax = row.ValueA;
  FSprite = row.FigureCode;
}

void Tqel_Horse::FollowTo(int32_t x, int32_t y) {
  int count = 0, place = 0;
  FMan->FollowerPlaceHorse(count, place);
  int32_t px = 0, py = 0;
  PlaceFor(x, y, count, place, px, py);
  StartWalkTo(px, py, kHorseFollowing);
}

void Tqel_Horse::WalkToOwner() {
  StartWalkTo(FMan->FX, FMan->FY, kHorseComing);
  FMountSent = false;
}

void Tqel_Horse::SetRidden() {
  FAction = kHorseRidden;
  FMountSent = false;
}

void Tqel_Horse::SendDismount() {
  if (qel_MsgSender) qel_MsgSender->SendHorseRide(2);
}

void Tqel_Horse::ToggleRiding() {
  Tqel_Man* own = OwnMan();
  if (own == nullptr || FMan != own) return;
  auto notice = [](const char* utf8) {
    PostNoticeUtf8(utf8);
  };
  if (own->FGroup != nullptr)
    notice("组队不可骑马");
  else if (own->FRiding)
    SendDismount();
  else if (own->FEscort && own->FEscort->IsValuableEscort())
    notice("保贵重镖无法骑马");
  else
    WalkToOwner();
}

void (*qel_OpenHorseMenu)() = nullptr;
TMercenaryWindowService* qel_MercenaryWindowService = nullptr;

void Tqel_Horse::OpenNameForm() {
  // Only the own horse can be renamed or discarded.
  if (FMan != OwnMan() || !qel_OpenHorseMenu) return;
  qel_OpenHorseMenu();
}

void Tqel_Horse::Tick() {
  const Tqel_Man& man = *FMan;
  const int32_t speed = FMan->GetGroupSpeed() + 20;
  switch (FAction) {
    case kHorseFollowing: {
      const TStep step = StepSegment(speed, true);
      if (step != TStep::Walks) FAction = kHorseStanding;
      // As for the carts, an empty segment or a jump ends the tick.
      if (step == TStep::Stands) return;
      break;
    }
    case kHorseComing:
      StepSegment(speed, false);
      if (FX == FTargetX && FY == FTargetY) {
        FStartX = FTargetX;
        FStartY = FTargetY;
        FWalkClock = qel_NowTime;
        if (FTargetX == man.FX && FTargetY == man.FY) {
          if (!FMountSent) {
            FMountSent = true;
            if (qel_MsgSender) qel_MsgSender->SendHorseRide(1);
          }
        } else if (man.FAction == kManWalking) {
          FTargetX = man.FTargetX;
          FTargetY = man.FTargetY;
        } else {
          FTargetX = man.FX;
          FTargetY = man.FY;
        }
      }
      break;
    case kHorseRidden:
      FX = man.FX;
      FY = man.FY;
      FDir = man.FDir;
      break;
    default:
      break;
  }
  uint32_t delay = FFrameDelay;
  if (FAction == kHorseFollowing)
    delay = static_cast<uint32_t>(26000 / std::max(speed, 1));
  else if (FAction == kHorseRidden && man.FAction == kManWalking)
    delay = static_cast<uint32_t>(26000 / std::max(speed - 20, 1));
  StepFrame(delay);
  ExpireBubble();
}

void Tqel_Horse::Draw(int32_t viewX, int32_t viewY) {
  if (!qel_MainRole || !qel_FrameBuffer.FPixels || FSprite == 0) return;
  const Tqel_Man& man = *FMan;
  if (StateIconKind(man) == 10 || man.FCartID != 0 || CurrentSceneKind() != 0) return;
  if (qel_Mans && qel_Mans->IndexOfMan(man.FRoleID) >= 0 && man.FRiding &&
      IsHorseRiderFigure(man.GetBodyFigure()))
    return;
  int32_t action = 2;
  if (FAction == kHorseFollowing || FAction == kHorseComing) action = 1;
  if (FAction == kHorseRidden && man.FAction == kManWalking) action = 1;
  qel_MainRole->DrawNpcSmall(FX - viewX, FY - viewY, this, FSprite, action, FDir, FFrame,
                             qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
}

void Tqel_Horse::DrawName(int32_t viewX, int32_t viewY) {
  const int32_t x = FX - viewX - 4 * static_cast<int32_t>(FName.size());
  int32_t y = FY - viewY - 118;
  FollowerText(x, y, kFollowerYellow, 200, 15, FName);
  y += 20;
  if (!FollowsOwnMan(FMan)) return;
  const uint8_t attack = qel_Role1 ? qel_Role1->FHorseAttack : 0;
  FollowerText(x, y, kFollowerWhite, 200, 15, plat::Utf8ToGbk("攻") + std::to_string(attack));
  y += 20;
  FollowerText(x, y, kFollowerCyan, 200, 15, "Lf");
  int64_t tame = 50;
  if (FKind != 4 && FKind >= 0 && FKind <= 5) {
    const int64_t span = HorseKinds()[static_cast<size_t>(FKind)].Value;
    tame = span > 0 ? static_cast<int64_t>(FTameness) * 50 / span : 0;
  }
  if (qel_BackSurface && tame > 0)
    qel_BackSurface->FillRect(
        plat::TRect{x + 18, y + 6, x + 18 + static_cast<int32_t>(std::min<int64_t>(tame, 50)),
                    y + 9},
        kFollowerCyan);
  y += 16;
  // No maximum stamina draws an empty bar.
  const int32_t w = FStaminaMax > 0 ? FStamina * 50 / FStaminaMax : 0;
  const uint16_t colour = w > 33 ? kFollowerGreen : w > 17 ? kFollowerYellow : kFollowerRed;
  if (qel_BackSurface && w > 0) qel_BackSurface->FillRect(plat::TRect{x, y, x + w, y + 3}, colour);
  y += 4;
  FollowerText(x, y, kFollowerOrange, 300, 15,
               std::to_string(FStamina) + "/" + std::to_string(FStaminaMax));
}
