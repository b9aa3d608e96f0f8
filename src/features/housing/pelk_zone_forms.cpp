#include "features/housing/pelk_zone_forms.h"

#include <utility>

#include "features/economy/storage/bank.h"
#include "features/housing/pelk_kdraw.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "world/world_services.h"

TPelk_ZoneWorkForm* qel_ZoneWorkForm = nullptr;
TPelk_ZoneStoreForm* qel_ZoneStoreForm = nullptr;
TPelk_BoxSelectMenu* qel_BoxSelectMenu = nullptr;

namespace {

Tqel_Button* ZoneButton(Tqel_Form* parent, const char* picture, const char* simplified, int32_t x,
                        int32_t y, int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = simplified ? ScriptPicIndex(picture, simplified) : UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

bool OnDesignGround() {
  const int32_t m = OwnMapNumber();
  return m >= 9606 && m <= 9613;
}

void LeaveHQEditScene() {
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindHeadquartersEdit)
    qel_SceneCtrl->FSceneKind = kSceneKindHeadquarters;
}

}  // namespace

void RequestHQLayoutEdit() {
  const int32_t m = OwnMapNumber();
  if (m / 100 == 96 || m / 100 == 97) {
    if (qel_MsgSender) qel_MsgSender->SendCode147(4);
    return;
  }
  PostNoticeUtf8("在总坛内才能布置");
}

// ------------------------------------------------------------------ palette

TPelk_ZoneWorkForm::TPelk_ZoneWorkForm() {
  SetBounds(660, 70, 140, 260);
  Picture = UiPicIndex("Quov001");
  FList = new TPelk_ListBox5(this, this);
  FList->SetBounds(10, 0, 250, 180);
  FList->LineHeight = 18;
  FList->AutoSize = false;
  FList->SetVisible(true);
  FPageUp = ZoneButton(this, "Scr001", nullptr, 119, 200, 17, 20, [this] { PageUp(); });
  FPageDown = ZoneButton(this, "Scr002", nullptr, 119, 220, 17, 20, [this] { PageDown(); });
  ZoneButton(this, "Quov002", "Quov002s", 5, 200, 57, 20, [this] { ConfirmLayout(); });
  // On the grounds 9606..9613 undo and move give way to the designs.
  if (OnDesignGround()) {
    ZoneButton(this, "Btn_AR", "Btn_ARS", 62, 200, 57, 20, [this] { SaveDesignClick(); });
    ZoneButton(this, "Btn_AL", "Btn_ALS", 62, 220, 57, 20, [this] { LoadDesignClick(); });
  } else {
    ZoneButton(this, "Quov003", "Quov003s", 62, 200, 57, 20, [this] { UndoClick(); });
    ZoneButton(this, "Quov005", "Quov005s", 62, 220, 57, 20, [this] { MoveClick(); });
  }
  ZoneButton(this, "Quov004", "Quov004s", 5, 220, 57, 20, [this] { DeleteClick(); });
  ZoneButton(this, "Quov006", "Quov006s", 5, 240, 130, 20, [this] { WalkMapClick(); });
  ZoneButton(this, "cls002", nullptr, 123, 0, 17, 17, [this] { CloseClick(); });
  // The grounds' palettes fit one page.
  if (OnDesignGround()) {
    FPageUp->SetVisible(false);
    FPageDown->SetVisible(false);
  }
  SetVisible(true);
  LoadDesigns();
  RefreshPalette();
}

TPelk_ZoneWorkForm::~TPelk_ZoneWorkForm() {
  if (qel_ZoneWorkForm == this) qel_ZoneWorkForm = nullptr;
}

TPelk_ZoneWorkForm& EnsureZoneWorkForm() {
  if (!qel_ZoneWorkForm) {
    qel_ZoneWorkForm = new TPelk_ZoneWorkForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ZoneWorkForm);
  }
  return *qel_ZoneWorkForm;
}

int32_t TPelk_ZoneWorkForm::PickState() const {
  return qel_KDraw ? qel_KDraw->PaletteMode() : 0;
}

void TPelk_ZoneWorkForm::SetPickState(int32_t state) {
  if (qel_KDraw) qel_KDraw->SetPaletteMode(static_cast<uint8_t>(state));
}

void TPelk_ZoneWorkForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_ZoneWorkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TPelk_ZoneWorkForm::RefreshPalette() {
  FList->Clear();
  if (!qel_KDraw) return;
  const THQGroupSet set = HQGroupSetNow();
  const std::vector<THQModelGroup>& rows = qel_KDraw->Groups().Rows(set);
  const int named = set == THQGroupSet::B ? kHQSetBNamed : static_cast<int>(rows.size());
  for (int i = 0; i < named; ++i)
    FList->AddItem(HQPaddedLine(HQGroupName(set, i), 12, rows[static_cast<size_t>(i)].Stock));
}

void TPelk_ZoneWorkForm::SelectGroup(int32_t row) {
  TPelk_KDraw* d = qel_KDraw;
  if (!d) return;
  const std::vector<THQModelGroup>& rows = d->Groups().Rows(HQGroupSetNow());
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return;
  const THQModelGroup& g = rows[static_cast<size_t>(row)];
  if (g.FirstKind == 0) return;
  // The group already chosen keeps its turn.
  if (g.FirstKind == d->FGroup) return;
  if (g.Stock == 0) {
    d->SelectPiece(0);
    return;
  }
  d->FEditMode = 1;
  d->SelectPiece(g.FirstKind);
  d->FTurn = 0;
}

void TPelk_ZoneWorkForm::NextTurn() {
  if (qel_KDraw) qel_KDraw->NextTurn();
}

int TPelk_ZoneWorkForm::TurnsOfGroup(int firstKind) const {
  return qel_KDraw ? qel_KDraw->Groups().TurnsOfGroup(HQGroupSetNow(), firstKind) : 0;
}

void TPelk_ZoneWorkForm::PageUp() {
  if (FPage > 0) --FPage;
  FList->Selected = -1;
}

void TPelk_ZoneWorkForm::PageDown() {
  ++FPage;
  FList->Selected = -1;
}

void TPelk_ZoneWorkForm::ConfirmLayout() {
  TPelk_KDraw* d = qel_KDraw;
  Leave();
  if (d) {
    d->RebuildEditWalkMap();
    d->FEditMode = 0;
  }
  LeaveHQEditScene();
  if (d) d->SendLayout();
}

void TPelk_ZoneWorkForm::UndoClick() {
  if (!qel_KDraw) return;
  qel_KDraw->Store().SwapHQEditBackup();
  RefreshPalette();
}

void TPelk_ZoneWorkForm::DeleteClick() {
  if (ChooserOpen() || !qel_KDraw) return;
  qel_KDraw->SetPaletteMode(1);
  qel_KDraw->FEditMode = 1;
}

void TPelk_ZoneWorkForm::MoveClick() {
  if (!qel_KDraw) return;
  qel_KDraw->SetPaletteMode(2);
  qel_KDraw->FEditMode = 1;
}

void TPelk_ZoneWorkForm::WalkMapClick() {
  if (ChooserOpen() || !qel_KDraw) return;
  qel_KDraw->RebuildEditWalkMap();
  qel_KDraw->FWalkOverlay = !qel_KDraw->FWalkOverlay;
}

void TPelk_ZoneWorkForm::CloseClick() {
  if (ChooserOpen()) return;
  TPelk_KDraw* d = qel_KDraw;
  Leave();
  if (d) d->FEditMode = 0;
  LeaveHQEditScene();
  if (qel_MsgSender) qel_MsgSender->SendCode147(7);
  if (d) d->Store().ShowLayout();
}

void TPelk_ZoneWorkForm::Leave() {
  if (qel_ZoneWorkForm == this) qel_ZoneWorkForm = nullptr;
  DropWindow(this);
}

// ------------------------------------------------------------------ storage

TPelk_ZoneStoreForm::TPelk_ZoneStoreForm() {
  SetBounds(67, 68, 599, 422);
  Picture = UiPicIndex("alf001");
  FList = new TPelk_ListBox6(this, this);
  FList->SetBounds(120, 100, 350, 100);
  FList->AutoSize = false;
  FList->SetVisible(true);
  ZoneButton(this, "Scr001", nullptr, 516, 85, 17, 20, [this] {
    if (FPage > 0) --FPage;
    FList->Selected = -1;
  });
  ZoneButton(this, "Scr002", nullptr, 516, 305, 17, 20, [this] {
    ++FPage;
    FList->Selected = -1;
  });
  ZoneButton(this, "cls002", nullptr, 559, 25, 17, 17, [this] { CloseClick(); });
  SetVisible(false);
}

TPelk_ZoneStoreForm::~TPelk_ZoneStoreForm() {
  if (qel_ZoneStoreForm == this) qel_ZoneStoreForm = nullptr;
}

void TPelk_ZoneStoreForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_ZoneStoreForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TPelk_ZoneStoreForm::AddItem(int kind, int total, int used) {
  for (TRow& r : FRows)
    if (r.Kind == 0) {
      r = {kind, total, used};
      return;
    }
}

void TPelk_ZoneStoreForm::Refresh() {
  FList->Clear();
  for (const TRow& r : FRows) {
    if (r.Kind == 0) continue;
    const std::string name = HQStorageName(r.Kind);
    if (name.empty()) continue;
    std::string line = name;
    line.append(line.size() < 20 ? 20 - line.size() : 0, ' ');
    std::string total = std::to_string(r.Total);
    total.append(total.size() < 14 ? 14 - total.size() : 0, ' ');
    std::string left = std::to_string(r.Total - r.Used);
    left.append(left.size() < 14 ? 14 - left.size() : 0, ' ');
    FList->AddItem(line + total + left);
  }
}

void TPelk_ZoneStoreForm::CloseClick() {
  if (qel_ZoneStoreForm == this) qel_ZoneStoreForm = nullptr;
  DropWindow(this);
}

// ------------------------------------------------------------------ box menu

TPelk_BoxSelectMenu::TPelk_BoxSelectMenu() {
  Picture = UiPicIndex("ivt006");
  const int32_t x = qel_KDraw ? qel_KDraw->FMouseX : 0, y = qel_KDraw ? qel_KDraw->FMouseY : 0;
  SetBounds(x, y, 120, 100);
  FList = new TPelk_ListBox7(this, this);
  FList->SetBounds(20, 20, 90, 60);
  FList->AutoSize = false;
  FList->SetVisible(true);
  for (const char* line : {"储存物品", "领取物品", "取消"}) FList->AddItem(plat::Utf8ToGbk(line));
  SetVisible(true);
}

TPelk_BoxSelectMenu::~TPelk_BoxSelectMenu() {
  if (qel_BoxSelectMenu == this) qel_BoxSelectMenu = nullptr;
}

void TPelk_BoxSelectMenu::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TPelk_BoxSelectMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TPelk_BoxSelectMenu::OpenBankBag() {
  // The bank's item window for storing, shown over the headquarters.
  GetBankHandle().OpenStoreWindow();
}

bool TPelk_BoxSelectMenu::BoxFlag() const {
  return qel_KDraw && qel_KDraw->FLockedCabinet == 1;
}

void TPelk_BoxSelectMenu::CloseMenu() {
  if (qel_BoxSelectMenu == this) qel_BoxSelectMenu = nullptr;
  DropWindow(this);
}
