#pragma once
// The server's half of the wire: it reads the client's blocks (descramble,
// header, length, code permutation undone) and writes the blocks the client
// reads (short and long frames, the long handshake frame with a code seed).
// It shares the constants, tables and scrambler with the client.
#include <cstdint>
#include <optional>
#include <string>

#include "net/wire_constants.h"

namespace testserver {

struct ClientMessage {
  int code = 0;      // the request code (permutation undone)
  std::string body;  // the whole request body, code byte included
};

// Reads one client block (without its 2-byte length). Empty when the header
// does not match the key schedule's entry or the lengths do not add up.
std::optional<ClientMessage> DecodeClientBlock(const std::string& block,
                                               const wire::TWireKeySchedule& keys);

// A whole block (length prefix included) carrying one message to the client:
// the short frame while the frame fits in 255 bytes, else the long frame.
std::string EncodeServerBlock(uint8_t code, const std::string& body,
                              const wire::TWireKeySchedule& keys);
// The long frame of the handshake phase, its code given by a 16-bit seed.
std::string EncodeHandshakeBlock(uint8_t code, const std::string& body,
                                 const wire::TWireKeySchedule& keys);
// Wraps already-built frame bytes (scrambled here) into a block.
std::string WrapFrame(std::string frame, const wire::TWireKeySchedule& keys);

}  // namespace testserver
