#include "features/growth/drill_points.h"

#include <algorithm>

#include "features/growth/drill_wugon.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

Tdosk_DrillWugon* dosk_DrillWugon1 = nullptr;

namespace {

constexpr uint16_t kPtYellow = 0xFFE0, kPtWhite = 0xFFFF, kPtCyan = 0x07FF;
constexpr uint16_t kPtPoolGreen = 2016, kPtHintBack = 1344, kPtAllottedBack = 31;
constexpr uint8_t kPtRequest = 49, kSubAskLimits = 16;
// At this level of the art the last level's proficiency caps the amount.
constexpr int32_t kCappedFromLevel = 190;
// The editor's width once the amount has been typed.
constexpr int32_t kPlainEditorLength = 16;

// Kinds 9 and 10 offer only these arts of the role's.
constexpr uint16_t kKind9Arts[] = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                                   2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
constexpr uint16_t kKind10Arts[] = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501,
                                    2602, 3201, 3301, 3603, 3805, 3843, 3864};

bool Offered(uint8_t kind, uint16_t art) {
  if (kind == 9) return std::find(std::begin(kKind9Arts), std::end(kKind9Arts), art) != std::end(kKind9Arts);
  if (kind == 10)
    return std::find(std::begin(kKind10Arts), std::end(kKind10Arts), art) != std::end(kKind10Arts);
  return true;
}

// The digits the amount may have, by kind.
int32_t AmountDigits(uint8_t kind) {
  switch (kind) {
    case 0:
    case 3:
      return 5;
    case 2:
    case 4:
    case 7:
      return 6;
    case 8:
      return 4;
    default:
      return 7;
  }
}

bool InBattleScene() {
  return qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle;
}

}  // namespace

const std::array<TDrillPointKind, kDrillPointKinds>& DrillPointKinds() {
  static const std::array<TDrillPointKind, kDrillPointKinds> kinds{{
      {58495, 10000, "武技天书", "使用「武技天书(满)」", 14},
      {63554, 2500000, "武学全书", "使用「武学全书(满)」", 92},
      {63576, 400000, "武学秘本", "使用「武学秘本(满)」", 94},
      {28285, 50000, "武曲周天丹(小)", "使用「武曲周天丹(小)」", 158},
      {28286, 500000, "武曲周天丹(中)", "使用「武曲周天丹(中)」", 159},
      {28287, 2000000, "武曲周天丹(大)", "使用「武曲周天丹(大)」", 160},
      {28288, 5000000, "武曲周天丹(特大)", "使用「武曲周天丹(特大)」", 161},
      {28309, 500000, "使用「究极周天丹」", "使用「究极周天丹」", 167},
      {28344, 6500, "使用「独尊周天丹」", "使用「独尊周天丹」", 196},
      {37849, 2000000, "使用「百家武学秘本」", "使用「百家武学秘本」", 198},
      {28348, 5000000, "使用「旷世内功丹」", "使用「旷世内功丹」", 199},
  }};
  return kinds;
}

int32_t DrillPointKindOfItem(uint16_t item) {
  const auto& kinds = DrillPointKinds();
  for (size_t k = 0; k < kinds.size(); ++k)
    if (kinds[k].Item == item) return static_cast<int32_t>(k);
  return -1;
}

Tdosk_DrillWugon::Tdosk_DrillWugon() {
  SetBounds(230, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add011");
  FClose = GrowthButton(this, "cls002", 337, 5, 16, 16, [this] { CloseForm(); });
  MakeScroll(344);
  FConfirm = GrowthButton(this, IsSimplifiedChinese(false) ? "log011s" : "log011", 290, 260, 48, 20,
                          [this] { Confirm(); });
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_DrillWugon::~Tdosk_DrillWugon() {
  if (dosk_DrillWugon1 == this) dosk_DrillWugon1 = nullptr;
}

void Tdosk_DrillWugon::Open(uint8_t kind) {
  if (kind >= kDrillPointKinds) return;
  FPool = DrillPointKinds()[kind].Pool;
  GrowthSend(std::string{static_cast<char>(kPtRequest), static_cast<char>(kSubAskLimits)});
  FKind = kind;
}

void Tdosk_DrillWugon::FillArtList() {
  ClearRows();
  if (qel_Role1)
    for (const KongfuSlot& k : qel_Role1->FKongfu)
      if (k.KongfuId != 0 && Offered(FKind, k.KongfuId)) AddRow(k);
  EndRows();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tdosk_DrillWugon::CloseForm() {
  ClearRows();
  if (dosk_DrillWugon1 == this) dosk_DrillWugon1 = nullptr;
  DropWindow(this);
}

bool Tdosk_DrillWugon::GetLimit(uint16_t art, uint16_t level, bool& lastLevel,
                                int32_t& proficiencyLimit) const {
  for (const TLimit& l : FLimits) {
    if (l.Art != art) continue;
    if (level >= l.LevelLimit) return false;
    proficiencyLimit = l.ProficiencyLimit;
    lastLevel = l.LevelLimit == level + 1;
    return true;
  }
  return false;
}

void Tdosk_DrillWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  FSelectedRow = -1;
  if (InBattleScene()) return TellPlayerUtf8("战斗中不得执行本指令");
  if (qel_Role1 && qel_Role1->FStatus[9] > 30) return TellPlayerUtf8("昏迷中......");
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FSelectedRow = row;
  AskAmount(row);
}

void Tdosk_DrillWugon::AskAmount(int32_t row) {
  const auto at = static_cast<size_t>(row);
  const uint16_t art = FArts[at];
  if (qel_Role1 && qel_Role1->FCastrated && IsCastrationRefusedArt(art))
    return TellPlayerUtf8("自宫者不能再自修此武功");
  // The rows beyond the table cannot hold points.
  if (at >= FAllotted.size()) return;
  // Choosing a row again takes back what it was given.
  FPool += FAllotted[at].Points;
  FAllotted[at] = TAllotment{};
  if (FPool <= 0) return TellPlayerUtf8("已无剩余点数！");
  bool lastLevel = false;
  int32_t limit = 0;
  if (!GetLimit(art, FLevels[at], lastLevel, limit)) return TellPlayerUtf8("该武功等级已达上限..");
  int64_t maximum = FPool;
  if (lastLevel && TLorn_KFManager::GetOwnSkillLevel(art) >= kCappedFromLevel) {
    const int64_t room = static_cast<int64_t>(limit) - FProficiency[at];
    if (FKind >= 1 && FKind <= 8) maximum = room + 1;
    if (FKind == 0) maximum = room / 100 + 1;
  }
  FMaxInput = static_cast<int32_t>(std::clamp<int64_t>(maximum, 0, FPool));
  if (!qel_TextInputForm) return;
  SetVisible(false);
  const char* ask = FKind == 0 ? "    请输入武技值    可输入点数:0.." : "    请输入熟练度    可输入点数:0..";
  qel_TextInputForm->FEditor->SetMaxLength(AmountDigits(FKind));
  qel_TextInputForm->AskNumber(GrowthGbk(ask) + std::to_string(FMaxInput), FMaxInput,
                               [this](bool ok, int32_t number) { AllotPoints(ok, number); });
}

void Tdosk_DrillWugon::AllotPoints(bool ok, int32_t number) {
  if (qel_TextInputForm) qel_TextInputForm->FEditor->SetMaxLength(kPlainEditorLength);
  SetVisible(true);
  if (!ok) return;
  if (number < 1 || number > FMaxInput) return TellPlayerUtf8("请输入正确数量");
  if (FSelectedRow < 0 || FSelectedRow >= FRowCount) return;
  const auto at = static_cast<size_t>(FSelectedRow);
  if (at >= FAllotted.size()) return;
  FAllotted[at] = TAllotment{FArts[at], number};
  FPool -= number;
}

std::string Tdosk_DrillWugon::AllotmentBody() const {
  std::string body;
  for (const TAllotment& a : FAllotted) {
    if (a.Art == 0 || a.Points <= 0) continue;
    lebytes::PutU16(body, a.Art);
    if (FKind == 0)
      lebytes::PutU16(body, static_cast<uint16_t>(a.Points));
    else
      lebytes::PutU32(body, static_cast<uint32_t>(a.Points));
  }
  return body;
}

void Tdosk_DrillWugon::Confirm() {
  if (AllotmentBody().empty()) return;
  if (FPool <= 0 || !qel_OKCancelForm) return SendAllotment(true);
  SetVisible(false);
  const char* ask = FKind == 0 ? "确定要放弃剩余武技值？" : "确定要放弃剩余熟练度？";
  qel_OKCancelForm->AskWithText(std::string(), GrowthGbk(ask),
                                [this](bool ok, const std::string&) { SendAllotment(ok); });
}

void Tdosk_DrillWugon::SendAllotment(bool ok) {
  SetVisible(true);
  if (!ok) return;
  if (InBattleScene()) {
    TellPlayerUtf8("战斗中不能使用");
  } else {
    const TDrillPointKind& kind = DrillPointKinds()[FKind];
    TellPlayerUtf8(kind.Notice);
    GrowthSend(std::string{static_cast<char>(kPtRequest), static_cast<char>(kind.Sub)} + AllotmentBody());
  }
  CloseForm();
}

// ------------------------------------------------------------------ drawing

void Tdosk_DrillWugon::Paint() {
  // The picture's right 100 pixels are drawn again past the window's right
  // side, under the scroll buttons, the allotted column and the confirm
  // button.
  const int32_t picWidth = Width;
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width - 10, Height), true);
  DrawUiPicRect(Picture, Left + Width - 10, Top, plat::Rect(picWidth - 100, 0, picWidth, Height), true);
  PaintTrack(353);
  GrowthText(Left + 170, Top + 50, GrowthGbk("等级/熟练度"), kPtYellow, 0, 96);
  GrowthText(Left + 10, Top + 50, GrowthGbk("武功名称"), kPtYellow, 0, 176);
  GrowthText(Left + 245, Top + 30, GrowthGbk("剩余点数:") + std::to_string(FPool), kPtPoolGreen, 0, 200);
  GrowthText(Left + 290, Top + 50, GrowthGbk("已分配/点"), kPtYellow, 0, 200);
  const bool longTitle = FKind >= 8;
  GrowthText(Left + (longTitle ? 23 : 135), Top + 15, GrowthGbk(DrillPointKinds()[FKind].Title), kPtCyan, 0,
             240, true);
  GrowthText(Left + 10, Top + 270,
             GrowthGbk(FKind == 0 ? "※请选择要将武技值增加到那一套武功" : "※请选择要将「熟练度」增加到那一套武功"),
             kPtWhite, kPtHintBack, 300);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
}

void Tdosk_DrillWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  PaintRows(handler.MouseX, handler.MouseY);
  // What each row was given, past the window's edge.
  for (int32_t r = 0; r < FShownRows; ++r) {
    const auto at = static_cast<size_t>(FTopIndex + r);
    if (at >= FAllotted.size() || FAllotted[at].Points == 0) continue;
    const std::string given = std::to_string(FAllotted[at].Points);
    GrowthText(Left + RightAligned(342, given), RowTop(r), given, kPtWhite, kPtAllottedBack, 88);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

Tdosk_DrillWugon* OpenDrillPointWindow(uint8_t kind) {
  if (!dosk_DrillWugon1) {
    dosk_DrillWugon1 = new Tdosk_DrillWugon();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_DrillWugon1);
  }
  Tdosk_DrillWugon* w = dosk_DrillWugon1;
  w->SetVisible(true);
  w->Open(kind);
  w->FillArtList();
  return w;
}
