#pragma once
// The server's side of the mercenary merchant: a hire (151/1) is paid from
// the role's money and kept with the merchant (183/1), at most four; the
// list query (151/3) and a claim (151/4, the 1-based place) answer with
// the role's mercenaries (183/3, and 183/7 after a claim) and a claim
// makes the claimed one follow (183/4); a dismissal (151/5) and a new
// action mode (151/6) are answered with 183/5 and 183/6; the values query
// (151/26) with the active one's values (183/8).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

class TMercenaryDesk {
 public:
  using TMessages = std::vector<std::pair<uint8_t, std::string>>;
  static bool IsMercenaryRequest(const std::string& body);
  // money: what the role holds before this desk took its hires.
  TMessages Answer(const std::string& body, uint32_t money);

  struct Entry {
    uint8_t Number = 0;  // hire number 1..10
    std::string Name;    // GBK
    uint8_t Level = 0;
    int32_t Exp = 0, Qi = 0, QiMax = 0;
    uint8_t Mode = 0;
  };
  const std::vector<Entry>& Hired() const { return FHired; }
  uint8_t Active() const { return FActive; }

 private:
  std::string ListBody(uint8_t sub) const;
  std::vector<Entry> FHired;
  uint8_t FActive = 0;  // 1-based, 0 none
  uint32_t FSpent = 0;
};

}  // namespace testserver
