#pragma once
// The confession board's two tables as the server last sent them: the
// ranking of confessions (at most 100 records of 563 bytes) and the list of
// confessors to cheer for (at most 1000 entries of 28 bytes, the last one
// received first). The board's menu empties both and asks for fresh ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct ConfessionRecord {
  static constexpr size_t kSize = 563;
  int32_t Popularity = 0;
  int32_t Id = 0;  // 0: an unused entry, which ends the ranking
  std::string Confessor, Content, Target, Reply, Subject;  // GBK
};

struct ConfessionEntry {
  static constexpr size_t kSize = 28;
  int32_t RoleId = 0;  // 0: a free entry
  std::string Confessor, Target;
  uint16_t Popularity = 0;
};

constexpr size_t kConfessionRankingMax = 100;
constexpr size_t kConfessionListMax = 1000;

extern std::array<ConfessionRecord, kConfessionRankingMax> ConfessionRanking;
extern int32_t ConfessionRankingCount;
extern std::array<ConfessionEntry, kConfessionListMax> ConfessionList;
extern int32_t ConfessionListCount;

// The readers of the two replies' records, one after the other: whole
// records only (a cut-short last one is dropped), at most the table's
// size, each string clamped to its field. The ranking keeps the order
// received; the list takes it reversed.
void ReadConfessionRanking(const std::string& records);
void ReadConfessionList(const std::string& records);
// Both tables empty.
void ClearConfessionBoard();

class Tqel_StageCtrl;
class TNetMsgReader;
// Message 189 sub-code 63, the board's replies: kind 1 the ranking, kind 2
// the cheer list, kind 3 the deletion's result (1 done, 2 failed), kind 4
// the cheer's (1 done). The reader starts at the sub-code byte; a body
// that ends before its kind or result changes nothing.
void HandleConfessionBoardMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
