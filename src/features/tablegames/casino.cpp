#include "features/tablegames/casino.h"

#include <algorithm>

#include "features/tablegames/casino_menu.h"
#include "features/tablegames/table_common.h"
#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/control_form.h"
#include "windows/windows_input.h"

using namespace tablegames;

TMorv_Casino* qel_Casino = nullptr;

namespace {

constexpr uint8_t kSubList = 22, kSubLeaveSeat = 24, kSubOpen = 25, kSubJoin = 26, kSubStart = 27,
                  kSubCloseTable = 28;
constexpr uint32_t kButtonBlinkMs = 250;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0,
                   kCyan = 0x07FF;
// Where the tables of a page stand: column n from x 44 + 117n, rows at y 53
// and 189, each table 102 x 106.
constexpr int32_t kTableStepX = 117, kTableLeft = 44, kTableWidth = 102, kTableHeight = 106;
constexpr int32_t kRowTop[2] = {53, 189};
// The portraits of the four seats inside a first-row table of column 0.
constexpr int32_t kSeatX[4] = {50, 111, 92, 67}, kSeatY[4] = {79, 98, 65, 112};

void HallText(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t width = 200,
              bool large = false) {
  if (!qel_Chinese || !qel_BackSurface) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, 0, width, 24, text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, 0, width, 20, text, *qel_BackSurface, true);
}

Tqel_Button* HallButton(TMorv_Casino* hall, const char* picture, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(hall);
  // The positions are the hall window's; children measure from the client.
  b->SetBounds(x - hall->BorderWidth, y - hall->BorderWidth, w, h);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

// Faces 11..18 and 138..145 show as the faces ten below.
uint8_t HallFace(uint8_t face) {
  if ((face >= 11 && face <= 18) || (face >= 138 && face <= 145)) return face - 10;
  return face;
}

// The portrait sheet of a face in the hall, -1 none.
int32_t HallPortrait(uint8_t face) {
  if (face >= 1 && face <= 4) return UiPicIndex("amuse" + std::to_string(16 + face));
  if (face >= 128 && face <= 132) return UiPicIndex("amuse" + std::to_string(face - 116));
  return -1;
}

bool Inside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x <= r && y >= t && y <= b;
}

}  // namespace

void RestoreHallCursorMode() {
  if (qel_SceneCtrl) qel_SceneCtrl->ResumeInterruptedActivity();
}

void FreeHallWindows() {
  for (Tqel_GrBasic* w : {static_cast<Tqel_GrBasic*>(qel_CasinoMenu),
                          static_cast<Tqel_GrBasic*>(qel_Casino)}) {
    if (!w) continue;
    FreeWindowNow(w, TCloseModal::Always);
  }
}

TMorv_Casino::TMorv_Casino() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FPictureBackground = UiPicIndex("amuse01");
  FPictureTrack = UiPicIndex("cwugon21");
  FPictureMarker = UiPicIndex("amuse23");
  FPictureHover = UiPicIndex("amuse11");
  FPictureInfo = UiPicIndex("add013");
  FCloseButton->SetBounds(479 - BorderWidth, 20 - BorderWidth, 16, 16);
  FUpButton->SetBounds(475 - BorderWidth, 317 - BorderWidth, 15, 15);
  FUpButton->Picture = UiPicIndex("cwugon22");
  FDownButton->SetBounds(475 - BorderWidth, 434 - BorderWidth, 15, 15);
  FDownButton->Picture = UiPicIndex("cwugon23");
  FThumb->SetBounds(476 - BorderWidth, 317 - BorderWidth, 13, 13);
  FThumb->Picture = UiPicIndex("cwugon24");
  SetThumbRange(335 - BorderWidth, 418 - BorderWidth);
  FVisibleRows = kListRows;
  FPrevButton = HallButton(this, "cwugon8", 495, 109, 21, 31, [this] { PreviousPage(); });
  FNextButton = HallButton(this, "cwugon9", 495, 186, 21, 31, [this] { NextPage(); });
  FJoinButton = HallButton(this, "amuse04", 54, 428, 48, 20, [this] { Join(); });
  FLeaveButton = HallButton(this, "amuse06", 122, 428, 48, 20, [this] { Leave(); });
  FStartButton = HallButton(this, IsSimplifiedChinese(false) ? "amuse09" : "amuse07", 190, 428,
                            48, 20, [this] { StartGame(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_Casino::~TMorv_Casino() {
  if (qel_Casino == this) qel_Casino = nullptr;
}

void TMorv_Casino::Prepare(uint8_t kind) {
  FGameKind = kind >= 1 && kind <= 6 ? kind : kGo;
  FTableCount = KindRow(FGameKind).Tables;
  FPictureTable = UiPicIndex(KindRow(FGameKind).TablePicture);
  FTitle = Gbk(KindRow(FGameKind).Title);
  FPage = 1;
}

bool TMorv_Casino::OnPage(int32_t table) const {
  return table >= (FPage - 1) * 8 + 1 && table <= FPage * 8;
}

void TMorv_Casino::NewBlink(TCasinoSeat& seat) {
  seat.Frame = 0;
  seat.Delay = 3000 + FRandom() % 3000;
  seat.BlinkTime = qel_NowTime;
}

void TMorv_Casino::FillSlot(int32_t table) {
  if (!OnPage(table)) return;
  const TCasinoTable& rec = FTables[static_cast<size_t>(table)];
  TCasinoSlot& slot = FSlots[static_cast<size_t>(SlotOf(table))];
  slot = TCasinoSlot{};
  slot.Status = rec.Status;
  slot.Seats = rec.Seats;
  for (size_t i = 0; i < 4; ++i) {
    const int32_t id = rec.Ids[i];
    if (id == 0) continue;
    slot.Seat[i].Id = id;
    slot.Seat[i].Name = PlayerName(id);
    slot.Seat[i].Face = HallFace(PlayerFace(id));
    NewBlink(slot.Seat[i]);
  }
}

void TMorv_Casino::RefillSlots() {
  for (int32_t n = 1; n <= 8; ++n) FillSlot((FPage - 1) * 8 + n);
}

namespace {

// One table of a list or an opened table, read field by field within the
// body. False (and the message's handling ends) when the entry runs past
// the body or holds a value no table has.
struct TTableEntry {
  uint8_t Kind = 0, Table = 0, Status = 0, Time = 0, Coin = 0;
  std::string Description;
  std::array<int32_t, 4> Ids{};
};

bool ReadTableEntry(TNetMsgReader& in, uint8_t kind, bool ownerOnly, bool hasKind,
                    TTableEntry& e) {
  const size_t head = hasKind ? 4 : 3;
  if (in.Remaining() < head) return false;
  if (hasKind) kind = in.ReadByte();
  e.Kind = kind;
  e.Table = in.ReadByte();
  e.Status = in.ReadByte();
  e.Time = in.ReadByte();
  if (e.Table > kMaxTable) {
    WriteRepeatedErrorLogLine(
        "game hall list", "game hall: table " + std::to_string(e.Table) + " above 96; list ends");
    return false;
  }
  std::string stake;
  if (kind == kGo || kind == kChess || kind == kGobang) {
    if (in.Remaining() < 5) return false;
    e.Coin = in.ReadByte();
    const int32_t amount = in.ReadInt32();
    if (amount < 0) return false;
    stake = std::to_string(amount);
  } else if (kind == kTileGame || kind == kCardGame) {
    if (in.Remaining() < 2) return false;
    e.Coin = in.ReadByte();
    const uint8_t index = in.ReadByte();
    if (index < 1 || index > 4) return false;
    stake = StakeText(kind, e.Coin, index);
  }
  if (in.Remaining() < 1) return false;
  const uint8_t n = in.ReadByte();
  if (in.Remaining() < n) {
    WriteRepeatedErrorLogLine("game hall list",
                              "game hall: a table's message runs past the body; list ends");
    return false;
  }
  const std::string message = in.ReadBytes(n);
  const size_t seats = ownerOnly ? 1 : KindRow(kind).Seats;
  if (in.Remaining() < 4 * seats) {
    WriteRepeatedErrorLogLine("game hall list",
                              "game hall: a table's seats run past the body; list ends");
    return false;
  }
  for (size_t i = 0; i < seats; ++i) {
    e.Ids[i] = in.ReadInt32();
    if (e.Ids[i] < 0) return false;
  }
  if (kind != kMahjong) stake = PadGbk(stake, 22);
  e.Description = CutGbk(stake + message, 100);
  return true;
}

}  // namespace

void TMorv_Casino::ShowTables(TNetMsgReader& body) {
  TTableEntry e;
  while (!body.AtEnd()) {
    e = TTableEntry{};
    if (!ReadTableEntry(body, FGameKind, false, false, e)) break;
    if (e.Table == 0) continue;
    TCasinoTable& rec = FTables[e.Table];
    rec.Status = e.Status;
    rec.Time = e.Time;
    if (FGameKind != kMahjong) {
      rec.Coin = e.Coin;
      FCoin = e.Coin;
    }
    rec.Description = e.Description;
    rec.Seats = KindRow(FGameKind).Seats;
    rec.Ids = e.Ids;
    rec.OwnerName = PlayerName(rec.Ids[0]);
  }
  RefillSlots();
}

void TMorv_Casino::OpenTable(TNetMsgReader& rest) {
  TTableEntry e;
  if (!ReadTableEntry(rest, FGameKind, true, true, e) || e.Table == 0 || e.Kind != FGameKind) return;
  TCasinoTable& rec = FTables[e.Table];
  rec.Status = e.Status;
  rec.Time = e.Time;
  if (FGameKind != kMahjong) rec.Coin = e.Coin;
  rec.Description = e.Description;
  rec.Seats = KindRow(FGameKind).Seats;
  rec.Ids = e.Ids;
  rec.OwnerName = PlayerName(rec.Ids[0]);
  FillSlot(e.Table);
  if (rec.Ids[0] == OwnRoleId() && OwnRoleId() != 0) {
    FMyTable = e.Table;
    FJoinTable = e.Table;
    FOtherSeats = {};
  }
}

void TMorv_Casino::JoinAnswered(uint8_t result) {
  if (result != 0) {
    FCanJoin = false;
    return;
  }
  FBrowsing = true;
  FJoinTable = 0;
}

void TMorv_Casino::SeatTaken(uint8_t kind, uint8_t table, int32_t id) {
  if (kind != FGameKind || table < 1 || table > kMaxTable) return;
  TCasinoTable& rec = FTables[table];
  const size_t n = std::max<size_t>(rec.Seats, KindRow(kind).Seats);
  const int32_t own = OwnRoleId();
  const bool mine = table == FMyTable;
  if (OnPage(table) || mine) {
    const bool seated = std::find(rec.Ids.begin() + 1, rec.Ids.begin() + n, id) != rec.Ids.begin() + n;
    if (!seated) {
      for (size_t i = 1; i < n; ++i) {
        if (rec.Ids[i] != 0) continue;
        rec.Ids[i] = id;
        if (OnPage(table)) {
          TCasinoSeat& seat = FSlots[static_cast<size_t>(SlotOf(table))].Seat[i];
          seat.Id = id;
          seat.Name = PlayerName(id);
          seat.Face = HallFace(PlayerFace(id));
          NewBlink(seat);
        }
        if (mine) FOtherSeats[i - 1] = PlayerName(id);
        break;
      }
    }
    if (OnPage(table) && id == own) {
      FCanJoin = false;
      FMyTable = table;
    }
    const bool full = std::all_of(rec.Ids.begin() + 1, rec.Ids.begin() + n,
                                  [](int32_t s) { return s != 0; });
    if (own != 0 && rec.Ids[0] == own && full) FCanStart = true;
  }
}

void TMorv_Casino::SeatLeft(uint8_t kind, uint8_t table, int32_t id) {
  if (kind != FGameKind || table < 1 || table > kMaxTable) return;
  TCasinoTable& rec = FTables[table];
  for (size_t i = 1; i < 4; ++i) {
    if (rec.Ids[i] != id) continue;
    rec.Ids[i] = 0;
    if (OnPage(table)) FSlots[static_cast<size_t>(SlotOf(table))].Seat[i] = TCasinoSeat{};
    if (table == FMyTable) FOtherSeats[i - 1].clear();
  }
  const int32_t own = OwnRoleId();
  if (own != 0 && rec.Ids[0] == own) FCanStart = false;
  if (id == own) {
    FMyTable = 0;
    FBrowsing = true;
  }
}

void TMorv_Casino::GameStarts(uint8_t kind, uint8_t table) {
  if (kind != FGameKind || table == 0 || table != FJoinTable || !qel_SceneCtrl) return;
  const TCasinoTable& rec = FTables[table];
  Tqel_SceneCtrl& scene = *qel_SceneCtrl;
  scene.FTableNo = table;
  scene.FTableSeats.assign(rec.Ids.begin(), rec.Ids.begin() + rec.Seats);
  scene.FTableTime = rec.Time;
  scene.FTableCoin = rec.Coin;
  scene.StartMiniGame(GameNumberOfKind(kind));
  if (Tqel_GrBasic* drill = NamedWindow(TNamedWindow::Training); drill && qel_MenuHandler)
    qel_MenuHandler->QueueHide(drill);
  // The hall goes at once, without a request.
  FPassword = std::string(6, ' ');
  if (qel_Casino == this) qel_Casino = nullptr;
  DropWindow(this);
}

void TMorv_Casino::RemoveName(const std::string& name) {
  for (size_t i = 0; i < FNames.size(); ++i)
    if (FNames[i] == name) {
      FNames.erase(FNames.begin() + static_cast<std::ptrdiff_t>(i));
      FNameTables.erase(FNameTables.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  FRowCount = static_cast<int32_t>(FNames.size());
  FFirstRow = 0;
  PlaceThumb();
}

void TMorv_Casino::TableClosed(uint8_t kind, uint8_t table) {
  if (kind != FGameKind || table < 1 || table > kMaxTable) return;
  TCasinoTable& rec = FTables[table];
  if (!rec.OwnerName.empty()) RemoveName(rec.OwnerName);
  const int32_t own = OwnRoleId();
  const bool ownerIsMe = own != 0 && rec.Ids[0] == own;
  if (ownerIsMe) {
    FReopen = false;
    // The pass code of the player's own table is not kept past it.
    FPassword = std::string(6, ' ');
  } else if (table == FMyTable) {
    SendTable(kSubList, std::string{char(FGameKind), char(FPage)});
  }
  rec = TCasinoTable{};
  if (OnPage(table)) FSlots[static_cast<size_t>(SlotOf(table))] = TCasinoSlot{};
  if (table == FMyTable) {
    FOtherSeats = {};
    FMyTable = 0;
    FCanJoin = false;
    FCanStart = false;
    FJoinPhase = FStartPhase = false;
    FBrowsing = true;
  }
}

void TMorv_Casino::PlayersEntered(uint8_t kind, const std::vector<int32_t>& ids) {
  if (kind != FGameKind) return;
  for (int32_t id : ids) {
    if (id == OwnRoleId() || !PlayerKnown(id)) continue;
    const std::string name = PlayerName(id);
    if (std::find(FNames.begin(), FNames.end(), name) != FNames.end()) continue;
    FNames.push_back(name);
    FNameTables.push_back(0);
  }
  FRowCount = static_cast<int32_t>(FNames.size());
  FFirstRow = 0;
  PlaceThumb();
}

void TMorv_Casino::PlayerLeft(uint8_t kind, int32_t id) {
  if (kind != FGameKind) return;
  RemoveName(PlayerName(id));
}

// --- the player's operations

void TMorv_Casino::SendSettings() {
  std::string bytes{char(FGameKind), char(FMyTable)};
  bytes += FPublic == 1 ? std::string(6, ' ') : PadGbk(FPassword, 6);
  bytes += char(FTimeSetting);
  bytes += FOwnerMessage;
  SendTable(kSubOpen, bytes);
}

void TMorv_Casino::ClickTable(int32_t table) {
  if (!FBrowsing || table < 1 || table > FTableCount) return;
  FCanJoin = false;
  FMyTable = table;
  const TCasinoTable& rec = FTables[static_cast<size_t>(table)];
  if (rec.Status == 0) {
    if (!FReopen) {
      OpenCasinoMenu(2);
      return;
    }
    if (!qel_OKCancelForm) return;
    const std::string q = Gbk("确定要开第") + std::to_string(table) + Gbk("桌？");
    qel_OKCancelForm->Ask(table, q, [](bool ok, int32_t) {
      if (!ok || !qel_Casino) return;
      qel_Casino->SendSettings();
      qel_Casino->FBrowsing = false;
    });
    return;
  }
  const size_t n = rec.Seats;
  bool freeSeat = false;
  for (size_t i = 1; i < n; ++i) freeSeat = freeSeat || rec.Ids[i] == 0;
  if (!freeSeat) return;
  for (size_t i = 1; i < 4; ++i) FOtherSeats[i - 1] = i < n ? PlayerName(rec.Ids[i]) : std::string();
  FCanJoin = true;
}

void TMorv_Casino::Join() {
  if (!FCanJoin || FMyTable == 0) return;
  const uint8_t status = FTables[static_cast<size_t>(FMyTable)].Status;
  const std::string head{char(FGameKind), char(FMyTable)};
  if (status == 3) {
    if (!qel_TextInputForm) return;
    // The pass code is typed masked and never kept.
    qel_TextInputForm->AskPassword(Gbk("请输入该桌通行密码"), [head](bool ok, const std::string& t) {
      if (!ok || !qel_Casino) return;
      SendTable(kSubJoin, head + PadGbk(t, 6));
      qel_Casino->FBrowsing = false;
      qel_Casino->FJoinTable = qel_Casino->FMyTable;
    });
    return;
  }
  if (status == 2) {
    SendTable(kSubJoin, head);
    FBrowsing = false;
    FJoinTable = FMyTable;
    return;
  }
  if (status == 1) PostNotice(Gbk("开桌设定中..."));
}

void TMorv_Casino::Leave() {
  if (FMyTable == 0 || FCanJoin) return;
  TCasinoTable& rec = FTables[static_cast<size_t>(FMyTable)];
  const int32_t own = OwnRoleId();
  const std::string head{char(FGameKind), char(FMyTable)};
  if (own != 0 && rec.Ids[0] == own) {
    SendTable(kSubCloseTable, head);
    FJoinTable = 0;
    return;
  }
  SendTable(kSubLeaveSeat, head);
  for (size_t i = 1; i < 4; ++i)
    if (rec.Ids[i] == own) {
      rec.Ids[i] = 0;
      if (OnPage(FMyTable)) FSlots[static_cast<size_t>(SlotOf(FMyTable))].Seat[i] = TCasinoSeat{};
      FOtherSeats[i - 1].clear();
    }
  FMyTable = 0;
  FJoinTable = 0;
  FBrowsing = true;
}

void TMorv_Casino::StartGame() {
  if (!FCanStart || FMyTable == 0) return;
  const int32_t own = OwnRoleId();
  if (own == 0 || FTables[static_cast<size_t>(FMyTable)].Ids[0] != own) return;
  SendTable(kSubStart, std::string{char(FGameKind), char(FMyTable)});
  FCanStart = false;
}

void TMorv_Casino::PreviousPage() {
  if (FPage > 1) ShowPage(FPage - 1);
}

void TMorv_Casino::NextPage() {
  if (FPage < ShownPages()) ShowPage(FPage + 1);
}

void TMorv_Casino::ShowPage(int32_t page) {
  FPage = page;
  for (int32_t n = 1; n <= 8; ++n) {
    FTables[static_cast<size_t>((FPage - 1) * 8 + n)] = TCasinoTable{};
    FSlots[static_cast<size_t>(n - 1)] = TCasinoSlot{};
  }
  SendTable(kSubList, std::string{char(FGameKind), char(FPage)});
  FSelectedRow = -1;
}

void TMorv_Casino::CloseWindow() {
  const int32_t own = OwnRoleId();
  if (FMyTable != 0 && own != 0 && FTables[static_cast<size_t>(FMyTable)].Ids[0] == own)
    SendTable(kSubCloseTable, std::string{char(FGameKind), char(FMyTable)});
  else
    SendTable(kSubList, std::string{char(FGameKind), char(0)});
  RestoreHallCursorMode();
  FNames.clear();
  FNameTables.clear();
  FPassword = std::string(6, ' ');
  if (qel_Casino == this) qel_Casino = nullptr;
  DropWindow(this);
}

int32_t TMorv_Casino::TableAt(int32_t x, int32_t y) const {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      const int32_t l = kTableLeft + kTableStepX * col;
      if (Inside(x, y, l, kRowTop[row], l + kTableWidth, kRowTop[row] + kTableHeight))
        return (FPage - 1) * 8 + row * 4 + col + 1;
    }
  return 0;
}

void TMorv_Casino::MouseDown(TShiftState, int32_t sx, int32_t sy) {
  const int32_t x = sx - Left, y = sy - Top;
  if (const int32_t t = TableAt(x, y); t != 0) {
    ClickTable(t);
    return;
  }
  const auto whisper = [](const std::string& name) {
    if (!qel_ControlForm || !qel_Players || name.empty()) return;
    const int i = qel_Players->IndexOfPlayerName(name);
    if (i >= 0) qel_ControlForm->SetWhisperTarget(qel_Players->GetPlayer(i)->FRoleId);
  };
  for (int32_t r = 0; r < kListRows; ++r) {
    const int32_t i = FFirstRow + r;
    if (i >= static_cast<int32_t>(FNames.size())) break;
    if (Inside(x, y, 270, 335 + 20 * r, 470, 335 + 20 * r + 19)) {
      FSelectedRow = i;
      whisper(FNames[static_cast<size_t>(i)]);
      return;
    }
  }
  if (FMyTable == 0) return;
  if (Inside(x, y, 90, 349, 218, 365)) {
    whisper(FTables[static_cast<size_t>(FMyTable)].OwnerName);
    return;
  }
  for (int s = 0; s < 3; ++s)
    if (Inside(x, y, 42, 369 + 20 * s, 170, 369 + 20 * s + 16)) whisper(FOtherSeats[static_cast<size_t>(s)]);
}

// --- drawing

void TMorv_Casino::AdvanceBlinks() {
  for (TCasinoSlot& slot : FSlots)
    for (TCasinoSeat& s : slot.Seat) {
      if (s.Id == 0 || qel_NowTime < s.BlinkTime) continue;
      const uint32_t since = qel_NowTime - s.BlinkTime;
      if (s.Frame == 0 && since > s.Delay) {
        s.Frame = 1;
        s.BlinkTime = qel_NowTime;
        s.Delay = 3000 + FRandom() % 5000;
      } else if (s.Frame == 1 && since >= 81) {
        s.Frame = 0;
        s.BlinkTime = qel_NowTime;
      }
    }
  const auto blink = [](bool on, bool& phase, uint32_t& at, Tqel_Button* b, const char* first,
                        const char* second) {
    if (!on) {
      phase = false;
      b->Picture = UiPicIndex(first);
      return;
    }
    if (qel_NowTime - at >= kButtonBlinkMs) {
      phase = !phase;
      at = qel_NowTime;
    }
    b->Picture = UiPicIndex(phase ? second : first);
  };
  blink(FCanJoin, FJoinPhase, FJoinPhaseTime, FJoinButton, "amuse04", "amuse05");
  const bool simplified = IsSimplifiedChinese(false);
  blink(FCanStart, FStartPhase, FStartPhaseTime, FStartButton, simplified ? "amuse09" : "amuse07",
        simplified ? "amuse10" : "amuse08");
}

void TMorv_Casino::DrawTableInfo(int32_t table, int32_t col, int32_t row) {
  const TCasinoTable& rec = FTables[static_cast<size_t>(table)];
  const int32_t cx = Left + kTableStepX * col - 159, cy = Top + (row == 0 ? 30 : 166);
  DrawUiPic(FPictureInfo, cx, cy, true);
  HallText(cx + 10, cy + 10, kYellow, Gbk("桌号:") + std::to_string(table));
  const char* status = rec.Status == 2 ? "公开桌" : rec.Status == 3 ? "私人桌" : rec.Status == 1 ? "欠脚中" : "";
  HallText(cx + 106, cy + 10, kYellow, Gbk(status));
  HallText(cx + 10, cy + 30, kWhite, Gbk("桌长:") + rec.OwnerName);
  for (size_t i = 1; i < 4; ++i)
    HallText(cx + 10, cy + 30 + 20 * static_cast<int32_t>(i), kWhite,
             Gbk("玩家：") + (i < rec.Seats ? PlayerName(rec.Ids[i]) : std::string()));
  std::string time = Gbk("出手时间：");
  if (rec.Time != 0) {
    const std::string n = std::to_string(rec.Time);
    if (FGameKind == kGo)
      time += Gbk("25手,") + n + Gbk("分");
    else if (FGameKind == kChess)
      time += Gbk("10手,") + n + Gbk("分");
    else
      time += n + Gbk("秒");
  }
  HallText(cx + 10, cy + 110, kWhite, time);
  if (rec.Time != 0) {
    HallText(cx + 14, cy + 130, kWhite, "---");
    if (rec.Coin != 0)
      HallText(cx + 38, cy + 130, kYellow, Gbk("台桌讯息(") + CoinName(rec.Coin) + ")");
    HallText(cx + 166, cy + 130, kWhite, "---");
  } else {
    HallText(cx + 14, cy + 130, kWhite, "-------");
    HallText(cx + 70, cy + 130, kYellow, Gbk("台桌讯息"));
    HallText(cx + 134, cy + 130, kWhite, "-------");
  }
  HallText(cx + 10, cy + 150, kWhite, rec.Description, 176);
}

void TMorv_Casino::Paint() {
  AdvanceBlinks();
  DrawUiPic(FPictureBackground, Left, Top, true);
  DrawUiPic(FPictureTrack, Left + 483, Top + 342, true);
  DrawUiPic(FPictureTrack, Left + 483, Top + 382, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX - Left : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY - Top : -1;
  for (int n = 0; n < 8; ++n) {
    const int col = n % 4, row = n / 4;
    const int32_t tx = kTableLeft + kTableStepX * col, ty = kRowTop[row];
    DrawUiPic(FPictureTable, Left + tx, Top + ty, true);
    const TCasinoSlot& slot = FSlots[static_cast<size_t>(n)];
    for (size_t s = 0; s < 4; ++s) {
      const TCasinoSeat& seat = slot.Seat[s];
      if (seat.Id == 0) continue;
      const int32_t pic = HallPortrait(seat.Face);
      if (pic < 0) continue;
      DrawUiPicRect(pic, Left + kSeatX[s] + kTableStepX * col, Top + kSeatY[s] + 136 * row,
                    plat::Rect(26 * seat.Frame, 0, 26 * seat.Frame + 26, 26), true);
    }
  }
  HallText(Left + 240, Top + 20, kWhite, FTitle, 200, true);
  HallText(Left + 492, Top + 164, kWhite,
           std::to_string(FPage) + "/" + std::to_string(ShownPages()), 40);
  if (FMyTable != 0 && FTables[static_cast<size_t>(FMyTable)].Status != 0) {
    const TCasinoTable& rec = FTables[static_cast<size_t>(FMyTable)];
    HallText(Left + 42, Top + 327, kWhite, Gbk("桌号:") + std::to_string(FMyTable));
    HallText(Left + 42, Top + 349, kWhite, Gbk("桌长:"));
    const bool ownerHot = Inside(mx, my, 90, 349, 218, 365);
    HallText(Left + 90, Top + 349, ownerHot ? kYellow : kWhite, rec.OwnerName, 128);
    for (int s = 0; s < 3; ++s) {
      const int32_t y = 369 + 20 * s;
      const bool hot = Inside(mx, my, 42, y, 170, y + 16);
      HallText(Left + 42, Top + y, hot ? kYellow : kWhite, FOtherSeats[static_cast<size_t>(s)], 128);
      HallText(Left + 218, Top + y, kRed, Gbk("准备中"), 60);
    }
  }
  for (int32_t r = 0; r < kListRows; ++r) {
    const int32_t i = FFirstRow + r;
    if (i >= static_cast<int32_t>(FNames.size())) break;
    const int32_t y = 335 + 20 * r;
    const bool hot = i == FSelectedRow || Inside(mx, my, 270, y, 470, y + 19);
    const uint16_t c = hot ? kGreen : kCyan;
    HallText(Left + 276, Top + y, c, FNames[static_cast<size_t>(i)], 140);
    const int32_t t = FNameTables[static_cast<size_t>(i)];
    HallText(Left + 420, Top + y, c, t != 0 ? Gbk("第") + std::to_string(t) + Gbk("桌") : Gbk("未加入"), 60);
  }
  if (!FBrowsing && FMyTable != 0 && OnPage(FMyTable)) {
    const int32_t s = SlotOf(FMyTable);
    DrawUiPic(FPictureMarker, Left + 42 + kTableStepX * (s % 4), Top + (s < 4 ? 50 : 186), true);
  }
  if (!qel_CasinoMenu) {
    if (const int32_t t = TableAt(mx, my); t != 0) {
      const int32_t s = SlotOf(t);
      DrawUiPic(FPictureHover, Left + 42 + kTableStepX * (s % 4), Top + (s < 4 ? 50 : 186), true);
      DrawTableInfo(t, s % 4, s / 4);
    }
  }
}

void TMorv_Casino::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
