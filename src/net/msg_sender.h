#pragma once
// The server link as the options store uses it: the queue of outgoing
// requests, the reconnect-socket state the chat channel depends on, and the
// two option requests. Framing, scrambling and the socket come with the
// server link.
#include <string>
#include <vector>

class Tqel_Commute {
 public:
  // Queues one request whose first byte is the request code.
  void Send(const std::string& request) { FSendQueue.push_back(request); }

  std::vector<std::string> FSendQueue;
  bool FUseReconnectSocket = false;
  bool FCrossLink = false;
};

// The game connection, nil before it is created.
extern Tqel_Commute* qel_Commute;

namespace Tqel_MsgSender {
// Request 42 with (channel, value) byte pairs.
void SendChannelSwitches(const std::string& pairs);
// Request 36 with (option, 1 on / 2 off) byte pairs.
void SendPlayerOptions(const std::string& pairs);
}  // namespace Tqel_MsgSender
