// The shared dialogs and core windows.
#include "gui/client_registry.h"
#include "windows/lists/event_lists.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/panels/costume_forms.h"
#include "windows/panels/face_off_form.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "windows/panels/back_music_form.h"
#include "windows/panels/jpg_anim.h"
#include "windows/hud/bird_button.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_form.h"
#include "windows/command/command_messages.h"
#include "windows/hud/control_form.h"
#include "windows/panels/group_pic_form.h"
#include "windows/panels/guide_forms.h"
#include "windows/items/item_form.h"
#include "windows/hud/info_form.h"
#include "windows/hud/info_form2.h"
#include "windows/items/item_info_form.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/dialogs/note_pop.h"
#include "windows/dialogs/option_forms.h"
#include "windows/items/save_stuff_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/panels/special_form.h"
#include "windows/hud/sys_form.h"
#include "windows/dialogs/talk_form.h"
#include "windows/chat/talker_pop.h"
#include "windows/dialogs/valent_note_pop.h"
#include "windows/windows_input.h"
#include "windows/map/world_map_form.h"
#include "windows/dialogs/morv_scroll_form.h"
#include "windows/dialogs/zuvy_air_light_list.h"
#include "windows/dialogs/zuvy_text_input_form.h"

void RegisterWindows(TClientRegistry& registry) {
  registry.SetWindowsInput(WindowsAreaInput());
  // The appearance windows are made on first use; they go with the game stage.
  registry.AddGameStageEnd([] {
    FreeFaceOffForm();
    FreeCostumeForms();
  });
  registry.AddWindowClass("Tqel_MessageForm", [] { return new Tqel_MessageForm(); });
  registry.AddWindowClass("Tqel_NewInfoForm", [] { return new Tqel_NewInfoForm(); });
  registry.AddWindowClass("Tqel_JoinRaceForm", [] { return new Tqel_JoinRaceForm(); });
  registry.AddWindowClass("Tqel_TextInputForm", [] { return new Tqel_TextInputForm(); });
  registry.AddWindowClass("Tzuvy_AirLightList", [] { return new Tzuvy_AirLightList(); });
  registry.AddWindowClass("Tqel_OKCancelForm", [] { return new Tqel_OKCancelForm(); });
  registry.AddWindowClass("THobb_NormalForm", [] { return new THobb_NormalForm(0); });
  registry.AddWindowClass("TMorv_OKCancelForm", [] { return new TMorv_OKCancelForm(); });
  registry.AddWindowClass("TMorv_Form", [] { return new TMorv_Form(); });
  registry.AddWindowClass("Tzuvy_FaceOffForm", [] { return new Tzuvy_FaceOffForm(); });
  registry.AddWindowClass("TDosk_FaceOffForm", [] { return new TDosk_FaceOffForm(); });
  registry.AddWindowClass("TDosk_FaceOffForm2", [] { return new TDosk_FaceOffForm2(); });
  registry.AddWindowClass("Tdosk_SaveStuffForm", [] { return new Tdosk_SaveStuffForm(); });
  registry.AddWindowClass("Tquov_CutBBInfoForm", [] { return new Tquov_CutBBInfoForm(); });
  registry.AddWindowClass("Tquov_CastrateInfo", [] { return new Tquov_CastrateInfo(); });
  registry.AddWindowClass("TValentNotePop", [] {
    auto* w = new TValentNotePop();
    w->BuildScrollControls();
    w->FDetailLines.assign(20, "detail");
    w->ShowDetail();
    return w;
  });
  registry.AddWindowClass("Tqel_NoteForm", [] { return new Tqel_NoteForm(); });
  registry.AddWindowClass("TB_SetBackMusicForm", [] { return new TB_SetBackMusicForm(); });
  registry.AddWindowClass("TB_JPGAnim", [] { return new TB_JPGAnim(0); });
  registry.AddWindowClass("TMorv_NotePop", [] {
    auto* w = new TMorv_NotePop();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("Tqel_NoteForm2", [] {
    auto* w = new Tqel_NoteForm2();
    w->SetVisible(true);
    for (int i = 0; i < 6; ++i) w->AddLine(std::string(40, 'a'), static_cast<uint8_t>(20 + i), i);
    w->AddTicker("ticker", 1);
    return w;
  });
  registry.AddWindowClass("Tqel_TalkForm", [] { return new Tqel_TalkForm(); });
  registry.AddWindowClass("Tqel_TalkerPop", [] {
    auto* w = new Tqel_TalkerPop();
    w->SetVisible(true);
    w->AddTalker(1, "partner");
    return w;
  });
  registry.AddWindowClass("Tqel_SelectTalkerForm", [] {
    auto* w = new Tqel_SelectTalkerForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddWindowClass("Tzuvy_TextInputForm", [] { return new Tzuvy_TextInputForm(); });
  registry.AddWindowClass("Tqel_ControlForm", [] { return new Tqel_ControlForm(); });
  registry.AddWindowClass("Tqel_ChannelPop", [] { return new Tqel_ChannelPop(); });
  registry.AddWindowClass("Tqel_ChannelForm", [] { return new Tqel_ChannelForm(); });
  registry.AddWindowClass("Tqel_ItemInfoForm", [] { return new Tqel_ItemInfoForm(); });
  registry.AddWindowClass("Tqel_ItemForm", [] {
    auto* w = new Tqel_ItemForm();
    w->Visible = true;
    return w;
  });
  registry.AddWindowClass("Tqel_CommandForm", [] {
    auto* w = new Tqel_CommandForm();
    w->Visible = true;
    return w;
  });
  registry.AddWindowClass("Tqel_InpowerForm", [] { return new Tqel_InpowerForm(); });
  registry.AddWindowClass("Tqel_ChgPasswdForm", [] { return new Tqel_ChgPasswdForm(); });
  registry.AddWindowClass("Tqel_DeleteRoleForm", [] { return new Tqel_DeleteRoleForm(); });
  registry.AddWindowClass("Tqel_SpecialForm", [] { return new Tqel_SpecialForm(); });
  registry.AddWindowClass("Tqel_SysForm", [] {
    auto* w = new Tqel_SysForm();
    w->Visible = true;
    return w;
  });
  registry.AddWindowClass("Tqel_InfoForm", [] {
    auto* w = new Tqel_InfoForm();
    w->Visible = true;
    w->Refresh();
    return w;
  });
  registry.AddWindowClass("Tqel_InfoForm2", [] {
    auto* w = new Tqel_InfoForm2();
    w->Visible = true;
    w->Refresh();
    return w;
  });
  registry.AddWindowClass("TPelk_GroupPicForm", [] { return new TPelk_GroupPicForm(); });
  registry.AddWindowClass("TPelk_MapForm", [] {
    auto* w = new TPelk_MapForm();
    w->Visible = true;
    return w;
  });
  // The base of the hall's and the boards' scrolled lists.
  registry.AddWindowClass("TMorv_ScrollForm", [] {
    auto* w = new TMorv_ScrollForm();
    w->SetBounds(300, 110, 295, 326);
    return w;
  });
  registry.AddRoute(94, &HandleNpcText, "HandleNpcText");
  registry.AddRoute(149, &HandleAreaMarkers, "HandleAreaMarkers");
  for (uint8_t sub : kSectListSubs)
    registry.AddSubRoute(191, sub, sub, &HandleSectListMessage, "HandleSectListMessage");
  registry.AddSubRoute(186, 107, 107, &HandleShipEquipmentMessage, "HandleShipEquipmentMessage");
  registry.AddRoute(63, &HandleMailNotice, "HandleMailNotice");
  registry.AddSubRoute(175, 3, 3, &HandleArrestAnswer, "HandleArrestAnswer");
  registry.AddRoute(127, &HandleIntimidation, "HandleIntimidation");
  registry.AddSubRoute(50, 123, 123, &HandleRoleDeletionNotice, "HandleRoleDeletionNotice");
  RegisterCommandMessages(registry);
}
