#include "windows/lists/travel_lists.h"

#include <algorithm>

#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_support.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/lists/list_choice_support.h"
#include "foundation/tables/place_tables.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "world/role/role_travel.h"
#include "world/world_services.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kTravelMemoryRequest = 0x99;
constexpr uint8_t kTravelRememberSub = 0x1F, kTravelTravelSub = 0x20;
constexpr uint16_t kTravelLightnessArt = 1305;
constexpr int kTravelLightnessAction = 5;
constexpr int32_t kTravelMemorySlots = 10;
constexpr uint16_t kTravelScrollA = 58117;
constexpr int32_t kTravelBattleExitMap = 1624;

// The role's art in use (FArtInUse) for the lightness menu is the art it
// has in use for the light-foot kind: the server confirms each choice of
// the martial-arts window into that slot, so no second copy is kept.
constexpr size_t kTravelLightFootSlot = 7;
uint16_t TravelArtInUse() {
  return qel_Role1 ? qel_Role1->FEquippedKongfu[kTravelLightFootSlot] : 0;
}

int32_t TravelCurrentMap() {
  return qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
}

void TravelAskRemember(int32_t tag, std::function<void(bool, int32_t)> answer) {
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(tag, lc::Gbk("您想记忆这个地点吗？"), std::move(answer));
}

}  // namespace

void OnPlaceArtChoice(TMorv_Form&, int32_t line) {
  if (line == 1) {
    if (!qel_Role1 || !qel_Role1->CanRememberPlace(TravelCurrentMap()))
      return TellPlayerUtf8("无法记忆这个地点");
    TravelAskRemember(1, [](bool ok, int32_t tag) {
      if (qel_Role1) qel_Role1->OnRememberPlaceConfirmed(ok, tag);
    });
  } else if (line == 2 && qel_MsgSender) {
    qel_MsgSender->SendPlaceMemoryRequest(kTravelTravelSub, 0, 0);
  }
}

void OnLightnessArtMenuChoice(TMorv_Form& list, int32_t line) {
  if (line == 1) {
    if (qel_MsgSender) qel_MsgSender->SendInnerForceAction(kTravelLightnessAction, 0);
    return;
  }
  if (line != 2 && line != 3) return;
  if (TravelArtInUse() != kTravelLightnessArt || cmd::Refused(kTravelLightnessAction))
    return;
  if (line == 3 && IsNoTravelMap(TravelCurrentMap())) return TellPlayerUtf8("此场景无法使用此物品");
  OpenMemoryPointList(std::string(1, static_cast<char>(line)) + lc::Name(list, 0));
}

void OnRememberSlotChosen(TMorv_Form& list, int32_t line) {
  if (line < 1 || line > kTravelMemorySlots) return;
  if (!qel_Role1 || !qel_Role1->CanRememberPlace(TravelCurrentMap()))
    return TellPlayerUtf8("无法记忆这个地点");
  TMorv_Form* target = &list;
  TravelAskRemember(line,
                    [target](bool ok, int32_t tag) { OnRememberSlotConfirmed(*target, ok, tag); });
}

void OnRememberSlotConfirmed(TMorv_Form&, bool ok, int32_t tag) {
  if (ok) lc::Send(lc::TBody().u8(kTravelMemoryRequest).u8(kTravelRememberSub).u8(tag));
}

void OnTravelSlotChosen(TMorv_Form&, int32_t line) {
  if (line < 1 || line > kTravelMemorySlots) return;
  if (qel_Role1) qel_Role1->FMemorySlot = static_cast<uint8_t>(line);
  lc::Send(lc::TBody().u8(kTravelMemoryRequest).u8(kTravelTravelSub).u8(line));
}

void OpenMemoryPointList(const std::string& data) {
  FillChoiceListByPrompt(0, 9, data);
}

namespace useaction {

TUseFlow PlaceMemoryMenu(TItemUse& u) {
  if (!qel_Role1 || !qel_Role1->CanUseTravelItemHere()) return TUseFlow::Stop;
  if (!qel_MorvForm) return TUseFlow::Stop;
  TMorv_Form& f = *qel_MorvForm;
  f.SetBounds(300, 200, 196, 144);
  f.FPicName = "add004";
  f.FTitle = lc::Gbk("乾坤诀");
  f.FTitleColor = 1344;
  f.FLargeTitle = true;
  f.FLineColor = 31;
  f.FLineIndent = 40;
  TMorv_Form* target = &f;
  f.OnLineClick = [target](int32_t line) { OnPlaceArtChoice(*target, line); };
  f.AddLine(lc::Gbk("1.记忆此地"));
  f.AddLine(lc::Gbk("2.使用乾坤诀"));
  f.ShowForm(1);
  if (qel_CommandForm) qel_CommandForm->FPending.Grade = u.Grade;
  if (qel_ControlForm) qel_ControlForm->FReturnItemCode = u.Code;
  HideInventoryWindow();
  return TUseFlow::Default;
}

TUseFlow TravelScroll(TItemUse& u) {
  // In the battle on map 1624 the scroll of 58117 is the way out.
  const bool battleExit = u.Code == kTravelScrollA && TravelCurrentMap() == kTravelBattleExitMap &&
                          qel_BattleRoleService && qel_BattleRoleService->InBattle();
  if (!qel_Role1 || (!battleExit && !qel_Role1->CanUseTravelItemHere())) return TUseFlow::Stop;
  const bool first = u.Code == kTravelScrollA;
  // The places offered in the drop-down's six categories; a dialog already
  // open asked someone else, and the scroll stays unused.
  const bool asked =
      AskDropDownText(TDropDownKind::Places, lc::Gbk("请选择欲到达之地点"),
                      [first](bool ok, const std::string& text) {
                        if (!qel_Role1) return;
                        if (first)
                          TeleportPlaceCallback1(*qel_Role1, ok, text);
                        else
                          TeleportPlaceCallback3(*qel_Role1, ok, text);
                      });
  if (!asked) return TUseFlow::Stop;
  if (qel_CommandForm) qel_CommandForm->FPending.Grade = u.Grade;
  if (qel_ControlForm) qel_ControlForm->FReturnItemCode = u.Code;
  HideInventoryWindow();
  return TUseFlow::Default;
}

}  // namespace useaction
