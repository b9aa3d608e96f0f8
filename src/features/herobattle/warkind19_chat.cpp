// The hero battle panel's chat line: while the panel takes the control
// bar's place it carries the bar's editor, talk and channel buttons, with
// the same nine channels, senders, costs and refusals, a history of 20
// lines and a whisper partner.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "features/herobattle/warkind19_form.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/vehicles/carts.h"

namespace {

constexpr uint32_t kHudChatSpacingMs = 2000;
constexpr int kHudComaCondition = 9;
constexpr int16_t kHudComaLimit = 70;

std::string HudGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void Echo(const std::string& line, uint8_t kind) {
  if (qel_NoteForm) qel_NoteForm->AddChatLine(line, kind, 1, -1);
}

// Latin letters of single-byte characters only, so that no trail byte of
// a two-byte character changes.
std::string HudUpperCopy(const std::string& s) {
  std::string u = s;
  for (size_t i = 0; i < u.size();) {
    const bool wide = static_cast<uint8_t>(u[i]) >= 0x81 && i + 1 < u.size();
    if (!wide && u[i] >= 'a' && u[i] <= 'z') u[i] = static_cast<char>(u[i] - 'a' + 'A');
    i += wide ? 2 : 1;
  }
  return u;
}

// Where each character of s starts: a word found from the trail byte of a
// two-byte character is not a word of the line, and cutting there would
// split the characters around it.
std::vector<bool> HudCharStarts(const std::string& s) {
  std::vector<bool> starts(s.size(), false);
  for (size_t i = 0; i < s.size();) {
    starts[i] = true;
    i += static_cast<uint8_t>(s[i]) >= 0x81 && i + 1 < s.size() ? 2 : 1;
  }
  return starts;
}

constexpr int kHudFilterPassesPerWord = 101;

std::string HudTrimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

const Tqel_Player* OnlinePlayer(int32_t id) {
  if (!qel_Players || id == 0) return nullptr;
  const int i = qel_Players->IndexOfPlayer(id);
  return i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
}

// The role's privilege flags waive both the need and the cost of water.
bool WaterWaived() {
  return qel_Role1 && (qel_Role1->FNoThirst != 0 || qel_Role1->FNoHungerThirst != 0);
}

// The water a channel needs and takes (world 5, sect and organisation 2,
// team 1); false (with the notice) when the role has too little.
bool HasWater(uint8_t need) {
  if (WaterWaived() || (qel_Role1 && qel_Role1->FWater >= need)) return true;
  TellPlayer(HudGbk("饮水度不足"));
  return false;
}
void TakeWater(uint8_t cost) {
  // The own man's cost-waiver flag would waive the cost too, but no message
  // the protocol describes sets it, so, as on the control bar's chat line,
  // only the role's two flags waive it.
  if (WaterWaived() || !qel_Role1) return;
  qel_Role1->FWater =
      static_cast<uint8_t>(qel_Role1->FWater >= cost ? qel_Role1->FWater - cost : 0);
}

}  // namespace

void Tdosk_Warkind_19_Form::CreateChatLine() {
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(606, 136, 186, 20);
  FEditor->SetMaxLength(84);
  FEditor->Enabled = true;
  FEditor->OnEnter = [this](uint16_t, TShiftState) { SendChat(); };
  FEditor->OnPageUp = [this](uint16_t, TShiftState) { PrevHistory(); };
  FEditor->OnPageDown = [this](uint16_t, TShiftState) { NextHistory(); };
  FTalkButton = new Tqel_Button(this);
  FTalkButton->SetBounds(510, 136, 18, 18);
  FTalkButton->Picture = UiPicIndex("yu026");
  FTalkButton->OnPress = [this] { OpenChannelMenu(); };
  auto* channel = new Tqel_DlgButton(this);
  channel->SetBounds(528, 136, 76, 20);
  channel->FChatEditor = FEditor;
  channel->FontColor = 0xFFFF;
  channel->OnChannelChanged = [this](int32_t n) { FChannel = n; };
  FChannelButton = channel;
  ShowChannel(0);
}

void Tdosk_Warkind_19_Form::OpenChannelMenu() {
  ShowChannelPop();
}

void Tdosk_Warkind_19_Form::ShowChannel(int32_t channel) {
  if (channel < 0 || channel > 8) channel = 0;
  FChannel = channel;
  if (FChannelButton) {
    FChannelButton->FChannel = channel;
    // The button names the channel from its own table, as on the bar.
    FChannelButton->SetCaption(FChannelButton->FChannelCaptions[static_cast<size_t>(channel)]);
  }
}

void Tdosk_Warkind_19_Form::SetChannel(int32_t channel) {
  ShowChannel(channel);
  if (qel_MenuHandler && FEditor && Visible) qel_MenuHandler->SetFocus(FEditor);
  // The whisper channel asks for a partner by name; on the cross-server
  // link the names of the other servers' players are not known.
  TControlBarHost& host = ControlBarHost();
  if (channel == 1 && !host.CrossServerLink()) host.OpenWhisperNameDialog();
}

void Tdosk_Warkind_19_Form::SetTalkTargetByName(bool ok, const std::string& name) {
  if (!ok) return;
  const int i = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = i >= 0 ? qel_Players->GetPlayer(i) : nullptr;
  if (!p) {
    TellPlayer(name + HudGbk(" 不在游戏中"));
    return;
  }
  FTalkTarget = p->FRoleId;
  Echo(HudGbk("交谈对象设为 ") + p->GetName(), 2);
  ShowChannel(1);
}

void Tdosk_Warkind_19_Form::SetTalkTarget(int32_t playerId) {
  const Tqel_Player* p = OnlinePlayer(playerId);
  if (!p) return;
  FTalkTarget = playerId;
  Echo(HudGbk("交谈对象设为 ") + p->GetName(), 3);
  ShowChannel(1);
}

std::string Tdosk_Warkind_19_Form::FilterChatText(const std::string& text,
                                                  const std::string& upperText) {
  std::string out = text;
  std::string search = upperText;
  if (!qel_DirtyWord) return out;
  for (const std::string& word : qel_DirtyWord->Words()) {
    if (word.empty()) continue;
    for (int k = 0; k < kHudFilterPassesPerWord; ++k) {
      const std::vector<bool> starts = HudCharStarts(search);
      size_t pos = search.find(word);
      while (pos != std::string::npos && !starts[pos]) pos = search.find(word, pos + 1);
      if (pos == std::string::npos) break;
      search.erase(pos, word.size());
      if (pos < out.size()) out.erase(pos, std::min(word.size(), out.size() - pos));
    }
  }
  return out;
}

void Tdosk_Warkind_19_Form::PrevHistory() {
  FHistoryIndex = FHistoryIndex == 0 ? 19 : FHistoryIndex - 1;
  if (FEditor) FEditor->SetText(FHistory[FHistoryIndex]);
}

void Tdosk_Warkind_19_Form::NextHistory() {
  FHistoryIndex = FHistoryIndex >= 19 ? 0 : FHistoryIndex + 1;
  if (FEditor) FEditor->SetText(FHistory[FHistoryIndex]);
}

bool Tdosk_Warkind_19_Form::SendOnHudChannel(const std::string& t, const std::string& f) {
  TControlBarHost& host = ControlBarHost();
  const std::string me = qel_Role1 ? qel_Role1->GetName() : std::string();
  const bool sect = qel_Role1 && qel_Role1->GetFactionId() != 0;
  const bool org = qel_Role1 && qel_Role1->GetOrgId() != 0;
  const bool team = qel_Role1 && qel_Role1->GetPartyId() != 0;
  switch (FChannel) {
    case 0: {
      if (!host.PublicPermission()) return false;
      const bool free = qel_Role1 && qel_Role1->FCombatExp <= 100;
      if (!free && !HasWater(5)) return true;
      const TBarSettings s = host.Settings();
      if (s.WorldLine && s.WorldRepeat) {
        const std::string line = HudTrimmed(t);
        if (*s.WorldLine != line) {
          *s.WorldLine = line;
          *s.WorldRepeat = 0;
        } else if (++*s.WorldRepeat > 1) {
          // The third time running the same line stays in the editor.
          TellPlayer(HudGbk("换个话题吧"));
          return false;
        }
      }
      host.SendWorldChat(f);
      Echo(HudGbk("<全>") + me + ": " + t, 1);
      if (!free) TakeWater(5);
      return true;
    }
    case 1: {
      if (FTalkTarget == 0) {
        TellPlayer(HudGbk("未选定交谈对象"));
        return true;
      }
      const Tqel_Player* p = OnlinePlayer(FTalkTarget);
      if (!p) {
        TellPlayer(HudGbk("此人不在线上"));
        return true;
      }
      host.SendWhisper(static_cast<uint32_t>(FTalkTarget), f);
      Echo(HudGbk("<密>") + me + "->" + p->GetName() + ": " + t, 3);
      if (!host.WhisperSwitchOn()) TellPlayer(HudGbk("你的密频没有打开喔！"));
      return true;
    }
    case 2: {
      if (qel_Role1 && qel_Role1->FGetOnCartID != 0 && qel_CartManager &&
          qel_CartManager->RiddenSlot() >= 0) {
        host.SendCartChat(qel_CartManager->GetPassengerList() + t);
      } else {
        uint8_t count = 0;
        std::array<int32_t, 256> ids{};
        if (qel_Mans) qel_Mans->CollectMenAround(count, ids);
        std::array<uint32_t, 256> unsignedIds{};
        for (size_t i = 0; i < count; ++i) unsignedIds[i] = static_cast<uint32_t>(ids[i]);
        host.SendNearbyChat(count, unsignedIds.data(), f);
      }
      Echo(HudGbk("<轻>") + me + ": " + t, 7);
      if (qel_Mans && qel_Mans->MyRole) StartChatBubble(qel_Mans->MyRole, t, true);
      return true;
    }
    case 3:
    case 4:
      if (!host.PublicPermission() || !(FChannel == 3 ? sect : org)) return false;
      if (!HasWater(2)) return true;
      if (FChannel == 3)
        host.SendSectChat(f);
      else
        host.SendOrgChat(f);
      Echo(HudGbk(FChannel == 3 ? "<门>" : "<组>") + me + ": " + t, FChannel == 3 ? 4 : 5);
      TakeWater(2);
      return true;
    case 5:
      if (!host.PublicPermission() || !team) return false;
      if (!HasWater(1)) return true;
      host.SendTeamChat(f);
      Echo(HudGbk("<队>") + me + ": " + t, 6);
      TakeWater(1);
      return true;
    case 6:
      if (!host.HasTalkFriend()) {
        TellPlayer(HudGbk("请在好友名单设定交谈的朋友"));
        return true;
      }
      host.SendFriendChat(f);
      Echo(HudGbk("<友>") + me + ": " + t, 13);
      return true;
    case 7:
      host.SendGuestChat(f);
      Echo(HudGbk("<客>") + me + ": " + t, 7);
      return true;
    case 8:
      if (!host.PublicPermission()) return false;
      host.SendImmortalChat(f);
      Echo(HudGbk("<仙>") + me + ": " + t, 0);
      return true;
    default:
      return false;
  }
}

void Tdosk_Warkind_19_Form::SendChat() {
  if (!FEditor || qel_NowTime - FLastChatTime < kHudChatSpacingMs) return;
  TControlBarHost& host = ControlBarHost();
  if (host.HasForbiddenWord(FEditor->Text))
    FEditor->SetText(Tqel_ControlForm::FilterChatText(FEditor->Text, HudUpperCopy(FEditor->Text)));
  if (qel_Role1 && qel_Role1->FStatus[kHudComaCondition] > kHudComaLimit) {
    TellPlayer(HudGbk("昏迷中......"));
    return;
  }
  const std::string t = FEditor->Text;
  if (t.empty()) return;
  FLastChatTime = qel_NowTime;
  // A muted player can still reach the guests' channel.
  if (FChannel != 7 && !host.ChatPermission()) return;
  if (qel_NoteForm) qel_NoteForm->FDisplayMode = 1;
  const std::string f = FilterChatText(t, HudUpperCopy(t));
  if (!SendOnHudChannel(t, f)) return;
  FHistory[FHistoryIndex] = t;
  FHistoryIndex = FHistoryIndex >= 19 ? 0 : FHistoryIndex + 1;
  FEditor->Clear();
}
