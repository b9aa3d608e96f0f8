#include "handlers/activity_general.h"

#include <array>
#include <string>

#include "features/growth/kf_manager.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/npc_table.h"
#include "gui/client_registry.h"
#include "net/activity_replies.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/npcs/npcs.h"

namespace {

constexpr uint8_t kActivityCode = 50;

enum : uint8_t {
  kSubExchangeResults = 16,
  kSubMonsterBattle = 22,
  kSubReplyFirst = 26,
  kSubReplyLast = 29,
  kSubMonsterSeen = 90,
  kSubMallPurchase = 95,
  kSubArtGained = 117,
  kSubArtExperience = 118,
  kSubExchangeResult = 125,
};

std::string GeneralGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

void GeneralNotice(const std::string& text) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(text, 0);
}

std::string ExchangeItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

// One notice a line of a fixed result table; values outside it show nothing.
void TableNotice(uint8_t value, std::initializer_list<const char*> texts, uint8_t first) {
  if (value < first || static_cast<size_t>(value - first) >= texts.size()) return;
  GeneralNotice(GeneralGbk(texts.begin()[value - first]));
}

// Records of 6 bytes (item code, 2 unused, 1 unused, count): the counts of
// one item are summed into six result lines; a seventh item is dropped.
void ExchangeResults(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kSlots = 6;
  constexpr size_t kNameRoom = 78;
  std::array<std::pair<uint16_t, int32_t>, kSlots> slots{};
  while (!body.AtEnd()) {
    const uint16_t code = body.ReadWord();
    body.Skip(3);
    const uint8_t count = body.ReadByte();
    for (auto& slot : slots) {
      if (slot.first == code || slot.first == 0) {
        slot.first = code;
        slot.second += count;
        break;
      }
    }
  }
  const std::string head = GeneralGbk("恭喜你兑换到『");
  for (const auto& [code, total] : slots) {
    if (code == 0) continue;
    std::string line = head + ExchangeItemName(code);
    if (line.size() > kNameRoom) line.resize(kNameRoom);
    GeneralNotice(line + " X" + std::to_string(total) + GeneralGbk("』！"));
  }
}

void MonsterBattle(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t r = body.ReadByte();
  if (r < 1 || r > 24 || !qel_MsgSender) return;
  // Four values a kind, from 12021 upward.
  const uint32_t monster = 12021u + (r - 1u) / 4u;
  constexpr uint32_t kRandomSpan = 99999;
  const uint8_t params[5] = {1, 1, 0, 3, 0};
  qel_MsgSender->SendBattleRequest(0, params, 0, monster, NpcRandom(kRandomSpan), 0, 0);
}

void FixedReply(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (!qel_MsgSender) return;
  const std::string* reply = sub == 26   ? &activity_replies::kReply26
                             : sub == 27 ? &activity_replies::kReply27
                             : sub == 28 ? &activity_replies::kReply28
                                         : &activity_replies::kReply29;
  qel_MsgSender->SendPrebuilt(*reply);
}

// The area of a map where monsters are announced, or empty.
std::string AnnouncedArea(uint16_t map) {
  static constexpr const char* kAreas[] = {"蝴蝶谷", "恒山",   "崆峒",     "衡山",     "京城",
                                           "西夏城", "泰山",   "扬州",     "辽国",     "大兴安岭",
                                           "外国市集", "大里城", "回族市集"};
  int entry = 0;
  if (map >= 1000 && map <= 9000) entry = map / 1000;
  if (map == 9151) entry = 10;
  if (map == 9350) entry = 11;
  if (map == 9351) entry = 12;
  if (map == 9352) entry = 13;
  return entry > 0 ? GeneralGbk(kAreas[entry - 1]) : std::string();
}

void MonsterSeen(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t kind = body.ReadWord();
  const uint16_t map = body.ReadWord();
  // The joined world maps count their places from the first map's corner;
  // the sums are kept in 32 bits so that a far place does not wrap.
  int32_t x = body.ReadWord();
  int32_t y = body.ReadWord();
  if (map == 2000 || map == 4000) x += 12800;
  if (map == 3000 || map == 4000) y += 9600;
  if (map == 5000) x += 25600;
  const NpcRecord* npc = FindNpc(kind);
  std::string name = (npc ? npc->Name() : std::string()) + " ";
  if (name.size() > 21) name.resize(21);
  std::string line = name + GeneralGbk("出现在");
  if (line.size() > 27) line.resize(27);
  GeneralNotice(line + AnnouncedArea(map) + std::to_string(x) + "," + std::to_string(y));
}

void MallPurchase(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // SEAM: the mall window hooks its own reaction to the result here.
  TableNotice(body.ReadByte(),
              {"购买成功", "剩余点数不足,或商品已售完", "该物品已超过单日购买上限", "尚未开放",
               "商城购买人数太拥挤了，请等待", "点数不足", "购买失败", "物品信息有误"},
              1);
}

void ArtGained(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint16_t art = body.ReadWord();
  const std::string name = KFManager().GetSkillName(art);
  if (sub == kSubArtGained) return GeneralNotice(GeneralGbk("获得武功:") + name);
  const int32_t experience = body.ReadInt32();
  GeneralNotice(GeneralGbk("得到:") + name + "  " + GeneralGbk("经验值:") + std::to_string(experience));
}

void ExchangeResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TableNotice(body.ReadByte(), {"兑换成功！", "兑换点数不足", "物品信息有误"}, 0);
}

}  // namespace

void RegisterActivityGeneral(TClientRegistry& registry) {
  const auto one = [&](uint8_t sub, TMessageHandler handler, const char* name) {
    registry.AddSubRoute(kActivityCode, sub, sub, handler, name);
  };
  one(kSubExchangeResults, &ExchangeResults, "ExchangeResults");
  one(kSubMonsterBattle, &MonsterBattle, "MonsterBattle");
  registry.AddSubRoute(kActivityCode, kSubReplyFirst, kSubReplyLast, &FixedReply, "FixedReply");
  one(kSubMonsterSeen, &MonsterSeen, "MonsterSeen");
  one(kSubMallPurchase, &MallPurchase, "MallPurchaseResult");
  one(kSubArtGained, &ArtGained, "ArtGained");
  one(kSubArtExperience, &ArtGained, "ArtGained");
  one(kSubExchangeResult, &ExchangeResult, "ExchangeResult");
}
