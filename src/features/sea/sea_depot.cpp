#include "features/sea/sea_depot.h"
#include "features/sea/sea_window_life.h"

#include <algorithm>

#include "features/sea/sea_zone.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"

TVOLM_InquireDepotForm* qel_InquireDepotForm = nullptr;

namespace {

constexpr const char* kDepotNames[5] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
constexpr uint8_t kDepotKinds[5] = {30, 40, 20, 50, 60};
constexpr uint16_t kDepotFirstItem = 49053;

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

TVOLM_InquireDepotForm::TVOLM_InquireDepotForm() {
  SetBounds(101, 45, 600, 360);
  SetBorderWidth(0);
  FBackground = UiPicIndex("alf001");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(559, 25, 17, 17);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { CloseDepot(); };
  FCloseButton->SetVisible(true);
  const auto page = [this](int32_t top, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(516, top, 17, 20);
    b->Picture = UiPicIndex(top < 100 ? "Scr001" : "Scr002");
    b->OnPress = std::move(press);
    b->SetVisible(true);
  };
  page(85, [this] { PageUp(); });
  page(307, [this] { PageDown(); });
  for (size_t i = 0; i < 5; ++i) FLines[i] = plat::Utf8ToGbk(kDepotNames[i]);
  CountPlaced(StoredSeaZoneData());
}

TVOLM_InquireDepotForm::~TVOLM_InquireDepotForm() {
  if (qel_InquireDepotForm == this) qel_InquireDepotForm = nullptr;
}

void TVOLM_InquireDepotForm::CountPlaced(const std::string& data) {
  if (data.size() < 2) return;
  const uint16_t count = lebytes::U16(lebytes::Bytes(data), 0);
  TSeaZoneRecord r;
  for (uint32_t i = 0; i < count; ++i) {
    if (!ReadSeaZoneRecord(data, 2 + kSeaZoneRecordSize * i, r)) break;
    for (size_t k = 0; k < 5; ++k)
      if (kDepotKinds[k] == r.Kind) ++FRecords[k].Placed;
  }
}

void TVOLM_InquireDepotForm::LoadStock(const std::string& body) {
  const auto* p = lebytes::Bytes(body);
  for (size_t at = 0; at + 7 <= body.size(); at += 7) {
    const uint16_t item = lebytes::U16(p, at);
    if (item >= kDepotFirstItem && item < kDepotFirstItem + 5)
      FRecords[static_cast<size_t>(item - kDepotFirstItem)].InDepot = lebytes::U16(p, at + 5);
  }
  BuildLines();
}

void TVOLM_InquireDepotForm::BuildLines() {
  for (size_t k = 0; k < 5; ++k) {
    TDepotRecord& r = FRecords[k];
    r.InAll = static_cast<uint16_t>(r.Placed + r.InDepot);
    if (r.InAll == 0) continue;
    FLines[k] = Padded(plat::Utf8ToGbk(kDepotNames[k]), 20) + Padded(std::to_string(r.InAll), 14) +
                Padded(std::to_string(r.InDepot), 14);
  }
}

void TVOLM_InquireDepotForm::PageDown() {
  if (FPage < 1) ++FPage;
}

void TVOLM_InquireDepotForm::PageUp() {
  if (FPage > 0) --FPage;
}

void TVOLM_InquireDepotForm::ShowDepot() {
  ShowSeaWindowModal(this);
}

void TVOLM_InquireDepotForm::CloseDepot() {
  if (qel_InquireDepotForm == this) qel_InquireDepotForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TVOLM_InquireDepotForm::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(Left + 130, Top + 88, 0, 0xFFE0, 0, 400, 16,
                        plat::Utf8ToGbk("物品名称        全部数量       剩余数量"), *qel_BackSurface, true);
  for (int32_t r = 0; r < 10; ++r) {
    const std::string& line = FLines[static_cast<size_t>(10 * FPage + r)];
    if (!line.empty())
      qel_Chinese->DrawText(Left + 130, Top + 110 + 22 * r, 0, 0xFFFF, 0, 320, 20, line, *qel_BackSurface, true);
  }
}

void TVOLM_InquireDepotForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenDepotInquiry() {
  if (!qel_InquireDepotForm) {
    qel_InquireDepotForm = new TVOLM_InquireDepotForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_InquireDepotForm);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode166(6, std::string());
}
