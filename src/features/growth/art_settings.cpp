#include "features/growth/art_settings.h"

#include <algorithm>

#include "features/growth/art_creation.h"
#include "features/growth/drill_wugon.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

TDosk_ThreeTurnRoleWugon* Dosk_ThreeTurnRoleWugon1 = nullptr;

namespace {

constexpr uint8_t kSettingsRequest = 49, kSubSettings = 91;

struct TColumnArt {
  uint16_t Id;
  uint16_t Least;
};

const std::vector<TColumnArt>& ColumnArts(int32_t column) {
  static const std::vector<TColumnArt> kUltimate = {
      {5500, 342}, {5501, 342}, {5504, 342}, {5502, 342}, {5510, 342}, {5507, 342}, {5522, 342},
      {5524, 342}, {5526, 342}, {5525, 342}, {5527, 342}, {5509, 350}, {5503, 350}, {5521, 350},
      {5516, 350}, {5523, 350}, {5528, 350}, {5505, 350}, {5529, 350}};
  static const std::vector<TColumnArt> kInner = {
      {4023, 138}, {4024, 138}, {4025, 138}, {4026, 138}, {4027, 138}, {4028, 138},
      {4029, 138}, {4030, 138}, {4031, 138}, {4027, 138}, {3843, 138}, {2202, 138}};
  static const std::vector<TColumnArt> kParry = {{3827, 270}, {4010, 270}, {4018, 270}, {4019, 270},
                                                 {4020, 270}, {4021, 270}, {4247, 270}};
  return column == 0 ? kUltimate : column == 1 ? kInner : kParry;
}

bool HiddenBySpecialFlag(uint16_t id) {
  static constexpr uint16_t kSingles[] = {
      1001, 1002, 1008, 1011, 1014, 1033, 1040, 1046, 1101, 1102, 1107, 1110, 1112,
      1114, 1121, 1201, 1504, 1520, 1702, 2202, 2206, 2212, 2606, 2618, 2619, 2702,
      3008, 3101, 3107, 3402, 3501, 3502, 3800, 3827, 3842, 3848, 3858, 3891, 4031};
  struct TRange {
    uint16_t Low, High;
  };
  static constexpr TRange kRanges[] = {{1017, 1019}, {1027, 1029}, {2300, 2308},
                                       {3406, 3409}, {4018, 4021}, {4023, 4028}};
  for (uint16_t s : kSingles)
    if (s == id) return true;
  for (const TRange& r : kRanges)
    if (id >= r.Low && id <= r.High) return true;
  return false;
}

constexpr std::array<int32_t, 3> kThreeTurnColumnLeft{20, 208, 396};
constexpr std::array<int32_t, 3> kThreeTurnColumnRight{184, 372, 560};
constexpr std::array<int32_t, 3> kThreeTurnLevelRight{186, 372, 560};
constexpr std::array<const char*, 3> kThreeTurnHeadings{"绝学:", "绝内:", "格档武功:"};
constexpr std::array<const char*, 3> kThreeTurnTopTexts{"LV500", "LV250", "LV400"};
constexpr std::array<int32_t, 3> kThreeTurnHeadingX{20, 205, 390};
constexpr std::array<int32_t, 3> kThreeTurnTopX{150, 335, 520};

}  // namespace

uint16_t ThreeTurnTopLevel(int32_t column) {
  static constexpr std::array<uint16_t, 3> kTop{500, 250, 400};
  return column >= 0 && column < 3 ? kTop[static_cast<size_t>(column)] : 0;
}

TDosk_ThreeTurnRoleWugon::TDosk_ThreeTurnRoleWugon() {
  SetBounds(150, 60, 600, 400);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash005");
  FOk = GrowthButton(this, "famark24", 500, 345, 70, 30, [this] { Apply(); });
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(565, 0, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetEnabled(true);
  close->SetVisible(true);
  // The window frees itself and opens the training window on the way out.
  close->FLeavesWindowOpen = true;
  close->OnPress = [this] { CloseWithChoice(); };
  FClose = close;
  Fill();
  SetVisible(true);
}

TDosk_ThreeTurnRoleWugon::~TDosk_ThreeTurnRoleWugon() {
  if (Dosk_ThreeTurnRoleWugon1 == this) Dosk_ThreeTurnRoleWugon1 = nullptr;
}

void TDosk_ThreeTurnRoleWugon::Fill() {
  for (int32_t c = 0; c < kColumns; ++c) {
    FNames[static_cast<size_t>(c)].clear();
    FIds[static_cast<size_t>(c)].clear();
    FLevels[static_cast<size_t>(c)].clear();
  }
  if (!qel_Role1) return;
  // The protocol names no message that sets the special flag, so it stays
  // 0 and no art is hidden from the lists.
  const bool special = qel_Role1->FSpecialFlag == 1;
  for (const KongfuSlot& slot : qel_Role1->FKongfu) {
    if (slot.KongfuId == 0) continue;
    if (special && HiddenBySpecialFlag(slot.KongfuId)) continue;
    for (int32_t c = 0; c < kColumns; ++c) {
      const auto at = static_cast<size_t>(c);
      const auto& arts = ColumnArts(c);
      const auto hit = std::find_if(arts.begin(), arts.end(),
                                    [&](const TColumnArt& a) { return a.Id == slot.KongfuId; });
      if (hit == arts.end() || slot.Level < hit->Least) continue;
      FNames[at].push_back(KFManager().GetSkillName(slot.KongfuId));
      FIds[at].push_back(slot.KongfuId);
      FLevels[at].push_back(slot.Level);
      if (slot.KongfuId == ArtCreation().AutoPracticeArts[at])
        FSelected[at] = static_cast<uint8_t>(FIds[at].size() - 1);
    }
  }
}

int32_t TDosk_ThreeTurnRoleWugon::RowAt(int32_t column, int32_t x, int32_t y) const {
  const auto at = static_cast<size_t>(column);
  if (x < Left + kThreeTurnColumnLeft[at] || x > Left + kThreeTurnColumnRight[at]) return -1;
  // Only the rows the column lists are hit.
  const auto rows = static_cast<int32_t>(FIds[at].size());
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t top = Top + 70 + 20 * r;
    if (y >= top && y <= top + 16) return r;
  }
  return -1;
}

void TDosk_ThreeTurnRoleWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t c = 0; c < kColumns; ++c) {
    const int32_t r = RowAt(c, x, y);
    if (r < 0) continue;
    const auto at = static_cast<size_t>(c);
    const auto row = static_cast<size_t>(r);
    if (FLevels[at][row] >= ThreeTurnTopLevel(c)) {
      TellPlayerUtf8("该武功等级已达上限..");
      return;
    }
    const uint8_t chosen = FSelected[at];
    if (chosen != kNone && chosen < FIds[at].size() && FIds[at][chosen] == FIds[at][row])
      FSelected[at] = kNone;
    else
      FSelected[at] = static_cast<uint8_t>(r);
    return;
  }
}

void TDosk_ThreeTurnRoleWugon::Apply() {
  std::array<uint16_t, 3> ids{};
  std::string body{static_cast<char>(kSettingsRequest), static_cast<char>(kSubSettings)};
  for (size_t c = 0; c < ids.size(); ++c) {
    const uint8_t chosen = FSelected[c];
    if (chosen != kNone && chosen < FIds[c].size()) ids[c] = FIds[c][chosen];
    lebytes::PutU16(body, ids[c]);
  }
  GrowthSend(body);
  TArtCreation& art = ArtCreation();
  art.AutoPracticeArts = ids;
  const bool any = ids[0] != 0 || ids[1] != 0 || ids[2] != 0;
  art.AutoPracticeStart = any ? qel_NowTime : 0;
  CloseWithChoice();
}

void TDosk_ThreeTurnRoleWugon::CloseWindowOnly() {
  if (Dosk_ThreeTurnRoleWugon1 == this) Dosk_ThreeTurnRoleWugon1 = nullptr;
  if (qel_MenuHandler && qel_MenuHandler->IsRegistered(this))
    DropWindow(this);
  else
    delete this;
}

void TDosk_ThreeTurnRoleWugon::CloseWithChoice() {
  CloseWindowOnly();
  OpenDrillWindow(0);
}

void TDosk_ThreeTurnRoleWugon::Paint() {
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width - 200, Height), true);
  DrawUiPicRect(Picture, Left + 400, Top, plat::Rect(300, 0, 550, Height), true);
  ArtText(Left + 230, Top + 12, GrowthGbk("领悟武功设定"), 0xFC00, 0, 250, 30, true);
  for (size_t c = 0; c < 3; ++c) {
    ArtText(Left + kThreeTurnHeadingX[c], Top + 50, GrowthGbk(kThreeTurnHeadings[c]), 0x0841, 0,
            200, 20);
    ArtText(Left + kThreeTurnTopX[c], Top + 50, kThreeTurnTopTexts[c], 0xF800, 0, 200, 20);
  }
  ArtText(280, 420, GrowthGbk("＊ 三种类型武功,请各选一套设定为「自动修习」"), 0xFFFF, 0x07E0, 704,
          30);
}

void TDosk_ThreeTurnRoleWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(true, this);
  for (int32_t c = 0; c < kColumns; ++c) {
    const auto at = static_cast<size_t>(c);
    const int32_t hot = RowAt(c, handler.MouseX, handler.MouseY);
    for (size_t r = 0; r < FIds[at].size(); ++r) {
      const int32_t y = Top + 70 + 20 * static_cast<int32_t>(r);
      const bool full = FLevels[at][r] >= ThreeTurnTopLevel(c);
      const bool lit = static_cast<int32_t>(r) == hot;
      const bool chosen = FSelected[at] == r;
      uint16_t ink = full ? 0xF800 : 0x001F, back = 0;
      if (lit || chosen) ink = 0xFFE0, back = 0xF800;
      // Names of the art table may carry padding: it would shift the text.
      ArtText(Left + kThreeTurnColumnLeft[at], y, TrimText(FNames[at][r]), ink, back, 192, 20);
      const std::string level = std::to_string(FLevels[at][r]);
      ink = full ? 0xF800 : 0x001F;
      back = 0;
      if (lit) ink = 0xFFE0, back = 0xF800;
      ArtText(Left + RightAligned(kThreeTurnLevelRight[at], level), y, level, ink, back, 40, 20);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenThreeTurnArts() {
  if (!Dosk_ThreeTurnRoleWugon1) {
    Dosk_ThreeTurnRoleWugon1 = new TDosk_ThreeTurnRoleWugon();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Dosk_ThreeTurnRoleWugon1);
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(Dosk_ThreeTurnRoleWugon1);
    qel_MenuHandler->SetModal(true, Dosk_ThreeTurnRoleWugon1);
  }
}
