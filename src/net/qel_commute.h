#pragma once
// The client's one connection to the game server: two non-blocking client
// sockets (the second one serves after an armed reconnect), the send queues
// and the send buffer, the receive buffers and the received-message queue.
// Everything runs on the frame thread: PollSockets delivers the socket events,
// the stage tick drains the queue and pumps the sends.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "net/client_socket.h"
#include "net/wire_constants.h"

class Tqel_Commute {
 public:
  using EventHandler = std::function<void()>;
  using ErrorHandler = TClientSocket::ErrorHandler;

  Tqel_Commute();
  ~Tqel_Commute();
  Tqel_Commute(const Tqel_Commute&) = delete;
  Tqel_Commute& operator=(const Tqel_Commute&) = delete;

  // --- connection
  void Connect(const std::string& address, uint16_t port);
  void SetOnConnect(EventHandler handler);
  void SetOnDisconnect(EventHandler handler);
  void SetOnError(ErrorHandler handler);
  void Disconnect();
  void GetRemoteAddress(std::string& text) const;
  // The socket events of both sockets since the last call (the stand-in for
  // the window message loop). Exceptions of the data handler are written to
  // the error log and dropped here.
  void PollSockets();
  // The link's share of the reconnect reset done by the frame loop.
  void ResetLink();

  // --- sending
  size_t Send(const std::string& body);
  void PumpSendQueue();
  // Frames everything still queued into the send buffer at once, past the
  // rate limits: a link about to close sends what was asked of it first.
  void TakeAllQueued();
  void FlushSendBuffer();
  void FrameMessage(std::string& message) const;
  void ScrambleBlock(std::string& frame) const;

  // --- receiving
  void SocketRead(TClientSocket& socket);
  // The cutting of FRawBuffer into blocks, after bytes were appended.
  void ProcessRawBuffer();
  void Descramble(std::string& block) const;
  void ParseReceived(std::string& buffer);
  void Rekey(const std::string& seed) { FKeys.Seed(seed); }
  // The oldest received message; false when the queue is empty.
  bool TakeMessage(int& code, std::string& body);
  size_t ReceivedCount() const { return FRecvCodes.size(); }
  // A message the client composes for itself (a board it draws on its own
  // for a window that otherwise takes the server's), queued behind the
  // received ones and dispatched the same way.
  void QueueOwnMessage(int code, std::string body) { QueueMessage(code, std::move(body)); }

  wire::TWireKeySchedule& KeySchedule() { return FKeys; }
  const wire::TWireKeySchedule& KeySchedule() const { return FKeys; }
  TClientSocket& ActiveSocket() { return FUseReconnectSocket ? FReconnectSocket : FMainSocket; }
  const TClientSocket& ActiveSocket() const {
    return FUseReconnectSocket ? FReconnectSocket : FMainSocket;
  }

  // Limits of the receive side. Received bytes waiting to be cut past the
  // first one disconnect the peer; more bytes than the second behind a frame
  // or in front of none are dropped with the receive error, and the link
  // reads on.
  static constexpr size_t kMaxRawBuffer = 1u << 20;
  static constexpr size_t kMaxJunk = 10000;

  // Fields, named as the rest of the client knows them.
  int32_t FSendClock = 0;
  uint32_t FLastSendTime = 0;
  bool FHandshake = true;
  std::string FReceiveCarry;
  std::string FSendBuffer;
  bool FConnected = false;
  bool FReconnectRequested = false;
  bool FReconnectArmed = false;
  std::deque<int> FRecvCodes;
  std::deque<std::string> FRecvBodies;
  int32_t FNormalCost = 180;
  int32_t FHighCodeCost = 60;
  TClientSocket FMainSocket;
  TClientSocket FReconnectSocket;
  std::string FRawBuffer;
  bool FUseReconnectSocket = false;
  // The server's event switch of the attribute weapons (competition
  // sub-code 195); a new link starts with it clear.
  uint8_t FEventFlag195 = 0;
  // Set while the link serves the cross-server connection; the option loader
  // lets every chat channel through then, even on the reconnect socket.
  bool FCrossServer = false;
  std::deque<std::string> FNormalQueue;
  std::deque<std::string> FPriorityQueue;

 private:
  void InstallOwnHandlers(TClientSocket& s);
  void HandleBlock(std::string block);
  bool HandleHandshakeBlock(const std::string& block);
  void QueueMessage(int code, std::string body);
  std::string BuildBlock(std::string body) const;
  // Offers FSendBuffer to the active socket; false when it would block.
  bool OfferSendBuffer();
  // Moves the queue's first request into the send buffer as a block; false
  // when it could not be framed and was dropped.
  bool TakeBlock(std::deque<std::string>& queue);
  // Drops the connection after the peer overran a receive limit: the socket
  // whose bytes are being cut (FReadingSocket), else the active one.
  void DropForOverrun(const char* what);
  TClientSocket* FReadingSocket = nullptr;
  wire::TWireKeySchedule FKeys;
};

// The link of the running client; created by the stage controller.
extern Tqel_Commute* qel_Commute;
