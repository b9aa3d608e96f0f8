#include "windows/lists/prompt_lists.h"

#include <functional>
#include <string>

#include "foundation/tables/item_table.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/lists/exchange_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/npc_store_service.h"
#include "world/role/role.h"

namespace {

constexpr char kRequest = 49;
constexpr uint8_t kPrizeSub = 50, kPrizeItemSub = 52, kWeaponClassSub = 53;
constexpr uint8_t kAttributeSub = 54, kBurstArtSub = 56, kBurstSlotSub = 116;
constexpr uint8_t kBurstAttribute = 11;
// The confirmation's tag of a prize line is the line plus this.
constexpr int32_t kPrizeTagBase = 30;
constexpr uint16_t kPrizeItems[2] = {58591, 58592};
constexpr uint16_t kPrizes[10] = {11176, 14091, 12177, 13101, 18116,
                                  15115, 27173, 25082, 20085, 22093};
constexpr uint8_t kForgetSub = 118;
constexpr int kWeaponSlot = 6;
// The Q-pet menu's lines and what its actions cost.
constexpr const char* kPetMenu[6] = {"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝",
                                     "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"};
constexpr uint32_t kPetHealFee = 500, kPetCareFee = 1000, kPetRestFee = 100;
constexpr uint16_t kPetGoodsStore = 145;
constexpr int kScrollBag = 3;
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

// ------------------------------------------------------------ prizes

void ConfirmPrize(TMorv_Form&, int32_t line) {
  if (line < 1 || line > 10) return;
  uint16_t index = 0;
  Ask(line + kPrizeTagBase, Quoted(GetItemRecord(kPrizes[line - 1], index).Name.Text()),
      &PrizeConfirmed);
}

void PrizeConfirmed(int32_t tag) {
  const int32_t prize = tag - kPrizeTagBase;
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  // The server's three best players choose what the prize is made of.
  bool topThree = false;
  if (qel_Players && own != 0)
    for (int32_t id : qel_Players->FChampions) topThree = topThree || id == own;
  if (topThree)
    FillChoiceListByPrompt(0, 4, std::to_string(prize));
  else
    SendRaw(Raw(kPrizeSub) + static_cast<char>(prize));
}

// ------------------------------------------------------------ Q-pets

void ConfirmPetMenu(TMorv_Form& form, int32_t line) {
  if (line < 1 || line > 6) return;
  TMorv_Form* list = &form;
  Ask(line + kPrizeTagBase, Quoted(plat::Utf8ToGbk(kPetMenu[line - 1])),
      [list](int32_t tag) { PetMenuConfirmed(*list, tag); });
}

void PetMenuConfirmed(TMorv_Form& form, int32_t tag) {
  namespace lc = listchoice;
  if (!qel_Role1) return;
  Tqel_Role& role = *qel_Role1;
  const auto useScroll = [&role, &form] { role.UseBagItem(kScrollBag, form.FContext, 0); };
  const bool follows = role.GetPetKind() > 0;
  // The following pet is out while the server shows it away from the
  // player (on an outing or a job).
  const Tqel_Man* own = OwnMan();
  const bool out = follows && own && own->FPet && own->FPet->FOut;
  Tqel_MsgSender* sender = qel_MsgSender;
  switch (tag - kPrizeTagBase) {
    case 1:
      if (role.AreAllPetSlotsUsed()) return TellPlayerUtf8("你目前拥有的Q宝已达最大数量,无法再雇用!");
      if (follows) return TellPlayerUtf8("身上已有一只Q宝,无法再购买,请先寄养");
      useScroll();
      if (CommandWindows().OpenPetStore) CommandWindows().OpenPetStore();
      return;
    case 2:
      if (!follows) return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      if (out) return TellPlayerUtf8("目前Q宝外出,无法治疗");
      if (role.FMoney < kPetHealFee) return TellPlayerUtf8("银两不足,无法使用此功能");
      useScroll();
      if (sender) sender->SendPetHeal();
      return;
    case 3:
      if (role.GetPetMoney() != 0 || role.PetStoreHasItems())
        return TellPlayerUtf8("目前Q宝还有金钱或物品,无法寄养");
      if (!follows) return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      if (out) return TellPlayerUtf8("目前Q宝外出,无法寄放Q宝");
      if (role.FMoney < kPetCareFee) return TellPlayerUtf8("银两不足,无法使用此功能");
      useScroll();
      if (sender) sender->SendPetDeposit();
      return;
    case 4:
      if (!role.HasBoardedPet()) return TellPlayerUtf8("目前无Q宝可供领取");
      if (follows) return TellPlayerUtf8("身上已有一只Q宝,无法再领取,请先寄养");
      useScroll();
      if (sender) sender->SendPetClaim();
      return;
    case 5:
      useScroll();
      NewNpcStoreRecord(0);
      if (sender) sender->SendOpenStore(kPetGoodsStore);
      return;
    case 6:
      if (!follows) return TellPlayerUtf8("目前无Q宝跟随,无法使用此指令");
      if (out) return TellPlayerUtf8("目前Q宝外出,无法休息");
      if (role.FMoney < kPetRestFee) return TellPlayerUtf8("银两不足,无法使用此功能");
      useScroll();
      if (sender) sender->SendPetRest();
      return;
    default:
      return;
  }
}

// ------------------------------------------------------------ names

void NicknameMenuChoice(TMorv_Form&, int32_t line) {
  if (!qel_TextInputForm) return;
  if (line == 1) {
    qel_TextInputForm->AskText(plat::Utf8ToGbk("请输入新的外号"),
                               [](bool ok, const std::string& text) {
                                 if (qel_CommandForm) qel_CommandForm->NicknameEntered(ok, text);
                               });
  } else if (line == 2) {
    // A name change is not taken on the reconnect link.
    if (qel_Commute && qel_Commute->FUseReconnectSocket) return;
    qel_TextInputForm->AskTextTagged(
        kRenameItem, plat::Utf8ToGbk("确定选择「更改名称」(确认后,将扣除游戏点数100点)"),
        &OnRenameConfirmed);
  }
}

// ------------------------------------------------------------ weapon attributes

void ConfirmForgetAttribute(TMorv_Form& form, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > form.FLineData.size()) return;
  TMorv_Form* list = &form;
  Ask(line - 1, Quoted(form.FLineData[static_cast<size_t>(line - 1)]) + plat::Utf8ToGbk("？"),
      [list](int32_t tag) {
        if (tag < 0 || static_cast<size_t>(tag) >= list->FLineTags.size() || !qel_Role1) return;
        const uint16_t word = qel_Role1->FWorn[kWeaponSlot].Value;
        SendRaw(Raw(kForgetSub) + PackInt16(static_cast<int16_t>(word)) +
                PackInt16(static_cast<int16_t>(list->FLineTags[static_cast<size_t>(tag)])));
      });
}
