// Incoming side of the link: blocks, descrambling, frames, the handshake
// phase and the received-message queue.
#include "foundation/files/program_logs.h"
#include "net/qel_commute.h"
#include "net/wire_scramble.h"
#include "platform/codepage.h"
#include "platform/errors.h"

namespace {

uint8_t At(const std::string& s, size_t oneBased) {
  return static_cast<uint8_t>(s[oneBased - 1]);
}

bool IsShort(const std::string& d) {
  return d.size() >= 2 && At(d, 1) == wire::kShortMarker0 && At(d, 2) == wire::kShortMarker1;
}
bool IsLong(const std::string& d) {
  return d.size() >= 2 && At(d, 1) == wire::kLongMarker0 && At(d, 2) == wire::kLongMarker1;
}

const std::string& ReceiveErrorText() {
  static const std::string t = plat::Utf8ToGbk("网路资料接收错误！！");
  return t;
}

}  // namespace

void Tqel_Commute::Descramble(std::string& block) const {
  wire::DescrambleString(block, FKeys.Variant());
}

void Tqel_Commute::SocketRead(TClientSocket& socket) {
  FReadingSocket = &socket;
  FRawBuffer += socket.ReceiveAll();
  if (FRawBuffer.size() > kMaxRawBuffer) {
    DropForOverrun("receive buffer over its limit");
    return;
  }
  ProcessRawBuffer();
}

void Tqel_Commute::ProcessRawBuffer() {
  // Blocks are cut at a running offset and the buffer is shortened once,
  // so a read of many blocks costs no more than its bytes.
  size_t off = 0;
  struct Trim {
    std::string& buffer;
    size_t& off;
    ~Trim() { buffer.erase(0, off); }
  } trim{FRawBuffer, off};
  while (FRawBuffer.size() - off >= 2) {
    const size_t k = At(FRawBuffer, off + 1) + 256u * At(FRawBuffer, off + 2);
    if (FRawBuffer.size() - off < 2 + k) return;
    std::string block = FRawBuffer.substr(off + 2, k);
    off += 2 + k;
    if (!FHandshake || block.size() == 6) {
      HandleBlock(std::move(block));
      if (FRawBuffer.empty()) return;  // the link dropped the connection
      continue;
    }
    HandleHandshakeBlock(block);
    return;  // further blocks wait for the next event
  }
}

void Tqel_Commute::HandleBlock(std::string block) {
  Descramble(block);
  FReceiveCarry += block;
  ParseReceived(FReceiveCarry);
}

bool Tqel_Commute::HandleHandshakeBlock(const std::string& block) {
  std::string T = FReceiveCarry + block;
  if (T.size() < 7) {
    FReceiveCarry = std::move(T);
    return false;
  }
  std::string D = T;
  Descramble(D);
  size_t consumed;
  if (IsShort(D)) {
    const size_t L = At(D, 3);
    if (L > T.size()) {
      FReceiveCarry = std::move(T);
      return false;
    }
    const int code = At(D, 4);
    std::string body = L >= 5 ? D.substr(4, L - 4) : std::string();
    consumed = L < 4 ? 4 : L;
    const bool staysInHandshake =
        (code == 1 && D.size() >= 5 && At(D, 5) == 0) || code == 5 || code == 146;
    QueueMessage(code, std::move(body));
    if (staysInHandshake) {
      FReceiveCarry = T.substr(consumed);
      return true;
    }
  } else if (IsLong(D)) {
    const size_t L = At(D, 3) + 256u * At(D, 4);
    const uint16_t seed = static_cast<uint16_t>(At(D, 5) + 256u * At(D, 6));
    if (T.size() < L) {
      FReceiveCarry = std::move(T);
      return false;
    }
    const int code = wire::HandshakeCode(seed);
    QueueMessage(code, L >= 7 ? D.substr(6, L - 6) : std::string());
    consumed = L < 6 ? 6 : L;
  } else {
    throw EQelError("message receive error !");
  }
  FHandshake = false;
  // Whatever the frame did not use is the next block; when nothing is left
  // the carry is empty, so no stale bytes stand in front of the next block.
  FReceiveCarry.clear();
  if (T.size() > consumed) {
    std::string rest = T.substr(consumed);
    Descramble(rest);
    FReceiveCarry = std::move(rest);
    ParseReceived(FReceiveCarry);
  }
  return true;
}

void Tqel_Commute::ParseReceived(std::string& buffer) {
  if (buffer.size() < 4) return;
  if (IsShort(buffer)) {
    const size_t L = At(buffer, 3);
    if (L > buffer.size()) return;
    const int code = At(buffer, 4);
    std::string body = L >= 5 ? buffer.substr(4, L - 4) : std::string();
    const size_t used = L < 4 ? 4 : L;
    const size_t after = buffer.size() - used;
    if (code == 153 && L > 4 && At(buffer, 5) == 4) {
      QueueMessage(code, body);
      Rekey(body.substr(1, 4));
    } else {
      QueueMessage(code, std::move(body));
    }
    buffer.clear();
    // The bytes behind the frame are gone with the buffer; the error only
    // tells of them, and the link reads on.
    if (after > kMaxJunk) throw EQelError(ReceiveErrorText());
    return;
  }
  if (IsLong(buffer)) {
    const size_t L = At(buffer, 3) + 256u * At(buffer, 4);
    if (L > buffer.size()) return;
    if (L < 5 || buffer.size() < 5) {
      // A long frame too short to hold its code: nothing to queue.
      WriteRepeatedErrorLogLine("server link long frame dropped",
                                "server link: long frame without a code dropped");
      buffer.clear();
      return;
    }
    const size_t after = buffer.size() - L;
    QueueMessage(At(buffer, 5), buffer.substr(5, L - 5));
    buffer.clear();
    if (after > kMaxJunk) throw EQelError(ReceiveErrorText());
    return;
  }
  // Junk in front: bytes 0x44 or 0xB3 mark where the peer lost the frame,
  // and everything is dropped; without either, the bytes are kept for a
  // frame they may yet complete, up to the junk limit. Past it they are
  // dropped too, so that the buffer does not grow and raise on every later
  // block; the connection itself stays.
  const size_t mark = buffer.find_first_of(std::string("\x44\xB3", 2));
  if (mark != std::string::npos) {
    const size_t tail = buffer.size() - mark + 1;
    buffer.clear();
    if (tail > kMaxJunk) throw EQelError(ReceiveErrorText());
    return;
  }
  if (buffer.size() > kMaxJunk) {
    buffer.clear();
    throw EQelError(ReceiveErrorText());
  }
}
