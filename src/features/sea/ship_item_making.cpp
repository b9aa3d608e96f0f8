// The part-making window: its list of makeable parts by pages of 13, the
// selected part's needs, making it oneself and hiring a player nearby.
#include "features/sea/ship_item_making.h"

#include <array>
#include <cstdio>

#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_chat.h"
#include "features/sea/sea_world.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/ground/ground_shared.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_DoShipItem* qel_DoShipItem = nullptr;

namespace {

constexpr int32_t kMakingPageRows = 13;
constexpr uint8_t kMakingNotMakeable = 66;

std::string MakingGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void MakingText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
                const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 18, gbk, *qel_BackSurface, back == 0);
}

Tqel_Button* MakingPictureButton(Tqel_Form* owner, const std::string& pic, int32_t l, int32_t t,
                                 int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(l, t, w, h);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

// The men a captain may hire: within 500 px left and right and 400 px up
// and down of the own man, at most 255.
int MakingCountMenAround() {
  if (!qel_Mans || !qel_Mans->MyRole) return 0;
  const int32_t x = qel_Mans->MyRole->FX, y = qel_Mans->MyRole->FY;
  uint8_t count = 0;
  std::array<int32_t, 256> ids{};
  qel_Mans->CollectMenAround(x - 500, y - 400, x + 500, y + 400, 255, count, ids);
  return count;
}

void MakingSetStockChatShown(bool on) {
  TMorv_BuildStock* s = qel_BuildStock;
  if (!s) return;
  if (s->FChatEditor) s->FChatEditor->SetVisible(on);
  s->FChannelButton->SetVisible(on);
  s->FRowARight->SetVisible(on);
  s->FRowBRight->SetVisible(on);
  if (on) s->HideRowBForKindOne();
}

}  // namespace

TMorv_DoShipItem::TMorv_DoShipItem() {
  SetBounds(200, 25, 399, 507);
  SetBorderWidth(0);
  FHire = MakingPictureButton(this, "seaf34", 115, 387, 64, 28, [this] { HireClick(); });
  FHire->Picture = ScriptPicIndex("seaf34", "seaf34s");
  FMake = MakingPictureButton(this, "seaf35", 225, 387, 64, 28, [this] { MakeClick(); });
  FMake->Picture = ScriptPicIndex("seaf35", "seaf35s");
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(317, 5, 23, 23);
  FClose->Picture = UiPicIndex("seaf20");
  // The window frees itself on the press.
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [this] { CloseWindow(); };
  FClose->SetVisible(true);
  FPageUp = MakingPictureButton(this, "seaf15", 51, 423, 39, 37, [this] { PageUp(); });
  FPageDown = MakingPictureButton(this, "seaf16", 310, 423, 39, 37, [this] { PageDown(); });
}

TMorv_DoShipItem::~TMorv_DoShipItem() {
  if (qel_DoShipItem == this) qel_DoShipItem = nullptr;
}

void TMorv_DoShipItem::Open() {
  FList.clear();
  if (qel_BuildShip)
    for (const ShipItemRecord& r : qel_BuildShip->FTable)
      if (r.Code != 0 && r.Code != kMakingNotMakeable && r.Durability != 0) FList.push_back(r);
  MakingSetStockChatShown(false);
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_DoShipItem::CloseWindow() {
  if (qel_BuildShip) {
    qel_BuildShip->FMaking = false;
    qel_BuildShip->FPreviewKey.clear();
  }
  if (qel_DoShipItem == this) qel_DoShipItem = nullptr;
  MakingSetStockChatShown(true);
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_DoShipItem::PageUp() {
  if (FOffset >= 1) FOffset -= kMakingPageRows;
  if (FOffset < 0) FOffset = 0;
}

void TMorv_DoShipItem::PageDown() {
  const int32_t last = static_cast<int32_t>(FList.size()) - 1;
  if (FOffset + 12 < last) FOffset += kMakingPageRows;
}

int32_t TMorv_DoShipItem::IndexAt(int32_t x, int32_t y) const {
  int32_t hit = -1;
  for (int32_t k = 0; k < kMakingPageRows; ++k) {
    const int32_t i = FOffset + k;
    if (i >= static_cast<int32_t>(FList.size())) break;
    const int32_t l = Left + 55, t = Top + 80 + 22 * k;
    const int32_t r = l + 8 * static_cast<int32_t>(FList[static_cast<size_t>(i)].Name.size());
    if (x >= l && x < r && y >= t && y < t + 16) hit = i;
  }
  return hit;
}

void TMorv_DoShipItem::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t i = IndexAt(x, y);
  if (i < 0) return;
  FSelected = i;
  if (qel_BuildShip) {
    char key[8];
    std::snprintf(key, sizeof key, "m%.3d", FList[static_cast<size_t>(i)].Code);
    qel_BuildShip->FPreviewKey = key;
  }
}

void TMorv_DoShipItem::Paint() {
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FList.size())) return;
  const ShipItemRecord& r = FList[static_cast<size_t>(FSelected)];
  const int32_t L = Left, T = Top;
  const uint16_t label = 0x07E0, value = 0xFFFF;
  MakingText(L + 160, T + 208, label, 0, 96, MakingGbk("耐久度："));
  MakingText(L + 224, T + 208, value, 0, 96, std::to_string(r.Durability));
  MakingText(L + 160, T + 228, label, 0, 96, MakingGbk("需要材料："));
  int32_t off = 0;
  for (size_t m = 0; m < 5; ++m) {
    if (r.MaterialCode[m] == 0) continue;
    MakingText(L + 240, T + 228 + off, value, 0, 160,
               GroundItemName(r.MaterialCode[m]) + "x" + std::to_string(r.MaterialCount[m]));
    off += 20;
  }
  if (r.Skill[0] != 0) {
    MakingText(L + 160, T + 228 + off, label, 0, 96, MakingGbk("需要技能："));
    for (size_t s = 0; s < 3; ++s) {
      if (r.Skill[s] == 0 || r.Skill[s] > 11) continue;
      MakingText(
          L + 240, T + 228 + off, value, 0, 160,
          LifeSkillNamesC.At(r.Skill[s]) + " " + std::to_string(r.SkillLevel[s]) + MakingGbk(" 级"));
      off += 20;
    }
  }
  if (r.Power != 0) {
    MakingText(L + 160, T + 228 + off, label, 0, 96, MakingGbk("影响动力："));
    MakingText(L + 240, T + 228 + off, value, 0, 96, std::to_string(r.Power));
    off += 20;
  }
  if (r.Load != 0) {
    MakingText(L + 160, T + 228 + off, label, 0, 96, MakingGbk("置入量："));
    MakingText(L + 224, T + 228 + off, value, 0, 96, std::to_string(r.Load));
  }
}

void TMorv_DoShipItem::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FHover = IndexAt(handler.MouseX, handler.MouseY);
  for (int32_t k = 0; k < kMakingPageRows; ++k) {
    const int32_t i = FOffset + k;
    if (i >= static_cast<int32_t>(FList.size())) break;
    const bool lit = i == FHover || i == FSelected;
    MakingText(Left + 55, Top + 80 + 22 * k, lit ? 0x07FF : 0xFFE0, lit ? 0x001F : 0, 160,
               FList[static_cast<size_t>(i)].Name);
  }
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

bool TMorv_DoShipItem::HasMaterialsAndSkills() const {
  const ShipItemRecord& r = FList[static_cast<size_t>(FSelected)];
  if (!qel_Role1) return false;
  for (size_t m = 0; m < 5; ++m) {
    if (r.MaterialCode[m] == 0) continue;
    if (!qel_Role1->TestItemCount(r.MaterialCode[m], 0, r.MaterialCount[m])) {
      TellPlayer(GroundItemName(r.MaterialCode[m]) + MakingGbk("原料不够"));
      return false;
    }
  }
  for (size_t s = 0; s < 3; ++s) {
    if (r.Skill[s] == 0 || r.Skill[s] > 11) continue;
    if (qel_Role1->FLifeSkills[r.Skill[s] - 1u].Level < r.SkillLevel[s]) {
      TellPlayer(LifeSkillNamesC.At(r.Skill[s]) + MakingGbk("技能不足"));
      return false;
    }
  }
  return true;
}

void TMorv_DoShipItem::MakeClick() {
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FList.size()) || !qel_BuildShip) return;
  if (qel_BuildShip->FOwnBuildSlot != 0) return;
  if (!HasMaterialsAndSkills()) return;
  std::string data;
  lebytes::PutI32(data, sea::OwnId());
  data += static_cast<char>(qel_BuildShip->FShip);
  data += static_cast<char>(FList[static_cast<size_t>(FSelected)].Code);
  lebytes::PutU32(data, 0);
  sea::SendShip(2, data);
  CloseWindow();
}

void TMorv_DoShipItem::HireClick() {
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FList.size())) return;
  if (MakingCountMenAround() == 0) return TellPlayerUtf8("码头附近无人可邀请");
  const std::string prompt = MakingGbk("请选择要帮你做「") +
                             FList[static_cast<size_t>(FSelected)].Name + MakingGbk("」物件的人？");
  const bool asked =
      AskDropDownText(TDropDownKind::MenAround, prompt, [](bool ok, const std::string& name) {
        if (qel_DoShipItem) qel_DoShipItem->AskSalary(ok, name);
      });
  // The helper is one of the men listed, never a typed name.
  if (asked && qel_DropDownTextInput) qel_DropDownTextInput->LockEditor();
}

void TMorv_DoShipItem::AskSalary(bool ok, const std::string& name) {
  if (!ok || name.empty() || !qel_TextInputForm) return;
  FBuilderName = name;
  qel_TextInputForm->AskNumber(MakingGbk("请输入你愿意付给") + name + MakingGbk("多少薪水？"), 0,
                               [](bool yes, int32_t amount) {
                                 if (qel_DoShipItem) qel_DoShipItem->SendHire(yes, amount);
                               });
}

void TMorv_DoShipItem::SendHire(bool ok, int32_t amount) {
  if (amount < 0) return CloseWindow();
  if (!ok || !qel_Players || !qel_BuildShip) return;
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FList.size())) return;
  const int i = qel_Players->IndexOfPlayerName(FBuilderName);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (!p) return;
  std::string data;
  lebytes::PutI32(data, p->FRoleId);
  data += static_cast<char>(qel_BuildShip->FShip);
  data += static_cast<char>(FList[static_cast<size_t>(FSelected)].Code);
  lebytes::PutU32(data, static_cast<uint32_t>(amount));
  sea::SendShip(2, data);
  CloseWindow();
}

void OpenShipItemMaking() {
  if (qel_DoShipItem) return;
  auto* w = new TMorv_DoShipItem();
  qel_DoShipItem = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->Open();
}
