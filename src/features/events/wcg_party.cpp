// The cross-server game window: the sixteen slots of the game the player
// was placed in, the camp and confirm boxes, and the creator's controls.
// Every click only asks; the slots change when the server's answers update
// the game record.
#include <utility>

#include "app/stage_ctrl.h"
#include "features/events/wcg_forms.h"
#include "foundation/tables/game_tables.h"
#include "foundation/text/common_ini.h"
#include "world/rules/server_name_prefix.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr char kPartyRequest = 0x31;
constexpr size_t kPartyModeAt = 1, kPartyIdAt = 2, kPartyFirstSlot = 41, kPartySlotBytes = 7;
constexpr size_t kPartyCampAt = 4, kPartyConfirmedAt = 5, kPartyClosedAt = 6;
constexpr uint8_t kPartyOutlined = 1;

std::string PartyGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A few of the window's literals were written in traditional script and are
// kept as the Big5 bytes they were stored in; the text renderer draws them
// as it draws any byte string.
std::string PartyBig5(const char* utf8) {
  return plat::ConvertEncoding(utf8, "UTF-8", "BIG5");
}

void PartyText(int32_t x, int32_t y, uint8_t style, int32_t text, int32_t back,
               const std::string& s, bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, style, text, back, 8 * static_cast<int32_t>(s.size()) + 16, 16, s,
                        *qel_BackSurface, transparent);
}

bool PartyInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

int32_t SlotRowTop(int s) {
  return 55 + 40 * ((s - 1) % 8);
}
bool RightColumn(int s) {
  return s > 8;
}

Tqel_Button* PartyButton(Tqel_Form* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                         const std::string& pic, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

}  // namespace

// The children are placed from the window's corner: the window draws no
// frame of its own.
TDosk_WCGSelParty::TDosk_WCGSelParty() {
  SetBounds(280, 40, 500, 450);
  Picture = UiPicIndex("cser_1");
  const bool simplified = IsSimplifiedChinese(false);
  // The first child wins the hover: the leave button lies over the start
  // button until the creator's layout parts them.
  FLeaveButton = PartyButton(this, 310, 390, 95, 32, simplified ? "cser_17" : "cser_11",
                             [this] { LeaveClick(); });
  FStartButton = PartyButton(this, 310, 390, 95, 32, simplified ? "cser_20" : "cser_12",
                             [this] { StartClick(); });
  FMapSizeButton = PartyButton(this, 96, 398, 18, 18, "cser_7", [this] { CycleMapSize(); });
  SetEnabled(true);
  SetVisible(true);
}

TDosk_WCGSelParty::~TDosk_WCGSelParty() {
  if (qel_WCGSelParty == this) qel_WCGSelParty = nullptr;
}

const std::string& TDosk_WCGSelParty::Record() const {
  static const std::string none;
  if (!qel_StageCtrl) return none;
  const auto& tables = qel_StageCtrl->FActivity.CrossServer.Tables;
  if (FGameIndex == 0 || FGameIndex >= tables.size()) return none;
  const std::string& rec = tables[FGameIndex];
  return rec.size() >= TCrossServerTables::kTableBytes ? rec : none;
}

int32_t TDosk_WCGSelParty::SlotPlayer(int s) const {
  const std::string& rec = Record();
  if (rec.empty() || s < 1 || s > kSlots) return 0;
  return lebytes::I32(lebytes::Bytes(rec),
                      kPartyFirstSlot + kPartySlotBytes * static_cast<size_t>(s - 1));
}

uint8_t TDosk_WCGSelParty::SlotByte(int s, size_t at) const {
  const std::string& rec = Record();
  if (rec.empty() || s < 1 || s > kSlots) return 0;
  return static_cast<uint8_t>(
      rec[kPartyFirstSlot + kPartySlotBytes * static_cast<size_t>(s - 1) + at]);
}

int TDosk_WCGSelParty::OwnSlot() const {
  const int32_t own = qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
  if (own == 0) return 0;
  for (int s = 1; s <= kSlots; ++s)
    if (SlotPlayer(s) == own) return s;
  return 0;
}

void TDosk_WCGSelParty::Send(const std::string& body) const {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(std::string(1, kPartyRequest) + body);
}

void TDosk_WCGSelParty::AdoptOwnGame() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  FGameIndex = own ? own->FCrossTable : 0;
}

void TDosk_WCGSelParty::Open() {
  AdoptOwnGame();
  const std::string& rec = Record();
  const int32_t ownId = qel_StageCtrl ? qel_StageCtrl->FOwnRoleId : 0;
  if (!rec.empty() && ownId != 0 && lebytes::I32(lebytes::Bytes(rec), kPartyIdAt) == ownId) {
    FIsCreator = 1;
    FStartButton->SetBounds(240, 390, 95, 32);
    FLeaveButton->SetBounds(365, 390, 95, 32);
  }
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TDosk_WCGSelParty::FillSlots() {
  // The game record arrives before the window opens on it.
  AdoptOwnGame();
  const std::string& rec = Record();
  for (int s = 1; s <= kSlots; ++s) {
    TWcgSeatView& view = FSlots[static_cast<size_t>(s)];
    const int32_t id = SlotPlayer(s);
    const Tqel_Man* man =
        id != 0 && qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(id)) : nullptr;
    if (!man) continue;
    view.Name = man->GetName();
    view.Stats = man->FCrossStats;
    view.ServerShort = ShortenServerName(man->FServerName);
    view.Closed = SlotByte(s, kPartyClosedAt);
  }
  if (!rec.empty()) FMode = static_cast<uint8_t>(rec[kPartyModeAt]);
}

int TDosk_WCGSelParty::CampBoxAt(int32_t x, int32_t y) const {
  for (int s = 1; s <= kSlots; ++s) {
    const int32_t left = Left + (RightColumn(s) ? 450 : 213), top = Top + SlotRowTop(s) + 5;
    if (PartyInside(x, y, left, top, left + 23, top + 23)) return s;
  }
  return 0;
}

int TDosk_WCGSelParty::ConfirmBoxAt(int32_t x, int32_t y) const {
  for (int s = 1; s <= kSlots; ++s) {
    const int32_t left = Left + (RightColumn(s) ? 264 : 27), top = Top + SlotRowTop(s) + 3;
    if (PartyInside(x, y, left, top, left + 19, top + 19)) return s;
  }
  return 0;
}

int TDosk_WCGSelParty::SlotAreaAt(int32_t x, int32_t y) const {
  for (int s = 1; s <= kSlots; ++s) {
    const int32_t left = Left + (RightColumn(s) ? 291 : 54), top = Top + SlotRowTop(s);
    if (PartyInside(x, y, left, top, left + 150, top + 35)) return s;
  }
  return 0;
}

bool TDosk_WCGSelParty::OverStatus(int32_t x, int32_t y) const {
  return PartyInside(x, y, Left + 138, Top + 408, Left + 234, Top + 424);
}

std::string TDosk_WCGSelParty::StatusText() const {
  return PartyGbk(FMode < 10 ? "『一般状态』" : "『状态免除』");
}

void TDosk_WCGSelParty::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int own = OwnSlot();
  if (const int s = CampBoxAt(x, y); s > 0) {
    if (s == own) {
      const uint8_t camp = SlotByte(s, kPartyCampAt);
      if (camp == 1) Send(std::string{0x23, 0x02, static_cast<char>(s)});
      if (camp == 2) Send(std::string{0x23, 0x01, static_cast<char>(s)});
    }
    if (FIsCreator && s >= 2) {
      // What the window shows of the slot decides, not the record: a removal
      // empties the window's slot before the creator's close request is
      // answered.
      const int32_t player = SlotPlayer(s);
      if (FSlots[static_cast<size_t>(s)].Closed != 0) {
        Send(std::string{0x24, 0x01, static_cast<char>(s)});
      } else if (player != 0) {
        std::string body{0x25};
        lebytes::PutI32(body, player);
        body.push_back(static_cast<char>(s));
        Send(body);
      } else {
        Send(std::string{0x24, 0x02, static_cast<char>(s)});
      }
    }
  }
  if (const int t = ConfirmBoxAt(x, y); t > 0 && t == own)
    Send(std::string{SlotByte(t, kPartyConfirmedAt) == 0 ? '\x2C' : '\x2D', static_cast<char>(t)});
  if (FIsCreator && OverStatus(x, y))
    Send(std::string{0x26, static_cast<char>(FMode < 10 ? FMode + 10 : FMode - 10)});
}

void TDosk_WCGSelParty::CycleMapSize() {
  if (!FIsCreator) return;
  const int base = FMode % 10;
  const int next = base < 2 ? base + 1 : 0;
  Send(std::string{0x26, static_cast<char>(FMode >= 10 ? next + 10 : next)});
}

void TDosk_WCGSelParty::StartClick() {
  if (!FIsCreator) return;
  int camps[3] = {0, 0, 0};
  bool unconfirmed = false;
  for (int s = 1; s <= kSlots; ++s) {
    if (SlotPlayer(s) == 0) continue;
    const uint8_t camp = SlotByte(s, kPartyCampAt);
    if (camp == 1 || camp == 2) ++camps[camp];
    unconfirmed = unconfirmed || SlotByte(s, kPartyConfirmedAt) == 0;
  }
  const auto notice = [](const char* utf8) {
    TellPlayer(PartyGbk(utf8));
  };
  if (camps[1] == 0 && camps[2] != 0) return notice("《阵营一》尚未有玩家加入..");
  if (camps[2] == 0) return notice("《阵营二》尚未有玩家加入..");
  if (unconfirmed) return notice("尚有人未确认,无法开启战役");
  Send(std::string{0x29});
}

void TDosk_WCGSelParty::LeaveClick() {
  if (FIsCreator) return Send(std::string{0x28});
  Send(std::string{0x22, static_cast<char>(OwnSlot())});
}

void TDosk_WCGSelParty::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("cser_6"), Left + 32, Top + 396, true);
  for (const int32_t x : {96, 337})
    PartyText(Left + x, Top + 30, kPartyOutlined, 2016, 0, PartyGbk("玩家名称"));
  for (const int32_t x : {206, 447})
    PartyText(Left + x, Top + 30, kPartyOutlined, 2016, 0, PartyGbk("阵营"));
  for (const int32_t x : {30, 265}) {
    PartyText(Left + x, Top + 17, kPartyOutlined, 0xFFE0, 0, PartyGbk("确"));
    PartyText(Left + x, Top + 38, kPartyOutlined, 0xFFE0, 0, PartyGbk("认"));
  }
  const int32_t slotPic = UiPicIndex("cser_4"), boxPic = UiPicIndex("cser_8");
  const int own = OwnSlot();
  for (int s = 1; s <= kSlots; ++s) {
    const bool right = RightColumn(s);
    const int32_t y0 = Top + SlotRowTop(s);
    const int32_t bg = Left + (right ? 291 : 54);
    DrawUiPicRect(slotPic, bg, y0, plat::TRect{0, 0, 120, 35}, true);
    DrawUiPicRect(slotPic, Left + (right ? 382 : 145), y0, plat::TRect{120, 0, 180, 35}, true);
    DrawUiPic(boxPic, Left + (right ? 450 : 213), y0 + 5, true);
    const bool occupied = SlotPlayer(s) != 0;
    const uint8_t camp = SlotByte(s, kPartyCampAt);
    if (occupied && (camp == 1 || camp == 2))
      DrawUiPic(UiPicIndex(camp == 1 ? "color_b1" : "color_y2"), Left + (right ? 452 : 215), y0 + 7,
                true);
    const bool confirmed = occupied && SlotByte(s, kPartyConfirmedAt) == 1;
    DrawUiPic(UiPicIndex(confirmed ? "ash010" : "ash009"), Left + (right ? 266 : 29), y0 + 5, true);
    const TWcgSeatView& view = FSlots[static_cast<size_t>(s)];
    if (!view.Name.empty()) {
      if (s == own) DrawUiPic(UiPicIndex("wcsel_r"), bg, y0, true);
      PartyText(Left + (right ? 304 : 64), y0 + 11, 0, 0xFFFF, 0, view.Name);
    }
    if (SlotByte(s, kPartyClosedAt) != 0) {
      DrawUiPic(UiPicIndex("wcsel_c"), Left + (right ? 296 : 59), y0 + 5, true);
      PartyText(Left + (right ? 448 : 210), y0 + 9, 0, 2016, 0, PartyBig5("關閉"));
    }
  }
  PartyText(Left + 25, Top + 375, 0, 0xFFFF, 0, PartyGbk("《 ◎确认选择；■选择阵营 》"));
  PartyText(Left + 40, Top + 408, kPartyOutlined, 0xFFE0, 0,
            MapSizeNames.At((FMode % 10 % 3) + 1));
  if (FMode < 10)
    PartyText(Left + 138, Top + 408, 0, 31, 2016, StatusText(), false);
  else
    PartyText(Left + 138, Top + 408, 0, 0xFFE0, 0, StatusText());
  if (FIsCreator)
    PartyText(Left + 254, Top + 375, 0, 0xFC00, 0, PartyGbk("※点选其他■即关闭该阵营栏位"));
}

void TDosk_WCGSelParty::DrawHover(int32_t x, int32_t y) {
  const int own = OwnSlot();
  if (const int s = SlotAreaAt(x, y); s > 0 && !FSlots[static_cast<size_t>(s)].Name.empty()) {
    const bool right = RightColumn(s);
    const int32_t y0 = Top + SlotRowTop(s);
    if (s != own) DrawUiPic(UiPicIndex("wcsel_b"), Left + (right ? 291 : 54), y0, true);
    const TWcgSeatView& v = FSlots[static_cast<size_t>(s)];
    const std::string line = PartyGbk("『") + v.ServerShort + "  " + PartyBig5("勝_") +
                             std::to_string(v.Stats[0]) + " " + PartyBig5("敗_") +
                             std::to_string(v.Stats[1]) + " " + PartyGbk("名次：") +
                             std::to_string(v.Stats[2]) + PartyGbk("』");
    PartyText(Left + (right ? 200 : 154), y0, 0, 31, right ? 0xFFFF : 2016, line, false);
  }
  if (const int t = ConfirmBoxAt(x, y); t > 0 && !FSlots[static_cast<size_t>(t)].Name.empty()) {
    const bool confirmed = SlotByte(t, kPartyConfirmedAt) == 1;
    PartyText(Left + (RightColumn(t) ? 259 : 22), Top + SlotRowTop(t) + 15, 0, 0,
              confirmed ? 0xFFE0 : 0xF800, PartyGbk(confirmed ? "已确认" : "未确认"), false);
  }
  if (FIsCreator && OverStatus(x, y))
    PartyText(Left + 138, Top + 408, 0, 0, 0xF800, StatusText(), false);
}

void TDosk_WCGSelParty::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawHover(handler.MouseX, handler.MouseY);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
