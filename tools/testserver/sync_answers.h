#pragma once
// The test server's answers to the exchange-list and mall-catalogue requests
// (193 6 1 and 193 6 2), and its reading of the assistant's travel request
// (193 3 2).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The sample items the lists name (精钢刀, 红缨枪, 青锋剑, 馒头, 烧饼, 金创药 of
// the sample item table) and the exchange points asked for the first three.
constexpr uint16_t kSyncSampleItems[] = {11001, 12001, 13001, 31001, 31002, 32001};
constexpr uint16_t kSampleExchangePoints[] = {120, 300, 45};
// The entertainment coins the role holds at entry (message 172 sub-code 50):
// enough for a few of the first prize.
constexpr int32_t kSamplePlayCoins = 500;

// The role's two guardian gods (message 169 sub-code 186): kind, level,
// devotion, offerings made and the enshrined time (0: at home). God 1 is
// at home; god 2 is enshrined and at the top level.
struct TSampleGod {
  uint8_t Kind, Level, Devotion, Offerings;
  double Enshrined;
  uint8_t Effects[6];
  uint8_t Experience, Points;
};
inline constexpr TSampleGod kSampleGods[2] = {{1, 3, 40, 2, 0.0, {6, 3, 6, 0, 10, 0}, 55, 5},
                                              {5, 10, 80, 9, 46000.5, {}, 0, 0}};
std::string SampleGuardianGodsBody();

// Message 93 bodies: category 9, sub-code 1 with the sample exchange list, or
// sub-code 2 with three brackets of series and items (the third, gifts,
// at no price). Empty for any other request.
std::string SyncAnswer(const std::string& request);
std::string SampleExchangeListBody();
std::string SampleMallCatalogueBody();
// Message 172 sub-code 50 with the sample coins.
std::string SamplePlayCoinsBody();

struct TravelRequest {
  int32_t Index = 0;
  uint16_t Scene = 0;
  int32_t X = 0, Y = 0;
};
// Reads a travel request; none unless it is 193 3 2 with the right tag and
// whole. The server would take the destination from its own table by Index,
// never from the coordinates the client sent.
std::optional<TravelRequest> ReadTravelRequest(const std::string& request);

}  // namespace testserver
