#include "features/social/wedding/wedding_forms.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/game_calendar.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/request_body.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_BookWedding* Morv_BookWedding1 = nullptr;
TMorv_AskMarry* Morv_AskMarry1 = nullptr;
TMorv_ReadInvit* Morv_ReadInvit1 = nullptr;

namespace {

constexpr uint16_t kWedYellow = 0xFFE0, kWedWhite = 0xFFFF, kWedBlue = 0x001F;
constexpr uint16_t kWedTipBack = 0xA800;
constexpr size_t kWedNameBytes = 16;

// A text on the back surface; back < 0 draws without a background.
void WedText(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
             const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, wrap, 20, text, *qel_BackSurface,
                        back < 0);
}

std::string WedOwnName() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->GetName() : std::string();
}

// The game clock's double hour 0..11 when the mouse went down.
int32_t WedDoubleHour() {
  return qel_SceneCtrl ? qel_SceneCtrl->GameHour() : 0;
}

// A tick's place in its year, kept non-negative so that a stray negative
// tick still names a real day.
int32_t WedInYear(int32_t tick) {
  const int32_t t = tick % kWedTicksPerYear;
  return t < 0 ? t + kWedTicksPerYear : t;
}

// The short string at `at`: its length bounded by the field and by what
// the body still holds.
std::string WedShortString(const std::string& body, size_t at) {
  return ReadShortString(body, at, kWedNameBytes);
}

uint16_t WedWord(const std::string& body, size_t at) {
  if (at + 2 > body.size()) return 0;
  return lebytes::U16(lebytes::Bytes(body), at);
}

int32_t WedInt(const std::string& body, size_t at) {
  if (at + 4 > body.size()) return 0;
  return lebytes::I32(lebytes::Bytes(body), at);
}

void WedEnd(Tqel_Form* window) {
  DropWindow(window, TCloseModal::Always);
}

}  // namespace

void TMorv_BookWedding::SetDays(int32_t tick) {
  const int32_t inYear = WedInYear(tick);
  const int32_t month = inYear / kWedTicksPerMonth;  // 0..11
  const int32_t first = (inYear % kWedTicksPerMonth) / kWedTicksPerDay + 1;
  for (int32_t i = 0; i < 8; ++i) {
    if (first + i <= 30) {
      FDays[static_cast<size_t>(i)] = {month + 1, first + i};
    } else {
      FDays[static_cast<size_t>(i)] = {month + 2 > 12 ? 1 : month + 2, first + i - 30};
    }
  }
}

namespace {

// Whole characters from `from` while the next one begins before the 8th
// byte of the piece (1-based): 7 or 8 bytes.
size_t WedCutAt(const std::string& name, size_t from) {
  size_t p = from;
  while (p < name.size() && p - from + 1 < 8) {
    p += static_cast<uint8_t>(name[p]) >= 0x80 ? 2 : 1;
  }
  return std::min(p, name.size());
}

}  // namespace

void TMorv_BookWedding::SplitNameLines(const std::string& name, std::string& line1,
                                       std::string& line2) {
  line2.clear();
  if (name.size() <= 8) {
    line1 = name;
    return;
  }
  const size_t cut = WedCutAt(name, 0);
  line1 = name.substr(0, cut);
  const std::string rest = name.substr(cut);
  line2 = rest.size() <= 8 ? rest : rest.substr(0, WedCutAt(rest, 0));
}

std::string WeddingItemName(uint16_t item, const std::string& none) {
  if (item == 0 || GetItemIndex(item) == 0) return none;
  return GetItemRecord(item).Name.Text();
}

// ------------------------------------------------------------- booking

TMorv_BookWedding::TMorv_BookWedding() {
  SetBounds(30, 100, 739, 370);
  Picture = ScriptPicIndex("mag002", "mag002s");
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("Buy002"), 285, 303, 56, 30,
                        [this] { Confirm(); });
  FCancelButton = KitButton(new Tqel_Button(this), UiPicIndex("Buy003"), 407, 303, 56, 30,
                            [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_BookWedding::~TMorv_BookWedding() {
  if (Morv_BookWedding1 == this) Morv_BookWedding1 = nullptr;
}

void TMorv_BookWedding::Remodal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

bool TMorv_BookWedding::HasOwnBooking() const {
  const std::string own = WedOwnName();
  if (own.empty()) return false;
  return std::any_of(FSlot.begin(), FSlot.end(), [&](const TSlot& s) { return s.Name == own; });
}

void TMorv_BookWedding::Fill(uint8_t mode, const std::string& body) {
  FBaseTick = WedInt(body, 0);
  SetDays(FBaseTick);
  FSlot.fill(TSlot{});
  FHeldBooking = false;
  FBookedSlot = FChosenSlot = FClickedSlot = -1;
  // Whole records only: a trailing piece shorter than a record is not one.
  for (size_t at = 4; at + kRecordBytes <= body.size(); at += kRecordBytes) {
    const int32_t number = static_cast<uint8_t>(body[at]);
    if (number < 1 || number > kSlots) continue;
    TSlot& slot = FSlot[static_cast<size_t>(number - 1)];
    slot.Name = WedShortString(body, at + 5);
    SplitNameLines(slot.Name, slot.Line1, slot.Line2);
    const std::string none = plat::Utf8ToGbk("无");
    slot.Gifts.clear();
    for (size_t g = 0; g < 3; ++g) {
      if (g > 0) slot.Gifts += "_";
      slot.Gifts += WeddingItemName(WedWord(body, at + 22 + 5 * g), none);
    }
  }
  const std::string own = WedOwnName();
  for (int32_t i = 0; i < kSlots && !own.empty(); ++i) {
    if (FSlot[static_cast<size_t>(i)].Name != own) continue;
    FHeldBooking = true;
    FBookedSlot = FChosenSlot = i;
    break;
  }
  if (qel_CommandForm) qel_CommandForm->FWeddingBooked = FHeldBooking ? 1 : 0;
  FMode = mode;
  Remodal();
}

int32_t TMorv_BookWedding::SlotAt(int32_t x, int32_t y) const {
  for (int32_t d = 0; d < 8; ++d) {
    for (int32_t r = 0; r < 4; ++r) {
      const int32_t cx = Left + 104 + 72 * d, cy = Top + 124 + 42 * r;
      if (x >= cx && x < cx + 64 && y >= cy && y < cy + 40) return d * 4 + r;
    }
  }
  return -1;
}

void TMorv_BookWedding::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FMode == kViewMode) return;
  const int32_t slot = SlotAt(x, y);
  if (slot < 0) return;
  FClickedSlot = slot;
  const int32_t d = slot / 4, r = slot % 4;
  const int32_t lead = 12 * d + 3 * r - WedDoubleHour();
  const TSlot& s = FSlot[static_cast<size_t>(slot)];
  if (s.Name.empty()) {
    if (lead < 4) return TellPlayerUtf8("预约时间已过");
    if (HasOwnBooking()) return TellPlayerUtf8("这八天内不能重复预约");
    if (!qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("预约金2000两，确定要预约吗？"), [](bool ok, int32_t) {
      if (Morv_BookWedding1) Morv_BookWedding1->OnBookAnswer(ok);
    });
    return;
  }
  if (FHeldBooking || s.Name != WedOwnName() || lead < 2 || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("确定要取消预约吗？"), [](bool ok, int32_t) {
    if (Morv_BookWedding1) Morv_BookWedding1->OnCancelAnswer(ok);
  });
}

void TMorv_BookWedding::OnBookAnswer(bool yes) {
  if (yes && FClickedSlot >= 0) {
    TSlot& s = FSlot[static_cast<size_t>(FClickedSlot)];
    s.Name = CutGbkPrefix(TrimText(WedOwnName()), kWedNameBytes);
    SplitNameLines(s.Name, s.Line1, s.Line2);
    FChosenSlot = FClickedSlot;
  }
  Remodal();
}

void TMorv_BookWedding::OnCancelAnswer(bool yes) {
  if (yes && FClickedSlot >= 0) {
    TSlot& s = FSlot[static_cast<size_t>(FClickedSlot)];
    s.Name.clear();
    s.Line1.clear();
    s.Line2.clear();
    FClickedSlot = FChosenSlot = -1;
  }
  Remodal();
}

void TMorv_BookWedding::Confirm() {
  if (FMode != kViewMode && FBookedSlot < 0 && !FHeldBooking && FChosenSlot >= 0 && qel_MsgSender) {
    const int32_t d = FChosenSlot / 4, r = FChosenSlot % 4;
    const int64_t tick =
        static_cast<int64_t>(FBaseTick) + kWedTicksPerDay * d + kWedTicksPerRow * r;
    qel_MsgSender->SendCode138(2, TRequestBody().u32(static_cast<uint32_t>(tick)).s);
  }
  CloseWindow();
}

void TMorv_BookWedding::CloseWindow() {
  if (Morv_BookWedding1 == this) Morv_BookWedding1 = nullptr;
  WedEnd(this);
}

void TMorv_BookWedding::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  for (int32_t i = 0; i < 8; ++i) {
    const TWedDayHeader& h = FDays[static_cast<size_t>(i)];
    WedText(Left + 102 + 72 * i, Top + 99, kWedYellow, -1, 64,
            PadDayNumber(static_cast<uint8_t>(h.Month)) + plat::Utf8ToGbk("月") +
                PadDayNumber(static_cast<uint8_t>(h.Day)) + plat::Utf8ToGbk("日"));
  }
  const std::string empty = plat::Utf8ToGbk("   空   ");
  for (int32_t i = 0; i < kSlots; ++i) {
    const TSlot& s = FSlot[static_cast<size_t>(i)];
    const int32_t x = Left + 104 + 72 * (i / 4), y = Top + 124 + 42 * (i % 4);
    if (s.Name.empty()) {
      WedText(x, y, kWedWhite, -1, 64, empty);
    } else {
      WedText(x, y, kWedYellow, -1, 64, s.Line1);
      WedText(x, y + 20, kWedYellow, -1, 64, s.Line2);
    }
  }
}

void TMorv_BookWedding::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  const int32_t hot = SlotAt(mx, my);
  if (hot >= 0) {
    const TSlot& s = FSlot[static_cast<size_t>(hot)];
    const int32_t x = Left + 104 + 72 * (hot / 4), y = Top + 124 + 42 * (hot % 4);
    if (s.Name.empty()) {
      WedText(x, y, kWedWhite, kWedBlue, 64, plat::Utf8ToGbk("   空   "));
    } else {
      WedText(x, y, kWedYellow, kWedBlue, 64, s.Name);
      if (!s.Gifts.empty()) {
        const int64_t reach = 8 * static_cast<int64_t>(s.Gifts.size()) + mx + Left;
        WedText(reach > 750 ? mx - 64 : mx, my - 16, kWedWhite, kWedTipBack, 600,
                plat::Utf8ToGbk("抽奖礼品：") + s.Gifts);
      }
    }
  }
  static constexpr const char* kRowHours[4] = {"子、丑、寅", "卯、辰、巳", "午、未、申",
                                               "酉、戌、亥"};
  for (int32_t r = 0; r < 4; ++r) {
    if (mx >= Left + 64 && mx < Left + 98 && my >= Top + 121 + 42 * r && my < Top + 163 + 42 * r)
      WedText(mx, my - 16, kWedYellow, kWedTipBack, 80, plat::Utf8ToGbk(kRowHours[r]));
  }
  if (mx >= Left + 102 && mx < Left + 674 && my >= Top + 89 && my < Top + 118)
    WedText(mx, my - 36, kWedYellow, kWedTipBack, 120,
            plat::Utf8ToGbk("游戏时间1日等于真实时间2小时"));
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- proposal

TMorv_AskMarry::TMorv_AskMarry() {
  SetBounds(222, 100, 352, 255);
  Picture = UiPicIndex("mag008");
  FYesButton =
      KitButton(new Tqel_Button(this), UiPicIndex("Buy002"), 83, 182, 56, 30, [this] { Accept(); });
  FNoButton = KitButton(new Tqel_Button(this), UiPicIndex("Buy003"), 217, 182, 56, 30,
                        [this] { Refuse(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_AskMarry::~TMorv_AskMarry() {
  if (Morv_AskMarry1 == this) Morv_AskMarry1 = nullptr;
}

void TMorv_AskMarry::Ask(const std::string& text) {
  FQuestion = text;
  FAskTime = qel_NowTime;
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_AskMarry::SendAnswer(uint8_t answer) {
  if (qel_MsgSender)
    qel_MsgSender->SendCode138(7,
                               TRequestBody().u32(static_cast<uint32_t>(FProposerId)).u8(answer).s);
}

void TMorv_AskMarry::Accept() {
  const Tqel_Role* role = qel_Role1;
  if (role && (role->FSpouseId != 0 || !TrimText(role->FSpouseName.Text()).empty())) {
    TellPlayerUtf8("你已婚");
    return CloseWindow();
  }
  const int at = qel_Players && role ? qel_Players->IndexOfPlayer(role->FRoleId) : -1;
  const uint16_t sect = at >= 0 ? qel_Players->GetPlayer(at)->FFactionId : 0;
  // Only what is carried counts (idle, in a shortcut or worn): a token
  // laid out on a stall or offered in a trade is not held.
  const auto holdsOne = [role](uint16_t item) { return role && role->TestItemCount(item, 2, 1); };
  if (sect == 10 && !holdsOne(50060)) {
    TellPlayerUtf8("俗家弟子才能结婚");
    return CloseWindow();
  }
  if ((sect == 19 && !holdsOne(50521)) || (sect == 23 && !holdsOne(50606))) {
    if (qel_OKCancelForm)
      qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("贵门派结婚会触发叛派，确定要结婚吗？"),
                            [](bool ok, int32_t) {
                              // The time-out may have closed the window first.
                              if (Morv_AskMarry1) Morv_AskMarry1->OnSectAnswer(ok);
                            });
    return;
  }
  SendAnswer(1);
  CloseWindow();
}

void TMorv_AskMarry::OnSectAnswer(bool yes) {
  if (!yes) return Refuse();
  SendAnswer(1);
  CloseWindow();
}

void TMorv_AskMarry::Refuse() {
  SendAnswer(2);
  CloseWindow();
}

void TMorv_AskMarry::CloseWindow() {
  if (Morv_AskMarry1 == this) Morv_AskMarry1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_AskMarry::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  WedText(Left + 170, Top + 48, kWedYellow, -1, 144, FQuestion);
}

void TMorv_AskMarry::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (qel_NowTime - FAskTime > kAnswerMs) return Refuse();
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- invitation card

TMorv_ReadInvit::TMorv_ReadInvit() {
  SetBounds(150, 110, 504, 261);
  Picture = ScriptPicIndex("mag011", "mag011s");
  SetEnabled(true);
  SetVisible(true);
}

TMorv_ReadInvit::~TMorv_ReadInvit() {
  if (Morv_ReadInvit1 == this) Morv_ReadInvit1 = nullptr;
}

void TMorv_ReadInvit::SetWeddingTime(int32_t tick) {
  const int32_t inYear = WedInYear(tick);
  FMonth = std::to_string(inYear / kWedTicksPerMonth + 1);
  FDay = std::to_string((inYear % kWedTicksPerMonth) / kWedTicksPerDay + 1);
  const int32_t row = ((inYear % kWedTicksPerMonth) % kWedTicksPerDay) / kWedTicksPerRow;
  const auto& hours = DoubleHourNames();
  FFirstHour = hours[static_cast<size_t>(3 * row)];
  FLastHour = hours[static_cast<size_t>(3 * row + 2)];
}

void TMorv_ReadInvit::ShowCard(const std::string& body) {
  // A short body reads as if the missing bytes were zero.
  const int32_t tick = WedInt(body, 0);
  SetWeddingTime(tick);
  FHost = WedShortString(body, 4);
  FGifts.fill(std::string());
  if (!FHost.empty())
    for (size_t g = 0; g < 3; ++g) FGifts[g] = WeddingItemName(WedWord(body, 21 + 5 * g), "");
  FHostOffset = (128 - 8 * static_cast<int32_t>(FHost.size())) / 2;
  if (tick != 0 || !FHost.empty()) {
    if (!qel_MenuHandler) return;
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
    return;
  }
  TellPlayerUtf8("婚礼已经结束");
  // The card of a finished wedding closes as it opens: nothing of it runs
  // after this, so where no window manager frees it, it is freed here.
  if (Morv_ReadInvit1 == this) Morv_ReadInvit1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_ReadInvit::MouseDown(TShiftState, int32_t, int32_t) {
  CloseWindow();
}

void TMorv_ReadInvit::CloseWindow() {
  if (Morv_ReadInvit1 == this) Morv_ReadInvit1 = nullptr;
  WedEnd(this);
}

void TMorv_ReadInvit::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  WedText(Left + 43 + FHostOffset, Top + 93, kWedWhite, -1, 128, FHost);
  WedText(Left + 223, Top + 93, kWedWhite, -1, 20, FMonth);
  WedText(Left + 270, Top + 93, kWedWhite, -1, 20, FDay);
  WedText(Left + 322, Top + 93, kWedWhite, -1, 20, FFirstHour);
  WedText(Left + 389, Top + 93, kWedWhite, -1, 20, FLastHour);
  WedText(Left + 43, Top + 132, kWedWhite, -1, 100, plat::Utf8ToGbk("    京  "));
  const std::string comma = plat::Utf8ToGbk("，");
  WedText(Left + 143, Top + 200, kWedWhite, -1, 300,
          FGifts[0] + comma + FGifts[1] + comma + FGifts[2]);
}

void TMorv_ReadInvit::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void FreeWeddingForms() {
  FreeMailWindowNow(std::exchange(Morv_BookWedding1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_AskMarry1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_ReadInvit1, nullptr));
}
