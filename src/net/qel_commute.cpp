#include "net/qel_commute.h"

#include <exception>

#include "foundation/files/program_logs.h"

Tqel_Commute* qel_Commute = nullptr;

Tqel_Commute::Tqel_Commute() {
  InstallOwnHandlers(FMainSocket);
  InstallOwnHandlers(FReconnectSocket);
}

Tqel_Commute::~Tqel_Commute() {
  if (FMainSocket.IsOpen()) FMainSocket.Close();
  if (FReconnectSocket.IsOpen()) FReconnectSocket.Close();
  if (qel_Commute == this) qel_Commute = nullptr;
}

void Tqel_Commute::InstallOwnHandlers(TClientSocket& s) {
  s.OnConnect = [this] { FConnected = true; };
  s.OnDisconnect = [this] { FConnected = false; };
  s.OnRead = [this, &s] { SocketRead(s); };
  s.OnError = [](int& code, TSocketErrorKind) { code = 0; };
}

void Tqel_Commute::Connect(const std::string& address, uint16_t port) {
  // A new connection starts with empty receive buffers and an unseeded key
  // schedule, so nothing of an earlier connection can reach it.
  FRawBuffer.clear();
  FReceiveCarry.clear();
  FKeys.Reset();
  ActiveSocket().Open(address, port);
}

void Tqel_Commute::SetOnConnect(EventHandler handler) {
  ActiveSocket().OnConnect = std::move(handler);
}
void Tqel_Commute::SetOnDisconnect(EventHandler handler) {
  ActiveSocket().OnDisconnect = std::move(handler);
}
void Tqel_Commute::SetOnError(ErrorHandler handler) {
  ActiveSocket().OnError = std::move(handler);
}

void Tqel_Commute::Disconnect() {
  TClientSocket& s = ActiveSocket();
  if (FConnected) {
    while (s.Connected() && !FSendBuffer.empty()) {
      const int n = s.Send(FSendBuffer);
      if (n < 0 || static_cast<size_t>(n) >= FSendBuffer.size()) {
        FSendBuffer.clear();
        break;
      }
      if (n == 0) {
        // The socket failed: nothing more will be taken.
        FSendBuffer.clear();
        break;
      }
      FSendBuffer.erase(0, static_cast<size_t>(n));
    }
  }
  s.Close();
}

void Tqel_Commute::GetRemoteAddress(std::string& text) const {
  text = FConnected ? ActiveSocket().RemoteAddress() : std::string();
}

void Tqel_Commute::PollSockets() {
  for (TClientSocket* s : {&FMainSocket, &FReconnectSocket}) {
    try {
      s->Poll();
    } catch (const std::exception& e) {
      WriteErrorLogLine(e.what());
    }
  }
  // Whole blocks that the handshake left behind are handled now rather than
  // waiting for the peer to send more: the peer may be waiting for us.
  if (!FRawBuffer.empty() && ActiveSocket().Connected()) {
    try {
      FReadingSocket = &ActiveSocket();
      ProcessRawBuffer();
    } catch (const std::exception& e) {
      WriteErrorLogLine(e.what());
    }
  }
}

void Tqel_Commute::ResetLink() {
  FConnected = false;
  FReceiveCarry.clear();
  FRawBuffer.clear();
  FSendBuffer.clear();
  FHandshake = true;
  FReconnectArmed = false;
  FKeys.Reset();
}

void Tqel_Commute::DropForOverrun(const char* what) {
  WriteErrorLogLine(std::string("server link: ") + what + ", connection dropped");
  FRawBuffer.clear();
  FReceiveCarry.clear();
  (FReadingSocket ? *FReadingSocket : ActiveSocket()).Close();
}

bool Tqel_Commute::TakeMessage(int& code, std::string& body) {
  if (FRecvCodes.empty()) return false;
  code = FRecvCodes.front();
  body = std::move(FRecvBodies.front());
  FRecvCodes.pop_front();
  FRecvBodies.pop_front();
  return true;
}

void Tqel_Commute::QueueMessage(int code, std::string body) {
  FRecvCodes.push_back(code);
  FRecvBodies.push_back(std::move(body));
}
