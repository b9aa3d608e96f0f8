#include "handlers/activity/activity_general.h"

#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/teaching/logout_study.h"
#include "features/events/wcg_forms.h"
#include "features/growth/drill_points.h"
#include "features/growth/kf_manager.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/npc_table.h"
#include "foundation/tables/place_tables.h"
#include "foundation/util/civil_date.h"
#include "gui/client_registry.h"
#include "gui/debug_switch.h"
#include "handlers/activity/activity_records.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "net/activity_replies.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use.h"
#include "world/lists/player_list.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

constexpr uint8_t kActivityCode = 50;

enum : uint8_t {
  kSubExchangeResults = 16,
  kSubMonsterBattle = 22,
  kSubArtLimits = 23,
  kSubArtSlots = 24,
  kSubBattleStartValue = 25,
  kSubReplyFirst = 26,
  kSubReplyLast = 29,
  kSubOpenMapFlag = 42,
  kSubArtCapacity = 70,
  kSubCrystalPrize = 72,
  kSubSpecialItem = 82,
  kSubTournamentHistory = 86,
  kSubMonsterSeen = 90,
  kSubActivityBlock = 93,
  kSubVirtualExchange = 94,
  kSubMallPurchase = 95,
  kSubPokeTopPrizes = 100,
  kSubPlayerMarks = 109,
  kSubPlayerMark = 110,
  kSubOfferings = 114,
  kSubArtGained = 117,
  kSubArtExperience = 118,
  kSubCombatExpOverflow = 121,
  kSubExchangeResult = 125,
};

// The list-choice prompts these sub-codes open.
enum : uint8_t {
  kPromptVirtualExchange = 13,
  kPromptPokeTopPrizes = 16,
  kPromptCrystals = 26,
  kPromptOfferings = 30,
};

std::string GeneralGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

std::string ExchangeItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

// One notice a line of a fixed result table; values outside it show nothing.
void TableNotice(uint8_t value, std::initializer_list<const char*> texts, uint8_t first) {
  if (value < first || static_cast<size_t>(value - first) >= texts.size()) return;
  TellPlayer(GeneralGbk(texts.begin()[value - first]));
}

// Records of 6 bytes (item code, 2 unused, 1 unused, count): the counts of
// one item are summed into six result lines; a seventh item is dropped.
void ExchangeResults(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  constexpr size_t kSlots = 6;
  constexpr size_t kNameRoom = 78;
  std::array<std::pair<uint16_t, int32_t>, kSlots> slots{};
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 6);
    const uint8_t* b = lebytes::Bytes(record);
    const uint16_t code = lebytes::U16(b, 0);
    const uint8_t count = lebytes::U8(b, 5);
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
    TellPlayer(line + " X" + std::to_string(total) + GeneralGbk("』！"));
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
  int entry = 0;
  if (map >= 1000 && map <= 9000) entry = map / 1000;
  if (map == 9151) entry = 10;
  if (map == 9350) entry = 11;
  if (map == 9351) entry = 12;
  if (map == 9352) entry = 13;
  return entry > 0 ? ActivityPlaceNames.At(entry) : std::string();
}

void MonsterSeen(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t kind = body.ReadWord();
  const uint16_t map = body.ReadWord();
  // The joined world maps count their places from the first map's corner,
  // in the 16 bits the server's places have.
  const uint16_t sentX = body.ReadWord();
  const uint16_t sentY = body.ReadWord();
  const std::string debugLine = "** " + std::to_string(map) + "-" + std::to_string(sentX) + "-" +
                                std::to_string(sentY) + "**";
  uint16_t x = sentX, y = sentY;
  if (map == 2000 || map == 4000) x = static_cast<uint16_t>(x + 12800);
  if (map == 3000 || map == 4000) y = static_cast<uint16_t>(y + 9600);
  if (map == 5000) x = static_cast<uint16_t>(x + 25600);
  const NpcRecord* npc = FindNpc(kind);
  std::string name = (npc ? npc->Name() : std::string()) + " ";
  if (name.size() > 21) name.resize(21);
  std::string line = name + GeneralGbk("出现在");
  if (line.size() > 27) line.resize(27);
  TellPlayer(line + AnnouncedArea(map) + std::to_string(x) + "," + std::to_string(y));
  if (qel_DebugSwitch != 0) TellPlayer(debugLine, 1);
}

void MallPurchaseResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // The mall closed when it sent the order; the result is only a notice.
  TableNotice(body.ReadByte(),
              {"购买成功", "剩余点数不足,或商品已售完", "该物品已超过单日购买上限", "尚未开放",
               "商城购买人数太拥挤了，请等待", "点数不足", "购买失败", "物品信息有误"},
              1);
}

void ArtGained(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint16_t art = body.ReadWord();
  const std::string name = KFManager().GetSkillName(art);
  if (sub == kSubArtGained) return TellPlayer(GeneralGbk("获得武功:") + name);
  const int32_t experience = body.ReadInt32();
  TellPlayer(GeneralGbk("得到:") + name + "  " + GeneralGbk("经验值:") + std::to_string(experience));
}

void ExchangeResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TableNotice(body.ReadByte(), {"兑换成功！", "兑换点数不足", "物品信息有误"}, 0);
}

// Records of 8 bytes (art, level limit, proficiency limit) from entry 0
// upward into the point-allocation window, or with that one closed into the
// offline-study window; with neither open they go nowhere. A 51st record
// ends the message.
void ArtLimits(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  Tdosk_DrillWugon* drill = dosk_DrillWugon1;
  THobb_LogoutStudy* study = drill ? nullptr : qel_LogoutStudy;
  if (!drill && !study) return;
  for (size_t read = 0; !body.AtEnd() && read < Tdosk_DrillWugon::kTableSize; ++read) {
    const std::string record = TakeListRecord(body, 8);
    const uint8_t* b = lebytes::Bytes(record);
    const uint16_t art = lebytes::U16(b, 0), level = lebytes::U16(b, 2);
    const int32_t proficiency = lebytes::I32(b, 4);
    if (drill) drill->FLimits[read] = {art, level, proficiency};
    if (study) study->FLimits[read] = {art, level, proficiency};
  }
}

// The 50 art slots as they stand; a body short of them changes nothing.
void ArtSlots(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  std::array<KongfuSlot, 50> slots{};
  const std::string block = body.ReadBytes(slots.size() * kKongfuSlotBytes);
  TNetMsgReader r(block);
  for (KongfuSlot& k : slots) ReadKongfuSlot(r, k);
  if (qel_Role1) qel_Role1->FKongfu = slots;
}

void BattleStartValue(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t value = body.ReadWord();
  if (qel_Role1) qel_Role1->FBattleStartValue = value;
}

void OpenMapFlag(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_Role1) qel_Role1->FOpenMapFlag = 1;
}

void ArtCapacity(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t capacity = body.ReadWord();
  if (qel_ControlForm) qel_ControlForm->FKongfuSlotLimit = capacity;
}

void CrystalPrize(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t answer = body.ReadByte();
  if (answer == 1) return FillChoiceListByPrompt(0, kPromptCrystals, {});
  TableNotice(answer, {"资格不符", "已领过奖品.."}, 2);
}

// 1: the special item may start once the online time passes its mark; 2:
// the fixed answer; anything else ends the item and the action held on the
// cursor, as a right press would.
void SpecialItem(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t value = body.ReadByte();
  constexpr int32_t kOnlineMark = 1199;
  if (value == 1) {
    if (stage.FOnlineTime > kOnlineMark) ItemUseState().InUseFlag = 1;
    return;
  }
  if (value == 2) {
    if (qel_MsgSender) qel_MsgSender->SendPrebuilt(activity_replies::kReply82);
    return;
  }
  ItemUseState().InUseFlag = 0;
  if (qel_MenuHandler) qel_MenuHandler->MouseDown(qel_input::kButtonRight, {}, 16, 0);
}

// A date-time of days since 1899-12-30 as "yyyy/m/d , hh:mm:ss"; empty for
// a value outside the calendar.
std::string HistoryDateText(double dateTime) {
  if (!std::isfinite(dateTime) || dateTime < 0 || dateTime >= 2958466) return {};
  const auto seconds = static_cast<int64_t>(std::floor(dateTime * 86400.0 + 1e-3));
  const TCivilDate date = CivilDateOfDay(seconds / 86400);
  const int64_t s = seconds % 86400;
  const auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" +
         std::to_string(date.Day) + " , " +
         two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
}

// Kind 1 a date and one line, 2 a list of texts, 3 the contests held and
// a numbered list; kinds 1..3 open the enlarged pop-up kinds 252..254. No
// other kind opens anything, and a task prompt waiting for its answer is
// never replaced. A line whose length runs past the body ends the list
// with the lines before it.
void TournamentHistory(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t kind = body.ReadByte();
  if (dosk_Pop_51 && dosk_Pop_51->IsTaskPrompt()) return;
  if (!dosk_Pop_51) {
    if (!qel_MenuHandler) return;
    dosk_Pop_51 = new Tdosk_Pop_5();
    qel_MenuHandler->AddWindow(dosk_Pop_51);
  }
  Tdosk_Pop_5& pop = *dosk_Pop_51;
  // Kinds 1..3 are the three tournament pages; any other byte opens the
  // kind it names modulo 256 without options (0 gives the exchange's title).
  pop.OpenKind(0, static_cast<uint8_t>(kind - 5));
  const auto readLines = [&body](std::vector<std::string>& lines, auto&& add) {
    while (!body.AtEnd()) {
      const size_t length = body.ReadByte();
      if (body.Remaining() < length) return;
      lines.push_back(add(lines.size(), body.ReadBytes(length)));
    }
  };
  if (kind == 1) {
    const double date = std::bit_cast<double>(static_cast<uint64_t>(body.ReadInt64()));
    pop.FDateText = HistoryDateText(date);
    pop.FLines = {body.ReadRest()};
  } else if (kind == 2) {
    pop.FLines.clear();
    readLines(pop.FLines, [](size_t, std::string s) { return s; });
  } else if (kind == 3) {
    const uint16_t held = body.ReadWord();
    const uint16_t number = body.ReadWord();
    pop.FEditionCount = held;
    pop.FShownEdition = number;
    pop.FLines = {GeneralGbk("比赛已举办 ") + std::to_string(held) + GeneralGbk(" 届"),
                  GeneralGbk(" 第 ") + std::to_string(number) + GeneralGbk(" 届 比赛成绩")};
    readLines(pop.FLines, [](size_t at, std::string s) { return "   " + std::to_string(at - 1) + " " + s; });
  }
}

void ActivityBlock(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string block = body.ReadBytes(80);
  if (qel_ControlForm) std::copy(block.begin(), block.end(), qel_ControlForm->FActivityBlock.begin());
}

void VirtualExchange(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  FillChoiceListByPrompt(0, kPromptVirtualExchange, body.ReadRest());
}

void Offerings(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  FillChoiceListByPrompt(0, kPromptOfferings, {});
}

// The poke board's owner picks its top prize from the items the server
// offers (item code and points a cell, 4 bytes each).
void PokeTopPrizes(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  FillChoiceListByPrompt(0, kPromptPokeTopPrizes, body.ReadRest());
}

// The byte is the player's activity group, not the sect messages' mark:
// groups 4..10 put a sect-title picture over his man.
void MarkPlayer(int32_t id, uint8_t group) {
  if (!qel_Players) return;
  if (Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id)))
    p->FActivityGroup = group;
}

void PlayerMarks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubPlayerMark) {
    const int32_t id = body.ReadInt32();
    return MarkPlayer(id, body.ReadByte());
  }
  body.Skip(2);
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 5);
    const uint8_t* b = lebytes::Bytes(record);
    MarkPlayer(lebytes::I32(b, 0), lebytes::U8(b, 4));
  }
}

void CombatExpOverflow(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  stage.FActivity.CombatExpOverflow = body.ReadByte();
}

}  // namespace

void RegisterActivityGeneral(TClientRegistry& registry) {
  registry.AddSubRoute(kActivityCode, kSubExchangeResults, &ExchangeResults, "ExchangeResults");
  registry.AddSubRoute(kActivityCode, kSubMonsterBattle, &MonsterBattle, "MonsterBattle");
  registry.AddSubRoute(kActivityCode, kSubReplyFirst, kSubReplyLast, &FixedReply, "FixedReply");
  registry.AddSubRoute(kActivityCode, kSubMonsterSeen, &MonsterSeen, "MonsterSeen");
  registry.AddSubRoute(kActivityCode, kSubMallPurchase, &MallPurchaseResult, "MallPurchaseResult");
  registry.AddSubRoute(kActivityCode, kSubArtGained, &ArtGained, "ArtGained");
  registry.AddSubRoute(kActivityCode, kSubArtExperience, &ArtGained, "ArtGained");
  registry.AddSubRoute(kActivityCode, kSubExchangeResult, &ExchangeResult, "ExchangeResult");
  registry.AddSubRoute(kActivityCode, kSubArtLimits, &ArtLimits, "ArtLimits");
  registry.AddSubRoute(kActivityCode, kSubArtSlots, &ArtSlots, "ArtSlots");
  registry.AddSubRoute(kActivityCode, kSubBattleStartValue, &BattleStartValue, "BattleStartValue");
  registry.AddSubRoute(kActivityCode, kSubOpenMapFlag, &OpenMapFlag, "OpenMapFlag");
  registry.AddSubRoute(kActivityCode, kSubArtCapacity, &ArtCapacity, "ArtCapacity");
  registry.AddSubRoute(kActivityCode, kSubCrystalPrize, &CrystalPrize, "CrystalPrize");
  registry.AddSubRoute(kActivityCode, kSubSpecialItem, &SpecialItem, "SpecialItem");
  registry.AddSubRoute(kActivityCode, kSubTournamentHistory, &TournamentHistory,
                       "TournamentHistory");
  registry.AddSubRoute(kActivityCode, kSubActivityBlock, &ActivityBlock, "ActivityBlock");
  registry.AddSubRoute(kActivityCode, kSubVirtualExchange, &VirtualExchange, "VirtualExchange");
  registry.AddSubRoute(kActivityCode, kSubPlayerMarks, &PlayerMarks, "PlayerMarks");
  registry.AddSubRoute(kActivityCode, kSubPlayerMark, &PlayerMarks, "PlayerMarks");
  registry.AddSubRoute(kActivityCode, kSubOfferings, &Offerings, "Offerings");
  registry.AddSubRoute(kActivityCode, kSubCombatExpOverflow, &CombatExpOverflow,
                       "CombatExpOverflow");
  registry.AddSubRoute(kActivityCode, kSubPokeTopPrizes, &PokeTopPrizes, "PokeTopPrizes");
}
