#include "windows/items/item_menus.h"

#include <algorithm>

#include "foundation/tables/common_data.h"
#include "foundation/tables/item_table.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/growth_service.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr size_t kMenuSecretBooks = 245, kMenuTreasureBooks = 243;

struct TMenuPending {
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0;
};

TMenuPending MenuPending() {
  if (!qel_CommandForm) return TMenuPending{};
  return TMenuPending{qel_CommandForm->FPending.Code, qel_CommandForm->FPending.Value,
                      qel_CommandForm->FPending.Grade};
}

std::string MenuItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

uint16_t MenuBookOfLine(int32_t line) {
  const auto& ids = ItemMenuData().BookIds;
  return line >= 1 && static_cast<size_t>(line) <= ids.size() ? ids[static_cast<size_t>(line - 1)]
                                                              : 0;
}

}  // namespace

TItemMenuData& ItemMenuData() {
  static TItemMenuData data;
  return data;
}

// The books of a kind in the item table's own order, at most `most`.
template <class IsBook>
std::vector<uint16_t> BooksInTableOrder(size_t most, IsBook isBook) {
  std::vector<uint16_t> ids;
  for (uint32_t i = 1; i <= qel_ItemCount && i < qel_ItemTable.size() && ids.size() < most; ++i) {
    const uint16_t code = qel_ItemTable[i].Code;
    if (code != 0 && isBook(code)) ids.push_back(code);
  }
  return ids;
}

std::vector<uint16_t> SecretBookIds() {
  return BooksInTableOrder(kMenuSecretBooks,
                           [](uint16_t c) { return c >= 57001 && c <= 57280; });
}

// The treasure books from 57701 on, and those of the older numbers
// 33553..33813 that the treasure-book requirements name (the other items
// of that range are no books).
std::vector<uint16_t> TreasureBookIds() {
  return BooksInTableOrder(kMenuTreasureBooks, [](uint16_t c) {
    return (c >= 57701 && c <= 57900) ||
           (c >= 33553 && c <= 33813 && GetRequiredSecretBook(c) != 0);
  });
}

bool IsUnexchangeableBook(uint16_t b) {
  return IsUnexchangeableSecretBook(b);
}

uint16_t SecretBookOfTreasureBook(uint16_t book) {
  return GetRequiredSecretBook(book);
}

int32_t ExchangePrice(int32_t e) {
  switch (e) {
    case 4:
      return 120;
    case 5:
    case 6:
      return 100;
    case 7:
      return 700;
    case 8:
      return 80;
    case 9:
    case 11:
      return 40;
    case 10:
      return 60;
    case 12:
      return 70;
    case 13:
      return 8;
    case 14:
      return 350;
    case 15:
      return 200;
    case 16:
      return 15;
    case 17:
      return 8;
    case 18:
    case 19:
    case 20:
      return 90;
    case 21:
      return 4;
    case 22:
      return 900;
    case 23:
      return 300;
    case 24:
      return 50;
    case 25:
      return 25;
    default:
      return 0;
  }
}

// ------------------------------------------------------------ handlers

void SendFindPlayer(bool ok, const std::string& name) {
  if (!ok) return;
  const int index = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = index >= 0 && qel_Players ? qel_Players->GetPlayer(index) : nullptr;
  if (!p) {
    TellPlayerUtf8("此人目前不在线上");
    return;
  }
  const TMenuPending item = MenuPending();
  TNetCommon_Write w;
  w.WriteInt32(p->FRoleId);
  w.WriteByte(item.Grade);
  if (qel_MsgSender) qel_MsgSender->SendCode163(14, w.Data());
  if (qel_Role1) qel_Role1->RemoveItem(48021, item.Value, item.Grade, 0);
}

void SkillBookMenuChoice(int32_t line) {
  const TMenuPending item = MenuPending();
  // A tool outside the book groups sends the request without its fields.
  if (Tqel_MsgSender::ProspectBase(item.Code) == 0) {
    if (qel_Commute) qel_Commute->Send(std::string("\xA0\x01", 2));
    return;
  }
  if (qel_MsgSender)
    qel_MsgSender->SendCode160Sub1(item.Code, item.Value, item.Grade, static_cast<uint16_t>(line));
}

void SkillRecipeClicked(int32_t line) {
  TItemMenuData& d = ItemMenuData();
  if (line < 1 || static_cast<size_t>(line) > d.Recipes.size()) return;
  d.ChosenRecipe = line - 1;
  const TSkillRecipe& r = d.Recipes[static_cast<size_t>(line - 1)];
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub8(r.Value0, r.Value2, r.Byte6, r.Value4);
}

void ShowBindBookList(int32_t line) {
  if ((line != 1 && line != 2) || !qel_MorvForm) return;
  TItemMenuData& d = ItemMenuData();
  d.BookIds = line == 1 ? SecretBookIds() : TreasureBookIds();
  d.BookListKind = static_cast<uint8_t>(line);
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(280, 140, 295, 326);
  f.FPicName = "cwugon2";
  f.FTitle = plat::Utf8ToGbk(line == 1 ? "选 择 欲 合 定 的 秘 本" : "选 择 欲 合 定 的 宝 典");
  for (uint16_t book : d.BookIds) f.AddLine(MenuItemName(book));
  f.FTitleColor = 2113;
  f.FTitleY = 42;
  f.FLineColor = 31;
  f.OnLineClick = [](int32_t n) { SecretBookClicked(n); };
  f.ShowForm(2);
  f.SetPageLines(20);
  f.SetTextTop(58);
}

void SecretBookClicked(int32_t line) {
  const uint16_t book = MenuBookOfLine(line);
  if (book == 0) return;
  uint8_t mode = 0;
  if (ItemMenuData().BookListKind == 1) {
    if (IsUnexchangeableBook(book)) return;
    if (!HasEnoughFragments(1)) {
      TellPlayerUtf8("你身上要有20本以上的残章才能换秘本");
      return;
    }
    mode = 1;
  } else {
    const uint16_t secret = SecretBookOfTreasureBook(book);
    if (secret == 0) {
      TellPlayerUtf8("无法合成此宝典");
      return;
    }
    if (!HasEnoughFragments(2)) {
      TellPlayerUtf8("你身上要有15本以上的残章加相关秘本5本");
      return;
    }
    if (!qel_Role1 || qel_Role1->CountItemEntries(secret) <= 4) {
      TellPlayer(plat::Utf8ToGbk("需要5本以上的[") + MenuItemName(secret) +
                    plat::Utf8ToGbk("],才可以制作!"));
      return;
    }
    mode = 2;
  }
  TNetCommon_Write w;
  w.WriteByte(mode);
  w.WriteInt32(book);
  if (qel_MsgSender) qel_MsgSender->SendCode163(19, w.Data());
}

void SendCombineBook(int32_t line) {
  const uint16_t book = MenuBookOfLine(line);
  if (book == 0) return;
  if (SecretBookOfTreasureBook(book) == 0) {
    TellPlayerUtf8("无法合成此宝典");
    return;
  }
  const TMenuPending item = MenuPending();
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub83(book, item.Code, item.Value, item.Grade);
}

// The trip is kept with the life skills, where a saved activity finds it.
void ChooseOwlTrip(int32_t line) {
  const bool home = qel_Role1 && qel_Role1->FOwlFlag != 0;
  if (line >= 1 && line <= 3) {
    if (!home) {
      TellPlayerUtf8("你的枭已经在外面罗");
      return;
    }
    TellPlayerUtf8("枭出去罗");
    if (qel_RoleSkillService) qel_RoleSkillService->SetOwlTrip(static_cast<uint8_t>(line));
  } else if (line == 4) {
    if (home) {
      TellPlayerUtf8("你的枭又没有出去");
      return;
    }
    TellPlayerUtf8("枭回来罗");
    if (qel_RoleSkillService) qel_RoleSkillService->SetOwlTrip(4);
  }
  if (qel_MsgSender) qel_MsgSender->SendOwlMessenger(static_cast<uint8_t>(line));
}

// ------------------------------------------------- the dialog's own handlers

void TMorv_Form::SendRestoreBook(int32_t line) {
  if (line < 1) return;
  const TMenuPending item = MenuPending();
  if (qel_MsgSender)
    qel_MsgSender->SendCode158Sub84(LineItemNo(static_cast<size_t>(line - 1)), item.Code,
                                    item.Value, item.Grade);
}

void TMorv_Form::AskExchangeCount(int32_t e) {
  // The exchange allowance the server sets (188/92).
  const int32_t points = qel_Role1 ? qel_Role1->FExchangePoints : 0;
  const int32_t price = ExchangePrice(e);
  int32_t largest = 0;
  std::string question = plat::Utf8ToGbk("请输入要兑换的数量1..");
  FContext = e;
  auto refuse = [](const char* text) { TellPlayerUtf8(text); };
  if (e == 1) {
    if (points == 0) return refuse("兑换点数不足");
    // The exchange raises the role's maximum jing, a 16-bit value kept
    // below 65000.
    const int32_t vitality = qel_Role1 ? qel_Role1->FJingMax : 0;
    if (vitality >= 65000) return refuse("已达上限");
    const int32_t room = 65000 - vitality;
    if (room < points)
      largest = vitality > 64700 ? room : 300;
    else
      largest = points < 300 ? points : 300;
    FContext2 = largest;
    question += std::to_string(largest);
  } else if (e == 2 || e == 3) {
    if (points == 0) return refuse("兑换点数不足");
    const int32_t cap = e == 2 ? 3000 : 300;
    largest = points < cap ? points : cap;
    question += std::to_string(largest);
  } else if ((e >= 4 && e <= 12) || (e >= 16 && e <= 24)) {
    if (points < price) return refuse("兑换点数不足");
    largest = points / price;
    question += std::to_string(largest);
  } else if (e == 13 || e == 14 || e == 15 || e == 25) {
    static constexpr uint16_t kGoods[] = {28281, 37207, 37208};
    const uint16_t good = e == 25 ? 28314 : kGoods[e - 13];
    uint16_t index = 0;
    const int32_t unit = GetItemRecord(good, index).Weight;
    const int32_t room = qel_Role1 && unit > 0
                             ? (qel_Role1->GetMaxLoad() - qel_Role1->GetCarriedWeight()) / unit
                             : 0;
    const int32_t places =
        qel_Role1 ? 300 - qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Include) : 0;
    if (room <= 0 || places <= 0) return refuse("空间或负重不足");
    if (points < price) return refuse("兑换点数不足");
    largest = std::min({room, places, points / price});
    FContext2 = largest;
    question += std::to_string(largest);
  } else {
    question.clear();
  }
  if (qel_TextInputForm)
    qel_TextInputForm->AskNumber(question, largest,
                                 [this](bool ok, int32_t n) { ExchangeCountEntered(ok, n); });
}

void TMorv_Form::ExchangeCountEntered(bool ok, int32_t amount) {
  if (!ok || amount < 0) return;
  const int32_t e = FContext;
  if (e == 1 || (e >= 13 && e <= 15)) amount = std::min(amount, FContext2);
  if (qel_MsgSender)
    qel_MsgSender->SendCode158Sub75(static_cast<uint8_t>(e), static_cast<uint16_t>(amount));
}

void TMorv_Form::ShowTwoChoice(int32_t line) {
  if (line < 1 || line > 20) return;
  SetBounds(300, 200, 194, 133);
  FContext3 = line;
  FPicName = "add009";
  FTitle = plat::Utf8ToGbk("请选择");
  FTitleColor = 1397;
  FLargeTitle = true;
  FTitleY = 22;
  FLineColor = 31;
  OnLineClick = [this](int32_t n) { TwoChoiceClicked(n); };
  AddLine(plat::Utf8ToGbk("领取物品"));
  AddLine(plat::Utf8ToGbk("删除授权人"));
  ShowForm(1);
  SetPageLines(26);
  SetTextTop(66);
}

void TMorv_Form::TwoChoiceClicked(int32_t line) {
  if (FContext3 < 1 || FContext3 > 20 || !qel_MsgSender) return;
  const std::string& name = ItemMenuData().AuthorisedNames[static_cast<size_t>(FContext3 - 1)];
  if (line == 1) qel_MsgSender->SendCode158Sub45(name);
  if (line == 2) qel_MsgSender->SendCode158Sub73(name);
}
