#include "handlers/chat_message.h"

#include <algorithm>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/note_form.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

namespace {

// The channel tag of a line kind; empty for a kind without one.
std::string ChannelTag(uint8_t kind) {
  static const char* const kTags[10] = {nullptr, "<全>", "<仙>", "<密>", "<门>",
                                        "<组>",  "<队>", "<轻>", "<卖>", "<谣>"};
  if (kind >= 1 && kind <= 9) return plat::Utf8ToGbk(kTags[kind]);
  if (kind == 12) return plat::Utf8ToGbk("<友>");
  return std::string();
}

constexpr uint8_t kImmortalChannel = 2;
constexpr uint8_t kNearbyChannel = 7;
constexpr uint8_t kRumourChannel = 9;
constexpr uint8_t kFriendChannel = 12;
constexpr uint8_t kFriendLineKind = 13;

}  // namespace

void HandleChatMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  uint8_t kind = r.ReadByte();
  const int32_t sender = r.ReadInt32();
  std::string text = r.ReadRest();
  if (!qel_NoteForm) return;
  qel_NoteForm->ReadAttachedItemLinks(text);
  // The flower and lantern lines name a target; they come with the rest of
  // the chat handling.
  if (kind == 11 || kind == 13) return;
  std::string name;
  if (sender >= 100 && sender <= 400) {
    name = "GM" + std::to_string(sender);
  } else {
    const int index = qel_Players ? qel_Players->IndexOfPlayer(sender) : -1;
    if (index < 0 && kind != kImmortalChannel) return;
    if (qel_GameSet) {
      const auto& blocked = qel_GameSet->FIgnoreList;
      if (std::find(blocked.begin(), blocked.end(), std::to_string(sender)) != blocked.end())
        return;
    }
    if (index >= 0) name = qel_Players->GetPlayer(index)->GetDisplayName();
  }
  name = stage.MaskNameChars(name);
  std::string line;
  if (kind == kFriendChannel) {
    // Special option 27 (option byte 88) lets friends' lines through.
    if (qel_GameSet && qel_GameSet->Option(88) == 0) return;
    line = ChannelTag(kind) + name + ": " + text;
    kind = kFriendLineKind;
  } else if (kind == kRumourChannel && stage.FOwnRoleId > 1099) {
    line = ChannelTag(kind) + ": " + text;
  } else if (kind >= 1 && kind <= 9) {
    line = ChannelTag(kind) + name + ": " + text;
  }
  // Nearby chat also floats over the speaker while he is in view.
  if (kind == kNearbyChannel && qel_Mans)
    StartChatBubble(qel_Mans->GetMan(qel_Mans->IndexOfMan(sender)), text, true);
  qel_NoteForm->AddChatLine(line, kind, 1, sender);
}
