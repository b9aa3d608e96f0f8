#include "features/events/famous_war_shop.h"

#include <algorithm>
#include <utility>

#include "foundation/tables/fighter_tables.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"
#include "world/rules/shortcut_page_rules.h"

Tdosk_FamousSelNpc* dosk_FamousSelNpc1 = nullptr;
Tdosk_Famous_BuyItem* dosk_Famous_BuyItem1 = nullptr;

const std::array<FamousShopGoods, kFamousGoods> FamousShopTable = {{
    {28055, 50},
    {28056, 50},
    {28168, 150},
    {28173, 150},
    {28170, 200},
    {28202, 300},
    {28171, 150},
    {28172, 100},
}};

namespace {

constexpr uint8_t kShopWarRequest = 0x31, kShopWarNpc = 0x1C, kShopWarHire = 0x02,
                  kShopWarBuy = 0x03;
constexpr uint16_t kShopFirstRoleItem = 57999;  // role n is hired as item 57999 + n
constexpr size_t kShopNameBytes = 30;
constexpr uint32_t kShopSpriteStepMs = 150;
constexpr int kShopSpriteFrames = 7;  // frames 0..6
constexpr int32_t kShopCellWidth = 16;

std::string ShopGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int32_t ShopWarMoney() {
  return qel_Role1 ? qel_Role1->FWarMoney : 0;
}

void ShopSendWarNpc(uint8_t action, uint16_t value) {
  if (!qel_MsgSender) return;
  qel_MsgSender->SendPrebuilt(std::string{
      static_cast<char>(kShopWarRequest), static_cast<char>(kShopWarNpc), static_cast<char>(action),
      static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)});
}

void ShopText(int32_t x, int32_t y, int32_t text, int32_t back, int32_t wrap, int32_t line,
              const std::string& s, bool transparent = true, uint8_t style = 0) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, style, text, back, wrap, line, s, *qel_BackSurface, transparent);
}

void ShopLargeText(int32_t x, int32_t y, int32_t text, int32_t wrap, int32_t line,
                   const std::string& s, uint8_t style = 0) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, style, text, 0, wrap, line, s, *qel_BackSurface, true);
}

int32_t ShopByteWidth(const std::string& s) {
  return kShopCellWidth * static_cast<int32_t>(s.size());
}

bool ShopInside(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

const TFamousFighter& ShopRole(int role) {
  return Famous_NpcMartial()[static_cast<size_t>(role - 1)];
}

std::string ShopRoleName(int role) {
  if (role < 1 || role > kFamousRoles) return {};
  return ShopRole(role).HeroName;
}

// Cut at a character boundary: a lead byte never stays without its trail.
std::string ShopCutGbk(const std::string& s, size_t limit) {
  if (s.size() <= limit) return s;
  size_t i = 0;
  while (i < limit) {
    const size_t step = static_cast<uint8_t>(s[i]) >= 0x81 ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return s.substr(0, i);
}

Tqel_Button* ShopButton(Tqel_Form* parent, int32_t x, int32_t y, const char* pic,
                        TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, 56, 30);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

void ShowShopModal(Tqel_GrBasic* w) {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(w);
  qel_MenuHandler->SetModal(true, w);
}

}  // namespace

// ------------------------------------------------------------- role choice

Tdosk_FamousSelNpc::Tdosk_FamousSelNpc() {
  SetBounds(100, 60, 599, 422);
  Picture = UiPicIndex("merc02");
  FPrevPic = UiPicIndex("map013");
  FNextPic = UiPicIndex("map014");
  FFrameTime = qel_NowTime;
  FOkButton = ShopButton(this, 165, 350, "saf001", [this] { ConfirmRole(); });
  FCancelButton = ShopButton(this, 365, 350, "saf002", [this] { CloseWindow(); });
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_FamousSelNpc::~Tdosk_FamousSelNpc() {
  if (dosk_FamousSelNpc1 == this) dosk_FamousSelNpc1 = nullptr;
}

void Tdosk_FamousSelNpc::ShowModal() {
  ShowShopModal(this);
}

void Tdosk_FamousSelNpc::ConfirmRole() {
  if (FClosed || FSelected < 1 || FSelected > kFamousRoles) return;
  if (ShopWarMoney() < ShopRole(FSelected).Price) return TellPlayer(ShopGbk("战利金金额不足"));
  ShopSendWarNpc(kShopWarHire, static_cast<uint16_t>(kShopFirstRoleItem + FSelected));
  CloseWindow();
}

void Tdosk_FamousSelNpc::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  if (dosk_FamousSelNpc1 == this) dosk_FamousSelNpc1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

int Tdosk_FamousSelNpc::RoleAt(int32_t x, int32_t y) const {
  for (int i = 1; i <= RowsOnPage(FPage); ++i) {
    const int role = i + 9 * (FPage - 1);
    const int32_t top = Top + 80 + 25 * i;
    if (ShopInside(x, y, Left + 80, top, Left + 80 + ShopByteWidth(ShopRoleName(role)),
                   Top + 96 + 25 * i))
      return role;
  }
  return 0;
}

void Tdosk_FamousSelNpc::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FPrevPic, 640, 140, plat::TRect{0, 0, 25, 25}, true);
  DrawUiPicRect(FNextPic, 640, 380, plat::TRect{0, 0, 25, 25}, true);
  ShopText(586, 155, 0xFFFF, 0, 40, 12, std::to_string(FPage) + "/3");
  ShopText(540, 420, 2016, 0, 100, 12, ShopGbk("累计战利金:") + std::to_string(ShopWarMoney()));
}

void Tdosk_FamousSelNpc::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShopLargeText(Left + 240, Top + 50, 0xFFE0, 132, 20, ShopGbk("名 门 之 战"));
  const bool selected = FSelected >= 1 && FSelected <= kFamousRoles;
  if (selected) {
    const TFamousFighter& r = ShopRole(FSelected);
    const std::string &name = r.HeroName, &skill = r.ArtName;
    ShopLargeText(390, 170, 2016, 12 * static_cast<int32_t>(name.size()), 20, name);
    ShopLargeText(460, 340, 64853, 12 * static_cast<int32_t>(skill.size()), 20, skill);
    ShopLargeText(400, 320, 64853, 96, 20, ShopGbk("比武特技"));
  }
  const int hovered = RoleAt(handler.MouseX, handler.MouseY);
  for (int i = 1; i <= RowsOnPage(FPage); ++i) {
    const int role = i + 9 * (FPage - 1);
    const int32_t y = Top + 80 + 25 * i;
    const std::string name = ShopRoleName(role);
    ShopText(Left + 80, y, role == hovered || role == FSelected ? 0xF800 : 0xFFE0, 0,
             ShopByteWidth(name), 12, name);
    ShopText(Left + 190, y, 0xFFFF, 0, 100, 12, std::to_string(ShopRole(role).Price));
  }
  ShopText(Left + 170, Top + 92, 64853, 0, 176, 12, ShopGbk("所需战利金:"));
  if (selected) {
    if (qel_NowTime - FFrameTime > kShopSpriteStepMs) {
      FFrame = static_cast<uint8_t>((FFrame + 1) % kShopSpriteFrames);
      FFrameTime = qel_NowTime;
    }
    const TFamousFighter& r = ShopRole(FSelected);
    if (qel_MainRole && qel_BackSurface)
      qel_MainRole->DrawNpcOnSurface(525, 300, this, r.FigureCode, 1, 4, FFrame, *qel_BackSurface,
                                     plat::TRect{0, 0, 0, 0}, 0);
    ShopText(460, 370, 0xFFFF, 0, 200, 20, "HP:" + std::to_string(r.Life));
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_FamousSelNpc::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (ShopInside(x, y, 640, 380, 665, 405)) {
    FPage = static_cast<uint8_t>(FPage == 3 ? 1 : FPage + 1);
  } else if (ShopInside(x, y, 640, 140, 665, 165)) {
    FPage = static_cast<uint8_t>(FPage == 1 ? 3 : FPage - 1);
  } else if (const int role = RoleAt(x, y); role > 0) {
    FSelected = static_cast<uint8_t>(role);
  }
}

// ------------------------------------------------------------- war shop

Tdosk_Famous_BuyItem::Tdosk_Famous_BuyItem() {
  SetBounds(220, 80, 357, 217);
  SetBorderWidth(8);
  Picture = UiPicIndex("amuse21");
  FOkButton = ShopButton(this, 110, 315, "saf001", [this] { Buy(); });
  FCancelButton = ShopButton(this, 265, 315, "saf002", [this] { CloseWindow(); });
  for (int i = 1; i <= kFamousGoods; ++i)
    FItemNames[static_cast<size_t>(i)] =
        ShopCutGbk(GetItemRecord(FamousShopTable[static_cast<size_t>(i - 1)].Item).Name.Text(),
                   kShopNameBytes);
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_Famous_BuyItem::~Tdosk_Famous_BuyItem() {
  if (dosk_Famous_BuyItem1 == this) dosk_Famous_BuyItem1 = nullptr;
}

void Tdosk_Famous_BuyItem::ShowModal() {
  ShowShopModal(this);
}

void Tdosk_Famous_BuyItem::Buy() {
  if (FClosed || FSelected < 1 || FSelected > kFamousGoods) return;
  const FamousShopGoods& g = FamousShopTable[static_cast<size_t>(FSelected - 1)];
  if (ShopWarMoney() < g.Price) return TellPlayer(ShopGbk("战利金金额不足"));
  // The goods take their shortcut slot at once; the server's answer is not
  // waited for.
  const ItemRecord& record = GetItemRecord(g.Item);
  AddToShortcutPages(static_cast<int16_t>(record.Code), 0, record.StandardGrade);
  ShopSendWarNpc(kShopWarBuy, g.Item);
  CloseWindow();
}

void Tdosk_Famous_BuyItem::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  if (dosk_Famous_BuyItem1 == this) dosk_Famous_BuyItem1 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

int Tdosk_Famous_BuyItem::RowAt(int32_t x, int32_t y) const {
  for (int i = 1; i <= kFamousGoods; ++i) {
    // The right end is measured from the column's edge (Left, Left + 200),
    // not from where the name starts: a name of four bytes or fewer has no
    // hot area at all.
    const bool leftColumn = i <= 4;
    const int32_t d = 35 * (leftColumn ? i : i - 4);
    const int32_t left = Left + (leftColumn ? 68 : 268);
    const int32_t right = Left + (leftColumn ? 0 : 200) + ShopByteWidth(FItemNames[static_cast<size_t>(i)]);
    if (ShopInside(x, y, left, Top + 53 + d, right, Top + 70 + d)) return i;
  }
  return 0;
}

void Tdosk_Famous_BuyItem::Paint() {
  // The 357 x 217 picture drawn in six pieces that make the window wider
  // and taller than the picture.
  const struct {
    plat::TRect part;
    int32_t dx, dy;
  } pieces[] = {{{0, 0, 287, 162}, 0, 0},    {{200, 0, 357, 162}, 260, 0},
                {{0, 55, 287, 162}, 0, 160}, {{200, 55, 357, 162}, 260, 160},
                {{0, 55, 287, 217}, 0, 220}, {{200, 55, 357, 217}, 260, 220}};
  for (const auto& p : pieces) DrawUiPicRect(Picture, Left + p.dx, Top + p.dy, p.part, true);
}

void Tdosk_Famous_BuyItem::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  ShopLargeText(Left + 140, Top + 25, 0xFC00, 242, 12, ShopGbk("名 门 之 战"), 1);
  ShopText(Left + 50, Top + 60, 64853, 0, 200, 16, ShopGbk("物品:"), true, 1);
  ShopText(Left + 130, Top + 60, 64853, 0, 200, 16, ShopGbk("所需战利金:"), true, 1);
  ShopText(Left + 270, Top + 300, 31, 2016, 200, 16,
           ShopGbk("剩余战利金:") + std::to_string(ShopWarMoney()), false);
  const int hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int i = 1; i <= kFamousGoods; ++i) {
    const bool left = i <= 4;
    const int32_t d = 35 * (left ? i : i - 4);
    const int32_t x = Left + (left ? 68 : 268);
    const std::string& name = FItemNames[static_cast<size_t>(i)];
    const FamousShopGoods& g = FamousShopTable[static_cast<size_t>(i - 1)];
    if (qel_ItemPicDB && qel_BackSurface)
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, left ? Left + 20 : Left + 220,
                                  left ? Top + 35 + 36 * i : Top + 36 * i - 106, g.Item, true);
    int32_t text = 2113, back = 0;
    if (i == FSelected) {
      text = 2016;
      back = 0xF800;
    } else if (i == hovered) {
      text = 31;
      back = 2016;
    }
    ShopText(x, Top + 53 + d, text, back, ShopByteWidth(name), 16, name, back == 0);
    ShopText(x + 90, Top + 53 + d, 0xFFFF, 0, 100, 16, std::to_string(g.Price));
  }
  const int described = FSelected > 0 ? FSelected : hovered;
  if (described > 0) {
    ShopText(Left + 50, Top + 220, 31, 0, 200, 16, ShopGbk("物品说明:"));
    const uint16_t item = FamousShopTable[static_cast<size_t>(described - 1)].Item;
    ShopText(Left + 100, Top + 250, 31, 0, 200, 16, GetItemRecord(item).Description.Text());
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_Famous_BuyItem::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (const int row = RowAt(x, y); row > 0) FSelected = row;
}

// ------------------------------------------------------------- openers

void OpenFamousSelNpc() {
  if (dosk_FamousSelNpc1) return;
  dosk_FamousSelNpc1 = new Tdosk_FamousSelNpc();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_FamousSelNpc1);
  dosk_FamousSelNpc1->ShowModal();
}

void OpenFamousBuyItem() {
  if (dosk_Famous_BuyItem1) return;
  dosk_Famous_BuyItem1 = new Tdosk_Famous_BuyItem();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_Famous_BuyItem1);
  dosk_Famous_BuyItem1->ShowModal();
}

bool FamousSelNpcOpen() {
  return dosk_FamousSelNpc1 != nullptr;
}
bool FamousBuyItemOpen() {
  return dosk_Famous_BuyItem1 != nullptr;
}

void FreeFamousShopForms() {
  Tqel_Form* const forms[] = {dosk_FamousSelNpc1, dosk_Famous_BuyItem1};
  for (Tqel_Form* form : forms) {
    if (!form) continue;
    FreeWindowNow(form, TCloseModal::Always);
  }
}
