// The child window's item pages: selling through the child (page 4),
// putting the player's items on the child (page 5) and taking the child's
// items into the player's bags (page 6). The player gathers a list by right
// clicks (and a count when there are several of an item); the confirm
// button sends the whole list in one request and closes the window. The
// items change hands only when the server answers.
#include <algorithm>
#include <string>

#include "app/shell/game_set.h"
#include "features/social/children/child_windows.h"
#include "foundation/tables/child_route.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/children.h"
#include "world/role/role.h"
#include "world/role/role_records.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kCiPutSub = 8, kCiTakeSub = 9, kCiSellSub = 15;
constexpr uint16_t kCiBigPack = 58413, kCiSmallPack = 58415;
constexpr uint8_t kCiPackGrade = 200;
// A child item on its way to be sold.
constexpr uint8_t kCiSoldState = 16;
// The most entries the player carries.
constexpr int32_t kCiRoleEntryLimit = 300;
constexpr int32_t kCiCountChars = 3, kCiEditorChars = 16;
constexpr uint16_t kCiWhite = 0xFFFF;

const ItemRecord* CiItemOf(uint16_t code) {
  const uint16_t index = GetItemIndex(code);
  return index == 0 ? nullptr : &qel_ItemTable[index];
}

int32_t CiWeightOf(uint16_t code) {
  const ItemRecord* r = CiItemOf(code);
  return r ? r->Weight : 0;
}

std::string CiNameOf(uint16_t code) {
  const ItemRecord* r = CiItemOf(code);
  return r ? r->Name.Text() : std::string();
}

bool CiUnstorable(uint16_t code) {
  return qel_GameSet && qel_GameSet->IsItemUnstorable(true, code);
}

// Free entries of an item and grade in the own bags.
int32_t CiCountIn(const std::vector<TGridItem>& list, uint16_t code, uint8_t grade) {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [&](const TGridItem& r) {
    return r.ItemCode != 0 && r.ItemCode == code && r.Grade == grade;
  }));
}

// Maps where the event's three items stay on the child.
bool CiKeepsEventItems(uint16_t map) {
  return map == 1744 || map == 1755 || (map >= 1706 && map <= 1721);
}

std::string CiItemBytes(const TGridItem& r) {
  std::string b;
  b += static_cast<char>(r.ItemCode & 0xFF);
  b += static_cast<char>(r.ItemCode >> 8);
  b += static_cast<char>(r.Value & 0xFF);
  b += static_cast<char>(r.Value >> 8);
  b += static_cast<char>(r.Grade);
  return b;
}

void CiLimitEditor(int32_t chars) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor)
    qel_TextInputForm->FEditor->SetMaxLength(chars);
}

void CiAttachListBar(TMorv_Grid& grid, int32_t barX) {
  grid.AttachScrollBar(TRect{barX, 0, 27, 168}, "scr001", TRect{barX + 5, 4, 18, 20}, "scr002",
                       TRect{barX + 5, 144, 18, 20}, "scr003", TRect{barX + 1, 27, 24, 20}, 240,
                       grid.Rows);
}

}  // namespace

void TMorv_ChildMenu::BuildItemPage() {
  const bool selling = FPage == kSellPage;
  FSource = new TMorv_Grid(this);
  FTransfer = new TMorv_Grid(this);
  if (selling) {
    FSource->SetBounds(30, 120, 202, 185);
    FSource->SetBackgroundPic("market03");
    FTransfer->SetBounds(330, 120, 85, 164);
    FTransfer->SetBackgroundPic("advskl02");
    FTransfer->Setup(4, 2, 0, 2);
    FTransfer->NoSwap = true;
    FTransfer->OnAccept = [](uint16_t code, int32_t) {
      if (!CiUnstorable(code)) return true;
      TellPlayerUtf8("此物品不可存放");
      return false;
    };
    CiAttachListBar(*FTransfer, 85);
    FConfirm = new Tqel_Button(this);
    FConfirm->SetBounds(160, 310, 56, 30);
    FConfirm->Picture = UiPicIndex("Buy002");
    FReturnAll = new Tqel_Button(this);
    FReturnAll->SetBounds(290, 310, 56, 30);
    FReturnAll->Picture = UiPicIndex("Buy003");
  } else {
    FSource->SetBounds(77, 121, 202, 185);
    FSource->Locked = true;
    FTransfer->SetBounds(330, 121, 202, 185);
    FTransfer->Setup(4, 5, 0, 2);
    FTransfer->Locked = true;
    CiAttachListBar(*FTransfer, 208);
    FConfirm = new Tqel_Button(this);
    FConfirm->SetBounds(170, 332, 74, 32);
    FConfirm->Picture = UiPicIndex("pad020");
    FReturnAll = new Tqel_Button(this);
    FReturnAll->SetBounds(377, 332, 74, 32);
    FReturnAll->Picture = UiPicIndex("pad021");
  }
  if (FPage == kPutPage)
    FSource->Setup(0, 0, 0, 0);
  else
    FSource->SetupStorageLayout();
  for (Tqel_Button* b : {FConfirm, FReturnAll}) {
    b->Enabled = true;
    b->Visible = true;
  }
  FConfirm->OnPress = [this] { Confirm(); };
  FReturnAll->OnPress = [this] { ReturnAll(); };
  FSource->OnRightClick = [this](uint16_t c, uint16_t v, int32_t, int32_t at, uint8_t, uint8_t g) {
    SourceRightClicked(c, v, at, g);
  };
  FTransfer->OnRightClick = [this](uint16_t c, uint16_t v, int32_t, int32_t at, uint8_t,
                                   uint8_t g) { TransferRightClicked(c, v, at, g); };
}

void TMorv_ChildMenu::TakeSnapshots() {
  if (!qel_Role1) return;
  FLoadSnapshot = qel_Role1->GetCarriedWeight();
  FCountSnapshot = qel_Role1->CountAllItems();
}

int32_t TMorv_ChildMenu::TransferCount(uint16_t code, uint8_t grade) const {
  return FTransfer && FTransfer->TabListCount() > 0 ? CiCountIn(FTransfer->TabLists[0], code, grade)
                                                    : 0;
}

int32_t TMorv_ChildMenu::TransferWeight() const {
  int32_t w = 0;
  if (FTransfer && FTransfer->TabListCount() > 0)
    for (const TGridItem& r : FTransfer->TabLists[0])
      if (r.ItemCode != 0) w += CiWeightOf(r.ItemCode);
  return w;
}

void TMorv_ChildMenu::MoveOne(uint16_t code, uint16_t value, uint8_t grade, int32_t position,
                              uint8_t tab) {
  FSource->RemoveItem(code, value, position, tab, grade);
  FTransfer->AppendItem(1, code, value, grade, 1);
}

void TMorv_ChildMenu::PutBackOne(uint16_t code, uint16_t value, uint8_t grade) {
  auto& list = FTransfer->TabLists[0];
  for (size_t i = 0; i < list.size(); ++i) {
    const TGridItem& r = list[i];
    if (r.ItemCode != code || r.Value != value || r.Grade != grade) continue;
    FTransfer->RemoveItem(code, value, static_cast<int32_t>(i), 1, grade);
    FSource->AddItemByKind(code, value, grade, 0, 1);
    return;
  }
}

bool TMorv_ChildMenu::PutCheck(uint16_t code, int32_t n) {
  const int32_t limit = LoadLimit();
  if (CiUnstorable(code)) {
    TellPlayerUtf8("此物品不可存放");
    return false;
  }
  if (FLoadSnapshot + TransferWeight() + n * CiWeightOf(code) > limit) {
    TellPlayerUtf8("负重不足");
    return false;
  }
  if (FCountSnapshot + n > limit + 8) {
    TellPlayerUtf8("空间不足");
    return false;
  }
  return true;
}

bool TMorv_ChildMenu::TakeCheck(uint16_t code, int32_t n) {
  if (!qel_Role1) return false;
  if (qel_Role1->GetMaxLoad() < FLoadSnapshot + TransferWeight() + n * CiWeightOf(code)) {
    TellPlayerUtf8("负重不足");
    return false;
  }
  // The items chosen already count too: the bags must hold all of them.
  int32_t chosen = 0;
  for (const TGridItem& r : FTransfer->TabLists[0]) chosen += r.ItemCode != 0;
  if (FCountSnapshot + chosen + n > kCiRoleEntryLimit) {
    TellPlayerUtf8("空间不足");
    return false;
  }
  return true;
}

// The capacity items: the child may not give up the pack its load needs.
bool TMorv_ChildMenu::TakeCapacityCheck(uint16_t code) {
  if (code != kCiBigPack && code != kCiSmallPack) return true;
  const int32_t c1 = FSource->TabListCount() > 2 ? CiCountIn(FSource->TabLists[2], kCiBigPack, kCiPackGrade)
                                                 : 0;
  const int32_t c2 =
      FSource->TabListCount() > 2 ? CiCountIn(FSource->TabLists[2], kCiSmallPack, kCiPackGrade) : 0;
  int32_t w = 0;
  for (const auto& list : FSource->TabLists)
    for (const TGridItem& r : list)
      if (r.ItemCode != 0) w += CiWeightOf(r.ItemCode);
  const bool refused = code == kCiBigPack ? c1 < 2 && ((c2 == 0 && w > 50) || w > 150)
                                        : c2 <= 1 && c1 == 0 && w > 50;
  if (refused) TellPlayerUtf8("取出后负重将不足,请先取出其它物品");
  return !refused;
}

void TMorv_ChildMenu::SourceRightClicked(uint16_t code, uint16_t value, int32_t position,
                                         uint8_t grade) {
  const uint8_t tab = static_cast<uint8_t>(FSource->CurrentTab() + 1);
  if (FPage == kSellPage) {
    if (CiUnstorable(code)) return TellPlayerUtf8("此物品不可存放");
    return MoveOne(code, value, grade, position, tab);
  }
  const auto ask = [&](const char* head, int32_t available) {
    FPending = TPendingMove{code, value, grade, tab, position};
    FAvailable = available;
    if (!qel_TextInputForm) return;
    const std::string prompt = plat::Utf8ToGbk(head) + CiNameOf(code) + plat::Utf8ToGbk("」物品的数量") +
                               "(1.." + std::to_string(available) + ")";
    qel_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t n) {
      if (qel_ChildMenu) qel_ChildMenu->CountAnswered(ok, n);
    });
    CiLimitEditor(kCiCountChars);
  };
  if (FPage == kPutPage) {
    if (RejectActivatedItem(code, value, grade)) return;
    const int32_t available = qel_Role1 ? qel_Role1->CountGradeItems(code, grade) : 0;
    if (available == 1) {
      if (PutCheck(code, 1)) MoveOne(code, value, grade, position, tab);
      return;
    }
    ask("请输入要存放於小孩身上「", available - TransferCount(code, grade));
    if (!qel_Children || !qel_NoteForm) return;
    const int32_t load = qel_Children->GetOwnChildLoad();
    if (qel_Children->CountOwnChildItemsOf(kCiBigPack, kCiPackGrade) > 0)
      qel_NoteForm->AddNotice(plat::Utf8ToGbk("小孩剩余负重:") + std::to_string(300 - load), 2);
    else if (qel_Children->CountOwnChildItemsOf(kCiSmallPack, kCiPackGrade) > 0)
      qel_NoteForm->AddNotice(plat::Utf8ToGbk("小孩剩余负重:") + std::to_string(200 - load), 2);
    return;
  }
  // Page 6.
  const uint16_t map = qel_SceneService ? qel_SceneService->CurrentMap() : 0;
  if (CiKeepsEventItems(map) && code >= 58404 && code <= 58406)
    return TellPlayerUtf8("特殊场景,不能取出此物品");
  int32_t available = 0;
  for (const auto& list : FSource->TabLists) available += CiCountIn(list, code, grade);
  if ((code == kCiBigPack || code == kCiSmallPack) && available > 0) available = 1;
  if (available != 1) return ask("请输入要取出「", available);
  if (!TakeCapacityCheck(code) || !TakeCheck(code, 1)) return;
  MoveOne(code, value, grade, position, tab);
}

void TMorv_ChildMenu::CountAnswered(bool ok, int32_t number) {
  CiLimitEditor(kCiEditorChars);
  if (!ok) return;
  if (number <= 0 || number > FAvailable) return TellPlayerUtf8("请输入正确数量");
  const TPendingMove m = FPending;
  if (FPage == kPutPage && !PutCheck(m.Code, number)) return;
  if (FPage == kTakePage && !TakeCheck(m.Code, number)) return;
  if (m.Tab < 1 || m.Tab > FSource->TabListCount()) return;
  for (int32_t n = 0; n < number; ++n) {
    const auto& list = FSource->TabLists[static_cast<size_t>(m.Tab - 1)];
    const auto at = std::find_if(list.begin(), list.end(), [&](const TGridItem& r) {
      return r.ItemCode != 0 && r.ItemCode == m.Code && r.Value == m.Value && r.Grade == m.Grade;
    });
    if (at == list.end()) return;
    MoveOne(m.Code, m.Value, m.Grade, static_cast<int32_t>(at - list.begin()), m.Tab);
  }
}

void TMorv_ChildMenu::TransferRightClicked(uint16_t code, uint16_t value, int32_t position,
                                           uint8_t grade) {
  if (FPage == kSellPage) {
    FTransfer->RemoveItem(code, value, position, 1, grade);
    FSource->AddItemByKind(code, value, grade, 0, 1);
    return;
  }
  if (CiUnstorable(code)) return TellPlayerUtf8("此物品不可存放");
  const int32_t n = TransferCount(code, grade);
  if (n == 1) return PutBackOne(code, value, grade);
  FPending = TPendingMove{code, value, grade, 1, position};
  FAvailable = n;
  if (!qel_TextInputForm) return;
  const char* head = FPage == kTakePage ? "请输入要存放於小孩身上「" : "请输入要取出「";
  const std::string prompt = plat::Utf8ToGbk(head) + CiNameOf(code) + plat::Utf8ToGbk("」物品的数量") +
                             "(1.." + std::to_string(n) + ")";
  qel_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t k) {
    if (qel_ChildMenu) qel_ChildMenu->PutBackCountAnswered(ok, k);
  });
  CiLimitEditor(kCiCountChars);
}

void TMorv_ChildMenu::PutBackCountAnswered(bool ok, int32_t number) {
  CiLimitEditor(kCiEditorChars);
  if (!ok) return;
  if (number <= 0 || number > FAvailable) return TellPlayerUtf8("请输入正确数量");
  for (int32_t n = 0; n < number; ++n) PutBackOne(FPending.Code, FPending.Value, FPending.Grade);
}

void TMorv_ChildMenu::Confirm() {
  std::vector<TGridItem> chosen;
  if (FTransfer->TabListCount() > 0)
    for (const TGridItem& r : FTransfer->TabLists[0])
      if (r.ItemCode != 0) chosen.push_back(r);
  if (FPage == kSellPage) {
    if (qel_Children) {
      TMorv_ChildManager& kids = *qel_Children;
      // The sold items are marked at once, so no other page offers them
      // while the child is on its way.
      for (const TGridItem& r : chosen)
        kids.MarkOwnChildItem(r.ItemCode, r.Value, kCiSoldState, r.Grade);
      if (kids.FCityCode == 0) kids.SetCityFromMap();
      uint16_t first = kids.FCityCode == 9804 ? 7000 : kids.FCityCode;
      int16_t second = 0, third = 0;
      TChild_Route::GetCityRoutes(first, second, third);
      kids.FRouteCodes = {first, static_cast<uint16_t>(second), static_cast<uint16_t>(third)};
      kids.FRouteIndex = 0;
      if (!chosen.empty()) {
        std::string body;
        body += static_cast<char>(first & 0xFF);
        body += static_cast<char>(first >> 8);
        body += static_cast<char>(std::min<size_t>(chosen.size(), 255));
        for (size_t i = 0; i < chosen.size() && i < 255; ++i) body += CiItemBytes(chosen[i]);
        if (qel_MsgSender) qel_MsgSender->SendChildRequest(kCiSellSub, body);
      }
      // The child walks the first route even with nothing to sell.
      if (kids.FOwnChild && qel_ChildRoute)
        kids.FOwnChild->FRoute = qel_ChildRoute->GetRoute(static_cast<int16_t>(first));
    }
    return CloseWindow();
  }
  if (!chosen.empty()) {
    std::string body;
    for (const TGridItem& r : chosen) body += CiItemBytes(r);
    if (qel_MsgSender) qel_MsgSender->SendChildRequest(FPage == kPutPage ? kCiPutSub : kCiTakeSub, body);
  }
  CloseWindow();
}

void TMorv_ChildMenu::ReturnAll() {
  FTransfer->MoveTabItemsTo(1, *FSource);
}

void TMorv_ChildMenu::PaintItemPage() {
  const auto large = [this](int32_t x, int32_t y, uint16_t colour, const char* utf8) {
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawLargeText(Left + x, Top + y, 0, colour, 0, 250, 30, plat::Utf8ToGbk(utf8),
                                 *qel_BackSurface, true);
  };
  const int32_t scroll = UiPicIndex("itmscrl");
  if (FPage == kSellPage) {
    DrawUiPic(scroll, Left + 415, Top + 120, true);
    FSource->Paint();
    FTransfer->Paint();
    large(200, 35, 0x07FF, ChildCommandLabels[2]);
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(Left + 354, Top + 100, 0, kCiWhite, 0, 250, 30,
                            plat::Utf8ToGbk("欲卖物品"), *qel_BackSurface, true);
    return;
  }
  DrawUiPic(scroll, Left + 282, Top + 120, true);
  DrawUiPic(scroll, Left + 538, Top + 120, true);
  FSource->Paint();
  FTransfer->Paint();
  if (FPage == kPutPage) {
    large(265, 43, 0x0015, ChildCommandLabels[4]);
    large(123, 75, 0x001F, "本身物品");
    large(407, 75, 0x001F, "小孩");
  } else {
    large(265, 43, 0xA815, ChildCommandLabels[10]);
    large(123, 75, 0xF81F, "小孩物品");
    large(407, 75, 0xF81F, "本身");
  }
}
