// Item uses that open a numbered prompt of the list dialog: the skill books
// (the life skills they raise), the crystal hammers (the crystals held),
// the storage boxes (their menu), the crystallising stone (the weapons it
// takes) and the items whose prompt carries their entry, grade or nothing.
// Each hides the inventory behind its list.
#include <string>

#include "windows/items/item_use.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_use_actions.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/chance_service.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace useaction {

namespace promptuse {

TUseFlow PromptAndHide(uint8_t kind, const std::string& data) {
  FillChoiceListByPrompt(0, kind, data);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace promptuse

// Items 28299..28305 open prompts 37..43 with their own number.
TUseFlow SkillBookList(TItemUse& u) {
  constexpr uint16_t kFirstBook = 28299;
  constexpr uint8_t kFirstPrompt = 37;
  const auto kind = static_cast<uint8_t>(kFirstPrompt + (u.Code - kFirstBook));
  return promptuse::PromptAndHide(kind, std::to_string(u.Code));
}

// Item 37136 knocks a crystal (prompt 27), 37137 changes one (prompt 28).
TUseFlow CrystalHammerList(TItemUse& u) {
  constexpr uint16_t kKnockHammer = 37136;
  // The hammer is used up by the request the list ends in: its bag entry
  // goes with the list, none when a slot's hammer has left the bags.
  const int32_t entry = TakeSlotEntry(u) ? u.Index : -1;
  return promptuse::PromptAndHide(u.Code == kKnockHammer ? 27 : 28, std::to_string(entry));
}

// Items 37122..37124: the box's menu (prompt 25), not in battle.
TUseFlow StorageBoxMenu(TItemUse& u) {
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) {
    TellPlayerUtf8("战斗中不能使用此物品");
    return TUseFlow::Stop;
  }
  return promptuse::PromptAndHide(25, std::to_string(u.Code));
}

// Item 63011: the weapons to crystallise (prompt 10).
TUseFlow CrystalliseStone(TItemUse&) {
  return promptuse::PromptAndHide(10, std::string());
}

// Item 58521: prompt 2 with its entry, not in battle.
TUseFlow EntryPromptOutsideBattle(TItemUse& u) {
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) {
    TellPlayerUtf8("战斗中不能使用此物品");
    return TUseFlow::Stop;
  }
  return promptuse::PromptAndHide(2, std::to_string(u.Index));
}

// Item 63036: prompt 11 with its grade and entry.
TUseFlow GradeAndEntryPrompt(TItemUse& u) {
  return promptuse::PromptAndHide(11, std::to_string(u.Grade) + "@" + std::to_string(u.Index));
}

// Item 63534: prompt 17, alone only.
TUseFlow PromptWithoutTeam(TItemUse&) {
  const Tqel_Man* own = OwnMan();
  if (own && own->FGroup) {
    TellPlayerUtf8("组队状态下不可使用此物品");
    return TUseFlow::Stop;
  }
  return promptuse::PromptAndHide(17, std::string());
}

// Item 37509, the slot machine's coupon: prompt 44; the server's answer
// reads which special item asked.
TUseFlow SlotMachineCoupon(TItemUse& u) {
  constexpr uint16_t kCoupon = 37509;
  ItemUseState().LastSpecialItem = kCoupon;
  // The box is the key of the treasure wheel's lucky mode; an open wheel
  // keeps the entry to open the next box from.
  if (qel_Role1) qel_Role1->FKeyItem = kCoupon;
  if (qel_ChanceGameService) qel_ChanceGameService->LuckyBoxUsed(u.Index);
  return promptuse::PromptAndHide(44, std::string());
}

}  // namespace useaction
