// Request builders of codes 9 to 48 (the login, chat, walking, standing and
// scene-change builders are in qel_msg_sender.cpp).
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/net_utils.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"

namespace {
std::string Code(uint8_t c) {
  return std::string(1, static_cast<char>(c));
}
std::string CodeSub(uint8_t c, uint8_t s) {
  return std::string{static_cast<char>(c), static_cast<char>(s)};
}
}  // namespace

void Tqel_MsgSender::SendOpenStore(uint16_t store) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(9);
  w.WriteWord(store);
  w.WriteInt32(serial);
  // Check index: store number and serial.
  w.WriteByte(Check(9, uint64_t{store} + static_cast<uint32_t>(serial)));
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode10(const std::string& itemList) {
  Queue(Code(10) + itemList);
}

void Tqel_MsgSender::SendUseItem(uint16_t item, uint16_t second, uint8_t slot, uint8_t count,
                                 uint32_t target) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(11);
  w.WriteWord(item);
  w.WriteWord(second);
  w.WriteByte(slot);
  w.WriteByte(count);
  w.WriteInt32(serial);
  // Check index: item, second word, slot, count and serial.
  w.WriteByte(Check(11, uint64_t{item} + second + slot + count + static_cast<uint32_t>(serial)));
  w.WriteUInt32(target);
  Queue(w.Data());
}

void Tqel_MsgSender::SendDropItem(uint16_t item, uint16_t second, uint8_t slot, uint16_t x,
                                  uint16_t y) {
  TNetCommon_Write w;
  w.WriteByte(13);
  w.WriteWord(item);
  w.WriteWord(second);
  w.WriteByte(slot);
  w.WriteWord(x);
  w.WriteWord(y);
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode13(const std::string& payload) {
  Queue(Code(13) + payload);
}

void Tqel_MsgSender::SendPickUp(uint16_t code, uint16_t value, uint8_t grade, uint16_t x,
                                uint16_t y) {
  TNetCommon_Write w;
  w.WriteByte(15);
  w.WriteWord(code);
  w.WriteWord(value);
  w.WriteByte(grade);
  w.WriteWord(x);
  w.WriteWord(y);
  // Check index: code, value, grade, x and y.
  w.WriteByte(Check(15, uint64_t{code} + value + grade + x + y));
  Queue(w.Data());
}

void Tqel_MsgSender::SendEmote(uint32_t target, uint8_t emote,
                               const std::vector<uint32_t>& viewers) {
  TNetCommon_Write w;
  w.WriteByte(17);
  w.WriteUInt32(target);
  w.WriteByte(emote);
  for (uint32_t id : viewers) w.WriteUInt32(id);
  Queue(w.Data());
}

void Tqel_MsgSender::SendMotionState(uint8_t state) {
  Queue(CodeSub(18, state));
}

void Tqel_MsgSender::SendCode19(const std::string& nickname) {
  Queue(Code(19) + nickname);
}

void Tqel_MsgSender::SendChangePassword(const std::string& current, const std::string& fresh,
                                        const std::string& second) {
  TNetCommon_Write w;
  w.WriteByte(20);
  w.WriteString(StripSpacesLower(current));
  w.WriteString(StripSpacesLower(fresh));
  w.WriteString(StripSpacesLower(second));
  Queue(w.Data());
}

void Tqel_MsgSender::SendEquip(uint8_t slot, uint16_t first, uint16_t second, uint8_t itemByte) {
  TNetCommon_Write w;
  w.WriteByte(21);
  w.WriteByte(slot);
  w.WriteWord(first);
  w.WriteWord(second);
  w.WriteByte(itemByte);
  Queue(w.Data());
}

void Tqel_MsgSender::SendUnequip(uint8_t slot) {
  Queue(CodeSub(22, slot));
}

void Tqel_MsgSender::SendCode24() {
  TNetCommon_Write w;
  w.WriteByte(24);
  w.WriteUInt32(wire::kEntryFixedA);
  w.WriteByte(static_cast<int32_t>(FLink.KeySchedule().EntryValue() % wire::kEntryDivisor));
  w.WriteUInt32(wire::kEntryFixedB);
  w.WriteInt32(LinkServices().ReconnectToken());
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode25(uint8_t slot, const std::string& roleName) {
  Queue(CodeSub(25, slot) + roleName);
}

void Tqel_MsgSender::SendCode26(int32_t value) {
  Queue(Code(26) + ::PackInt32(value));
}

void Tqel_MsgSender::SendCode27(uint16_t item, uint16_t code, uint16_t second, uint8_t itemByte) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(27);
  w.WriteWord(item);
  w.WriteInt32(serial);
  // Check index: item number and serial.
  w.WriteByte(Check(27, uint64_t{item} + static_cast<uint32_t>(serial)));
  w.WriteWord(code);
  w.WriteWord(second);
  w.WriteByte(itemByte);
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode28Sub1Sub1(uint32_t playerId) {
  if (IsGmRoleId(LinkServices().OwnRoleId())) return;
  Queue(std::string{char(28), char(1), char(1)} + ::PackInt32(static_cast<int32_t>(playerId)));
}

void Tqel_MsgSender::SendCode28Sub1Sub2(uint8_t state) {
  if (state > 4) return;
  Queue(std::string{char(28), char(1), char(2), static_cast<char>(state)});
}

void Tqel_MsgSender::SendCode28Sub1Sub3(uint8_t op, uint16_t code, uint16_t second,
                                        uint8_t itemByte) {
  if (op != 1 && op != 2) return;
  TNetCommon_Write w;
  w.WriteByte(28);
  w.WriteByte(1);
  w.WriteByte(3);
  w.WriteByte(op);
  w.WriteString(::PackInt16(code) + ::PackInt16(second));
  w.WriteByte(itemByte);
  w.WriteByte(1);
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode28Sub1Sub4(uint32_t amount) {
  Queue(std::string{char(28), char(1), char(4)} + ::PackInt32(static_cast<int32_t>(amount)));
}

void Tqel_MsgSender::SendCode28Sub1Sub5(int32_t coins) {
  Queue(std::string{char(28), char(1), char(5)} + ::PackInt32(coins));
}

void Tqel_MsgSender::SendCode28Sub1Sub6(int32_t points) {
  Queue(std::string{char(28), char(1), char(6)} + ::PackInt32(points));
}

void Tqel_MsgSender::SendCode32(uint8_t slot, const std::string& roleData) {
  Queue(CodeSub(32, slot) + roleData);
}

void Tqel_MsgSender::SendCode33(uint8_t sub, uint32_t amount) {
  if (sub > 1) return;
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(33);
  w.WriteByte(sub);
  w.WriteUInt32(amount);
  w.WriteInt32(serial);
  // Check index: amount and serial.
  w.WriteByte(Check(33, uint64_t{amount} + static_cast<uint32_t>(serial)));
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode33Sub2(uint32_t amount, const std::string& recipient) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(33);
  w.WriteByte(2);
  w.WriteUInt32(amount);
  w.WriteInt32(serial);
  w.WriteByte(Check(33, uint64_t{amount} + static_cast<uint32_t>(serial)));
  w.WriteRaw(recipient);
  Queue(w.Data());
}

void Tqel_MsgSender::SendStorageTransfer(uint8_t sub, uint16_t item, uint16_t value, uint8_t grade,
                                         uint16_t count) {
  if (sub > 1) return;
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(34);
  w.WriteByte(sub);
  w.WriteWord(item);
  w.WriteWord(value);
  w.WriteByte(grade);
  w.WriteWord(count);
  w.WriteInt32(serial);
  // Check index: item, value, grade, count and serial.
  w.WriteByte(Check(34, uint64_t{item} + value + grade + count + static_cast<uint32_t>(serial)));
  Queue(w.Data());
}

void Tqel_MsgSender::SendOpenBank() {
  if (LinkServices().MoneyLocked()) {
    LinkServices().AddNotice(plat::Utf8ToGbk("钱装上锁，请开通手机锁"), 0);
    return;
  }
  Queue(Code(35));
}

void Tqel_MsgSender::SendCode36Sub2() {
  Queue(CodeSub(36, 2));
}

void Tqel_MsgSender::SendCode36Sub21() {
  Queue(CodeSub(36, 21));
}

void Tqel_MsgSender::SendBusyState(uint8_t state) {
  Queue(std::string{char(36), char(5), static_cast<char>(state)});
}

void Tqel_MsgSender::SendPlayerOptions(const std::string& pairs) {
  Queue(Code(36) + pairs);
}

void Tqel_MsgSender::SendPlayerOptionOn(uint8_t option) {
  Queue(std::string{char(36), static_cast<char>(option), char(1)});
}

void Tqel_MsgSender::SendCode36(uint8_t option) {
  Queue(std::string{char(36), static_cast<char>(option), char(2)});
}

void Tqel_MsgSender::SendPlayerOption(uint8_t option, uint8_t value) {
  Queue(std::string{char(36), static_cast<char>(option), static_cast<char>(value)});
}

void Tqel_MsgSender::SendCode37(uint32_t playerId) {
  Queue(Code(37) + ::PackInt32(static_cast<int32_t>(playerId)));
}

void Tqel_MsgSender::SendCode38(const std::string& teamName) {
  Queue(Code(38) + teamName);
}

void Tqel_MsgSender::SendCode39() {
  Queue(Code(39));
}

void Tqel_MsgSender::SendCode40(uint32_t memberId) {
  Queue(Code(40) + ::PackInt32(static_cast<int32_t>(memberId)));
}

void Tqel_MsgSender::SendLeaveTeam() {
  Queue(Code(41));
}

void Tqel_MsgSender::SendChannelSwitches(const std::string& pairs) {
  Queue(Code(42) + pairs);
}

void Tqel_MsgSender::SendCode43() {
  Queue(Code(43));
}

void Tqel_MsgSender::SendCode44(uint32_t playerId) {
  Queue(Code(44) + ::PackInt32(static_cast<int32_t>(playerId)));
}

void Tqel_MsgSender::SendTeamInviteAnswer(uint8_t answer, uint32_t inviterId) {
  Queue(CodeSub(45, answer) + ::PackInt32(static_cast<int32_t>(inviterId)));
}

void Tqel_MsgSender::SendCode46(const std::vector<TFormationEntry>& members) {
  TNetCommon_Write w;
  w.WriteByte(46);
  for (const auto& m : members) {
    w.WriteUInt32(m.roleId);
    w.WriteWord(m.x);
    w.WriteWord(m.y);
  }
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode47(uint16_t first, uint8_t second,
                                const std::vector<TFormationEntry>& members) {
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(47);
  w.WriteInt32(serial);
  w.WriteWord(first);
  w.WriteByte(second);
  // Check index: the two values and the serial.
  w.WriteByte(Check(47, uint64_t{first} + second + static_cast<uint32_t>(serial)));
  for (const auto& m : members) {
    w.WriteUInt32(m.roleId);
    w.WriteWord(m.x);
    w.WriteWord(m.y);
  }
  Queue(w.Data());
}

void Tqel_MsgSender::SendCode47B(uint16_t first, uint8_t second,
                                 const std::vector<TFormationEntry>& members) {
  SendCode47(first, second, members);
}

void Tqel_MsgSender::SendBattleRequest(uint32_t targetId, const uint8_t (&params)[5], uint8_t kind,
                                       uint32_t valueA, uint32_t valueB, uint16_t wordA,
                                       uint16_t wordB) {
  if (IsGmRoleId(LinkServices().OwnRoleId()) && kind != 6) return;
  if (wordA != 0) targetId = 0;
  const int32_t serial = NextSerial();
  TNetCommon_Write w;
  w.WriteByte(48);
  w.WriteUInt32(targetId);
  for (uint8_t p : params) w.WriteByte(p);
  w.WriteByte(kind);
  w.WriteUInt32(valueA);
  w.WriteUInt32(valueB);
  w.WriteWord(wordA);
  w.WriteWord(wordB);
  w.WriteInt32(serial);
  // Check index: target id as sent, battle kind and serial.
  w.WriteByte(Check(48, uint64_t{targetId} + kind + static_cast<uint32_t>(serial)));
  Queue(w.Data());
}
