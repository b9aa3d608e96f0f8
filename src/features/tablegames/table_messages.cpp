#include "features/tablegames/table_messages.h"

#include <algorithm>
#include <vector>

#include "features/tablegames/boardgames/chess_messages.h"
#include "features/tablegames/casino.h"
#include "features/tablegames/casino_menu.h"
#include "features/tablegames/go_game.h"
#include "features/tablegames/hobb/hobb_messages.h"
#include "features/tablegames/gobang.h"
#include "features/tablegames/table_common.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

using namespace tablegames;

namespace {

void OpenHall() {
  if (qel_Casino) return;
  uint8_t kind = qel_CommandForm ? qel_CommandForm->FPendingHallKind : 0;
  if (qel_CommandForm) qel_CommandForm->FPendingHallKind = 0;
  if (kind < 1 || kind > 6) kind = kGo;
  qel_Casino = new TMorv_Casino();
  qel_Casino->Prepare(kind);
  if (qel_MenuHandler) {
    qel_MenuHandler->AddWindow(qel_Casino);
    qel_MenuHandler->SetFocus(qel_Casino);
  }
}

void PlayerLeftTable(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  const uint8_t kind = body.ReadByte(), table = body.ReadByte();
  const int32_t id = body.ReadInt32();
  if (qel_Casino) qel_Casino->SeatLeft(kind, table, id);
  if (!qel_SceneCtrl) return;
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  const auto& seats = scene.FTableSeats;
  const int32_t n = scene.FGameNo;
  const bool tableGame = (n >= 36 && n <= 39) || n == 55;
  if (scene.FSceneKind != kSceneKindGame || seats.empty() || id == OwnRoleId() || !tableGame ||
      std::find(seats.begin(), seats.end(), id) == seats.end() || !scene.FGame)
    return;
  scene.EndMiniGame();
  PostNotice(Gbk("对方已离开此局"));
}

void CommonEnd(TNetMsgReader& body) {
  if (body.Remaining() < 1) return;
  const std::string rest = body.ReadRest();
  TNetMsgReader in(rest);
  const uint8_t game = static_cast<uint8_t>(rest[0]);
  if (game == kGo && RunningGame<TB_GoGame>()) {
    CallGame<TB_GoGame>([&](TB_GoGame& g) { g.HandleEndMessage(in); });
    return;
  }
  if (game == kGobang && RunningGame<TB_GoBang>()) {
    CallGame<TB_GoBang>([&](TB_GoBang& g) { g.HandleEndMessage(in); });
    return;
  }
  if (game == kChess) {
    const std::string body = rest.substr(1);
    TNetMsgReader chess(body);
    if (ChessCommonEnd(chess)) return;
  }
  if (HobbEndMessage(game, in)) return;
  if (game != kGo && game != kChess && game != kGobang && game != kTileGame && game != kCardGame)
    return;
  // No game object: the notice alone, named from the online-player list.
  if (rest.size() < 6) return;
  in.ReadByte();
  const int32_t id = in.ReadInt32();
  const uint8_t reason = in.ReadByte();
  std::string name = PlayerName(id);
  if (reason == 1) name += Gbk("筹码不足，无法进行游戏...");
  if (reason == 2) name += Gbk("离开游戏");
  PostNotice(name);
}

}  // namespace

bool IsTableGameSubCode(uint8_t sub) {
  return (sub >= 32 && sub <= 43 && sub != 34) || (sub >= 100 && sub <= 119) || sub == 198;
}

void HandleTableGameMessage(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 32:
      OpenHall();
      qel_Casino->ShowTables(body);
      return;
    case 33: {
      if (body.Remaining() < 7) return;
      body.Skip(2);
      const int32_t id = body.ReadInt32();
      const uint8_t result = body.ReadByte();
      // A claim naming no role is no claim: neither its notice nor its
      // dialog.
      if (id < 0) return;
      if (result != 1) {
        if (qel_Casino) qel_Casino->FBrowsing = true;
        PostNotice(Gbk("此桌已经有人开局"));
      } else if (id == OwnRoleId()) {
        OpenCasinoMenu(2);
      }
      return;
    }
    case 35: {
      if (body.Remaining() < 1) return;
      if (body.ReadByte() != 1) {
        if (qel_Casino) qel_Casino->FBrowsing = true;
        PostNotice(Gbk("开桌失败"));
        return;
      }
      if (qel_Casino) qel_Casino->OpenTable(body);
      return;
    }
    case 36: {
      if (body.Remaining() < 1) return;
      const uint8_t result = body.ReadByte();
      PostNotice(Gbk(result != 0 ? "加入成功" : "加入失败"));
      if (qel_Casino) qel_Casino->JoinAnswered(result);
      return;
    }
    case 37:
    case 39:
    case 40: {
      if (body.Remaining() < 2 || !qel_Casino) return;
      const uint8_t kind = body.ReadByte(), table = body.ReadByte();
      if (sub == 37 && body.Remaining() >= 4) qel_Casino->SeatTaken(kind, table, body.ReadInt32());
      if (sub == 39) qel_Casino->GameStarts(kind, table);
      if (sub == 40) qel_Casino->TableClosed(kind, table);
      return;
    }
    case 38:
      PlayerLeftTable(body);
      return;
    case 41:
    case 42: {
      if (body.Remaining() < 1 || !qel_Casino) return;
      const uint8_t kind = body.ReadByte();
      if (sub == 42) {
        if (body.Remaining() < 5) return;
        const int32_t id = body.ReadInt32();
        if (body.ReadByte() == 1)
          qel_Casino->PlayersEntered(kind, {id});
        else
          qel_Casino->PlayerLeft(kind, id);
        return;
      }
      std::vector<int32_t> ids;
      while (body.Remaining() >= 4) ids.push_back(body.ReadInt32());
      qel_Casino->PlayersEntered(kind, ids);
      return;
    }
    case 43:
      // The own chips, sent with 60000 added as every signed amount of the
      // tables.
      if (body.Remaining() < 4 || !qel_Role1) return;
      qel_Role1->FCasinoChips = static_cast<int32_t>(int64_t{body.ReadInt32()} - 60000);
      return;
    case 100: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.NewGame(body); });
    case 101: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.ApplyMove(body); });
    case 102: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.RemoveStones(body); });
    case 103: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.ApplyPass(body); });
    case 104: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.ApplyState(body); });
    case 105: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.ShowResult(); });
    case 106: return CallGame<TB_GoGame>([&](TB_GoGame& g) { g.SetKoPoint(body); });
    case 110: return CallGame<TB_GoBang>([&](TB_GoBang& g) { g.NewGame(body); });
    case 111: return CallGame<TB_GoBang>([&](TB_GoBang& g) { g.ApplyMove(body); });
    case 112: return CallGame<TB_GoBang>([&](TB_GoBang& g) { g.DeclareWinner(body); });
    case 113: return CallGame<TB_GoBang>([&](TB_GoBang& g) { g.ApplyState(body); });
    case 114: return CallGame<TB_GoBang>([&](TB_GoBang& g) { g.ShowResult(); });
    case 198:
      CommonEnd(body);
      return;
    default:
      return;
  }
}
