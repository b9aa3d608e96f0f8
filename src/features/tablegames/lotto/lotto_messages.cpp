#include "features/tablegames/lotto/lotto_messages.h"

#include <array>
#include <string>

#include "app/stage_ctrl.h"
#include "features/tablegames/lotto/lotto_draw.h"
#include "features/tablegames/lotto/lotto_prize.h"
#include "features/tablegames/lotto/lotto_texts.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "features/tablegames/lotto/word_cards.h"
#include "features/tablegames/word_card_exchange.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

LottoGroup ReadGroup(TNetMsgReader& body) {
  LottoGroup g{};
  for (uint8_t& n : g) n = body.ReadByte();
  return g;
}

void WheelResult(TNetMsgReader& body, const char* ok, const char* failed) {
  TB_SelectNumForm::Open();
  const uint8_t result = body.ReadByte();
  if (result == 1) TellPlayer(LottoGbk(ok));
  if (result == 2) TellPlayer(LottoGbk(failed));
}

void DrawNews(TNetMsgReader& body) {
  TB_SelectNumForm::Open();
  TB_SelectNumForm* f = qel_SelectNumForm;
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1:
      if (f) f->FDrawNo = body.ReadWord();
      return;
    case 2:
      LottoChatLine(LottoGbk("乐透讯息:第") + std::to_string(body.ReadWord()) +
                    LottoGbk("期乐透彩即将开奖"));
      return;
    case 3: {
      const uint8_t position = body.ReadByte();
      const uint8_t number = body.ReadByte();
      LottoChatLine(LottoGbk("第") + std::to_string(position) + LottoGbk("个号码为：") +
                    std::to_string(number));
      return;
    }
    case 4: {
      const uint16_t draw = body.ReadWord();
      LottoDrawResult r{};
      for (uint8_t& n : r) n = body.ReadByte();
      if (f && draw == f->FDrawNo) {
        f->FSaleClosed = 1;
        TB_Num_Gift_Form::Close();
        f->CloseTicket();
      }
      ShowLottoDrawResult(draw, r);
      return;
    }
    case 5: {
      const uint8_t b = body.ReadByte();
      if (f && b <= 1) f->FSaleClosed = b;
      return;
    }
    default:
      return;
  }
}

}  // namespace

void HandleNumberLotteryMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 31: {
      // The four bytes after the count are not the purse: the money a
      // purchase costs comes with the role's own attribute message.
      const uint16_t count = body.ReadWord();
      body.ReadInt32();
      const LottoGroup g = ReadGroup(body);
      TB_SelectNumForm::Open();
      TB_SelectNumForm* f = qel_SelectNumForm;
      if (f) f->FOwnPickCount = count;
      TellPlayer(LottoGbk("购买玩家选号成功"));
      TellPlayer(LottoGbk("您的玩家选号已有") + std::to_string(count) + LottoGbk("组"));
      if (f) f->AddGroup(g);
      return;
    }
    case 32: {
      const uint16_t count = body.ReadWord();
      body.ReadInt32();
      body.ReadWord();
      TB_SelectNumForm::Open();
      TB_SelectNumForm* f = qel_SelectNumForm;
      if (f) f->FComputerPickCount = count;
      TellPlayer(LottoGbk("购买电脑选号成功"));
      TellPlayer(LottoGbk("您的电脑选号已有") + std::to_string(count) + LottoGbk("组"));
      while (body.Remaining() >= 6) {
        const LottoGroup g = ReadGroup(body);
        if (f) f->AddGroup(g);
      }
      return;
    }
    case 33:
      return WheelResult(body, "购买连碰包牌成功", "购买连碰包牌失败");
    case 34:
      return WheelResult(body, "购买聪明包牌成功", "购买聪明包牌失败");
    case 35:
      return WheelResult(body, "购买组合包牌成功", "购买组合包牌失败");
    case 36: {
      body.ReadWord();
      const uint16_t n = body.ReadWord();
      const std::string rest = body.ReadRest();
      TB_Num_Gift_Form::Open();
      if (qel_NumGiftForm) qel_NumGiftForm->SetDrawResults(n, rest);
      return;
    }
    case 37:
      return DrawNews(body);
    case 38: {
      body.ReadWord();
      const uint8_t kind = body.ReadByte();
      const uint16_t count = body.ReadWord();
      const std::string records = body.ReadRest();
      // The result is for a claim the player asked for: with the claim
      // window gone it is shown only while the draw plays.
      if (qel_NumGiftForm) TB_Num_Gift_Form::Open();
      if (qel_LotteryAnim && qel_LotteryAnim->Visible) {
        if (qel_LottoDataForm) qel_LottoDataForm->ShowPurchases(kind, records, count);
        return;
      }
      if (qel_NumGiftForm) qel_NumGiftForm->ShowPurchases(kind, count, records);
      return;
    }
    case 39: {
      body.ReadWord();
      body.Skip(4);
      const char* last = "";
      while (body.Remaining() >= 33) {
        const uint8_t kind = body.ReadByte();
        body.Skip(32);
        static const char* const kTexts[6] = {"",
                                              "自选号码兑奖成功",
                                              "电脑号码兑奖成功",
                                              "连碰包牌兑奖成功",
                                              "聪明包牌兑奖成功",
                                              "组合包牌兑奖成功"};
        // A kind outside 1..5 names nothing of its own: it repeats the
        // previous record's notice, as the server's client always did.
        if (kind >= 1 && kind <= 5) last = kTexts[kind];
        if (*last) TellPlayer(LottoGbk(last));
      }
      return;
    }
    case 40:
      TellPlayer(LottoGbk("第") + std::to_string(body.ReadWord()) +
                     LottoGbk("期的奖已经兑过了"));
      return;
    case 41: {
      const uint16_t draw = body.ReadWord();
      const std::string rest = body.ReadRest();
      // Only a claim window the player opened takes the text.
      if (!qel_NumGiftForm) return;
      TB_Num_Gift_Form::Open();
      qel_NumGiftForm->ShowPrizePool(draw, rest);
      return;
    }
    case 42: {
      // A negative quantity ends the handling there: the ones before it are
      // kept and the exchange window does not open.
      for (size_t i = 0; i < 4; ++i) {
        const int32_t v = body.ReadInt32();
        if (v < 0) return;
        if (qel_ControlForm) qel_ControlForm->FLottoPrizeQuantities[i] = v;
      }
      TDosk_Lotto2::OpenExchange();
      return;
    }
    default:
      return;
  }
}

void HandleWordCardMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const auto inView = [](int32_t id) { return qel_Mans && qel_Mans->IndexOfMan(id) >= 0; };
  const auto openShown = [] {
    if (qel_ChangeWordForm) return;
    TB_ChangeWordForm::Open();
    if (qel_ChangeWordForm) qel_ChangeWordForm->ShowWindow();
  };
  switch (sub) {
    case 11:
      if (WordTradeFlag) {
        TB_ChangeWordForm::Open();
        if (!qel_ChangeWordForm) return;
        qel_ChangeWordForm->LoadCounts(body);
        qel_ChangeWordForm->ShowWindow();
      } else {
        TB_ChangeGiftForm::Open();
        if (!qel_ChangeGiftForm) return;
        qel_ChangeGiftForm->LoadCounts(body);
        qel_ChangeGiftForm->ShowWindow();
      }
      return;
    case 12: {
      const uint8_t result = body.ReadByte();
      const uint8_t word = body.ReadByte();
      if (result == 2) return TellPlayer(LottoGbk("彩球卡储值失败"));
      if (result != 1) return;
      TB_ChangeGiftForm::Open();
      if (word >= 1 && word <= 17 && qel_ChangeGiftForm)
        qel_ChangeGiftForm->AddStoredWord(word - 1);
      if (word == 18) TB_ChooseWordForm::Open();
      return;
    }
    case 14: {
      const uint8_t result = body.ReadByte();
      if (result == 1) TellPlayer(LottoGbk("兑奖成功"));
      if (result == 2) TellPlayer(LottoGbk("兑奖失败"));
      return;
    }
    case 15: {
      const int32_t inviter = body.ReadInt32();
      if (!inView(inviter) || !qel_OKCancelForm) return;
      const Tqel_Man* m = qel_Mans->GetMan(qel_Mans->IndexOfMan(inviter));
      qel_OKCancelForm->Ask(
          inviter, (m ? m->GetName() : std::string()) + LottoGbk("想与你换彩球卡，是否同意？"),
          [](bool ok, int32_t id) {
            if (qel_Role1) WordCardExchangeCallback(*qel_Role1, ok, id);
          });
      return;
    }
    case 16: {
      const int32_t asked = body.ReadInt32();
      const uint8_t result = body.ReadByte();
      if (!inView(asked)) return;
      if (result == 2) return TellPlayer(LottoGbk("拒绝与你换彩球卡"));
      if (result != 1) return;
      WordTradeFlag = true;
      TB_ChangeWordForm::Open();
      if (qel_ChangeWordForm) qel_ChangeWordForm->SetPartnerName(asked);
      if (qel_MsgSender) qel_MsgSender->SendWordCardQuery();
      return;
    }
    case 17: {
      openShown();
      TB_ChangeWordForm* f = qel_ChangeWordForm;
      if (!f) return;
      f->ClearList(1);
      while (body.Remaining() >= 3) {
        const uint8_t w = body.ReadByte();
        const uint16_t n = body.ReadWord();
        if (w == 0) break;
        if (w <= kWordCount) f->SetPartnerWord(w - 1, n);
      }
      f->ResetConfirmations();
      return;
    }
    case 18:
      if (!qel_ChangeWordForm) return;
      TellPlayer(LottoGbk("对方已经再度确认了"));
      qel_ChangeWordForm->MarkTraded(1);
      return;
    case 19: {
      const uint8_t result = body.ReadByte();
      // The trade flag stays: only the command that opens the gift window
      // clears it.
      TB_ChangeWordForm::Close();
      if (result == 1) TellPlayer(LottoGbk("交易成功"));
      if (result == 0 || result == 2) TellPlayer(LottoGbk("交易取消"));
      return;
    }
    case 20: {
      const int32_t id = body.ReadInt32();
      if (!qel_ChangeWordForm || !inView(id)) return;
      const bool own = qel_Role1 && id == qel_Role1->FRoleId;
      qel_ChangeWordForm->MarkConfirmed(own ? 0 : 1);
      TellPlayer(LottoGbk("对方已经确认了"));
      return;
    }
    case 22: {
      const uint32_t amount = body.ReadUInt32();
      openShown();
      if (!qel_ChangeWordForm) return;
      qel_ChangeWordForm->SetPartnerMoney(1, amount);
      qel_ChangeWordForm->ResetConfirmations();
      return;
    }
    default:
      return;
  }
}

void HandleLottoEventDraw(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  stage.FLottoEventDrawNo = body.ReadWord();
}

void RegisterLottoMessages(TClientRegistry& registry) {
  registry.AddSubRoute(151, 11, 30, &HandleWordCardMessage, "HandleWordCardMessage");
  registry.AddSubRoute(151, 31, 50, &HandleNumberLotteryMessage, "HandleNumberLotteryMessage");
  registry.AddSubRoute(188, 78, 78, &HandleLottoEventDraw, "HandleLottoEventDraw");
}
