#include "features/growth/art_record.h"

#include "features/growth/art_creation.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"

TMorv_RecordWugon* Morv_RecordWugon1 = nullptr;

namespace {

constexpr uint8_t kSubUnknownArts = 181;
constexpr size_t kRecordEntryBytes = 4;
constexpr int32_t kRecordRowTop = 70, kRecordRowPitch = 21;

}  // namespace

TMorv_RecordWugon::TMorv_RecordWugon() {
  SetBounds(290, 85, 270, 350);
  Picture = UiPicIndex("ash001");
  FTrackPic = UiPicIndex("scr004");
  FCloseButton->SetBounds(233, 0, 16, 16);
  FUpButton->Picture = UiPicIndex("scr007");
  FUpButton->SetBounds(237, 40, 12, 12);
  FDownButton->Picture = UiPicIndex("scr008");
  FDownButton->SetBounds(237, Height - 72, 12, 12);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->SetBounds(238, 58, 10, 10);
  SetThumbRange(58, Height - 90);
  FVisibleRows = kShownRows;
  SetVisible(true);
}

TMorv_RecordWugon::~TMorv_RecordWugon() {
  if (Morv_RecordWugon1 == this) Morv_RecordWugon1 = nullptr;
}

void TMorv_RecordWugon::Fill(const std::string& records) {
  FNames.clear();
  FLevels.clear();
  std::string report;
  const auto* p = reinterpret_cast<const uint8_t*>(records.data());
  for (size_t at = 0; at + kRecordEntryBytes <= records.size(); at += kRecordEntryBytes) {
    const uint16_t id = lebytes::U16(p, at);
    const uint16_t level = lebytes::U16(p, at + 2);
    if (qel_Role1 && id != 0 && qel_Role1->KnowsKongfu(id)) {
      FNames.push_back(KFManager().GetSkillName(id));
      FLevels.push_back(level);
    } else {
      lebytes::PutU16(report, id);
    }
  }
  if (!report.empty() && qel_MsgSender) qel_MsgSender->SendCode152(kSubUnknownArts, report);
  FRowCount = static_cast<int32_t>(FNames.size());
  FFirstRow = 0;
  PlaceThumb();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

int32_t TMorv_RecordWugon::RowAt(int32_t x, int32_t y) const {
  if (x < Left + 15 || x > Left + 224) return -1;
  const int32_t shown = std::min(kShownRows, FRowCount - FFirstRow);
  for (int32_t r = 0; r < shown; ++r) {
    const int32_t top = Top + kRecordRowTop + kRecordRowPitch * r;
    if (y >= top && y <= top + 16) return r;
  }
  return -1;
}

void TMorv_RecordWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t r = RowAt(x, y);
  if (r >= 0) FSelectedRow = r + FFirstRow;
}

void TMorv_RecordWugon::CloseWindow() {
  FNames.clear();
  FLevels.clear();
  if (Morv_RecordWugon1 == this) Morv_RecordWugon1 = nullptr;
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this))
    DropWindow(this);
  else
    delete this;
}

void TMorv_RecordWugon::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FTrackPic, Left + 246, Top + 65, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(FTrackPic, Left + 246, Top + 105, plat::Rect(0, 120, 10, 296), true);
  ArtText(Left + 55, Top + 15, GrowthGbk("目前武功记录"), 0x001F, 0, 200, 20, true);
  ArtText(Left + 192, Top + 47, GrowthGbk("等级"), 0x001F, 0, 200, 20);
}

void TMorv_RecordWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  const int32_t shown = std::min(kShownRows, FRowCount - FFirstRow);
  for (int32_t r = 0; r < shown; ++r) {
    const auto n = static_cast<size_t>(r + FFirstRow);
    if (n >= FNames.size()) break;
    const bool lit = r == hot || static_cast<int32_t>(n) == FSelectedRow;
    const uint16_t ink = lit ? 0xFFE0 : 0x0015, back = lit ? 0xF800 : 0;
    const int32_t y = Top + kRecordRowTop + kRecordRowPitch * r;
    ArtText(Left + 15, y, FNames[n], ink, back, 144, 20);
    const std::string level = std::to_string(FLevels[n]);
    ArtText(Left + RightAligned(224, level), y, level, ink, back, 90, 20);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenArtRecord(const std::string& records) {
  if (Morv_RecordWugon1) return;
  Morv_RecordWugon1 = new TMorv_RecordWugon();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_RecordWugon1);
  Morv_RecordWugon1->Fill(records);
}
