#include "windows/lists/reward_lists.h"

#include <array>
#include <cstdlib>

#include "foundation/tables/item_table.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/place_tables.h"
#include "foundation/tables/sect_skill_tables.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/panels/face_off_form.h"
#include "windows/lists/list_choice_support.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kRewardTreasureSub = 0x38;                       // request 155
constexpr uint8_t kRewardPokeSub = 0x45, kRewardIslandSub = 0x48;  // request 49
constexpr uint8_t kRewardToolGroupSub = 18;                        // request 163
constexpr uint16_t kRewardToolVoucher = 58239;
constexpr int32_t kRewardPuppetBattleBase = 12020;

// The items of the 27 advanced tool groups; 0 ends a row.
constexpr std::array<std::array<uint16_t, 4>, 27> kRewardToolGroups = {{
    {45317, 45318, 45319, 45320}, {45322, 45323, 45324, 0}, {45349, 45350, 0, 0},
    {45321, 45328, 0, 0},         {45321, 45329, 0, 0},     {45321, 45330, 0, 0},
    {45351, 45340, 0, 0},         {45352, 45341, 0, 0},     {45353, 45342, 0, 0},
    {45337, 45340, 0, 0},         {45338, 45341, 0, 0},     {45339, 45342, 0, 0},
    {45343, 45340, 0, 0},         {45344, 45341, 0, 0},     {45345, 45342, 0, 0},
    {45331, 45334, 0, 0},         {45332, 45335, 0, 0},     {45333, 45336, 0, 0},
    {45325, 45334, 45346, 0},     {45326, 45335, 45347, 0}, {45327, 45336, 45348, 0},
    {45308, 45311, 45312, 0},     {45309, 45311, 45355, 0}, {45310, 45311, 45356, 0},
    {45313, 45316, 45354, 0},     {45314, 45357, 45354, 0}, {45315, 45358, 45354, 0},
}};

constexpr const char* kRewardRebirthRewards[3] = {"人物三转", "属性提升", "随机财富"};
constexpr const char* kRewardTreasureRewards[6] = {"任督丹",   "生日祝福", "属性提升",
                                                   "气血涌现", "浴火重生", "随机财富"};

std::string RewardItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

std::string RewardSelected(const char* utf8Name) {
  return lc::Gbk("确定选择「") + lc::Gbk(utf8Name) + lc::Gbk("」");
}

// The question's OK goes to `confirm` with the list and the tag.
void RewardAskFor(TMorv_Form& list, int32_t tag, const std::string& prompt,
                  void (*confirm)(TMorv_Form&, bool, int32_t)) {
  TMorv_Form* target = &list;
  lc::Ask(tag, prompt, [target, confirm](int32_t t) { confirm(*target, true, t); });
}

void RewardSendTreasure(int32_t choice) {
  lc::Send(lc::TBody().u8(155).u8(kRewardTreasureSub).u8(choice));
}

}  // namespace

void OnRebirthRewardChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > 3) return;
  RewardAskFor(list, line, RewardSelected(kRewardRebirthRewards[line - 1]),
               &OnRebirthRewardConfirmed);
}

void OnRebirthRewardConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  list.FLineData.clear();
  if (tag == 2 || tag == 3) {
    RewardSendTreasure(tag + 6);
    return;
  }
  if (tag != 1 || !qel_Role1) return;
  if (qel_Role1->FMeridianFlow == 0) return TellPlayerUtf8("尚未舒精活脉");
  if (qel_Role1->FThirdTurnDone == 1) return TellPlayerUtf8("选项不符,你已完成人物三转");
  if (!qel_Role1->CanTakeThirdRebirth()) return TellPlayerUtf8("条件不足");
  RewardSendTreasure(7);
  const Tqel_Man* own = OwnMan();
  if (!qel_FaceOffForm1) qel_Role1->FThirdTurnDone = 1;
  if (own) OpenFaceOffForm(own->GetFigureKind(), own->GetBodyFigure(), 3);
}

void OnTreasureRewardChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > 6) return;
  RewardAskFor(list, line + 10, RewardSelected(kRewardTreasureRewards[line - 1]),
               &OnTreasureRewardConfirmed);
}

void OnTreasureRewardConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  if (tag >= 11 && tag <= 16) RewardSendTreasure(tag - 10);
  list.FLineData.clear();
}

void OnPokeGrandPrizeChosen(TMorv_Form& list, int32_t line) {
  if (line < 1) return;
  RewardAskFor(list, line + 10, lc::Chosen(lc::Name(list, line - 1)), &OnPokeGrandPrizeConfirmed);
}

void OnPokeGrandPrizeConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  lc::Send(lc::TBody().u8(49).u8(kRewardPokeSub).u16(lc::Code(list, tag - 11)));
  list.FLineData.clear();
}

void OnIslandChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > IslandNames.Count()) return;
  RewardAskFor(list, line + 10, lc::Chosen(IslandNames.At(line)), &OnIslandConfirmed);
}

void OnIslandConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  if (tag >= 11 && tag <= 14) lc::Send(lc::TBody().u8(49).u8(kRewardIslandSub).u8(tag - 10));
  list.FLineData.clear();
}

void OnPuppetChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > 6) return;
  RewardAskFor(list, line + 11,
               lc::Gbk("确定选择「") + ChineseNumeralsA.At(line) + lc::Gbk("级练功木偶」"),
               &OnPuppetConfirmed);
}

void OnPuppetConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  const int32_t n = tag - 11;
  if (n >= 1 && n <= 6 && list.FContext != -1) {
    if (qel_Role1) qel_Role1->UseBagItem(3, list.FContext, 0);
    const uint8_t params[5] = {1, 1, 0, 3, 0};
    if (qel_MsgSender)
      qel_MsgSender->SendBattleRequest(0, params, 0,
                                       static_cast<uint32_t>(kRewardPuppetBattleBase + n),
                                       static_cast<uint32_t>(std::rand() % 99999), 0, 0);
    list.FContext = 0;
  }
  list.FLineData.clear();
}

std::string ToolGroupItemNames(int32_t group) {
  std::string names;
  if (group < 1 || group > static_cast<int32_t>(kRewardToolGroups.size())) return names;
  for (uint16_t item : kRewardToolGroups[static_cast<size_t>(group - 1)]) {
    if (item == 0) break;
    if (!names.empty()) names += ",";
    names += RewardItemName(item);
  }
  return names;
}

void OnToolGroupChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(kRewardToolGroups.size())) return;
  RewardAskFor(list, line + 2, lc::Gbk("确定要兑换") + ToolGroupItemNames(line) + "?",
               &OnToolGroupConfirmed);
}

void OnToolGroupConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  if (qel_MsgSender)
    qel_MsgSender->SendCode163(kRewardToolGroupSub,
                               lc::TBody().u16(kRewardToolVoucher).u16(0).u8(200).u8(tag).s);
  list.FLineData.clear();
}

void OnGuessTimeUp(uint32_t /*elapsedMs*/, int32_t figure) {
  if (Tqel_Man* own = OwnMan()) {
    own->FSpecialFigure = true;
    own->FSpecialFigureKind = static_cast<uint16_t>(figure);
  }
  TellPlayerUtf8("猜错了");
}

void DrawToolGroupItems(TMorv_Form& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kRewardToolGroups.size()) || !qel_Chinese ||
      !qel_BackSurface)
    return;
  const auto& row = kRewardToolGroups[static_cast<size_t>(index)];
  for (size_t i = 0; i < row.size() && row[i] != 0; ++i)
    qel_Chinese->DrawText(list.Left + 220, list.Top + 120 + 20 * static_cast<int32_t>(i), 0, 0x07FF,
                          0, 150, 20, RewardItemName(row[i]), *qel_BackSurface, true);
}
