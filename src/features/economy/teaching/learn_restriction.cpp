#include "features/economy/teaching/learn_restriction.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "features/economy/teaching/teaching_settings.h"
#include "features/growth/kf_manager.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kStrongPower = 31, kFirmPower = 25, kNotablePower = 21;
constexpr int32_t kCombatCondition = 25;
constexpr int32_t kBasicConditions = 15;  // conditions 0..14 are the basic arts
constexpr int64_t kStrongCombat = 8000000, kFirmCombat = 4000000, kNotableCombat = 2000000;
constexpr int32_t kStrongBasic = 80;

const char* const kLabels[Tquov_LearnRestriction::kConditions] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术",
    "基本身法", "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲踪跃", "拆招卸力",
    "基本暗器", "读书识字", "臂力",     "胆识",     "悟性",     "福缘",     "定力",
    "机敏",     "根骨",     "名声",     "江湖历练", "实战经验"};
// The refusal names 12 as the skill's other spelling.
const char* const kRefusalNames[Tquov_LearnRestriction::kConditions] = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术",
    "基本身法", "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲跳跃", "拆招卸力",
    "基本暗器", "读书识字", "臂力",     "胆识",     "悟性",     "福缘",     "定力",
    "机敏",     "根骨",     "名声",     "江湖历练", "实战经验"};

constexpr uint16_t UltimateMoveIds[] = {1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304,
                                        1512, 1521, 2301, 2309, 2504, 2605, 2618, 2620, 2708, 3108,
                                        3205, 3301, 3601, 3602, 3603, 3607, 3616, 3800, 3812, 3830,
                                        3845, 3859, 3862, 3869, 3874, 3879, 3898};

bool IsUltimate(int32_t id) {
  return std::find(std::begin(UltimateMoveIds), std::end(UltimateMoveIds), id) !=
         std::end(UltimateMoveIds);
}

int64_t MasterValue(int32_t index) {
  const Tqel_Role* r = qel_Role1;
  if (!r) return 0;
  if (index < kBasicConditions) return r->FSpecialSkills[static_cast<size_t>(index)].Level;
  switch (index) {
    case 15:
      return r->FReadingLevel;
    case 16:
      return r->FArmStrength;
    case 17:
      return r->FCourage;
    case 18:
      return r->FComprehension;
    case 19:
      return r->FLuck;
    case 20:
      return r->FComposure;
    case 21:
      return r->FAgility;
    case 22:
      return r->FConstitution;
    case 23:
      return r->FFame;
    case 24:
      return r->FJianghuExp;
    default:
      return r->FCombatExp;
  }
}

std::string LearnGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A whole number of the editor, false for anything else.
bool ParseValue(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  size_t at = text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  for (size_t k = at; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  out = std::strtoll(text.c_str(), nullptr, 10);
  return out >= INT32_MIN && out <= INT32_MAX;
}

}  // namespace

std::array<LearnConditionRecord, kLearnConditionSlots>& LearnConditions() {
  static std::array<LearnConditionRecord, kLearnConditionSlots> slots{};
  return slots;
}

Tquov_LearnRestriction::Tquov_LearnRestriction() {
  PicIndex = UiPicIndex("teach01");
  FClose = MakeTeachingFrame(*this, [this] { CloseWindow(); });
  const auto button = [this](int32_t x, const char* picture) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, 330, 74, 30);
    b->Picture = UiPicIndex(picture);
    b->Enabled = true;
    b->Visible = true;
    return b;
  };
  FSave = button(195, "pad020");
  FSave->OnPress = [this] { Save(); };
  FReset = button(495, "pad021");
  FReset->OnPress = [this] { Reset(); };
  static constexpr int32_t kColumnX[4] = {140, 290, 438, 585};
  for (int32_t i = 0; i < kConditions; ++i) {
    auto* e = new Tqel_Editor(this);
    const int32_t column = std::min(i / 7, 3), row = i - 7 * column;
    e->SetBounds(kColumnX[column], 86 + 33 * row, 130, 26);
    e->SetMaxLength(8);
    e->SetFontType(0);
    e->Picture = UiPicIndex(i < 23 ? "seaf19" : "seaf18");
    e->SetFontColor(0xFFE0);
    e->SetBackColor(0);
    e->SetText("0");
    e->SetVisible(true);
    e->OnEnter = [this](uint16_t, TShiftState) { Save(); };
    e->OnTab = [this](uint16_t, TShiftState) { NextEditor(); };
    FEditors[static_cast<size_t>(i)] = e;
  }
}

void Tquov_LearnRestriction::OpenWith(const int32_t* values, size_t count) {
  const int32_t id = count > 0 ? values[0] : 0;
  std::string name;
  for (const TeachEntry& e : TeachingData().Entries)
    if (e.Id == id && id != 0) name = e.Name;
  Open(id, name);
}

void Tquov_LearnRestriction::Open(int32_t id, const std::string& name) {
  FArtId = id;
  FName = name;
  TLorn_KFManager& kf = KFManager();
  FPower = id > 9999 ? SelfMadePower(id) : kf.GetSkillValue(id, 100);
  // The related basic art: for a self-created art the basic art it was
  // built on (the index the manager gives for its effect id), otherwise the
  // first related-basic-art byte of its skill record.
  FRelatedBasic = 0;
  if (id > 9999) {
    const int32_t basic = kf.IndexOfSkill(id * 100);
    if (basic >= 0 && basic < kBasicConditions) FRelatedBasic = basic;
  } else if (const KFAtrRecord* row = kf.AttributeRow(kf.IndexOfSkill(id))) {
    for (uint8_t k : row->Kinds)
      if (k != 0) {
        FRelatedBasic = k - 1;
        break;
      }
  }
  const auto set = [this](int32_t index, const char* text) {
    FEditors[static_cast<size_t>(index)]->SetText(text);
  };
  if (FPower >= kStrongPower) {
    set(kCombatCondition, "8000000");
    set(FRelatedBasic, "80");
  } else if (FPower > kFirmPower) {
    set(kCombatCondition, "4000000");
  } else if (FPower >= kNotablePower) {
    set(kCombatCondition, "2000000");
  }
  auto& slots = LearnConditions();
  FSlot = -1;
  for (size_t k = 0; k < slots.size(); ++k)
    if (slots[k].ArtId == 0 || slots[k].ArtId == id) {
      FSlot = static_cast<int32_t>(k);
      break;
    }
  if (FSlot >= 0) {
    LearnConditionRecord& r = slots[static_cast<size_t>(FSlot)];
    if (r.ArtId == 0) {
      r.ArtId = static_cast<uint16_t>(id);
      if (IsUltimate(id)) {
        set(kCombatCondition, "8000000");
        set(FRelatedBasic, "80");
      }
    } else {
      for (int32_t i = 0; i < kConditions; ++i)
        FEditors[static_cast<size_t>(i)]->SetText(std::to_string(r.Values[static_cast<size_t>(i)]));
    }
  }
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(FEditors[static_cast<size_t>(FCurrent)]);
  qel_MenuHandler->SetModal(true, this);
}

std::string Tquov_LearnRestriction::CheckCondition(int32_t index, int64_t value) {
  if (index < 0 || index >= kConditions) return {};
  if (index >= 23 && value < 0) return {};
  if (value <= MasterValue(index)) return {};
  if (index == kCombatCondition) return LearnGbk("你设定实战经验不能大于自己的实战经验");
  return LearnGbk("你设定") + LearnGbk(kRefusalNames[index]) + LearnGbk("的级数不能大于自己的级数");
}

void Tquov_LearnRestriction::Save() {
  // Every editor is read first: a word that is no number, or no slot to
  // keep the values in, refuses before anything is stored.
  std::array<int64_t, kConditions> values{};
  std::array<bool, kConditions> filled{};
  for (int32_t i = 0; i < kConditions; ++i) {
    const std::string& text = FEditors[static_cast<size_t>(i)]->Text;
    if (text.empty()) continue;
    if (!ParseValue(text, values[static_cast<size_t>(i)]))
      return TellPlayer(LearnGbk(kLabels[i]) + LearnGbk("请输入数字"), 1);
    filled[static_cast<size_t>(i)] = true;
  }
  if (FSlot < 0) return TellPlayer(LearnGbk("可设定学习条件的武功已满"), 1);
  const int64_t combat = values[kCombatCondition];
  const int64_t basic = values[static_cast<size_t>(FRelatedBasic)];
  if (FPower >= kStrongPower && (combat < kStrongCombat || basic < kStrongBasic))
    return TellPlayer(LearnGbk("依据此武功的强度系数 "
                                "实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级"),
                       1);
  if (FPower > kFirmPower && FPower < kStrongPower && combat < kFirmCombat)
    return TellPlayer(LearnGbk("依据此武功的强度系数 实战经验条件设定需大于4000000"), 1);
  if (FPower >= kNotablePower && FPower <= kFirmPower && combat < kNotableCombat)
    return TellPlayer(LearnGbk("依据此武功的强度系数 实战经验条件设定需大于2000000"), 1);
  if (IsUltimate(FArtId)) {
    if (basic < kStrongBasic)
      return TellPlayer(LearnGbk("必杀技 相对应基本武功条件设定需大于80级"), 1);
    if (combat < kStrongCombat)
      return TellPlayer(LearnGbk("必杀技 实战经验条件设定需大于8000000"), 1);
  }
  // Each editor is checked and stored in turn: a refused one ends the save
  // with nothing sent, and the values stored before it stay stored.
  LearnConditionRecord& r = LearnConditions()[static_cast<size_t>(FSlot)];
  std::vector<std::pair<uint8_t, int32_t>> accepted;
  for (int32_t i = 0; i < kConditions; ++i) {
    if (!filled[static_cast<size_t>(i)]) continue;
    const std::string refusal = CheckCondition(i, values[static_cast<size_t>(i)]);
    if (!refusal.empty()) return TellPlayer(refusal, 1);
    const auto v = static_cast<int32_t>(values[static_cast<size_t>(i)]);
    r.Values[static_cast<size_t>(i)] = v;
    FEditors[static_cast<size_t>(i)]->SetText(std::to_string(v));
    accepted.emplace_back(static_cast<uint8_t>(i), v);
  }
  // The server takes one condition a request (the art's u16 id, the
  // condition's index in its byte, the value), in editor order.
  if (qel_MsgSender)
    for (const auto& [index, value] : accepted)
      qel_MsgSender->SendCode153Sub14(static_cast<uint16_t>(FArtId), index, value);
  TellPlayer(LearnGbk("你要传授的武功学习条件已经设定成功"), 1);
}

void Tquov_LearnRestriction::Reset() {
  if (FSlot < 0) return;
  LearnConditionRecord& r = LearnConditions()[static_cast<size_t>(FSlot)];
  r.ArtId = 0;
  for (int32_t i = 0; i < kConditions; ++i)
    FEditors[static_cast<size_t>(i)]->SetText(std::to_string(r.Values[static_cast<size_t>(i)]));
}

void Tquov_LearnRestriction::NextEditor() {
  FCurrent = (FCurrent + 1) % kConditions;
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditors[static_cast<size_t>(FCurrent)]);
}

void Tquov_LearnRestriction::MouseDown(TShiftState, int32_t x, int32_t y) {
  PickEditor(x, y);
}

void Tquov_LearnRestriction::PickEditor(int32_t x, int32_t y) {
  for (int32_t i = 0; i < kConditions; ++i)
    if (FEditors[static_cast<size_t>(i)]->ScreenRect().Contains(x, y)) FCurrent = i;
}

void Tquov_LearnRestriction::CloseWindow() {
  DropWindow(this);
}

void Tquov_LearnRestriction::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  qel_Chinese->DrawText(Left + 68, Top + 50, 0, 0x07E0, 0, 140, 16, FName, s, true);
  qel_Chinese->DrawLargeText(Left + 208, Top + 50, 0, 0x07E0, 0, 400, 16,
                             LearnGbk("传 授 武 功 学 习 条 件 设 定"), s, true);
  static constexpr int32_t kLabelX[4] = {63, 215, 363, 510};
  for (int32_t i = 0; i < kConditions; ++i) {
    const int32_t column = std::min(i / 7, 3), row = i - 7 * column;
    qel_Chinese->DrawText(Left + kLabelX[column], Top + 90 + 33 * row, 0, 0xFFFF, 0, 80, 16,
                          LearnGbk(kLabels[i]), s, true);
  }
}

void Tquov_LearnRestriction::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void RegisterLearnRestriction(TClientRegistry& registry) {
  registry.AddWindowClass("Tquov_LearnRestriction", [] {
    auto* w = new Tquov_LearnRestriction();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageStart([] { LearnConditions() = {}; });
}
