#include "features/sea/worker_pop.h"

#include "features/sea/boat_manager.h"
#include "features/sea/boat_menu_temp.h"
#include "features/sea/crew_posts.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_world.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "world/vehicles/carts.h"

namespace {

// Names under the mouse are blue on white, the others white.
constexpr uint16_t kPopHoverText = 31, kPopHoverBack = 0xFFFF, kPopPlainText = 0xFFFF;
constexpr int32_t kPopRowHeight = 16, kPopLineWrap = 400;
// The mast page: one row of frame, sail icon and name every 30 pixels.
constexpr int32_t kMastRowPitch = 30, kMastTextX = 75, kMastHoverRight = 283;
// The other lists: two columns of 20-pixel rows, rows 1..4 and 5..7.
constexpr int32_t kListRowPitch = 20, kLeftColumnX = 25, kLeftHoverRight = 209, kRightColumnX = 230,
                  kRightHoverRight = 414;
constexpr int32_t kCaptainHoverRight = 193;
const char* const kPopBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                      "午", "未", "申", "酉", "戌", "亥"};

std::string PopGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void PopText(int32_t x, int32_t y, const std::string& gbk, bool hovered, int32_t wrap) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (hovered)
    qel_Chinese->DrawText(x, y, 0, kPopHoverText, kPopHoverBack, wrap, kPopRowHeight, gbk,
                          *qel_BackSurface, false);
  else
    qel_Chinese->DrawText(x, y, 0, kPopPlainText, 0, wrap, kPopRowHeight, gbk, *qel_BackSurface,
                          true);
}

// The own boat's point on the whole map: its position plus the map origin.
std::string PopCoordinateLine(int32_t x, int32_t y) {
  if (qel_SceneCtrl) {
    x += qel_SceneCtrl->FMapOriginX;
    y += qel_SceneCtrl->FMapOriginY;
  }
  return PopGbk("座标：") + std::to_string(x) + "_" + std::to_string(y);
}

std::string PopTimeLineNow() {
  if (!qel_SceneCtrl) return CrewPopTimeLine(0, 0, 0, 0);
  return CrewPopTimeLine(qel_SceneCtrl->FMonth, qel_SceneCtrl->FDay, qel_SceneCtrl->GameHour(),
                         qel_SceneCtrl->GameHourStep());
}

}  // namespace

std::string CrewPopTimeLine(uint8_t monthIndex, uint8_t dayIndex, uint8_t doubleHour,
                            uint8_t quarter) {
  std::string month = std::to_string(monthIndex + 1) + PopGbk("月");
  if (monthIndex <= 8) month = " " + month;
  std::string day = " " + std::to_string(dayIndex + 1) + PopGbk("日");
  if (dayIndex <= 8) day = " " + day;
  return PopGbk("时辰：") + month + day + " " + PopGbk(kPopBranches[doubleHour % 12]) +
         PopGbk("时") + " " + std::to_string(quarter) + PopGbk("刻");
}

TMorv_WorkerPop::TMorv_WorkerPop() {
  SetBounds(181, 340, 435, 130);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf55");
  FMastFrame = UiPicIndex("seaf74");
  FSailIcons = UiPicIndex("seaf56");
}

TMorv_WorkerPop::TRow TMorv_WorkerPop::ListRow(int32_t i) const {
  TRow row;
  const TMorv_CtrlBoat* panel = qel_CtrlBoat;
  if (!panel) return row;
  if (FMode == kMasts) {
    if (i < 1 || i > 4) return row;
    const TPostEntry& e = panel->FMastList[static_cast<size_t>(i)];
    row.Id = e.Id;
    row.Text = PopGbk("第") + PostNumeral(i) + PopGbk("桅杆") + "_" + e.Name;
    row.X = kMastTextX;
    row.Y = 20 + kMastRowPitch * (i - 1);
    row.HoverRight = kMastHoverRight;
    return row;
  }
  if (i < 1 || i > 7) return row;
  const size_t k = static_cast<size_t>(i);
  const TPostEntry* e = nullptr;
  std::string label;
  switch (FMode) {
    case kGunDecks: {
      e = &panel->FGunList[k];
      // The gun deck is named by the gun mounted there.
      if (k <= panel->FCannons.size())
        label = panel->GetPartName(static_cast<uint8_t>(panel->FCannons[k - 1]));
      break;
    }
    case kRepairRooms:
      e = &panel->FRepairList[k];
      label = PopGbk("修复室") + PostNumeral(i);
      break;
    case kStandby:
      e = &panel->FStandbyList[k];
      label = PopGbk("待命") + PostNumeral(i);
      break;
    default:
      return row;
  }
  row.Id = e->Id;
  row.Text = label + ":" + e->Name;
  const bool left = i <= 4;
  row.X = left ? kLeftColumnX : kRightColumnX;
  row.Y = 15 + kListRowPitch * (left ? i - 1 : i - 5);
  row.HoverRight = left ? kLeftHoverRight : kRightHoverRight;
  return row;
}

bool TMorv_WorkerPop::InHover(const TRow& row, int32_t x, int32_t y) const {
  const int32_t l = Left + row.X, t = Top + row.Y;
  return x >= l && x < Left + row.HoverRight && y >= t && y < t + kPopRowHeight;
}

void TMorv_WorkerPop::DrawRow(const TRow& row, int32_t mouseX, int32_t mouseY) const {
  PopText(Left + row.X, Top + row.Y, row.Text, InHover(row, mouseX, mouseY),
          row.HoverRight - row.X);
}

void TMorv_WorkerPop::DrawCaptainPage(int32_t mouseX, int32_t mouseY) const {
  const TMorv_BoatManager* m = qel_BoatManager;
  TRow captain;
  captain.Text = PopGbk("船长：") + (m ? m->FCaptainName : std::string());
  captain.X = kLeftColumnX;
  captain.Y = 15;
  captain.HoverRight = kCaptainHoverRight;
  DrawRow(captain, mouseX, mouseY);
  const TMorv_Boat* own = m ? m->FOwnBoat : nullptr;
  PopText(Left + 225, Top + 15, PopGbk("船號_") + (own ? own->FName : std::string()), false,
          kPopLineWrap);
  PopText(Left + 25, Top + 35, PopGbk("海域：") + (m ? m->FSeaAreaName : std::string()), false,
          kPopLineWrap);
  PopText(Left + 25, Top + 55, PopCoordinateLine(own ? own->FX : 0, own ? own->FY : 0), false,
          kPopLineWrap);
  PopText(Left + 25, Top + 75, PopTimeLineNow(), false, kPopLineWrap);
}

void TMorv_WorkerPop::DrawPositionPage() const {
  if (qel_BoatMenuTemp)
    PopText(Left + 25, Top + 15, qel_BoatMenuTemp->FPositionText, false, kPopLineWrap);
  const int32_t x = qel_CartManager ? qel_CartManager->FRiddenX : 0;
  const int32_t y = qel_CartManager ? qel_CartManager->FRiddenY : 0;
  PopText(Left + 25, Top + 35, PopCoordinateLine(x, y), false, kPopLineWrap);
  PopText(Left + 25, Top + 55, PopTimeLineNow(), false, kPopLineWrap);
}

void TMorv_WorkerPop::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  switch (FMode) {
    case kMasts:
      for (int32_t i = 1; i <= 4; ++i) {
        const TRow row = ListRow(i);
        if (row.Id == 0) continue;
        const int32_t y = kMastRowPitch * (i - 1);
        DrawUiPic(FMastFrame, Left + 30, Top + 15 + y, true);
        const uint8_t v = qel_CtrlBoat ? qel_CtrlBoat->FMastList[static_cast<size_t>(i)].Code : 0;
        if (v >= 1 && v <= 16) {
          const int32_t col = v <= 8 ? v - 1 : v - 9, r = v <= 8 ? 0 : 1;
          DrawUiPicRect(FSailIcons, Left + 33, Top + 17 + y,
                        {22 * col, 23 * r, 22 * (col + 1), 23 * (r + 1)}, true);
        }
        DrawRow(row, mx, my);
      }
      return;
    case kGunDecks:
    case kRepairRooms:
    case kStandby:
      for (int32_t i = 1; i <= 7; ++i) {
        const TRow row = ListRow(i);
        if (row.Id != 0) DrawRow(row, mx, my);
      }
      return;
    case kCaptain:
      return DrawCaptainPage(mx, my);
    case kPosition:
      return DrawPositionPage();
    default:
      return;
  }
}

void TMorv_WorkerPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

int32_t TMorv_WorkerPop::NameIdAt(int32_t x, int32_t y) const {
  if (FMode >= kMasts && FMode <= kStandby) {
    for (int32_t i = 1; i <= 7; ++i) {
      const TRow row = ListRow(i);
      if (row.Id != 0 && InHover(row, x, y)) return row.Id;
    }
    return 0;
  }
  if (FMode == kCaptain && qel_BoatManager) {
    const int32_t captain = qel_BoatManager->FOwnBoatId;
    TRow line;
    line.X = kLeftColumnX;
    line.Y = 15;
    line.HoverRight = kCaptainHoverRight;
    if (captain != 0 && captain != sea::OwnId() && InHover(line, x, y)) return captain;
  }
  return 0;
}

void TMorv_WorkerPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t id = NameIdAt(x, y);
  // The panel ignores a player who is not online.
  if (id != 0 && qel_CtrlBoat) qel_CtrlBoat->SetTalkTarget(id);
}
