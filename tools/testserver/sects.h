#pragma once
// The server's side of the self-founded sects: one sect, founded by the
// player when the apprentices' votes come (191 sub 39) and the name is sent
// (161 sub 1). Its status with the duty holders and members (161 sub 9),
// rules and punishments (161 sub 8), feature points (161 sub 22) and notes
// (161 sub 24) are answered with message 191 sub-codes 7, 6, 20 and 27;
// the leader's changes (161 subs 2, 3, 4, 7, 20, 25) are kept and shown
// in the next answers. Changes from anyone but the leader are refused and
// counted.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr uint16_t kPlayerSectId = 120;
constexpr uint8_t kPlayerSectKind = 3;

struct SectState {
  bool Founded = false;
  int32_t Leader = 0;
  std::string Name;
  std::array<std::string, 15> Rules;
  std::array<std::string, 5> Punishments;  // 11 bytes each
  std::array<int32_t, 8> Holders{};
  uint8_t Points = 10;
  std::array<int16_t, 10> Features{};
  std::array<std::string, 15> Notes;  // title (16 bytes) and text
  int Refused = 0;
};

// 191 sub 39: the apprentices' votes for the player's founding.
std::string SectFoundingVotesBody();
bool IsSectRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> SectAnswer(const std::string& body, int32_t ownId,
                                                        SectState& sect);

}  // namespace testserver
