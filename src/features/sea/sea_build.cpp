// The build panel: device rows and counts, the choice that arms the zone
// editor or asks about the sluice gates, add and remove modes, and the
// two ways out.
#include "features/sea/sea_build.h"
#include "features/sea/sea_window_life.h"

#include <cstdio>

#include "features/sea/sea_depot.h"
#include "features/sea/sea_world.h"
#include "features/sea/sea_zone_edit.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"

TSea_Build* qel_SeaBuild = nullptr;

namespace {

constexpr const char* kBuildDeviceNames[kSeaDeviceKinds] = {"炮塔碉堡", "炮台", "水闸门", "大水雷", "小水雷"};
constexpr uint8_t kBuildDeviceTypes[kSeaDeviceKinds] = {kZoneTypeFort, kZoneTypeBattery, kZoneTypeGate,
                                                   kZoneTypeBigMine, kZoneTypeSmallMine};
constexpr uint16_t kBuildYellow = 0xFFE0, kBuildWhite = 0xFFFF, kBuildRed = 0xF800, kBuildBlue = 31, kBuildPointColour = 21;

void BuildText(int32_t x, int32_t y, uint16_t colour, uint16_t back, bool transparent, int32_t wrap,
          const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 16, gbk, *qel_BackSurface, transparent);
}

}  // namespace

uint8_t SeaDeviceType(int row) {
  return row >= 0 && row < kSeaDeviceKinds ? kBuildDeviceTypes[row] : uint8_t{kZoneTypeNone};
}

int SeaDeviceRowOfType(uint8_t type) {
  for (int i = 0; i < kSeaDeviceKinds; ++i)
    if (kBuildDeviceTypes[i] == type) return i;
  return -1;
}

TSea_Build::TSea_Build() {
  SetBounds(520, 85, 260, 350);
  SetBorderWidth(8);
  FBackground = UiPicIndex("seaedit");
  const auto button = [this](int32_t pic, int32_t l, int32_t t, int32_t w, int32_t h, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(l, t, w, h);
    b->Picture = pic;
    b->OnPress = std::move(press);
    b->SetVisible(true);
    return b;
  };
  FConfirmButton = button(UiPicIndex("yes001"), 26, 300, 48, 20, [this] { Confirm(); });
  FAddButton = button(ScriptPicIndex("org015", "org015s"), 74, 300, 48, 20, [this] { AddMode(); });
  FRemoveButton = button(ScriptPicIndex("bok010", "bok010s"), 122, 300, 48, 20, [this] { RemoveMode(); });
  FLeaveButton = button(UiPicIndex("yes002"), 170, 300, 48, 20, [this] { Leave(); });
  FPageUpButton = button(UiPicIndex("scr001"), 205, 20, 18, 20, [this] { PageUp(); });
  FPageDownButton = button(UiPicIndex("scr002"), 205, 240, 18, 20, [this] { PageDown(); });
  FPageUpButton->SetVisible(false);
  FPageDownButton->SetVisible(false);
  FillPage();
}

TSea_Build::~TSea_Build() {
  if (qel_SeaBuild == this) qel_SeaBuild = nullptr;
}

void TSea_Build::FillPage() {
  // Page 0 holds the five devices; page 1 is empty.
  for (size_t i = 0; i < FRows.size(); ++i)
    FRows[i] = FPage == 0 && i < kSeaDeviceKinds ? plat::Utf8ToGbk(kBuildDeviceNames[i]) : std::string();
}

void TSea_Build::LoadCounts(const std::string& body) {
  const auto* p = lebytes::Bytes(body);
  for (size_t at = 0; at + 7 <= body.size(); at += 7) {
    const uint16_t item = lebytes::U16(p, at);
    if (item < kFirstSeaDevice || item >= kFirstSeaDevice + kSeaDeviceKinds) continue;
    FCounts[static_cast<size_t>(item - kFirstSeaDevice)] = lebytes::U16(p, at + 5);
  }
}

std::string TSea_Build::DevicesPayload() const {
  std::string s;
  for (int i = 0; i < kSeaDeviceKinds; ++i) {
    lebytes::PutU16(s, static_cast<uint16_t>(kFirstSeaDevice + i));
    lebytes::PutU16(s, 0);
    lebytes::PutU8(s, 200);
    // The counts are the server's 16-bit numbers, changed by one a step.
    lebytes::PutU16(s, static_cast<uint16_t>(std::clamp(FCounts[static_cast<size_t>(i)], 0, 65535)));
  }
  return s;
}

void TSea_Build::ChangeCount(uint8_t type, int32_t delta) {
  const int row = SeaDeviceRowOfType(type);
  if (row >= 0) FCounts[static_cast<size_t>(row)] += delta;
}

void TSea_Build::ShowPanel() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(false, this);
}

void TSea_Build::HidePanel() {
  SetVisible(false);
}

void TSea_Build::CloseWindow() {
  if (qel_SeaBuild == this) qel_SeaBuild = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t TSea_Build::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 10; ++i)
    if (x >= Left + 40 && x < Left + Width + 40 && y >= Top + 45 + 25 * i && y < Top + 70 + 25 * i)
      return i;
  return -1;
}

void TSea_Build::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!qel_SeaZoneEdit || qel_SeaZoneEdit->FMode != 0) return;
  const int32_t row = RowAt(x, y);
  if (row >= 0) FSelected = row;
  if (FSelected < 0 || 10 * FPage + FSelected > 4) return;
  SelectKind();
}

void TSea_Build::SelectKind() {
  TVOLM_SeaZoneEdit* editor = qel_SeaZoneEdit;
  if (!editor) return;
  const int32_t index = 10 * FPage + FSelected;
  if (index >= 0 && index < kSeaDeviceKinds) {
    if (FCounts[static_cast<size_t>(index)] > 0) {
      editor->FType = kBuildDeviceTypes[index];
      editor->FArmed = true;
    } else {
      TellPlayerUtf8("装置不足");
    }
  }
  if (editor->FType == kZoneTypeGate) {
    HidePanel();
    if (qel_OKCancelForm)
      qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("要新增或修复水闸门吗"), [](bool ok, int32_t) {
        if (qel_SeaZoneEdit) qel_SeaZoneEdit->OnGateQuestion(ok);
      });
    return;
  }
  if (editor->FType != kZoneTypeNone) {
    HidePanel();
    const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : 0;
    const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
    editor->DrawShapeAt(mx, my);
    return;
  }
  FSelected = -1;
  editor->FArmed = false;
}

void TSea_Build::RightMouseDown(TShiftState, int32_t, int32_t) {
  TVOLM_SeaZoneEdit* editor = qel_SeaZoneEdit;
  // The sluice-gate question waits for its own answer.
  if (editor && editor->FType == kZoneTypeGate) return;
  if (editor) {
    editor->FType = kZoneTypeNone;
    editor->FArmed = false;
  }
  FSelected = -1;
  ShowPanel();
}

void TSea_Build::PageDown() {
  if (FPage == 1) return;
  ++FPage;
  FillPage();
}

void TSea_Build::PageUp() {
  if (FPage == 0) return;
  --FPage;
  FillPage();
}

void TSea_Build::Confirm() {
  if (qel_SeaZoneEdit) qel_SeaZoneEdit->SendLayout(DevicesPayload());
  TVOLM_SeaZoneEdit::EndEdit();
  CloseWindow();
}

void TSea_Build::Leave() {
  if (qel_MsgSender) qel_MsgSender->SendCode166(3, std::string());
  TVOLM_SeaZoneEdit::EndEdit();
  CloseWindow();
}

void TSea_Build::AddMode() {
  if (qel_SeaZoneEdit && qel_SeaZoneEdit->FMode != 0) qel_SeaZoneEdit->FMode = 0;
}

void TSea_Build::RemoveMode() {
  FSelected = -1;
  if (!qel_SeaZoneEdit) return;
  qel_SeaZoneEdit->FMode = 1;
  qel_SeaZoneEdit->FArmed = false;
  qel_SeaZoneEdit->FType = kZoneTypeNone;
}

void TSea_Build::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  const bool adding = !qel_SeaZoneEdit || qel_SeaZoneEdit->FMode == 0;
  FPageUpButton->SetVisible(adding);
  FPageDownButton->SetVisible(adding);
  const int32_t mx = qel_SeaZoneEdit ? qel_SeaZoneEdit->FMouseX : 0;
  const int32_t my = qel_SeaZoneEdit ? qel_SeaZoneEdit->FMouseY : 0;
  const int32_t vx = qel_MapCtrl ? qel_MapCtrl->FViewX : 0, vy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  BuildText(Left + 40, Top + 280, kBuildPointColour, 0, true, 200,
       plat::Utf8ToGbk("座标：") + std::to_string(vx + mx) + " " + std::to_string(vy + my));
  if (!adding) {
    BuildText(Left + 136, Top + 25, kBuildYellow, 0, true, 200, plat::Utf8ToGbk("拆除模式"));
    BuildText(Left + 72, Top + 45, kBuildYellow, 0, true, 200, plat::Utf8ToGbk("请点选设施来拆除"));
    return;
  }
  BuildText(Left + 136, Top + 25, kBuildYellow, 0, true, 200, plat::Utf8ToGbk("新增模式"));
  const int32_t hover = qel_MenuHandler ? RowAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY) : -1;
  for (int32_t i = 0; i < 10; ++i) {
    const std::string& name = FRows[static_cast<size_t>(i)];
    if (name.empty()) continue;
    char line[64];
    std::snprintf(line, sizeof line, "%-16s%4d", name.c_str(), FCounts[static_cast<size_t>(10 * FPage + i)]);
    BuildText(Left + 40, Top + 45 + 25 * i, kBuildWhite, 0, true, 200, line);
  }
  // The names again over their lines: the one under the mouse in red.
  for (int32_t i = 0; i < 10; ++i) {
    const std::string& name = FRows[static_cast<size_t>(i)];
    if (name.empty()) continue;
    BuildText(Left + 40, Top + 45 + 25 * i, i == hover ? kBuildRed : kBuildWhite, 0, true, 150,
              name);
  }
  if (FSelected >= 0 && FSelected < 10 && !FRows[static_cast<size_t>(FSelected)].empty())
    BuildText(Left + 40, Top + 45 + 25 * FSelected, kBuildWhite, kBuildBlue, false, 130,
              FRows[static_cast<size_t>(FSelected)]);
}

void TSea_Build::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

TSea_Build& EnsureSeaBuild() {
  if (!qel_SeaBuild) {
    qel_SeaBuild = new TSea_Build();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SeaBuild);
  }
  return *qel_SeaBuild;
}

void TakeSeaDeviceCounts(const std::string& body) {
  if (qel_InquireDepotForm) {
    qel_InquireDepotForm->LoadStock(body);
    qel_InquireDepotForm->ShowDepot();
    return;
  }
  EnsureSeaBuild().LoadCounts(body);
}
