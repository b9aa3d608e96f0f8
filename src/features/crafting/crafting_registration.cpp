// The crafting feature: its windows, the service through which item use,
// NPCs and the cursor reach them, and the answer to a tool use.
#include <memory>

#include "features/crafting/advanced_repair.h"
#include "features/crafting/area_map_form.h"
#include "features/crafting/category_picker.h"
#include "features/crafting/gold_stove.h"
#include "features/crafting/gun_bullet_loaded.h"
#include "features/crafting/inlay_form.h"
#include "features/crafting/inner_core.h"
#include "features/crafting/quiz_banner.h"
#include "features/crafting/radar_permits.h"
#include "features/crafting/recipe_form.h"
#include "features/crafting/skill_slot_messages.h"
#include "features/crafting/stone_maker.h"
#include "features/crafting/weapon_power_add.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "world/crafting_service.h"
#include "world/role/role.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/world_services.h"

namespace {

class TCraftingWindows : public TCraftingService {
 public:
  // The crafting windows do not outlive the game stage's world.
  ~TCraftingWindows() override {
    delete qel_ComChooseForm2;
    delete qel_ComChooseForm1;
    FreeSharedRecipeTable();
  }
  void OpenForTool(uint16_t listCode) override { OpenRecipeWindow(listCode); }
  void OpenPickerForTool(uint16_t tool) override { OpenCategoryPicker(tool); }
  void OpenMaterialStoreMenu() override { FillChoiceListByPrompt(0, 22, std::string()); }
  Tqel_GrBasic* RecipeWindow() const override { return qel_ComChooseForm2; }
  bool ContinueAutoCompose() override {
    TPelk_ComChooseForm2* w = qel_ComChooseForm2;
    if (!w || !w->FAuto) return false;
    // The item that opened the list is used again before each step.
    if (qel_MorvForm && qel_MorvForm->FItemIndex >= 0 && qel_Role1)
      qel_Role1->UseBagItem(3, qel_MorvForm->FItemIndex, 0);
    w->ComposeNext();
    return w->FAuto != 0;
  }
  void StopAutoCompose() override {
    if (qel_ComChooseForm2) qel_ComChooseForm2->FAuto = 0;
  }
  Tqel_GrBasic* FurnaceWindow() const override { return qel_GoldStoveForm; }
  void Tick() override { Tquov_GoldStoveForm::Tick(); }
  void ResumeFurnace(int32_t product) override { ResumeGoldStove(product); }
  void CloseFurnace() override { CloseGoldStove(); }
  void InterruptFurnace() override { InterruptRefining(); }
  void CloseRadarOfArea(uint16_t area) override { ::CloseRadarOfArea(area); }
  bool PermitWindowOpen() const override { return ::PermitWindowOpen(); }
  void OpenEquipmentPreview(int32_t row) override { ::OpenEquipmentPreview(row); }

 private:
  ServiceSlot<TCraftingService> FSlot{qel_CraftingService, this};
};

// Message 106: the server's answer to a tool use: two 16-bit values and a
// byte the client does not use, then the result. Result 2 is a failure;
// any other result lets the crafting windows show again. A body cut short
// of the result changes nothing.
void HandleToolUseResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadWord();
  body.ReadWord();
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  body.ReadRest();
  if (result == 2) {
    TellPlayerUtf8("使用工具失败");
    ToolUseFlag = 1;
    return;
  }
  ToolUseFlag = 0;
}

}  // namespace

void RegisterCrafting(TClientRegistry& registry) {
  registry.AddRoute(106, &HandleToolUseResult, "HandleToolUseResult");
  registry.AddWindowClass("TPelk_ComChooseForm2", [] {
    auto* w = new TPelk_ComChooseForm2();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TPelk_ComChooseForm1", [] {
    auto* w = new TPelk_ComChooseForm1();
    w->OpenForTool(41002);
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("TPelk_ListBox2", [] {
    // The picker with its drop-down open over OK and Cancel.
    auto* w = new TPelk_ComChooseForm1();
    qel_ComChooseForm1 = w;
    w->OpenForTool(45006);
    w->FListOpen = 1;
    w->SetVisible(true);
    return w;
  });
  // The crafting windows are reachable while the game stage's world lives.
  SetSceneObjectMaker("TCraftingWindows", [] { return std::make_shared<TCraftingWindows>(); });
  RegisterGoldStove(registry);
  RegisterStoneMaker(registry);
  RegisterAreaMap(registry);
  RegisterWeaponPowerAdd(registry);
  RegisterInlay(registry);
  RegisterRadarPermits(registry);
  RegisterGunBulletLoaded(registry);
  RegisterAdvancedRepair(registry);
  RegisterQuizBanner(registry);
  RegisterInnerCore(registry);
  RegisterSkillSlotMessages(registry);
}
