// The child window's shared parts (making a page, showing, closing,
// painting) and its status, skill and equipment pages. The item pages are
// in child_item_pages.cpp.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "features/social/children/child_windows.h"
#include "features/social/mail/mail_forms.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/sect_skill_tables.h"
#include "foundation/util/calendar_directions.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/hud/random_path.h"
#include "windows/hud/small_buttons.h"
#include "windows/command/command_form.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "world/man/children.h"

TMorv_ChildMenu* qel_ChildMenu = nullptr;

namespace {

constexpr uint16_t kCwYellow = 0xFFE0, kCwWhite = 0xFFFF;
constexpr int32_t kCwWrap = 250, kCwLine = 30;
// Items that raise the child's load limit when it holds one of this grade.
constexpr uint16_t kCwBigPack = 58413, kCwSmallPack = 58415;
constexpr uint8_t kCwPackGrade = 200;
// The equipment page's requests and its special items.
constexpr uint8_t kCwEquipSub = 10, kCwUnequipSub = 11;
constexpr uint8_t kCwBeingEquipped = 18;
constexpr uint32_t kCwRequestGap = 500;
constexpr uint16_t kCwAppearanceItem = 40759, kCwGrowthPill = 58011;
constexpr uint16_t kCwFirstCostume = 58012, kCwLastCostume = 58016;

// Server slot -> equipment cell; slot 5 has no cell.
constexpr int32_t kCwCellOfSlot[10] = {-1, 0, 1, 2, 3, -1, 4, 5, 6, 7};
constexpr int32_t kCwSlotOfCell[TMorv_ChildMenu::kEquipCells] = {1, 2, 3, 4, 6, 7, 8, 9};
constexpr int32_t kCwCellX[TMorv_ChildMenu::kEquipCells] = {318, 367, 375, 321, 323, 395, 394, 388};
constexpr int32_t kCwCellY[TMorv_ChildMenu::kEquipCells] = {126, 129, 217, 246, 185, 174, 257, 297};

struct CwTPageLayout {
  int32_t Left, Top, Width, Height;
  const char* Background;
  int32_t CloseX, CloseY;
};

CwTPageLayout CwLayoutOf(uint8_t page) {
  switch (page) {
    case 1:
    case 2:
      return {240, 30, 523, 458, "inf007", 435, 67};
    case 3:
      return {240, 30, 523, 458, "frm004", 435, 67};
    case 4:
      return {200, 70, 500, 379, "sghost01", 472, 12};
    case 5:
    case 6:
      return {100, 50, 619, 418, "home15", 560, 56};
    default:
      return {290, 45, 317, 449, "lote04", 290, 11};
  }
}

const ItemRecord* CwRecordOf(uint16_t code) {
  const uint16_t index = GetItemIndex(code);
  return index == 0 ? nullptr : &qel_ItemTable[index];
}

void CwDrawAt(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, kCwWrap, kCwLine, gbk, *qel_BackSurface, true);
}

Tqel_Button* CwPageButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        const char* pic, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(press);
  return b;
}

// The kept or picked-up names from 156 down; a tenth name stands right of
// the first row.
void CwDrawNameColumn(int32_t left, int32_t top, const std::vector<std::string>& names) {
  for (size_t k = 0; k < names.size() && k < 10; ++k) {
    if (k == 9)
      CwDrawAt(left + 327, top + 156, kCwWhite, names[k]);
    else
      CwDrawAt(left + 215, top + 156 + 20 * static_cast<int32_t>(k), kCwWhite, names[k]);
  }
}

}  // namespace

int32_t TMorv_ChildMenu::CellOfSlot(int32_t slot) {
  return slot >= 1 && slot <= 9 ? kCwCellOfSlot[slot] : -1;
}

int32_t TMorv_ChildMenu::LoadLimit() {
  if (!qel_Children) return 50;
  if (qel_Children->CountOwnChildItemsOf(kCwBigPack, kCwPackGrade) > 0) return 300;
  if (qel_Children->CountOwnChildItemsOf(kCwSmallPack, kCwPackGrade) > 0) return 200;
  return 50;
}

TMorv_ChildMenu::TMorv_ChildMenu(uint8_t page) : FPage(page >= 1 && page <= kFilterPage ? page : 1) {
  const CwTPageLayout l = CwLayoutOf(FPage);
  SetBounds(l.Left, l.Top, l.Width, l.Height);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackPic = UiPicIndex(l.Background);
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(l.CloseX, l.CloseY, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { CloseWindow(); };
  if (FPage == kStatusPage || FPage == kSkillPage) BuildStatusPage();
  if (FPage == kEquipPage) BuildEquipPage();
  if (FPage >= kSellPage && FPage <= kTakePage) BuildItemPage();
  if (IsRulePage()) BuildRulePage();
}

TMorv_ChildMenu::~TMorv_ChildMenu() {
  if (qel_ChildMenu == this) qel_ChildMenu = nullptr;
}

void TMorv_ChildMenu::BuildStatusPage() {
  FPath = std::make_unique<Tqel_RandomPath>();
  FPath->FSpeed = 0.004f;
  FPath->Start();
  if (FPage != kSkillPage) return;
  FPrevArrow = CwPageButton(this, 267, 95, 36, 20, "arr201", [this] { PreviousSubPage(); });
  FNextArrow = CwPageButton(this, 340, 95, 36, 20, "arr202", [this] { NextSubPage(); });
}

void TMorv_ChildMenu::BuildEquipPage() {
  FChildGrid = new TMorv_Grid(this);
  FChildGrid->SetBounds(76, 159, 202, 185);
  FChildGrid->SetupStorageLayout();
  FChildGrid->Locked = true;
  FChildGrid->OnRightClick = [this](uint16_t c, uint16_t v, int32_t, int32_t at, uint8_t,
                                    uint8_t g) { ChildItemRightClicked(c, v, at, g); };
  for (int32_t i = 0; i < kEquipCells; ++i) {
    auto* cell = new TMorv_Grid(this);
    cell->SetBounds(kCwCellX[i], kCwCellY[i], 36, 36);
    cell->Setup(1, 1, 0, 2);
    cell->Locked = true;
    cell->SetCaption(std::to_string(kCwSlotOfCell[i]));
    cell->OnRightClick = [this, i](uint16_t, uint16_t, int32_t, int32_t, uint8_t, uint8_t) {
      EquipCellRightClicked(i);
    };
    if (qel_Children) {
      const TChildWornItem& worn = qel_Children->FEquip[static_cast<size_t>(kCwSlotOfCell[i])];
      if (worn.Code != 0) cell->PutItem(1, worn.Code, worn.Value, worn.Grade, 0);
    }
    FCells[static_cast<size_t>(i)] = cell;
  }
}

void TMorv_ChildMenu::ShowPage() {
  const TMorv_ChildMan* child = qel_Children ? qel_Children->FOwnChild : nullptr;
  const uint8_t portrait = child ? child->GetLook() : 0;
  std::string portraitName;
  if (portrait > 127) {
    portraitName = "hgd10" + std::to_string(portrait - 127);
    FSexText = plat::Utf8ToGbk("女");
  } else {
    portraitName = "hbd10" + std::to_string(portrait);
    FSexText = plat::Utf8ToGbk("男");
  }
  if (qel_Children && FPage == kStatusPage) {
    const TMorv_ChildManager& kids = *qel_Children;
    FBirthdayText = FormatGameDate(static_cast<uint32_t>(kids.FChildTime));
    // The first parent id is the mother's, the second the father's; the
    // names come father first.
    if (kids.FGuardianId == kids.FParent1Id)
      FGuardianName = kids.FParentNameB;
    else if (kids.FGuardianId == kids.FParent2Id)
      FGuardianName = kids.FParentNameA;
    else
      FGuardianName.clear();
    FCountText = std::to_string(kids.CountOwnChildEntries());
    FLoadText = std::to_string(kids.GetOwnChildLoad()) + "/" + std::to_string(LoadLimit());
  }
  if (qel_Children && FPage == kSkillPage) {
    FKeptNames.clear();
    FPickUpNames.clear();
    for (size_t k = 0; k < 10; ++k) {
      if (const ItemRecord* r = CwRecordOf(qel_Children->FKeepRuleItems[k]))
        FKeptNames.push_back(r->Name.Text());
      if (const ItemRecord* r = CwRecordOf(qel_Children->FPickUpItems[k]))
        FPickUpNames.push_back(r->Name.Text());
    }
  }
  if (qel_Children && FPage == kPutPage) {
    FLoadSnapshot = qel_Children->GetOwnChildLoad();
    FCountSnapshot = qel_Children->CountOwnChildEntries();
  }
  if (FPage == kTakePage) TakeSnapshots();
  if (IsRulePage()) FillRuleLists();
  FPortraitPic = UiPicIndex(portraitName);
  if (FPath) {
    FFramePic = UiPicIndex("inf003");
    FSpritePic = UiPicIndex("inf006");
  }
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  // After the window is shown, which shows its children.
  if (FPrevArrow) FPrevArrow->SetVisible(false);
}

void TMorv_ChildMenu::CloseWindow() {
  if (qel_ChildMenu == this) qel_ChildMenu = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_ChildMenu::PreviousSubPage() {
  if (FNextArrow) FNextArrow->SetVisible(true);
  if (FSubPage <= 2) {
    FSubPage = 1;
    if (FPrevArrow) FPrevArrow->SetVisible(false);
    return;
  }
  --FSubPage;
}

void TMorv_ChildMenu::NextSubPage() {
  if (FPrevArrow) FPrevArrow->SetVisible(true);
  if (FSubPage >= 2) {
    FSubPage = 3;
    if (FNextArrow) FNextArrow->SetVisible(false);
    return;
  }
  ++FSubPage;
}

bool TMorv_ChildMenu::RecentlyRequested() const {
  return FRequested && qel_NowTime - FLastRequest < kCwRequestGap;
}

void TMorv_ChildMenu::ChildItemRightClicked(uint16_t code, uint16_t value, int32_t position,
                                            uint8_t grade) {
  if (FPage != kEquipPage || RecentlyRequested() || !qel_Children) return;
  if (code == kCwAppearanceItem) {
    // The appearance window for the child (mode 2) starts from its
    // portrait and figure bytes; the child window closes behind it.
    const TMorv_ChildMan* child = qel_Children->FOwnChild;
    OpenChildFaceOffForm(child ? child->GetLook() : 0, child ? child->GetFace() : 0, 2);
    return CloseWindow();
  }
  const ItemRecord* r = CwRecordOf(code);
  const uint8_t kind = r ? r->WornSlot : 0;
  if (kind >= 1 && kind <= 9) {
    std::string body;
    body += static_cast<char>(code & 0xFF);
    body += static_cast<char>(code >> 8);
    body += static_cast<char>(value & 0xFF);
    body += static_cast<char>(value >> 8);
    body += static_cast<char>(grade);
    body += static_cast<char>(kind);
    if (qel_MsgSender) qel_MsgSender->SendChildRequest(kCwEquipSub, body);
    qel_Children->MarkOwnChildItem(code, value, kCwBeingEquipped, grade);
    FLastRequest = qel_NowTime;
    FRequested = true;
    FSourceTab = static_cast<uint8_t>(FChildGrid->CurrentTab() + 1);
    FSourcePosition = position;
    FEquipPending = true;
    return;
  }
  if (code == kCwGrowthPill) {
    CloseWindow();
    if (qel_MsgSender) qel_MsgSender->SendChildItemUse(std::string{1, 0, static_cast<char>(grade)});
    qel_Children->RemoveOwnChildItem(1, code, grade, value);
    return;
  }
  if (code >= kCwFirstCostume && code <= kCwLastCostume) {
    // The costume list sends the grade kept in the command panel with its
    // choice; target 10 is the own child.
    if (qel_CommandForm) qel_CommandForm->FPending.Grade = grade;
    CloseWindow();
    return OpenCostumeList(static_cast<uint8_t>(code - (kCwFirstCostume - 1)), 10);
  }
}

void TMorv_ChildMenu::EquipCellRightClicked(int32_t cell) {
  if (FPage != kEquipPage || cell < 0 || cell >= kEquipCells || RecentlyRequested() ||
      !qel_Children)
    return;
  const TGridItem* item = FCells[static_cast<size_t>(cell)]->Record(0, 0);
  if (!item || item->ItemCode == 0) return;
  const ItemRecord* r = CwRecordOf(item->ItemCode);
  const int32_t limit = LoadLimit();
  if (qel_Children->GetOwnChildLoad() + (r ? r->Weight : 0) > limit)
    return TellPlayerUtf8("负重不足");
  if (qel_Children->CountOwnChildEntries() + 1 > limit + 8) return TellPlayerUtf8("空间不足");
  const uint8_t kind = r ? r->WornSlot : 0;
  if (kind < 1 || kind > 9) return;
  std::string body;
  body += static_cast<char>(item->ItemCode & 0xFF);
  body += static_cast<char>(item->ItemCode >> 8);
  body += static_cast<char>(item->Value & 0xFF);
  body += static_cast<char>(item->Value >> 8);
  body += static_cast<char>(item->Grade);
  body += static_cast<char>(kind);
  if (qel_MsgSender) qel_MsgSender->SendChildRequest(kCwUnequipSub, body);
  FLastRequest = qel_NowTime;
  FRequested = true;
}

void TMorv_ChildMenu::EquipDone(uint16_t code, uint16_t value, int32_t slotIndex, uint8_t grade) {
  // A slot the child has not (the manager ignored it) changes nothing.
  if (FPage != kEquipPage || slotIndex < 0 || slotIndex > 8) return;
  // Without an equip of this window waiting, the answer only updates the
  // child (the manager did that): nothing is taken out of the grid.
  if (FEquipPending)
    FChildGrid->RemoveItem(code, value, FSourcePosition, FSourceTab, grade);
  const int32_t cell = CellOfSlot(slotIndex + 1);
  if (cell >= 0) {
    TMorv_Grid& c = *FCells[static_cast<size_t>(cell)];
    const TGridItem* old = c.Record(0, 0);
    if (old && old->ItemCode != 0) {
      const TGridItem former = *old;
      c.RemoveItem(former.ItemCode, former.Value, 0, 1, former.Grade);
      if (FEquipPending)
        FChildGrid->AppendItem(FSourceTab, former.ItemCode, former.Value, former.Grade, 1);
      else
        FChildGrid->AddItemByKind(former.ItemCode, former.Value, former.Grade, 0, 1);
    }
    c.AppendItem(1, code, value, grade, 1);
  }
  FEquipPending = false;
  FSourceTab = 0;
  FSourcePosition = 0;
}

void TMorv_ChildMenu::UnequipDone(int32_t slotIndex) {
  if (FPage != kEquipPage) return;
  const int32_t cell = CellOfSlot(slotIndex + 1);
  if (cell < 0) return;
  TMorv_Grid& c = *FCells[static_cast<size_t>(cell)];
  const TGridItem* old = c.Record(0, 0);
  if (!old || old->ItemCode == 0) return;
  const TGridItem former = *old;
  c.RemoveItem(former.ItemCode, former.Value, 0, 1, former.Grade);
  FChildGrid->AddItemByKind(former.ItemCode, former.Value, former.Grade, 0, 1);
}

void TMorv_ChildMenu::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  if (FPage == kStatusPage || FPage == kSkillPage) return PaintStatus();
  if (IsRulePage()) return;  // drawn with the hover
  if (FPage == kEquipPage) {
    FChildGrid->Paint();
    for (TMorv_Grid* c : FCells) c->Paint();
    CwDrawAt(Left + 105, Top + 345, kCwYellow, plat::Utf8ToGbk("(请按滑鼠右键装备)"));
    return;
  }
  PaintItemPage();
}

void TMorv_ChildMenu::PaintStatus() {
  const TMorv_ChildMan* child = qel_Children ? qel_Children->FOwnChild : nullptr;
  const std::string name = child ? child->GetName() : std::string();
  const int32_t nameX = Left + 72 + (130 - 8 * static_cast<int32_t>(name.size())) / 2;
  CwDrawAt(nameX, Top + 208, kCwWhite, name);
  DrawUiPic(FPortraitPic, Left + 103, Top + 130, true);
  if (FPath) {
    FPath->Step();
    int32_t x = 0, y = 0;
    FPath->GetPosition(x, y);
    DrawUiPic(FFramePic, Left + 86, Top + 239, true);
    const int32_t frameLeft = FPath->FFrame != 0 ? 12 : 0;
    DrawUiPicRect(FSpritePic, Left + 80 + x, Top + 233 + y,
                  plat::TRect{frameLeft, 0, frameLeft + 12, 12}, true);
  }
  if (!qel_Children) return;
  const TMorv_ChildManager& kids = *qel_Children;
  if (FPage == kStatusPage) {
    static const char* const kLabels[] = {"姓名:",    "性别:",         "生日:",
                                          "父亲名字:", "母亲名字:",     "监护人:",
                                          "身上物品数量:", "负重/负重Max:", "补气的最低值:",
                                          "补内力的最低值:"};
    for (int32_t k = 0; k < 10; ++k)
      CwDrawAt(Left + 215, Top + 136 + 20 * k, kCwYellow, plat::Utf8ToGbk(kLabels[k]));
    CwDrawAt(Left + 263, Top + 136, kCwWhite, name);
    CwDrawAt(Left + 263, Top + 156, kCwWhite, FSexText);
    CwDrawAt(Left + 263, Top + 176, kCwWhite, FBirthdayText);
    CwDrawAt(Left + 295, Top + 196, kCwWhite, kids.FParentNameA);
    CwDrawAt(Left + 295, Top + 216, kCwWhite, kids.FParentNameB);
    CwDrawAt(Left + 279, Top + 236, kCwWhite, FGuardianName);
    CwDrawAt(Left + 327, Top + 256, kCwWhite, FCountText);
    CwDrawAt(Left + 335, Top + 276, kCwWhite, FLoadText);
    CwDrawAt(Left + 327, Top + 296, kCwWhite, std::to_string(kids.FKeepValueA));
    CwDrawAt(Left + 343, Top + 316, kCwWhite, std::to_string(kids.FKeepInnerPower));
    return;
  }
  if (FSubPage == 1) {
    CwDrawAt(Left + 215, Top + 136, kCwYellow, plat::Utf8ToGbk("一般技能  等级    熟练度"));
    // Rows: logging, fishing, mining, farming, as the skill block keeps them.
    static const int kNameRows[] = {1, 10, 6, 9};
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t y = Top + 156 + 20 * k;
      CwDrawAt(Left + 231, y, kCwYellow, LifeSkillNames.At(kNameRows[k]));
      const uint8_t* rec = kids.FChildStats.data() + 6 * k;
      char text[40];
      std::snprintf(text, sizeof text, "%3s%12s", std::to_string(rec[1]).c_str(),
                    std::to_string(lebytes::I32(rec, 2)).c_str());
      CwDrawAt(Left + 304, y, kCwWhite, text);
    }
    return;
  }
  const bool kept = FSubPage == 2;
  CwDrawAt(Left + 285, Top + 136, kCwYellow, plat::Utf8ToGbk(kept ? "保留资源" : "设定捡取物品"));
  if ((kept ? kids.FKeepResources : kids.FPickUpInBattle) != 0)
    return CwDrawAt(Left + 230, Top + 156, kCwWhite, plat::Utf8ToGbk(kept ? "全部保留" : "全部捡取"));
  CwDrawNameColumn(Left, Top, kept ? FKeptNames : FPickUpNames);
}

void TMorv_ChildMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (IsRulePage()) PaintRulePage(handler);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenChildWindow(uint8_t page) {
  if (qel_ChildMenu) return;
  qel_ChildMenu = new TMorv_ChildMenu(page);
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChildMenu);
  qel_ChildMenu->ShowPage();
}

void ChildEquipAnswered(uint16_t code, uint16_t value, uint8_t slot, uint8_t grade) {
  if (qel_ChildMenu && qel_ChildMenu->FPage == TMorv_ChildMenu::kEquipPage)
    qel_ChildMenu->EquipDone(code, value, slot - 1, grade);
}

void ChildUnequipAnswered(uint8_t slot) {
  if (qel_ChildMenu && qel_ChildMenu->FPage == TMorv_ChildMenu::kEquipPage)
    qel_ChildMenu->UnequipDone(slot - 1);
}

void ChildSkillsArrived() {
  OpenChildWindow(TMorv_ChildMenu::kSkillPage);
}

void FreeChildWindows() {
  FreeMailWindowNow(std::exchange(qel_ChildMenu, nullptr));
  FreeMailWindowNow(std::exchange(qel_KidsMenu, nullptr));
}
