#include "features/growth/use_force.h"

#include <string>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/map_object.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_UseForce* Morv_UseForce1 = nullptr;

namespace {

constexpr int32_t kEntryTop = 80, kEntryPitch = 20;
constexpr uint16_t kCureArt = 1002, kLightArt = 1305;

struct TForceEntry {
  const char* Label;
  int32_t X;
};

constexpr TForceEntry kEntries[] = {{"恢复精", 124},   {"恢复气", 124},   {"恢复神", 124},
                                    {"治内伤", 124},   {"施展轻功", 116}, {"内力冲穴", 116},
                                    {"内力逼毒", 116}, {"施展医术", 116}};

void SendForce(uint8_t action, uint32_t value = 0) {
  if (qel_MsgSender) qel_MsgSender->SendInnerForceAction(action, value);
}

void PickHealTarget() {
  Tqel_MapObject* o = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (o && o->ObjectClass == TMapObjectClass::Man) {
    const auto& man = *static_cast<Tqel_Man*>(o);
    if (OnlinePlayerOf(man.FRoleID)) SendForce(10, static_cast<uint32_t>(man.FRoleID));
  }
  if (qel_Cursor) qel_Cursor->Reset();
  if (Morv_UseForce1) Morv_UseForce1->CloseForm();
}

int32_t ArtLevel(const Tqel_Role& r, uint16_t art) {
  for (const KongfuSlot& k : r.FKongfu)
    if (k.KongfuId == art) return k.Level;
  return -1;
}

}  // namespace

int32_t TMorv_UseForce::CureNeed(int32_t level) {
  if (level >= 50 && level <= 99) return 60 - 10 * ((level - 50) / 10);
  return level == 100 ? 10 : 0;
}

TMorv_UseForce::TMorv_UseForce() {
  SetBounds(300, 95, 295, 326);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = UiPicIndex("cwugon2");
  FClose = new Tqel_Button(this);
  FClose->SetBounds(250, 13, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->OnPress = [this] { CloseForm(); };
  FClose->SetEnabled(true);
  FClose->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_UseForce::~TMorv_UseForce() {
  if (Morv_UseForce1 == this) Morv_UseForce1 = nullptr;
}

void TMorv_UseForce::AddOptionalEntries() {
  if (qel_Role1) {
    const Tqel_Role& r = *qel_Role1;
    if (r.CheckKongfuRequirement(kCureArt, 50, 2)) FCureEntry = ++FLastEntry;
    if (r.CheckKongfuRequirement(3803, 10, 2) || r.CheckKongfuRequirement(3843, 10, 2))
      FHealEntry = ++FLastEntry;
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_UseForce::CloseForm() {
  SetVisible(false);
  if (Morv_UseForce1 == this) Morv_UseForce1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

int32_t TMorv_UseForce::EntryAt(int32_t x, int32_t y) const {
  if (x < 116 || x > 204 || y < kEntryTop) return -1;
  const int32_t i = (y - kEntryTop) / kEntryPitch;
  if (i > FLastEntry || y > kEntryTop + kEntryPitch * i + 16) return -1;
  return i;
}

bool TMorv_UseForce::HasForce() {
  const Tqel_Role& r = *qel_Role1;
  if (static_cast<int64_t>(r.FInnerPower) >= static_cast<int64_t>(r.FInnerPowerRatio) * r.FInnerPowerMax / 300)
    return true;
  TellPlayerUtf8("内力不足");
  return false;
}

void TMorv_UseForce::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x - Left, y - Top);
  if (entry < 0 || !qel_Role1) return;
  FClicked = static_cast<uint16_t>(entry);
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  RunEntry(entry);
}

void TMorv_UseForce::RunEntry(int32_t entry) {
  Tqel_Role& r = *qel_Role1;
  if (entry == FHealEntry) {
    // A refusal closes the menu as every other entry does; only the armed
    // pick keeps it (hidden) for its callback.
    const char* refusal = nullptr;
    if (ArtLevel(r, 3803) >= 0 && ArtLevel(r, 3803) < 10)
      refusal = "10级以上才能使用";
    else if (r.TestKongfuLevel(2708, 1, 10))  // below level 10, or not known at all
      refusal = "必须搭配「一阳指」10级以上";
    else if (r.FEquippedKongfu[5] != 3803 && r.FEquippedKongfu[5] != 3843)
      refusal = "尚未装备九阴真经";
    else if (r.FEquippedKongfu[6] != 2708)
      refusal = "尚未装备一阳指";
    if (refusal) {
      TellPlayerUtf8(refusal);
      return CloseForm();
    }
    if (qel_Cursor) {
      qel_Cursor->SetKind(6);
      qel_Cursor->BeginPickTarget(&PickHealTarget);
    }
    TellPlayerUtf8("选择需要医治内伤的人");
    SetVisible(false);
    return;
  }
  switch (entry) {
    case 0:
    case 1:
    case 2:
      SendForce(static_cast<uint8_t>(entry + 2));
      break;
    case 3:
      if (r.FEquippedKongfu[5] == 0)
        TellPlayerUtf8("请在武功灯笼先指定使用内功");
      else if (HasForce())
        SendForce(6);
      break;
    case 4: {
      const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
      if (r.FHorseKind != 0 || (own && own->FHorse)) {
        TellPlayerUtf8("带马时无法使用");
      } else if (r.FInnerPower == 0) {
        TellPlayerUtf8("内力不足");
      } else if (r.FSpecialSkills[7].Level < 10) {
        TellPlayerUtf8("轻功等级不足");
      } else if (r.FEquippedKongfu[7] == kLightArt) {
        CloseForm();
        if (qel_MsgSender) qel_MsgSender->SendPlaceMemoryRequest(43, 0, 0);
        return;
      } else {
        SendForce(5);
      }
      break;
    }
    case 5:
    case 6:
      if (HasForce()) SendForce(static_cast<uint8_t>(entry + 2));
      break;
    case 7:
      r.StartMercyHealing();
      break;
    default:
      if (entry != FCureEntry) return;
      {
        const int32_t need = CureNeed(ArtLevel(r, kCureArt));
        if (r.FInnerPower < need) {
          TellPlayer(plat::Utf8ToGbk("内力需要 ") + std::to_string(need) + " " + plat::Utf8ToGbk("以上"));
        } else if (r.FEquippedKongfu[5] == kCureArt) {
          SendForce(11);
          TellPlayerUtf8("使用易筋经治疗气血失调");
          r.FInnerPower -= need;
        } else {
          TellPlayerUtf8("尚未装备易筋经");
        }
      }
      break;
  }
  CloseForm();
}

void TMorv_UseForce::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 100, Top + 35, 0, 1344, 0, 100, 24, plat::Utf8ToGbk("施展内功"),
                               *qel_BackSurface, true);
}

void TMorv_UseForce::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = EntryAt(handler.MouseX - Left, handler.MouseY - Top);
  for (int32_t i = 0; i <= FLastEntry && qel_Chinese && qel_BackSurface; ++i) {
    std::string label;
    int32_t x = 116;
    if (i < 8) {
      label = plat::Utf8ToGbk(kEntries[i].Label);
      x = kEntries[i].X;
    } else if (i == FCureEntry) {
      label = plat::Utf8ToGbk("易筋经");
      x = 124;
    } else {
      label = plat::Utf8ToGbk("点穴疗伤");
    }
    const bool on = i == hovered;
    qel_Chinese->DrawText(Left + x, Top + kEntryTop + kEntryPitch * i, 0, on ? 2016 : 31, on ? 0xF800 : 0,
                          100, 18, label, *qel_BackSurface, true);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_UseForce* OpenUseForceWindow() {
  if (!qel_MenuHandler) return nullptr;
  if (Morv_UseForce1) Morv_UseForce1->CloseForm();
  auto* w = new TMorv_UseForce();
  Morv_UseForce1 = w;
  qel_MenuHandler->AddWindow(w);
  w->AddOptionalEntries();
  return w;
}
