// The child window's rule pages: which resources the child keeps when it
// works a life skill (page 7, four categories) and which dropped items it
// picks up in battle (page 8). Rows are ticked, at most ten on each page;
// the confirm button sends the ticked item numbers and the server's
// message 191 confirms them. Page 9 is the assistant's own filter of the
// resources to keep: any number of rows, kept in the settings store and
// never sent.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "app/shell/game_set.h"
#include "features/social/children/child_windows.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/message_lists.h"
#include "world/man/children.h"

namespace {

constexpr uint16_t kRuleWhite = 0xFFFF, kRuleBlue = 0x001F, kRuleGrey = 0x0841, kRuleRed = 0xF800,
                   kRuleGreen = 0x07E0, kRuleYellow = 0xFFE0;
constexpr int32_t kRuleWrap = 250, kRuleLine = 30;
constexpr int32_t kRuleRowsTop = 140, kRulePitch = 20, kRuleRowLeft = 30, kRuleRowRight = 222;
// The child requests of the rule pages.
constexpr uint8_t kRuleKeepSwitchSub = 25, kRuleKeepListSub = 18, kRulePickSwitchSub = 26,
                  kRulePickListSub = 19;
constexpr uint8_t kRuleAll = 1, kRuleListed = 2;
// Where the child's resources go: the local list 255/120.
constexpr uint8_t kRuleLocalLists = 255, kRuleDestinationList = 120;
constexpr int32_t kRuleCategories = 4, kRuleKeepAllTab = 5;

struct TRuleRun {
  uint16_t First, Last;
};

std::vector<uint16_t> RuleExpand(std::initializer_list<TRuleRun> runs) {
  std::vector<uint16_t> out;
  for (const TRuleRun& r : runs)
    for (uint32_t n = r.First; n <= r.Last; ++n) out.push_back(static_cast<uint16_t>(n));
  return out;
}

// The resources of each life skill, as the keep page lists them.
std::vector<uint16_t> RuleCategoryItems(int32_t category) {
  switch (category) {
    case 1:
      return RuleExpand({{44151, 44156}, {44169, 44169}});
    case 2:
      return RuleExpand(
          {{44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}});
    case 3:
      return RuleExpand(
          {{44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}});
    case 4:
      return RuleExpand({{44051, 44056}, {44061, 44067}, {28197, 28198}, {40937, 40939}});
    default:
      return {};
  }
}

// The assistant's filter lists the same resources, its fishing list
// longer.
std::vector<uint16_t> RuleFilterItems(int32_t category) {
  if (category == 4)
    return RuleExpand({{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}});
  return RuleCategoryItems(category);
}

// The numbers the filter keeps marks for without listing them.
std::vector<uint16_t> RuleFilterExtras(int32_t category) {
  switch (category) {
    case 1:
      return RuleExpand({{61724, 61744}, {36041, 36050}});
    case 2:
      return RuleExpand({{61745, 61765}, {36011, 36020}});
    case 3:
      return RuleExpand({{59601, 59607}, {59634, 59640}, {59667, 59673}});
    case 4:
      return RuleExpand({{59501, 59507}});
    default:
      return {};
  }
}

// The settings store's mark rows of a category: 50 bytes for the listed
// entries, 100 for the others.
constexpr size_t kRuleShownRow = 50, kRuleExtraRow = 100, kRuleExtraRows = 200;
size_t RuleMarkByte(int32_t category, size_t index, size_t shown) {
  const size_t k = static_cast<size_t>(category - 1);
  return index < shown ? kRuleShownRow * k + index
                       : kRuleExtraRows + kRuleExtraRow * k + (index - shown);
}

// The battle drops the pick-up page offers, in its order (some twice).
constexpr uint16_t kRulePickUpItems[90] = {
    33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 12049, 14015, 33001, 31004, 31001,
    13001, 29001, 32002, 31005, 31008, 28006, 28001, 12002, 34001, 32007, 11007, 40001, 24022,
    14017, 12003, 11004, 27071, 11005, 11008, 31004, 11063, 11006, 12001, 22024, 15012, 11003,
    11002, 34006, 11001, 23001, 13002, 31006, 12006, 15017, 12004, 11065, 12005, 11066, 12052,
    26033, 27073, 25022, 20026, 28007, 41014, 27070, 12053, 11067, 32010, 28005, 13023, 13021,
    14016, 15019, 12054, 25024, 23027, 22027, 27074, 26031, 26032, 18012, 23026, 18011, 25023,
    27077, 22025, 14018, 15018, 11062, 24021, 13022, 27076, 27077, 28048, 12008, 12054};

std::string RuleGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The tab t (1..5) labels: the four life skills of the categories, named
// by the life-skill table (woodcutting, mining, farming, fishing), and the
// keep page's "keep all".
std::string RuleTabLabel(int32_t t) {
  static constexpr int kSkillOfTab[4] = {1, 6, 9, 10};
  return t >= 1 && t <= kRuleCategories ? LifeSkillNames.At(kSkillOfTab[t - 1]) : RuleGbk("全留");
}

std::string RuleItemName(uint16_t code) {
  return GetItemIndex(code) != 0 ? GetItemRecord(code).Name.Text() : std::string();
}

void RuleText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, back, kRuleWrap, kRuleLine, gbk, *qel_BackSurface,
                          back == 0);
}

bool RuleInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The keep page's tab 1..5 under a window-relative point, 0 for none.
int32_t RuleKeepTabAt(int32_t rx, int32_t ry) {
  for (int32_t t = 1; t <= kRuleKeepAllTab; ++t)
    if (RuleInside(rx, ry, 50 + 45 * (t - 1), 44, 82 + 45 * (t - 1), 60)) return t;
  return 0;
}

// The filter page's tab 1..4.
int32_t RuleFilterTabAt(int32_t rx, int32_t ry) {
  for (int32_t t = 1; t <= kRuleCategories; ++t)
    if (RuleInside(rx, ry, 50 + 55 * (t - 1), 44, 82 + 55 * (t - 1), 60)) return t;
  return 0;
}

bool RuleOnLink(int32_t rx, int32_t ry) {
  return RuleInside(rx, ry, 46, 75, 174, 91);
}
bool RuleOnAllDrops(int32_t rx, int32_t ry) {
  return RuleInside(rx, ry, 180, 44, 244, 64);
}
bool RuleOnItemName(int32_t rx, int32_t ry) {
  return RuleInside(rx, ry, 180, 100, 276, 116);
}

void RuleSendChild(uint8_t sub, const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(sub, payload);
}

}  // namespace

void TMorv_ChildMenu::BuildRulePage() {
  FRuleBar = new TMorv_ScrollBar(this);
  FRuleBar->SetBounds(287, 120, 25, 265);
  FRuleBar->SetVisibleAll(true);
  auto button = [this](const char* pic, int32_t x, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, 390, 56, 30);
    b->Picture = UiPicIndex(pic);
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = std::move(press);
    return b;
  };
  FConfirm = button("Buy002", 70, [this] { ConfirmRules(); });
  FClear = button("Buy003", 190, [this] { ClearRules(); });
}

std::vector<uint16_t>& TMorv_ChildMenu::RuleItems() {
  return FRuleItems[FPage == kPickUpPage ? 0 : std::clamp<size_t>(FCategory, 1, 4)];
}

std::vector<uint8_t>& TMorv_ChildMenu::RuleMarks() {
  return FRuleMarks[FPage == kPickUpPage ? 0 : std::clamp<size_t>(FCategory, 1, 4)];
}

void TMorv_ChildMenu::ListRuleNames() {
  FRuleNames.clear();
  const size_t list = FPage == kPickUpPage ? 0 : std::clamp<size_t>(FCategory, 1, 4);
  const std::vector<uint16_t>& items = RuleItems();
  // Page 9 lists only its table's entries.
  const size_t shown =
      FPage == kFilterPage ? std::min(FRuleShown[list], items.size()) : items.size();
  for (size_t i = 0; i < shown; ++i) FRuleNames.push_back(RuleItemName(items[i]));
  if (!FRuleBar) return;
  FRuleBar->ScrollToTop();
  FRuleBar->SetItemCount(static_cast<int32_t>(FRuleNames.size()));
}

void TMorv_ChildMenu::RecountMarks() {
  int32_t n = 0;
  const size_t first = FPage == kPickUpPage ? 0 : 1, last = FPage == kPickUpPage ? 0 : 4;
  for (size_t k = first; k <= last; ++k)
    n += static_cast<int32_t>(std::count(FRuleMarks[k].begin(), FRuleMarks[k].end(), 1));
  FMarkCount = static_cast<uint8_t>(std::min(n, 255));
}

void TMorv_ChildMenu::FillRuleLists() {
  if (FPage == kFilterPage) {
    FCategory = 1;
    for (int32_t k = 1; k <= kRuleCategories; ++k) {
      const auto at = static_cast<size_t>(k);
      FRuleItems[at] = RuleFilterItems(k);
      FRuleShown[at] = FRuleItems[at].size();
      for (uint16_t extra : RuleFilterExtras(k)) FRuleItems[at].push_back(extra);
      FRuleMarks[at].assign(FRuleItems[at].size(), 0);
      for (size_t i = 0; qel_GameSet && i < FRuleItems[at].size(); ++i) {
        const size_t b = RuleMarkByte(k, i, FRuleShown[at]);
        if (b < static_cast<size_t>(kFilterFlagCount))
          FRuleMarks[at][i] = qel_GameSet->FFilterFlags[b] != 0 ? 1 : 0;
      }
    }
    RecountMarks();
    ListRuleNames();
    return;
  }
  const std::array<uint16_t, 10> none{};
  const std::array<uint16_t, 10>& chosen = !qel_Children        ? none
                                           : FPage == kKeepPage ? qel_Children->FKeepRuleItems
                                                                : qel_Children->FPickUpItems;
  if (FPage == kKeepPage) {
    FCategory = 1;
    for (int32_t k = 1; k <= kRuleCategories; ++k) {
      FRuleItems[static_cast<size_t>(k)] = RuleCategoryItems(k);
      FRuleMarks[static_cast<size_t>(k)].assign(FRuleItems[static_cast<size_t>(k)].size(), 0);
    }
    // Each kept number ticks its first place in every category.
    for (uint16_t code : chosen) {
      if (code == 0) continue;
      for (int32_t k = 1; k <= kRuleCategories; ++k) {
        std::vector<uint16_t>& items = FRuleItems[static_cast<size_t>(k)];
        const auto at = std::find(items.begin(), items.end(), code);
        if (at != items.end()) FRuleMarks[static_cast<size_t>(k)][at - items.begin()] = 1;
      }
    }
    FMarkCount = static_cast<uint8_t>(
        std::count_if(chosen.begin(), chosen.end(), [](uint16_t c) { return c != 0; }));
  } else {
    FRuleItems[0].assign(std::begin(kRulePickUpItems), std::end(kRulePickUpItems));
    FRuleMarks[0].assign(FRuleItems[0].size(), 0);
    for (uint16_t code : chosen) {
      if (code == 0) continue;
      const auto at = std::find(FRuleItems[0].begin(), FRuleItems[0].end(), code);
      if (at != FRuleItems[0].end()) {
        FRuleMarks[0][at - FRuleItems[0].begin()] = 1;
      } else {
        // A number of the child's that the table lacks heads the list.
        FRuleItems[0].insert(FRuleItems[0].begin(), code);
        FRuleMarks[0].insert(FRuleMarks[0].begin(), 1);
      }
    }
    RecountMarks();
  }
  ListRuleNames();
}

int32_t TMorv_ChildMenu::RuleRowAt(int32_t rx, int32_t ry) const {
  if (!FRuleBar || rx < kRuleRowLeft || rx > kRuleRowRight) return -1;
  for (int32_t s = 0; s < FRuleBar->VisibleRows; ++s) {
    const int32_t top = kRuleRowsTop + kRulePitch * s;
    if (ry < top || ry > top + 16) continue;
    const int32_t index = s + FRuleBar->Position;
    return index < static_cast<int32_t>(FRuleNames.size()) ? index : -1;
  }
  return -1;
}

void TMorv_ChildMenu::ToggleRuleRow(int32_t index) {
  std::vector<uint8_t>& marks = RuleMarks();
  if (index < 0 || index >= static_cast<int32_t>(marks.size())) return;
  uint8_t& mark = marks[static_cast<size_t>(index)];
  // The assistant's filter has no limit.
  if (mark == 0 && FMarkCount >= kRuleLimit && FPage != kFilterPage) {
    TellPlayer(RuleGbk("最多只能设定10项"));
    return;
  }
  mark = mark == 0 ? 1 : 0;
  RecountMarks();
}

void TMorv_ChildMenu::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!IsRulePage()) return;
  const int32_t rx = x - Left, ry = y - Top;
  if (FPage == kFilterPage) {
    const int32_t tab = RuleFilterTabAt(rx, ry);
    if (tab != 0) {
      if (tab != FCategory) {
        FCategory = static_cast<uint16_t>(tab);
        ListRuleNames();
      }
      return;
    }
  } else if (FPage == kKeepPage) {
    if (RuleOnLink(rx, ry)) {
      FillChoiceListByMessage(kRuleLocalLists, kRuleDestinationList, {});
      return;
    }
    const int32_t tab = RuleKeepTabAt(rx, ry);
    if (tab == kRuleKeepAllTab) {
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, RuleGbk("确定小孩做技能时，开采系所获得的资源全部保留"),
                              [](bool ok, int32_t) {
                                if (qel_ChildMenu) qel_ChildMenu->KeepAllAnswered(ok);
                              });
      return;
    }
    if (tab != 0) {
      if (tab != FCategory) {
        FCategory = static_cast<uint16_t>(tab);
        ListRuleNames();
      }
      return;
    }
  } else {
    if (RuleOnAllDrops(rx, ry)) {
      if (qel_OKCancelForm)
        qel_OKCancelForm->Ask(0, RuleGbk("是否设定小孩在战斗中，捡取所有掉落的物品"),
                              [](bool ok, int32_t) {
                                if (qel_ChildMenu) qel_ChildMenu->PickUpAllAnswered(ok);
                              });
      return;
    }
    if (RuleOnItemName(rx, ry)) {
      if (qel_TextInputForm)
        qel_TextInputForm->AskText(RuleGbk("请输入物品名称"), [](bool ok, const std::string& text) {
          if (qel_ChildMenu) qel_ChildMenu->ItemNameAnswered(ok, text);
        });
      return;
    }
  }
  ToggleRuleRow(RuleRowAt(rx, ry));
}

void TMorv_ChildMenu::KeepAllAnswered(bool ok) {
  if (!ok) {
    if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
    return;
  }
  RuleSendChild(kRuleKeepSwitchSub, std::string(1, static_cast<char>(kRuleAll)));
  CloseWindow();
}

void TMorv_ChildMenu::PickUpAllAnswered(bool ok) {
  if (!ok) {
    if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
    return;
  }
  RuleSendChild(kRulePickSwitchSub, std::string(1, static_cast<char>(kRuleAll)));
  CloseWindow();
}

void TMorv_ChildMenu::ItemNameAnswered(bool ok, const std::string& text) {
  if (ok && !text.empty() && FPage == kPickUpPage) {
    const int32_t index = FindItemRecordByName(text);
    if (index > 0) {
      FRuleItems[0].insert(FRuleItems[0].begin(), qel_ItemTable[static_cast<size_t>(index)].Code);
      FRuleMarks[0].insert(FRuleMarks[0].begin(), 0);
      ListRuleNames();
    }
  }
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
}

void TMorv_ChildMenu::ConfirmRules() {
  if (FPage == kFilterPage) {
    if (qel_GameSet) {
      for (int32_t k = 1; k <= kRuleCategories; ++k) {
        const auto at = static_cast<size_t>(k);
        for (size_t i = 0; i < FRuleMarks[at].size(); ++i) {
          const size_t b = RuleMarkByte(k, i, FRuleShown[at]);
          if (b < static_cast<size_t>(kFilterFlagCount))
            qel_GameSet->FFilterFlags[b] = FRuleMarks[at][i];
        }
      }
      qel_GameSet->BuildFilteredCodes();
    }
    TellPlayer(RuleGbk("设定技能要保留的资源 完成"));
    CloseWindow();
    return;
  }
  std::array<uint16_t, kRuleLimit> chosen{};
  size_t n = 0;
  const size_t first = FPage == kKeepPage ? 1 : 0, last = FPage == kKeepPage ? 4 : 0;
  for (size_t k = first; k <= last && n < chosen.size(); ++k)
    for (size_t i = 0; i < FRuleItems[k].size() && i < FRuleMarks[k].size() && n < chosen.size();
         ++i)
      if (FRuleMarks[k][i] != 0) chosen[n++] = FRuleItems[k][i];
  std::string list;
  for (uint16_t code : chosen) list += PackInt16(code);
  const bool keep = FPage == kKeepPage;
  RuleSendChild(keep ? kRuleKeepSwitchSub : kRulePickSwitchSub,
                std::string(1, static_cast<char>(kRuleListed)));
  RuleSendChild(keep ? kRuleKeepListSub : kRulePickListSub, list);
  if (qel_Children) (keep ? qel_Children->FKeepRuleItems : qel_Children->FPickUpItems) = chosen;
  CloseWindow();
}

void TMorv_ChildMenu::ClearRules() {
  std::fill(RuleMarks().begin(), RuleMarks().end(), 0);
  RecountMarks();
}

void TMorv_ChildMenu::PaintRulePage(const Tqel_MenuHandler& handler) {
  static const char* const kCorners[4] = {"bullet01", "bullet02", "bullet03", "bullet04"};
  static constexpr int32_t kCornerX[4] = {11, 274, 11, 274}, kCornerY[4] = {11, 11, 405, 405};
  for (int i = 0; i < 4; ++i)
    DrawUiPic(UiPicIndex(kCorners[i]), Left + kCornerX[i], Top + kCornerY[i], true);
  const int32_t header = UiPicIndex("Life01");
  DrawUiPicRect(header, Left + 30, Top + 35, plat::TRect{0, 0, 233, 34}, true);
  DrawUiPicRect(header, Left + 263, Top + 35, plat::TRect{300, 0, 323, 34}, true);
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  if (FPage == kKeepPage) {
    const int32_t hovered = RuleKeepTabAt(mx, my);
    for (int32_t t = 1; t <= kRuleKeepAllTab; ++t) {
      const bool lit = t == hovered || t == FCategory;
      RuleText(Left + 50 + 45 * (t - 1), Top + 44, kRuleWhite, lit ? kRuleBlue : 0,
               RuleTabLabel(t));
    }
    RuleText(Left + 46, Top + 75, kRuleWhite, RuleOnLink(mx, my) ? kRuleBlue : 0,
             RuleGbk("[设定资源归放处]"));
    RuleText(Left + 46, Top + 95, kRuleGrey, 0, RuleGbk("(设定做技能时获得资源的筛选)"));
    RuleText(Left + 46, Top + 115, kRuleGrey, 0, RuleGbk("共已设定   项(最多10项)"));
    char count[8];
    std::snprintf(count, sizeof count, "%2d", FMarkCount);
    RuleText(Left + 110, Top + 115, kRuleWhite, 0, count);
  } else if (FPage == kFilterPage) {
    const int32_t hovered = RuleFilterTabAt(mx, my);
    for (int32_t t = 1; t <= kRuleCategories; ++t) {
      const bool lit = t == hovered || t == FCategory;
      RuleText(Left + 50 + 55 * (t - 1), Top + 44, kRuleWhite, lit ? kRuleBlue : 0,
               RuleTabLabel(t));
    }
    RuleText(Left + 46, Top + 75, kRuleGrey, 0, RuleGbk("(设定做技能时获得资源的筛选)"));
    RuleText(Left + 46, Top + 95, kRuleWhite, 0, RuleGbk("(黑方块->保留,白方块->舍弃)"));
  } else {
    RuleText(Left + 70, Top + 44, kRuleWhite, kRuleBlue, RuleGbk("设定捡取物品"));
    RuleText(Left + 180, Top + 44, kRuleWhite, RuleOnAllDrops(mx, my) ? kRuleBlue : 0,
             RuleGbk("全部保留"));
    RuleText(Left + 180, Top + 100, kRuleWhite, RuleOnItemName(mx, my) ? kRuleBlue : 0,
             RuleGbk("输入物品名称"));
  }
  if (!FRuleBar) return;
  const std::vector<uint8_t>& marks = RuleMarks();
  const int32_t box = UiPicIndex("Skl007");
  for (int32_t s = 0; s < FRuleBar->VisibleRows; ++s) {
    const int32_t index = s + FRuleBar->Position;
    if (index < 0 || index >= static_cast<int32_t>(FRuleNames.size())) break;
    const int32_t y = kRuleRowsTop + kRulePitch * s;
    const bool lit = RuleInside(mx, my, kRuleRowLeft, y, kRuleRowRight, y + 16);
    RuleText(Left + 70, Top + y, lit ? kRuleRed : kRuleYellow, lit ? kRuleGreen : 0,
             FRuleNames[static_cast<size_t>(index)]);
    DrawUiPicRect(box, Left + 40, Top + y + 2, plat::TRect{11, 0, 23, 12}, true);
    if (static_cast<size_t>(index) < marks.size() && marks[static_cast<size_t>(index)] != 0)
      DrawUiPicRect(box, Left + 40, Top + y + 2, plat::TRect{0, 0, 11, 12}, true);
  }
}
