#include "handlers/social/begging_messages.h"

#include <cstdint>
#include <string>

#include "foundation/tables/item_table.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/lists/message_lists.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

namespace {

constexpr int kBeggingCode = 178, kGoodMentorCode = 145;
constexpr int kBountyListCode = 115, kGmListCode = 121, kMentorListCode = 144;
constexpr size_t kBeggedItemBytes = 5;

enum : uint8_t {
  kBegOk = 1,
  kBegFailed = 2,
  kAlmsOk = 3,
  kAlmsFailed = 4,
  kAlmsTooSoon = 5,
};

std::string BegGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string BeggedItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

std::string OnlineName(int32_t roleId) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->FName.Text() : std::string();
}

}  // namespace

void HandleBegging(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (result >= kBegOk && result <= kAlmsFailed) {
    const uint16_t jing = body.ReadWord();
    const uint16_t shen = body.ReadWord();
    if (qel_Role1) {
      qel_Role1->FJing = jing;
      qel_Role1->FShen = shen;
    }
  }
  switch (result) {
    case kBegOk: {
      // Whole item records only; a body without one gains nothing and
      // names nothing.
      // Each further item is joined with "_", even after an item the item
      // table does not name.
      std::string names;
      int items = 0;
      while (body.Remaining() >= kBeggedItemBytes) {
        const uint16_t code = body.ReadWord();
        const uint16_t value = body.ReadWord();
        const uint8_t grade = body.ReadByte();
        if (qel_Role1) qel_Role1->AddItem(code, value, grade, 0);
        names += (items++ == 0 ? "" : "_") + BeggedItemName(code);
      }
      if (items > 0) TellPlayer(BegGbk("乞讨成功，共获得：") + names);
      return;
    }
    case kBegFailed:
      return TellPlayer(BegGbk("乞讨失败"));
    case kAlmsOk: {
      const uint16_t silver = body.ReadWord();
      const int32_t money = body.ReadInt32();
      if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
      return TellPlayer(BegGbk("化缘成功，获得银两：") + std::to_string(silver));
    }
    case kAlmsFailed:
      return TellPlayer(BegGbk("化缘失败"));
    case kAlmsTooSoon:
      return TellPlayer(BegGbk("刚刚才化缘过"));
    default:
      return;
  }
}

void HandleGoodMentor(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t recommender = body.ReadInt32();
  const int32_t recommended = body.ReadInt32();
  if (qel_Role1) {
    const int32_t own = qel_Role1->FRoleId;
    if (recommender == own) qel_Role1->FMentorVotes -= 1;
    if (recommended == own) qel_Role1->FMentorVotes += 1;
  }
  const std::string from = OnlineName(recommender), to = OnlineName(recommended);
  if (qel_Players && qel_Players->IndexOfPlayer(recommender) >= 0 &&
      qel_Players->IndexOfPlayer(recommended) >= 0)
    TellPlayer(from + BegGbk("推荐") + to + BegGbk("为优良导师"));
}

void HandleListMessage(Tqel_StageCtrl&, int code, TNetMsgReader& body) {
  FillChoiceListByMessage(static_cast<uint8_t>(code), 0, body.ReadRest());
}

void RegisterBeggingMessages(TClientRegistry& registry) {
  registry.AddRoute(kBeggingCode, &HandleBegging, "HandleBegging");
  registry.AddRoute(kGoodMentorCode, &HandleGoodMentor, "HandleGoodMentor");
  registry.AddRoute(kBountyListCode, &HandleListMessage, "HandleBountyList");
  registry.AddRoute(kGmListCode, &HandleListMessage, "HandleGmList");
  registry.AddRoute(kMentorListCode, &HandleListMessage, "HandleMentorList");
}
