// Message 94, a line of an NPC's talk, and message 169, a tournament
// sign-up, sent when a test asks for them.
#include "testserver/testserver.h"

namespace testserver {

void TestServer::SendTalkText(const std::string& gbk) {
  SendToClient(94, gbk);
}

void TestServer::SendRaceSignUp(const std::string& account, const std::string& password) {
  // Sub-code 1: the tournament account and password, 10 bytes each.
  std::string body(1, '\x01');
  for (const std::string* field : {&account, &password}) {
    std::string f = field->substr(0, 10);
    f.resize(10, '\0');
    body += f;
  }
  SendToClient(169, body);
}

}  // namespace testserver
