#pragma once
// The test server's battle: the messages that open a battle of the sample
// battle map with its own units, and the message that ends it, each laid out
// by the client's own table of battle layouts (net/battle_wire.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The sample battle's opponents: NPC kinds of the sample NPC table.
inline constexpr int32_t kBattleWolfKind = 300;
inline constexpr int32_t kBattleBanditKind = 400;
inline constexpr int32_t kBattleSeed = 4242;

// A battle message body from its fields in table order (the name field
// takes the text); empty for a code the table does not hold.
std::string EncodeBattleMessage(uint8_t code, const std::vector<int64_t>& values,
                                const std::string& name = std::string());
// 209 (the battle of the sample battle map), the units' data (213), the AI
// host (235) and the grant (198), in the order they go out.
std::vector<std::pair<uint8_t, std::string>> BattleOpeningMessages();
// The answer to a battle order (the whole order body): a requested action
// (222) takes effect on the own unit (a rest brings its life to
// kBattleRestLife) and the action is granted again (198); other orders get
// no answer here.
inline constexpr int32_t kBattleRestLife = 12000;
std::vector<std::pair<uint8_t, std::string>> BattleOrderAnswer(const std::string& order);
// 253 with the result.
std::pair<uint8_t, std::string> BattleOverMessage(uint8_t result);

}  // namespace testserver
