#include "windows/dialogs/stage_form_life.h"
#include "windows/command/command_form.h"

#include <memory>

#include "foundation/tables/window_tables.h"
#include "foundation/text/common_ini.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/morv_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/codepage.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/hud/tag_button.h"
#include "world/role/role.h"

Tqel_CommandForm* qel_CommandForm = nullptr;

namespace {

constexpr int32_t kPanelLeft = 150, kPanelTop = 30, kPanelWidth = 523, kPanelHeight = 458;
constexpr int32_t kButtonSize = 36;
// Frames between the click and the command, so the pressed picture shows.
constexpr int32_t kCommandDelayFrames = 6;
// Frames a pressed button keeps its pressed picture.
constexpr int32_t kPressedFrames = 3;
constexpr int32_t kPageBase[kCommandPages] = {1000, 2000, 3000, 4000, 5000, 8000};
constexpr int32_t kSlotCount[kCommandPages] = {13, 31, 12, 26, 29, 25};
constexpr const char* kTabPictures[kCommandPages] = {"tab006", "tab005", "tab007",
                                                     "tab008", "tab021", "tab009"};
constexpr const char* kChatPictures[13] = {"btn003", "btn004", "btn005", "btn006", "btn007",
                                           "btn008", "btn151", "btn121", "btn127", "btn128",
                                           "btn147", "btn148", "btn010"};
constexpr const char* kOrgPictures[29] = {
    "btn068", "btn069", "btn070",  "btn071",  "btn072",  "btn141", "btn073", "btn074",
    "btn075", "btn076", "btn077",  "btn126",  "btn081",  "btn082", "btn083", "btn084",
    "btn085", "btn086", "btn087",  "btn088",  "btnN153", "btn089", "btn143", "btn145",
    "btn144", "btn149", "btnN154", "btnN152", "ptbm"};

bool OwnGmFlag() {
  return qel_Role1 && qel_Role1->FGmFlag != 0;
}

// The slot exists on the page: within the page's list, page 1 slot 12 only
// for a GM.
bool SlotShown(int32_t page, int32_t slot) {
  if (page < 1 || page > kCommandPages || slot < 0) return false;
  if (slot >= kSlotCount[page - 1]) return false;
  if (page == 1 && slot == 12) return OwnGmFlag();
  return true;
}

std::unique_ptr<Tqel_CommandForm>& StageCommandForm() {
  static std::unique_ptr<Tqel_CommandForm> form;
  return form;
}

}  // namespace

TCommandWindows& CommandWindows() {
  static TCommandWindows windows;
  return windows;
}

bool IsVisibleText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c >= 128)
      ++i;  // the second byte of the pair
    else if (c <= 32)
      return false;
  }
  return true;
}

// ------------------------------------------------------------- slot lookups

int32_t Tqel_CommandForm::CommandIdOfSlot(int32_t page, int32_t slot) {
  if (!SlotShown(page, slot)) return -1;
  // The page-3 slots 10 and 11 store the numbers their click runs, so a
  // command carried to the control bar runs there as it does here.
  return kPageBase[page - 1] + slot;
}

std::string Tqel_CommandForm::PictureNameOfSlot(int32_t page, int32_t slot) {
  if (!SlotShown(page, slot)) return std::string();
  switch (page) {
    case 1:
      return kChatPictures[slot];
    case 2:
      return CommandButtonPicturesA.At(slot + 1);
    case 3:
      return CommandButtonPicturesB.At(slot + 1);
    case 4:
      return slot == 25 ? "btn164" : "btn0" + std::to_string(40 + slot);
    case 5:
      return kOrgPictures[slot];
    default:
      return CommandButtonPicturesC.At(slot + 1);
  }
}

int32_t Tqel_CommandForm::PictureOfSlot(int32_t page, int32_t slot) const {
  if (!SlotShown(page, slot)) return -1;
  return FPictures[static_cast<size_t>(page - 1)][static_cast<size_t>(slot)];
}

std::string Tqel_CommandForm::HintOfSlot(int32_t page, int32_t slot) {
  if (!SlotShown(page, slot)) return std::string();
  switch (page) {
    case 1:
      return ChatMenu.At(slot + 1);
    case 2:
      return CommandMenuA.At(slot + 1);
    case 3:
      return CommandMenuB.At(slot + 1);
    case 4:
      return EmoteNames.At(slot + 1);
    case 5:
      return OrganisationCommandNames.At(slot + 1);
    default:
      return CommandMenuC.At(slot + 1);
  }
}

// ---------------------------------------------------------- command button

Tqel_CommandButton::Tqel_CommandButton(Tqel_CommandForm* panel, int32_t column, int32_t row)
    : Tqel_Button(panel), FColumn(column), FRow(row), FPanel(panel) {
  HintEnabled = true;
  Enabled = true;
}

int32_t Tqel_CommandButton::Slot() const {
  const int32_t page = FPanel->Page();
  return (FPanel->TopRow(page) + FRow) * kCommandColumns + FColumn;
}

void Tqel_CommandButton::DrawSlot() {
  if (Picture == -1) return;
  const TPoint o = ParentOrigin();
  DrawUiPicRect(Picture, o.X + Left, o.Y + Top,
                plat::Rect(Pressed * Width, 0, Pressed * Width + Width, Height), true);
  if (Pressed == 1 && ++FPressFrames > kPressedFrames) {
    Pressed = 0;
    FPressFrames = 0;
  }
}

void Tqel_CommandButton::Paint() {
  Picture = FPanel->PictureOfSlot(FPanel->Page(), Slot());
  DrawSlot();
}

void Tqel_CommandButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t page = FPanel->Page(), slot = Slot();
  ClickTag = Tqel_CommandForm::CommandIdOfSlot(page, slot);
  Picture = FPanel->PictureOfSlot(page, slot);
  if (Picture == -1) return;
  DrawSlot();
  const TRect r = ScreenRect();
  if (r.Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

void Tqel_CommandButton::ShowHint() {
  if (FDragging) return;
  const TPoint o = ParentOrigin();
  DrawCommandHint(o.X + Left, o.Y + Top, Tqel_CommandForm::HintOfSlot(FPanel->Page(), Slot()));
}

void Tqel_CommandButton::MouseDown(TShiftState, int32_t, int32_t) {
  Pressed = 1;
  FPressFrames = 0;
  if (FOnCommandClick) FOnCommandClick(FColumn, FRow);
}

void Tqel_CommandButton::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  FDragging = true;
  if (qel_MenuHandler) qel_MenuHandler->Dragged = this;
  if (qel_Cursor) {
    qel_Cursor->SetCarrying(true);
    qel_Cursor->ShowCarriedIcon = true;
  }
  if (qel_CachePicDB && Picture >= 0) qel_CachePicDB->DrawPicToCursor(Picture);
  if (FOnDragStart) FOnDragStart();
}

void Tqel_CommandButton::RightMouseUp(TShiftState, int32_t, int32_t) {
  if (!FDragging) return;
  FDragging = false;
  Tqel_HoverTarget* under = nullptr;
  if (qel_MenuHandler) {
    if (qel_MenuHandler->Dragged == this) qel_MenuHandler->Dragged = nullptr;
    under = qel_MenuHandler->Hovered;
  }
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
  if (FOnDrop) FOnDrop(this, under);
}

// -------------------------------------------------------------- the panel

Tqel_CommandForm::Tqel_CommandForm() {
  SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Picture = UiPicIndex("frm001");
  Visible = false;
  for (int32_t p = 1; p <= kCommandPages; ++p)
    for (int32_t s = 0; s < 32; ++s)
      FPictures[static_cast<size_t>(p - 1)][static_cast<size_t>(s)] =
          UiPicIndex(PictureNameOfSlot(p, s));
  // The page-1 GM slot is looked up whatever the flag says now: the flag
  // may come with the role data after the panel was made.
  FPictures[0][12] = UiPicIndex(kChatPictures[12]);
  FMaxTopRow[1] = 1;

  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= kCommandPages; ++k) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(33 + 50 * k, 153, 56, 20);
    tab->Picture = UiPicIndex(std::string(kTabPictures[k - 1]) + (simplified ? "s" : ""));
    tab->ClickTag = k;
    tab->Enabled = true;
    tab->OnPress = [this] { TabPressed(); };
    FTabs[static_cast<size_t>(k - 1)] = tab;
  }
  for (int32_t c = 0; c < kCommandColumns; ++c)
    for (int32_t r = 0; r < kCommandRows; ++r) {
      auto* b = new Tqel_CommandButton(this, c, r);
      b->SetBounds(85 + 40 * c, r == 3 ? 298 : 177 + 40 * r, kButtonSize, kButtonSize);
      b->FOnCommandClick = [this](int32_t column, int32_t row) { CommandButtonClick(column, row); };
      b->FOnDrop = [this](Tqel_CommandButton* button, Tqel_HoverTarget* target) {
        CommandButtonDropped(button, target);
      };
      FButtons[static_cast<size_t>(c * kCommandRows + r)] = b;
    }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 406, 173, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(432, 70, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->Enabled = true;

  FHelpCallTime = qel_NowTime;
  FOrgQueryTime = qel_NowTime;
  // The marriage warning's pick asks the man the player points at.
  qel_PartnerPick = &PanelPartnerPick;
  InstallPanelServiceAnswers();
  ClickTag = 1;
  Tag = 1;
  TabPressed();
}

Tqel_CommandForm::~Tqel_CommandForm() {
  if (qel_CommandForm == this) qel_CommandForm = nullptr;
  if (qel_PartnerPick == &PanelPartnerPick) qel_PartnerPick = nullptr;
  if (!qel_CommandForm) RemovePanelServiceAnswers();
}

int32_t Tqel_CommandForm::TopRow(int32_t page) const {
  return page >= 1 && page <= kCommandPages ? FTopRow[static_cast<size_t>(page - 1)] : 0;
}

void Tqel_CommandForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_CommandForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (FCountdown > 0 && --FCountdown == 0) {
    SetVisible(false);
    ExecuteCommand(FPendingCommand);
    return;
  }
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  const int32_t page = Page();
  for (int32_t k = kCommandPages; k >= 1; --k)
    if (k != page) FTabs[static_cast<size_t>(k - 1)]->PaintAndHitTest(handler);
  if (page >= 1 && page <= kCommandPages)
    FTabs[static_cast<size_t>(page - 1)]->PaintAndHitTest(handler);
  for (Tqel_CommandButton* b : FButtons) b->PaintAndHitTest(handler);
  FScrollBar->PaintAndHitTest(handler);
  FCloseButton->PaintAndHitTest(handler);
}

void Tqel_CommandForm::CommandButtonClick(int32_t column, int32_t row) {
  const int32_t page = Page();
  if (page < 1 || page > kCommandPages) return;
  FCountdown = kCommandDelayFrames;
  FPendingCommand = kPageBase[page - 1] + (row + TopRow(page)) * kCommandColumns + column;
}

void Tqel_CommandForm::CommandButtonDropped(Tqel_CommandButton* button, Tqel_HoverTarget* target) {
  if (!button) return;
  const int32_t number = CommandIdOfSlot(Page(), button->Slot());
  if (number < 0) return;
  auto* tag = dynamic_cast<Tqel_TagButton*>(target);
  if (!tag) {
    if (qel_ControlForm) qel_ControlForm->AddCommand(number);
    return;
  }
  tag->Picture = button->Picture;
  tag->SetCommand(number);
  if (!qel_ControlForm) return;
  int32_t index = -1;
  for (size_t i = 0; i < qel_ControlForm->FCommandButtons.size(); ++i)
    if (qel_ControlForm->FCommandButtons[i] == tag) index = static_cast<int32_t>(i);
  const TBarSettings settings = ControlBarHost().Settings();
  if (index < 0 || !settings.CommandPages || !settings.CommandPage) return;
  const uint16_t page = *settings.CommandPage;
  if (page < 1 || page > kCommandPageCount) return;
  settings.CommandPages[page][index] = static_cast<int16_t>(number);
}

void Tqel_CommandForm::TabPressed() {
  if (ClickTag >= 1 && ClickTag <= kCommandPages) Tag = ClickTag;
  const int32_t page = Page();
  for (int32_t k = 1; k <= kCommandPages; ++k)
    FTabs[static_cast<size_t>(k - 1)]->SetDown(k == page);
  FScrollBar->SetRange(0, FMaxTopRow[static_cast<size_t>(page - 1)], TopRow(page));
}

void Tqel_CommandForm::ScrollChanged() {
  const int32_t page = Page();
  if (page < 1 || page > kCommandPages) return;
  FTopRow[static_cast<size_t>(page - 1)] = FScrollBar->Position;
}

void Tqel_CommandForm::Open() {
  if (!qel_MenuHandler) {
    Visible = true;
    return;
  }
  qel_MenuHandler->SetWindowVisible(this, true);
  qel_MenuHandler->SetFocus(this);
}

// ------------------------------------------------------------ stage life

void BuildCommandForm() {
  BuildStageForm(StageCommandForm(), qel_CommandForm);
}

void FreeCommandForm() {
  // A tip panel the player left open goes with the panel that opened it.
  THobb_NormalForm::CloseWindow();
  FreeStageForm(StageCommandForm(), qel_CommandForm);
}
