// Item uses that open a window: the appearance window, the costume list
// and the learning-point reset of merchants. A refusal ends the use: it never goes on to the
// default by kind, which could use the item without its window.
#include <string>

#include "foundation/files/program_logs.h"
#include "gui/qel_cursor.h"
#include "windows/command_form.h"
#include "windows/costume_forms.h"
#include "windows/face_off_form.h"
#include "windows/item_use_actions.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace useaction {

TUseFlow AppearanceChange(TItemUse& u) {
  if (qel_Role1 && qel_Role1->TestItemCount(40785, 0, 1)) {
    UseNotice("请先卸下盟主令牌");
    return TUseFlow::Stop;
  }
  // A busy entry (its change already asked) opens nothing.
  if (!u.FromSlot() && u.State != 0) return TUseFlow::Stop;
  const Tqel_Man* own = OwnMan();
  if (!own) return TUseFlow::Stop;
  HideInventoryWindow();
  OpenFaceOffForm(own->GetFigureKind(), own->GetBodyFigure(), 1);
  return TUseFlow::Stop;
}

TUseFlow Costume(TItemUse& u) {
  if (qel_CommandForm) qel_CommandForm->FPending.Grade = u.Grade;
  // The list's OK empties the slot the item came from.
  if (u.FromSlot() && qel_Cursor) qel_Cursor->ItemSlot = u.Slot;
  const bool male = qel_Role1 && qel_Role1->FSex == 1;
  const uint8_t list = u.Code == 48018 ? (male ? 200 : 100) : static_cast<uint8_t>(u.Code - 58011);
  OpenCostumeList(list, 0);
  HideInventoryWindow();
  return TUseFlow::Stop;
}

TUseFlow LearnPointReset(TItemUse& u) {
  const Tqel_Man* own = OwnMan();
  const uint8_t body = own ? own->GetBodyFigure() : 0;
  if (!((body >= 11 && body <= 18) || (body >= 138 && body <= 145))) {
    // The refusal ends the use (the default by kind would use the item).
    UseNotice("使用条件不符");
    return TUseFlow::Stop;
  }
  // SEAM: the learning-point reset window of the sea's merchants comes
  // with its feature; the item is kept until it reports completion.
  WriteLogLine("item use: the learning-point reset of " + std::to_string(u.Code) +
               " waits for its window");
  HideInventoryWindow();
  return TUseFlow::Stop;
}

}  // namespace useaction
