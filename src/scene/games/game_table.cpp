#include "scene/games/game_table.h"

TGameRow GameRowOf(int32_t n) {
  switch (n) {
    case 1:
    case 62:
      return {"TPelk_DrinkWine", 1, 150};
    case 2:
      return {"THitLight", 0, 0};
    case 18:  // the level is chosen by the start
      return {"THitLight", 3, 0};
    case 46:
      return {"THitLight", 0, 1};
    case 3:
      return {"TPlayer+TEnemyFight"};
    case 4:
      return {"TFlyStone+TPlayerJump"};
    case 5:  // the level is chosen by the start
      return {"TBird", 2, 0};
    case 25:
    case 64:
      return {"TBird", 5, 0};
    case 6:  // the level is chosen by the start
      return {"TMorv_Paper", 1, 0};
    case 26:
    case 51:
    case 63:
      return {"TMorv_Paper", 1, 0};
    case 7:
    case 49:
      return {"TPoison"};
    case 8:
      return {"TBigEagle"};
    case 9:
    case 19:
      return {"Tzuvy_CarveBee"};
    case 11:
    case 53:
      return {"TLorn_CatchFishHandle"};
    case 12:
    case 54:
      return {"CFruit"};
    case 13:
      return {"CBee"};
    case 14:
      return {"TLorn_CatchManHandle", 0, 0};
    case 47:
      return {"TLorn_CatchManHandle", 1, 0};
    case 48:
      return {"TLorn_CatchManHandle", 2, 0};
    case 52:
      return {"TLorn_CatchManHandle", 3, 0};
    case 60:
      return {"TLorn_CatchManHandle", 4, 0};
    case 15:
      return {"TLorn_FireToadHandle"};
    case 16:
      return {"TPelk_Hos"};
    case 20:
      return {"Tzuvy_MagicBall", 0, 0};
    case 21:
      return {"Tquov_OddEvenGame"};
    case 22:
      return {"TDOSK_WantCake"};
    case 23:
      return {"Tquov_FindDirtDollGame"};
    case 24:
      return {"TMorv_Jigsaw", 0, 0};
    case 33:
      return {"TMorv_Jigsaw", 1, 0};
    case 34:
      return {"TMorv_Jigsaw", 2, 0};
    case 35:
      return {"TMorv_Jigsaw", 3, 0};
    case 50:
      return {"TMorv_Jigsaw", 1, 0};
    case 27:
      return {"Tekto_FlapFly"};
    case 28:
      return {"TVosk_FastBlade"};
    case 29:
      return {"Tquov_InterForce"};
    case 30:
    case 61:
      return {"Tquov_KillAssassin"};
    case 31:
      return {"Tquov_PassRiver"};
    case 32:
      return {"TPalvo_FindError"};
    case 36:
      return {"TB_GoGame"};
    case 37:
      return {"Tquov_ChessMan"};
    case 38:
      return {"TDOSK_Mj"};
    case 39:
      return {"TB_GoBang"};
    case 55:
      return {"THobb_ChessMJ", 10, 0};
    case 56:
      return {"THobb_Poker"};
    case 57:
      return {"THobb_TrainShark"};
    case 58:
      return {"THobb_SharkGame"};
    case 59:
      return {"THobb_SharkRace"};
    default:  // 10, 17, 40..45 and numbers outside 1..64
      return {};
  }
}

bool GameStartAnnounced(int32_t n) {
  if (n >= 36 && n <= 45) return false;
  if (n == 49 || n == 50 || n == 51 || n == 55 || n == 56) return false;
  return !(n >= 61 && n <= 64);
}

bool GameKeepsObject(int32_t n) {
  return n == 19 || n == 20 || n == 38 || (n >= 55 && n <= 59);
}

bool IsTableGame(int32_t n) {
  return (n >= 36 && n <= 39) || (n >= 55 && n <= 59);
}
