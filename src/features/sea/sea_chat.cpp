#include "features/sea/sea_chat.h"

#include "features/sea/sea_world.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"

void MirrorChannelOnControlBar(int32_t index, const std::string& caption) {
  if (!qel_ControlForm) return;
  qel_ControlForm->ShowChannel(index, caption);
  if (auto* bar = dynamic_cast<Tqel_DlgButton*>(qel_ControlForm->FChannelButton))
    bar->FChannel = index;
}

bool TakeWhisperPartnerByName(const std::string& name) {
  const int i = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (!p) {
    TellPlayerUtf8(" 不在游戏中");
    return false;
  }
  if (qel_ControlForm) qel_ControlForm->FWhisperTarget = p->FRoleId;
  if (qel_NoteForm) qel_NoteForm->AddChatLine(plat::Utf8ToGbk("交谈对象设为 ") + name, 3, 1, -1);
  return true;
}

bool TakeWhisperPartner(int32_t roleId) {
  const int i = qel_Players ? qel_Players->IndexOfPlayer(roleId) : -1;
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (!p) return false;
  if (qel_ControlForm) qel_ControlForm->FWhisperTarget = roleId;
  if (qel_NoteForm)
    qel_NoteForm->AddChatLine(plat::Utf8ToGbk("交谈对象设为 ") + p->GetName(), 3, 1, -1);
  return true;
}

void TMorv_DlgButton::CopyFromControlBar() {
  if (!qel_ControlForm) return;
  if (auto* bar = dynamic_cast<Tqel_DlgButton*>(qel_ControlForm->FChannelButton))
    FChannelCaptions = bar->FChannelCaptions;
  FChannel = qel_ControlForm->FChannelTag;
  SetCaption(qel_ControlForm->FChannelCaption);
}

void TMorv_DlgButton::MouseDown(TShiftState, int32_t, int32_t) {
  FChannel = FChannel + 1;
  if (FChannel >= (ControlBarHost().GameMaster() ? 8 : 7)) FChannel = 0;
  const std::string& caption = FChannelCaptions[static_cast<size_t>(FChannel)];
  SetCaption(caption);
  MirrorChannelOnControlBar(FChannel, caption);
  if (qel_MenuHandler && FChatEditor) qel_MenuHandler->SetFocus(FChatEditor);
  if (OnChannelChanged) OnChannelChanged(FChannel);
}

TMorv_ChannelPop::TMorv_ChannelPop(uint8_t kind) : FKind(kind) {
  if (kind == 1) {
    Left = 152;
    Top = 322;
  } else {
    Left = 140;
    Top = 406;
  }
}

void TMorv_ChannelPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The rows are the control bar pop-up's: the same count, read where
  // they are drawn.
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  if (FSetChannel) FSetChannel(row);
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}
