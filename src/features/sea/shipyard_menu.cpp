// The shipyard, harbour and ship market menu: its entries by menu and dock
// kind, the market's records, the role's checks before a ship is taken out
// or bought, and the requests of each entry.
#include "features/sea/shipyard_menu.h"

#include <algorithm>
#include <cstdio>

#include "app/stage_ctrl.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/new_boat.h"
#include "features/sea/sea_supply.h"
#include "features/sea/sea_world.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/member_lists.h"
#include "windows/lists/message_lists.h"
#include "world/man/man.h"
#include "world/role/role.h"

TMorv_MainSelForm* qel_MainSelForm = nullptr;

namespace {

constexpr uint8_t kMenuRowPitchByDock[6] = {21, 21, 63, 47, 95, 38};
constexpr uint32_t kMenuBuyShipMoney = 200000;
constexpr uint8_t kMenuBuyShipFishing = 5;
constexpr size_t kMenuFishingSkill = 9;  // life skill 10, 捕鱼
constexpr uint8_t kMenuMarketDock = 1;

std::string MenuGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The first 16 bytes of a market row (the name column) without the blanks
// that pad it.
std::string MenuNameColumn(const std::string& row) {
  std::string s = row.substr(0, std::min<size_t>(16, row.size()));
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  const size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

std::string MenuTrimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string MenuPadded(const std::string& s, size_t width, bool right) {
  if (s.size() >= width) return s;
  const std::string pad(width - s.size(), ' ');
  return right ? pad + s : s + pad;
}

void MenuMenuText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
                  const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 20, gbk, *qel_BackSurface, back == 0);
}

void MenuInstallPurchaseHooks() {
  TShipPurchaseHooks& h = ShipPurchaseHooks();
  h.ChosenStillForSale = [](std::string& name) {
    const TMorv_MainSelForm* m = qel_MainSelForm;
    if (!m || m->FSelected < 0 || m->FSelected >= m->RowCount()) return false;
    const size_t s = static_cast<size_t>(m->FSelected);
    if (m->FMarket[s].Ship != m->FChosenShip || MenuNameColumn(m->FRows[s]) != m->FChosenName)
      return false;
    name = m->FChosenName;
    return true;
  };
  h.NameEntered = [](bool ok, const std::string& text) {
    if (qel_MainSelForm) qel_MainSelForm->OnNameBoughtShip(ok, text);
  };
  h.BackToWindow = [] {
    if (qel_MainSelForm && qel_MenuHandler) {
      qel_MenuHandler->SetFocus(qel_MainSelForm);
      qel_MenuHandler->SetModal(true, qel_MainSelForm);
    }
  };
}

void MenuRemovePurchaseHooks() {
  TShipPurchaseHooks& h = ShipPurchaseHooks();
  h.ChosenStillForSale = nullptr;
  h.NameEntered = nullptr;
  h.BackToWindow = nullptr;
}

}  // namespace

std::string BoardingRefusal() {
  const Tqel_Man* own = sea::OwnMan();
  if (own && own->FPet) return MenuGbk("宠物不能带上船");
  if (own && own->FMercenary) return MenuGbk("佣兵不能带上船");
  if (qel_Role1 && qel_Role1->IsEscorting()) return MenuGbk("运镖不能上船");
  if (own && own->FHorse) return MenuGbk("带马不能上船");
  return std::string();
}

TMorv_MainSelForm::TMorv_MainSelForm(uint8_t menuKind, uint8_t dockKind)
    : FMenuKind(menuKind),
      FDockKind(dockKind),
      FRowPitch(kMenuRowPitchByDock[dockKind <= 5 ? dockKind : 0]),
      FFirstRow(menuKind == kShipMenuMarket ? 100 : 135),
      FTextColour(menuKind == kShipMenuYard      ? 31
                  : menuKind == kShipMenuHarbour ? 2047
                                                 : 65535),
      FHoverText(65535),
      FHoverBack(31) {
  SetBorderWidth(0);
  if (menuKind == kShipMenuMarket) {
    SetBounds(280, 15, 399, 507);
    FBackground = UiPicIndex("seaf17");
    FScrollBar = new TMorv_ScrollBar(this);
    FScrollBar->SetBounds(360, 87, 15, 360);
    FScrollBar->VisibleRows = 17;
    FScrollBar->SetVisibleAll(true);
  } else {
    SetBounds(280, 45, 335, 436);
    FBackground = UiPicIndex(menuKind == kShipMenuYard ? "seaf01" : "seaf06");
  }
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(296, 1, 23, 23);
  FCloseButton->Picture = UiPicIndex(menuKind == kShipMenuMarket ? "seaf20" : "seaf08");
  FCloseButton->OnPress = [this] { CloseForm(); };
  FCloseButton->SetVisible(true);
}

TMorv_MainSelForm::~TMorv_MainSelForm() {
  if (qel_MainSelForm == this) {
    qel_MainSelForm = nullptr;
    MenuRemovePurchaseHooks();
  }
}

bool TMorv_MainSelForm::ReadMarketRecord(TNetMsgReader& body) {
  if (body.Remaining() < 7) return false;
  const uint8_t ship = body.ReadByte();
  const uint8_t kind = body.ReadByte();
  if (kind < 1 || kind > 8) return false;
  const int32_t price = body.ReadInt32();
  const uint8_t n = body.ReadByte();
  if (body.Remaining() < n) return false;
  const std::string name = body.ReadBytes(n);
  char priceText[16];
  std::snprintf(priceText, sizeof priceText, "%10d", price);
  FRows.push_back(MenuPadded(name, 16, false) + "  " + MenuPadded(ShipKindName(kind), 10, false) +
                  priceText);
  FMarket.push_back({ship, price, n});
  return true;
}

void TMorv_MainSelForm::TakeModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_MainSelForm::FillAndShow(TNetMsgReader* body) {
  FRows.clear();
  FMarket.clear();
  const auto add = [this](std::initializer_list<const char*> entries) {
    for (const char* e : entries) FRows.push_back(MenuGbk(e));
  };
  if (FMenuKind == kShipMenuYard) {
    add({"造 新 船", "改    造", "修    理"});
  } else if (FMenuKind == kShipMenuHarbour) {
    if (FDockKind == 4) {
      add({"補    給", "修    理"});
    } else {
      add({"领船出海", "买    船", "賣    船", "補    給"});
      if (FDockKind == 5) add({"寄卖船只"});
    }
  } else {
    while (body && ReadMarketRecord(*body)) {
    }
    if (FScrollBar) FScrollBar->SetItemCount(RowCount());
    FItems = LoadShipItemFile();
    MenuInstallPurchaseHooks();
  }
  TakeModal();
}

void TMorv_MainSelForm::AddShipRow(TNetMsgReader& body) {
  if (FMenuKind != kShipMenuMarket) return;
  ReadMarketRecord(body);
  if (FScrollBar) FScrollBar->SetItemCount(RowCount());
}

void TMorv_MainSelForm::RemoveShipRow(uint8_t shipNumber) {
  if (FMenuKind != kShipMenuMarket) return;
  for (size_t i = 0; i < FMarket.size(); ++i) {
    if (FMarket[i].Ship != shipNumber) continue;
    FMarket.erase(FMarket.begin() + static_cast<std::ptrdiff_t>(i));
    FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(i));
    if (FSelected >= RowCount()) FSelected = -1;
    break;
  }
  if (FScrollBar) FScrollBar->SetItemCount(RowCount());
}

std::string TMorv_MainSelForm::ShipItemName(uint8_t code) const {
  const int i = FirstShipItemIndex(FItems, code);
  return i < 0 ? std::string() : FItems[static_cast<size_t>(i)].Name;
}

int32_t TMorv_MainSelForm::RowY(int32_t row) const {
  if (FMenuKind == kShipMenuMarket) {
    const int32_t first = FScrollBar ? FScrollBar->Position : 0;
    return Top + FFirstRow + 21 * (row - first);
  }
  return Top + FFirstRow + row * FRowPitch;
}

int32_t TMorv_MainSelForm::RowAt(int32_t x, int32_t y) const {
  const bool market = FMenuKind == kShipMenuMarket;
  const int32_t left = Left + (market ? 40 : 135), right = Left + (market ? 350 : 224);
  if (x < left || x >= right) return -1;
  const int32_t first = market && FScrollBar ? FScrollBar->Position : 0;
  const int32_t shown = market ? std::min(RowCount() - first, 17) : RowCount();
  for (int32_t r = first; r < first + shown; ++r) {
    const int32_t top = RowY(r);
    if (y >= top && y < top + 16) return r;
  }
  return -1;
}

void TMorv_MainSelForm::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  const bool market = FMenuKind == kShipMenuMarket;
  if (market) {
    MenuMenuText(Left + 40, Top + 60, 2047, 0, 100, MenuGbk("船名"));
    MenuMenuText(Left + 182, Top + 60, 2047, 0, 100, MenuGbk("等级"));
    MenuMenuText(Left + 310, Top + 60, 2047, 0, 100, MenuGbk("价钱"));
  }
  const int32_t first = market && FScrollBar ? FScrollBar->Position : 0;
  const int32_t shown = market ? std::min(RowCount() - first, 17) : RowCount();
  for (int32_t r = first; r < first + shown; ++r) {
    const bool lit = r == FHoverRow || r == FSelected;
    MenuMenuText(Left + (market ? 40 : 135), RowY(r), lit ? FHoverText : FTextColour,
                 lit ? FHoverBack : 0, market ? 350 : 144, FRows[static_cast<size_t>(r)]);
  }
}

void TMorv_MainSelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX, handler.MouseY);
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TMorv_MainSelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FSelected = row;
  Click(row);
}

void TMorv_MainSelForm::Click(int32_t row) {
  if (FMenuKind == kShipMenuYard) {
    CloseForm();
    if (row == 0) OpenNewBoatWindow();
    if (row == 1) sea::SendShip(9, {});
    if (row == 2) sea::SendShip(22, {});
    return;
  }
  if (FMenuKind == kShipMenuMarket) {
    const size_t r = static_cast<size_t>(row);
    FChosenShip = FMarket[r].Ship;
    FChosenName = MenuNameColumn(FRows[r]);
    sea::SendShip(68, std::string(1, static_cast<char>(FChosenShip)));
    return;
  }
  if (FDockKind == 4) {
    if (row == 0) {
      if (qel_SeaSupply) qel_SeaSupply->CloseWindow();
      if (qel_CtrlBoat) {
        TNetMsgReader none;
        OpenSeaSupply(kSupplySailing, none);
      } else {
        sea::SendShip(24, {});
      }
    } else {
      sea::SendShip(22, {});
    }
    CloseForm();
    return;
  }
  switch (row) {
    case 0: {
      const std::string refusal = BoardingRefusal();
      if (refusal.empty())
        sea::SendShip(11, {});
      else
        TellPlayer(refusal);
      CloseForm();
      return;
    }
    case 1: {
      if (!qel_Role1 || qel_Role1->FMoney < kMenuBuyShipMoney) return TellPlayerUtf8("钱不够");
      if (qel_Role1->FLifeSkills[kMenuFishingSkill].Level < kMenuBuyShipFishing)
        return TellPlayerUtf8("捕鱼技能不足");
      if (qel_TextInputForm)
        qel_TextInputForm->AskText(MenuGbk("请输入船名"), [](bool ok, const std::string& text) {
          if (qel_MainSelForm) qel_MainSelForm->OnBuyShipName(ok, text);
        });
      return;
    }
    case 2:
      sea::SendShip(27, {});
      CloseForm();
      return;
    case 3:
      sea::SendShip(24, {});
      CloseForm();
      return;
    case 4:
      CloseForm();
      FillChoiceListByMessage(255, 105, std::string());
      return;
    default:
      return;
  }
}

void TMorv_MainSelForm::OnBuyShipName(bool ok, const std::string& text) {
  if (ok && !text.empty()) {
    if (qel_StageCtrl && qel_StageCtrl->IsAcceptableName(text))
      sea::SendShip(51, text);
    else
      TellPlayerUtf8("请输入适当的文字");
  }
  CloseForm();
}

void TMorv_MainSelForm::OnNameBoughtShip(bool ok, const std::string& text) {
  if (!ok) {
    if (qel_MorvForm && qel_MenuHandler) {
      qel_MenuHandler->SetFocus(qel_MorvForm);
      qel_MenuHandler->SetModal(true, qel_MorvForm);
    }
    return;
  }
  if (MenuTrimmed(text).empty()) return;
  if (!qel_StageCtrl || !qel_StageCtrl->IsAcceptableName(text))
    return TellPlayerUtf8("请输入适当的文字");
  if (FSelected < 0 || FSelected >= RowCount()) return;
  const size_t s = static_cast<size_t>(FSelected);
  const uint8_t n = FMarket[s].NameLength;
  std::string data(1, static_cast<char>(FChosenShip));
  data += static_cast<char>(n);
  data += FRows[s].substr(0, std::min<size_t>(n, FRows[s].size()));
  data += text.substr(0, std::min<size_t>(16, text.size()));
  sea::SendShip(67, data);
  if (qel_MorvForm) qel_MorvForm->CloseForm();
  TakeModal();
}

void TMorv_MainSelForm::CloseForm() {
  if (FMenuKind == kShipMenuMarket && FDockKind == kMenuMarketDock) sea::SendShip(69, {});
  FRows.clear();
  FMarket.clear();
  if (qel_MainSelForm == this) {
    qel_MainSelForm = nullptr;
    MenuRemovePurchaseHooks();
  }
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

TMorv_MainSelForm& OpenShipMenu(uint8_t menuKind, uint8_t dockKind, TNetMsgReader* body) {
  if (qel_MainSelForm) qel_MainSelForm->CloseForm();
  auto* w = new TMorv_MainSelForm(menuKind, dockKind);
  qel_MainSelForm = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->FillAndShow(body);
  return *w;
}
