#include "features/economy/teaching/logout_study.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "features/growth/kf_manager.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"
#include "world/world_services.h"
#include "gui/window_drop.h"

THobb_LogoutStudy* qel_LogoutStudy = nullptr;

namespace {

constexpr uint16_t kBarredArt = 2501;
constexpr uint8_t kStudyRequest = 0x31, kStudySub = 0xA8;
constexpr uint8_t kTokenBag = 3;
// An art the token item 40787 lets through every base-art test.
constexpr uint16_t kMasterToken = 40787;

const char* const kBaseArtNames[15] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                       "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                       "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

struct TSectRow {
  uint16_t Sect, Token;
  std::array<uint16_t, 4> Arts;
};
constexpr TSectRow kSectRows[] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2133, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}}, {13, 33781, {1334, 1335, 1336, 1052}}};

// Arts a self-castrated role may no longer practise alone.
bool CastratedBars(int32_t id) {
  static constexpr int32_t kSingle[] = {1001, 1002, 1008, 1011, 1014, 1033, 1040, 1046, 1101, 1102,
                                        1107, 1110, 1112, 1114, 1121, 1201, 1504, 1520, 1702, 2202,
                                        2206, 2212, 2606, 2618, 2619, 2702, 3008, 3101, 3107, 3402,
                                        3501, 3502, 3800, 3827, 3842, 3848, 3858, 3891, 4031};
  static constexpr std::array<std::pair<int32_t, int32_t>, 6> kRanges = {
      {{1017, 1019}, {1027, 1029}, {2300, 2308}, {3406, 3409}, {4018, 4021}, {4023, 4028}}};
  if (std::find(std::begin(kSingle), std::end(kSingle), id) != std::end(kSingle)) return true;
  return std::any_of(kRanges.begin(), kRanges.end(),
                     [id](const auto& r) { return id >= r.first && id <= r.second; });
}

int32_t BaseLevel(int32_t n) {
  return qel_Role1 && n >= 1 && n <= 15
             ? qel_Role1->FSpecialSkills[static_cast<size_t>(n - 1)].Level
             : 0;
}

}  // namespace

THobb_LogoutStudy::THobb_LogoutStudy() {
  SetBounds(230, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  Visible = false;
  Enabled = true;
  PicIndex = UiPicIndex("add011");
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(294, 3, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { Close(); };
  FOk = new Tqel_ModalButton(this);
  FOk->SetBounds(124, 260, 48, 20);
  FOk->Picture = UiPicIndex("log011");
  FOk->SetVisible(true);
  FOk->OnPress = [this] { OkClick(); };
  FScroll = new THobb_Scroll(this, 1);
  FScroll->Layout(296, 42, 10, 202);
  // This window's bar has figures of its own, apart from the kit's layout:
  // the track lies right of the buttons' column.
  FScroll->SetTrackArea(305, 64, 10, 172);
  FScroll->UpButton->SetBounds(296, 42, 12, 12);
  FScroll->DownButton->SetBounds(296, 232, 12, 12);
  FScroll->Thumb->SetBounds(297, 33, 10, 10);
  FScroll->Thumb->SetMinPos(56);
  FScroll->Thumb->SetMaxPos(222);
  FScroll->SetPageSize(kRows);
}

THobb_LogoutStudy::~THobb_LogoutStudy() {
  delete FScroll;
  if (qel_LogoutStudy == this) qel_LogoutStudy = nullptr;
}

void THobb_LogoutStudy::ShowArtList() {
  FNames.clear();
  FIds.clear();
  FLevels.clear();
  FProficiencies.clear();
  FSelection = -1;
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu) {
      if (k.KongfuId == 0 || k.KongfuId == kBarredArt) continue;
      FNames.push_back(KFManager().GetSkillName(k.KongfuId));
      FIds.push_back(k.KongfuId);
      FLevels.push_back(k.Level);
      FProficiencies.push_back(k.Proficiency);
    }
  FScroll->SetMax(std::max(0, static_cast<int32_t>(FIds.size()) - kRows));
  FScroll->SetPosition(0);
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void THobb_LogoutStudy::Close() {
  SetVisible(false);
  if (qel_LogoutStudy == this) qel_LogoutStudy = nullptr;
  DropWindow(this);
}

void THobb_LogoutStudy::OkClick() {
  if (FSelection < 0 || FSelection >= static_cast<int32_t>(FIds.size())) return;
  // The study token is spent when carried; the choice goes either way.
  if (qel_Role1) {
    const int32_t n = std::clamp(qel_Role1->FBagLength[kTokenBag], 0, kBagSize);
    for (int32_t i = 0; i < n; ++i)
      if (qel_Role1->Bag(kTokenBag)[static_cast<size_t>(i)].ItemCode == kStudyToken) {
        qel_Role1->UseBagItem(kTokenBag, i, 0);
        break;
      }
  }
  const auto art = static_cast<uint16_t>(FIds[static_cast<size_t>(FSelection)]);
  if (qel_Commute)
    qel_Commute->Send(std::string{static_cast<char>(kStudyRequest), static_cast<char>(kStudySub),
                                  static_cast<char>(art & 0xFF), static_cast<char>(art >> 8)});
  Close();
}

void THobb_LogoutStudy::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelection = -1;
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < 10 || rx >= 300 || ry < kRowTop) return;
  const int32_t row = (ry - kRowTop) / kRowPitch;
  const int32_t i = FScroll->Position + row;
  if (row >= kRows || i >= static_cast<int32_t>(FIds.size())) return;
  const auto at = static_cast<size_t>(i);
  if (CheckArt(FIds[at], FLevels[at], FProficiencies[at])) FSelection = i;
}

bool THobb_LogoutStudy::CheckSectArt(int32_t id) {
  const uint16_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  for (const TSectRow& r : kSectRows) {
    if (r.Sect != sect) continue;
    if (std::find(r.Arts.begin(), r.Arts.end(), id) != r.Arts.end() &&
        qel_Role1->TestItemCount(r.Token, 0, 1))
      return true;
    break;
  }
  TellPlayerUtf8("非自身门派武功");
  return false;
}

bool THobb_LogoutStudy::CheckStats(int32_t artClass, int32_t id) {
  if (!qel_Role1) return false;
  const Tqel_Role& r = *qel_Role1;
  if (artClass == 1) {
    if (r.FJingMax < 888) return TellPlayerUtf8("精最大值不够喔"), false;
    if (r.FQiMax < 8888) return TellPlayerUtf8("气最大值不够喔"), false;
    if (r.FShenMax < 888) return TellPlayerUtf8("神最大值不够喔"), false;
    if (r.FCombatExp < 10000000) return TellPlayerUtf8("实战经验不足"), false;
    if (r.FSectSkillLevel < 100) return TellPlayerUtf8("门派技能等级不足"), false;
    if (BaseLevel(6) < 100) return TellPlayerUtf8("基本内功等级不足"), false;
    for (int32_t n : {8, 14, 13})
      if (BaseLevel(n) < 100) {
        TellPlayer(plat::Utf8ToGbk(kBaseArtNames[n - 1]) + plat::Utf8ToGbk("等级不足"));
        return false;
      }
    return true;
  }
  if (id == 3862 || id == 3801) return true;
  if (id == 3972) {
    const int64_t units = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
    if (units * 75 / 3600 < 1500) return TellPlayerUtf8("你在线时间还不够喔！"), false;
  }
  if (r.FComposure < 20) return TellPlayerUtf8("定力不足"), false;
  if (r.FAgility < 25) return TellPlayerUtf8("机敏不足"), false;
  if (BaseLevel(6) < 100) return TellPlayerUtf8("基本内功等级不足"), false;
  if (r.FCombatExp < 10000000) return TellPlayerUtf8("实战经验不足"), false;
  if (r.FJianghuExp < 27000) return TellPlayerUtf8("江湖历练不足"), false;
  return true;
}

bool THobb_LogoutStudy::CheckLevelCap(int32_t id, int32_t level) {
  static constexpr int32_t kCap200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                        2311, 2514, 2623, 2727, 3207, 3314, 3613};
  static constexpr int32_t kCap100[] = {1051, 1127, 1215, 1336, 1524, 1912,
                                        2312, 2515, 2624, 3208, 3311, 3614};
  const bool over200 =
      std::find(std::begin(kCap200), std::end(kCap200), id) != std::end(kCap200) && level > 200;
  const bool over100 =
      std::find(std::begin(kCap100), std::end(kCap100), id) != std::end(kCap100) && level > 100;
  if (!over200 && !over100) return true;
  TellPlayerUtf8("武功等级过高，无法再练");
  return false;
}

bool THobb_LogoutStudy::CheckBaseArt(int32_t id, int32_t level) {
  TLorn_KFManager& kf = KFManager();
  const int32_t index = kf.IndexOfSkill(id);
  if (index < 0) return false;
  std::vector<int32_t> candidates;
  if (id <= 9999) {
    const KFAtrRecord* row = kf.AttributeRow(index);
    if (!row) return false;
    for (uint8_t k : row->Kinds)
      if (k != 0) candidates.push_back(k);
  } else {
    candidates.push_back(index + 1);
  }
  if (candidates.empty()) return false;
  int32_t base = 0;
  for (int32_t c : candidates) {
    if (c < 1 || c > 15 || !qel_Role1) continue;
    const SkillRecord& s = qel_Role1->FSpecialSkills[static_cast<size_t>(c - 1)];
    if (s.Level != 0 || s.Exp != 0) {
      base = c;
      break;
    }
  }
  if (base == 0) return TellPlayerUtf8("无符合的基本武功"), false;
  const bool token = qel_Role1->TestItemCount(kMasterToken, 0, 1);
  if (!token && level < 195 && 3 * BaseLevel(base) < 2 * level)
    return TellPlayerUtf8("基本武功等级不足"), false;
  if (token) return true;
  if (int64_t{qel_Role1->FCombatExp} < int64_t{5} * level * level)
    return TellPlayerUtf8("实战经验不足"), false;
  return true;
}

bool THobb_LogoutStudy::CheckArt(int32_t id, int32_t level, int32_t) {
  if (id == kBarredArt) return false;
  if (qel_Role1 && qel_Role1->FCastrated != 0 && CastratedBars(id)) {
    TellPlayerUtf8("自宫者不能再自修此武功");
    return false;
  }
  const uint8_t artClass = KFManager().GetDrillKind(id);
  if (artClass == 1 && CheckSectArt(id) && CheckStats(1, id) && CheckLevelCap(id, level))
    return true;
  if (artClass == 2 && CheckStats(2, id)) return true;
  // A class-1 or class-2 art that failed its own tests still goes through
  // the base-art rules, as every other art does.
  return CheckBaseArt(id, level);
}

void THobb_LogoutStudy::Paint() {
  // The background in two pieces, so a narrower window keeps its right edge.
  DrawUiPicRect(PicIndex, Left, Top, TRect{0, 0, Width - 10, Height}, true);
  DrawUiPicRect(PicIndex, Left + Width - 60, Top, TRect{Width - 100, 0, Width, Height}, true);
  FScroll->Draw();
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawLargeText(Left + 125, Top + 15, 0, 0x07FF, 0, 128, 16,
                             plat::Utf8ToGbk("离线练功"), s, true);
  qel_Chinese->DrawText(Left + 10, Top + 48, 0, 0xFFE0, 0, 96, 16, plat::Utf8ToGbk("武功名称"), s,
                        true);
  qel_Chinese->DrawText(Left + 170, Top + 48, 0, 0xFFE0, 0, 96, 16, plat::Utf8ToGbk("等级/熟练度"),
                        s, true);
  qel_Chinese->DrawText(Left + 10, Top + 250, 0, 0xFFFF, 0x0540, 300, 16,
                        plat::Utf8ToGbk("※请选择一套武功"), s, false);
}

void THobb_LogoutStudy::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t rx = handler.MouseX - Left, ry = handler.MouseY - Top;
  FHotRow = rx >= 10 && rx < 300 && ry >= kRowTop ? (ry - kRowTop) / kRowPitch : -1;
  if (qel_Chinese && qel_BackSurface) {
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t i = FScroll->Position + row;
      if (i < 0 || i >= static_cast<int32_t>(FIds.size())) break;
      const auto at = static_cast<size_t>(i);
      const bool hot = row == FHotRow;
      const uint16_t ink = hot ? 0xFE04 : i == FSelection ? 0xF800 : 0xFFFF;
      const int32_t y = Top + kRowTop + kRowPitch * row;
      qel_Chinese->DrawText(Left + 10, y, 0, ink, hot ? 0xF800 : 0, 96, 16, FNames[at],
                            *qel_BackSurface, !hot);
      qel_Chinese->DrawText(Left + 170, y, 0, ink, hot ? 0xF800 : 0, 96, 16,
                            std::to_string(FLevels[at]) + "/" + std::to_string(FProficiencies[at]),
                            *qel_BackSurface, !hot);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void THobb_LogoutStudy::OpenWith(const int32_t*, size_t) {
  qel_LogoutStudy = this;
  ShowArtList();
}

void OpenLogoutStudy() {
  OpenFeatureWindow("THobb_LogoutStudy");
}

namespace {

void FreeLogoutStudy() {
  THobb_LogoutStudy* w = qel_LogoutStudy;
  if (!w) return;
  qel_LogoutStudy = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterLogoutStudy(TClientRegistry& registry) {
  registry.AddWindowClass("THobb_LogoutStudy", [] {
    auto* w = new THobb_LogoutStudy();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeLogoutStudy);
}
