#include "handlers/activity/cross_server_tables.h"

#include <algorithm>
#include <string>

#include "app/stage_ctrl.h"
#include "features/events/wcg_forms.h"
#include "features/growth/kf_manager.h"
#include "handlers/activity/activity_records.h"
#include "world/rules/server_name_prefix.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint8_t kActivity = 50;

enum : uint8_t {
  kSubSatDown = 47,
  kSubPlayerSat = 48,
  kSubPlayerStood = 49,
  kSubSeatState = 50,
  kSubSeatConfirm = 51,
  kSubPlayerRemoved = 52,
  kSubTableRule = 53,
  kSubTableCreated = 54,
  kSubTableClosed = 55,
  kSubMenData = 56,
  kSubLobbyTables = 57,
  kSubMenStats = 58,
  kSubHistory = 59,
  kSubCampOne = 60,
  kSubCampZero = 61,
  kSubShortNames = 63,
  kSubCustomArts = 64,
  kSubTableCounts = 65,
  kSubHistoryQuery = 68,
};

using Tables = TCrossServerTables;
constexpr size_t kSeats = 16, kSeatBytes = 7, kFirstSeat = 41;
constexpr size_t kIdAt = 2, kServerAt = 6, kTitleAt = 22, kPlayersAt = 39, kCapacityAt = 40;
constexpr size_t kServerChars = 15, kTitleChars = 16, kShortNameChars = 8;
constexpr int kPlayerNumbers = 200;
constexpr int32_t kFirstCustomArt = 10001, kLastCustomArt = 12400;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int32_t I32At(const std::string& rec, size_t at) {
  return lebytes::I32(lebytes::Bytes(rec), at);
}
void PutI32At(std::string& rec, size_t at, int32_t v) {
  std::string bytes;
  lebytes::PutI32(bytes, v);
  rec.replace(at, 4, bytes);
}

// A short string field: a length byte and up to chars bytes, the length
// clamped to the field.
std::string ShortField(const std::string& rec, size_t at, size_t chars) {
  const size_t length = std::min<size_t>(static_cast<uint8_t>(rec[at]), chars);
  return rec.substr(at + 1, length);
}
void PutShortField(std::string& rec, size_t at, size_t chars, const std::string& text) {
  const std::string cut = text.substr(0, std::min(text.size(), chars));
  rec[at] = static_cast<char>(cut.size());
  rec.replace(at + 1, chars, cut + std::string(chars - cut.size(), '\0'));
}

size_t SeatAt(uint8_t seat) {
  return kFirstSeat + kSeatBytes * (seat - 1u);
}

std::vector<std::string>& TableList(Tqel_StageCtrl& stage) {
  auto& t = stage.FActivity.CrossServer.Tables;
  if (t.empty()) t.assign(Tables::kTables + 1, std::string(Tables::kTableBytes, '\0'));
  return t;
}

// The record of a table id, 0 when none; an id of 0 names no table (it is
// the mark of a free record).
size_t FindTable(Tqel_StageCtrl& stage, int32_t id) {
  if (id == 0) return 0;
  auto& tables = TableList(stage);
  for (size_t i = 1; i <= Tables::kTables; ++i)
    if (I32At(tables[i], kIdAt) == id) return i;
  return 0;
}

Tqel_Man* OwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}

Tqel_Man* ManInView(int32_t id) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(id)) : nullptr;
}

// The own table's record; throws (ending the handling) without one, and
// for a seat outside 1..16.
std::string& OwnTable(Tqel_StageCtrl& stage) {
  const Tqel_Man* own = OwnMan();
  const uint16_t t = own ? own->FCrossTable : 0;
  if (t == 0 || t > Tables::kTables) throw ERangeError("no own table");
  return TableList(stage)[t];
}
uint8_t ReadSeat(TNetMsgReader& body) {
  const uint8_t seat = body.ReadByte();
  if (seat < 1 || seat > kSeats) throw ERangeError("seat outside 1..16");
  return seat;
}

void SetWindowConfirmed(const std::string& rec) {
  if (!qel_WCGSelParty) return;
  for (uint8_t s = 1; s <= kSeats; ++s)
    qel_WCGSelParty->FSlots[s].Closed = static_cast<uint8_t>(rec[SeatAt(s) + 6]);
}

void RefreshTableWindow() {
  if (!qel_WCGSelParty) return;
  qel_WCGSelParty->RefreshSeats();
  qel_WCGSelParty->RefreshButtons();
}

void ShowLobby() {
  if (!qel_WCGForm) return;
  qel_WCGForm->SetVisible(true);
  qel_WCGForm->RefreshList();
}

void RefreshVisibleLobby() {
  if (qel_WCGForm && qel_WCGForm->Visible) qel_WCGForm->RefreshList();
}

// The own character leaves his table: its window closes and the lobby
// comes back.
void LeaveOwnTable() {
  if (qel_WCGSelParty) qel_WCGSelParty->CloseWindow();
  if (Tqel_Man* own = OwnMan()) own->FCrossTable = 0;
  ShowLobby();
}

void WcgSatDown(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string rec = body.ReadBytes(Tables::kTableBytes);
  const size_t index = FindTable(stage, I32At(rec, kIdAt));
  Tqel_Man* own = OwnMan();
  if (index == 0 || !own) return;
  own->FCrossTable = static_cast<uint16_t>(index);
  TableList(stage)[index] = rec;
  SetWindowConfirmed(rec);
  if (qel_WCGForm) qel_WCGForm->SetVisible(false);
  if (!qel_WCGSelParty && qel_MenuHandler) {
    if (qel_Cursor) qel_Cursor->Reset();
    qel_WCGSelParty = new TDosk_WCGSelParty();
    qel_MenuHandler->AddWindow(qel_WCGSelParty);
    SetWindowConfirmed(rec);
  }
  RefreshTableWindow();
}

void WcgPlayerSat(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t seat = ReadSeat(body);
  std::string& rec = OwnTable(stage);
  PutI32At(rec, SeatAt(seat), id);
  rec[SeatAt(seat) + 4] = 1;
  const Tqel_Man* man = ManInView(id);
  if (!man || !qel_WCGSelParty) return;
  TellPlayer(man->GetName() + G("加入了此桌"));
  TWcgSeatView& view = qel_WCGSelParty->FSlots[seat];
  view.Name = man->GetName();
  view.Stats = man->FCrossStats;
  view.ServerShort = ShortenServerName(man->FServerName);
}

// A player stands up (49) or is removed (52) from a seat of the own table.
void SeatLeft(Tqel_StageCtrl& stage, TNetMsgReader& body, const char* noticeUtf8, bool removed) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t seat = ReadSeat(body);
  std::string& rec = OwnTable(stage);
  const bool wasConfirmed = rec[SeatAt(seat) + 6] != 0;
  PutI32At(rec, SeatAt(seat), 0);
  rec[SeatAt(seat) + 4] = 1;
  rec[SeatAt(seat) + 5] = 0;
  if (qel_WCGSelParty) {
    TellPlayer(qel_WCGSelParty->FSlots[seat].Name + G(noticeUtf8));
    qel_WCGSelParty->FSlots[seat] = TWcgSeatView{};
  }
  if (removed && I32At(rec, kIdAt) == stage.FOwnRoleId && !wasConfirmed && qel_MsgSender)
    qel_MsgSender->SendPrebuilt(std::string{49, 36, 2, static_cast<char>(seat)});
  if (id == stage.FOwnRoleId) LeaveOwnTable();
}

void WcgPlayerStood(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  SeatLeft(stage, body, "已离开此桌", false);
}
void WcgPlayerRemoved(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  SeatLeft(stage, body, "已被逐出此桌", true);
}

void WcgSeatState(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  body.ReadInt32();
  const uint8_t seat = ReadSeat(body);
  const uint8_t state = body.ReadByte();
  OwnTable(stage)[SeatAt(seat) + 4] = static_cast<char>(state);
}

void WcgSeatConfirm(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t seat = ReadSeat(body);
  const uint8_t confirmed = body.ReadByte() == 2 ? 1 : 0;
  OwnTable(stage)[SeatAt(seat) + 6] = static_cast<char>(confirmed);
  if (qel_WCGSelParty) qel_WCGSelParty->FSlots[seat].Closed = confirmed;
}

void WcgSeatCamp(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  body.ReadInt32();
  const uint8_t seat = ReadSeat(body);
  OwnTable(stage)[SeatAt(seat) + 5] = sub == kSubCampOne ? 1 : 0;
}

void WcgTableRule(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t rule = body.ReadByte();
  OwnTable(stage)[1] = static_cast<char>(rule);
  if (qel_WCGSelParty) qel_WCGSelParty->FMode = rule;
}

void WcgTableCreated(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t creator = body.ReadInt32();
  const uint8_t result = body.ReadByte();
  if (result == 2) {
    TellPlayer(G("创立游戏失败..."));
    return;
  }
  const std::string title = body.ReadRest();
  const Tqel_Man* man = ManInView(creator);
  if (result != 1 || !man) return;
  auto& tables = TableList(stage);
  for (size_t i = 1; i <= Tables::kTables; ++i) {
    std::string& rec = tables[i];
    if (I32At(rec, kIdAt) != 0) continue;
    rec.assign(Tables::kTableBytes, '\0');
    PutI32At(rec, kIdAt, creator);
    PutShortField(rec, kTitleAt, kTitleChars, title);
    rec[kCapacityAt] = static_cast<char>(kSeats);
    rec[kPlayersAt] = 1;
    PutShortField(rec, kServerAt, kServerChars, man->FServerName);
    PutI32At(rec, SeatAt(1), creator);
    rec[SeatAt(1) + 4] = 1;
    break;
  }
  RefreshVisibleLobby();
}

void WcgTableClosed(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const size_t index = FindTable(stage, id);
  if (index == 0) return;
  std::string& rec = TableList(stage)[index];
  const Tqel_Man* own = OwnMan();
  if (own && own->FCrossTable == index) {
    if (const Tqel_Man* creator = ManInView(id))
      TellPlayer(ShortField(rec, kServerAt, kServerChars) + "-" + creator->GetName() +
             G("关闭了此桌或战役已开始"));
    else
      TellPlayer(G("此战役已关闭"));
    rec.assign(Tables::kTableBytes, '\0');
    LeaveOwnTable();
    return;
  }
  rec.assign(Tables::kTableBytes, '\0');
}

// How many records of a list to read: what the count announces, as far as
// whole records remain in the body and the table holds.
size_t RecordsToRead(uint16_t count, const TNetMsgReader& body, size_t recordBytes, size_t tableSize) {
  return std::min({size_t{count}, body.Remaining() / recordBytes, tableSize});
}

constexpr size_t kMenDataBytes = 4 + 12 + 2 + kServerChars + 1;
constexpr size_t kLobbyEntryBytes = 4 + kServerChars + 1 + kTitleChars + 1 + 2;

void WcgMenData(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t announced = body.ReadWord();
  const size_t count = RecordsToRead(announced, body, kMenDataBytes, body.Remaining());
  for (size_t n = 0; n < count; ++n) {
    const int32_t id = body.ReadInt32();
    std::array<int32_t, 3> stats{};
    for (int32_t& s : stats) s = body.ReadInt32();
    const uint16_t number = body.ReadWord();
    const std::string server = body.ReadBytes(kServerChars + 1);
    Tqel_Man* man = ManInView(id);
    if (!man) continue;
    man->FCrossStats = stats;
    if (number >= 1 && number <= kPlayerNumbers) man->FCrossPlayer = number;
    man->FServerName = ShortField(server, 0, kServerChars);
  }
}

void WcgMenStats(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 14);
    const uint8_t* b = lebytes::Bytes(record);
    const int32_t id = lebytes::I32(b, 0);
    if (Tqel_Man* man = ManInView(id))
      man->FCrossStats = {lebytes::I32(b, 4), lebytes::I32(b, 8), lebytes::U16(b, 12)};
  }
}

void WcgLobbyTables(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t announced = body.ReadWord();
  auto& tables = TableList(stage);
  const size_t count = RecordsToRead(announced, body, kLobbyEntryBytes, Tables::kTables);
  size_t free = 1;
  for (size_t n = 0; n < count; ++n) {
    const int32_t id = body.ReadInt32();
    const std::string server = body.ReadBytes(kServerChars + 1);
    const std::string title = body.ReadBytes(kTitleChars + 1);
    const uint8_t players = body.ReadByte();
    const uint8_t capacity = body.ReadByte();
    while (free <= Tables::kTables && I32At(tables[free], kIdAt) != 0) ++free;
    if (free > Tables::kTables) return;
    std::string& rec = tables[free];
    PutShortField(rec, kServerAt, kServerChars, ShortField(server, 0, kServerChars));
    PutI32At(rec, kIdAt, id);
    rec[kCapacityAt] = static_cast<char>(capacity);
    rec[kPlayersAt] = static_cast<char>(players);
    PutShortField(rec, kTitleAt, kTitleChars, ShortField(title, 0, kTitleChars));
  }
}

// The whole 59-byte records of a history list, no more than announced and
// than the table holds.
std::string ReadHistoryRecords(TNetMsgReader& body, uint16_t announced, size_t& count) {
  count = RecordsToRead(announced, body, Tables::kHistoryBytes, Tables::kHistory);
  return body.ReadBytes(count * Tables::kHistoryBytes);
}

// Whether a history list holds all it announced, within the table.
bool HistoryComplete(uint16_t announced, size_t count) {
  return announced <= Tables::kHistory && count == announced;
}

TDosk_WCGHistoryForm* HistoryWindow() {
  if (!qel_WCGHistoryForm && qel_MenuHandler) {
    qel_WCGHistoryForm = new TDosk_WCGHistoryForm();
    qel_MenuHandler->AddWindow(qel_WCGHistoryForm);
  }
  return qel_WCGHistoryForm;
}

void WcgHistory(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  size_t count = 0;
  const uint16_t announced = body.ReadWord();
  const std::string records = ReadHistoryRecords(body, announced, count);
  auto& history = stage.FActivity.CrossServer.History;
  history.assign(Tables::kHistory, std::string(Tables::kHistoryBytes, '\0'));
  for (size_t i = 0; i < count; ++i)
    history[i] = records.substr(i * Tables::kHistoryBytes, Tables::kHistoryBytes);
  // More records than the table holds, or a body short of the count, ends
  // the message with what was copied: no window.
  if (!HistoryComplete(announced, count)) return;
  if (TDosk_WCGHistoryForm* w = HistoryWindow()) {
    if (count > 199)
      w->ShowTable(1, 1000);
    else
      w->ShowTable(0, 100);
  }
}

void WcgHistoryQuery(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  size_t count = 0;
  const std::string records = ReadHistoryRecords(body, body.ReadWord(), count);
  if (TDosk_WCGHistoryForm* w = HistoryWindow()) w->ShowServerList(static_cast<uint16_t>(count), records);
}

uint16_t ReadPlayerNumber(TNetMsgReader& body) {
  const uint16_t number = body.ReadWord();
  if (number < 1 || number > kPlayerNumbers) throw ERangeError("player number outside 1..200");
  body.ReadWord();
  return number;
}

void WcgShortNames(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t number = ReadPlayerNumber(body);
  auto& names = stage.FActivity.CrossServer.ShortNames[number];
  for (int n = Tables::kFirstShortName; !body.AtEnd(); ++n) {
    if (n > Tables::kLastShortName) throw ERangeError("short name above 240");
    const std::string field = TakeListRecord(body, kShortNameChars + 1);
    names[static_cast<size_t>(n - Tables::kFirstShortName)] = ShortField(field, 0, kShortNameChars);
  }
}

void WcgCustomArts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t number = ReadPlayerNumber(body);
  while (!body.AtEnd()) {
    const std::string raw = TakeListRecord(body, 24);
    const CustomSkillRecord record =
        TLorn_KFManager::ParseCustomSkill(lebytes::Bytes(raw), raw.size());
    if (record.Id > kLastCustomArt) throw ERangeError("art id above 12400");
    if (record.Id >= kFirstCustomArt) KFManager().UpdatePlayerCustomSkill(number, record);
  }
}

void WcgTableCounts(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t players = body.ReadByte();
  const uint8_t capacity = body.ReadByte();
  const size_t index = FindTable(stage, id);
  if (index == 0) return;
  std::string& rec = TableList(stage)[index];
  rec[kPlayersAt] = static_cast<char>(players);
  rec[kCapacityAt] = static_cast<char>(capacity);
  RefreshVisibleLobby();
}

}  // namespace

void RegisterCrossServerTables(TClientRegistry& registry) {
  registry.AddSubRoute(kActivity, kSubSatDown, &WcgSatDown, "WcgSatDown");
  registry.AddSubRoute(kActivity, kSubPlayerSat, &WcgPlayerSat, "WcgPlayerSat");
  registry.AddSubRoute(kActivity, kSubPlayerStood, &WcgPlayerStood, "WcgPlayerStood");
  registry.AddSubRoute(kActivity, kSubSeatState, &WcgSeatState, "WcgSeatState");
  registry.AddSubRoute(kActivity, kSubSeatConfirm, &WcgSeatConfirm, "WcgSeatConfirm");
  registry.AddSubRoute(kActivity, kSubPlayerRemoved, &WcgPlayerRemoved, "WcgPlayerRemoved");
  registry.AddSubRoute(kActivity, kSubTableRule, &WcgTableRule, "WcgTableRule");
  registry.AddSubRoute(kActivity, kSubTableCreated, &WcgTableCreated, "WcgTableCreated");
  registry.AddSubRoute(kActivity, kSubTableClosed, &WcgTableClosed, "WcgTableClosed");
  registry.AddSubRoute(kActivity, kSubMenData, &WcgMenData, "WcgMenData");
  registry.AddSubRoute(kActivity, kSubLobbyTables, &WcgLobbyTables, "WcgLobbyTables");
  registry.AddSubRoute(kActivity, kSubMenStats, &WcgMenStats, "WcgMenStats");
  registry.AddSubRoute(kActivity, kSubHistory, &WcgHistory, "WcgHistory");
  registry.AddSubRoute(kActivity, kSubCampOne, &WcgSeatCamp, "WcgSeatCamp");
  registry.AddSubRoute(kActivity, kSubCampZero, &WcgSeatCamp, "WcgSeatCamp");
  registry.AddSubRoute(kActivity, kSubShortNames, &WcgShortNames, "WcgShortNames");
  registry.AddSubRoute(kActivity, kSubCustomArts, &WcgCustomArts, "WcgCustomArts");
  registry.AddSubRoute(kActivity, kSubTableCounts, &WcgTableCounts, "WcgTableCounts");
  registry.AddSubRoute(kActivity, kSubHistoryQuery, &WcgHistoryQuery, "WcgHistoryQuery");
}
