#include "features/tablegames/word_card_exchange.h"

#include "net/qel_msg_sender.h"

bool WordTradeFlag = false;

void WordCardExchangeCallback(Tqel_Role&, bool accepted, int32_t partnerId) {
  if (!qel_MsgSender) return;
  qel_MsgSender->SendCode162Sub5(partnerId, accepted ? 1 : 2);
  if (!accepted) return;
  WordTradeFlag = true;
  qel_MsgSender->SendWordCardQuery();
}
