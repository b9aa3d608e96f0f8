#include "features/housing/home_buying_stall.h"

#include <algorithm>
#include <utility>

#include "features/housing/home_att_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_RegraterForm* qel_RegraterForm = nullptr;
Tquov_InPutQForm* qel_InPutQForm = nullptr;

namespace {

constexpr uint8_t kBuyingFamily = 188;
constexpr uint16_t kWantBlue = 0x001F, kWantYellow = 0xFFE0, kWantWhite = 0xFFFF, kWantRed = 0xF800;
constexpr int32_t kWantRowPitch = 27;
// The thumb's track beside the candidate list.
constexpr int32_t kWantThumbLow = 107, kWantThumbHigh = 306;

std::string WG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void WantText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk, int32_t back = 0,
              bool transparent = true) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 12 * static_cast<int32_t>(gbk.size()) + 12, 20,
                          gbk, *qel_BackSurface, transparent);
}

// The occupant of the current house: its tenant, or its owner without one.
bool IsStallOccupant() {
  const Tquov_homeHandle& h = EnsureHomeHandle();
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  return own != 0 && own == (h.FRenterId != 0 ? h.FRenterId : h.FOwnerId);
}

Tqel_Button* WantButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                        int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetEnabled(true);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

Tqel_Editor* WantEditor(Tqel_Form* parent, int32_t y) {
  auto* e = new Tqel_Editor(parent);
  e->SetBounds(15, y, 132, 18);
  e->SetMaxLength(16);
  e->SetFontColor(kWantYellow);
  e->SetVisible(true);
  return e;
}

struct TCodeRange {
  uint16_t first, last;
};
constexpr TCodeRange kWantableCodes[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049},
    {15001, 15072}, {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028},
    {20030, 20044}, {20046, 20046}, {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051},
    {22053, 22053}, {23001, 23030}, {24001, 24017}, {24019, 24024}, {25001, 25026}, {25028, 25041},
    {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061}, {27001, 27058}, {27068, 27078},
    {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143}, {29001, 29016},
    {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306},
    {40331, 40333}, {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813},
    {40822, 40826}, {40917, 40917}, {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017},
    {46001, 46012}, {48004, 48009}, {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017},
    {55001, 55048}, {55601, 55605}, {55701, 55717}};

// --- 188/17..23

// A 32-bit field with its top bit set ends the handling like a field past
// the end.
bool ReadStallI32(TNetMsgReader& body, int32_t& v) {
  if (body.Remaining() < 4) return false;
  v = body.ReadInt32();
  return v >= 0;
}

std::string StallItemName(uint16_t code) {
  return GetItemRecord(code).Name.Text();
}

}  // namespace

void HandleBuyingStallList(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (!qel_RegraterForm) {
    qel_RegraterForm = new Tquov_RegraterForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_RegraterForm);
  }
  // A 13th record, a record cut short or a negative price ends the
  // handling: the rows added so far stay, the window is not shown.
  while (!body.AtEnd()) {
    if (body.Remaining() < 9) return;
    const uint8_t key = body.ReadByte();
    const uint16_t code = body.ReadWord();
    const uint16_t quantity = body.ReadWord();
    int32_t total = 0;
    if (!ReadStallI32(body, total)) return;
    if (qel_RegraterForm->FWantedCount >= kWantedEntries) return;
    qel_RegraterForm->AddWanted(key, code, quantity, total);
  }
  return qel_RegraterForm->ShowStall();
}

void HandleBuyingRowAdded(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 6) return;
  const uint8_t result = body.ReadByte();
  const uint8_t key = body.ReadByte();
  const uint16_t code = body.ReadWord();
  const uint16_t quantity = body.ReadWord();
  int32_t money = 0;
  if (!ReadStallI32(body, money)) return;
  const uint32_t before = qel_Role1 ? qel_Role1->FMoney : 0;
  if (qel_RegraterForm)
    qel_RegraterForm->PostingAnswered(result, key, code, quantity, before,
                                      static_cast<uint32_t>(money));
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  return;
}

void HandleBuyingRowRemoved(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t key = body.ReadByte();
  int32_t money = 0;
  if (!ReadStallI32(body, money)) return;
  if (qel_RegraterForm) qel_RegraterForm->WithdrawAnswered(key);
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  return;
}

void HandleSoldToBuyingStall(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  int32_t money = 0;
  if (!ReadStallI32(body, money)) return;
  if (qel_Role1) qel_Role1->FMoney = static_cast<uint32_t>(money);
  return PostNotice(WG("被收购成功 收购总额已付款给你"));
}

void HandleBuyingStallRefused(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t reason = body.ReadByte();
  if (reason == 1) PostNotice(WG("你的物品数量不足 交易失败"));
  if (reason == 2) PostNotice(WG("主人身上物品超过负重 交易失败"));
  return;
}

void HandleBuyingStallPurchase(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  int32_t seller = 0, amount = 0;
  if (!ReadStallI32(body, seller) || body.Remaining() < 4) return;
  const uint16_t code = body.ReadWord();
  const uint16_t quantity = body.ReadWord();
  if (!ReadStallI32(body, amount)) return;
  const Tqel_Player* p =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(seller)) : nullptr;
  return PostNotice(WG("你要收购数量") + std::to_string(quantity) + WG("金额") +
                    std::to_string(amount) + WG("两的") + StallItemName(code) + WG("已成功向") +
                    (p ? p->GetName() : std::string()) + WG("收购"));
}

bool IsWantableItemCode(uint16_t code) {
  for (const TCodeRange& r : kWantableCodes)
    if (code >= r.first && code <= r.last) return true;
  return false;
}

std::string WantedListName(const std::string& name) {
  std::string out = name;
  const size_t size = name.size();
  // A name ending in the bracket or the bar stays whole.
  if (const int paren = Tquov_RegraterForm::TextPos(name, ")"); paren > 0) {
    if (static_cast<size_t>(paren) < size) out = name.substr(static_cast<size_t>(paren));
  } else if (const int bar = Tquov_RegraterForm::TextPos(name, "_"); bar > 0) {
    // From the second byte after the bar; a bar just before the end keeps
    // the name whole.
    if (static_cast<size_t>(bar) + 1 < size) out = name.substr(static_cast<size_t>(bar) + 1);
  }
  return out.substr(0, 12);
}

int Tquov_RegraterForm::TextPos(const std::string& text, const std::string& part) {
  if (part.empty() || part.size() > text.size()) return 0;
  const size_t at = text.find(part);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// --- the window

Tquov_RegraterForm::Tquov_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Picture = UiPicIndex("home10");
  auto* close = new Tqel_Button(this);
  close->SetBounds(463, 36, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetEnabled(true);
  close->SetVisible(true);
  close->OnPress = [this] { CloseClick(); };
  // A page up from a thumb position short of a page stops at the first
  // row: a row before the list has nothing to show.
  WantButton(this, "pad002", 356, 83, 16, 20, [this] {
    if (FFirstRow >= 1) FFirstRow = std::max(0, FFirstRow - kWantedRowsShown);
    RecountRows();
    PlaceThumb();
  });
  WantButton(this, "pad003", 356, 329, 16, 20, [this] {
    if (FFirstRow < static_cast<int>(FCandidates.size()) - kWantedRowsShown)
      FFirstRow += kWantedRowsShown;
    RecountRows();
    PlaceThumb();
  });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(351, kWantThumbLow, 10, 10);
  FThumb->Direction = 1;
  FThumb->SetMinPos(kWantThumbLow);
  FThumb->SetMaxPos(kWantThumbHigh);
  FThumb->Picture = UiPicIndex("scr003");
  FThumb->SetVisible(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 2; ++c) {
      auto* s = new Tquov_FurnitureItemImage(this, c, r);
      s->SetBounds(403 + 40 * c, 88 + 40 * r, 36, 36);
      s->SetVisible(true);
      FSlots[static_cast<size_t>(r * 2 + c)] = s;
    }
  Tquov_homeHandle& h = EnsureHomeHandle();
  h.FSlotMode = 2;
  h.FSlotListReady = 1;
  ClearCandidates();
  SetEnabled(true);
  SetVisible(false);
}

Tquov_RegraterForm::~Tquov_RegraterForm() {
  if (qel_RegraterForm == this) qel_RegraterForm = nullptr;
}

void Tquov_RegraterForm::ClearCandidates() {
  FCandidates.clear();
  FWanted = {};
  FWantedCount = 0;
}

void Tquov_RegraterForm::AddWanted(uint8_t key, uint16_t code, int32_t quantity, int32_t total) {
  if (FWantedCount >= kWantedEntries) return;
  TWantedEntry& e = FWanted[FWantedCount++];
  e = TWantedEntry{};
  e.Key = key;
  e.Code = code;
  e.Quantity = quantity;
  e.Total = total;
}

void Tquov_RegraterForm::AddCandidate(const std::string& name, uint16_t code, int32_t price,
                                      uint8_t grade, uint16_t value) {
  if (FCandidates.size() >= kCandidatesMost) return;
  TWantedCandidate c;
  c.Name = name;
  c.Code = code;
  c.Value = value;
  c.Grade = grade;
  c.Price = price;
  FCandidates.push_back(std::move(c));
}

void Tquov_RegraterForm::BuildCandidates() {
  // Each showing lists the item table afresh: appending it again to a
  // list still open would list every item twice.
  FCandidates.clear();
  for (uint32_t i = 1; i <= qel_ItemCount && FCandidates.size() < kCandidatesMost; ++i) {
    const ItemRecord& r = qel_ItemTable[i];
    if (!IsWantableItemCode(r.Code) || (r.DropClass != 1 && r.DropClass != 2)) continue;
    AddCandidate(WantedListName(r.Name.Text()), r.Code, r.Price, r.StandardGrade, 0);
  }
  for (int w = 0; w < FWantedCount; ++w) {
    TWantedEntry& e = FWanted[static_cast<size_t>(w)];
    for (TWantedCandidate& c : FCandidates) {
      if (c.Code != e.Code) continue;
      c.WantedQuantity = e.Quantity;
      c.WantedTotal = e.Total;
      c.Posted = 1;
      e.Name = c.Name.substr(0, 10);
      e.Value = c.Value;
      e.Grade = c.Grade;
      e.Price = c.Price;
      break;
    }
  }
  MarkUsedKeys();
}

void Tquov_RegraterForm::MarkUsedKeys() {
  for (const TWantedCandidate& c : FCandidates) {
    if (!c.Posted) continue;
    for (int w = 0; w < FWantedCount; ++w) {
      const uint8_t key = FWanted[static_cast<size_t>(w)].Key;
      if (FWanted[static_cast<size_t>(w)].Code == c.Code && key >= 1 && key <= kWantedEntries)
        FKeys[key] = key;
    }
  }
}

uint8_t Tquov_RegraterForm::TakeFreeKey() {
  for (int k = 1; k <= kWantedEntries; ++k)
    if (FKeys[static_cast<size_t>(k)] == 0) {
      FKeys[static_cast<size_t>(k)] = k;
      return static_cast<uint8_t>(k);
    }
  return 0;
}

void Tquov_RegraterForm::PostingAnswered(uint8_t result, uint8_t key, uint16_t code,
                                         int32_t quantity, uint32_t moneyBefore,
                                         uint32_t moneyAfter) {
  if (result != 1) {
    if (key >= 1 && key <= kWantedEntries) FKeys[key] = 0;
    return;
  }
  if (FWantedCount >= kWantedEntries) return;
  const int32_t total = static_cast<int32_t>(moneyBefore - moneyAfter);
  AddWanted(key, code, quantity, total);
  TWantedEntry& e = FWanted[FWantedCount - 1];
  for (const TWantedCandidate& c : FCandidates)
    if (c.Code == code) {
      e.Name = c.Name.substr(0, 10);
      e.Value = c.Value;
      e.Grade = c.Grade;
      e.Price = c.Price;
    }
  if (FSelected >= 0 && FSelected < static_cast<int>(FCandidates.size())) {
    TWantedCandidate& c = FCandidates[static_cast<size_t>(FSelected)];
    c.Posted = 1;
    c.WantedQuantity = quantity;
    c.WantedTotal = total;
  }
}

void Tquov_RegraterForm::WithdrawAnswered(uint8_t key) {
  const Tquov_homeHandle& h = EnsureHomeHandle();
  int at = -1;
  for (int w = 0; w < FWantedCount; ++w)
    if (FWanted[static_cast<size_t>(w)].Key == key) at = w;
  for (TWantedCandidate& c : FCandidates)
    if (c.Code == static_cast<uint16_t>(h.FWantedCode) && c.Posted) {
      c.WantedQuantity = 0;
      c.WantedTotal = 0;
      c.Posted = 0;
      break;
    }
  if (at >= 0) {
    for (int w = at; w + 1 < FWantedCount; ++w)
      FWanted[static_cast<size_t>(w)] = FWanted[static_cast<size_t>(w + 1)];
    FWanted[static_cast<size_t>(FWantedCount - 1)] = TWantedEntry{};
    --FWantedCount;
  }
  if (key >= 1 && key <= kWantedEntries) FKeys[key] = 0;
}

void Tquov_RegraterForm::RecountRows() {
  const int count = static_cast<int>(FCandidates.size());
  FScrollStep = StallScrollStep(count);
  FRowsListed = count < FFirstRow + kWantedRowsShown ? count : kWantedRowsShown;
}

int Tquov_RegraterForm::RowsDrawn() const {
  return std::min(FRowsListed, kWantedRowsShown);
}

void Tquov_RegraterForm::ThumbMoved() {
  const int count = static_cast<int>(FCandidates.size());
  if (count <= kWantedRowsShown) return;
  FFirstRow =
      (count - kWantedRowsShown) * (FThumb->Top - kWantThumbLow) / (kWantThumbHigh - kWantThumbLow);
  RecountRows();
}

void Tquov_RegraterForm::PlaceThumb() {
  const int count = static_cast<int>(FCandidates.size());
  FThumb->Top = count <= kWantedRowsShown
                    ? kWantThumbLow
                    : kWantThumbLow +
                          (kWantThumbHigh - kWantThumbLow) * FFirstRow / (count - kWantedRowsShown);
}

void Tquov_RegraterForm::ShowStall() {
  BuildCandidates();
  RecountRows();
  PlaceThumb();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_RegraterForm::CloseClick() {
  EnsureHomeHandle().FSlotMode = 1;
  if (qel_RegraterForm == this) qel_RegraterForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub29();
}

int Tquov_RegraterForm::PostedCount() const {
  int n = 0;
  for (const TWantedCandidate& c : FCandidates) n += c.Posted;
  return n;
}

int Tquov_RegraterForm::RowAt(int32_t x, int32_t y) const {
  for (int i = 0; i < RowsDrawn(); ++i) {
    const int32_t top = 87 + kWantRowPitch * i;
    if (x >= 134 && x < 224 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tquov_RegraterForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!IsStallOccupant()) return PostNotice(WG("你不是收购摊主人 无法点选此栏位"));
  if (PostedCount() >= kWantedEntries) return PostNotice(WG("你已经超过收购数量"));
  const int row = RowAt(x - Left, y - Top);
  if (row < 0) return;
  // A row past the list shows no item: there is nothing to post.
  const int entry = FFirstRow + row;
  if (entry >= static_cast<int>(FCandidates.size())) return;
  FSelected = entry;
  if (FCandidates[static_cast<size_t>(entry)].Posted)
    return PostNotice(WG("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"));
  if (!qel_InPutQForm) {
    qel_InPutQForm = new Tquov_InPutQForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_InPutQForm);
  }
  qel_InPutQForm->ShowModal();
}

void Tquov_RegraterForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("home20"), Left + 288, Top + 79, true);
  WantText(Left + 226, Top + 20, kWantBlue, WG("收购摊"));
  WantText(Left + 90, Top + 62, kWantYellow, WG("项目"));
  WantText(Left + 150, Top + 62, kWantYellow, WG("品    名"));
  WantText(Left + 235, Top + 62, kWantYellow, WG("数量"));
  WantText(Left + 276, Top + 62, kWantYellow, WG("金额"));
  // Rows past the list (a last page short of ten) show empty, with no
  // quantity and total.
  const TWantedCandidate none;
  for (int i = 0; i < RowsDrawn(); ++i) {
    const int entry = FFirstRow + i;
    const TWantedCandidate& c = entry < static_cast<int>(FCandidates.size())
                                    ? FCandidates[static_cast<size_t>(entry)]
                                    : none;
    const int32_t y = Top + 87 + kWantRowPitch * i;
    WantText(Left + 88, y, kWantWhite, std::to_string(entry + 1));
    if (i == FHoverRow)
      WantText(Left + 134, y, kWantYellow, c.Name, kWantRed, false);
    else
      WantText(Left + 134, y, c.Posted ? kWantYellow : kWantWhite, c.Name);
    WantText(Left + 235, y, kWantWhite, std::to_string(c.WantedQuantity));
    WantText(Left + 276, y, kWantWhite, std::to_string(c.WantedTotal));
  }
}

void Tquov_RegraterForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// --- the quantity dialog

Tquov_InPutQForm::Tquov_InPutQForm() {
  SetBounds(300, 200, 192, 192);
  SetBorderWidth(8);
  Picture = ScriptPicIndex("home13", "home13s");
  FQuantity = WantEditor(this, 48);
  FAmount = WantEditor(this, 118);
  FQuantity->OnEnter = [this](uint16_t, TShiftState) {
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FAmount);
  };
  FQuantity->OnTab = FQuantity->OnEnter;
  FAmount->OnTab = [this](uint16_t, TShiftState) {
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FQuantity);
  };
  FAmount->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  auto* ok = WantButton(this, "flw002", 25, 150, 48, 20, [this] { OkClick(); });
  ok->Picture = ScriptPicIndex("flw002", "flw002s");
  auto* cancel = WantButton(this, "flw003", 107, 150, 48, 20, [this] { CancelClick(); });
  cancel->Picture = ScriptPicIndex("flw003", "flw003s");
  SetEnabled(true);
  SetVisible(false);
}

Tquov_InPutQForm::~Tquov_InPutQForm() {
  if (qel_InPutQForm == this) qel_InPutQForm = nullptr;
}

bool Tquov_InPutQForm::IsAllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Tquov_InPutQForm::ShowModal() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(FQuantity);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_InPutQForm::CancelClick() {
  if (qel_InPutQForm == this) qel_InPutQForm = nullptr;
  DropWindow(this, TCloseModal::Always);
  // The stall's window is modal again under the dialog.
  if (qel_RegraterForm && qel_MenuHandler) qel_MenuHandler->SetModal(true, qel_RegraterForm);
}

void Tquov_InPutQForm::OkClick() {
  const std::string q = FQuantity->Text, a = FAmount->Text;
  // Digits only, and at most nine of them: what a 32-bit field can hold.
  if (q.empty() || a.empty() || !IsAllDigits(q) || !IsAllDigits(a) || q.size() > 9 ||
      a.size() > 9) {
    FQuantity->Clear();
    FAmount->Clear();
    return PostNotice(WG("请输入正确数字"));
  }
  const int32_t quantity = std::stoi(q), total = std::stoi(a);
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (money < static_cast<uint32_t>(total) || quantity > kWantedQuantityMost ||
      total > kWantedTotalMost)
    return PostNotice(
        WG("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"));
  Tquov_RegraterForm* stall = qel_RegraterForm;
  CancelClick();
  if (!stall || stall->FSelected < 0 ||
      stall->FSelected >= static_cast<int>(stall->FCandidates.size()))
    return;
  const uint8_t key = stall->TakeFreeKey();
  if (key == 0) return;
  std::string row;
  row += static_cast<char>(key);
  const uint16_t code = stall->FCandidates[static_cast<size_t>(stall->FSelected)].Code;
  row += static_cast<char>(code & 0xFF);
  row += static_cast<char>(code >> 8);
  row += static_cast<char>(quantity & 0xFF);
  row += static_cast<char>((quantity >> 8) & 0xFF);
  for (int shift = 0; shift < 32; shift += 8) row += static_cast<char>((total >> shift) & 0xFF);
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub17(row);
}

void Tquov_InPutQForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tquov_InPutQForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void RegisterBuyingStall(TClientRegistry& registry) {
  registry.AddSubRoute(kBuyingFamily, 17, &HandleBuyingStallList, "HandleBuyingStallList");
  registry.AddSubRoute(kBuyingFamily, 18, &HandleBuyingRowAdded, "HandleBuyingRowAdded");
  registry.AddSubRoute(kBuyingFamily, 19, &HandleBuyingRowRemoved, "HandleBuyingRowRemoved");
  registry.AddSubRoute(kBuyingFamily, 21, &HandleSoldToBuyingStall, "HandleSoldToBuyingStall");
  registry.AddSubRoute(kBuyingFamily, 22, &HandleBuyingStallRefused, "HandleBuyingStallRefused");
  registry.AddSubRoute(kBuyingFamily, 23, &HandleBuyingStallPurchase, "HandleBuyingStallPurchase");
  registry.AddWindowClass("Tquov_RegraterForm", [] { return new Tquov_RegraterForm(); });
  registry.AddWindowClass("Tquov_InPutQForm", [] { return new Tquov_InPutQForm(); });
  registry.AddGameStageEnd([] {
    for (Tqel_Form* f :
         {static_cast<Tqel_Form*>(qel_InPutQForm), static_cast<Tqel_Form*>(qel_RegraterForm)}) {
      if (!f) continue;
      FreeWindowNow(f);
    }
    qel_InPutQForm = nullptr;
    qel_RegraterForm = nullptr;
  });
}
