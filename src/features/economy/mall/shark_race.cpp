#include "features/economy/mall/shark_race.h"

#include <algorithm>

#include "features/economy/mall/shark_requests.h"
#include "foundation/util/frame_clock.h"
#include "features/economy/mall/mall_widgets.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "foundation/text/common_ini.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TSharkRecord SharkRecord;
THobb_SharkRaceMenu* qel_SharkRaceMenu = nullptr;

namespace {

constexpr uint16_t kSharkInk = 0x0841, kSharkRed = 0xF800, kSharkGreen = 0x07E0;
constexpr uint16_t kSharkTitle = 31, kSharkMark = 0xFFE0;
constexpr uint32_t kSharkBlinkMs = 250;
constexpr int64_t kMoneyStakeMax = 6000000, kCoinStakeMax = 6000;
// Requests of the lobby and the table (request 159, first byte).
enum : uint8_t {
  kSharkLeave = 0x14,
  kSharkOpen = 0x15,
  kSharkCloseTable = 0x16,
  kSharkReady = 0x17,
  kSharkStart = 0x18,
  kSharkJoin = 0x19,
  kSharkLeaveTable = 0x1A,
  kSharkKick = 0x1B,
};
constexpr int32_t kLobbyColumnX[4] = {20, 112, 244, 344};
constexpr int32_t kTableColumnX[4] = {28, 120, 268, 408};

std::string OnlineName(int32_t roleId) {
  if (roleId == 0 || !qel_Players) return {};
  const int i = qel_Players->IndexOfPlayer(roleId);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  return p ? p->GetName() : std::string();
}

int32_t OwnRoleId() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->FRoleID : 0;
}

// The lobby's cells wrap at 200 pixels, the table window's at 128.
constexpr int32_t kLobbyCellWrap = 200, kTableCellWrap = 128;

void DrawSharkText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
                   const std::string& text) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 20, text, *qel_BackSurface, back == 0);
}

void RegainModal(Tqel_Form* form) {
  if (!qel_MenuHandler || !form->Visible) return;
  qel_MenuHandler->SetFocus(form);
  qel_MenuHandler->SetModal(true, form);
}

}  // namespace

int32_t TSharkRecord::SharkId() const { return lebytes::I32(Bytes.data(), kId); }

std::string TSharkRecord::Name() const {
  const size_t n = std::min<size_t>(Bytes[0], kNameMax);
  return std::string(reinterpret_cast<const char*>(Bytes.data()) + 1, n);
}

TSharkRaceTable TSharkRaceTable::Read(const std::string& body, size_t at) {
  std::string b = at < body.size() ? body.substr(at, kSize) : std::string();
  b.resize(kSize, '\0');
  const auto* p = reinterpret_cast<const uint8_t*>(b.data());
  TSharkRaceTable t;
  t.Number = lebytes::U16(p, 0);
  t.Status = p[2];
  t.Owner = lebytes::I32(p, 3);
  t.Players = p[7];
  t.MaxPlayers = p[8];
  t.Currency = p[9];
  t.Stake = lebytes::I32(p, 10);
  return t;
}

std::string SharkTableName(int32_t number) {
  static const char* const kNames[5] = {"一", "二", "三", "四", "五"};
  return number >= 1 && number <= 5 ? SharkGbk(kNames[number - 1]) : std::string();
}

std::string SharkCurrencyName(uint8_t currency) {
  // The first is the stake in money, the second in entertainment coins.
  if (currency == 1) return SharkGbk("苍澜币");
  if (currency == 2) return SharkGbk("娱乐币");
  return {};
}

// ------------------------------------------------------------------ lobby

THobb_SharkRaceMenu::THobb_SharkRaceMenu() {
  SetBounds(150, 35, 500, 400);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("ash005");
  FOkPic = UiPicIndex("amuse04");
  FOkLitPic = UiPicIndex("amuse05");
  FCloseButton = PlaceKitButton(this, 470, 13, 16, 16, "cls002", [this] { Leave(); });
  FCloseButton->ClickTag = 9;
  FOkButton = PlaceKitButton(this, 192, 340, 48, 20, "amuse04", [this] { OkClick(); });
  FLeaveButton = PlaceKitButton(this, 260, 340, 48, 20, "amuse06", [this] { Leave(); });
  ResetCells();
}

THobb_SharkRaceMenu::~THobb_SharkRaceMenu() {
  delete FTableWindow;  // a child of the window manager only while shown
  if (qel_SharkRaceMenu == this) qel_SharkRaceMenu = nullptr;
}

void THobb_SharkRaceMenu::ResetCells() {
  const char* header[4] = {"场次", "桌长", "赌注大小", "目前人数/人数上限"};
  for (int32_t c = 0; c < 4; ++c) FCells[0][c] = {SharkGbk(header[c]), kLobbyColumnX[c], 100, 0};
  for (int32_t r = 1; r <= kTables; ++r) {
    const std::string texts[4] = {SharkTableName(r), SharkGbk("无"), SharkGbk("无"), "/"};
    for (int32_t c = 0; c < 4; ++c) FCells[r][c] = {texts[c], kTableColumnX[c], 100 + 20 * r, 0};
  }
}

void THobb_SharkRaceMenu::ShowRow(const TSharkRaceTable& t, TRowSource source) {
  if (t.Number < 1 || t.Number > kTables) return;
  auto& row = FCells[t.Number];
  const std::string owner = OnlineName(t.Owner);
  row[1].Text = owner.empty() ? SharkGbk("无") : owner;
  row[2].Text = t.Currency != 0 ? SharkCurrencyName(t.Currency) + std::to_string(t.Stake) : SharkGbk("无");
  row[3].Text = t.Players != 0 || source == TRowSource::List
                    ? std::to_string(t.Players) + "/" + std::to_string(t.MaxPlayers)
                    : "/";
  const auto len = [&](int c) { return static_cast<int32_t>(row[static_cast<size_t>(c)].Text.size()); };
  row[1].Offset = 8 - 4 * len(1);
  row[2].Offset = -4 * len(2);
  row[3].Offset = 4 - 4 * len(3);
}

void THobb_SharkRaceMenu::ShowList(const std::string& body) {
  Visible = true;
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
  FHoveredRow = FSelectedRow = 0;
  FArmed = false;
  ResetCells();
  FLeftByServer = false;
  FTables = {};
  FTableCount = 0;
  if (body.empty()) return;
  const size_t count = body.size() >= 2 ? lebytes::U16(reinterpret_cast<const uint8_t*>(body.data()), 0) : 0;
  // More than five tables show five; records the body does not hold are
  // not made up.
  const size_t taken = std::min<size_t>({count, kTables, (body.size() - std::min<size_t>(body.size(), 2)) /
                                                             TSharkRaceTable::kSize});
  for (size_t i = 0; i < taken; ++i) FTables[i] = TSharkRaceTable::Read(body, 2 + i * TSharkRaceTable::kSize);
  CountTables();
  for (const TSharkRaceTable& t : FTables)
    if (t.Number != 0) ShowRow(t, TRowSource::List);
}

// The count is of the tables somebody holds, so that updates can never
// take it past the five records.
void THobb_SharkRaceMenu::CountTables() {
  FTableCount = static_cast<int32_t>(
      std::count_if(FTables.begin(), FTables.end(), [](const TSharkRaceTable& t) { return t.Owner != 0; }));
}

void THobb_SharkRaceMenu::UpdateTable(const TSharkRaceTable& table) {
  if (table.Number < 1 || table.Number > kTables) return;
  auto found = std::find_if(FTables.begin(), FTables.end(), [&](const TSharkRaceTable& t) {
    return t.Owner != 0 && t.Number == table.Number;
  });
  if (found != FTables.end()) {
    *found = table.Owner == 0 ? TSharkRaceTable{} : table;
  } else if (table.Owner != 0) {
    // A table nobody holds is no record to keep.
    auto free = std::find_if(FTables.begin(), FTables.end(), [](const TSharkRaceTable& t) { return t.Owner == 0; });
    if (free != FTables.end()) *free = table;
  }
  CountTables();
  ShowRow(table, TRowSource::Update);
}

void THobb_SharkRaceMenu::HandleMessage(uint8_t sub, const std::string& body) {
  const auto word = [&]() -> uint16_t {
    return body.size() >= 2 ? lebytes::U16(reinterpret_cast<const uint8_t*>(body.data()), 0) : 0;
  };
  switch (sub) {
    case 23:
      return ShowList(body);
    case 24:
      if (Visible) {
        FLeftByServer = true;
        Leave();
      }
      return;
    case 25:
      return UpdateTable(TSharkRaceTable::Read(body, 0));
    case 26:
    case 30:
      if (FTableWindow && (sub == 30 || FTableWindow->Visible)) {
        FTableWindow->FClosedByServer = true;
        FTableWindow->Close();
      }
      return;
    case 29:
      if (!FTableWindow) {
        FTableWindow = new THobb_SmallMenu(this);
        if (qel_MenuHandler) qel_MenuHandler->AddWindow(FTableWindow);
      }
      FTableWindow->Fill(body);
      Visible = false;
      return;
    case 34: {
      const uint16_t n = word();
      if (n >= 1 && n <= kTables)
        TellPlayer(SharkGbk("你成功开启") + SharkGbk("第") + SharkTableName(n) + SharkGbk("桌"));
      return;
    }
    case 35:
      if (FTableWindow && FTableWindow->Visible && FTableWindow->FTable.Number == word()) {
        FTableWindow->FClosedByServer = true;
        FTableWindow->Close();
      }
      return;
    default:
      return;
  }
}

void THobb_SharkRaceMenu::SelectRow(int32_t row) {
  FArmed = false;
  FSelectedTable = -1;
  if (row < 1 || row > kTables) return;
  for (int32_t i = 0; i < kTables; ++i) {
    const TSharkRaceTable& t = FTables[static_cast<size_t>(i)];
    if (t.Owner == 0 || t.Number != row) continue;
    if (t.Status == 1) return TellPlayer(SharkGbk("比赛尚在进行中，无法加入..."));
    if (t.Players >= t.MaxPlayers) return;
    FSelectedTable = i;
    FArmed = true;
    return;
  }
  FArmed = true;
}

void THobb_SharkRaceMenu::MouseDown(TShiftState, int32_t, int32_t) {
  if (FHoveredRow >= 1 && FHoveredRow <= kTables) FSelectedRow = FHoveredRow;
  SelectRow(FSelectedRow);
}

void THobb_SharkRaceMenu::OkClick() {
  if (!FArmed) return;
  FArmed = false;
  if (FSelectedTable < 0) {
    FRequestedRow = FSelectedRow;
    FSelectedRow = 0;
    FOkButton->Picture = FOkPic;
    return AskPlayers();
  }
  const TSharkRaceTable& t = FTables[static_cast<size_t>(FSelectedTable)];
  const Tqel_Role* role = qel_Role1;
  const int64_t money = role ? role->FMoney : 0, coins = role ? role->FPlayCoins : 0;
  if ((t.Currency == 1 && money < t.Stake) || (t.Currency == 2 && coins < t.Stake))
    return TellPlayer(SharkCurrencyName(t.Currency) + SharkGbk("筹码不足，无法加入游戏"));
  std::string payload(1, static_cast<char>(kSharkJoin));
  lebytes::PutU16(payload, t.Number);
  SendShark(payload);
}

void THobb_SharkRaceMenu::AskPlayers() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(SharkGbk("请输入人数上限(2~5人)"), 0, [](bool ok, int32_t n) {
    THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
    if (!lobby || !ok) return;
    if (n < 2 || n > 5) return lobby->AskPlayers();
    lobby->FMaxPlayers = static_cast<uint8_t>(n);
    lobby->AskCurrency();
  });
}

void THobb_SharkRaceMenu::AskCurrency() {
  if (!qel_SelectForm) return;
  qel_SelectForm->Show({SharkGbk("选择筹码类型"), SharkCurrencyName(1), SharkCurrencyName(2)},
                       [](int32_t, int32_t choice) {
                         THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
                         if (!lobby) return;
                         if (choice != 1 && choice != 2) return lobby->AskCurrency();
                         lobby->FCurrency = static_cast<uint8_t>(choice);
                         lobby->AskStake();
                       });
}

void THobb_SharkRaceMenu::AskStake() {
  if (!qel_TextInputForm) return;
  const std::string prompt = FCurrency == 1 ? SharkGbk("  请输入此局筹码      0~6000000两")
                                            : SharkGbk("  请输入此局筹码       0~6000两");
  qel_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t n) {
    THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
    if (!lobby || !ok || n < 0) return;
    const Tqel_Role* role = qel_Role1;
    const int64_t money = role ? role->FMoney : 0, coins = role ? role->FPlayCoins : 0;
    if (lobby->FCurrency == 1 && (n > money || n > kMoneyStakeMax)) {
      TellPlayer(SharkGbk("金钱不足！"));
      return lobby->AskStake();
    }
    if (lobby->FCurrency == 2 && (n > coins || n > kCoinStakeMax)) {
      TellPlayer(SharkGbk("你没这么多娱乐币喔!"));
      return lobby->AskStake();
    }
    lobby->FStake = n;
    std::string payload(1, static_cast<char>(kSharkOpen));
    lebytes::PutU16(payload, static_cast<uint16_t>(lobby->FRequestedRow));
    lebytes::PutU8(payload, lobby->FMaxPlayers);
    lebytes::PutU8(payload, lobby->FCurrency);
    lebytes::PutU32(payload, static_cast<uint32_t>(n));
    SendShark(payload);
  });
}

void THobb_SharkRaceMenu::Leave() {
  if (FTableWindow && FTableWindow->Visible) FTableWindow->Close();
  // A closed currency choice ends the opening: its answer must not ask again.
  if (qel_SelectForm && qel_SelectForm->Shown) {
    qel_SelectForm->OnChoose = nullptr;
    qel_SelectForm->Choose();
  }
  if (qel_TextInputForm && qel_TextInputForm->FAsking) {
    qel_TextInputForm->CancelClick();
    if (qel_MenuHandler) qel_MenuHandler->QueueHide(qel_TextInputForm);
  }
  Visible = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
  if (!FLeftByServer) SendShark(std::string(1, static_cast<char>(kSharkLeave)));
}

void THobb_SharkRaceMenu::Reshow() {
  Visible = true;
  FOkButton->Picture = FOkPic;
  RegainModal(this);
}

void THobb_SharkRaceMenu::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 190, Top + 45, 0, kSharkTitle, 0, 200, 24,
                               SharkGbk("斗鱼场比赛"), *qel_BackSurface, true);
  for (int32_t r = 0; r <= kTables; ++r)
    for (const TSharkCell& cell : FCells[static_cast<size_t>(r)]) {
      uint16_t colour = kSharkInk, back = 0;
      if (r != 0 && r == FSelectedRow) colour = kSharkRed;
      if (r != 0 && r == FHoveredRow) colour = kSharkGreen, back = kSharkRed;
      DrawSharkText(Left + cell.X + cell.Offset, Top + cell.Y, colour, back, kLobbyCellWrap,
                    cell.Text);
    }
}

void THobb_SharkRaceMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FHoveredRow = 0;
  for (int32_t r = 1; r <= kTables; ++r)
    if (handler.MouseX >= Left + 20 && handler.MouseX < Left + 520 &&
        handler.MouseY >= Top + 100 + 20 * r && handler.MouseY < Top + 120 + 20 * r)
      FHoveredRow = r;
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  if (FArmed && qel_NowTime - FBlinkTime > kSharkBlinkMs) {
    FBlinkTime = qel_NowTime;
    FBlinkPhase = !FBlinkPhase;
    FOkButton->Picture = FBlinkPhase ? FOkLitPic : FOkPic;
  }
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------------ table

THobb_SmallMenu::THobb_SmallMenu(THobb_SharkRaceMenu* lobby) : FLobby(lobby) {
  SetBounds(250, 35, 300, 400);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBody.assign(kBodySize, '\0');
  FBackground = UiPicIndex("ash004");
  const bool simplified = IsSimplifiedChinese(false);
  FOwnerPics = {UiPicIndex(simplified ? "amuse09" : "amuse07"),
                UiPicIndex(simplified ? "amuse10" : "amuse08")};
  FPlayerPics = {UiPicIndex(simplified ? "HobbCk1s" : "HobbCk1"),
                 UiPicIndex(simplified ? "HobbCk2s" : "HobbCk2")};
  FCloseButton = PlaceKitButton(this, 265, 13, 16, 16, "cls002", [this] { Close(); });
  FCloseButton->ClickTag = 9;
  FActionButton = PlaceKitButton(this, 92, 340, 48, 20, "", [this] { ButtonClick(); });
  FLeaveButton = PlaceKitButton(this, 160, 340, 48, 20, "amuse06", [this] { Close(); });
}

THobb_SmallMenu::~THobb_SmallMenu() {
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->RemoveWindow(this);
  }
  if (FLobby && FLobby->FTableWindow == this) FLobby->FTableWindow = nullptr;
}

int32_t THobb_SmallMenu::SeatPlayer(int32_t seat) const {
  return lebytes::I32(reinterpret_cast<const uint8_t*>(FBody.data()), static_cast<size_t>(14 + 26 * seat));
}

bool THobb_SmallMenu::SeatReady(int32_t seat) const {
  return FBody[static_cast<size_t>(39 + 26 * seat)] == 1;
}

void THobb_SmallMenu::Fill(const std::string& body) {
  Visible = true;
  RegainModal(this);
  FAllReady = false;
  // A short body reads as zeros past its end.
  FBody = body.substr(0, kBodySize);
  FBody.resize(kBodySize, '\0');
  FTable = TSharkRaceTable::Read(FBody, 0);
  // Five seats at most, whatever the table claims.
  FTable.MaxPlayers = std::min<uint8_t>(FTable.MaxPlayers, kSeats);
  for (int32_t r = 0; r < kSeats; ++r) {
    const char* empty[3] = {"", "无", "无"};
    for (int32_t c = 0; c < 3; ++c) {
      const int32_t x = c == 2 ? 198 : 50, y = c == 0 ? 80 + 40 * r : 100 + 40 * r;
      FCells[static_cast<size_t>(r)][static_cast<size_t>(c)] = {
          c == 0 ? SharkTableName(r + 1) : SharkGbk(empty[c]), x, y, 0};
    }
  }
  FRowCount = 0;
  FOwner = FNotReady = false;
  if (FTable.Number == 0) return;
  const auto* p = reinterpret_cast<const uint8_t*>(FBody.data());
  for (int32_t s = 0; s < kSeats; ++s) {
    const int32_t player = SeatPlayer(s);
    if (player != 0) FRowCount = s + 1;
    const std::string name = OnlineName(player);
    if (name.empty()) continue;
    auto& row = FCells[static_cast<size_t>(s)];
    const size_t at = static_cast<size_t>(18 + 26 * s);
    row[0].Text = name;
    row[1].Text = std::string(reinterpret_cast<const char*>(p + at + 1), std::min<size_t>(p[at], 16));
    row[2].Text = std::to_string(lebytes::U16(p, at + 17)) + SharkGbk("胜") +
                  std::to_string(lebytes::U16(p, at + 19)) + SharkGbk("负");
  }
  FCells[0][0].Text += "(" + SharkGbk("桌长") + ")";
  const int32_t own = OwnRoleId();
  FOwner = own != 0 && own == SeatPlayer(0);
  if (FOwner) {
    FAllReady = true;
    for (int32_t s = 0; s < FTable.MaxPlayers; ++s)
      if (!SeatReady(s)) FAllReady = false;
  } else {
    for (int32_t s = 1; s < kSeats; ++s)
      if (own != 0 && SeatPlayer(s) == own) FNotReady = !SeatReady(s);
  }
  FActionButton->Picture = FOwner ? FOwnerPics[0] : FPlayerPics[0];
}

void THobb_SmallMenu::ButtonClick() {
  std::string payload;
  if (FOwner) {
    if (!FAllReady) return;
    payload += static_cast<char>(kSharkStart);
    lebytes::PutU16(payload, FTable.Number);
  } else {
    payload += static_cast<char>(kSharkReady);
    lebytes::PutU16(payload, FTable.Number);
    payload += static_cast<char>(FNotReady ? 1 : 2);
  }
  SendShark(payload);
}

void THobb_SmallMenu::Close() {
  Visible = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
  if (FLobby) FLobby->Reshow();
  if (FClosedByServer) {
    FClosedByServer = false;
    return;
  }
  std::string payload;
  if (FOwner) {
    payload += static_cast<char>(kSharkCloseTable);
    lebytes::PutU16(payload, FTable.Number);
  } else {
    payload += static_cast<char>(kSharkLeaveTable);
  }
  SendShark(payload);
}

void THobb_SmallMenu::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!FOwner || FHoveredRow < 1) return;
  FKickSeat = FHoveredRow;
  const int32_t player = SeatPlayer(FKickSeat);
  const std::string name = OnlineName(player);
  if (name.empty() || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(player, SharkGbk("确定是踢除") + name + "?", [](bool ok, int32_t id) {
    THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
    THobb_SmallMenu* table = lobby ? lobby->FTableWindow : nullptr;
    if (!table) return;
    RegainModal(table);
    if (!ok) return;
    std::string payload(1, static_cast<char>(kSharkKick));
    lebytes::PutU16(payload, table->FTable.Number);
    lebytes::PutI32(payload, id);
    SendShark(payload);
  });
}

void THobb_SmallMenu::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 114, Top + 40, 0, kSharkTitle, 0, 200, 24,
                               SharkGbk("第") + SharkTableName(FTable.Number) + SharkGbk("桌"),
                               *qel_BackSurface, true);
  for (int32_t r = 0; r < FRowCount; ++r) {
    const bool hovered = r == FHoveredRow;
    for (const TSharkCell& cell : FCells[static_cast<size_t>(r)])
      DrawSharkText(Left + cell.X, Top + cell.Y, hovered ? kSharkGreen : kSharkInk,
                    hovered ? kSharkRed : 0, kTableCellWrap, cell.Text);
    if (r >= 1 && qel_Chinese && qel_BackSurface) {
      const TSharkCell& c0 = FCells[static_cast<size_t>(r)][0];
      qel_Chinese->DrawText(Left + c0.X - 25, Top + c0.Y + 10, 0, kSharkMark, kSharkRed, 16, 20,
                            SeatReady(r) ? "?" : "  ", *qel_BackSurface, false);
    }
  }
}

void THobb_SmallMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FHoveredRow = -1;
  for (int32_t r = 1; r < FRowCount; ++r)
    if (handler.MouseX >= Left + 50 && handler.MouseX < Left + 550 &&
        handler.MouseY >= Top + 80 + 40 * r && handler.MouseY < Top + 120 + 40 * r)
      FHoveredRow = r;
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  const bool blinking = FOwner ? FAllReady : FNotReady;
  if (blinking && qel_NowTime - FBlinkTime > kSharkBlinkMs) {
    FBlinkTime = qel_NowTime;
    FBlinkPhase = !FBlinkPhase;
    const auto& pics = FOwner ? FOwnerPics : FPlayerPics;
    FActionButton->Picture = pics[FBlinkPhase ? 1 : 0];
  }
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------------ openers

THobb_SharkRaceMenu& SharkRaceLobby() {
  if (!qel_SharkRaceMenu) {
    qel_SharkRaceMenu = new THobb_SharkRaceMenu();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SharkRaceMenu);
  }
  return *qel_SharkRaceMenu;
}

void EnterSharkRaceLobby() {
  THobb_SharkRaceMenu& lobby = SharkRaceLobby();
  lobby.ShowList(std::string());
  RegainModal(&lobby);
}

void FreeSharkRace() {
  THobb_SharkRaceMenu* lobby = qel_SharkRaceMenu;
  SharkRecord = {};
  if (!lobby) return;
  qel_SharkRaceMenu = nullptr;
  FreeWindowNow(lobby);
}
