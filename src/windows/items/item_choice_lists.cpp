#include "windows/items/item_choice_lists.h"

#include <cstdio>

#include "foundation/tables/item_table.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/text/qel_editor.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_info_form.h"
#include "windows/lists/list_choice_support.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr size_t kItemChoiceExchangeRecordBytes = 7;
constexpr int32_t kItemChoiceCarriedEntryLimit = 300;
constexpr int32_t kItemChoiceShortEditor = 3, kItemChoiceLongEditor = 16;

uint16_t ItemChoiceWord(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

void ItemChoiceEditorLength(int32_t n) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(n);
}

}  // namespace

void ShowItemPopupOfLine(TMorv_Form& list, int32_t index, uint16_t code, uint16_t value, uint8_t grade,
                         int32_t x, int32_t y) {
  if (!qel_ItemInfoForm1) return;
  if (qel_ItemInfoForm1->Visible && index == list.FHovered) return;
  list.FHovered = index;
  qel_ItemInfoForm1->ShowItemInfo(code, value, grade, x, y, -1);
}

void ShowListItemInfo(TMorv_Form& list, int32_t index) {
  ShowItemPopupOfLine(list, index, static_cast<uint16_t>(lc::Code(list, index)),
                   static_cast<uint16_t>(lc::Value(list, index)),
                   static_cast<uint8_t>(lc::Grade(list, index)), 210, 80);
}

int32_t ExchangeTabOfKind(uint8_t k) {
  if (k <= 9) return 1;
  if (k <= 17) return 2;
  if (k == 34 || k == 45) return 4;
  if ((k >= 18 && k <= 33) || (k >= 35 && k <= 39) || k == 44 || k == 46 || k == 47) return 3;
  return 0;
}

void FillExchangeTab(TMorv_Form& list, int32_t tab) {
  list.ClearLines();
  if (list.FScrollBar) list.FScrollBar->Position = 0;
  // The tab items are the server's exchange list (activity message 50),
  // kept whole by the prompt that opened the list.
  const std::string& data = list.FTabItems;
  int32_t n = 0;
  for (size_t at = 0; at + kItemChoiceExchangeRecordBytes <= data.size();
       at += kItemChoiceExchangeRecordBytes) {
    const uint16_t code = ItemChoiceWord(data, at);
    const uint8_t count = static_cast<uint8_t>(data[at + 2]);
    const uint16_t points = ItemChoiceWord(data, at + 3);
    const uint16_t left = ItemChoiceWord(data, at + 5);
    const ItemRecord& r = GetItemRecord(code);
    if (ExchangeTabOfKind(r.Kind) != tab) continue;
    ++n;
    const std::string name = r.Name.Text();
    char first[64], second[64], third[32];
    std::snprintf(first, sizeof first, "%-20s", (std::to_string(n) + "." + name).c_str());
    std::snprintf(second, sizeof second, "%8s", (std::to_string(points) + lc::Gbk("点")).c_str());
    std::snprintf(third, sizeof third, count <= 1 ? "%13s" : "%12s", std::to_string(left).c_str());
    list.AddLine(std::string(first) + second + "/" + std::to_string(count) + lc::Gbk("个") + third);
    list.FLineData.push_back(name);
    list.FLineTags.push_back(code);
    list.FLineValues.push_back(0);
    list.FLineValues2.push_back(r.StandardGrade);
  }
  if (list.FScrollBar) {
    list.FScrollBar->ScrollToTop();
    list.FScrollBar->SetItemCount(n);
  }
}

void OnCrystalliseWeaponChosen(TMorv_Form& list, int32_t line) {
  if (line < 1) return;
  TMorv_Form* target = &list;
  lc::Ask(line - 1, lc::Chosen(lc::Name(list, line - 1)),
          [target](int32_t tag) { OnCrystalliseWeaponConfirmed(*target, true, tag); });
}

void OnCrystalliseWeaponConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  lc::Send(lc::TBody()
               .u8(155)
               .u8(0x3E)
               .u16(lc::Code(list, tag))
               .u16(lc::Value(list, tag))
               .u8(lc::Grade(list, tag)));
  lc::ClearLists(list);
}

void OnExchangeItemChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || !qel_Role1) return;
  const ItemRecord& r = GetItemRecord(static_cast<uint16_t>(lc::Code(list, line - 1)));
  if (qel_Role1->GetCarriedWeight() + r.Weight > qel_Role1->GetMaxLoad())
    return TellPlayerUtf8("空间或负重不足");
  if (qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include) >= kItemChoiceCarriedEntryLimit)
    return TellPlayerUtf8("空间不足");
  TMorv_Form* target = &list;
  lc::Ask(line - 1, lc::Gbk("确定购买「") + lc::Name(list, line - 1) + lc::Gbk("」？"),
          [target](int32_t tag) { OnExchangeItemConfirmed(*target, true, tag); });
}

void OnExchangeItemConfirmed(TMorv_Form& list, bool ok, int32_t tag) {
  if (!ok) return;
  lc::Send(lc::TBody().u8(49).u8(0x3E).u16(lc::Code(list, tag)));
  lc::ClearLists(list);
}

void OnEliminateItemChosen(TMorv_Form& list, int32_t line) {
  if (line < 1) return;
  const int32_t held = lc::Code(list, line - 1);
  if (held <= 1) return TellPlayerUtf8("身上物品数量不可小于1");
  if (!qel_TextInputForm) return;
  list.FContext = line;
  ItemChoiceEditorLength(kItemChoiceShortEditor);
  TMorv_Form* target = &list;
  qel_TextInputForm->AskNumber(
      lc::Chosen(lc::Name(list, line - 1)) + "    " + lc::Gbk("请输入数量 1..") +
          std::to_string(held - 1),
      held - 1, [target](bool ok, int32_t n) { OnEliminateQuantity(*target, ok, n); });
}

void OnEliminateQuantity(TMorv_Form& list, bool ok, int32_t number) {
  ItemChoiceEditorLength(kItemChoiceLongEditor);
  if (!ok) return;
  const int32_t i = list.FContext - 1;
  const int32_t held = lc::Code(list, i);
  if (number <= 0 || number > held - 1) return TellPlayerUtf8("请输入正确数量");
  lc::Send(lc::TBody().u8(49).u8(0x5D).u16(lc::Value(list, i)).u16(number));
  lc::ClearLists(list);
}
