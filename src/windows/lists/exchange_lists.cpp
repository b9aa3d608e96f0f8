#include "windows/lists/exchange_lists.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "net/role_sync_info.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/lists/list_choice_support.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kExchangeRequest = 0x31;
constexpr uint8_t kRenameSub = 0x3B, kExchangeSub = 0xC5;
// The places a role can fill with carried entries.
constexpr int32_t kExchangePlaces = 400;
// The list's header ("奖品", 12 blanks, "所需点数") is 24 bytes; each line is
// padded to its length.
constexpr size_t kExchangeLineBytes = 24;

// The prizes are paid in entertainment coins, the currency of the exchange
// counters.
uint32_t ExchangePoints() {
  return qel_Role1 ? qel_Role1->FPlayCoins : 0;
}

bool ExchangeEntryAt(int32_t line, ExchangeEntry& entry) {
  if (line < 1 || line > ExchangeListCount()) return false;
  entry = ExchangeList[static_cast<size_t>(line - 1)];
  return true;
}

std::string ExchangeLine(uint16_t item, uint16_t price) {
  uint16_t index = 0;
  std::string line = GetItemRecord(item, index).Name.Text();
  const std::string number = std::to_string(price);
  if (line.size() + number.size() < kExchangeLineBytes)
    line.append(kExchangeLineBytes - line.size() - number.size(), ' ');
  return line + number;
}

}  // namespace

void AskRename() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskTextTagged(kRenameItem, lc::Gbk("确定选择「更改名称」"), &OnRenameConfirmed);
}

void OnRenameConfirmed(bool ok, const std::string& text, uint16_t tag) {
  if (!ok) return;
  // The server checks the name again; this spares the player a round trip.
  const bool forbidden = qel_StageValueService && qel_StageValueService->HasForbiddenWord(text);
  if (forbidden || !IsVisibleText(text)) return TellPlayerUtf8("不正确的新名称");
  lc::TBody body;
  body.u8(kExchangeRequest).u8(kRenameSub).u16(tag);
  body.s += text;
  lc::Send(body);
}

void ShowCoinExchangeList() {
  if (!qel_MorvForm) return;
  TMorv_Form& f = *qel_MorvForm;
  f.FPicName = "lote02";
  f.SetBounds(250, 80, 312, 263);
  f.FTitle = lc::Gbk("娱乐币兑换");
  f.FLargeTitle = true;
  f.FTitleColor = 1397;
  f.FTitleY = 18;
  f.FHeader1 = lc::Gbk("奖品") + std::string(12, ' ') + lc::Gbk("所需点数");
  f.FHeader1Color = 31;
  f.FHeader1X = 32;
  f.FLineColor = 31;
  f.FLineIndent = 32;
  f.FCloseOnClick = true;
  TMorv_Form* list = &f;
  f.OnLineClick = [list](int32_t line) { OnExchangePrizeChosen(*list, line); };
  for (const ExchangeEntry& e : ExchangeList) f.AddLine(ExchangeLine(e.ItemNo, e.Points));
  f.ShowForm(2);
  f.SetPageLines(21);
}

void OnExchangePrizeChosen(TMorv_Form&, int32_t line) {
  ExchangeEntry entry;
  if (!ExchangeEntryAt(line, entry) || !qel_Role1) return;
  // A price of 0 cannot be divided into the points: the entry is wrong.
  if (entry.Points == 0) return TellPlayerUtf8("物品信息有误");
  const uint32_t points = ExchangePoints();
  if (points < entry.Points) return TellPlayerUtf8("兑换点数不足");
  int64_t most = points / entry.Points;
  most = std::min<int64_t>(
      most, kExchangePlaces - qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include));
  uint16_t index = 0;
  const uint8_t weight = GetItemRecord(entry.ItemNo, index).Weight;
  if (weight != 0)
    most = std::min<int64_t>(most, (qel_Role1->GetMaxLoad() - qel_Role1->GetCarriedWeight()) / weight);
  if (most <= 0) return TellPlayerUtf8("空间或负重不足");
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumberTagged(
      static_cast<uint16_t>(line), lc::Gbk("请输入要兑换的数量1..") + std::to_string(most), 0,
      static_cast<int32_t>(most), &OnExchangeCountEntered);
}

void OnExchangeCountEntered(bool ok, int32_t count, uint16_t tag) {
  if (!ok || ExchangeList.empty()) return;
  ExchangeEntry entry;
  if (count <= 0 || !ExchangeEntryAt(tag, entry) || GetItemIndex(entry.ItemNo) == 0 ||
      entry.Points == 0)
    return TellPlayerUtf8("物品信息有误");
  if (static_cast<uint64_t>(count) * entry.Points > ExchangePoints())
    return TellPlayerUtf8("兑换点数不足");
  lc::Send(lc::TBody().u8(kExchangeRequest).u8(kExchangeSub).u16(tag).u16(count));
}
