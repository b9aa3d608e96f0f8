#pragma once
// The three reward tables the client reads from its own folder: the item
// exchange's offers ("\dat\Exchange.dat") and the card album's sets and
// bonuses ("\dat\Tarncard1.dat", "\dat\Tarncard2.dat"). Each file holds two
// bytes that mean nothing to the client, a 16-bit record count and the
// records; only the whole records the file holds are read, whatever the
// count says.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ------------------------------------------------------------ exchange

constexpr size_t kExchangeRecordSize = 47;

struct ExchangeRecord {
  struct TCondition {
    uint8_t Type = 0;  // 0: none; 1..5 tested by the window
    int32_t Value = 0;
  };
  struct TMaterial {
    uint16_t Item = 0;  // 0: none
    uint8_t Count = 0;
  };
  uint16_t Number = 0;   // sent in the request
  uint8_t Category = 0;  // 1..7
  std::array<TCondition, 5> Conditions{};
  uint16_t Product = 0;
  uint8_t ProductCount = 0;
  std::array<TMaterial, 4> Materials{};
  int32_t Money = 0;
};

// problem: set when the count promises more records than the file holds.
std::vector<ExchangeRecord> ParseExchangeFile(const std::string& bytes, std::string& problem);
// The file under the program folder; a missing file gives no offers.
std::vector<ExchangeRecord> LoadExchangeFile();

// ------------------------------------------------------------ card album

constexpr size_t kCardSetRecordSize = 407;
constexpr size_t kCardBonusRecordSize = 10;
constexpr int kCardSetSlots = 14;
// Set numbers address 16 slot flags each in a 6400-flag array and one
// claim flag in a 400-flag array.
constexpr int32_t kMaxCardSetNumber = 400;
constexpr uint16_t kFirstCard = 16101, kLastCard = 16500;

struct TCardSet {
  uint16_t Number = 0;
  std::string Name;  // GBK, at most 20 bytes
  std::array<uint16_t, kCardSetSlots> Cards{};
  uint16_t Reward1 = 0;
  uint8_t Count1 = 0;
  uint16_t Reward2 = 0;
  uint8_t Count2 = 0;
  int32_t Money = 0;
  std::string Description;  // GBK, at most 160 bytes
};

struct CardBonusRecord {
  uint16_t Number = 0;
  uint16_t SetsNeeded = 0;
  uint8_t Effect1 = 0;
  uint16_t Value1 = 0;
  uint8_t Effect2 = 0;
  uint16_t Value2 = 0;
};

// A set whose number lies outside 1..400 is left out (its flags would lie
// outside the arrays) and named in problem.
std::vector<TCardSet> ParseCardSetFile(const std::string& bytes, std::string& problem);
std::vector<CardBonusRecord> ParseCardBonusFile(const std::string& bytes, std::string& problem);
// The decimal number of a field's text; 0 for a text that is not one.
int64_t CardFieldNumber(const std::string& text);
