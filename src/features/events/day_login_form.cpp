#include "features/events/day_login_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "features/crafting/code193_requests.h"
#include "features/economy/prize_image.h"
#include "foundation/tables/day_login_items.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/civil_date.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/feature_windows.h"
#include "world/role/role.h"

TDay_Login* Day_Login = nullptr;

namespace {

std::string LoginG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr uint16_t kShownItems[3] = {37435, 37473, 37474};
// The claim leaves at most 299 carried entries.
constexpr int32_t kEntryLimit = 300;

void LoginText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t wrap,
               const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, style, colour, 0, wrap, 16, gbk, *qel_BackSurface, true);
}

}  // namespace

TDay_Login::TDay_Login() {
  Day_Login = this;
  SetBounds(160, 35, 500, 450);
  SetBorderWidth(8);
  FBackPic = UiPicIndex("cser_1");
  FPanelPic = UiPicIndex("cser_3");
  FLinePic = UiPicIndex("Life07");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(470, 0, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->SetEnabled(true);
  FCloseButton->OnPress = [this] { Close(); };
  for (size_t i = 0; i < 3; ++i) {
    auto* p = new Tqel_OrderImage(this);
    p->SetBounds(200 + 40 * static_cast<int32_t>(i), 387, 36, 36);
    p->SetItem(kShownItems[i]);
    p->SetVisible(true);
    FPictures[i] = p;
  }
  SetVisible(false);
}

TDay_Login::~TDay_Login() {
  if (Day_Login == this) Day_Login = nullptr;
}

void TDay_Login::OpenWith(const int32_t*, size_t) {
  ShowModal();
}

void TDay_Login::ShowModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TDay_Login::Close() {
  if (FClosing) return;
  FClosing = true;
  if (Day_Login == this) Day_Login = nullptr;
  DropWindow(this);
}

int32_t TDay_Login::Today() {
  return static_cast<int32_t>(std::floor(DateTimeOf(plat::LocalTime())));
}

std::pair<int32_t, bool> TDay_Login::LadderPosition(int32_t day, bool claimed, int32_t today,
                                                    int32_t lastLogin, int32_t maxDay) {
  // The server sends the last login as a 16-bit day number, which wraps in
  // June 2079; the difference is taken in 16 bits so that the run still
  // counts across the wrap.
  const int32_t delta = static_cast<int16_t>(static_cast<uint16_t>(today - lastLogin));
  if (delta == 0) return {day, claimed};
  if (delta == 1 && claimed) {
    const int32_t next = day + 1;
    return {next > maxDay ? 1 : next, false};
  }
  return {1, false};
}

std::vector<int32_t> TDay_Login::ShownKeys(int32_t day) {
  std::vector<int32_t> keys;
  const int32_t maxDay = qel_DayLoginItems ? qel_DayLoginItems->MaxDay() : 0;
  const int32_t first = std::min(day, maxDay - (kShownDays - 1));
  for (int32_t k = first; k < first + kShownDays; ++k)
    if (qel_DayLoginItems && qel_DayLoginItems->FindDay(k)) keys.push_back(k);
  return keys;
}

void TDay_Login::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  DrawUiPic(FPanelPic, Left + 24, Top + 40, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 170, Top + 15, 1, 0x07FF, 0, 300, 24, LoginG("每日登入好礼"),
                               *qel_BackSurface, true);
  LoginText(Left + 70, Top + 50, 1, 0xFFE0, 300, LoginG("连续登入天数"));
  LoginText(Left + 230, Top + 50, 1, 0xFFE0, 300, LoginG("奖励内容"));
  if (qel_Role1 && qel_DayLoginItems) {
    const auto [storedDay, storedClaimed] =
        TDayLoginItemTBManager::SplitLoginState(static_cast<uint16_t>(qel_Role1->FDayLogin));
    const auto [day, claimed] =
        LadderPosition(storedDay, storedClaimed != 0, Today(), qel_Role1->FDayLoginSecond,
                       qel_DayLoginItems->MaxDay());
    int32_t r = 0;
    for (int32_t key : ShownKeys(day)) {
      const TDayLoginItem* rec = qel_DayLoginItems->FindDay(key);
      const int32_t y = Top + 70 + 19 * r++;
      uint16_t colour = 0xFFFF;
      if (key == day) {
        if (qel_Chinese && qel_BackSurface)
          qel_Chinese->DrawText(Left + 70, y, 0, 0, 0xF800, 500, 16, std::string(46, ' '),
                                *qel_BackSurface, false);
        colour = claimed ? 0xFC00 : 0xFFE0;
      }
      char head[64];
      std::snprintf(head, sizeof head, "%02d", key);
      LoginText(Left + 70, y, 0, colour, 500, LoginG("第 ") + head + LoginG(" 天可得到："));
      std::string rewards;
      for (const auto& [item, count] : DayLoginRewards(*rec)) {
        if (!rewards.empty()) rewards += "+";
        rewards += GetItemRecord(item).Name.Text() + "X" + std::to_string(count);
      }
      LoginText(Left + 230, y, 0, colour, 200, rewards);
    }
  }
  LoginText(Left + 24, Top + 400, 1, 0xFC00, 300, LoginG("奖励限当天领取"));
  LoginText(Left + 24, Top + 420, 1, 0xFC00, 300, LoginG("登入以凌晨0点为基准"));
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 355, Top + 400, 1, 0xFFE0, 0, 300, 24, LoginG("领取奖励"),
                               *qel_BackSurface, true);
  DrawUiPicRect(FLinePic, Left + 355, Top + 425, plat::Rect(0, 0, 100, 2), true);
}

void TDay_Login::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TDay_Login::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (x >= Left + 355 && x < Left + 455 && y >= Top + 400 && y < Top + 425) return Claim();
  Tqel_Form::MouseDown(shift, x, y);
}

void TDay_Login::Claim() {
  if (!qel_Role1) return;
  const auto [day, claimed] =
      TDayLoginItemTBManager::SplitLoginState(static_cast<uint16_t>(qel_Role1->FDayLogin));
  if (claimed != 0 &&
      static_cast<uint16_t>(Today()) == static_cast<uint16_t>(qel_Role1->FDayLoginSecond))
    return TellPlayer(LoginG("今日奖励已经领取!"));
  const TDayLoginItem* rec = qel_DayLoginItems ? qel_DayLoginItems->FindDay(day) : nullptr;
  if (rec) {
    int64_t weight = 0, entries = 0;
    const std::pair<uint16_t, uint16_t> pairs[3] = {
        {rec->Item1, rec->Count1}, {rec->Item2, rec->Count2}, {rec->Item3, rec->Count3}};
    for (const auto& [item, count] : pairs) {
      weight += static_cast<int64_t>(count) * GetItemRecord(item).Weight;
      entries += count;
    }
    int64_t maxLoad = 0;
    try {
      maxLoad = qel_Role1->GetMaxLoad();
    } catch (const std::exception&) {
      maxLoad = 65535;
    }
    if (maxLoad > weight + qel_Role1->GetCarriedWeight() &&
        qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include) + entries < kEntryLimit) {
      SendDailyLoginClaim();
      return;
    }
  }
  TellPlayer(LoginG("领取失败，请确认空间负重。"));
}

void RegisterDayLogin(TClientRegistry& registry) {
  registry.AddWindowClass("TDay_Login", [] { return new TDay_Login(); });
  // Opened by messages, not made by the stage: the next login starts without it.
  registry.AddGameStageEnd([] {
    if (!Day_Login) return;
    TDay_Login* w = Day_Login;
    FreeWindowNow(w);
  });
  CommandWindows().OpenDailyLogin = [] { OpenFeatureWindow("TDay_Login"); };
}
