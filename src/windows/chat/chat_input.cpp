// The control bar's chat line: the forbidden-word pass, the channel rules of
// the three link modes, the echo into the chat log, the 20-line history, the
// channel button and the whisper partner.
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/files/dgl_dirty_word.h"
#include "foundation/tables/window_tables.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/chat/chat_channels.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"

namespace {

// Chat lines closer together than this are dropped.
constexpr uint32_t kChatSpacingMs = 2000;
// A forbidden word is taken out of one line at most this many times.
constexpr int kFilterPassesPerWord = 101;
// The coma condition above which the player cannot speak.
constexpr int kComaCondition = 9;
constexpr int16_t kComaLimit = 70;
// The cross-server link's compact chat requests.
constexpr uint8_t kCrossChatCode = 0x31;
constexpr uint8_t kCrossChannelSub = 0x2E;
constexpr uint8_t kCrossWhisperSub = 0x2F;
// The maps of the cross-server battle where the full channel set stays.
constexpr uint16_t kCrossFullMapFirst = 17334, kCrossFullMapLast = 17336;

std::string ChatGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The byte length of the character starting at i (a GBK lead byte with a
// byte after it makes two).
size_t ChatCharLength(const std::string& s, size_t i) {
  return static_cast<uint8_t>(s[i]) >= 0x81 && i + 1 < s.size() ? 2 : 1;
}

// The upper-case copy of a line: Latin letters of single-byte characters
// only, so that no trail byte of a double-byte character changes.
std::string ChatUpperCopy(const std::string& s) {
  std::string u = s;
  for (size_t i = 0; i < u.size();) {
    const size_t n = ChatCharLength(u, i);
    if (n == 1 && u[i] >= 'a' && u[i] <= 'z') u[i] = static_cast<char>(u[i] - 'a' + 'A');
    i += n;
  }
  return u;
}

// Which bytes of s start a character.
void ChatMarkCharStarts(const std::string& s, std::vector<bool>& starts) {
  starts.assign(s.size(), false);
  for (size_t i = 0; i < s.size(); i += ChatCharLength(s, i)) starts[i] = true;
}

// The first occurrence of word in s that starts on a character, npos when
// none: a match that would begin on the trail byte of a double-byte
// character is not a word of the line.
size_t ChatFindAtCharStart(const std::string& s, const std::vector<bool>& starts,
                           const std::string& word) {
  size_t pos = s.find(word);
  while (pos != std::string::npos && !starts[pos]) pos = s.find(word, pos + 1);
  return pos;
}

std::string ChatTrimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string ChatOwnName() {
  return qel_Role1 ? qel_Role1->GetName() : std::string();
}

std::string ChatPlayerName(int32_t roleId) {
  if (!qel_Players) return std::string();
  const int i = qel_Players->IndexOfPlayer(roleId);
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  return p ? p->GetName() : std::string();
}

bool ChatPlayerOnline(int32_t roleId) {
  return qel_Players && qel_Players->IndexOfPlayer(roleId) >= 0 &&
         qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) != nullptr;
}

bool ChatCrossChannels() {
  TControlBarHost& host = ControlBarHost();
  return host.CrossServerLink() && !host.RestrictedLink();
}

// The role's water check and payment exemptions.
bool ChatWaterCheckExempt() {
  // The protocol names no message that sets the no-hunger-and-thirst flag;
  // it is read here as the recovery tick reads it.
  return qel_Role1 && (qel_Role1->FNoThirst != 0 || qel_Role1->FNoHungerThirst != 0);
}
bool ChatWaterPayExempt() {
  // The advanced skills' and the own man's exemptions from paying are not
  // carried by any message the protocol describes, so only the role's two
  // flags exempt.
  return ChatWaterCheckExempt();
}

}  // namespace

std::string Tqel_ControlForm::FilterChatText(const std::string& text,
                                             const std::string& searchCopy) {
  const std::string kept = text;
  std::string out = text;
  std::string search = searchCopy;
  if (qel_DirtyWord) {
    std::vector<bool> starts;
    ChatMarkCharStarts(search, starts);
    for (const std::string& word : qel_DirtyWord->Words()) {
      if (word.empty()) continue;
      for (int k = 0; k < kFilterPassesPerWord; ++k) {
        const size_t pos = ChatFindAtCharStart(search, starts, word);
        if (pos == std::string::npos) break;
        search.erase(pos, word.size());
        if (pos < out.size()) out.erase(pos, std::min(word.size(), out.size() - pos));
        ChatMarkCharStarts(search, starts);
      }
    }
  }
  return ControlBarHost().HasForbiddenWord(kept) ? out : kept;
}

void Tqel_ControlForm::EchoLine(const std::string& text, uint8_t kind, uint8_t crossMark) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(text, kind, crossMark, -1);
}

bool Tqel_ControlForm::WorldRepeatRefused(const std::string& text) {
  const TBarSettings s = ControlBarHost().Settings();
  if (!s.WorldLine || !s.WorldRepeat) return false;
  if (*s.WorldLine == text || *s.WorldLine == ChatTrimmed(text)) {
    if (*s.WorldRepeat >= 2) {
      TellPlayer(ChatGbk("换个话题吧"));
      return true;
    }
    ++*s.WorldRepeat;
  } else {
    *s.WorldLine = text;
    *s.WorldRepeat = 0;
  }
  return false;
}

bool Tqel_ControlForm::SendOnChannel(const std::string& t, const std::string& u) {
  TControlBarHost& host = ControlBarHost();
  const std::string send = FilterChatText(t, u);
  const std::string me = ChatOwnName();
  const bool restricted = host.RestrictedLink();
  const bool cross = host.CrossServerLink() && !restricted;
  auto whisperChecks = [&]() -> bool {
    if (FWhisperTarget == 0) {
      TellPlayer(ChatGbk("未选定交谈对象"));
      return false;
    }
    if (!ChatPlayerOnline(FWhisperTarget)) {
      TellPlayer(ChatGbk("此人不在线上"));
      return false;
    }
    return true;
  };
  auto whisperEcho = [&](uint8_t crossMark) {
    EchoLine(ChatGbk("<密>") + me + "->" + ChatPlayerName(FWhisperTarget) + ": " + t, 3, crossMark);
    if (!host.WhisperSwitchOn()) TellPlayer(ChatGbk("你的密频没有打开喔！"));
  };

  if (cross) {
    auto crossChannel = [&](uint8_t sub) {
      host.SendRaw(std::string{static_cast<char>(kCrossChatCode),
                               static_cast<char>(kCrossChannelSub), static_cast<char>(sub)} +
                   send);
    };
    switch (FChannelTag) {
      case 0:
        if (!host.PublicPermission() || WorldRepeatRefused(t)) return false;
        crossChannel(1);
        EchoLine(ChatGbk("<全>") + me + ": " + t, 1, 1);
        return true;
      case 1:
        crossChannel(2);
        EchoLine(ChatGbk("<桌>") + me + ": " + t, 7, 1);
        return true;
      case 2:
        if (!host.PublicPermission()) return false;
        crossChannel(3);
        EchoLine(ChatGbk("<队>") + me + ": " + t, 5, 1);
        return true;
      case 3:
        if (!whisperChecks()) return true;
        host.SendRaw(
            std::string{static_cast<char>(kCrossChatCode), static_cast<char>(kCrossWhisperSub)} +
            ::PackInt32(FWhisperTarget) + send);
        whisperEcho(1);
        return true;
      default:
        return true;
    }
  }

  const bool sect = qel_Role1 && qel_Role1->GetFactionId() != 0;
  const bool org = qel_Role1 && qel_Role1->GetOrgId() != 0;
  const bool team = qel_Role1 && qel_Role1->GetPartyId() != 0;
  const uint8_t water = qel_Role1 ? qel_Role1->FWater : 0;
  if (restricted && FChannelTag > 6) return true;
  switch (FChannelTag) {
    case 0: {
      if (!host.PublicPermission()) return false;
      const bool experienced = qel_Role1 && qel_Role1->FCombatExp > 100;
      if (restricted && experienced && water < 5 && !ChatWaterCheckExempt()) {
        TellPlayer(ChatGbk("饮水度不足"));
        return true;
      }
      if (WorldRepeatRefused(t)) return false;
      host.SendWorldChat(send);
      EchoLine(ChatGbk("<全>") + me + ": " + t, 1, 0);
      if (restricted && experienced && !ChatWaterPayExempt() && qel_Role1)
        qel_Role1->FWater = static_cast<uint8_t>(water >= 5 ? water - 5 : 0);
      return true;
    }
    case 1:
      if (!whisperChecks()) return true;
      host.SendWhisper(static_cast<uint32_t>(FWhisperTarget), send);
      whisperEcho(0);
      return true;
    case 2: {
      // On a scheduled coach the line goes to its other passengers, who
      // need not be in view; elsewhere to the men in view.
      if (qel_Role1 && qel_Role1->FGetOnCartID != 0 && qel_CartManager &&
          qel_CartManager->RiddenSlot() >= 0) {
        host.SendCartChat(qel_CartManager->GetPassengerList() + send);
      } else {
        uint8_t count = 0;
        std::array<int32_t, 256> ids{};
        if (qel_Mans) qel_Mans->CollectMenAround(count, ids);
        std::array<uint32_t, 256> unsignedIds{};
        for (size_t i = 0; i < count; ++i) unsignedIds[i] = static_cast<uint32_t>(ids[i]);
        host.SendNearbyChat(count, unsignedIds.data(), send);
      }
      if (qel_Mans && qel_Mans->MyRole) StartChatBubble(qel_Mans->MyRole, t, true);
      EchoLine(restricted ? ChatGbk("<轻>蒙面人: ") + t : ChatGbk("<轻>") + me + ": " + t, 7, 0);
      return true;
    }
    case 3:
      if (!host.PublicPermission() || !sect) return false;
      if (water < 2 && !ChatWaterCheckExempt()) {
        TellPlayer(ChatGbk("饮水度不足"));
        return true;
      }
      host.SendSectChat(send);
      if (!ChatWaterPayExempt() && qel_Role1) qel_Role1->FWater = static_cast<uint8_t>(water - 2);
      EchoLine(ChatGbk("<门>") + me + ": " + t, 4, 0);
      return true;
    case 4:
      if (!host.PublicPermission() || !org) return false;
      if (restricted && water < 2 && !ChatWaterCheckExempt()) {
        TellPlayer(ChatGbk("饮水度不足"));
        return true;
      }
      host.SendOrgChat(send);
      EchoLine(ChatGbk("<组>") + me + ": " + t, 5, 0);
      return true;
    case 5:
      if (!restricted && (!host.PublicPermission() || !team)) return false;
      host.SendTeamChat(send);
      EchoLine(ChatGbk("<队>") + me + ": " + t, 6, 0);
      return true;
    case 6:
      if (!host.HasTalkFriend()) {
        TellPlayer(ChatGbk("请在好友名单设定交谈的朋友"));
        return true;
      }
      host.SendFriendChat(send);
      EchoLine(ChatGbk("<友>") + me + ": " + t, 13, 0);
      return true;
    case 7:
      host.SendGuestChat(send);
      EchoLine(ChatGbk("<客>") + me + ": " + t, 7, 0);
      return true;
    case 8:
      if (!host.PublicPermission()) return false;
      host.SendImmortalChat(send);
      EchoLine(ChatGbk("<仙>") + me + ": " + t, 0, 1);
      return true;
    default:
      return true;
  }
}

void Tqel_ControlForm::SendChatLine() {
  if (!FChatEditor) return;
  TControlBarHost& host = ControlBarHost();
  if (FChatSent && qel_NowTime - FLastChatTime < kChatSpacingMs) return;
  std::string text = FChatEditor->Text;
  if (host.HasForbiddenWord(text)) text = FilterChatText(text, ChatUpperCopy(text));
  if (qel_Role1 && qel_Role1->FStatus[kComaCondition] > kComaLimit) {
    TellPlayer(ChatGbk("昏迷中......"));
    return;
  }
  if (text.empty()) return;
  FLastChatTime = qel_NowTime;
  FChatSent = true;
  if (FChannelTag != 7 && !host.ChatPermission()) return;
  text = FilterChatText(text, text);
  const std::string upper = FChatEditor->LinkCount == 0 ? ChatUpperCopy(text) : std::string();
  if (host.OnPrisonMap() &&
      (FChannelTag == 0 || FChannelTag == 3 || FChannelTag == 4 || FChannelTag == 5)) {
    TellPlayer(ChatGbk("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道"));
    return;
  }
  if (qel_NoteForm) qel_NoteForm->FDisplayMode = 1;
  if (!SendOnChannel(text, upper)) {
    if (FChatEditor->Text != text) FChatEditor->SetText(text);
    return;
  }
  FHistory[static_cast<size_t>(FHistoryIndex)] = text;
  FHistoryIndex = FHistoryIndex >= kChatHistorySize - 1 ? 0 : FHistoryIndex + 1;
  FChatEditor->Clear();
}

void Tqel_ControlForm::HistoryBack() {
  FHistoryIndex = FHistoryIndex <= 0 ? kChatHistorySize - 1 : FHistoryIndex - 1;
  if (FChatEditor) FChatEditor->SetText(FHistory[static_cast<size_t>(FHistoryIndex)]);
}

void Tqel_ControlForm::HistoryForward() {
  FHistoryIndex = FHistoryIndex >= kChatHistorySize - 1 ? 0 : FHistoryIndex + 1;
  if (FChatEditor) FChatEditor->SetText(FHistory[static_cast<size_t>(FHistoryIndex)]);
}

namespace {
std::string ChatChannelCaption(int32_t n) {
  if (ChatCrossChannels()) return n >= 0 && n < 4 ? ChatChannelNamesShort.At(n + 1) : std::string();
  if (n >= 0 && n < 8) return ChatChannelNames.At(n + 1);
  if (n == 8) return ChatGbk("天外飞仙");
  return std::string();
}
}  // namespace

void Tqel_ControlForm::SetChannel(int32_t n) {
  if (n > 6 || n < 0) n = 0;
  FChannelTag = n;
  FChannelCaption = ChatChannelCaption(n);
  if (FChannelButton) FChannelButton->SetCaption(FChannelCaption);
  if (qel_MenuHandler && FChatEditor && Visible) qel_MenuHandler->SetFocus(FChatEditor);
}

void Tqel_ControlForm::ShowChannel(int32_t n, const std::string& caption) {
  FChannelTag = n;
  FChannelCaption = caption;
  if (FChannelButton) FChannelButton->SetCaption(caption);
}

void Tqel_ControlForm::SelectChannel(int32_t n) {
  if (n < 0 || n >= kChannelCount) return;
  FChannelTag = n;
  FChannelCaption = ChatChannelCaption(n);
  if (FChannelButton) FChannelButton->SetCaption(FChannelCaption);
  if (qel_MenuHandler && FChatEditor && Visible) qel_MenuHandler->SetFocus(FChatEditor);
  if (n == 1 && !ControlBarHost().CrossServerLink()) ControlBarHost().OpenWhisperNameDialog();
}

void Tqel_ControlForm::CycleChannel() {
  // The channel button cycles, shows the name and focuses the editor; it
  // tells the bar the new channel.
  auto* button = static_cast<Tqel_DlgButton*>(FChannelButton);
  button->FChannel = FChannelTag;
  button->MouseDown(0, 0, 0);
}

void Tqel_ControlForm::SetWhisperTarget(int32_t roleId) {
  // While the hero battle's panel replaces the hidden bar, its chat line
  // takes the partner.
  if (qel_TalkTargetTaker && !Visible) {
    qel_TalkTargetTaker(roleId);
    return;
  }
  // The shown sailing panel takes the partner in the bar's place.
  if (qel_SeaService && qel_SeaService->TakeTalkTarget(roleId)) return;
  if (!ChatPlayerOnline(roleId)) return;
  FWhisperTarget = roleId;
  if (qel_NoteForm)
    qel_NoteForm->AddChatLine(ChatGbk("交谈对象设为 ") + ChatPlayerName(roleId), 3, 0, -1);
  const uint16_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  const bool crossWhisper = ControlBarHost().CrossServerLink() &&
                            !(map >= kCrossFullMapFirst && map <= kCrossFullMapLast);
  if (crossWhisper) {
    FChannelTag = 3;
    FChannelCaption = ChatChannelNamesShort.At(4);
    if (FChannelButton) FChannelButton->SetCaption(FChannelCaption);
  } else {
    SetChannel(1);
  }
}

void Tqel_ControlForm::SetWhisperTargetByName(bool ok, const std::string& name) {
  if (!ok) return;
  const int i = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (!p) {
    TellPlayer(name + ChatGbk(" 不在游戏中"));
    return;
  }
  FWhisperTarget = p->FRoleId;
  if (qel_NoteForm) qel_NoteForm->AddChatLine(ChatGbk("交谈对象设为 ") + p->GetName(), 2, 0, -1);
  SetChannel(1);
}
