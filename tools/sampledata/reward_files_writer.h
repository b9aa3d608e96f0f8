#pragma once
// Writers of the reward tables the client reads from its own folder: the
// item exchange's offers "\dat\Exchange.dat" and the card album's sets and
// bonuses "\dat\Tarncard1.dat", "\dat\Tarncard2.dat"; and the sample cards
// the sets name.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/item_files.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

struct ExchangeSpec {
  uint16_t Number = 0;
  uint8_t Category = 1;
  std::array<std::pair<uint8_t, int32_t>, 5> Conditions{};  // type, value
  uint16_t Product = 0;
  uint8_t ProductCount = 1;
  std::array<std::pair<uint16_t, uint8_t>, 4> Materials{};  // item, count
  int32_t Money = 0;
};
// Two filler bytes, a u16 count (declaredCount < 0: the true count), then
// 47-byte records.
std::string EncodeExchangeFile(const std::vector<ExchangeSpec>& offers, int32_t declaredCount = -1);
std::vector<ExchangeSpec> SampleExchangeOffers();

struct CardSetSpec {
  std::string Number;  // the text of the number field, usually decimal
  std::string Name;    // GBK
  std::array<uint16_t, 14> Cards{};
  uint16_t Reward1 = 0, Count1 = 0, Reward2 = 0, Count2 = 0;
  int32_t Money = 0;
  std::string Description;  // GBK
};
struct CardBonusSpec {
  uint16_t Number = 0, SetsNeeded = 0;
  uint8_t Effect1 = 0;
  uint16_t Value1 = 0;
  uint8_t Effect2 = 0;
  uint16_t Value2 = 0;
};
// Two filler bytes, a u16 count, then 407-byte records of length-prefixed
// text fields padded with zero bytes.
std::string EncodeCardSetFile(const std::vector<CardSetSpec>& sets, int32_t declaredCount = -1);
// Two filler bytes, a u16 count, then 10-byte records.
std::string EncodeCardBonusFile(const std::vector<CardBonusSpec>& bonuses,
                                int32_t declaredCount = -1);
std::vector<CardSetSpec> SampleCardSets();
std::vector<CardBonusSpec> SampleCardBonuses();
// The sample cards 16101.. (bag 3) the sets name.
std::vector<ItemSpec> RewardSampleItems();

// The card album's pictures, stored in "pic\menu.mrg".
std::vector<UiPicture> RewardPictures();

// Writes the three files under root + "dat/".
void WriteRewardFiles(const std::string& root);

}  // namespace sampledata
