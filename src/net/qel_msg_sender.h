#pragma once
// The request builder: one method per client request. Each builds a body
// (code, usually a sub-code, then little-endian fields) and hands it to the
// link's Send; nothing leaves before the next pump.
//
// Check bytes: the index is (field sum + the request's constant) mod M of the
// key schedule, the field sum being the fields named at each builder plus the
// serial where the request carries one. The server checks the same sum.
#include <cstdint>
#include <string>
#include <vector>

class Tqel_Commute;

// One team member's place in a formation request.
struct TFormationEntry {
  uint32_t roleId = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

class Tqel_MsgSender {
 public:
  explicit Tqel_MsgSender(Tqel_Commute& link);

  int32_t NextSerial();
  void ResetLastTarget();
  static std::string PackInt16(int32_t v);
  static std::string PackInt32(int32_t v);
  static bool IsInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t px, int32_t py) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
  }

  // Requests 1 to 48.
  void SendCodeWithData(uint8_t code, const std::string& payload);
  void SendPrebuilt(const std::string& message);
  void SendLogin(const std::string& account, const std::string& password);
  void SendCode2Sub255();
  // links: the chat editor's item links, 5 bytes each.
  void SendChannelChat(uint8_t channel, const std::string& links, const std::string& text);
  void SendWhisper(uint32_t targetId, const std::string& links, const std::string& text);
  void SendFriendChat(const std::string& prefix, const std::string& text);
  void SendCartChat(const std::string& links, const std::string& payload);
  void SendLogout();
  void SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void SendStandPosition(int32_t x, int32_t y, uint8_t direction);
  void SendCode7Sub2(uint16_t x, uint16_t y, uint8_t direction,
                     const std::vector<TFormationEntry>& members);
  void SendSdChangeScene(uint16_t map, uint16_t x, uint16_t y, uint8_t direction);
  void SendOpenStore(uint16_t store);
  void SendCode10(const std::string& itemList);
  void SendUseItem(uint16_t item, uint16_t second, uint8_t slot, uint8_t count, uint32_t target);
  void SendDropItem(uint16_t item, uint16_t second, uint8_t slot, uint16_t x, uint16_t y);
  void SendCode13(const std::string& payload);
  void SendPickUp(uint16_t code, uint16_t value, uint8_t grade, uint16_t x, uint16_t y);
  void SendEmote(uint32_t target, uint8_t emote, const std::vector<uint32_t>& viewers);
  void SendMotionState(uint8_t state);
  void SendCode19(const std::string& nickname);
  void SendChangePassword(const std::string& current, const std::string& fresh,
                          const std::string& second);
  void SendEquip(uint8_t slot, uint16_t first, uint16_t second, uint8_t itemByte);
  void SendUnequip(uint8_t slot);
  void SendCode24();
  // Request 88: the new password and second password of a first login.
  void SendCode88(const std::string& password, const std::string& second);
  // Request 121: a referrer id and the referrer answer.
  void SendCode121(uint32_t id, uint32_t answer);
  void SendCode25(uint8_t slot, const std::string& roleName);
  void SendCode26(int32_t value);
  void SendCode27(uint16_t item, uint16_t code, uint16_t second, uint8_t itemByte);
  void SendCode28Sub1Sub1(uint32_t playerId);
  void SendCode28Sub1Sub2(uint8_t state);
  void SendCode28Sub1Sub3(uint8_t op, uint16_t code, uint16_t second, uint8_t itemByte);
  void SendCode28Sub1Sub4(uint32_t amount);
  void SendCode32(uint8_t slot, const std::string& roleData);
  void SendCode33(uint8_t sub, uint32_t amount);
  void SendCode33Sub2(uint32_t amount, const std::string& recipient);
  void SendStorageTransfer(uint8_t sub, uint16_t item, uint16_t count, uint8_t slot,
                           uint16_t index);
  void SendOpenBank();
  void SendCode36Sub2();
  void SendBusyState(uint8_t state);
  void SendPlayerOptions(const std::string& pairs);
  void SendPlayerOptionOn(uint8_t option);
  void SendCode36(uint8_t option);
  void SendPlayerOption(uint8_t option, uint8_t value);
  void SendCode37(uint32_t playerId);
  void SendCode38(const std::string& teamName);
  void SendCode39();
  void SendCode40(uint32_t memberId);
  void SendLeaveTeam();
  void SendChannelSwitches(const std::string& pairs);
  void SendCode43();
  void SendCode44(uint32_t playerId);
  void SendTeamInviteAnswer(uint8_t answer, uint32_t inviterId);
  void SendCode46(const std::vector<TFormationEntry>& members);
  void SendCode47(uint16_t first, uint8_t second, const std::vector<TFormationEntry>& members);
  void SendCode47B(uint16_t first, uint8_t second, const std::vector<TFormationEntry>& members);
  // params: the five battle parameter bytes as the caller gives them.
  void SendBattleRequest(uint32_t targetId, const uint8_t (&params)[5], uint8_t kind,
                         uint32_t valueA, uint32_t valueB, uint16_t wordA, uint16_t wordB);

  // Later codes the stage controller and the login road need.
  // Battle help call: a count byte and that many player ids (at most 255).
  void SendCode109(uint8_t count, const uint32_t* ids);
  // 1 or 2 from the command panel's switch; 3 asks for new base attributes.
  void SendCode118(uint8_t value);
  // Guest-channel chat: the text raw.
  void SendCode199Sub4(const std::string& text);

  // A new connection after a server switch starts the serial count and the
  // walk distance afresh: nothing measured on the old server carries over.
  void ResetSerials() {
    FSerial = 0;
    FLastPixelX = 0;
    FLastPixelY = 0;
  }

  uint32_t FLastTargetX = 0;
  uint32_t FLastTargetY = 0;
  int32_t FLastPixelX = 0;
  int32_t FLastPixelY = 0;
  int32_t FSerial = 0;
  uint32_t FTrailerTime = 0;
  int32_t FWalkCount = 0;

 private:
  uint8_t Check(uint8_t code, uint64_t sum) const;
  void Queue(const std::string& body);
  void SendRaceWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t px, int32_t py);
  Tqel_Commute& FLink;
};

// The builder of the running client; created with the login stage.
extern Tqel_MsgSender* qel_MsgSender;
