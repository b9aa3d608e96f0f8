#include "features/tablegames/hobb/hobb_messages.h"

#include "features/tablegames/hobb/chess_mj.h"
#include "features/tablegames/hobb/poker.h"
#include "features/tablegames/table_common.h"
#include "net/net_common.h"

using namespace tablegames;

bool IsHobbSubCode(uint8_t sub) {
  return (sub >= 186 && sub <= 197) || (sub >= 199 && sub <= 206);
}

void HandleHobbMessage(uint8_t sub, TNetMsgReader& body) {
  if (sub >= 186 && sub <= 197) {
    CallGame<THobb_ChessMJ>([&](THobb_ChessMJ& g) {
      switch (sub) {
        case 186:
          g.HandleSeats(body);
          break;
        case 187:
          g.HandleStart();
          break;
        case 188:
          g.HandleDealer(body);
          break;
        case 189:
          g.HandleChips(body);
          break;
        case 190:
          g.HandleDeal(body);
          break;
        case 191:
          g.HandleTurn(body);
          break;
        case 192:
          g.HandleWin(body);
          break;
        case 193:
          g.HandleTaken(body);
          break;
        case 194:
          g.HandleOwnPiece(body);
          break;
        case 195:
          g.HandleDiscard(body);
          break;
        case 196:
          g.HandleReveal(body);
          break;
        default:
          g.HandleEmote(body);
          break;
      }
    });
    return;
  }
  CallGame<THobb_Poker>([&](THobb_Poker& g) {
    switch (sub) {
      case 199:
        g.HandleSeats(body);
        break;
      case 200:
        g.HandleTableState(body);
        break;
      case 201:
        g.HandleChips(body);
        break;
      case 202:
        g.HandleDeal(body);
        break;
      case 203:
        g.HandleTurn(body);
        break;
      case 204:
        g.HandleWin(body);
        break;
      case 205:
        g.HandlePlay(body);
        break;
      case 206:
        g.HandleEmote(body);
        break;
      default:
        break;
    }
  });
}

bool HobbEndMessage(uint8_t game, TNetMsgReader& body) {
  if (game == kTileGame && RunningGame<THobb_ChessMJ>()) {
    CallGame<THobb_ChessMJ>([&](THobb_ChessMJ& g) { g.HandleEndMessage(body); });
    return true;
  }
  if (game == kCardGame && RunningGame<THobb_Poker>()) {
    CallGame<THobb_Poker>([&](THobb_Poker& g) { g.HandleEndMessage(body); });
    return true;
  }
  return false;
}
