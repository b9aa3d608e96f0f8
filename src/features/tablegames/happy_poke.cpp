#include "features/tablegames/happy_poke.h"

#include <string>

#include "app/table_game_services.h"
#include "net/qel_msg_sender.h"

TDosk_HappyPoke* qel_HappyPoke = nullptr;

void TDosk_HappyPoke::CloseWindow() {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(std::string("\x31\x47", 2));
  if (qel_HappyPoke == this) qel_HappyPoke = nullptr;
  delete this;
}

void CloseHappyPokeBoard() {
  if (qel_HappyPoke) qel_HappyPoke->CloseWindow();
}
