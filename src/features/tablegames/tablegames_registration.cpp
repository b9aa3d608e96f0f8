// The table-games area: the makers of the board, mahjong, tile and card tables, the hall's
// window classes, and the owner of the lobby service that command 2024
// and the input routing ask.
#include "features/tablegames/boardgames/chinese_chess.h"
#include "features/tablegames/casino.h"
#include "features/tablegames/chance/chance_messages.h"
#include "features/tablegames/casino_menu.h"
#include "features/tablegames/dice/dice_messages.h"
#include "features/tablegames/go_game.h"
#include "features/tablegames/gobang.h"
#include "features/tablegames/hobb/chess_mj.h"
#include "features/tablegames/hobb/poker.h"
#include "features/tablegames/hobb/shark_messages.h"
#include "features/tablegames/lotto/lotto_draw.h"
#include "features/tablegames/lotto/lotto_messages.h"
#include "features/tablegames/lotto/lotto_prize.h"
#include "features/tablegames/lotto/lotto_ticket_form.h"
#include "features/tablegames/lotto/word_cards.h"
#include "features/tablegames/mahjong/mj_table.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "windows/command/command_form.h"
#include "windows/command/lobby_service.h"

namespace {

class TLobbyOwner : public TLobbyService {
 public:
  void OpenGameKindMenu() override { OpenCasinoMenu(1); }
  Tqel_GrBasic* HallWindow() const override { return qel_Casino; }
  Tqel_GrBasic* MenuWindow() const override { return qel_CasinoMenu; }
};

}  // namespace

void RegisterTableGames(TClientRegistry& registry) {
  static TLobbyOwner lobby;
  qel_LobbyService = &lobby;
  SetMiniGameMaker("TB_GoGame", [](const TMiniGameArgs&) { return std::make_unique<TB_GoGame>(); });
  SetMiniGameMaker("TB_GoBang", [](const TMiniGameArgs&) { return std::make_unique<TB_GoBang>(); });
  SetMiniGameMaker("Tquov_ChessMan",
                   [](const TMiniGameArgs&) { return std::make_unique<Tquov_ChessMan>(); });
  SetMiniGameMaker("TDOSK_Mj", [](const TMiniGameArgs&) { return std::make_unique<TDOSK_Mj>(); });
  SetMiniGameMaker("THobb_ChessMJ",
                   [](const TMiniGameArgs&) { return std::make_unique<THobb_ChessMJ>(); });
  SetMiniGameMaker("THobb_Poker", [](const TMiniGameArgs&) { return std::make_unique<THobb_Poker>(); });
  registry.AddWindowClass("TMorv_Casino", [] { return new TMorv_Casino(); });
  registry.AddWindowClass("TMorv_CasinoMenu", [] { return new TMorv_CasinoMenu(1); });
  // The hall and its dialog go quietly with the game stage.
  registry.AddGameStageEnd(&FreeHallWindows);
  RegisterDiceAndWordFlower(registry);
  RegisterSharkGames(registry);
  // The lotto and the word cards.
  RegisterLottoMessages(registry);
  registry.AddWindowClass("TB_SelectNumForm", [] { return new TB_SelectNumForm(); });
  registry.AddWindowClass("TB_SelectNumPop", [] { return new TB_SelectNumPop(); });
  registry.AddWindowClass("TB_LotteryAnim", [] { return new TB_LotteryAnim(); });
  registry.AddWindowClass("TB_DataForm", [] { return new TB_DataForm(); });
  registry.AddWindowClass("TB_Num_Gift_Form", [] { return new TB_Num_Gift_Form(); });
  registry.AddWindowClass("TDosk_Lotto2", [] { return new TDosk_Lotto2(); });
  registry.AddWindowClass("TB_ChangeGiftForm", [] { return new TB_ChangeGiftForm(); });
  registry.AddWindowClass("TB_ChooseWordForm", [] { return new TB_ChooseWordForm(); });
  registry.AddWindowClass("TB_ChangeWordForm", [] { return new TB_ChangeWordForm(); });
  CommandWindows().OpenWordCards = &OpenWordCards;
  registry.AddGameStageEnd([] {
    FreeLottoDrawWindows();
    FreeLottoClaimWindows();
    FreeLottoTicket();
    FreeWordCardWindows();
  });
  RegisterChanceGames(registry);
}
