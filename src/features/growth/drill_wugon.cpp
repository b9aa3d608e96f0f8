#include "features/growth/drill_wugon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "features/growth/art_creation.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/map_object.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/effect_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

TMorv_DrillWugon* Morv_DrillWugon1 = nullptr;

TDrillResume& DrillResume() {
  static TDrillResume resume;
  return resume;
}

namespace {

constexpr uint16_t kDrillYellow = 0xFFE0, kDrillWhite = 0xFFFF, kDrillRed = 0xF800, kCyan = 0x07FF;
constexpr uint16_t kToggleGreen = 1344;
constexpr uint16_t kTrainingMap = 10718;
constexpr uint16_t kPairArt = 2501;
constexpr int32_t kWeaponSlot = 6;
constexpr uint16_t kLearnPointItems[] = {58265, 63524, 58182, 48027};
constexpr uint16_t kSkipCheckItem = 40787;

std::string DrillGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void DrillText(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back, int32_t wrap,
          bool large = false) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, back, wrap, 24, text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 18, text, *qel_BackSurface, true);
}

bool DrillInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

struct TDrillRange {
  uint16_t Low, High;
};

bool DrillInRanges(uint16_t v, std::initializer_list<TDrillRange> ranges) {
  for (const TDrillRange& r : ranges)
    if (v >= r.Low && v <= r.High) return true;
  return false;
}

bool IsTrainingMapArt(uint16_t art) {
  return DrillInRanges(
      art, {{1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047},
            {1049, 1050}, {1054, 1055}, {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207},
            {1209, 1212}, {1214, 1214}, {1217, 1219}, {1303, 1304}, {1306, 1306}, {1401, 1402},
            {1405, 1406}, {1502, 1508}, {1510, 1511}, {1513, 1518}, {1521, 1521}, {1523, 1523},
            {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {1901, 1903}, {1907, 1907},
            {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311}, {2314, 2316},
            {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510}, {2514, 2514}, {2517, 2518},
            {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628},
            {2706, 2706}, {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903},
            {3008, 3008}, {3100, 3105}, {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207},
            {3210, 3210}, {3303, 3305}, {3308, 3308}, {3313, 3313}, {3406, 3409}, {3502, 3504},
            {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616}, {3704, 3704}});
}

struct TTranscriptRow {
  uint16_t Sect;
  uint16_t Item;
  uint16_t Arts[4];
};

constexpr TTranscriptRow kTranscripts[] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2132, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}},
};

bool HasTranscript(const Tqel_Role& r, uint16_t art) {
  const uint16_t sect = r.GetFactionId();
  for (const TTranscriptRow& row : kTranscripts) {
    if (row.Sect != sect) continue;
    const bool listed = std::find(std::begin(row.Arts), std::end(row.Arts), art) != std::end(row.Arts);
    return listed && r.TestItemCount(row.Item, 0, 1);
  }
  return false;
}

bool DrillCarries(const Tqel_Role& r, uint16_t item) {
  return r.TestItemCount(item, 0, 1);
}

bool KnowsBasic(const Tqel_Role& r, int kind) {
  if (kind < 1 || kind > 15) return false;
  const SkillRecord& s = r.FSpecialSkills[static_cast<size_t>(kind - 1)];
  return s.Level != 0 || s.Exp != 0;
}

uint16_t BasicLevel(const Tqel_Role& r, int kind) {
  return r.FSpecialSkills[static_cast<size_t>(kind - 1)].Level;
}

// The art's basic-skill kinds: the record's up to three for table ids, the
// table row's number plus one for the larger ids; empty when unknown.
std::vector<int> ArtKinds(uint16_t art) {
  std::vector<int> kinds;
  if (art <= 9999) {
    if (const KFAtrRecord* row = KFManager().AttributeRow(KFManager().IndexOfSkill(art)))
      for (uint8_t k : row->Kinds)
        if (k != 0) kinds.push_back(k);
    return kinds;
  }
  const int32_t index = KFManager().IndexOfSkill(art);
  if (index >= 0) kinds.push_back(index + 1);
  return kinds;
}

int32_t DrillMouseX() {
  return qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
}

int32_t DrillMouseY() {
  return qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
}

// The pair-training pick: a listed player other than the own character.
void PickTrainingPartner() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!o || o->ObjectClass != TMapObjectClass::Man) return;
  const auto& man = *static_cast<Tqel_Man*>(o);
  if (qel_Mans && &man == qel_Mans->MyRole) return;
  if (!OnlinePlayerOf(man.FRoleID)) return;
  if (qel_MsgSender) qel_MsgSender->SendCode148(1, static_cast<uint32_t>(man.FRoleID));
  TellPlayer(DrillGbk("讯息已送出等待回应"));
  if (qel_CommandForm) qel_CommandForm->FPendingSectCommand = man.FRoleID;
}

}  // namespace

bool IsCastrationRefusedArt(uint16_t art) {
  return DrillInRanges(art, {{1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019},
                        {1027, 1029}, {1033, 1033}, {1040, 1040}, {1046, 1046}, {1101, 1102},
                        {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114}, {1121, 1121},
                        {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202},
                        {2206, 2206}, {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619},
                        {2702, 2702}, {3008, 3008}, {3101, 3101}, {3107, 3107}, {3402, 3402},
                        {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
                        {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028},
                        {4031, 4031}});
}

int32_t DrillLevelCap(uint16_t art) {
  static constexpr uint16_t k200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                      2311, 2514, 2623, 2727, 3207, 3314, 3613};
  static constexpr uint16_t k100[] = {1051, 1127, 1215, 1336, 1524, 1912,
                                      2312, 2515, 2624, 3208, 3311, 3614};
  if (std::find(std::begin(k200), std::end(k200), art) != std::end(k200)) return 200;
  if (std::find(std::begin(k100), std::end(k100), art) != std::end(k100)) return 100;
  return 0;
}

int32_t DrillWeaponKind(uint16_t item, uint8_t recordKind) {
  switch (item) {
    case 15901:
      return 8;
    case 15902:
      return 1;
    case 15903:
      return 2;
    case 15904:
      return 3;
    case 15905:
      return 4;
    case 15906:
      return 5;
    default:
      break;
  }
  switch (recordKind) {
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
      return 5;
    case 4:
      return 2;
    case 5:
      return 4;
    default:
      return recordKind;
  }
}

// ----------------------------------------------------------------- window

TMorv_DrillWugon::TMorv_DrillWugon() {
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("add011");
  FToggleCaption = DrillGbk("自动补精");
  FClose = GrowthButton(this, "cls002", 277, 5, 16, 16, [this] { CloseForm(); });
  MakeScroll(284);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_DrillWugon::~TMorv_DrillWugon() {
  if (Morv_DrillWugon1 == this) Morv_DrillWugon1 = nullptr;
}

void TMorv_DrillWugon::FillSkillList(uint8_t) {
  ClearRows();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const bool trainingMap = own && own->NowMap == kTrainingMap;
  if (qel_Role1) {
    for (const KongfuSlot& k : qel_Role1->FKongfu) {
      if (k.KongfuId == 0) continue;
      if (trainingMap && (k.Level < 200 || !IsTrainingMapArt(k.KongfuId))) continue;
      AddRow(k);
    }
  }
  if (trainingMap && FArts.empty()) {
    TellPlayer(DrillGbk("『修练等级不符』！"));
    CloseForm();
    return;
  }
  EndRows();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void TMorv_DrillWugon::CloseForm() {
  if (qel_Role1) qel_Role1->FAutoMode = 0;
  FIdle = 1;
  if (qel_Cursor) qel_Cursor->Reset();
  if (qel_StageValueService) qel_StageValueService->ClearResumeActivity();
  ClearRows();
  if (Morv_DrillWugon1 == this) Morv_DrillWugon1 = nullptr;
  DropWindow(this);
}

void TMorv_DrillWugon::ResumeAutoTraining(uint8_t on) {
  if (on == 0) return;
  FAutoRefill = 1;
  FToggleCaption = DrillGbk("取消补精");
  const TDrillResume& saved = DrillResume();
  for (int32_t i = 0; i < saved.TopIndex; ++i) ScrollDown();
  if (saved.ClickX != 0 || saved.ClickY != 0) MouseDown(0, saved.ClickX, saved.ClickY);
}

void TMorv_DrillWugon::Stop() {
  FIdle = 1;
  FPaused = 1;
  if (qel_Cursor) {
    qel_Cursor->SetActionMode(false);
    qel_Cursor->Reset();
  }
}

void TMorv_DrillWugon::UpdateRow(uint16_t art, uint16_t level, int32_t proficiency) {
  for (size_t i = 0; i < FArts.size(); ++i) {
    if (FArts[i] != art) continue;
    FLevels[i] = level;
    FProficiency[i] = proficiency;
    return;
  }
}

// ------------------------------------------------------------------ clicks

bool TMorv_DrillWugon::Throttled() const {
  return FRequestMade && qel_NowTime - FLastRequest < kRequestGapMs;
}

void TMorv_DrillWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Throttled()) return;
  FSelectedRow = -1;
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle)
    return TellPlayer(DrillGbk("战斗中不得执行本指令"));
  if (qel_Role1 && qel_Role1->FStatus[9] > 30) {
    FIdle = 1;
    return TellPlayer(DrillGbk("昏迷中......"));
  }
  if (TEffectManager::TestFlag(1, 7)) {
    FIdle = 1;
    return TellPlayer(DrillGbk("[自修效果]使用期间内，无法自修"));
  }
  const int32_t rx = x - Left, ry = y - Top;
  if (DrillInside(rx, ry, 15, 25, 79, 45)) return ToggleAutoRefill();
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FSelectedRow = row;
  TDrillResume& saved = DrillResume();
  saved.TopIndex = FTopIndex;
  saved.ClickX = x;
  saved.ClickY = y;
  FIdle = 1;
  TrainRow(FSelectedRow);
}

void TMorv_DrillWugon::ToggleAutoRefill() {
  TDrillResume& saved = DrillResume();
  FAutoRefill = FAutoRefill ? 0 : 1;
  saved.AutoRefill = FAutoRefill;
  if (FAutoRefill) {
    if (qel_MessageForm)
      qel_MessageForm->ShowTextThen(
          DrillGbk("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精"),
          [] { TellPlayer(DrillGbk("自动补精启动，若要停止请按「取消补精」")); });
    FToggleCaption = DrillGbk("取消补精");
    saved.RoleAutoRefill = 1;
    if (qel_Role1) {
      qel_Role1->FAutoMode = 1;
      if (qel_Role1->IsJingLow(qel_Role1->FJing)) qel_Role1->AutoUseJingItems();
    }
    return;
  }
  FToggleCaption = DrillGbk("自动补精");
  if (qel_Role1) qel_Role1->FAutoMode = 0;
}

void TMorv_DrillWugon::TrainRow(int32_t row) {
  if (!qel_Role1 || row < 0 || row >= FRowCount) return;
  Tqel_Role& r = *qel_Role1;
  const uint16_t art = FArts[static_cast<size_t>(row)];
  const uint16_t level = FLevels[static_cast<size_t>(row)];
  if (r.FCastrated && IsCastrationRefusedArt(art)) return TellPlayer(DrillGbk("自宫者不能再自修此武功"));
  if (r.FJing < 10) return TellPlayer(DrillGbk("精不足"));
  if (r.FLearnPoints == 0) {
    // A learning-point item is used and the training request follows at
    // once, without waiting for the item's result.
    bool used = false;
    for (uint16_t item : kLearnPointItems) {
      const int length = std::clamp(r.FBagLength[3], 0, static_cast<int>(kBagSize));
      for (int i = 0; i < length && !used; ++i)
        if (r.Bag(3)[i].ItemCode == item) {
          r.UseBagItem(3, i, 0);
          used = true;
        }
      if (used) break;
    }
    if (!used) return TellPlayer(DrillGbk("学习点数不足"));
  }
  if (art == kPairArt) {
    StartPairTraining(level);
    FLastRequest = qel_NowTime;
    FRequestMade = true;
    return;
  }
  const uint8_t kind = KFManager().GetDrillKind(art);
  if (kind == 1 || kind == 2) {
    if (art != FLastVerified) {
      const bool passed = kind == 1 ? CheckKind1(art) : CheckDrillRequirements(2, art);
      if (!passed) return;
      FLastVerified = art;
    }
    return Send(art, 5);
  }
  TrainByWeaponKind(art, level);
}

bool TMorv_DrillWugon::CheckKind1(uint16_t art) {
  const Tqel_Role& r = *qel_Role1;
  if (!HasTranscript(r, art)) {
    FLastVerified = 0;
    TellPlayer(DrillGbk("缺少石壁抄本"));
    return false;
  }
  if (!CheckDrillRequirements(1, art)) return false;
  const int32_t cap = DrillLevelCap(art);
  const uint16_t level = KFManager().GetOwnSkillLevel(art);
  if (cap != 0 && level > cap) {
    FLastVerified = 0;
    TellPlayer(DrillGbk("武功等级过高，无法再练"));
    return false;
  }
  return true;
}

bool TMorv_DrillWugon::CheckDrillRequirements(uint8_t kind, uint16_t art) {
  const Tqel_Role& r = *qel_Role1;
  const uint16_t before = FLastVerified;
  FLastVerified = 0;
  auto refuse = [](const char* text) {
    TellPlayer(DrillGbk(text));
    return false;
  };
  if (kind == 1) {
    if (r.FJingMax < 888) return refuse("精最大值不够喔");
    if (r.FQiMax < 8888) return refuse("气最大值不够喔");
    if (r.FShenMax < 888) return refuse("神最大值不够喔");
    if (r.FCombatExp < 10000000) return refuse("实战经验不足");
    if (r.FSectSkillLevel < 100) return refuse("门派技能等级不足");
    if (BasicLevel(r, 6) < 100) return refuse("基本内功等级不足");
    if (BasicLevel(r, 8) < 100) return refuse("基本身法等级不足");
    if (BasicLevel(r, 14) < 100) return refuse("拆招卸力等级不足");
    if (BasicLevel(r, 13) < 100) return refuse("闪躲纵跃等级不足");
  } else if (art == 3862 || art == 3801) {
    // These two pass at once.
  } else if (art == 2203) {
    if (BasicLevel(r, 6) < 100) return refuse("基本内功等级不足");
    if (BasicLevel(r, 14) < 100) return refuse("拆招卸力等级不足");
    if (r.FCombatExp <= 1499999) return refuse("实战经验不足");
    if (BasicLevel(r, 13) < 100) return refuse("闪躲踪跃等级不足");
  } else {
    if (art == 3972) {
      const int32_t online = qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
      if (static_cast<int64_t>(online) * 75 / 3600 < 1500) {
        FLastVerified = before;
        return refuse("你在线时间还不够喔！");
      }
    }
    if (r.FComposure < 20) return refuse("定力不足");
    if (r.FAgility <= 24) return refuse("机敏不足");
    if (BasicLevel(r, 6) < 100) return refuse("基本内功等级不足");
    if (r.FCombatExp <= 3999999) return refuse("实战经验不足");
    if (r.FJianghuExp <= 26999) return refuse("江湖历练不足");
  }
  FLastRequest = qel_NowTime;
  FRequestMade = true;
  FIdle = 0;
  return true;
}

void TMorv_DrillWugon::TrainByWeaponKind(uint16_t art, uint16_t level) {
  const Tqel_Role& r = *qel_Role1;
  const std::vector<int> kinds = ArtKinds(art);
  if (kinds.empty()) return;
  const uint16_t weapon = r.FWorn[kWeaponSlot].ItemCode;
  int chosen = 0;
  if (weapon != 0) {
    const int32_t weaponKind = DrillWeaponKind(weapon, GetItemRecord(weapon).Kind);
    const uint16_t weaponClass = weapon >= 18000 && weapon <= 18999 ? 18 : GetWeaponClass(weapon);
    const bool needsFist = std::any_of(kinds.begin(), kinds.end(), [](int k) { return k == 7 || k == 12; });
    if (weaponClass != 18 && weapon != 15901 && needsFist)
      return TellPlayer(DrillGbk("练习武功必须搭配相对应的武器"));
    bool mismatch = false;
    for (int k : kinds) {
      if (!KnowsBasic(r, k)) continue;
      if (k < 6 && k != weaponKind) {
        mismatch = true;
        continue;
      }
      chosen = k;
      break;
    }
    if (chosen == 0) return TellPlayer(DrillGbk(mismatch ? "练习武功必须搭配相对应的武器" : "无符合的基本武功"));
  } else {
    if (kinds.back() >= 1 && kinds.back() <= 5) return TellPlayer(DrillGbk("练习武功必须搭配相对应的武器"));
    for (int k : kinds)
      if (k > 5 && KnowsBasic(r, k)) {
        chosen = k;
        break;
      }
    if (chosen == 0) return TellPlayer(DrillGbk("无符合的基本武功"));
  }
  if (r.FEquippedKongfu[chosen - 1] == 0) return TellPlayer(DrillGbk("必须先装备该武功才可以练习"));
  const bool exempt = DrillCarries(r, kSkipCheckItem);
  if (!exempt && level < 195 &&
      static_cast<double>(level) / 3.0 > static_cast<double>(BasicLevel(r, chosen)) / 2.0)
    return TellPlayer(DrillGbk("基本武功等级不足"));
  if (!exempt && static_cast<uint64_t>(r.FCombatExp) < 5ull * level * level)
    return TellPlayer(DrillGbk("实战经验不足"));
  Send(art, static_cast<uint8_t>(chosen - 1));
}

void TMorv_DrillWugon::StartPairTraining(uint16_t level) {
  const Tqel_Role& r = *qel_Role1;
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const uint16_t map = own ? own->NowMap : 0;
  if (map < 9501 || map > 9522) return TellPlayer(DrillGbk("在菜园场景内才可以练习"));
  if (r.FLearnPoints == 0) return TellPlayer(DrillGbk("没有学习点数不能学"));
  if (r.FJing <= 9) return TellPlayer(DrillGbk("精不足无法学习"));
  if (static_cast<uint64_t>(r.FCombatExp) < 5ull * level * level) return TellPlayer(DrillGbk("实战经验不足"));
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(6);
  qel_Cursor->BeginPickTarget(&PickTrainingPartner);
  TellPlayer(DrillGbk("请点选一起修练玉女心经的对象"));
}

void TMorv_DrillWugon::Send(uint16_t art, uint8_t basicSkill) {
  FPaused = 0;
  FLastRequest = qel_NowTime;
  FRequestMade = true;
  FIdle = 0;
  // An item-opened window is freed by the sender once the request is out.
  if (qel_MsgSender) qel_MsgSender->SendCode99(art, basicSkill, FTrainingItem);
}

// ------------------------------------------------------------------ drawing

void TMorv_DrillWugon::Paint() {
  // The picture is as wide as the window; its right edge is drawn again
  // past the window's right side, under the scroll buttons.
  const int32_t picWidth = Width;
  DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, Width - 10, Height), true);
  DrawUiPicRect(Picture, Left + Width - 10, Top, plat::Rect(picWidth - 34, 0, picWidth, Height), true);
  PaintTrack(293);
}

void TMorv_DrillWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = DrillMouseX(), my = DrillMouseY();
  DrillText(Left + 95, Top + 15, DrillGbk("练习武功"), kCyan, 0, 128, true);
  DrillText(Left + 170, Top + 50, DrillGbk("等级/熟练度"), kDrillYellow, 0, 96);
  DrillText(Left + 10, Top + 50, DrillGbk("(可自动修练且边聊天)"), kDrillWhite, 0, 176);
  const bool onToggle = DrillInside(mx - Left, my - Top, 15, 25, 79, 45);
  DrillText(Left + 15, Top + 25, FToggleCaption, onToggle ? kToggleGreen : kDrillWhite,
       onToggle ? kDrillYellow : kToggleGreen, 64);
  PaintRows(mx, my);
  // The arts chosen for automatic practice stand out: their names once
  // more, black on red, over what the row drew.
  const std::array<uint16_t, 3>& practised = ArtCreation().AutoPracticeArts;
  for (int32_t r = 0; r < FShownRows; ++r) {
    const int32_t i = FTopIndex + r;
    if (i < 0 || i >= FRowCount) break;
    const auto at = static_cast<size_t>(i);
    if (FArts[at] != 0 && std::find(practised.begin(), practised.end(), FArts[at]) != practised.end())
      GrowthText(Left + 10, RowTop(r), FNames[at], 0, kDrillRed, 192);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_DrillWugon* OpenDrillWindow(uint16_t item) {
  if (!Morv_DrillWugon1) {
    Morv_DrillWugon1 = new TMorv_DrillWugon();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_DrillWugon1);
  }
  TMorv_DrillWugon* w = Morv_DrillWugon1;
  w->SetVisible(true);
  w->FTrainingItem = item;
  w->FillSkillList(0);
  return Morv_DrillWugon1;
}

void FreeDrillWindowAfterSend() {
  TMorv_DrillWugon* w = Morv_DrillWugon1;
  if (!w) return;
  Morv_DrillWugon1 = nullptr;
  DropWindow(w);
}
