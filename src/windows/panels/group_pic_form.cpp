#include "windows/panels/group_pic_form.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/stage_form_life.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

TPelk_GroupPicForm* qel_GroupPicForm = nullptr;

namespace {

constexpr int32_t kPortraitTop = 2;
constexpr int32_t kPortraitSize = 36;
constexpr int32_t kBarTop = 40, kBarBottom = 44;
constexpr uint16_t kLifeGreen = 0x07E0, kLifeRed = 0xF800, kLifeYellow = 0xFFE0;
constexpr uint16_t kTokenColour = 0xF800, kPortraitHintColour = 0xFFE0;

std::unique_ptr<TPelk_GroupPicForm>& StageGroupPicForm() {
  static std::unique_ptr<TPelk_GroupPicForm> form;
  return form;
}

const Tqel_Man* ManOf(int32_t roleId) {
  if (!qel_Mans) return nullptr;
  const int i = qel_Mans->IndexOfMan(roleId);
  return i >= 0 ? qel_Mans->GetMan(i) : nullptr;
}

bool InBattleScene() {
  return qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle;
}

}  // namespace

TPelk_GroupPicForm::TPelk_GroupPicForm() {
  Left = 0;
  Top = 0;
  SetShowHint(true);
  // Never shown or hidden: it draws whenever the player is in a party.
  Visible = true;
}

uint16_t TPelk_GroupPicForm::LifeColour(int32_t width) {
  if (width >= 27) return kLifeGreen;
  if (width <= 9) return kLifeRed;
  return kLifeYellow;
}

int32_t TPelk_GroupPicForm::GetLifeWidth(int32_t roleId) {
  const TBattleStateService* battle = qel_BattleStateService;
  if (!battle || roleId < 0) return 0;
  int32_t width = 0;
  for (int slot = 0; slot < battle->UnitSlots(); ++slot) {
    int32_t id = 0, life = 0, maxLife = 0;
    if (!battle->UnitLife(slot, id, life, maxLife) || id != roleId) continue;
    // Shared out over the maximum plus one, so that full life is a pixel
    // short of the whole bar; in 64 bits, so that a large life cannot
    // overflow. The caller caps it at the bar.
    const int64_t share = int64_t{maxLife} + 1;
    if (share <= 0) continue;
    width = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{life} * kLifeBarWidth / share, 0, INT32_MAX));
  }
  return width;
}

bool TPelk_GroupPicForm::IsTokenHolder(int32_t) {
  // In the event battles of kind 14 against opponent 1739700 the first four
  // entries of the battle's token list hold a token. The protocol names the
  // list (100 entries of 13 bytes) but no message or step that fills it, so
  // nobody holds one.
  return false;
}

void TPelk_GroupPicForm::DrawPortrait(const Tqel_Man* man, int32_t x) {
  if (!man || !qel_CachePicDB) return;
  const int32_t figure = man->GetFigureKind();
  if (figure == 0) return;
  const int32_t pic = figure >= 128 ? qel_CachePicDB->PortraitPic(1, 2, figure - 127)
                                    : qel_CachePicDB->PortraitPic(0, 2, figure);
  DrawUiPic(pic, x, kPortraitTop, false);
}

void TPelk_GroupPicForm::DrawBattleMarks(int32_t roleId, int32_t x) {
  const int32_t w = std::min(GetLifeWidth(roleId), kLifeBarWidth);
  if (w > 0 && qel_BackSurface)
    qel_BackSurface->FillRect(plat::Rect(x, kBarTop, x + w, kBarBottom), LifeColour(w));
  if (IsTokenHolder(roleId) && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x + 18, 21, 1, kTokenColour, 0, 16, 2, plat::Utf8ToGbk("令"),
                          *qel_BackSurface, true);
}

void TPelk_GroupPicForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  const Tqel_Group* party = qel_Groups ? qel_Groups->FOwnGroup : nullptr;
  if (!party) return;
  const int32_t n = std::min<int32_t>(party->FMemberCount, Tqel_Group::kMaxMembers);
  const bool battle = InBattleScene();
  // Slot 0 is the leader, slot k the member k - 1.
  auto roleOf = [&](int32_t k) { return k == 0 ? party->FLeaderID : party->FMemberIds[k - 1]; };
  for (int32_t k = 0; k <= n; ++k) {
    // A member without a figure keeps his slot, his hint and his bar.
    DrawPortrait(ManOf(roleOf(k)), SlotLeft(k));
    if (battle) DrawBattleMarks(roleOf(k), SlotLeft(k));
  }
  for (int32_t k = 0; k <= n; ++k) {
    const int32_t x = handler.MouseX, y = handler.MouseY;
    if (x < SlotLeft(k) || x >= 38 * k + 38 || y < kPortraitTop || y >= kPortraitSize + 2) continue;
    handler.Hovered = this;
    const Tqel_Man* man = ManOf(roleOf(k));
    Hint = man ? man->GetName() : std::string();
    break;
  }
}

void TPelk_GroupPicForm::ShowHint() {
  if (!qel_Chinese || !qel_BackSurface || !qel_MenuHandler) return;
  qel_Chinese->DrawText(qel_MenuHandler->MouseX + 10, qel_MenuHandler->MouseY + 20, 0,
                        kPortraitHintColour, 0, 160, 2, Hint, *qel_BackSurface, true);
}

void BuildGroupPicForm() {
  BuildStageForm(StageGroupPicForm(), qel_GroupPicForm);
}

void FreeGroupPicForm() {
  FreeStageForm(StageGroupPicForm(), qel_GroupPicForm);
}
