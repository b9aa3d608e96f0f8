#include "features/tablegames/table_common.h"

#include "app/stage_ctrl.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/world_services.h"

namespace tablegames {

namespace {
constexpr TKindRow kKinds[6] = {
    {"围棋", 2, 16, "amuse02"},     {"象棋", 2, 16, "amuse02"},
    {"麻将", 4, 40, "amuse03"},     {"五子棋", 2, 16, "amuse02"},
    {"象棋麻将", 4, 40, "amuse03"}, {"步步高升", 4, 40, "amuse03"},
};
constexpr uint8_t kLeaveSub = 190, kListSub = 22;
}  // namespace

const TKindRow& KindRow(uint8_t kind) {
  return kKinds[kind >= 1 && kind <= 6 ? kind - 1 : 0];
}

int32_t GameNumberOfKind(uint8_t kind) {
  static constexpr int32_t kNumbers[7] = {0, 36, 37, 38, 39, 55, 56};
  return kind <= 6 ? kNumbers[kind] : 0;
}

int32_t OwnRoleId() {
  return qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
}

namespace {
const Tqel_Player* Player(int32_t roleId) {
  if (!qel_Players || roleId == 0) return nullptr;
  const int i = qel_Players->IndexOfPlayer(roleId);
  return i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
}
}  // namespace

std::string PlayerName(int32_t roleId) {
  const Tqel_Player* p = Player(roleId);
  return p ? p->GetName() : std::string();
}

bool PlayerKnown(int32_t roleId) {
  return Player(roleId) != nullptr;
}

uint8_t PlayerFace(int32_t roleId) {
  const Tqel_Player* p = Player(roleId);
  return p ? p->FBodyFigure : 0;
}

std::string CoinName(uint8_t coin) {
  return Gbk(coin == 2 ? "娱乐币" : "苍澜币");
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string CutGbk(const std::string& gbk, size_t n) {
  size_t i = 0;
  while (i < gbk.size()) {
    const size_t step = static_cast<uint8_t>(gbk[i]) >= 0x81 && i + 1 < gbk.size() ? 2 : 1;
    if (i + step > n) break;
    i += step;
  }
  return gbk.substr(0, i);
}

std::string PadGbk(const std::string& gbk, size_t n) {
  std::string s = CutGbk(gbk, n);
  s.resize(n, ' ');
  return s;
}

void SendTable(uint8_t sub, const std::string& bytes) {
  if (qel_MsgSender) qel_MsgSender->SendCode152(sub, bytes);
}

void SendLeaveTable() {
  const uint8_t table = qel_SceneCtrl ? qel_SceneCtrl->FTableNo : 0;
  SendTable(kLeaveSub, std::string{char(table), char(3)});
  SendTable(kListSub, std::string{char(5), char(0)});
}

}  // namespace tablegames

namespace tablegames {

std::string StakeText(uint8_t kind, uint8_t coin, uint8_t index) {
  static constexpr const char* kTile[2][4] = {
      {"底   5000 - 台  1000", "底  10000 - 台  2000", "底  50000 - 台 10000",
       "底 100000 - 台 20000"},
      {"底   5 - 台  1", "底  10 - 台  2", "底  50 - 台 10", "底 100 - 台 20"}};
  static constexpr const char* kCard[2][4] = {
      {"一张牌 2000", "一张牌 4000", "一张牌 6000", "一张牌 8000"},
      {"一张牌 2", "一张牌 4", "一张牌 6", "一张牌 8"}};
  if (index < 1 || index > 4) return {};
  const int c = coin == 2 ? 1 : 0;
  if (kind == kTileGame) return Gbk(kTile[c][index - 1]);
  if (kind == kCardGame) return Gbk(kCard[c][index - 1]);
  return {};
}

}  // namespace tablegames
