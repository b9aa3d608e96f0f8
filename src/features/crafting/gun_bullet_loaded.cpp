#include "features/crafting/gun_bullet_loaded.h"

#include <algorithm>
#include <string>

#include "foundation/tables/window_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/master_menus.h"
#include "world/role/role.h"

Tquov_GunBulletLoaded* qel_GunBulletLoaded = nullptr;

namespace {

constexpr uint8_t kGunLoadSub = 7, kGunUnloadSub = 8;
constexpr uint8_t kGunBagMode = 1, kGunMagazineMode = 2;
constexpr uint8_t kGunBulletBag = 3;
constexpr uint8_t kGunShotGrade = 200;

std::string GunText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

Tquov_GunBulletLoaded::Tquov_GunBulletLoaded() {
  SetBounds(160, 30, 570, 449);
  Visible = true;
  Enabled = true;
  PicIndex = UiPicIndex("lote06");
  for (int i = 0; i < 5; ++i) FCornerPics[i] = UiPicIndex("bullet0" + std::to_string(i + 1));
  FCellPic = UiPicIndex("itmcell");
  FTrackPic = UiPicIndex("itmscrl");
  FClose = new Tqel_Button(this);
  FClose->SetBounds(525, 25, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->SetVisible(true);
  FClose->OnPress = [this] { Close(); };
  FBag = new TMorv_Grid(this);
  FBag->SetBounds(35, 202, 232, 168);
  FBag->SetBackgroundPic("market03");
  FBag->Visible = true;
  FBag->Setup(4, 5, 1, kGunBagMode);
  FBag->AttachScrollBar(TRect{205, 0, 27, 168}, "scr001", TRect{209, 5, 18, 20}, "scr002",
                        TRect{209, 144, 18, 20}, "scr003", TRect{206, 28, 24, 20}, 120, 4);
  FBag->OnDropIn = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return UnloadByDrop();
  };
  FBag->OnSwapOut = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return LoadByDisplace();
  };
  FBag->OnRightClick = [this](uint16_t item, uint16_t value, int32_t, int32_t index, uint8_t,
                              uint8_t grade) { LoadOne(item, value, index, grade); };
  FMagazine = new TMorv_Grid(this);
  FMagazine->SetBounds(387, 200, 44, 44);
  FMagazine->Visible = true;
  FMagazine->OnDropIn = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return LoadByDrop();
  };
  FMagazine->OnSwapOut = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return UnloadByDisplace();
  };
  FMagazine->OnRightClick = [this](uint16_t item, uint16_t value, int32_t, int32_t index, uint8_t,
                                   uint8_t grade) { UnloadOne(item, value, index, grade); };
  FLastRightClick = qel_NowTime;
}

Tquov_GunBulletLoaded::~Tquov_GunBulletLoaded() {
  if (qel_GunBulletLoaded == this) qel_GunBulletLoaded = nullptr;
}

const Rquov_GunInfo* Tquov_GunBulletLoaded::Gun() const {
  const std::vector<Rquov_GunInfo>& guns = CommandPanel().Guns;
  const int32_t n = CommandPanel().CurrentGun;
  if (n < 1 || static_cast<size_t>(n) > guns.size()) return nullptr;
  return &guns[static_cast<size_t>(n - 1)];
}

void Tquov_GunBulletLoaded::OpenWith(const int32_t* values, size_t count) {
  qel_GunBulletLoaded = this;
  CommandPanel().CurrentGun = count > 0 ? values[0] : 0;
  // The bullets of the bag.
  FBulletCount = 0;
  for (std::vector<TGridItem>& list : FBag->TabLists)
    std::fill(list.begin(), list.end(), TGridItem{});
  if (qel_Role1) {
    const int32_t n = std::clamp(qel_Role1->FBagLength[kGunBulletBag], 0, kBagSize);
    for (int32_t i = 0; i < n; ++i) {
      const BagEntry& e = qel_Role1->Bag(kGunBulletBag)[i];
      if (e.ItemCode != kBullet) continue;
      FBag->AppendItem(1, e.ItemCode, e.Value, e.Grade, 1);
      ++FBulletCount;
    }
  }
  // The magazine: a cell a shot of what the gun holds and may still take;
  // past three the cells scroll.
  const Rquov_GunInfo* gun = Gun();
  FCapacity = gun ? static_cast<uint8_t>(std::min(255, gun->Loaded + gun->Free)) : 0;
  if (FCapacity > 0) {
    FMagazine->Setup(static_cast<uint8_t>(std::min<int>(FCapacity, 4)), 1, 1, kGunMagazineMode);
    if (FCapacity > 3)
      FMagazine->AttachScrollBar(TRect{42, 0, 27, 168}, "scr001", TRect{46, 5, 18, 20}, "scr002",
                                 TRect{46, 144, 18, 20}, "scr003", TRect{43, 28, 24, 20}, 120, 4);
    for (uint8_t k = 0; gun && k < gun->Loaded; ++k)
      FMagazine->AppendItem(1, kBullet, 0, kGunShotGrade, 1);
  }
  FLastRightClick = qel_NowTime;
  Show();
}

void Tquov_GunBulletLoaded::Show() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_GunBulletLoaded::Close() {
  if (qel_GunBulletLoaded == this) qel_GunBulletLoaded = nullptr;
  DropWindow(this);
}

void Tquov_GunBulletLoaded::Send(uint8_t sub) const {
  const Rquov_GunInfo* gun = Gun();
  if (!gun || !qel_MsgSender) return;
  std::string payload =
      Tqel_MsgSender::PackInt16(gun->Item) + Tqel_MsgSender::PackInt16(gun->Value);
  payload.push_back(static_cast<char>(gun->Grade));
  qel_MsgSender->SendCode163(sub, payload);
}

// The gun's free space comes from its list record, which the server's
// answer to every move refreshes.
bool Tquov_GunBulletLoaded::GunFull() const {
  const Rquov_GunInfo* gun = Gun();
  if (gun && gun->Free != 0) return false;
  TellPlayer(GunText("你的枪枝已无法再装填子弹了"));
  return true;
}

bool Tquov_GunBulletLoaded::LoadByDrop() {
  if (GunFull()) return false;
  Send(kGunLoadSub);
  --FBulletCount;
  return true;
}

bool Tquov_GunBulletLoaded::UnloadByDisplace() {
  Send(kGunUnloadSub);
  ++FBulletCount;
  return true;
}

bool Tquov_GunBulletLoaded::UnloadByDrop() {
  Send(kGunUnloadSub);
  ++FBulletCount;
  return true;
}

bool Tquov_GunBulletLoaded::LoadByDisplace() {
  Send(kGunLoadSub);
  --FBulletCount;
  return true;
}

void Tquov_GunBulletLoaded::LoadOne(uint16_t item, uint16_t value, int32_t index, uint8_t grade) {
  if (qel_NowTime - FLastRightClick < kRightClickMs) return;
  if (GunFull()) return;
  Send(kGunLoadSub);
  --FBulletCount;
  FBag->RemoveItem(item, value, index, 1, grade);
  if (FMagazine->TabListCount() > 0) FMagazine->AppendItem(1, item, value, grade, 1);
  FLastRightClick = qel_NowTime;
}

void Tquov_GunBulletLoaded::UnloadOne(uint16_t item, uint16_t value, int32_t index, uint8_t grade) {
  if (qel_NowTime - FLastRightClick < kRightClickMs) return;
  Send(kGunUnloadSub);
  ++FBulletCount;
  FMagazine->RemoveItem(item, value, index, 1, grade);
  FBag->AppendItem(1, item, value, grade, 1);
  FLastRightClick = qel_NowTime;
}

void Tquov_GunBulletLoaded::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  DrawUiPic(FCornerPics[4], Left + 59, Top + 31, true);
  DrawUiPic(FCornerPics[0], Left + 11, Top + 11, true);
  DrawUiPic(FCornerPics[1], Left + 530, Top + 11, true);
  DrawUiPic(FCornerPics[2], Left + 11, Top + 408, true);
  DrawUiPic(FCornerPics[3], Left + 530, Top + 408, true);
  static constexpr int32_t kCellY[3][3] = {{200, 0, 0}, {200, 241, 0}, {200, 241, 283}};
  if (FCapacity >= 1 && FCapacity <= 3) {
    for (int k = 0; k < FCapacity; ++k)
      DrawUiPic(FCellPic, Left + 385, Top + kCellY[FCapacity - 1][k], true);
  } else if (FCapacity > 3) {
    for (int32_t y : {200, 242, 283, 325}) DrawUiPic(FCellPic, Left + 385, Top + y, true);
    DrawUiPic(FTrackPic, Left + 429, Top + 200, true);
  }
  FBag->Paint();
  if (FCapacity > 0) FMagazine->Paint();
}

void Tquov_GunBulletLoaded::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    plat::Surface& s = *qel_BackSurface;
    const Rquov_GunInfo* gun = Gun();
    const auto label = [&](int32_t x, int32_t y, const std::string& text) {
      qel_Chinese->DrawText(Left + x, Top + y, 0, 31, 0, 210, 20, text, s, true);
    };
    const std::string colon = ": ";
    label(44, 25, GunInfoLabels.At(1) + colon + (gun ? gun->Name : std::string()));
    label(271, 258, GunText("攻击范围") + colon + (gun ? gun->Range : std::string()));
    label(271, 288, GunInfoLabels.At(3) + colon + std::to_string(gun ? gun->Loaded : 0));
    label(271, 318, GunInfoLabels.At(4) + colon + std::to_string(gun ? gun->Free : 0));
    label(44, 178, GunText("剩余弹量") + colon + std::to_string(FBulletCount));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

namespace {

// Message 190 sub-codes 9 (a shot loaded) and 10 (a shot taken out): the
// gun's new item, value and grade. Its value tells the shots left (bits
// 2..7) and the shots loaded over its life (bits 10..15).
void HandleGunAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint16_t item = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  const int left = (value >> 2) & 63, loaded = value >> 10;
  TellPlayer(GunText(sub == 9 ? "装弹成功 目前剩余弹发" : "取弹成功 目前剩余弹发") +
            std::to_string(left) + GunText(" 已装过弹发") + std::to_string(loaded));
  if (qel_Role1) {
    if (sub == 9)
      qel_Role1->RemoveItem(Tquov_GunBulletLoaded::kBullet, 0, kGunShotGrade, 0);
    else
      qel_Role1->AddItem(Tquov_GunBulletLoaded::kBullet, 0, kGunShotGrade, 0);
  }
  TCommandPanelState& panel = CommandPanel();
  if (panel.CurrentGun < 1 || static_cast<size_t>(panel.CurrentGun) > panel.Guns.size()) return;
  Rquov_GunInfo& gun = panel.Guns[static_cast<size_t>(panel.CurrentGun - 1)];
  // The gun as it was leaves the bags and the gun as the server made it
  // comes in, as any new item does.
  const int bag = qel_Role1 ? Tqel_Role::BagOfItem(gun.Item) : 0;
  if (bag >= 1 && bag <= 4) {
    const BagEntry* entries = qel_Role1->Bag(bag);
    const int32_t n = std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize);
    for (int32_t i = 0; i < n; ++i) {
      const BagEntry& e = entries[i];
      if (e.ItemCode != gun.Item || e.Value != gun.Value || e.Grade != gun.Grade) continue;
      if (qel_Role1->RemoveItem(gun.Item, gun.Value, gun.Grade, EntryState(e)))
        qel_Role1->AddItem(item, value, grade, 0);
      break;
    }
  }
  gun.Item = item;
  gun.Value = value;
  gun.Grade = grade;
  gun.Loaded = static_cast<uint8_t>(left);
  // A gun loaded more often than its kind allows has no space left, not a
  // count that wrapped round.
  gun.Free = static_cast<uint8_t>(std::max(0, gun.Capacity - loaded));
}

void FreeGunWindow() {
  Tquov_GunBulletLoaded* w = qel_GunBulletLoaded;
  if (!w) return;
  qel_GunBulletLoaded = nullptr;
  FreeWindowNow(w);
}

}  // namespace

void RegisterGunBulletLoaded(TClientRegistry& registry) {
  registry.AddSubRoute(190, 9, 10, &HandleGunAnswer, "HandleGunAnswer");
  registry.AddWindowClass("Tquov_GunBulletLoaded", [] {
    auto* w = new Tquov_GunBulletLoaded();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeGunWindow);
}
