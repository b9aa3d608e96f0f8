#pragma once
// The asynchronous client socket of the server link: a non-blocking POSIX
// TCP socket that the frame thread polls once a frame. Open returns at once;
// Poll raises the connected, data-ready, disconnected and error events, in
// the order a window-message socket would deliver them, on the caller's
// thread. Nothing here blocks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

enum class TSocketErrorKind { Connect, Send, Receive, General };

class TClientSocket {
 public:
  using Handler = std::function<void()>;
  // The handler may set errorCode to 0 to mark the error as handled.
  using ErrorHandler = std::function<void(int& errorCode, TSocketErrorKind kind)>;

  TClientSocket() = default;
  ~TClientSocket();
  TClientSocket(const TClientSocket&) = delete;
  TClientSocket& operator=(const TClientSocket&) = delete;

  // Starts connecting to a dotted IPv4 address. A failure to start is
  // reported as an error event at the next Poll.
  void Open(const std::string& address, uint16_t port);
  // Closes the socket; a socket that was connected raises its disconnected
  // event at the next Poll.
  void Close();
  bool IsOpen() const { return FFd >= 0; }  // opening or connected
  bool Connected() const { return FState == State::Connected; }

  // Delivers what happened since the last call.
  void Poll();

  // Bytes taken, 0 when not connected, -1 when the send would block.
  int Send(const uint8_t* data, size_t size);
  int Send(const std::string& s) {
    return Send(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  // Every byte that is ready now.
  std::string ReceiveAll();
  // Dotted IPv4 address of the peer; empty when not connected.
  std::string RemoteAddress() const;

  Handler OnConnect, OnDisconnect, OnRead;
  ErrorHandler OnError;

 private:
  enum class State { Closed, Opening, Connected };
  void Fail(int code, TSocketErrorKind kind);
  int FFd = -1;
  State FState = State::Closed;
  bool FPendingDisconnect = false;
  int FPendingError = 0;
  TSocketErrorKind FPendingErrorKind = TSocketErrorKind::General;
  bool FPeerClosed = false;
};
