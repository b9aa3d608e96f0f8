#include "features/pets/horse_form.h"

#include <algorithm>
#include <string>

#include "app/stage_ctrl.h"
#include "features/pets/pet_texts.h"
#include "foundation/tables/fighter_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "gui/window_covers.h"

Tqel_HorseForm* qel_HorseForm = nullptr;

namespace {

constexpr uint16_t kStableYellow = 0xFFE0, kStableWhite = 0xFFFF;
constexpr uint8_t kSubStable = 8;
constexpr size_t kHorseNameBytes = 14;
constexpr int kHorseKinds = 6;
constexpr uint32_t kHorseFrameMs = 150;

void StableText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, 300, 12, gbk, *qel_BackSurface, true);
}

uint16_t Le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// Riders of these figures sit on the second set of horse pictures.
bool RidesSecondHorseSet(uint8_t figure) {
  return figure == 6 || figure == 7 || figure == 8 || figure == 132 || figure == 133 ||
         figure == 134;
}

// Message 172 sub-code 8: the stable list, or an empty stable.
void HandleStableList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string records = body.ReadRest();
  if (records.size() < kHorseRecordBytes) {
    PostNotice(PetGbk("没有马匹可领"), 0);
    return;
  }
  if (!qel_HorseForm) {
    qel_HorseForm = new Tqel_HorseForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HorseForm);
  }
  if (qel_HorseForm->LoadHorses(records) == 0) {
    PostNotice(PetGbk("没有马匹可领"), 0);
    return;
  }
  qel_HorseForm->ShowStable();
}

}  // namespace

Tqel_HorseForm::Tqel_HorseForm() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  SetBounds(120, 50, 599, 422);
  Picture = UiPicIndex("alf001");
  FClaimButton = new Tqel_ModalButton(this);
  FClaimButton->SetBounds(165, 350, 56, 30);
  FClaimButton->Picture = UiPicIndex("saf001");
  FClaimButton->SetVisible(true);
  FClaimButton->OnPress = [this] { Claim(); };
  FCloseButton = new Tqel_ModalButton(this);
  FCloseButton->SetBounds(365, 350, 56, 30);
  FCloseButton->Picture = UiPicIndex("saf002");
  FCloseButton->SetVisible(true);
  FPrevButton = new Tqel_Button(this);
  FPrevButton->SetBounds(30, 310, 25, 25);
  FPrevButton->Picture = UiPicIndex("map011");
  FPrevButton->SetVisible(true);
  FPrevButton->OnPress = [this] { PreviousClick(); };
  FNextButton = new Tqel_Button(this);
  FNextButton->SetBounds(545, 310, 25, 25);
  FNextButton->Picture = UiPicIndex("map012");
  FNextButton->SetVisible(true);
  FNextButton->OnPress = [this] { NextClick(); };
  FFrameTime = qel_NowTime;
  SetVisible(false);
}

Tqel_HorseForm::~Tqel_HorseForm() {
  if (qel_HorseForm == this) qel_HorseForm = nullptr;
}

int32_t Tqel_HorseForm::LoadHorses(const std::string& records) {
  FHorses = {};
  FFees = {};
  FCount = 0;
  for (size_t at = 0; at + kHorseRecordBytes <= records.size() && FCount < kStableRoom;
       at += kHorseRecordBytes) {
    THorseRecord h;
    h.Slot = static_cast<uint8_t>(records[at]);
    h.Kind = static_cast<uint8_t>(records[at + 1]);
    // A kind the kind table has no row for cannot be drawn or priced.
    if (h.Kind < 1 || h.Kind > kHorseKinds) continue;
    const size_t length = std::min<size_t>(static_cast<uint8_t>(records[at + 2]), kHorseNameBytes);
    h.Name = records.substr(at + 3, length);
    h.Stamina = Le16(records, at + 17);
    h.MaxStamina = Le16(records, at + 19);
    h.Tameness = static_cast<uint8_t>(records[at + 21]);
    FFees[static_cast<size_t>(FCount)] = HorseKinds()[h.Kind - 1u].ValueC;
    FHorses[static_cast<size_t>(FCount++)] = h;
  }
  FLowest = 0;
  FHighest = static_cast<uint8_t>(FCount > 0 ? FCount - 1 : 0);
  FIndex = 0;
  return FCount;
}

void Tqel_HorseForm::ShowStable() {
  FIndex = 0;
  SetVisible(true);
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
}

void Tqel_HorseForm::Claim() {
  if (FIndex < 0 || FIndex >= FCount) return;
  const int32_t fee = FFees[static_cast<size_t>(FIndex)];
  const int64_t money = qel_Role1 ? static_cast<int64_t>(qel_Role1->FMoney) : 0;
  if (fee >= 0 && money < fee) {
    PostNotice(PetGbk("钱不够"), 0);
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode159Sub6(FHorses[static_cast<size_t>(FIndex)].Slot);
}

void Tqel_HorseForm::PreviousClick() {
  if (FIndex > FLowest) --FIndex;
}

void Tqel_HorseForm::NextClick() {
  if (FIndex < FHighest) ++FIndex;
}

std::string Tqel_HorseForm::PageText() const {
  return std::to_string(FIndex + 1) + "/" + std::to_string(FCount);
}

void Tqel_HorseForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface) {
    const char* title[4] = {"领", "取", "马", "匹"};
    for (int i = 0; i < 4; ++i)
      qel_Chinese->DrawLargeText(Left + 136 + 100 * i, Top + 20, 0, kStableYellow, 0, 24, 24,
                                 PetGbk(title[i]), *qel_BackSurface, true);
  }
  if (FIndex < 0 || FIndex >= FCount) return;
  const THorseRecord& h = FHorses[static_cast<size_t>(FIndex)];
  struct Row {
    int32_t y;
    const char* label;
    std::string value;
  };
  const Row rows[] = {
      {100, "马匹姓名", h.Name},
      {130, "目前体力", std::to_string(h.Stamina)},
      {160, "最大体力", std::to_string(h.MaxStamina)},
      {190, "领取费用", std::to_string(FFees[static_cast<size_t>(FIndex)])},
      {220, "驯服度", std::to_string(h.Tameness)},
  };
  for (const Row& r : rows) {
    StableText(Left + 80, Top + r.y, kStableYellow, PetGbk(r.label));
    StableText(Left + 160, Top + r.y, kStableWhite, r.value);
  }
  const std::string page = PageText();
  StableText(Left + 515 - 8 * static_cast<int32_t>(page.size()), Top + 90, kStableWhite, page);
  if (qel_NowTime - FFrameTime > kHorseFrameMs) {
    FFrame = FFrame >= 6 ? 0 : FFrame + 1;
    FFrameTime = qel_NowTime;
  }
  int32_t sprite = HorseKinds()[h.Kind - 1u].FigureCode;
  const Tqel_Man* own = OwnMan();
  if (own && RidesSecondHorseSet(own->GetBodyFigure())) sprite += 6;
  if (qel_MainRole && qel_BackSurface)
    qel_MainRole->DrawNpcOnSurface(500, 320, this, sprite, 1, 5, FFrame, *qel_BackSurface,
                                   plat::TRect{}, 0);
}

void Tqel_HorseForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void RegisterHorseMessages(TClientRegistry& registry) {
  registry.AddSubRoute(172, kSubStable, kSubStable, &HandleStableList, "HandleStableList");
}

void FreeHorseForm() {
  Tqel_HorseForm* w = qel_HorseForm;
  if (!w) return;
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueShow(w);
    qel_MenuHandler->UnqueueHide(w);
    qel_MenuHandler->RemoveWindow(w);
  }
  qel_HorseForm = nullptr;
  delete w;
}
