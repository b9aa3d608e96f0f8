#include "features/events/dota_store.h"

#include <string>

#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "windows/hud/small_buttons.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

TDosk_DotaStore* qel_DotaStore = nullptr;

namespace {

constexpr uint16_t kShopTitleColour = 0xFE04;
constexpr uint8_t kDotaShopRequest = 0xD1, kDotaBuySub = 0x03, kDotaSellSub = 0x0D;
constexpr int kDotaHeroSlots = 6;

uint16_t DotaShopMap() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

bool DotaInRange(uint16_t m, uint16_t a, uint16_t b) {
  return m >= a && m <= b;
}

void SendShopRequest(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

}  // namespace

std::string DotaGoodsFile(uint16_t map, uint8_t kind) {
  if (DotaInRange(map, 17011, 17090)) return "dat\\dthing2.tbl";
  if (map == 17128 || map == 17129 || DotaInRange(map, 17164, 17172) || map == 17174 ||
      map == 17175 || DotaInRange(map, 17316, 17333))
    return kind == 3 ? "dat\\dthing4.tbl" : "dat\\dthing3.tbl";
  if (map == 17339) return "dat\\dthing5.tbl";
  if (map == 17341) return "dat\\dthing6.tbl";
  return "dat\\dthing.tbl";
}

bool ParseDotaGoods(const std::string& bytes, std::vector<TDotaGoods>& goods) {
  goods.clear();
  if (bytes.size() < kDotaGoodsFileBytes) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  for (size_t i = 0; i < kDotaGoodsRecords; ++i) {
    const uint8_t* r = p + i * kDotaGoodsRecordBytes;
    TDotaGoods g;
    g.Code = static_cast<int16_t>(lebytes::U16(r, 0));
    g.Grade = r[3];
    g.Price = static_cast<int32_t>(lebytes::U32(r, 4));
    goods.push_back(g);
  }
  return true;
}

TDosk_DotaStore::TDosk_DotaStore(uint8_t kind) {
  SetBounds(277, 24, 383, 460);
  UseFrameSet2();
  Picture = UiPicIndex("psn001");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(320, 30, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseClick(); };
  FGoodsGrid = new TMorv_Grid(this);
  FGoodsGrid->SetBounds(64, 88, 200, 160);
  FGoodsGrid->SetBackgroundPic("market03");
  FGoodsGrid->Setup(4, 5, 1, 0);
  FGoodsGrid->OnClick = [this](uint16_t c, uint16_t, int32_t, int32_t, uint8_t, uint8_t g) {
    GoodsClick(c, g);
  };
  FHeroGrid = new TMorv_Grid(this);
  FHeroGrid->SetBounds(64, 260, 120, 80);
  FHeroGrid->SetBackgroundPic("Dota115");
  FHeroGrid->Setup(2, 3, 1, 0);
  FHeroGrid->OnClick = [this](uint16_t c, uint16_t, int32_t, int32_t, uint8_t, uint8_t g) {
    SlotClick(c, g);
  };
  FBuyTab = new Tqel_TabButton(this);
  FBuyTab->SetBounds(195, 285, 56, 30);
  FBuyTab->Picture = ScriptPicIndex("Buy004", "Buy004s");
  FBuyTab->SetVisible(true);
  FBuyTab->SetDown(true);
  FBuyTab->OnPress = [this] { BuyTabClick(); };
  FSellTab = new Tqel_TabButton(this);
  FSellTab->SetBounds(260, 285, 56, 30);
  FSellTab->Picture = ScriptPicIndex("Buy005", "Buy005s");
  FSellTab->SetVisible(true);
  FSellTab->OnPress = [this] { SellTabClick(); };
  SetVisible(false);
  // Without its table the shop opens with both grids empty; a table cut
  // short abandons the opening.
  std::string bytes;
  const std::string file = DotaGoodsFile(DotaShopMap(), kind);
  if (!plat::FileExists(qel_SharePath + file)) {
    FLoaded = true;
    return;
  }
  if (!plat::ReadWholeFile(qel_SharePath + file, bytes) || !ParseDotaGoods(bytes, FGoods)) {
    WriteErrorLogLine("battle shop: " + file + " is shorter than 48000 bytes");
    return;
  }
  FLoaded = true;
  // The goods are the first n records, n the number of goods: the tables
  // keep their goods together from the first record, and a record past
  // them is not for sale.
  size_t n = 0;
  for (const TDotaGoods& g : FGoods) n += g.Code != 0;
  for (size_t i = 0; i < n; ++i)
    if (const TDotaGoods& g = FGoods[i]; g.Code != 0)
      FGoodsGrid->AppendItem(1, static_cast<uint16_t>(g.Code), 0, g.Grade, 0);
  if (const Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1) {
    for (int k = 0; k < kDotaHeroSlots; ++k) {
      const THeroItemSlot s = hud->HeroSlot(k);
      FHeroGrid->AppendItem(1, s.Code, 0, s.Grade == 200 ? 199 : s.Grade, 0);
    }
  }
}

TDosk_DotaStore::~TDosk_DotaStore() {
  if (qel_DotaStore == this) qel_DotaStore = nullptr;
}

void TDosk_DotaStore::ShowModal() {
  SetVisible(true);
  // The battle bar leaves its item slots to the shop while it is open.
  if (dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->FShopMarker = 2;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TDosk_DotaStore::BuyTabClick() {
  FMode = 0;
  FBuyTab->SetDown(true);
  FSellTab->SetDown(false);
}

void TDosk_DotaStore::SellTabClick() {
  FMode = 1;
  FSellTab->SetDown(true);
  FBuyTab->SetDown(false);
}

void TDosk_DotaStore::GoodsClick(uint16_t code, uint8_t) {
  if (FMode == 1) return PostNoticeUtf8("次区只许「买」！");
  const Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
  if (!hud) return;
  for (const TDotaGoods& g : FGoods) {
    if (static_cast<uint16_t>(g.Code) != code) continue;
    if (g.Price > hud->HeroGold()) return PostNoticeUtf8("玩家身上无足够金额！");
    break;
  }
  for (int k = 0; k < kDotaHeroSlots; ++k) {
    if (hud->HeroSlot(k).Code != 0) continue;
    std::string body{static_cast<char>(kDotaShopRequest), static_cast<char>(kDotaBuySub)};
    lebytes::PutU16(body, code);
    SendShopRequest(body);
    return;
  }
}

void TDosk_DotaStore::SlotClick(uint16_t code, uint8_t grade) {
  if (FMode == 0) return PostNoticeUtf8("次区只许「卖」！");
  const Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
  if (!hud) return;
  for (int k = 0; k < kDotaHeroSlots; ++k) {
    const THeroItemSlot s = hud->HeroSlot(k);
    if (s.Code != code || s.Grade != grade) continue;
    std::string body{static_cast<char>(kDotaShopRequest), static_cast<char>(kDotaSellSub),
                     static_cast<char>(k + 1)};
    lebytes::PutU16(body, code);
    SendShopRequest(body);
    return;
  }
}

void TDosk_DotaStore::CloseClick() {
  if (qel_DotaStore == this) qel_DotaStore = nullptr;
  DropWindow(this, TCloseModal::Always);
  // The battle bar shows its item slots again once the shop is gone,
  // wherever it was opened.
  if (dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->FShopMarker = 0;
  if (DotaInRange(DotaShopMap(), 17011, 17090)) return;
  // Shut from the battle, the pending battle action goes with it and the
  // bar's command mode, set to stop when the shop opened, goes back.
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle())
    qel_BattleRoleService->CancelCommand();
  if (dosk_Warkind_19_Form1) dosk_Warkind_19_Form1->FCommandMode = 0;
}

void TDosk_DotaStore::Paint() {
  const int32_t x = Left, y = Top;
  DrawUiPicRect(Picture, x, y, plat::TRect{0, 0, 363, 280}, true);
  DrawUiPicRect(Picture, x, y + 270, plat::TRect{0, 360, 363, 483}, true);
  DrawUiPicRect(Picture, x + 64, y + 250, plat::TRect{50, 72, 285, 130}, true);
  DrawUiPicRect(Picture, 374, 284, plat::TRect{100, 34, 260, 110}, true);
  FGoodsGrid->Paint();
  FHeroGrid->Paint();
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x + 142, y + 58, 0, kShopTitleColour, 0, 180, 18,
                          plat::Utf8ToGbk("商  店"), *qel_BackSurface, true);
}

void TDosk_DotaStore::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

bool OpenDotaStore(uint8_t kind) {
  if (!qel_DotaStore) {
    auto* store = new TDosk_DotaStore(kind);
    if (!store->FLoaded) {
      delete store;
      return false;
    }
    qel_DotaStore = store;
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_DotaStore);
  }
  qel_DotaStore->ShowModal();
  return true;
}

void FollowDotaHeroSlot(const TDotaItemSlot& before, const TDotaItemSlot& after) {
  if (!qel_DotaStore || !qel_DotaStore->FHeroGrid) return;
  TMorv_Grid& grid = *qel_DotaStore->FHeroGrid;
  const auto shown = [](uint8_t count) { return count == 200 ? uint8_t{199} : count; };
  if (after.FItem == 0) {
    for (int32_t i = 0; i < kDotaHeroSlots; ++i) {
      TGridItem* r = grid.Record(0, i);
      if (r && r->ItemCode == before.FItem && r->Grade == shown(before.FCount)) {
        r->ItemCode = 0;
        r->Grade = 0;
        break;
      }
    }
    return;
  }
  grid.PutItem(1, after.FItem, 0, shown(after.FCount), 0);
}
