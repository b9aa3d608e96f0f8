#include "features/tablegames/dice/dice_messages.h"

#include "app/shell/game_set.h"
#include "features/tablegames/dice/dice_game.h"
#include "features/tablegames/dice/multi_dice.h"
#include "gui/client_registry.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kWordFlowerTicketCode = 40322;
constexpr int kTicketBag = 3;
// The option byte that lets the draw's news into the chat history.
constexpr int kWordFlowerNewsOption = 25;
constexpr uint8_t kChatKindWordFlower = 8;

}  // namespace

void HandleDiceOpen(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 1) OpenDiceGame();
  if (sub == 3) OpenMultiDiceGame();
}

void HandleDiceThrow(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  uint8_t d[3];
  for (uint8_t& v : d) v = body.ReadByte();
  const uint32_t money = body.ReadUInt32();
  // The faces are kept as sent; the table draws only faces 1..6.
  if (TLorn_DiceHandle* game = DiceGame()) game->Rolled(d[0], d[1], d[2], money);
}

void HandleGroupDice(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (TLorn_MultiDiceHandle* game = MultiDiceGame()) game->HandleMessage(sub, body);
}

void HandleWordFlowerBought(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const uint32_t money = body.ReadUInt32();
  const uint32_t lottery = body.ReadUInt32();
  if (!qel_Role1) return;
  qel_Role1->FMoney = money;
  TellPlayer(plat::Utf8ToGbk("您已经成功购得字花"));
  qel_Role1->AddItem(code, value, grade, 0);
  qel_Role1->FLotteryValue = lottery;
}

void HandleWordFlowerDraw(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint32_t money = body.ReadUInt32();
  if (!qel_Role1) return;
  const int64_t gain = static_cast<int64_t>(money) - qel_Role1->FMoney;
  qel_Role1->FMoney = money;
  if (gain <= 0)
    TellPlayer(plat::Utf8ToGbk("您未中奖"));
  else
    TellPlayer(plat::Utf8ToGbk("本期字花开奖您共赢得" + std::to_string(gain) + "元"));
  for (int i = 0; i < kBagSize; ++i)
    if (qel_Role1->Bag(kTicketBag)[i].ItemCode == kWordFlowerTicketCode)
      qel_Role1->DeleteBagEntry(kTicketBag, i);
}

void HandleWordFlowerNews(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const std::string text = body.ReadRest();
  if (!qel_GameSet || qel_GameSet->Option(kWordFlowerNewsOption) == 0 || !qel_NoteForm) return;
  qel_NoteForm->AddChatLine(plat::Utf8ToGbk("<字花>: ") + text, kChatKindWordFlower, 1, -1);
}

void RegisterDiceAndWordFlower(TClientRegistry& registry) {
  registry.AddSubRoute(154, 1, &HandleDiceOpen, "HandleDiceOpen");
  registry.AddSubRoute(154, 3, &HandleDiceOpen, "HandleDiceOpen");
  registry.AddRoute(155, &HandleDiceThrow, "HandleDiceThrow");
  registry.AddRoute(164, &HandleWordFlowerBought, "HandleWordFlowerBought");
  registry.AddRoute(165, &HandleWordFlowerDraw, "HandleWordFlowerDraw");
  registry.AddRoute(166, &HandleWordFlowerNews, "HandleWordFlowerNews");
  registry.AddRoute(171, &HandleGroupDice, "HandleGroupDice");
  registry.AddGameStageEnd([] {
    FreeDiceGame();
    FreeMultiDiceGame();
  });
}
