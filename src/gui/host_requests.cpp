// The input and cursor hosts' requests reach the running client's request
// builder unless a host answers them itself.
#include "gui/cursor/qel_cursor_host.h"
#include "gui/qel_input_host.h"
#include "net/qel_msg_sender.h"

void Tqel_InputHost::SendHorseRide(uint8_t mode) {
  if (qel_MsgSender) qel_MsgSender->SendHorseRide(mode);
}
void Tqel_InputHost::SendCancelPorter() {
  if (qel_MsgSender) qel_MsgSender->SendCancelPorter();
}
void Tqel_InputHost::SendCode160Sub31() {
  if (qel_MsgSender) qel_MsgSender->SendCode160Sub31();
}

void Tqel_CursorHost::SendCode163Sub11() {
  if (qel_MsgSender) qel_MsgSender->SendCode163(11);
}
void Tqel_CursorHost::SendCode148(uint8_t kind) {
  if (qel_MsgSender) qel_MsgSender->SendCode148(kind);
}
void Tqel_CursorHost::SendCode152Sub6() {
  if (qel_MsgSender) qel_MsgSender->SendCode152(6);
}
