#include "foundation/tables/battle_set_rules.h"

#include "platform/le_bytes.h"

namespace {

constexpr int32_t kMaxCell = 250;

void Note(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

// Applies one entry of list `record` (1 or 2); false when the entry cannot
// be taken.
bool ApplyRule(uint8_t type, int32_t a, int32_t b, int record, TBattleRules& r) {
  const auto fitsWord = [](int32_t v) { return v >= 1 && v <= 0xFFFF; };
  const auto flag = [](int32_t v) { return v == 0 || v == 1; };
  const size_t k = static_cast<size_t>(record);
  switch (static_cast<TBattleRuleType>(type)) {
    case TBattleRuleType::Kill:
      if (!fitsWord(a)) return false;
      r.KillKind[k] = static_cast<uint16_t>(a);
      return true;
    case TBattleRuleType::TimeLimit:
      if (!fitsWord(a)) return false;
      r.TimeLimit[k] = static_cast<uint16_t>(a);
      return true;
    case TBattleRuleType::GoalCell:
      if (a < 0 || a > kMaxCell || b < 0 || b > kMaxCell || (a == 0 && b == 0)) return false;
      r.GoalMajor[k] = static_cast<uint8_t>(a);
      r.GoalMinor[k] = static_cast<uint8_t>(b);
      return true;
    case TBattleRuleType::Boss:
      if (!fitsWord(a)) return false;
      r.BossKind[k] = static_cast<uint16_t>(a);
      r.BossLife[k] = b;
      return true;
    case TBattleRuleType::OwnDeath:
      if (!flag(a)) return false;
      r.LoseOnOwnDeath = static_cast<uint8_t>(a);
      return true;
    case TBattleRuleType::Elimination:
      if (!flag(a)) return false;
      r.EliminationRule = static_cast<uint8_t>(a);
      return true;
  }
  return false;
}

}  // namespace

bool ReadBattleSetRules(const std::string& bytes, int area, TBattleRules& rules,
                        std::string& problem) {
  problem.clear();
  const uint8_t* in = lebytes::Bytes(bytes);
  size_t at = 0;
  bool found = false;
  while (at < bytes.size()) {
    if (bytes.size() - at < 3) {
      Note(problem, "area record cut short at byte " + std::to_string(at));
      return found;
    }
    const int recordArea = lebytes::U8(in, at);
    const uint8_t mode = lebytes::U8(in, at + 1);
    const bool mine = recordArea == area && !found;
    at += 2;
    if (mine) {
      found = true;
      if (mode <= 1)
        rules.TargetRule = mode;
      else
        Note(problem, "area " + std::to_string(area) + ": rule mode " + std::to_string(mode));
    }
    for (int record = 1; record <= 2; ++record) {
      if (at >= bytes.size()) {
        Note(problem, "rule list " + std::to_string(record) + " of area " +
                          std::to_string(recordArea) + " missing");
        return found;
      }
      const size_t n = lebytes::U8(in, at++);
      for (size_t e = 0; e < n; ++e) {
        if (bytes.size() - at < kBattleRuleEntryBytes) {
          Note(problem, "rule entry cut short at byte " + std::to_string(at));
          return found;
        }
        const uint8_t type = lebytes::U8(in, at);
        const int32_t a = lebytes::I32(in, at + 1);
        const int32_t b = lebytes::I32(in, at + 5);
        at += kBattleRuleEntryBytes;
        if (mine && !ApplyRule(type, a, b, record, rules))
          Note(problem, "area " + std::to_string(area) + " list " + std::to_string(record) +
                            ": rule type " + std::to_string(type) + " (" + std::to_string(a) +
                            ", " + std::to_string(b) + ") left out");
      }
    }
  }
  return found;
}
