#include "features/tablegames/boardgames/chess_messages.h"

#include "features/tablegames/boardgames/chinese_chess.h"
#include "features/tablegames/table_common.h"
#include "net/net_common.h"

using namespace tablegames;

namespace {
// The fixed body length of each sub-code from 70 (70's fourth byte is
// optional).
constexpr size_t kBodySize[9] = {3, 0, 0, 1, 5, 6, 12, 0, 0};
}  // namespace

bool IsChessSubCode(uint8_t sub) {
  return sub >= 70 && sub <= 78;
}

void HandleChessMessage(uint8_t sub, TNetMsgReader& body) {
  if (!IsChessSubCode(sub) || body.Remaining() < kBodySize[sub - 70]) return;
  CallGame<Tquov_ChessMan>([&](Tquov_ChessMan& g) {
    switch (sub) {
      case 70: {
        const uint8_t piece = body.ReadByte(), from = body.ReadByte(), to = body.ReadByte();
        const uint8_t captured = body.Remaining() >= 1 ? body.ReadByte() : 0;
        g.OpponentMove(piece, from, to, captured);
        return;
      }
      case 71: g.FLost = true; return;
      case 72: g.FDrawOffered = true; return;
      case 73: g.DrawAnswer(body.ReadByte()); return;
      case 74: {
        const int32_t player = body.ReadInt32();
        g.Result(player, body.ReadByte());
        return;
      }
      case 75: {
        const uint16_t firstUsed = body.ReadWord();
        const uint8_t firstMoves = body.ReadByte();
        const uint16_t secondUsed = body.ReadWord();
        g.ClockSync(firstUsed, firstMoves, secondUsed, body.ReadByte());
        return;
      }
      case 76: {
        const int32_t first = body.ReadInt32(), seat1 = body.ReadInt32();
        g.NewGame(first, seat1, body.ReadInt32());
        return;
      }
      case 77: g.FAskContinue = true; return;
      case 78: g.FCheck = true; return;
      default: return;
    }
  });
}

bool ChessCommonEnd(TNetMsgReader& body) {
  if (!RunningGame<Tquov_ChessMan>() || body.Remaining() < 5) return false;
  const int32_t player = body.ReadInt32();
  const uint8_t reason = body.ReadByte();
  CallGame<Tquov_ChessMan>([&](Tquov_ChessMan& g) { g.HandleEndMessage(player, reason); });
  return true;
}
