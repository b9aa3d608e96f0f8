#include "sampledata/town_npcs_writer.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/record_bytes.h"

namespace sampledata {
namespace {

using lebytes::PutI32;
using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

std::string TownGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The entries' name field: a length byte and 20 text bytes.
void PutName(std::string& out, const std::string& name) {
  AppendShort(out, 20, name);
}

std::array<uint8_t, 5> TownHour(uint8_t h) {
  return {0, 0, 0, h, 0};
}

// The map objects of the NPCs (slots 20..25) and of the monsters' catches
// (30, 31); they have no place of their own, so walking never touches them.
constexpr uint16_t kWolfObject = 30, kBoarObject = 31;

}  // namespace

std::string EncodeNpcEntry(const SampleNpcEntry& e) {
  std::string out;
  PutU16(out, static_cast<uint16_t>(e.npcNo));  // 0
  PutU16(out, e.code);                          // 2
  PutName(out, e.name);                         // 4
  PutI32(out, e.cellX);                         // 25
  PutI32(out, e.cellY);                         // 29
  PutU8(out, e.dir);                            // 33
  PutU8(out, 0);                                // 34
  PutU8(out, e.wander);                         // 35
  PutI32(out, e.altX);                          // 36
  PutI32(out, e.altY);                          // 40
  for (uint8_t b : e.from) PutU8(out, b);       // 44
  for (uint8_t b : e.to) PutU8(out, b);         // 49
  PutI32(out, e.lineTextId);                    // 54
  out.resize(94, '\0');                         // 58..93 unused here
  return out;
}

std::string EncodeMonsterEntry(const SampleMonsterEntry& e) {
  std::string out;
  PutU16(out, e.eventNo);                  // 0
  PutU16(out, e.code);                     // 2
  PutName(out, e.name);                    // 4
  PutI32(out, e.cellX);                    // 25
  PutI32(out, e.cellY);                    // 29
  PutU8(out, e.dir);                       // 33
  PutU8(out, 0);                           // 34
  for (uint8_t b : e.from) PutU8(out, b);  // 35
  for (uint8_t b : e.to) PutU8(out, b);    // 40
  return out;
}

std::string EncodeNpcEntryList(const std::vector<SampleNpcEntry>& entries) {
  std::string out;
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const SampleNpcEntry& e : entries) out += EncodeNpcEntry(e);
  return out;
}

std::string EncodeMonsterEntryList(const std::vector<SampleMonsterEntry>& entries) {
  std::string out;
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const SampleMonsterEntry& e : entries) out += EncodeMonsterEntry(e);
  return out;
}

std::vector<SampleNpcEntry> SampleTownNpcs() {
  using S = SampleTownNpcSpots;
  std::vector<SampleNpcEntry> out(8);
  out[0] = {S::kWaiterNo, 100, TownGbk("店小二"), S::kWaiterX / 20, S::kWaiterY / 20, 4};
  out[1] = {21, 101, TownGbk("铁匠"), 63, 32, 2, 1, 67, 32};
  out[2] = {22, 50, TownGbk("说书人"), 71, 30, 4, 3};
  out[2].lineTextId = 1120;
  out[3] = {S::kForgeNo, 41262, TownGbk("铸剑师"), S::kForgeX / 20, S::kForgeY / 20, 4};
  out[4] = {24, 13009, TownGbk("卖花姑娘"), 68, 29, 4};
  out[4].from = TownHour(5);
  out[4].to = TownHour(7);
  out[5] = {25, 200, TownGbk("少林罗汉"), 74, 32, 6};
  // A bandit chief of a sect that may be challenged: the attack command's
  // target on the high street.
  out[6] = {S::kBanditNo,     S::kBanditCode,   TownGbk("山贼头目"),
            S::kBanditX / 20, S::kBanditY / 20, 4};
  // The kiln master, below the waiter: his charcoal is crafted at him.
  out[7] = {S::kForgeNo, S::kKilnCode, TownGbk("炭窑师傅"), S::kKilnX / 20, S::kKilnY / 20, 4};
  return out;
}

std::vector<SampleMonsterEntry> SampleTownMonsters() {
  using S = SampleTownNpcSpots;
  return {
      {S::kPennedWolfObject, 300, TownGbk("野狼"), S::kPennedWolfX / 20, S::kPennedWolfY / 20, 4},
      {kWolfObject, 300, TownGbk("野狼"), 78, 32, 6},
      {kBoarObject, 301, TownGbk("野猪"), 75, 28, 6},
      {kBoarObject, 301, TownGbk("野猪"), 77, 30, 6}};
}

std::vector<SampleNpcEntry> SampleWcgHallNpcs() {
  using H = SampleWcgHall;
  std::vector<SampleNpcEntry> out(2);
  out[0] = {0, H::kLobbyCode, TownGbk("对战使者"), H::kLobbyX / 20, H::kLobbyY / 20, 4};
  out[1] = {1, H::kRankingCode, TownGbk("战绩使者"), H::kRankingX / 20, H::kRankingY / 20, 4};
  return out;
}

std::vector<SampleNpc> SampleWcgHallNpcRecords() {
  return {{SampleWcgHall::kLobbyCode, TownGbk("对战使者"), 0, 10010, 500, 200, 23, 100, 0, 0, 0},
          {SampleWcgHall::kRankingCode, TownGbk("战绩使者"), 0, 10002, 500, 200, 23, 100, 0, 0, 0}};
}

std::vector<SampleNpc> SampleTownNpcRecords() {
  return {{301, TownGbk("野猪"), 0, 10598, 900, 250, 14, 60, 0, 0, 0},
          {13009, TownGbk("卖花姑娘"), 0, 10002, 300, 100, 23, 100, 0, 0, 0},
          {41262, TownGbk("铸剑师"), 0, 10010, 500, 200, 23, 100, 0, 0, 0},
          {SampleTownNpcSpots::kKilnCode, TownGbk("炭窑师傅"), 0, 10010, 500, 200, 23, 100, 0, 0, 0},
          {SampleTownNpcSpots::kBanditCode, TownGbk("山贼头目"), 0, 10101, 1500, 500, 34, 900,
           SampleTownNpcSpots::kBanditSect, 0, 0}};
}

void AddTownNpcEvents(SampleScript& s) {
  if (s.events.size() != static_cast<size_t>(kTownNpcFirstEvent))
    throw std::logic_error("the town's NPC events must follow its own nine");
  // One event a talker, one a monster kind, each a single effect.
  const struct {
    const char* label;
    ScriptEffect effect;
  } rows[] = {{"waiter", PartnerPages({1101})},
              {"smith", PartnerPages({1102})},
              {"storyteller", PartnerPages({1103})},
              {"forge", PartnerPages({1104})},
              {"flower girl", PartnerPages({1105})},
              {"monk", PartnerPages({1106})},
              {"bandit", PartnerPages({1107})},
              {"wolf", Notice(1110)},
              {"boar", Notice(1111)}};
  for (const auto& row : rows) {
    const auto effect = static_cast<uint32_t>(s.effects.size());
    s.effects.push_back(row.effect);
    s.events.push_back({row.label, 1, {}, {effect}});
  }
}

void AddTownNpcObjects(std::vector<SampleMapObject>& objects) {
  const struct {
    uint16_t slot;
    const char* name;
  } rows[] = {{20, "店小二"},   {21, "铁匠"},          {22, "说书人"},
              {23, "铸剑师"},   {24, "卖花姑娘"},      {25, "少林罗汉"},
              {26, "山贼头目"}, {kWolfObject, "野狼"}, {kBoarObject, "野猪"}};
  int32_t event = kTownNpcFirstEvent;
  for (const auto& row : rows) {
    SampleMapObject o;
    o.slot = row.slot;
    o.cellX = -1;
    o.cellY = -1;
    o.id = row.slot;
    o.name = TownGbk(row.name);
    o.events = {event++};
    objects.push_back(o);
  }
}

void AddTownNpcFollowUps(SampleScript& s) {
  using S = SampleTownNpcSpots;
  const auto add = [&s](const char* label, const std::vector<ScriptEffect>& effects) {
    ScriptEvent event{label, 1, {}, {}};
    for (const ScriptEffect& e : effects) {
      event.effects.push_back(static_cast<uint32_t>(s.effects.size()));
      s.effects.push_back(e);
    }
    s.events.push_back(event);
    return static_cast<int32_t>(s.events.size() - 1);
  };
  const int32_t inn =
      add("waiter inn", {SceneChange(3309, S::kInnArrivalCol, S::kInnArrivalRow, 0)});
  const int32_t bye = add("waiter bye", {});
  // The shop's event follows the penned wolf's, which keeps its number.
  const auto shop = static_cast<int32_t>(s.events.size() + 1);
  s.events.at(kTownNpcFirstEvent).effects.push_back(static_cast<uint32_t>(s.effects.size()));
  s.effects.push_back(TalkMenu(S::kWaiterQuestion, {{S::kWaiterInnAnswer, inn},
                                                    {S::kWaiterByeAnswer, bye},
                                                    {S::kWaiterShopAnswer, shop}}));
  add("penned wolf", {Notice(S::kWolfText), Fight(S::kPennedWolfWar)});
  if (add("waiter shop", {Shop(S::kWaiterStore)}) != shop)
    throw std::logic_error("the waiter's shop event moved");
}

SampleMapObject PennedWolfObject(const SampleScript& script) {
  SampleMapObject o;
  o.slot = SampleTownNpcSpots::kPennedWolfObject;
  o.cellX = -1;
  o.cellY = -1;
  o.id = o.slot;
  o.name = TownGbk("野狼");
  for (size_t e = 0; e < script.events.size(); ++e)
    if (script.events[e].label == "penned wolf") o.events = {static_cast<int32_t>(e)};
  return o;
}

std::vector<std::pair<uint32_t, std::string>> TownNpcTexts() {
  std::vector<std::pair<uint32_t, std::string>> out = {
      {1101, TownGbk("店小二：客官，里边请！小店的包子远近闻名。")},
      {1102, TownGbk("铁匠：刀剑钝了？拿来给我敲几下就好。")},
      {1103, TownGbk("说书人：上回说到，那少年一剑西来……")},
      {1104, TownGbk("铸剑师：好铁配好炉，要打什么尽管说。")},
      {1105, TownGbk("卖花姑娘：午时的花开得最好，买一枝吧。")},
      {1106, TownGbk("少林罗汉：阿弥陀佛，施主可是来切磋武艺？")},
      {1107, TownGbk("山贼头目：此路是我开，要想从此过，留下买路财！")},
      {1110, TownGbk("一只野狼扑了上来！")},
      {1111, TownGbk("一头野猪冲了过来！")},
      {SampleTownNpcSpots::kWaiterQuestion, TownGbk("店小二：客官是要住店，还是随便看看？")},
      {SampleTownNpcSpots::kWaiterInnAnswer, TownGbk("住店，带我去客栈。")},
      {SampleTownNpcSpots::kWaiterByeAnswer, TownGbk("随便看看。")},
      {SampleTownNpcSpots::kWaiterShopAnswer, TownGbk("买些吃的带在路上。")},
  };
  const char* lines[] = {"话说天下大势，分久必合。", "江湖中人，最重一个义字。",
                         "那一夜，月黑风高……",       "诸位看官，且听下回分解。",
                         "少林武当，各有千秋。",     "一剑光寒十九州！",
                         "小镇虽小，藏龙卧虎。",     "客栈里来了个怪人。",
                         "山中猛兽，切莫独行。",     "今日就说到这里。"};
  for (uint32_t i = 0; i < 10; ++i) out.emplace_back(1120 + i, TownGbk(lines[i]));
  return out;
}

}  // namespace sampledata
