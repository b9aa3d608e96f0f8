#include "windows/prompt_lists.h"

#include <functional>
#include <string>

#include "foundation/tables/item_table.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/morv_form.h"
#include "windows/shared_dialogs.h"

namespace {

constexpr char kRequest = 49;
constexpr uint8_t kPrizeSub = 50, kPrizeItemSub = 52, kWeaponClassSub = 53;
constexpr uint8_t kAttributeSub = 54, kBurstArtSub = 56, kBurstSlotSub = 116;
constexpr uint8_t kBurstAttribute = 11;
// The confirmation's tag of a prize line is the line plus this.
constexpr int32_t kPrizeTagBase = 30;
constexpr uint16_t kPrizeItems[2] = {58591, 58592};
constexpr const char* kWeaponClasses[6] = {"制作『爪』类武器", "制作『刀』类武器",
                                           "制作『枪』类武器", "制作『剑』类武器",
                                           "制作『鞭』类武器", "制作『棍』类武器"};

std::string Raw(uint8_t sub) {
  return std::string(1, kRequest) + static_cast<char>(sub);
}

void SendRaw(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

void Ask(int32_t tag, const std::string& prompt, std::function<void(int32_t)> onOk) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(tag, prompt, [onOk](bool ok, int32_t answerTag) {
    if (ok) onOk(answerTag);
  });
}

std::string Quoted(const std::string& gbk) {
  return plat::Utf8ToGbk("确定选择「") + gbk + plat::Utf8ToGbk("」");
}

std::string PrizeItemName(int32_t line) {
  uint16_t index = 0;
  return GetItemRecord(kPrizeItems[line - 1], index).Name.Text();
}

void AskPrizeItem(int32_t line, std::function<uint8_t()> prize) {
  if (line < 1 || line > 2) return;
  Ask(line + kPrizeTagBase, Quoted(PrizeItemName(line)), [prize](int32_t tag) {
    SendRaw(Raw(kPrizeSub) + static_cast<char>(prize()));
    SendRaw(Raw(kPrizeItemSub) + static_cast<char>(tag - kPrizeTagBase));
  });
}

// The line from its third byte on: the art's name after its number.
std::string ArtName(const TMorv_Form& form, int32_t line) {
  const std::string& text = form.FLines[static_cast<size_t>(line - 1)];
  return text.size() > 2 ? text.substr(2) : std::string();
}

bool HasArtLine(const TMorv_Form& form, int32_t line) {
  return line >= 1 && static_cast<size_t>(line) <= form.FLines.size() &&
         static_cast<size_t>(line) <= form.FLineTags.size();
}

}  // namespace

void ConfirmPrizeItem(TMorv_Form& form, int32_t line) {
  TMorv_Form* list = &form;
  AskPrizeItem(line, [list] { return static_cast<uint8_t>(list->FContext); });
}

void ConfirmPrizeItem2(TMorv_Form&, int32_t line) {
  AskPrizeItem(line, [] { return uint8_t{1}; });
}

void ConfirmWeaponClass(TMorv_Form&, int32_t line) {
  if (line < 1 || line > 6) return;
  Ask(line, plat::Utf8ToGbk("确定选择") + plat::Utf8ToGbk(kWeaponClasses[line - 1]) + "_",
      [](int32_t tag) { SendRaw(Raw(kWeaponClassSub) + static_cast<char>(tag)); });
}

void ConfirmBurstArt(TMorv_Form& form, int32_t line) {
  if (!HasArtLine(form, line)) return;
  TMorv_Form* list = &form;
  Ask(line - 1, Quoted(ArtName(form, line)) + plat::Utf8ToGbk("？"), [list](int32_t tag) {
    if (tag < 0 || static_cast<size_t>(tag) >= list->FLineTags.size()) return;
    const std::string weapon = PackInt16(list->FContext);
    SendRaw(Raw(kAttributeSub) + static_cast<char>(kBurstAttribute) + weapon);
    SendRaw(Raw(kBurstArtSub) + PackInt16(list->FLineTags[static_cast<size_t>(tag)]) + weapon);
  });
}

void ConfirmBurstArtSlot(TMorv_Form& form, int32_t line) {
  if (!HasArtLine(form, line)) return;
  TMorv_Form* list = &form;
  Ask(line - 1, Quoted(ArtName(form, line)) + plat::Utf8ToGbk("？"), [list](int32_t tag) {
    if (tag < 0 || static_cast<size_t>(tag) >= list->FLineTags.size()) return;
    SendRaw(Raw(kBurstSlotSub) + PackInt16(list->FLineTags[static_cast<size_t>(tag)]) +
            PackInt16(list->FContext));
  });
}
