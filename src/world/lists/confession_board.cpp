#include "world/lists/confession_board.h"

#include <algorithm>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/world_services.h"

std::array<ConfessionRecord, kConfessionRankingMax> ConfessionRanking;
int32_t ConfessionRankingCount = 0;
std::array<ConfessionEntry, kConfessionListMax> ConfessionList;
int32_t ConfessionListCount = 0;

namespace {

// A string field: a length byte and up to `most` bytes.
std::string BoardString(const uint8_t* p, size_t at, size_t most) {
  const size_t n = std::min<size_t>(p[at], most);
  return std::string(reinterpret_cast<const char*>(p + at + 1), n);
}

}  // namespace

void ReadConfessionRanking(const std::string& records) {
  const size_t n = std::min(records.size() / ConfessionRecord::kSize, kConfessionRankingMax);
  const uint8_t* base = lebytes::Bytes(records);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = base + i * ConfessionRecord::kSize;
    ConfessionRecord& r = ConfessionRanking[i];
    r.Popularity = lebytes::I32(p, 0);
    r.Id = lebytes::I32(p, 4);
    r.Confessor = BoardString(p, 8, 8);
    r.Content = BoardString(p, 17, 254);
    r.Target = BoardString(p, 272, 8);
    r.Reply = BoardString(p, 281, 250);
    r.Subject = BoardString(p, 532, 30);
  }
  for (size_t i = n; i < kConfessionRankingMax; ++i) ConfessionRanking[i] = ConfessionRecord{};
  ConfessionRankingCount = static_cast<int32_t>(n);
}

void ReadConfessionList(const std::string& records) {
  const size_t n = std::min(records.size() / ConfessionEntry::kSize, kConfessionListMax);
  const uint8_t* base = lebytes::Bytes(records);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = base + i * ConfessionEntry::kSize;
    ConfessionEntry& e = ConfessionList[n - 1 - i];
    e.RoleId = lebytes::I32(p, 0);
    e.Confessor = BoardString(p, 4, 12);
    e.Target = BoardString(p, 17, 8);
    e.Popularity = lebytes::U16(p, 26);
  }
  for (size_t i = n; i < kConfessionListMax; ++i) ConfessionList[i] = ConfessionEntry{};
  ConfessionListCount = static_cast<int32_t>(n);
}

void ClearConfessionBoard() {
  ConfessionRanking.fill(ConfessionRecord{});
  ConfessionList.fill(ConfessionEntry{});
  ConfessionRankingCount = 0;
  ConfessionListCount = 0;
}

namespace {

constexpr uint8_t kBoardRanking = 1, kBoardList = 2, kBoardDeleted = 3, kBoardCheered = 4;

}  // namespace

void HandleConfessionBoardMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.AtEnd()) return;
  const uint8_t kind = body.ReadByte();
  if (kind == kBoardRanking) return ReadConfessionRanking(body.ReadRest());
  if (kind == kBoardList) return ReadConfessionList(body.ReadRest());
  if (body.AtEnd()) return;
  const uint8_t result = body.ReadByte();
  if (kind == kBoardDeleted && result == 1) PostNoticeUtf8("删除成功");
  if (kind == kBoardDeleted && result == 2) PostNoticeUtf8("删除失败");
  if (kind == kBoardCheered && result == 1) PostNoticeUtf8("加油成功");
}
