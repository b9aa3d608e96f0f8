#pragma once
// What a line chosen in the bonus window does, by the window's kind: the
// event entry ends or leads on to the exchange, an exchange of A, B or C
// and a reward package are asked about before the request goes out. The
// window answers its clicks through this once the area registers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TMorv_Bonus;
struct BagEntry;

void HandleBonusChoice(TMorv_Bonus& window);

// The package request of kinds 5..7 (152 with a sub-code by kind, the
// chosen line as its byte); 0 for another kind.
uint8_t PackageRequestSub(uint8_t kind);

// One kind of item given back to the system: code, value, grade and how
// many, 7 bytes lowest first on the wire.
struct TRecycleRecord {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
  bool operator==(const TRecycleRecord&) const = default;
};
// The records for n items of the class (code, value, grade) from bag
// bagNo's entries: the matching idle entries by code, value and grade in
// sorted order, grouped, until n are taken.
std::vector<TRecycleRecord> BuildRecycleList(const BagEntry* bag, size_t length, int bagNo,
                                             uint16_t code, uint16_t value, uint8_t grade,
                                             int32_t n);
std::string RecycleRecordBytes(const std::vector<TRecycleRecord>& records);
