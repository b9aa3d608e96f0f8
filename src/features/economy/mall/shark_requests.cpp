#include "features/economy/mall/shark_requests.h"

#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

std::string SharkGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

void SendShark(const std::string& payload) {
  if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
}
