// Message 94: a line of an NPC's talk, sent when a test asks for it.
#include "testserver/testserver.h"

namespace testserver {

void TestServer::SendTalkText(const std::string& gbk) {
  SendToClient(94, gbk);
}

}  // namespace testserver
