// Map-event conditions: the copy of each condition into the working copy and
// the verdict of each type.
#include "scene/events/pelk_event_check.h"

#include <exception>
#include <string>

#include "foundation/files/program_logs.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "scene/work/pelk_work.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

// Operators of the Q-pet and count tests: 1 at least, 2 below, 3 equal,
// 4 not equal; others fail.
bool CompareOneBased(int64_t have, int32_t op, int64_t want) {
  switch (op) {
    case 1:
      return have >= want;
    case 2:
      return have < want;
    case 3:
      return have == want;
    case 4:
      return have != want;
    default:
      return false;
  }
}

// Stored position 1..9 of a worn-equipment test to the role's worn slot.
constexpr int kWornSlotOfPosition[9] = {1, 6, 5, 3, 4, 9, 2, 8, 7};

bool ListTests(const Tqel_Role& role, const TPelk_Condition& c, int op, bool any) {
  // Attributes, then martial arts, then items; all must pass (or any).
  for (const auto& t : c.FAttrTests)
    if (role.CompareAttribute(t.Code, op, t.Value) == any) return any;
  for (const auto& t : c.FKongfuTests)
    if (role.TestKongfuLevel(t.Code, op, t.Value) == any) return any;
  for (const auto& t : c.FItemTests)
    if (role.TestItemCount(t.Code, op, t.Value) == any) return any;
  return !any;
}

bool KnowsHighArt(const Tqel_Role& role) {
  for (const KongfuSlot& s : role.FKongfu) {
    const uint16_t id = s.KongfuId;
    const bool listed =
        (id >= 5500 && id <= 5505) || (id >= 5507 && id <= 5510) || (id >= 5521 && id <= 5529);
    if (listed && s.Level >= 300) return true;
  }
  return false;
}

int32_t CountKnownArts(const Tqel_Role& role) {
  int32_t n = 0;
  for (const KongfuSlot& s : role.FKongfu) n += s.KongfuId != 0;
  return n;
}

int32_t CountPets(const Tqel_Role& role, int32_t kind) {
  int32_t n = 0;
  for (size_t i = 1; i < role.FPets.size(); ++i) {
    const int32_t k = role.FPets[i].Kind;
    if (k != 0 && (kind == 1 || k == kind)) ++n;
  }
  return n;
}

}  // namespace

int32_t TPelk_Check::ClockComponent(int k) const {
  if (!qel_SceneCtrl) return 0;
  switch (k) {
    case 1:
      return qel_SceneCtrl->FYear;
    case 2:
      return qel_SceneCtrl->FMonth;
    case 3:
      return qel_SceneCtrl->FDay;
    case 4:
      return qel_SceneCtrl->FPeriod;
    default:
      return qel_SceneCtrl->FPhase;
  }
}

// Non-zero while the work spots' step loop runs a work action.
int32_t TPelk_Check::WorkSteps() const {
  return qel_PelkWork ? qel_PelkWork->FWorkState : 0;
}

bool TPelk_Check::LeadsFaction() const {
  const Tqel_Role* role = qel_Role1;
  return role && role->FRoleId != 0 && qel_Factions &&
         qel_Factions->IsFactionLeader(static_cast<int16_t>(role->GetFactionId()), role->FRoleId);
}
// The faction list knows the leader and the eight officer places of a
// sect, not which rank each place stands for: holding any of them answers
// every rank.
bool TPelk_Check::HoldsSectPost(uint16_t sect, int32_t) const {
  const Tqel_Role* role = qel_Role1;
  if (!role || role->FRoleId == 0 || !qel_Factions) return false;
  const Tqel_Faction* f =
      qel_Factions->GetFaction(qel_Factions->IndexOfFaction(static_cast<int16_t>(sect)));
  if (!f) return false;
  if (f->FLeader == role->FRoleId) return true;
  for (int32_t id : f->FOfficers)
    if (id == role->FRoleId) return true;
  return false;
}
// The activity flag table is filled by activity messages that the protocol
// does not name, so no entry is ever set and the test fails.
bool TPelk_Check::ActivityFlagsComplete() const {
  return false;
}

bool TPelk_Check::Evaluate(TPelk_Condition& c) const {
  const Tqel_Role* role = qel_Role1;
  const Tqel_Man* man = OwnMan();
  switch (c.FType) {
    case 1:
    case 2:
    case 3:
    case 4:
      return role && ListTests(*role, c, c.FType - 1, false);
    case 11:
    case 12:
    case 13:
    case 14:
      return role && ListTests(*role, c, c.FType - 11, true);
    case 5:
      if (!role) return false;
      for (int p = 0; p < 9; ++p) {
        int16_t& want = c.FWorn[static_cast<size_t>(p)];
        const uint16_t have = role->FWorn[static_cast<size_t>(kWornSlotOfPosition[p])].ItemCode;
        // A stored 1 asks for an empty slot (compared as 0); 0 asks nothing.
        if (want == 1) {
          want = 0;
          if (have != 0) return false;
        } else if (want != 0 && have != static_cast<uint16_t>(want)) {
          return false;
        }
      }
      return true;
    case 6:
      for (int k = 1; k <= 5; ++k) {
        const int32_t have = ClockComponent(k);
        const int32_t shift = k <= 3 ? 1 : 0;
        const uint8_t from = c.FFrom[static_cast<size_t>(k - 1)];
        const uint8_t to = c.FTo[static_cast<size_t>(k - 1)];
        if (from != 255 && have < from - shift) return false;
        if (to != 255 && have > to - shift) return false;
      }
      return true;
    case 20:
      if (!role) return false;
      if (c.FArg1 == 1) return role->GetPetKind() != 0;
      return role->GetPetKind() == c.FArg1;
    case 21:
      if (!role || c.FArg3 < 1 || c.FArg3 > 20) return false;
      return (role->FStatus[c.FArg3] == 0) == (c.FArg5 == 0);
    case 22:
      return role && CompareOneBased(CountPets(*role, c.FArg1), c.FArg0, c.FArg3);
    case 23:
    case 24:
    case 25:
    case 26:
      if (!role) return false;
      for (const auto& t : c.FAttrTests)
        if (!role->TestPetCondition(t.Code, c.FType - 22, t.Value)) return false;
      return true;
    case 29:
      return WorkSteps() != 0;
    case 30:
      return WorkSteps() == 0;
    case 31:
      if (!role) return false;
      switch (c.FArg1) {
        case 2:
          return CountKnownArts(*role) == 50;
        case 13:
          return KnowsHighArt(*role);
        case 14:
          return LeadsFaction();
        case 15:
          return ActivityFlagsComplete();
        case 16:
          return man && IsMerchantFigure(man->GetBodyFigure());
        default:
          return true;
      }
    case 32: {
      if (!role) return false;
      if (c.FArg1 == 1) {
        const uint16_t sect = role->GetFactionId();
        if (c.FArg2 >= 1 && c.FArg2 <= 4 && !CompareOneBased(sect, c.FArg2, c.FArg3)) return false;
        if (sect == 0 || c.FArg5 < 1 || c.FArg5 > 7) return false;
        switch (c.FArg4) {
          case 1:
            for (int32_t r = c.FArg5; r <= 7; ++r)
              if (HoldsSectPost(sect, r)) return true;
            return false;
          case 2:
            for (int32_t r = 1; r <= c.FArg5; ++r)
              if (HoldsSectPost(sect, r)) return true;
            return false;
          case 3:
            return HoldsSectPost(sect, c.FArg5);
          case 4:
            return !HoldsSectPost(sect, c.FArg5);
          default:
            return true;
        }
      }
      if (c.FArg1 == 4) {
        if (c.FArg3 < 20000) return false;
        const int32_t hundred = c.FArg3 / 100;
        const uint8_t group = hundred == 210 ? 1 : hundred == 220 ? 2 : hundred == 230 ? 3 : 0;
        const int32_t rest = c.FArg3 % 100;
        if (rest > 10) return false;
        const auto skill = static_cast<uint8_t>(rest + 1);
        return CompareOneBased(role->GetAdvancedSkillLevel(group, skill), c.FArg4, c.FArg5);
      }
      return true;
    }
    default:  // 7-10, 15-19, 27, 28, 0 and above 32
      return true;
  }
}

bool TPelk_EventPack::CheckConditions(int32_t event) {
  const TPelk_Event& e = EventTable.Items[static_cast<size_t>(event)];
  FConditions.assign(e.FConditions.size(), 0);
  FConditionSum = 0;
  if (!e.FConditions.empty()) {
    FCheckCondition.Reset();
    FNeedVerdict = true;
  }
  for (size_t i = 0; i < e.FConditions.size(); ++i) {
    const int32_t id = e.FConditions[i];
    FConditions[i] = id;
    FConditionSum += id;
    const TPelk_Condition& c = ConditionTable.Items[static_cast<size_t>(id)];
    TPelk_Condition& w = FCheckCondition;
    w.FType = c.FType;
    switch (c.FType) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 11:
      case 12:
      case 13:
      case 14:
        w.FItemTests = c.FItemTests;
        w.FKongfuTests = c.FKongfuTests;
        w.FAttrTests = c.FAttrTests;
        break;
      case 5:
        w.FWorn = c.FWorn;
        break;
      case 6:
        w.FFrom = c.FFrom;
        w.FTo = c.FTo;
        break;
      case 7:
      case 15:
      case 16:
      case 17:
      case 18:
      case 19:
      case 20:
      case 21:
      case 22:
      case 27:
      case 28:
      case 31:
      case 32:
        w.FArg0 = c.FArg0;
        w.FArg1 = c.FArg1;
        w.FArg2 = c.FArg2;
        w.FArg3 = c.FArg3;
        w.FArg4 = c.FArg4;
        w.FArg5 = c.FArg5;
        break;
      case 23:
      case 24:
      case 25:
      case 26:
        w.FAttrTests = c.FAttrTests;
        break;
      default:
        break;
    }
    bool ok = false;
    try {
      ok = FCheck->Evaluate(w);
    } catch (const std::exception& ex) {
      // A code the tables cannot place (an item outside the item table)
      // fails the condition.
      WriteErrorLogLine("event " + std::to_string(event) + " condition " + std::to_string(id) +
                        ": " + ex.what());
    }
    if (!ok) return false;
  }
  return true;
}
