#include "features/crafting/code193_requests.h"

#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"

namespace {

constexpr uint8_t kFamily = 0xC1;

void Send(const TNetCommon_Write& w) {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(w.Data());
}

}  // namespace

void SendDailyLoginClaim() {
  TNetCommon_Write w;
  w.WriteByte(kFamily);
  w.WriteByte(0x04);
  w.WriteByte(0x02);
  Send(w);
}

void SendOrgCompose(uint16_t record) {
  if (!qel_MsgSender) return;
  const uint32_t serial = static_cast<uint32_t>(qel_MsgSender->NextSerial());
  TNetCommon_Write w;
  w.WriteByte(kFamily);
  w.WriteByte(0x03);
  w.WriteByte(0x03);
  w.WriteUInt32(wire::kOrgComposeTag);
  w.WriteWord(record);
  w.WriteUInt32(serial);
  w.WriteByte(wire::OrgComposeCheckByte(qel_MsgSender->KeySchedule(), serial, record));
  Send(w);
}

void SendCode193Sub5() {
  TNetCommon_Write w;
  w.WriteByte(kFamily);
  w.WriteByte(0x05);
  Send(w);
}

void SendChallengeInvite(int32_t roleId) {
  if (roleId == 0) return;
  TNetCommon_Write w;
  w.WriteByte(kFamily);
  w.WriteByte(0x07);
  w.WriteByte(0x01);
  w.WriteInt32(roleId);
  Send(w);
}

void SendChallengeAnswer(int32_t value, uint8_t answer) {
  if (value == 0) return;
  TNetCommon_Write w;
  w.WriteByte(kFamily);
  w.WriteByte(0x07);
  w.WriteByte(0x02);
  w.WriteInt32(value);
  w.WriteByte(answer);
  Send(w);
}
