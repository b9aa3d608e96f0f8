#include "net/msg_sender.h"

Tqel_Commute* qel_Commute = nullptr;

namespace Tqel_MsgSender {

void SendChannelSwitches(const std::string& pairs) {
  if (qel_Commute) qel_Commute->Send(std::string(1, char(42)) + pairs);
}

void SendPlayerOptions(const std::string& pairs) {
  if (qel_Commute) qel_Commute->Send(std::string(1, char(36)) + pairs);
}

}  // namespace Tqel_MsgSender
