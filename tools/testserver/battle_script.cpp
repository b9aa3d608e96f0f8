#include "testserver/battle_script.h"

#include "net/battle_wire.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/battle_writer.h"

namespace testserver {

std::string EncodeBattleMessage(uint8_t code, const std::vector<int64_t>& values,
                                const std::string& name) {
  const battlewire::TLayout* layout = battlewire::MessageLayout(code);
  if (!layout) return std::string();
  std::string out;
  size_t i = 0;
  for (const battlewire::TFieldSpec& f : layout->Fields) {
    const int64_t v = i < values.size() ? values[i] : 0;
    switch (f.Type) {
      case battlewire::TField::U8:
        lebytes::PutU8(out, static_cast<uint8_t>(v));
        break;
      case battlewire::TField::U16:
        lebytes::PutU16(out, static_cast<uint16_t>(v));
        break;
      case battlewire::TField::I32:
        lebytes::PutI32(out, static_cast<int32_t>(v));
        break;
      case battlewire::TField::Name: {
        std::string field(battlewire::kNameBytes, '\0');
        const size_t n = std::min(name.size(), battlewire::kNameBytes - 1);
        field[0] = static_cast<char>(n);
        field.replace(1, n, name.substr(0, n));
        out += field;
        break;
      }
    }
    ++i;
  }
  return out;
}

std::vector<std::pair<uint8_t, std::string>> BattleOpeningMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  // 209: value A, battle id (the random seed), flag, D1, D2, kind, D4, D5,
  // battle map, F, G, H.
  std::string start;
  lebytes::PutU16(start, 1);
  lebytes::PutI32(start, kBattleSeed);
  for (uint8_t b : {0, 0, 0, 1, 0, 0}) lebytes::PutU8(start, b);
  lebytes::PutI32(start, sampledata::kSampleBattleMap);
  lebytes::PutI32(start, 0);
  lebytes::PutU16(start, 0);
  lebytes::PutU16(start, 0);
  out.emplace_back(209, start);
  // Two opponents on side 2, on free start cells of their side (cell 0, 0).
  const struct {
    int32_t kind;
    const char* name;
  } units[] = {{kBattleWolfKind, "野狼"}, {kBattleBanditKind, "山贼"}};
  for (int64_t i = 0; i < 2; ++i) {
    const int32_t kind = units[i].kind;
    const int64_t id = 100000000 + i * 100000 + kind;
    out.emplace_back(
        battlewire::kUnitData,
        EncodeBattleMessage(battlewire::kUnitData, {2, i, id, kind, 2, 800, 800, 30, 0, 0, 1, i},
                            plat::Utf8ToGbk(units[i].name)));
  }
  out.emplace_back(battlewire::kAiHost, EncodeBattleMessage(battlewire::kAiHost, {1}));
  out.emplace_back(battlewire::kGrant, EncodeBattleMessage(battlewire::kGrant, {1}));
  return out;
}

std::vector<std::pair<uint8_t, std::string>> BattleOrderAnswer(const std::string& order) {
  std::vector<std::pair<uint8_t, std::string>> out;
  // code, u32 sequence, flag, index, the order kind, check byte
  if (order.size() < 9 || static_cast<uint8_t>(order[0]) != battlewire::kOrderRequested) return out;
  const auto flag = static_cast<uint8_t>(order[5]);
  const auto index = static_cast<uint8_t>(order[6]);
  const auto kind = static_cast<uint8_t>(order[7]);
  if (flag == 0 && index == 0 && kind == 9)
    out.emplace_back(battlewire::kLife,
                     EncodeBattleMessage(battlewire::kLife, {1, 0, kBattleRestLife}));
  out.emplace_back(battlewire::kGrant, EncodeBattleMessage(battlewire::kGrant, {1}));
  return out;
}

std::pair<uint8_t, std::string> BattleOverMessage(uint8_t result) {
  return {battlewire::kBattleOver, EncodeBattleMessage(battlewire::kBattleOver, {result})};
}

}  // namespace testserver
