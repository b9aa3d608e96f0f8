#include "sampledata/event_pack_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <utility>

#include "foundation/file_keys.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "sampledata/land_map_events.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/sea_map_writer.h"
#include "sampledata/town_npcs_writer.h"

namespace sampledata {
namespace {

using lebytes::PutI32;
using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

std::string FixedText(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, '\0');
  return out;
}

// A short string of a fixed field: length byte, text, zero fill.
std::string ShortField(const std::string& text, size_t field) {
  std::string out;
  AppendShort(out, field - 1, text);
  return out;
}

std::string Gzip(const std::string& data) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

// --- payloads

ScriptEffect TalkPages(const std::vector<int32_t>& texts) {
  ScriptEffect e{1, {}};
  PutU32(e.payload, static_cast<uint32_t>(texts.size()));
  for (int32_t t : texts) PutI32(e.payload, t);
  return e;
}

ScriptEffect PartnerPages(const std::vector<int32_t>& texts) {
  std::vector<int32_t> lines;
  for (int32_t t : texts) lines.insert(lines.end(), {-1, t});
  return TalkPages(lines);
}

ScriptEffect SceneChange(int32_t map, int32_t col, int32_t row, uint8_t dir) {
  ScriptEffect e{3, {}};
  PutI32(e.payload, map);
  PutI32(e.payload, col);
  PutI32(e.payload, row);
  PutU8(e.payload, dir);
  return e;
}

ScriptEffect TalkMenu(int32_t question, const std::vector<std::pair<int32_t, int32_t>>& answers) {
  ScriptEffect e{9, {}};
  PutI32(e.payload, question);
  PutU32(e.payload, static_cast<uint32_t>(answers.size()));
  for (const auto& [text, event] : answers) {
    PutI32(e.payload, text);
    PutI32(e.payload, event);
  }
  return e;
}

ScriptEffect Fight(int32_t war) {
  ScriptEffect e{2, {}};
  PutI32(e.payload, war);
  PutI32(e.payload, -1);  // the follow-ups after a win and a loss
  PutI32(e.payload, -1);
  PutU8(e.payload, 0);
  PutU8(e.payload, 0);
  PutU32(e.payload, 0);  // sides
  PutU8(e.payload, 0);
  PutI32(e.payload, 0);  // no battle map of its own
  PutU32(e.payload, 0);  // the two lists of 15-byte records
  PutU32(e.payload, 0);
  return e;
}

ScriptEffect Jump(int32_t event) {
  ScriptEffect e{11, {}};
  PutI32(e.payload, event);
  return e;
}

ScriptEffect Notice(int32_t text) {
  ScriptEffect e{14, {}};
  PutI32(e.payload, text);
  return e;
}

ScriptEffect Shop(int32_t store) {
  ScriptEffect e{10, {}};
  PutI32(e.payload, store);
  return e;
}

ScriptEffect Report(int32_t value) {
  ScriptEffect e{22, {}};
  PutI32(e.payload, value);
  return e;
}

ScriptEffect NpcService(int32_t service) {
  ScriptEffect e{19, {}};
  PutI32(e.payload, service);
  return e;
}

ScriptEffect EventService(int32_t service, int32_t value) {
  ScriptEffect e{27, {}};
  PutI32(e.payload, service);
  PutI32(e.payload, value);
  return e;
}

ScriptEffect DiceTable() {
  ScriptEffect e{25, {}};
  PutI32(e.payload, 0);
  PutI32(e.payload, -1);
  PutI32(e.payload, -1);
  return e;
}

ScriptEffect MiniGameStart(int32_t selector, int32_t next1, int32_t next2) {
  ScriptEffect e{26, {}};
  PutI32(e.payload, selector);
  PutI32(e.payload, next1);
  PutI32(e.payload, next2);
  return e;
}

ScriptCondition ModeCondition(uint8_t type, uint8_t mode) {
  ScriptCondition c{type, std::string(1, static_cast<char>(mode))};
  if (type == 8) PutU32(c.payload, 0);
  return c;
}

// --- entries

std::string EncodeEventScript(const SampleScript& s) {
  std::string out;
  PutU32(out, static_cast<uint32_t>(s.events.size()));
  for (const ScriptEvent& e : s.events) {
    out += FixedText(e.label, 20);
    PutU8(out, e.status);
    PutU32(out, static_cast<uint32_t>(e.conditions.size()));
    for (uint32_t id : e.conditions) PutU32(out, id);
    PutU32(out, static_cast<uint32_t>(e.effects.size()));
    for (uint32_t id : e.effects) PutU32(out, id);
  }
  PutU32(out, static_cast<uint32_t>(s.conditions.size()));
  for (const ScriptCondition& c : s.conditions) {
    PutU8(out, c.type);
    out += c.payload;
  }
  PutU32(out, static_cast<uint32_t>(s.effects.size()));
  for (const ScriptEffect& e : s.effects) {
    PutU8(out, e.type);
    out += e.payload;
  }
  return out;
}

std::string EncodeObjectList(const std::string& header,
                             const std::vector<SampleMapObject>& objects) {
  std::string out = ShortField(header, 30);
  PutU32(out, static_cast<uint32_t>(objects.size()));
  for (const SampleMapObject& o : objects) {
    PutU16(out, o.slot);                                  // 0
    PutI32(out, o.cellX);                                 // 2
    PutI32(out, o.cellY);                                 // 6
    PutU8(out, o.shown);                                  // 10
    PutU16(out, o.id);                                    // 11
    out += ShortField(o.name, 20);                        // 13
    PutU16(out, o.word2);                                 // 33
    PutU8(out, o.type);                                   // 35
    PutI32(out, o.width);                                 // 36
    PutI32(out, o.height);                                // 40
    PutU8(out, o.byte3);                                  // 44
    PutI32(out, o.value1);                                // 45
    PutI32(out, o.value2);                                // 49
    PutU8(out, o.chance);                                 // 53
    PutI32(out, o.value3);                                // 54
    for (uint8_t b : o.from) PutU8(out, b);               // 58
    for (uint8_t b : o.to) PutU8(out, b);                 // 63
    PutU8(out, o.flag);                                   // 68
    PutU32(out, static_cast<uint32_t>(o.events.size()));  // 69
    for (int32_t e : o.events) PutI32(out, e);            // 73
    if (o.type == 3) {
      PutU8(out, o.reqCode1);
      PutU8(out, o.reqOp1);
      PutI32(out, o.reqValue1);
      PutU8(out, o.reqCode2);
      PutU8(out, o.reqOp2);
      PutI32(out, o.reqValue2);
    }
  }
  return out;
}

std::string ScrambleEventText(const std::string& text) {
  // Mirror: the byte at position p (from 1) of the odd positions trades
  // places with the one at n + 1 - p, both keyed; the even positions stay
  // (for an even length only the first half's odd positions lead a trade).
  const size_t n = text.size();
  std::string out = text;
  const auto key = static_cast<char>(filekeys::kEventTextKey);
  for (size_t p = 1; p <= n; p += 2) {
    const size_t q = n + 1 - p;
    if (n % 2 == 0 && p > n / 2) break;
    out[q - 1] = static_cast<char>(text[p - 1] ^ key);
    out[p - 1] = static_cast<char>(text[q - 1] ^ key);
  }
  return out;
}

std::string EncodeTextTable(const std::vector<std::pair<uint32_t, std::string>>& texts) {
  std::string data, index;
  for (const auto& [id, text] : texts) {
    const std::string stored = ScrambleEventText(text);
    PutU32(index, id);
    PutU16(index, static_cast<uint16_t>(stored.size()));
    PutU32(index, static_cast<uint32_t>(data.size()));
    data += stored;
  }
  const std::string packed = Gzip(data);
  std::string out;
  PutU32(out, static_cast<uint32_t>(data.size()));
  PutU32(out, static_cast<uint32_t>(packed.size()));
  PutU32(out, static_cast<uint32_t>(texts.size()));
  return out + index + packed;
}

// --- the sample

std::vector<std::pair<uint32_t, std::string>> SampleTexts() {
  std::vector<std::pair<uint32_t, std::string>> texts = {
      {1001, G("告示员：欢迎来到小镇！")},
      {1002, G("镇上的客栈在大街北边，门口挂着灯笼，走到门口就能进去。")},
      {1003, G("你想打听些什么？")},
      {1004, G("客栈在哪里？")},
      {1005, G("最近有什么新鲜事？")},
      {1006, G("没什么，告辞。")},
      {1007, G("客栈就在大街北边，挂灯笼的那间。")},
      {1008, G("听说镇外的山上长满了草药。")},
      {1009, G("告示栏：官府贴出了新的告示。")},
      {1010, G("你采到了一株草药。")},
      {1011, G("你从井里打上来一桶清水。")},
      {1012, G("掌柜：客官里边请，要住店还是吃饭？")},
      {1013, G("路牌：往东是小镇，往西是山路。")},
      {1014, G("官府告示：近日山中有猛兽出没，行人小心。")},
      {1015, G("客官这就要走了吗？")},
      {1016, G("告辞，回大街上去。")},
      {1017, G("再坐一会儿。")},
  };
  for (auto& text : TownNpcTexts()) texts.push_back(std::move(text));
  // The cake stall's follow-ups.
  texts.push_back({SampleTownGameSpots::kCakeFoundText, G("烧饼摊老板：好眼力！玄铁令归你了。")});
  texts.push_back({SampleTownGameSpots::kCakeMissedText, G("烧饼摊老板：可惜，玄铁令不在你挑的烧饼里。")});
  // The paper-cutting stall's follow-ups.
  texts.push_back({SampleTownPaperSpot::kWonText, G("剪纸师傅：十张纸一张不差，好刀法！")});
  texts.push_back({SampleTownPaperSpot::kLostText, G("剪纸师傅：刀法还差些火候，下回再来。")});
  texts.push_back({SampleTownReflexSpots::kToadWonText, G("洞口老人：火蟾蜍找到了，好身手！")});
  texts.push_back({SampleTownReflexSpots::kToadLostText, G("洞口老人：火势太猛，歇歇再来。")});
  // The escort agency's and the bounty office's menus.
  using Es = SampleTownEscortSpots;
  const char* agency[] = {"镖局老板：客官要办什么事？", "接镖局的工作", "托镖", "领取托运给我的物品",
                          "交付打工物品"};
  for (uint32_t i = 0; i < 5; ++i) texts.push_back({Es::kAgencyQuestion + i, G(agency[i])});
  const char* office[] = {"公会执事：悬赏、执照、总坛材料，尽管开口。", "悬赏缉拿", "申领赏金猎人执照",
                          "购买总坛材料"};
  for (uint32_t i = 0; i < 4; ++i) texts.push_back({Es::kOfficeQuestion + i, G(office[i])});
  using Tr = SampleTownTrialSpot;
  const char* trials[] = {"游艺摊主：各样本事，想试哪一样？",
                          "拼图",
                          "捕鸟",
                          "飞石跳跃",
                          "攀鹰登山",
                          "再看看别的……",
                          "不了，告辞"};
  for (uint32_t i = 0; i < 7; ++i) texts.push_back({Tr::kQuestion + i, G(trials[i])});
  const char* more[] = {"游艺摊主：还有这三样。", "毒壶", "行医救人", "落球对战", "不了，告辞"};
  for (uint32_t i = 0; i < 5; ++i) texts.push_back({Tr::kMoreQuestion + i, G(more[i])});
  texts.push_back({Tr::kWonText, G("游艺摊主：好本事！")});
  texts.push_back({Tr::kLostText, G("游艺摊主：时候到了，下回再来！")});
  // The shipwright's menu.
  using Sy = SampleTownShipyardSpot;
  const char* shipwright[] = {"船匠：造船、修船，或是到码头领船？", "船厂", "码头"};
  for (uint32_t i = 0; i < 3; ++i) texts.push_back({Sy::kQuestion + i, G(shipwright[i])});
  // The retreat master's menu.
  using Rt = SampleTownRetreatSpot;
  const char* retreat[] = {"闭关师父：要离线练功，还是退租保险箱？", "离线练功", "保险箱退租"};
  for (uint32_t i = 0; i < 3; ++i) texts.push_back({Rt::kQuestion + i, G(retreat[i])});
  // The shark keeper's menu.
  using Sk = SampleTownSharkSpot;
  const char* sharks[] = {"鲨鱼饲养员：看看你的鲨鱼，还是去斗鱼场比赛？", "我的鲨鱼", "斗鱼场"};
  for (uint32_t i = 0; i < 3; ++i) texts.push_back({Sk::kQuestion + i, G(sharks[i])});
  // The famous-sect war herald's menu.
  using Wh = SampleTownWarHeraldSpot;
  const char* herald[] = {"使者：雇名门高手，还是买战场物品？", "雇用名门高手", "购买战场物品",
                          "告辞"};
  for (uint32_t i = 0; i < 4; ++i) texts.push_back({Wh::kQuestion + i, G(herald[i])});
  // The mercenary merchant's menu.
  using Mc = SampleTownMercenarySpot;
  const char* merchant[] = {"佣兵商人：雇新佣兵，还是领回佣兵？", "雇用佣兵", "领取佣兵", "告辞"};
  for (uint32_t i = 0; i < 4; ++i) texts.push_back({Mc::kQuestion + i, G(merchant[i])});
  return texts;
}

std::vector<std::pair<uint32_t, std::string>> SampleTexts2() {
  // The override table: the crier's greeting as the newer data has it.
  return {{1001, G("告示员：欢迎来到江湖小镇！")}};
}

SampleScript SampleTownScript() {
  SampleScript s;
  s.effects = {SceneChange(3309, 20, 22, 4),  // 0 the inn door
               PartnerPages({1001, 1002}),    // 1 the crier's pages
               TalkMenu(1003, {{1004, 2}, {1005, 3}, {1006, 4}}),
               Jump(6),                  // 3
               Notice(1008),             // 4
               Notice(1007),             // 5
               PartnerPages({1009, 1014}),  // 6 granted by the server
               Report(0),                // 7 granted by the server
               Notice(1010),             // 8 herbs
               Notice(1011)};            // 9 the well
  s.conditions = {ModeCondition(9, 0)};
  s.events = {{"door", 1, {}, {0}},    {"crier", 1, {}, {1, 2}}, {"ask inn", 1, {}, {3}},
              {"news", 1, {}, {4}},    {"bye", 1, {}, {}},       {"notice board", 1, {0}, {6, 7}},
              {"inn way", 1, {}, {5}}, {"herbs", 1, {}, {8}},    {"well", 1, {}, {9}}};
  AddTownNpcEvents(s);
  // The ranking board's event follows whatever the town already has.
  s.effects.push_back(NpcService(SampleTownServiceSpots::kRankBoardService));
  s.events.push_back({"ranking board", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(SampleTownServiceSpots::kOfferBoardService));
  s.events.push_back({"offer board", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(MiniGameStart(SampleTownGameSpots::kWineJarSelector));
  s.events.push_back({"wine jar", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  using P = SampleTownPracticeSpot;
  s.effects.push_back(EventService(P::kService, P::kSeconds));
  s.events.push_back({"practice post", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  AddTownNpcFollowUps(s);
  // The cake stall: its game, then one of two notices by the result.
  using J = SampleTownGameSpots;
  const auto next = static_cast<int32_t>(s.events.size()) + 1;
  s.effects.push_back(MiniGameStart(J::kCakeSelector, next, next + 1));
  s.events.push_back({"cake stall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(J::kCakeFoundText)));
  s.events.push_back({"cake found", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(J::kCakeMissedText)));
  s.events.push_back({"cake missed", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The paper-cutting stall: its game, then one of two notices by the result.
  using Q = SampleTownPaperSpot;
  const auto paperNext = static_cast<int32_t>(s.events.size()) + 1;
  s.effects.push_back(MiniGameStart(Q::kSelector, paperNext, paperNext + 1));
  s.events.push_back({"paper stall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(Q::kWonText)));
  s.events.push_back({"paper won", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(Q::kLostText)));
  s.events.push_back({"paper lost", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The coach office: the ticket counter and the timetable board.
  using T = SampleTownTravelSpots;
  s.effects.push_back(EventService(5, T::kStation));
  s.events.push_back({"ticket counter", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(EventService(6, T::kStation));
  s.events.push_back({"timetable board", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The needle stall (its NPC's game, judged by the server) and the toad
  // cave with its two follow-ups.
  using N = SampleTownReflexSpots;
  ScriptEffect needle{18, {}};
  PutI32(needle.payload, N::kNeedleSelector);
  s.effects.push_back(needle);
  s.events.push_back({"needle stall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  const auto toadNext = static_cast<int32_t>(s.events.size()) + 1;
  s.effects.push_back(MiniGameStart(N::kToadSelector, toadNext, toadNext + 1));
  s.events.push_back({"toad cave", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(N::kToadWonText)));
  s.events.push_back({"toad won", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(N::kToadLostText)));
  s.events.push_back({"toad lost", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The bank's two counters.
  using K = SampleTownBankSpots;
  s.effects.push_back(NpcService(K::kListService));
  s.events.push_back({"bank counter", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(K::kStoreService));
  s.events.push_back({"bank store", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  using V = SampleTownRiverSpots;
  s.effects.push_back(MiniGameStart(V::kRaftSelector));
  s.events.push_back({"river raft", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(MiniGameStart(V::kPondSelector));
  s.events.push_back({"fish pond", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(V::kLotteryService));
  s.events.push_back({"lottery counter", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  using L = SampleTownLottoSpot;
  s.effects.push_back(NpcService(L::kClaimService));
  s.effects.push_back(NpcService(L::kTicketService));
  s.events.push_back({"lotto counter", 1, {}, {static_cast<uint32_t>(s.effects.size() - 2),
                                                static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(DiceTable());
  s.events.push_back({"dice table", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  using W = SampleTownWeddingSpots;
  s.effects.push_back(NpcService(W::kHallService));
  s.events.push_back({"wedding hall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(EventService(W::kBoardService, W::kBoardSect));
  s.events.push_back({"tournament board", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The bank's money counters and the reading teacher's desk.
  s.effects.push_back(NpcService(K::kDepositService));
  s.events.push_back({"bank deposit", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(K::kWithdrawService));
  s.events.push_back({"bank withdraw", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(ScriptEffect{15, {}});
  s.events.push_back({"reading teacher", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The post office, the prison keeper and the letter receiver.
  for (const auto& [service, label] : {std::pair{3, "post office"}, std::pair{32, "prison keeper"},
                                       std::pair{12, "letter receiver"}}) {
    s.effects.push_back(NpcService(service));
    s.events.push_back({label, 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  }
  // The skill master, who removes skills.
  s.effects.push_back(NpcService(SampleTownSkillRemovalSpot::kService));
  s.events.push_back({"skill master", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  using D = SampleTownRoadSpots;
  s.effects.push_back(MiniGameStart(D::kFigurineSelector));
  s.events.push_back({"figurine stall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(MiniGameStart(D::kAssassinSelector));
  s.events.push_back({"assassins' road", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(SampleTownHqSpot::kService));
  s.events.push_back({"headquarters keeper", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(SampleTownPetKeeperSpot::kService));
  s.events.push_back({"pet keeper", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(SampleTownPetBoardingSpot::kService));
  s.events.push_back({"pet boarding", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(NpcService(SampleTownPetClaimSpot::kService));
  s.events.push_back({"pet claim", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The zodiac stall.
  using Zs = SampleTownZodiacSpot;
  s.effects.push_back(EventService(Zs::kService, Zs::kValue));
  s.events.push_back({"zodiac stall", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The rankings board of the competitions' corner.
  s.effects.push_back(NpcService(SampleTownCompetitionSpots::kBoardService));
  s.events.push_back({"rankings board", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The escort agency and the bounty office: a menu whose answers run the
  // NPC services, each from an event of its own.
  using Es = SampleTownEscortSpots;
  const auto serviceMenu = [&s](const char* label, uint32_t question, const auto& services) {
    std::vector<std::pair<int32_t, int32_t>> answers;
    const auto first = static_cast<int32_t>(s.events.size() + 1);
    for (size_t i = 0; i < std::size(services); ++i)
      answers.emplace_back(static_cast<int32_t>(question + 1 + i), first + static_cast<int32_t>(i));
    s.effects.push_back(TalkMenu(static_cast<int32_t>(question), answers));
    s.events.push_back({label, 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    for (int32_t service : services) {
      s.effects.push_back(NpcService(service));
      s.events.push_back({std::string(label) + " " + std::to_string(service), 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    }
  };
  serviceMenu("escort agency", Es::kAgencyQuestion, Es::kAgencyServices);
  serviceMenu("bounty office", Es::kOfficeQuestion, Es::kOfficeServices);
  // The game-trials booth: a menu whose answers start the games, each from
  // an event of its own, its fifth answer a second menu; the last answer of
  // each menu leads to an event without effects. A game's end shows the
  // keeper's word on a win or a loss.
  using Tr = SampleTownTrialSpot;
  const auto trialWon = static_cast<int32_t>(s.events.size());
  s.effects.push_back(Notice(static_cast<int32_t>(Tr::kWonText)));
  s.events.push_back({"trial won", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  s.effects.push_back(Notice(static_cast<int32_t>(Tr::kLostText)));
  s.events.push_back({"trial lost", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  const auto trialMenu = [&s, trialWon](const char* label, uint32_t question, const auto& selectors,
                                        bool more) {
    std::vector<std::pair<int32_t, int32_t>> answers;
    const auto first = static_cast<int32_t>(s.events.size() + 1);
    const auto count = static_cast<int32_t>(std::size(selectors));
    for (int32_t i = 0; i < count; ++i)
      answers.emplace_back(static_cast<int32_t>(question) + 1 + i, first + i);
    if (more) answers.emplace_back(static_cast<int32_t>(question) + 1 + count, first + count + 1);
    answers.emplace_back(static_cast<int32_t>(question) + 1 + count + (more ? 1 : 0),
                         first + count);
    s.effects.push_back(TalkMenu(static_cast<int32_t>(question), answers));
    s.events.push_back({label, 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    for (int32_t selector : selectors) {
      s.effects.push_back(MiniGameStart(selector, trialWon, trialWon + 1));
      s.events.push_back({std::string(label) + " " + std::to_string(selector),
                          1,
                          {},
                          {static_cast<uint32_t>(s.effects.size() - 1)}});
    }
    s.events.push_back({std::string(label) + " bye", 1, {}, {}});
  };
  trialMenu("game trials", Tr::kQuestion, Tr::kSelectors, true);
  trialMenu("more trials", Tr::kMoreQuestion, Tr::kMoreSelectors, false);
  // The guardian gods' shrine keeper.
  s.effects.push_back(NpcService(SampleTownShrineSpot::kService));
  s.events.push_back({"shrine keeper", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  serviceMenu("shipwright", SampleTownShipyardSpot::kQuestion, SampleTownShipyardSpot::kServices);
  // The token games' counter.
  s.effects.push_back(NpcService(SampleTownRingSpot::kService));
  s.events.push_back({"ring counter", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The inlay master.
  s.effects.push_back(NpcService(SampleTownDeviceSpot::kInlayService));
  s.events.push_back({"inlay master", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  serviceMenu("retreat master", SampleTownRetreatSpot::kQuestion, SampleTownRetreatSpot::kServices);
  // The famous-sect war herald: his menu's answers run the war NPC's hire
  // and shop, the last leads to an event without effects.
  {
    using Wh = SampleTownWarHeraldSpot;
    const auto first = static_cast<int32_t>(s.events.size() + 1);
    std::vector<std::pair<int32_t, int32_t>> answers;
    for (int32_t i = 0; i < 3; ++i) answers.emplace_back(static_cast<int32_t>(Wh::kQuestion) + 1 + i, first + i);
    s.effects.push_back(TalkMenu(static_cast<int32_t>(Wh::kQuestion), answers));
    s.events.push_back({"war herald", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    for (int32_t value : Wh::kValues) {
      s.effects.push_back(EventService(Wh::kService, value));
      s.events.push_back({"war herald " + std::to_string(value), 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    }
    s.events.push_back({"war herald bye", 1, {}, {}});
  }
  // The sea headquarters' keeper.
  s.effects.push_back(NpcService(SampleTownSeaHqSpot::kService));
  s.events.push_back({"sea headquarters keeper", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
  // The mercenary merchant: his menu's answers hire, claim or leave.
  {
    using Mc = SampleTownMercenarySpot;
    const auto first = static_cast<int32_t>(s.events.size() + 1);
    std::vector<std::pair<int32_t, int32_t>> answers;
    for (int32_t i = 0; i < 3; ++i) answers.emplace_back(static_cast<int32_t>(Mc::kQuestion) + 1 + i, first + i);
    s.effects.push_back(TalkMenu(static_cast<int32_t>(Mc::kQuestion), answers));
    s.events.push_back({"mercenary merchant", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    s.effects.push_back(EventService(Mc::kHireService, 0));
    s.events.push_back({"mercenary merchant hire", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    s.effects.push_back(NpcService(Mc::kClaimService));
    s.events.push_back({"mercenary merchant claim", 1, {}, {static_cast<uint32_t>(s.effects.size() - 1)}});
    s.events.push_back({"mercenary merchant bye", 1, {}, {}});
  }
  serviceMenu("shark keeper", SampleTownSharkSpot::kQuestion, SampleTownSharkSpot::kServices);
  return s;
}

std::vector<uint16_t> SampleGrantedEffects() {
  return {6, 7};
}

SampleScript SampleInnScript() {
  SampleScript s;
  // The innkeeper's question after his page: leaving runs the door's own
  // effect (the door itself lies under the control bar).
  s.effects = {SceneChange(3300, 52, 30, 0), PartnerPages({1012}),
               TalkMenu(1015, {{1016, 0}, {1017, 2}})};
  s.events = {{"door", 1, {}, {0}}, {"innkeeper", 1, {}, {1, 2}}, {"stay", 1, {}, {}}};
  return s;
}

SampleScript SampleWorldScript() {
  SampleScript s;
  s.effects = {PartnerPages({1013})};
  s.events = {{"signpost", 1, {}, {0}}};
  return s;
}

std::vector<SampleMapObject> SampleTownObjects() {
  std::vector<SampleMapObject> out(5);
  auto& door = out[0];
  door.slot = 0;
  door.cellX = 51;
  door.cellY = 27;
  door.id = 1;
  door.name = G("客栈大门");
  door.width = 60;
  door.height = 20;
  door.events = {0};
  auto& crier = out[1];
  crier.slot = 1;
  crier.cellX = 30;
  crier.cellY = 30;
  crier.id = 2;
  crier.name = G("告示员");
  crier.width = 30;
  crier.height = 20;
  crier.events = {1};
  auto& board = out[2];
  board.slot = 2;
  board.cellX = 44;
  board.cellY = 30;
  board.id = 3;
  board.name = G("告示栏");
  board.type = 3;
  board.width = 40;
  board.height = 40;
  board.events = {5};
  auto& herbs = out[3];
  herbs.slot = 3;
  herbs.cellX = 25;
  herbs.cellY = 45;
  herbs.id = 4;
  herbs.name = G("草药");
  herbs.type = 1;
  herbs.width = 40;
  herbs.height = 40;
  herbs.chance = 60;
  herbs.events = {7};
  auto& well = out[4];
  well.slot = 4;
  well.cellX = 60;
  well.cellY = 31;
  well.id = 5;
  well.name = G("水井");
  well.type = 2;
  well.width = 40;
  well.height = 40;
  well.events = {8};
  AddTownNpcObjects(out);
  // The spots that stand for a service or a game: 40 x 40 at a pixel
  // point, each running the script's event of its label.
  const SampleScript script = SampleTownScript();
  out.push_back(PennedWolfObject(script));
  const auto spot = [&script](uint16_t slot, int32_t x, int32_t y, const char* name,
                              const char* label) {
    SampleMapObject o;
    o.slot = slot;
    o.cellX = x / 20;
    o.cellY = y / 20;
    o.id = slot;
    o.name = G(name);
    o.width = 40;
    o.height = 40;
    for (size_t e = 0; e < script.events.size(); ++e)
      if (script.events[e].label == label) o.events = {static_cast<int32_t>(e)};
    return o;
  };
  using R = SampleTownServiceSpots;
  using J = SampleTownGameSpots;
  out.push_back(spot(R::kRankBoardSlot, R::kRankBoardX, R::kRankBoardY, "英雄榜", "ranking board"));
  out.push_back(
      spot(R::kOfferBoardSlot, R::kOfferBoardX, R::kOfferBoardY, "招募榜", "offer board"));
  out.push_back(spot(J::kWineJarSlot, J::kWineJarX, J::kWineJarY, "酒坛", "wine jar"));
  using P = SampleTownPracticeSpot;
  out.push_back(spot(P::kSlot, P::kX, P::kY, "练功桩", "practice post"));
  out.push_back(spot(J::kCakeStallSlot, J::kCakeStallX, J::kCakeStallY, "烧饼摊", "cake stall"));
  using Q = SampleTownPaperSpot;
  out.push_back(spot(Q::kSlot, Q::kX, Q::kY, "剪纸摊", "paper stall"));
  using T = SampleTownTravelSpots;
  out.push_back(spot(T::kTicketSlot, T::kTicketX, T::kTicketY, "车马行售票处", "ticket counter"));
  out.push_back(
      spot(T::kTimetableSlot, T::kTimetableX, T::kTimetableY, "车马时刻表", "timetable board"));
  using N = SampleTownReflexSpots;
  out.push_back(spot(N::kNeedleSlot, N::kNeedleX, N::kNeedleY, "刺字摊", "needle stall"));
  out.push_back(spot(N::kToadSlot, N::kToadX, N::kToadY, "火蟾洞", "toad cave"));
  using K = SampleTownBankSpots;
  out.push_back(spot(K::kListSlot, K::kListX, K::kListY, "钱庄柜台", "bank counter"));
  out.push_back(spot(K::kStoreSlot, K::kStoreX, K::kStoreY, "钱庄存物处", "bank store"));
  using V = SampleTownRiverSpots;
  out.push_back(spot(V::kRaftSlot, V::kRaftX, V::kRaftY, "渡口木筏", "river raft"));
  out.push_back(spot(V::kPondSlot, V::kPondX, V::kPondY, "鱼池", "fish pond"));
  out.push_back(spot(V::kLotterySlot, V::kLotteryX, V::kLotteryY, "彩票柜台", "lottery counter"));
  using L = SampleTownLottoSpot;
  out.push_back(spot(L::kSlot, L::kX, L::kY, "乐透柜台", "lotto counter"));
  using D = SampleTownDiceSpot;
  out.push_back(spot(D::kSlot, D::kX, D::kY, "骰宝桌", "dice table"));
  using W = SampleTownWeddingSpots;
  out.push_back(spot(W::kHallSlot, W::kHallX, W::kHallY, "喜堂", "wedding hall"));
  out.push_back(spot(W::kBoardSlot, W::kBoardX, W::kBoardY, "比武告示", "tournament board"));
  out.push_back(spot(K::kDepositSlot, K::kDepositX, K::kDepositY, "钱庄存款处", "bank deposit"));
  out.push_back(spot(K::kWithdrawSlot, K::kWithdrawX, K::kWithdrawY, "钱庄取款处", "bank withdraw"));
  using S = SampleTownStudySpot;
  SampleMapObject teacher = spot(S::kSlot, S::kX, S::kY, "教书先生", "reading teacher");
  teacher.id = S::kTeacherKind;
  out.push_back(teacher);
  using Lf = SampleTownLifeSpots;
  out.push_back(spot(Lf::kPostSlot, Lf::kPostX, Lf::kPostY, "邮局", "post office"));
  SampleMapObject keeper = spot(Lf::kPrisonSlot, Lf::kPrisonX, Lf::kPrisonY, "牢头", "prison keeper");
  keeper.byte3 = Lf::kPrisonKind;
  out.push_back(keeper);
  out.push_back(spot(Lf::kReceiverSlot, Lf::kReceiverX, Lf::kReceiverY, "收信人", "letter receiver"));
  using Sr = SampleTownSkillRemovalSpot;
  out.push_back(spot(Sr::kSlot, Sr::kX, Sr::kY, "技能师父", "skill master"));
  using Rd = SampleTownRoadSpots;
  out.push_back(spot(Rd::kFigurineSlot, Rd::kFigurineX, Rd::kFigurineY, "泥偶摊", "figurine stall"));
  out.push_back(spot(Rd::kAssassinSlot, Rd::kAssassinX, Rd::kAssassinY, "刺客道", "assassins' road"));
  using Hq = SampleTownHqSpot;
  out.push_back(spot(Hq::kSlot, Hq::kX, Hq::kY, "总坛看守员", "headquarters keeper"));
  using Pk = SampleTownPetKeeperSpot;
  out.push_back(spot(Pk::kSlot, Pk::kX, Pk::kY, "Q宝商人", "pet keeper"));
  using Pb = SampleTownPetBoardingSpot;
  out.push_back(spot(Pb::kSlot, Pb::kX, Pb::kY, "Q宝寄养", "pet boarding"));
  using Pc = SampleTownPetClaimSpot;
  out.push_back(spot(Pc::kSlot, Pc::kX, Pc::kY, "Q宝领取", "pet claim"));
  using Zs = SampleTownZodiacSpot;
  out.push_back(spot(Zs::kSlot, Zs::kX, Zs::kY, "生肖猜猜乐", "zodiac stall"));
  using Cp = SampleTownCompetitionSpots;
  out.push_back(spot(Cp::kKingSlot, Cp::kKingX, Cp::kKingY, "冠军王使者", "champion-king herald"));
  out.push_back(spot(Cp::kBoardSlot, Cp::kBoardX, Cp::kBoardY, "风云榜", "rankings board"));
  using Es = SampleTownEscortSpots;
  out.push_back(spot(Es::kAgencySlot, Es::kAgencyX, Es::kAgencyY, "镖局", "escort agency"));
  out.push_back(spot(Es::kOfficeSlot, Es::kOfficeX, Es::kOfficeY, "赏金猎人公会", "bounty office"));
  using Tr = SampleTownTrialSpot;
  out.push_back(spot(Tr::kSlot, Tr::kX, Tr::kY, "游艺摊", "game trials"));
  using Sh = SampleTownShrineSpot;
  out.push_back(spot(Sh::kSlot, Sh::kX, Sh::kY, "守护神祠", "shrine keeper"));
  using Sy = SampleTownShipyardSpot;
  out.push_back(spot(Sy::kSlot, Sy::kX, Sy::kY, "船匠", "shipwright"));
  using Rg = SampleTownRingSpot;
  out.push_back(spot(Rg::kSlot, Rg::kX, Rg::kY, "拉霸柜台", "ring counter"));
  using Dv = SampleTownDeviceSpot;
  out.push_back(spot(Dv::kSlot, Dv::kX, Dv::kY, "镶嵌师", "inlay master"));
  using Rt = SampleTownRetreatSpot;
  out.push_back(spot(Rt::kSlot, Rt::kX, Rt::kY, "闭关师父", "retreat master"));
  using Wh = SampleTownWarHeraldSpot;
  out.push_back(spot(Wh::kSlot, Wh::kX, Wh::kY, "名门之战使者", "war herald"));
  using Sq = SampleTownSeaHqSpot;
  out.push_back(spot(Sq::kSlot, Sq::kX, Sq::kY, "海上总坛守卫", "sea headquarters keeper"));
  using Mc = SampleTownMercenarySpot;
  out.push_back(spot(Mc::kSlot, Mc::kX, Mc::kY, "佣兵商人", "mercenary merchant"));
  using Sk = SampleTownSharkSpot;
  out.push_back(spot(Sk::kSlot, Sk::kX, Sk::kY, "鲨鱼饲养员", "shark keeper"));
  return out;
}

std::vector<SampleMapObject> SampleInnObjects() {
  std::vector<SampleMapObject> out(2);
  out[0].slot = 0;
  out[0].cellX = 19;
  out[0].cellY = 28;
  out[0].id = 1;
  out[0].name = G("客栈门口");
  out[0].width = 60;
  out[0].height = 20;
  out[0].events = {0};
  out[1].slot = 1;
  out[1].cellX = 19;
  out[1].cellY = 9;
  out[1].id = 2;
  out[1].name = G("掌柜");
  out[1].width = 40;
  out[1].height = 20;
  out[1].events = {1};
  return out;
}

std::vector<SampleMapObject> SampleWorldObjects() {
  std::vector<SampleMapObject> out(1);
  out[0].slot = 0;
  out[0].cellX = 10;
  out[0].cellY = 10;
  out[0].id = 1;
  out[0].name = G("路牌");
  out[0].width = 48;
  out[0].height = 48;
  out[0].events = {0};
  return out;
}

void WriteEventPack(const std::string& root) {
  const auto packed = [](const std::string& bytes) { return LzssEncode(bytes, LzssHeader::kWith); };
  // The town and the inn come from the newer archives, the world map from
  // the older ones: both lookups are used.
  WriteMrg(root + "pic/NpcMrg3.mrg",
           {{"3300", packed(EncodeObjectList("Town3300", SampleTownObjects()))},
            {"3309", packed(EncodeObjectList("Inn3309", SampleInnObjects()))},
            {"21000", packed(EncodeObjectList("Land21000", SampleLandObjects()))},
            {"17011", packed(EncodeObjectList("Hero17011", SampleHeroShopObjects()))},
            {"9804", packed(EncodeObjectList("Sea9804Map", SampleSeaObjects()))}});
  WriteMrg(root + "pic/NpcMrg2.mrg",
           {{"3000", packed(EncodeObjectList("World3000Map", SampleWorldObjects()))}});
  WriteMrg(root + "pic/EvtMrg3.mrg",
           {{"3300", packed(EncodeEventScript(SampleTownScript()))},
            {"3300.npc", packed(EncodeNpcEntryList(SampleTownNpcs()))},
            {"3300.mon", packed(EncodeMonsterEntryList(SampleTownMonsters()))},
            {"15044.npc", packed(EncodeNpcEntryList(SampleWcgHallNpcs()))},
            {"3309", packed(EncodeEventScript(SampleInnScript()))},
            {"21000", packed(EncodeEventScript(SampleLandScript()))},
            {"17011", packed(EncodeEventScript(SampleHeroShopScript()))},
            {"9804", packed(EncodeEventScript(SampleSeaScript()))}});
  WriteMrg(root + "pic/EvtMrg2.mrg", {{"3000", packed(EncodeEventScript(SampleWorldScript()))}});
  WriteMrg(root + "pic/TextMrg.mrg", {{"Text", EncodeTextTable(SampleTexts())}});
  WriteMrg(root + "pic/TextMrg2.mrg", {{"Text2", EncodeTextTable(SampleTexts2())}});
}

}  // namespace sampledata
