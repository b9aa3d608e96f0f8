#include "features/economy/stall/stall_common.h"

#include <algorithm>

#include "foundation/tables/item_table.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

const TStallSettings kPersonal{20,   21,   22,      23, 24,   25,  27, "请输入要从随身摊收回「",
                               "」", "？", ".. X ", 10, true, true};
const TStallSettings kPortable{41,  42,  43,      44, 45,    46,   48, "请输入要从随身摊收回_",
                               "_", "_", ".. x ", 20, false, false};

std::vector<PendingPrice> gPending[kStallKinds];

size_t KindIndex(TStallKind kind) {
  return kind == TStallKind::Portable ? 1 : 0;
}

}  // namespace

const TStallSettings& StallSettings(TStallKind kind) {
  return kind == TStallKind::Portable ? kPortable : kPersonal;
}

std::vector<PendingPrice>& PendingPriceList(TStallKind kind) {
  return gPending[KindIndex(kind)];
}

void AddPendingPrice(TStallKind kind, int16_t code, int16_t value, int16_t priceItemCode,
                     int16_t priceItemCount, uint32_t money) {
  PendingPriceList(kind).push_back({code, value, priceItemCode, priceItemCount, money});
}

int IndexOfPendingPrice(TStallKind kind, int16_t code, int16_t value) {
  const auto& list = PendingPriceList(kind);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].ItemCode == code && list[i].Value == value) return static_cast<int>(i);
  return -1;
}

void RemovePendingPrice(TStallKind kind, int16_t code, int16_t value) {
  const int i = IndexOfPendingPrice(kind, code, value);
  if (i >= 0) PendingPriceList(kind).erase(PendingPriceList(kind).begin() + i);
}

void NotePriceRequest(TStallKind kind, int16_t code, int16_t value, int16_t priceItemCode,
                      int16_t priceItemCount, uint32_t money) {
  if (StallSettings(kind).PendingReplaces) RemovePendingPrice(kind, code, value);
  AddPendingPrice(kind, code, value, priceItemCode, priceItemCount, money);
}

bool CopyPendingPrice(TStallKind kind, StallEntry& item) {
  const int i = IndexOfPendingPrice(kind, item.ItemCode, item.Value);
  if (i < 0) return false;
  const PendingPrice& p = PendingPriceList(kind)[static_cast<size_t>(i)];
  item.Price1 = p.PriceItemCode;
  item.Price2 = p.PriceItemCount;
  item.Price3 = static_cast<int32_t>(p.PriceMoney);
  return true;
}

int IndexOfStallRow(const StallEntry* rows, int32_t count, int16_t code, int16_t value) {
  for (int32_t i = 0; i < count; ++i)
    if (rows[i].ItemCode == code && rows[i].Value == value) return i;
  return -1;
}

bool IsStallItemPriced(const StallEntry& item) {
  return item.Price1 != 0 || item.Price2 != 0 || item.Price3 != 0;
}

int PricedKindLimit(int level) {
  if (level <= 0 || level > 100) return 0;
  if (level >= 90) return 10;
  return level / 10 + 1;
}

std::string StallItemName(uint16_t code) {
  if (GetItemIndex(code) == 0) return std::string();
  return GetItemRecord(code).Name.Text();
}

uint8_t StallDefaultGrade(uint16_t code) {
  return GetItemIndex(code) == 0 ? 0 : GetItemRecord(code).StandardGrade;
}

uint8_t StallTransferClass(uint16_t code) {
  return GetItemIndex(code) == 0 ? 0 : GetItemRecord(code).DropClass;
}

std::string CutGbkName(const std::string& name, size_t bytes) {
  size_t end = 0;
  while (end < name.size()) {
    const size_t step = static_cast<uint8_t>(name[end]) >= 0x80 && end + 1 < name.size() ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return name.substr(0, end);
}

std::string StallRowText(TStallKind kind, uint16_t code, uint16_t count) {
  const TStallSettings& s = StallSettings(kind);
  const std::string name = StallItemName(code);
  if (name.size() > 10) return CutGbkName(name, s.RowCut) + s.RowTimes + std::to_string(count);
  return name + " X " + std::to_string(count);
}

std::string StallPriceText(const StallEntry& item) {
  std::string text;
  if (item.Price1 != 0) {
    const std::string name = StallItemName(static_cast<uint16_t>(item.Price1));
    if (!name.empty()) text = name + " X " + std::to_string(static_cast<uint16_t>(item.Price2));
  }
  if (item.Price3 != 0) {
    const std::string money = StallText("金钱");
    const std::string amount = std::to_string(static_cast<uint32_t>(item.Price3));
    text += text.empty() ? money + " " + amount : " " + money + " " + amount;
  }
  return text;
}

std::string StallText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void SendStallRequest(uint8_t sub, const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendCode160(sub, payload);
}

bool OwnStalling() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->GetMan(0) : nullptr;
  return own && (own->FMarks & kMarkStallSign) != 0;
}

Tqel_ControlForm::TPortableStallState& PortableStall() {
  // Without the bar (a window test), the stall has nothing set up and no
  // term.
  static Tqel_ControlForm::TPortableStallState none;
  if (!qel_ControlForm) {
    none = {};
    return none;
  }
  return qel_ControlForm->FPortableStall;
}

bool PortableStalling() {
  return OwnStalling() || PortableStall().SetUp != 0;
}

bool PortableStallExpired() {
  return PortableStall().Term <= 0;
}
