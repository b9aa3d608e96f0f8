// The stalls and the text dialog with its drop-down: their messages, their
// window classes and what goes with the game stage.
#include <memory>

#include "features/economy/stall/stall_messages.h"
#include "features/economy/stall/stall_registration.h"
#include "features/economy/stall/stall_windows.h"
#include "features/economy/text_input_form.h"
#include "gui/client_registry.h"
#include "scene/scene_ctrl.h"
#include "world/man/stall_map_messages.h"

namespace {

template <typename W>
void AddStallClass(TClientRegistry& registry, const char* name) {
  registry.AddWindowClass(name, [] { return new W(); });
}

}  // namespace

void RegisterStalls(TClientRegistry& registry) {
  RegisterStallMessages(registry);
  qel_OwnPortableStallShown = [](bool shown) { PortableStall().SetUp = shown ? 1 : 0; };
  AddStallClass<TB_StallInOutItemForm>(registry, "TB_StallInOutItemForm");
  AddStallClass<TK_StallInOutItemForm>(registry, "TK_StallInOutItemForm");
  AddStallClass<TB_SetItemPriceForm>(registry, "TB_SetItemPriceForm");
  AddStallClass<TK_SetItemPriceForm>(registry, "TK_SetItemPriceForm");
  AddStallClass<TB_InputPriceForm>(registry, "TB_InputPriceForm");
  AddStallClass<TK_InputPriceForm>(registry, "TK_InputPriceForm");
  AddStallClass<TB_SetHawkString>(registry, "TB_SetHawkString");
  AddStallClass<TK_SetHawkString>(registry, "TK_SetHawkString");
  AddStallClass<TB_StallTradeForm>(registry, "TB_StallTradeForm");
  AddStallClass<TK_StallTradeForm>(registry, "TK_StallTradeForm");
  AddStallClass<Tdosk_InputEditForm_Money>(registry, "Tdosk_InputEditForm_Money");
  // The shared bases, each in the personal stall's setting.
  registry.AddWindowClass("TStallStockForm",
                          [] { return new TStallStockForm(TStallKind::Personal); });
  registry.AddWindowClass("TStallPriceForm",
                          [] { return new TStallPriceForm(TStallKind::Personal); });
  registry.AddWindowClass("TStallPriceEntryForm",
                          [] { return new TStallPriceEntryForm(TStallKind::Personal); });
  registry.AddWindowClass("TStallHawkForm",
                          [] { return new TStallHawkForm(TStallKind::Personal); });
  registry.AddWindowClass("TStallTradeForm",
                          [] { return new TStallTradeForm(TStallKind::Personal); });
  registry.AddWindowClass("TMorv_TextInputForm",
                          [] { return new TMorv_TextInputForm(TDropDownKind::Places); });
  registry.AddWindowClass("TMorv_TextInputPop", [] {
    auto* w = new TMorv_TextInputPop();
    w->SetVisible(true);
    return w;
  });
  // The windows and the waiting prices go with the game stage.
  registry.AddGameStageEnd([] {
    CloseAllStallWindows();
    PendingPriceList(TStallKind::Personal).clear();
    PendingPriceList(TStallKind::Portable).clear();
  });
  // The dialog's askers reach it while the game stage's world lives.
  SetSceneObjectMaker("TTextInputDialogs", [] { return std::make_shared<TTextInputDialogs>(); });
}
