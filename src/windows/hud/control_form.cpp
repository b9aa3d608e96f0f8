#include "windows/hud/control_form.h"

#include <memory>

#include "gui/window_drop.h"
#include "windows/command/command_form.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_image.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/text/typed_characters.h"
#include "net/link_services.h"
#include "windows/hud/bird_button.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_bar_service.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_slots.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/hud/shortcut_image.h"
#include "windows/hud/small_buttons.h"
#include "windows/hud/sys_button.h"
#include "windows/hud/tag_button.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"

Tqel_ControlForm* qel_ControlForm = nullptr;
TControlBarHost* qel_ControlBarHost = nullptr;

std::string TControlBarHost::InputMethodName() const {
  static const std::string none = "\xD3\xA2\xCA\xFD";  // "英数" in GBK
  return none;
}

TControlBarHost& ControlBarHost() {
  static TControlBarHost neutral;
  return qel_ControlBarHost ? *qel_ControlBarHost : neutral;
}

namespace {

// The event gate answers from the control bar while it exists; without one
// no flag is set.
class TControlBarEventGate : public TEventGateService {
 public:
  bool EventGateFlag(int32_t k) const override {
    return qel_ControlForm && k >= 1 && k <= Tqel_ControlForm::kEventGateFlagCount &&
           qel_ControlForm->FEventGateFlags[k] != 0;
  }
  void ClearEventGateFlags() override {
    if (!qel_ControlForm) return;
    for (uint8_t& f : qel_ControlForm->FEventGateFlags) f = 0;
  }

 private:
  ServiceSlot<TEventGateService> FSlot{qel_EventGateService, this};
};

TControlBarEventGate gControlBarEventGate;

// The item pop-up's two item timers are the bar's portable-stall terms: the
// term and the second term, each with its time of receipt; state 1 freezes
// it.
class TControlBarItemTimers : public TItemInfoHost {
 public:
  TItemTimer ItemTimer(int index) const override {
    if (!qel_ControlForm) return {};
    const Tqel_ControlForm::TPortableStallState& s = qel_ControlForm->FPortableStall;
    if (index == 1) return {s.Term2Time, s.Term2, s.Term2State == 1};
    return {s.TermTime, s.Term, s.TermState == 1};
  }
};

TControlBarItemTimers gControlBarItemTimers;

// Scene entry's place name lands on the bar while it exists.
class TControlBarPlaceText : public TPlaceTextService {
 public:
  void SetPlaceText(const std::string& text) override {
    if (qel_ControlForm) qel_ControlForm->FPlaceName = text;
  }
  std::string PlaceText() const override {
    return qel_ControlForm ? qel_ControlForm->FPlaceName : std::string();
  }

 private:
  ServiceSlot<TPlaceTextService> FSlot{qel_PlaceTextService, this};
};

TControlBarPlaceText gControlBarPlaceText;

Tqel_Button* BarButton(Tqel_ControlForm* bar, int32_t x, int32_t y, int32_t w, int32_t h,
                       const char* picture, TNotifyEvent press) {
  auto* b = new Tqel_Button(bar);
  b->SetBounds(x, y, w, h);
  b->Picture = picture ? UiPicIndex(picture) : -1;
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

Tqel_ControlForm::Tqel_ControlForm() {
  SetBounds(0, 600, 800, 170);
  BorderWidth = 0;
  // The lotto's pool query names the draw the bar keeps.
  LinkServices().SetLottoDrawNumber = [](uint16_t draw) {
    if (qel_ControlForm) qel_ControlForm->FLottoDrawNo = draw;
  };
  Picture = UiPicIndex("yu003");
  Enabled = true;
  if (!qel_ItemInfoHost) qel_ItemInfoHost = &gControlBarItemTimers;
  FStatusButton = BarButton(this, 20, -166, 19, 19, "yu011", [this] { ToggleStatusBars(); });
  FShortcutButton = BarButton(this, 344, -139, 21, 31, "yu004", [this] { ToggleShortcutBar(); });
  FBoxButton = BarButton(this, 761, -165, 19, 19, "yu007", [this] { CycleMessageBox(); });
  FBirdButton = BarButton(this, 743, -160, 18, 19, "yu006", [this] { ToggleBird(); });
  FChatEditor = new Tqel_Editor(this);
  FChatEditor->SetBounds(259, -20, 277, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->Enabled = true;
  FChatEditor->OnEnter = [this](uint16_t, TShiftState) { SendChatLine(); };
  FChatEditor->OnPageUp = [this](uint16_t, TShiftState) { HistoryBack(); };
  FChatEditor->OnPageDown = [this](uint16_t, TShiftState) { HistoryForward(); };
  FChannelMenuButton = BarButton(this, 164, -20, 18, 18, "yu026", [] { ShowChannelPop(); });
  FCommandUp = BarButton(this, 528, -105, 17, 18, "yu024", [this] { PrevCommandPage(); });
  FCommandDown = BarButton(this, 528, -85, 17, 18, "yu025", [this] { NextCommandPage(); });
  FShortcutBack = BarButton(this, 530, -60, 13, 11, "yu027", [this] { PrevShortcutPage(); });
  FShortcutForward = BarButton(this, 530, -38, 13, 11, "yu028", [this] { NextShortcutPage(); });
  auto* channel = new Tqel_DlgButton(this);
  channel->FChatEditor = FChatEditor;
  channel->OnChannelChanged = [this](int32_t n) {
    FChannelTag = n;
    FChannelCaption = FChannelButton->Caption;
  };
  FChannelButton = channel;
  FChannelButton->FontColor = 0xFFFF;
  for (int i = 0; i < 8; ++i) {
    auto* b = new Tqel_TagButton(this);
    b->SetBounds(190 + 42 * i, -102, 36, 36);
    b->ClickTag = i;
    b->MakeEmpty();
    b->OnCommandClick = [this, i](int32_t) { CommandSlotClick(i); };
    b->OnCarryDrop = [this](Tqel_TagButton* source, Tqel_HoverTarget* target) {
      CommandSlotDrop(source, target);
    };
    FCommandButtons[static_cast<size_t>(i)] = b;
  }
  for (int i = 0; i < 8; ++i) {
    auto* s = new Tqel_ShortCutImage(this);
    s->SetBounds(190 + 42 * i, -62, 36, 36);
    s->ClickTag = i;
    s->SetDragDisabled(true);
    s->OnDrop = [this](Tqel_Image* source, Tqel_HoverTarget* target) {
      ShortcutSlotDrop(source, target);
    };
    FShortcutSlots[static_cast<size_t>(i)] = s;
  }
  FMailBird = new Tqel_BirdButton(this);
  FPagePicture = new TB_Image(this);
  FPagePicture->SetBounds(169, 17, 26, 20);
  FPagePicture->Picture = UiPicIndex("pagenum");

  FPics.PanelLow = UiPicIndex("yu009");
  FPics.PanelHigh = UiPicIndex("yu010");
  FPics.GaugeFrame = UiPicIndex("yu022");
  FPics.SmallGaugeFrame = UiPicIndex("yu023");
  const char* gauges[4] = {"yu016", "yu017", "yu014", "yu015"};
  const char* small[4] = {"yu020", "yu021", "yu018", "yu019"};
  for (size_t i = 0; i < 4; ++i) {
    FPics.Gauges[i] = UiPicIndex(gauges[i]);
    FPics.SmallGauges[i] = UiPicIndex(small[i]);
  }
  FPics.QiWounded = UiPicIndex("yu048");
  FPics.QiCold = UiPicIndex("yu055");
  const char* icons[7] = {"yu041", "yu042", "yu043", "yu044", "yu045", "yu046", "yu047"};
  for (size_t i = 0; i < 7; ++i) FPics.Icons[i] = UiPicIndex(icons[i]);
  FPics.Shortcut1 = UiPicIndex("yu001");
  FPics.Shortcut2 = UiPicIndex("yu002");
  FPics.Shortcut3 = UiPicIndex("yu003");
  FPics.ClockPlate = UiPicIndex("yu008");
}

Tqel_ControlForm::~Tqel_ControlForm() {
  if (qel_ControlForm == this) qel_ControlForm = nullptr;
  if (qel_ItemInfoHost == &gControlBarItemTimers) qel_ItemInfoHost = nullptr;
}

// --- folding

void Tqel_ControlForm::ToggleStatusBars() {
  FStatusFolded = FStatusFolded ? 0 : 1;
  FStatusButton->SetBounds(20, FStatusFolded ? -58 : -166, 19, 19);
}

void Tqel_ControlForm::LayoutShortcutArea() {
  const bool shown = FShortcutHidden == 0;
  FShortcutButton->SetBounds(344, shown ? -139 : -53, 21, 31);
  if (!Visible) return;
  for (Tqel_GrBasic* w :
       {static_cast<Tqel_GrBasic*>(FCommandUp), static_cast<Tqel_GrBasic*>(FCommandDown),
        static_cast<Tqel_GrBasic*>(FShortcutBack), static_cast<Tqel_GrBasic*>(FShortcutForward)})
    w->Visible = shown;
  for (Tqel_TagButton* b : FCommandButtons) b->Visible = shown;
  for (Tqel_Image* s : FShortcutSlots) s->Visible = shown;
}

void Tqel_ControlForm::ToggleShortcutBar() {
  FShortcutHidden = FShortcutHidden ? 0 : 1;
  LayoutShortcutArea();
}

void Tqel_ControlForm::CycleMessageBox() {
  const uint8_t old = FBoxState;
  FBoxState = static_cast<uint8_t>(old + 1);
  if (old == 0 || old == 1) {
    FBoxShown = false;
    FBoxButton->SetBounds(761, -57, 19, 19);
    FBirdButton->SetBounds(743, -52, 18, 19);
  } else {
    FBoxShown = true;
    FBoxButton->SetBounds(761, FBoxTop - 657, 19, 19);
    FBirdButton->SetBounds(743, FBoxTop - 652, 18, 19);
  }
  if (qel_NoteForm2) qel_NoteForm2->SetVisible(FBoxShown);
  if (FBoxState > 2) FBoxState = 0;
}

void Tqel_ControlForm::ToggleBird() {
  FMailBird->ToggleBird();
}

void Tqel_ControlForm::FoldInterface() {
  ToggleSysButtonSlides();
  ToggleStatusBars();
  ToggleShortcutBar();
  if (FBoxState == 1) FBoxState = 2;
  CycleMessageBox();
}

// --- command pages

namespace {
int16_t* BarCommandSlots(uint16_t page) {
  TBarSettings s = ControlBarHost().Settings();
  if (!s.CommandPages || page < 1 || page > kCommandPageCount) return nullptr;
  return s.CommandPages[page];
}
uint16_t* BarCommandPageRef() {
  return ControlBarHost().Settings().CommandPage;
}
}  // namespace

void Tqel_ControlForm::SetCommandButton(int button, int16_t commandId) {
  if (button < 0 || button > 7) return;
  Tqel_TagButton* b = FCommandButtons[static_cast<size_t>(button)];
  b->Picture = -1;
  b->SetCommandWithPicture(commandId);
}

void Tqel_ControlForm::ShowCommandPage() {
  uint16_t* page = BarCommandPageRef();
  int16_t* slots = page ? BarCommandSlots(*page) : nullptr;
  for (int i = 0; i < 8; ++i) {
    // Older settings stored the page-3 slots 10 and 11 as 3020 and 3021,
    // numbers no command answers; they are the commands 3010 and 3011.
    if (slots && (slots[i] == 3020 || slots[i] == 3021))
      slots[i] = static_cast<int16_t>(slots[i] - 10);
    SetCommandButton(i, slots ? slots[i] : int16_t{-1});
  }
}

void Tqel_ControlForm::PrevCommandPage() {
  uint16_t* page = BarCommandPageRef();
  if (!page || *page <= 1 || *page > kCommandPageCount) return;
  --*page;
  ShowCommandPage();
}

void Tqel_ControlForm::NextCommandPage() {
  uint16_t* page = BarCommandPageRef();
  if (!page || *page >= kCommandPageCount || *page < 1) return;
  ++*page;
  ShowCommandPage();
}

void Tqel_ControlForm::AddCommand(int32_t commandId) {
  uint16_t* page = BarCommandPageRef();
  if (!page || *page < 1 || *page > kCommandPageCount) return;
  while (true) {
    int16_t* slots = BarCommandSlots(*page);
    if (!slots) return;
    for (int j = 0; j < 8; ++j)
      if (slots[j] == -1) {
        slots[j] = static_cast<int16_t>(commandId);
        SetCommandButton(j, static_cast<int16_t>(commandId));
        return;
      }
    if (*page >= kCommandPageCount) return;
    NextCommandPage();
  }
}

void Tqel_ControlForm::CommandSlotClick(int32_t tag) {
  if (tag < 0 || tag > 7 || SharkLobbyShown()) return;
  ControlBarHost().ExecuteCommand(FCommandButtons[static_cast<size_t>(tag)]->FCommandId);
}

void Tqel_ControlForm::CommandSlotDrop(Tqel_TagButton* source, Tqel_HoverTarget* target) {
  if (!source) return;
  uint16_t* page = BarCommandPageRef();
  int16_t* slots = page ? BarCommandSlots(*page) : nullptr;
  const int32_t from = source->ClickTag;
  if (target == nullptr) {
    source->MakeEmpty();
    if (slots && from >= 0 && from < 8) slots[from] = -1;
    return;
  }
  Tqel_TagButton* other = nullptr;
  for (Tqel_TagButton* b : FCommandButtons)
    if (b == target) other = b;
  if (!other || other == source) return;
  std::swap(source->FCommandId, other->FCommandId);
  std::swap(source->Picture, other->Picture);
  std::swap(source->FEmpty, other->FEmpty);
  const int32_t to = other->ClickTag;
  if (slots && from >= 0 && from < 8 && to >= 0 && to < 8) std::swap(slots[from], slots[to]);
}

// --- shortcut pages: the own role's page operations (shortcut_pages.h)

void Tqel_ControlForm::SaveShortcutPage() {
  shortcutpages::Save();
}

void Tqel_ControlForm::LoadShortcutPage() {
  shortcutpages::Load();
}

void Tqel_ControlForm::PrevShortcutPage() {
  shortcutpages::Prev();
}

void Tqel_ControlForm::NextShortcutPage() {
  shortcutpages::Next();
}

void Tqel_ControlForm::FirstShortcutPage() {
  shortcutpages::First();
}

void Tqel_ControlForm::LastShortcutPage() {
  shortcutpages::Last();
}

std::function<TMapObjectDrop(Tqel_HoverTarget*, const ShortcutSlot&)> ShortcutDroppedOnMapObject;

void Tqel_ControlForm::ShortcutSlotDrop(Tqel_Image* source, Tqel_HoverTarget* target) {
  if (!source || SharkLobbyShown()) return;
  const int32_t from = source->ClickTag;
  if (from < 0 || from > 7) return;
  Tqel_Image* other = nullptr;
  for (Tqel_Image* s : FShortcutSlots)
    if (s == target) other = s;
  if (other && other != source) {
    const int32_t to = other->ClickTag;
    // The role's swap also lets go of a cursor carrying either slot and
    // files both under the page shown.
    if (qel_Role1) qel_Role1->SwapShortcutSlots(from, to);
    std::swap(source->Picture, other->Picture);
    std::swap(source->DragDisabled, other->DragDisabled);
    return;
  }
  // A drop on an inventory cell or outside every control only unbinds the
  // item. A map item NPC ends the drag whatever the item; only food it
  // roasted leaves the slot, anything else stays bound.
  if (target && !target->IsWidget() && qel_Role1 && ShortcutDroppedOnMapObject) {
    const TMapObjectDrop drop =
        ShortcutDroppedOnMapObject(target, qel_Role1->FShortcuts[static_cast<size_t>(from)]);
    if (drop != TMapObjectDrop::NotItemNpc) {
      source->SetDragDisabled(true);
      if (drop == TMapObjectDrop::Roasted) qel_Role1->ClearShortcutSlot(from);
      return;
    }
  }
  if (target == nullptr || (target->IsWidget() && dynamic_cast<Tqel_ItemImage*>(target))) {
    source->SetDragDisabled(true);
    if (qel_Role1) qel_Role1->ClearShortcutSlot(from);
  }
}

// --- the Ctrl key

// The window manager routes the bar's keys (pages, command buttons, the
// chat editor's focus) through the stage; the bar itself only follows the
// Ctrl key, which shows the gauge values while held and a scene exists.
void Tqel_ControlForm::SetCtrlHeld(bool held) {
  if (qel_SceneCtrl) FShowValues = held ? 1 : 0;
}

// --- the game stage's bar

namespace {
std::unique_ptr<Tqel_ControlForm>& StageControlBar() {
  static std::unique_ptr<Tqel_ControlForm> bar;
  return bar;
}
}  // namespace

void BuildControlBar() {
  FreeControlBar();
  StageControlBar() = std::make_unique<Tqel_ControlForm>();
  qel_ControlForm = StageControlBar().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ControlForm);
  qel_ControlForm->SetVisible(true);
  qel_ControlForm->ShowCommandPage();
  qel_ControlForm->SetChannel(2);
}

void FreeControlBar() {
  if (!StageControlBar()) return;
  FreeWindowNow(StageControlBar().release());
}
