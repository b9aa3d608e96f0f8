#pragma once
// What the game-table hall, its dialogs and the board games share: the hall
// game kinds, the own role id, names and faces from the online-player list,
// the coin names, notices, and the requests of the table family (0x98).
#include <cstdint>
#include <string>

#include "scene/scene_ctrl.h"

namespace tablegames {

// Hall game kinds.
constexpr uint8_t kGo = 1, kChess = 2, kMahjong = 3, kGobang = 4, kTileGame = 5, kCardGame = 6;
constexpr int32_t kMaxTable = 96;

// The kind's title, seats per table and table count; a kind outside 1..6
// reads as Go's.
struct TKindRow {
  const char* Title;
  uint8_t Seats;
  uint8_t Tables;
  const char* TablePicture;
};
const TKindRow& KindRow(uint8_t kind);
// The scene's game number of a hall kind (1 -> 36, 4 -> 39, ...), 0 none.
int32_t GameNumberOfKind(uint8_t kind);

int32_t OwnRoleId();
// The name and face of an online player; empty and 0 when the list does
// not know him.
std::string PlayerName(int32_t roleId);
bool PlayerKnown(int32_t roleId);
uint8_t PlayerFace(int32_t roleId);
// The coin name of a coin byte, GBK; 0 reads as 1.
std::string CoinName(uint8_t coin);
// The text in GBK from the UTF-8 in the sources.
std::string Gbk(const char* utf8);
// The first n bytes of a GBK text, never cutting a two-byte character.
std::string CutGbk(const std::string& gbk, size_t n);
// The text left-justified and padded with spaces to n bytes, cut at n.
std::string PadGbk(const std::string& gbk, size_t n);

// 0x98 requests.
void SendTable(uint8_t sub, const std::string& bytes);
// The two leave requests of a board game (0xBE table 3, then 0x16 5 0).
void SendLeaveTable();

// The running game of that class, nil when the slot holds another.
template <class T>
T* RunningGame() {
  if (!qel_SceneCtrl || !qel_SceneCtrl->FGame) return nullptr;
  return dynamic_cast<T*>(qel_SceneCtrl->FGame.get());
}
// Runs f on the running game of that class inside the scene's game-call
// guard; nothing when the slot holds another class.
template <class T, class F>
void CallGame(F&& f) {
  if (!RunningGame<T>()) return;
  qel_SceneCtrl->CallRunningGame([&](TSceneGame& g) {
    if (auto* t = dynamic_cast<T*>(&g)) f(*t);
  });
}

}  // namespace tablegames

namespace tablegames {
// The stake text of a tile-game (kind 5) or card-game (kind 6) table by its
// coin and stake index 1..4, GBK; empty for another kind or index.
std::string StakeText(uint8_t kind, uint8_t coin, uint8_t index);
}  // namespace tablegames
