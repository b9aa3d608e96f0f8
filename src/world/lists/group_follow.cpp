// Team following: where the own leader's members go when he walks, stands
// or changes scene, and the requests that tell the server.
#include <algorithm>

#include "net/qel_msg_sender.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

struct FormationPoint {
  int8_t dx, dy;
};

// Offsets from the leader's walk target by cell size (16 px, 20 px), team
// size, the leader's direction and member.
constexpr FormationPoint kFormations[2][6][8][6] = {
    {
        // 1 member
        {
            {{0, 45}},
            {{34, 34}},
            {{45, 0}},
            {{34, -34}},
            {{0, -45}},
            {{-34, -34}},
            {{-45, 0}},
            {{-34, 34}},
        },
        // 2 members
        {
            {{-22, 38}, {22, 38}},
            {{15, 35}, {42, 15}},
            {{37, 23}, {30, -18}},
            {{42, -15}, {15, -23}},
            {{22, -38}, {-22, -38}},
            {{-15, -35}, {-42, -15}},
            {{-30, -18}, {-38, 22}},
            {{-42, 15}, {-15, 35}},
        },
        // 3 members
        {
            {{-38, 38}, {0, 38}, {38, 38}},
            {{7, 45}, {30, 30}, {45, 7}},
            {{44, 24}, {38, -3}, {33, -19}},
            {{45, -7}, {30, -30}, {7, -45}},
            {{38, -38}, {0, -38}, {-38, -38}},
            {{-7, -45}, {-30, -30}, {-45, -7}},
            {{-33, -19}, {-38, -3}, {-38, 24}},
            {{-45, 7}, {-30, 30}, {-7, 45}},
        },
        // 4 members
        {
            {{-22, 38}, {22, 38}, {-22, 75}, {22, 75}},
            {{15, 35}, {42, 15}, {44, 60}, {70, 40}},
            {{38, 22}, {30, -18}, {73, 25}, {64, -16}},
            {{42, -15}, {15, -35}, {70, -40}, {44, -60}},
            {{-22, -38}, {22, -38}, {-22, -75}, {22, -75}},
            {{-42, -15}, {-15, -35}, {-70, -40}, {-44, -60}},
            {{-38, 22}, {-30, -18}, {-71, 25}, {-71, -15}},
            {{-42, 15}, {-15, 35}, {-70, 40}, {-44, 60}},
        },
        // 5 members
        {
            {{-22, 38}, {22, 38}, {-38, 75}, {0, 75}, {38, 75}},
            {{15, 35}, {42, 15}, {36, 74}, {58, 56}, {75, 33}},
            {{38, 22}, {30, -18}, {75, 27}, {74, 0}, {68, -16}},
            {{42, -16}, {15, -35}, {75, -33}, {59, -55}, {36, -74}},
            {{22, -38}, {-22, -38}, {38, -75}, {0, -75}, {-38, -75}},
            {{-15, -35}, {-42, -15}, {-36, -74}, {-59, -55}, {-75, -33}},
            {{-30, -18}, {-38, 22}, {-67, -17}, {-74, 0}, {-75, 27}},
            {{-42, 15}, {-15, 35}, {-75, 33}, {-59, 55}, {-36, 74}},
        },
        // 6 members
        {
            {{-38, 38}, {0, 38}, {38, 38}, {-38, 75}, {0, 75}, {38, 75}},
            {{7, 45}, {30, 30}, {45, 7}, {37, 75}, {60, 60}, {74, 38}},
            {{41, 25}, {38, -3}, {33, -19}, {76, 21}, {74, -6}, {74, -22}},
            {{45, -7}, {30, -30}, {7, -45}, {75, -38}, {60, -60}, {38, -75}},
            {{38, -38}, {0, -38}, {-38, -38}, {38, -75}, {0, -78}, {-38, -75}},
            {{-7, -45}, {-30, -30}, {-45, -7}, {-38, -75}, {-60, -60}, {-75, -38}},
            {{-33, -23}, {-38, -3}, {-41, 25}, {-74, -22}, {-74, -6}, {-76, 22}},
            {{-45, 7}, {-30, 30}, {-7, 45}, {-75, 38}, {-60, 60}, {-38, 75}},
        },
    },
    {
        // 1 member
        {
            {{0, 60}},
            {{45, 45}},
            {{60, 0}},
            {{45, -45}},
            {{0, -60}},
            {{-45, -45}},
            {{-60, 0}},
            {{-45, 45}},
        },
        // 2 members
        {
            {{-30, 50}, {30, 50}},
            {{20, 46}, {56, 20}},
            {{50, 30}, {40, -24}},
            {{56, -20}, {20, -46}},
            {{30, -50}, {-30, -50}},
            {{-20, -46}, {-56, -20}},
            {{-40, -24}, {-50, 30}},
            {{-56, 20}, {-20, 46}},
        },
        // 3 members
        {
            {{-50, 50}, {0, 50}, {50, 50}},
            {{10, 60}, {40, 40}, {60, 10}},
            {{55, 33}, {50, -4}, {44, -26}},
            {{60, -10}, {40, -40}, {10, -60}},
            {{50, -50}, {0, -50}, {-50, -50}},
            {{-10, -60}, {-40, -40}, {-60, -10}},
            {{-44, -26}, {-50, -4}, {-55, 33}},
            {{-60, 10}, {-40, 40}, {-10, 60}},
        },
        // 4 members
        {
            {{-30, 50}, {30, 50}, {-30, 100}, {30, 100}},
            {{20, 46}, {56, 20}, {58, 80}, {94, 54}},
            {{50, 30}, {40, -24}, {95, 33}, {85, -21}},
            {{56, -20}, {20, -46}, {94, -54}, {58, -80}},
            {{-30, -50}, {30, -50}, {-30, -100}, {30, -100}},
            {{-56, -20}, {-20, -46}, {-94, -54}, {-58, -80}},
            {{-50, 30}, {-40, -24}, {-95, 33}, {-85, -21}},
            {{-56, 20}, {-20, 46}, {-94, 54}, {-58, 80}},
        },
        // 5 members
        {
            {{-30, 50}, {30, 50}, {-50, 100}, {0, 100}, {50, 100}},
            {{20, 46}, {56, 20}, {48, 94}, {78, 74}, {98, 44}},
            {{50, 30}, {40, -24}, {100, 36}, {95, -1}, {89, -23}},
            {{56, -20}, {20, -46}, {98, -44}, {78, -74}, {48, -94}},
            {{30, -50}, {-30, -50}, {50, -100}, {0, -100}, {-50, -100}},
            {{-20, -46}, {-56, -20}, {-48, -94}, {-78, -74}, {-98, -44}},
            {{-40, -24}, {-50, 30}, {-89, -23}, {-95, -1}, {-100, 36}},
            {{-56, 20}, {-20, 46}, {-98, 44}, {-78, 74}, {-48, 94}},
        },
        // 6 members
        {
            {{-50, 50}, {0, 50}, {50, 50}, {-50, 100}, {0, 100}, {50, 100}},
            {{10, 60}, {40, 40}, {60, 10}, {50, 100}, {80, 80}, {100, 50}},
            {{55, 33}, {50, -4}, {44, -26}, {105, 29}, {100, -8}, {94, -30}},
            {{60, -10}, {40, -40}, {10, -60}, {100, -50}, {80, -80}, {50, -100}},
            {{50, -50}, {0, -50}, {-50, -50}, {50, -100}, {0, -100}, {-50, -100}},
            {{-10, -60}, {-40, -40}, {-60, -10}, {-50, -100}, {-80, -80}, {-100, -50}},
            {{-44, -26}, {-50, -4}, {-55, 33}, {-94, -30}, {-100, -8}, {-105, 29}},
            {{-60, 10}, {-40, 40}, {-10, 60}, {-100, 50}, {-80, 80}, {-50, 100}},
        },
    },
};

constexpr FormationPoint kStandOffsets[6] = {{8, 0}, {-8, 0}, {4, 6}, {-4, -6}, {-4, 6}, {4, -6}};

// Wire coordinates are 16-bit.
uint16_t TeamWireCoord(int32_t v) {
  return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF));
}

}  // namespace

void FormationOffset(int table, int n, int k, uint8_t dir, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  if (table < 0 || table > 1 || n < 1 || n > 6 || k < 0 || k >= n) return;
  const FormationPoint p = kFormations[table][n - 1][dir & 7][k];
  dx = p.dx;
  dy = p.dy;
}

void StandOffset(int k, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  if (k < 0 || k >= 6) return;
  dx = kStandOffsets[k].dx;
  dy = kStandOffsets[k].dy;
}

std::vector<TFormationEntry> Tqel_Group::FollowPoints(bool diamond) const {
  std::vector<TFormationEntry> points;
  const Tqel_Man* leader = Leader();
  if (leader == nullptr) return points;
  const int table = diamond || CurrentSceneKind() != 0 ? 1 : 0;
  for (int k = 0; k < FMemberCount; ++k) {
    int32_t dx = 0, dy = 0;
    FormationOffset(table, FMemberCount, k, leader->FDir, dx, dy);
    int32_t px = std::max(leader->FTargetX + dx, 0);
    int32_t py = std::max(leader->FTargetY + dy, 0);
    if (qel_MapCtrl) {
      if (diamond)
        qel_MapCtrl->FindDiamondSpotNear(px, py, leader->FTargetX, leader->FTargetY);
      else
        qel_MapCtrl->FindFreeSpotForFollower(px, py, 50);
    }
    points.push_back(TFormationEntry{static_cast<uint32_t>(FMemberIds[static_cast<size_t>(k)]),
                                     TeamWireCoord(px), TeamWireCoord(py)});
  }
  return points;
}

void Tqel_Group::LeadTo(int32_t x, int32_t y) {
  Tqel_Man* leader = Leader();
  if (leader == nullptr) return;
  leader->WalkTo(x, y);
  if (qel_MapCtrl) qel_MapCtrl->BuildOccupancyAroundOwnMan();
  if (FMemberCount == 0) return;
  const std::vector<TFormationEntry> points = FollowPoints(false);
  if (qel_MsgSender) qel_MsgSender->SendCode46(points);
}

void Tqel_Group::LeadToOnDiamond(int32_t x, int32_t y) {
  Tqel_Man* leader = Leader();
  if (leader == nullptr) return;
  leader->WalkTo(std::clamp(x, 0, 0xFFFF), std::clamp(y, 0, 0xFFFF));
  if (FMemberCount == 0) return;
  const std::vector<TFormationEntry> points = FollowPoints(true);
  if (qel_MsgSender) qel_MsgSender->SendCode46(points);
}

std::vector<TFormationEntry> Tqel_Group::StandPoints(int32_t x, int32_t y) const {
  std::vector<TFormationEntry> points;
  for (int k = 0; k < FMemberCount; ++k) {
    int32_t dx = 0, dy = 0;
    StandOffset(k, dx, dy);
    // A leader within a few pixels of the map's edge keeps his members on
    // the map rather than wrapping them to its far side.
    points.push_back(TFormationEntry{static_cast<uint32_t>(FMemberIds[static_cast<size_t>(k)]),
                                     TeamWireCoord(x + dx), TeamWireCoord(y + dy)});
  }
  return points;
}

void Tqel_Group::SendMembersStand(int32_t x, int32_t y, uint8_t dir) {
  if (FMemberCount == 0 || !qel_MsgSender) return;
  qel_MsgSender->SendCode7Sub2(TeamWireCoord(x), TeamWireCoord(y), dir, StandPoints(x, y));
}

void Tqel_Group::SendMembersToScene(uint16_t map, uint16_t x, uint8_t dir, uint16_t y) {
  if (FMemberCount == 0 || !qel_MsgSender) return;
  qel_MsgSender->SendCode47(map, dir, StandPoints(x, y));
}

void Tqel_Group::SendMembersToSdScene(uint16_t map, uint16_t x, uint8_t dir, uint16_t y) {
  if (FMemberCount == 0 || !qel_MsgSender) return;
  qel_MsgSender->SendCode47B(map, dir, StandPoints(x, y));
}
