#include "windows/lists/box_lists.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/tables/item_table.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/items/save_stuff_form.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr int32_t kBoxHeldLimit = 300;
constexpr int32_t kBoxShortEditor = 3, kBoxLongEditor = 16;
// The storage box menu keeps its box item (37122..37124); the request
// names the box by its kind, 0..2 in that order.
constexpr int32_t kFirstBoxItem = 37122;
// The source crystal's code is the first five digits of the target list's
// number; the hammer's bag entry follows.
constexpr size_t kBoxCrystalCodeDigits = 5;

void BoxEditorLength(int32_t n) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(n);
}

void BoxBackToList(TMorv_Form& list) {
  list.FHighlight = true;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &list);
}

lc::TBody BoxWithdrawal(const TMorv_Form& list, const TStorageBoxEntry& e) {
  return lc::TBody().u8(49).u8(0x78).u8(list.FContext).u16(e.Code).u16(e.Value).u8(e.Grade);
}

void BoxAskCrystal(TMorv_Form& list, int32_t line, void (*confirm)(TMorv_Form&, bool, int32_t)) {
  if (line <= 0) return;
  TMorv_Form* target = &list;
  lc::Ask(line - 1, lc::Chosen(lc::Name(list, line - 1)),
          [target, confirm](int32_t tag) { confirm(*target, true, tag); });
}

void BoxUseHammer(int32_t entry) {
  if (qel_Role1) qel_Role1->UseBagItem(3, entry, 0);
}

}  // namespace

const TStorageBoxEntry& TStorageTable::At(int32_t i) const {
  static const TStorageBoxEntry kNone;
  return i >= 0 && static_cast<size_t>(i) < Entries.size() ? Entries[static_cast<size_t>(i)]
                                                           : kNone;
}

TStorageTable& StorageTable() {
  // Never destroyed: the game stage may be torn down at exit after
  // function statics are gone, and it clears this on its way.
  static auto* table = new TStorageTable();
  return *table;
}

std::string StorageBoxLine(const TStorageBoxEntry& entry) {
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-24s", entry.Name.c_str());
  return padded + std::string("x ") + std::to_string(entry.Count);
}

// ------------------------------------------------------------ material box

void OnMaterialBoxMenuChoice(TMorv_Form&, int32_t line) {
  if (line == 1) return FillChoiceListByPrompt(0, 21, std::string());
  if (line == 2) lc::Send(lc::TBody().u8(49).u8(0x69));
}

void OnMaterialStoreChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || !qel_TextInputForm) return;
  list.FContext2 = line - 1;
  BoxEditorLength(kBoxShortEditor);
  TMorv_Form* target = &list;
  const int32_t held = lc::Value(list, line - 1);
  qel_TextInputForm->AskNumber(
      lc::Chosen(lc::Name(list, line - 1)) + lc::Gbk("  请输入数量 1..") + std::to_string(held),
      held, [target](bool ok, int32_t n) { OnMaterialStoreQuantity(*target, ok, n); });
}

void OnMaterialStoreQuantity(TMorv_Form& list, bool ok, int32_t number) {
  BoxEditorLength(kBoxLongEditor);
  // The number is judged before the answer: a cancelled prompt, whose
  // number is -1, is told it too.
  const int32_t i = list.FContext2;
  if (number <= 0 || number > lc::Value(list, i)) return TellPlayerUtf8("请输入正确数字");
  if (!ok) return;
  lc::Send(lc::TBody().u8(49).u8(0x6A).u8(0).u16(lc::Code(list, i)).u16(number));
  lc::ClearLists(list, false);
}

// ------------------------------------------------------------ storage boxes

void OnStorageBoxMenuChoice(TMorv_Form& list, int32_t line) {
  if (line == 1) {
    lc::Send(lc::TBody().u8(49).u8(0x7A).u8(list.FContext - kFirstBoxItem));
  } else if (line == 2) {
    OpenStorageBoxDeposit(static_cast<uint16_t>(list.FContext));
  }
}

void OnLogisticsTakeOne(TMorv_Form& list, int32_t line) {
  const TStorageBoxEntry& e = StorageTable().At(line - 1);
  if (e.Count == 0 || !qel_Role1) return;
  if (qel_Role1->CountItemsBag1To4() > kBoxHeldLimit) {
    TellPlayerUtf8("空间或负重不足");
    list.FHighlight = true;
    return;
  }
  if (qel_Role1->CountAllItems() + 1 > kBoxHeldLimit) return TellPlayerUtf8("空间不足", 2);
  list.FHighlight = true;
  if (qel_Role1->GetCarriedWeight() + GetItemRecord(e.Code).Weight > qel_Role1->GetMaxLoad())
    return TellPlayerUtf8("空间或负重不足");
  StorageTable().FStorageLine = line;
  lc::Send(BoxWithdrawal(list, e).u8(1));
}

void OnLogisticsQuantityPrompt(TMorv_Form& list, int32_t line) {
  const TStorageBoxEntry& e = StorageTable().At(line - 1);
  if (line < 1 || !qel_TextInputForm) return;
  StorageTable().FStorageLine = line;
  std::string prompt = CutGbk(lc::Gbk("您将提领") + e.Name, 28);
  prompt = CutGbk(prompt + lc::Gbk("  请输入数量 1.."), 44) + std::to_string(e.Count);
  TMorv_Form* target = &list;
  qel_TextInputForm->AskNumber(
      prompt, e.Count, [target](bool ok, int32_t n) { OnLogisticsQuantity(*target, ok, n); });
  list.FHighlight = false;
}

void OnLogisticsQuantity(TMorv_Form& list, bool ok, int32_t number) {
  list.FHighlight = true;
  if (!qel_Role1) return;
  const TStorageBoxEntry& e = StorageTable().At(StorageTable().FStorageLine - 1);
  if (qel_Role1->CountItemsBag1To4() >= kBoxHeldLimit + 1) return TellPlayerUtf8("空间或负重不足");
  if (number + qel_Role1->CountAllItems() >= kBoxHeldLimit + 1) return TellPlayerUtf8("空间不足", 2);
  if (qel_Role1->GetCarriedWeight() + number * GetItemRecord(e.Code).Weight >
      qel_Role1->GetMaxLoad())
    return TellPlayerUtf8("空间或负重不足");
  StorageTable().FStorageCount = number;
  if (!ok || number == 0 || number == -1) return BoxBackToList(list);
  if (e.Count < number) {
    const std::string text = CutGbk(lc::Gbk("您没有那么多 ") + e.Name, 33);
    TellPlayer(CutGbk(text + lc::Gbk(" 请重新输入"), 44));
    return BoxBackToList(list);
  }
  lc::Send(BoxWithdrawal(list, e).u16(number));
}

void ShowLogisticsItemInfo(TMorv_Form& list, int32_t index) {
  const int32_t x = list.Left - 100, y = list.Top;
  for (const char* title : {"物流中心所有物品", "请选择欲存放物品", "请选择欲提领物品"})
    if (list.FTitle == lc::Gbk(title)) {
      const auto code = static_cast<uint16_t>(lc::Code(list, index));
      return ShowItemPopupOfLine(list, index, code, 0, GetItemRecord(code).StandardGrade, x, y);
    }
  if (index < 0 || index >= static_cast<int32_t>(TStorageTable::kEntries)) return;
  const TStorageBoxEntry& e = StorageTable().At(index);
  ShowItemPopupOfLine(list, index, e.Code, e.Value, e.Grade, x, y);
}

// ------------------------------------------------------------------ crystals

void OnCrystalKnockChosen(TMorv_Form& list, int32_t line) {
  BoxAskCrystal(list, line, &OnCrystalKnockConfirmed);
}

void OnCrystalKnockConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  BoxUseHammer(list.FContext);
  lc::Send(lc::TBody().u8(49).u8(0x7D).u16(lc::Code(list, tag)));
  lc::ClearLists(list, false);
}

void OnCrystalSourceChosen(TMorv_Form& list, int32_t line) {
  BoxAskCrystal(list, line, &OnCrystalSourceConfirmed);
}

void OnCrystalSourceConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  FillChoiceListByPrompt(0, 29, std::to_string(lc::Code(list, tag)) + std::to_string(list.FContext));
}

void OnCrystalTargetChosen(TMorv_Form& list, int32_t line) {
  BoxAskCrystal(list, line, &OnCrystalTargetConfirmed);
}

void OnCrystalTargetConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  const std::string digits = std::to_string(list.FContext);
  if (digits.size() <= kBoxCrystalCodeDigits) return;
  const int32_t source = std::atoi(digits.substr(0, kBoxCrystalCodeDigits).c_str());
  BoxUseHammer(std::atoi(digits.substr(kBoxCrystalCodeDigits).c_str()));
  lc::Send(lc::TBody().u8(49).u8(0x7E).u16(source).u16(lc::Code(list, tag)));
  lc::ClearLists(list, false);
}
