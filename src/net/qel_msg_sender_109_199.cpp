// Request builders past code 48 that the stage controller and the login road
// send: the battle help call, the switch request and the guest chat.
#include "net/qel_msg_sender.h"

#include "net/net_common.h"

void Tqel_MsgSender::SendCode109(uint8_t count, const uint32_t* ids) {
  TNetCommon_Write w;
  w.WriteByte(109);
  w.WriteByte(count);
  for (uint8_t i = 0; i < count; ++i) w.WriteInt32(static_cast<int32_t>(ids[i]));
  Queue(w.GetData());
}

void Tqel_MsgSender::SendCode118(uint8_t value) {
  Queue(std::string{static_cast<char>(118), static_cast<char>(value)});
}

void Tqel_MsgSender::SendCode199Sub4(const std::string& text) {
  Queue(std::string{static_cast<char>(199), static_cast<char>(4)} + text);
}
