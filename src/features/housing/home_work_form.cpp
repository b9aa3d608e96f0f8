#include "features/housing/home_work_form.h"

#include <utility>

#include "features/housing/dosk_kdraw.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"

TDOSK_HomeWorkForm* qel_HomeWorkForm = nullptr;
TDOSK_HomeStoreForm* qel_HomeStoreForm = nullptr;

namespace {

Tqel_Button* WorkButton(Tqel_Form* parent, const char* picture, const char* simplified, int32_t x,
                        int32_t y, int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = simplified ? ScriptPicIndex(picture, simplified) : UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

std::string PadRight(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

bool OnHouseMap() {
  return IsHomeFloorMap(OwnMapNumber());
}

void LeaveEditScene() {
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindHomeEdit)
    qel_SceneCtrl->FSceneKind = kSceneKindHouse;
}

}  // namespace

// ------------------------------------------------------------------ palette

TDOSK_HomeWorkForm::TDOSK_HomeWorkForm() {
  SetBounds(660, 70, 140, 260);
  Picture = UiPicIndex("Quov001");
  FList = new TDOSK_ListBox5(this, this);
  FList->SetBounds(10, 0, 250, 180);
  FList->LineHeight = 18;
  FList->AutoSize = false;
  FList->SetVisible(true);
  WorkButton(this, "Scr001", nullptr, 119, 200, 17, 20, [this] { PageUp(); });
  WorkButton(this, "Scr002", nullptr, 119, 220, 17, 20, [this] { PageDown(); });
  WorkButton(this, "Quov002", "Quov002s", 5, 200, 57, 20, [this] { ConfirmClick(); });
  WorkButton(this, "Quov003", "Quov003s", 62, 200, 57, 20, [this] { UndoClick(); });
  WorkButton(this, "Quov004", "Quov004s", 5, 220, 57, 20, [this] { DeleteClick(); });
  WorkButton(this, "Quov005", "Quov005s", 62, 220, 57, 20, [this] { MoveClick(); });
  WorkButton(this, "Quov006", "Quov006s", 5, 240, 130, 20, [this] { WalkMapClick(); });
  WorkButton(this, "cls002", nullptr, 123, 0, 17, 17, [this] { CloseClick(); });
  SetVisible(true);
  RefreshPalette();
}

TDOSK_HomeWorkForm::~TDOSK_HomeWorkForm() {
  if (qel_HomeWorkForm == this) qel_HomeWorkForm = nullptr;
}

TDOSK_HomeWorkForm& EnsureHomeWorkForm() {
  if (!qel_HomeWorkForm) {
    qel_HomeWorkForm = new TDOSK_HomeWorkForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeWorkForm);
  }
  return *qel_HomeWorkForm;
}

void TDOSK_HomeWorkForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TDOSK_HomeWorkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TDOSK_HomeWorkForm::RefreshPalette() {
  FList->Clear();
  if (!OnHouseMap() || !qel_HomeDraw) return;
  for (int g = 1; g <= kHomeGroups; ++g)
    FList->AddItem(PadRight(HomeGroupName(g), 12) +
                   std::to_string(qel_HomeDraw->FGroups[static_cast<size_t>(g - 1)].Stock));
}

void TDOSK_HomeWorkForm::SelectGroup(int32_t row) {
  TDOSK_KDraw* d = qel_HomeDraw;
  if (!d || !OnHouseMap() || row < 0 || row >= kHomeGroups) return;
  const TModelGroup& g = d->FGroups[static_cast<size_t>(row)];
  // The group already chosen keeps its turn.
  if (g.FirstKind == d->FGroup) return;
  if (g.Stock == 0) {
    d->SelectPiece(0);
    return;
  }
  d->FPlacing = 1;
  d->SelectPiece(g.FirstKind);
  d->FTurn = 0;
}

void TDOSK_HomeWorkForm::AddStock(int group, int count) {
  if (qel_HomeDraw && group >= 1 && group <= kHomeGroups) {
    uint16_t& stock = qel_HomeDraw->FGroups[static_cast<size_t>(group - 1)].Stock;
    stock = static_cast<uint16_t>(stock + count);
  }
  RefreshPalette();
}

bool TDOSK_HomeWorkForm::TakeFromStock(int kind) {
  const int g = HomeGroupOfKind(kind);
  if (!qel_HomeDraw || g == 0) {
    RefreshPalette();
    return false;
  }
  uint16_t& stock = qel_HomeDraw->FGroups[static_cast<size_t>(g - 1)].Stock;
  if (stock == 0) return false;
  --stock;
  RefreshPalette();
  return true;
}

void TDOSK_HomeWorkForm::ReturnToStock(int firstKind) {
  if (qel_HomeDraw && OnHouseMap())
    for (TModelGroup& g : qel_HomeDraw->FGroups)
      if (firstKind != 0 && g.FirstKind == firstKind) ++g.Stock;
  RefreshPalette();
}

void TDOSK_HomeWorkForm::AddOccupied(int kind, int x, int y) {
  if (FOccupied.size() < static_cast<size_t>(kHomeEntries)) FOccupied.push_back({kind, x, y});
}

bool TDOSK_HomeWorkForm::IsFreeOfItems(int kind, int x, int y) const {
  for (const TOccupied& o : FOccupied)
    if (o.Kind == kind && o.X == x && o.Y == y) return false;
  return true;
}

void TDOSK_HomeWorkForm::NextTurn() {
  if (qel_HomeDraw) qel_HomeDraw->NextTurn();
}

void TDOSK_HomeWorkForm::PageUp() {
  if (FPage > 0) --FPage;
  FList->Selected = -1;
}

void TDOSK_HomeWorkForm::PageDown() {
  ++FPage;
  FList->Selected = -1;
}

void TDOSK_HomeWorkForm::ConfirmClick() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(
      0, plat::Utf8ToGbk("警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？"),
      [](bool ok, int32_t) {
        if (ok && qel_HomeWorkForm) qel_HomeWorkForm->ConfirmLayout();
      });
}

void TDOSK_HomeWorkForm::ConfirmLayout() {
  TDOSK_KDraw* d = qel_HomeDraw;
  Leave();
  if (d) {
    d->RebuildWalkMapFromWorking();
    d->FPlacing = 0;
  }
  LeaveEditScene();
  if (d) d->SendLayout();
}

void TDOSK_HomeWorkForm::UndoClick() {
  if (qel_HomeDraw) qel_HomeDraw->SwapWithBackup();
}

void TDOSK_HomeWorkForm::DeleteClick() {
  FMode = kPaletteModeDelete;
  if (qel_HomeDraw) qel_HomeDraw->FPlacing = 1;
}

void TDOSK_HomeWorkForm::MoveClick() {
  FMode = kPaletteModeMove;
  if (qel_HomeDraw) qel_HomeDraw->FPlacing = 1;
}

void TDOSK_HomeWorkForm::WalkMapClick() {
  if (!qel_HomeDraw) return;
  qel_HomeDraw->RebuildWalkMapFromWorking();
  qel_HomeDraw->FWalkOverlay = !qel_HomeDraw->FWalkOverlay;
}

void TDOSK_HomeWorkForm::CloseClick() {
  TDOSK_KDraw* d = qel_HomeDraw;
  if (d) {
    d->FBuyingStalls = 0;
    d->FSellingStalls = 0;
    d->FPlacing = 0;
  }
  Leave();
  LeaveEditScene();
  if (qel_MsgSender) qel_MsgSender->SendHomeWorkLeave();
  if (d) d->Store().RebuildFromFloor();
}

void TDOSK_HomeWorkForm::Leave() {
  SetVisible(false);
  if (qel_HomeWorkForm == this) qel_HomeWorkForm = nullptr;
  DropWindow(this);
}

// ------------------------------------------------------------------ storage

TDOSK_HomeStoreForm::TDOSK_HomeStoreForm() {
  SetBounds(67, 68, 599, 422);
  Picture = UiPicIndex("alf001");
  FList = new TDOSK_ListBox6(this, this);
  FList->SetBounds(120, 100, 350, 100);
  FList->AutoSize = false;
  FList->SetVisible(true);
  WorkButton(this, "Scr001", nullptr, 516, 85, 17, 20, [this] {
    if (FPage > 0) --FPage;
    FList->Selected = -1;
  });
  WorkButton(this, "Scr002", nullptr, 516, 305, 17, 20, [this] {
    ++FPage;
    FList->Selected = -1;
  });
  WorkButton(this, "cls002", nullptr, 559, 25, 17, 17, [this] { CloseClick(); });
  SetVisible(false);
}

TDOSK_HomeStoreForm::~TDOSK_HomeStoreForm() {
  if (qel_HomeStoreForm == this) qel_HomeStoreForm = nullptr;
}

void TDOSK_HomeStoreForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TDOSK_HomeStoreForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TDOSK_HomeStoreForm::AddItem(int kind, int total) {
  for (TRow& r : FRows)
    if (r.Kind == 0) {
      r.Kind = kind;
      r.Total = total;
      r.Used = 0;
      return;
    }
}

const std::string& TDOSK_HomeStoreForm::ItemName(int kind) {
  static const std::string none;
  const int g = HomeGroupOfKind(kind);
  return g != 0 && TDOSK_KDraw::GroupFirstKind(kind) == kind ? HomeGroupName(g) : none;
}

void TDOSK_HomeStoreForm::Refresh() {
  FList->Clear();
  for (const TRow& r : FRows) {
    if (r.Kind == 0) continue;
    const std::string& name = ItemName(r.Kind);
    if (name.empty()) continue;
    FList->AddItem(PadRight(name, 20) + PadRight(std::to_string(r.Total), 14) +
                   PadRight(std::to_string(r.Total - r.Used), 14));
  }
}

void TDOSK_HomeStoreForm::CloseClick() {
  SetVisible(false);
  if (qel_HomeStoreForm == this) qel_HomeStoreForm = nullptr;
  DropWindow(this);
}
