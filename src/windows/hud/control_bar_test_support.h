#pragma once
// A recording host for the control bar's tests: the per-character settings
// it hands the bar and the saved shortcut pages, the requests the bar sends through it, and
// switches for the stage values the bar asks about.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "windows/hud/control_bar_host.h"
#include "world/world_services.h"

class TRecordingBarHost : public TControlBarHost, public TShortcutPageService {
 public:
  TRecordingBarHost() {
    for (auto& page : FCommandPages) page.fill(-1);
  }

  void SendWorldChat(const std::string& t) override { Sent.emplace_back("world", t); }
  void SendImmortalChat(const std::string& t) override { Sent.emplace_back("immortal", t); }
  void SendSectChat(const std::string& t) override { Sent.emplace_back("sect", t); }
  void SendOrgChat(const std::string& t) override { Sent.emplace_back("org", t); }
  void SendTeamChat(const std::string& t) override { Sent.emplace_back("team", t); }
  void SendGuestChat(const std::string& t) override { Sent.emplace_back("guest", t); }
  void SendFriendChat(const std::string& t) override { Sent.emplace_back("friend", t); }
  void SendWhisper(uint32_t id, const std::string& t) override {
    Sent.emplace_back("whisper " + std::to_string(id), t);
  }
  void SendNearbyChat(uint8_t count, const uint32_t*, const std::string& t) override {
    Sent.emplace_back("nearby " + std::to_string(count), t);
  }
  void SendCartChat(const std::string& payload) override { Sent.emplace_back("cart", payload); }
  void SendRaw(const std::string& body) override { Raw.push_back(body); }
  bool HasForbiddenWord(const std::string& text) const override {
    for (const std::string& w : Forbidden)
      if (text.find(w) != std::string::npos) return true;
    return false;
  }
  bool ChatPermission() const override { return Chat; }
  bool PublicPermission() const override { return Public; }
  bool GameMaster() const override { return Gm; }
  bool CrossServerLink() const override { return Cross; }
  bool RestrictedLink() const override { return Restricted; }
  bool WhisperSwitchOn() const override { return WhisperOn; }
  bool HasTalkFriend() const override { return TalkFriend; }
  bool OnPrisonMap() const override { return Prison; }
  int32_t CommandPicture(int32_t group, int32_t index) const override {
    Asked.emplace_back(group, index);
    return group == 9 ? -1 : 100 + group * 40 + index;
  }
  void ExecuteCommand(int32_t id) override { Executed.push_back(id); }
  void OpenWhisperNameDialog() override { ++NameDialogs; }
  ::ShortcutPage* SavedShortcutPages() override { return FShortcutPages.data(); }
  uint16_t& ShortcutPageNumber() override { return ShortcutPage; }
  TBarSettings Settings() override {
    TBarSettings s;
    s.CommandPages = reinterpret_cast<int16_t(*)[8]>(FCommandPages.data());
    s.CommandPage = &CommandPage;
    s.WorldLine = &WorldLine;
    s.WorldRepeat = &WorldRepeat;
    return s;
  }

  std::vector<std::pair<std::string, std::string>> Sent;
  std::vector<std::string> Raw;
  std::vector<std::string> Forbidden;
  mutable std::vector<std::pair<int32_t, int32_t>> Asked;
  std::vector<int32_t> Executed;
  int NameDialogs = 0;
  bool Chat = true, Public = true, Gm = false, Cross = false, Restricted = false;
  bool WhisperOn = true, TalkFriend = false, Prison = false;

  std::array<std::array<int16_t, 8>, 10> FCommandPages{};
  uint16_t CommandPage = 1;
  std::array<ShortcutSlot[8], 50> FShortcutPages{};
  uint16_t ShortcutPage = 1;
  std::string WorldLine;
  uint8_t WorldRepeat = 0;

 private:
  ServiceSlot<TControlBarHost> FSlot{qel_ControlBarHost, this};
  ServiceSlot<TShortcutPageService> FPageSlot{qel_ShortcutPageService, this};
};
