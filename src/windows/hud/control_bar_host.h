#pragma once
// What the control bar asks of the game stage and of the windows that are
// not built yet: the stage controller's chat requests, forbidden-word test,
// chat permissions and GM flag, and the command panel's pictures, names and
// commands. The game stage installs its host while the bar lives (a
// ServiceSlot member); every answer has a neutral default, so a bar without
// a host sends nothing and shows empty command buttons.
#include <cstdint>
#include <string>

#include "world/role/role_records.h"

// Where the bar keeps its per-character settings: fields of the options
// store, which the stage hands over. A null field keeps nothing. The saved
// shortcut pages are the own role's (world/role/shortcut_pages.h).
struct TBarSettings {
  int16_t (*CommandPages)[8] = nullptr;  // pages 1..9 at [1..9]; -1 = empty
  uint16_t* CommandPage = nullptr;       // 1..9
  std::string* WorldLine = nullptr;      // the last world-channel line
  uint8_t* WorldRepeat = nullptr;        // and its repeat count
};

class TControlBarHost {
 public:
  virtual ~TControlBarHost() = default;

  // --- chat requests of the stage controller (the editor's item links go
  // with each of them)
  virtual void SendWorldChat(const std::string& /*text*/) {}
  virtual void SendImmortalChat(const std::string& /*text*/) {}
  virtual void SendSectChat(const std::string& /*text*/) {}
  virtual void SendOrgChat(const std::string& /*text*/) {}
  virtual void SendTeamChat(const std::string& /*text*/) {}
  virtual void SendGuestChat(const std::string& /*text*/) {}
  virtual void SendWhisper(uint32_t /*roleId*/, const std::string& /*text*/) {}
  virtual void SendNearbyChat(uint8_t /*count*/, const uint32_t* /*ids*/,
                              const std::string& /*text*/) {}
  // Request 4 to the other passengers of the ridden coach: the payload is
  // the cart manager's passenger block followed by the text.
  virtual void SendCartChat(const std::string& /*payload*/) {}
  // A raw request body queued on the server link (the cross-server chat).
  virtual void SendRaw(const std::string& /*body*/) {}

  // --- the stage controller's values
  virtual bool HasForbiddenWord(const std::string& /*text*/) const { return false; }
  // The chat permission (cleared by a full mute) and the public-channel
  // permission (cleared by a public mute).
  virtual bool ChatPermission() const { return true; }
  virtual bool PublicPermission() const { return true; }
  virtual bool GameMaster() const { return false; }
  // The stage controller's special-battle-map test for the current map.
  virtual bool IsSpecialBattleMap() const { return false; }
  // The per-character settings the bar keeps.
  virtual TBarSettings Settings() { return TBarSettings{}; }
  // Receive switch n (1..13) of the options store; 1 = receive.
  virtual uint8_t ReceiveSwitch(int /*n*/) const { return 1; }
  virtual void StoreReceiveSwitch(int /*n*/, uint8_t /*on*/) {}
  // The own whisper receive switch (switch 3).
  virtual bool WhisperSwitchOn() const { return ReceiveSwitch(3) != 0; }
  // A friend marked for friend chat is in the friend list.
  virtual bool HasTalkFriend() const { return false; }
  virtual void SendFriendChat(const std::string& /*text*/) {}
  // The own role stands on a prison map.
  virtual bool OnPrisonMap() const { return false; }
  // The server link's two server-set modes.
  virtual bool CrossServerLink() const { return false; }
  virtual bool RestrictedLink() const { return false; }

  // --- the command panel
  // The picture of a command (group, index in the group), -1 for none.
  virtual int32_t CommandPicture(int32_t /*group*/, int32_t /*index*/) const { return -1; }
  // A command's name for the tag button hint (GBK), empty for none.
  virtual std::string CommandName(int32_t /*commandId*/) const { return std::string(); }
  virtual void ExecuteCommand(int32_t /*commandId*/) {}
  // The whisper-partner name dialog, opened with an empty focused field.
  virtual void OpenWhisperNameDialog() {}
  // Uses the item of a shortcut slot (the right click on the slot).
  virtual void UseShortcutSlot(int /*slot*/) {}
  // The name of the active input method, "英数" (GBK) when none.
  virtual std::string InputMethodName() const;
};

// The installed host; null outside the game stage.
extern TControlBarHost* qel_ControlBarHost;

// The host's answers through the default host when none is installed.
TControlBarHost& ControlBarHost();
