// The test server's request describer on arbitrary bodies: it must decode or
// refuse every body without reading outside it, and it must never print a
// secret. The input is described as it stands; then a marker secret is put
// into the secret field of a request that carries one (chosen by the first
// byte), followed by the rest of the input and cut at a length the input
// chooses, and the marker must not show in the line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/wire_constants.h"
#include "testserver/testserver.h"

namespace {

std::string Str8(const std::string& t) {
  return std::string(1, static_cast<char>(t.size())) + t;
}
std::string Str16(const std::string& t) {
  return std::string{static_cast<char>(t.size()), '\0'} + t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  static wire::TWireKeySchedule keys;
  (void)testserver::DescribeRequest(input, &keys);
  (void)testserver::DescribeRequest(input);
  if (size < 2) return 0;

  const std::string marker = "Zq9SecretMark";
  // The marker may stand in the input's own, non-secret bytes, which are
  // rightly described: only a marker that the input does not hold counts.
  if (input.find(marker.substr(0, 6)) != std::string::npos) return 0;
  const std::string four("\x01\x02\x03\x04", 4);
  const std::string rest = input.substr(2);
  std::string body;
  switch (data[0] % 12) {
    case 0:
      body = std::string("\x01\x00", 2) + Str16("acc") + Str16(marker);
      break;
    case 1:
      body = "\x01\x01" + Str16(marker);
      break;
    case 2:
      body = "\x14" + Str16(marker);
      break;
    case 3:
      body = "\x33\x01" + Str8(marker);
      break;
    case 4:
      body = "\x4F\x02" + marker;
      break;
    case 5:
      body = "\x4F\x05" + four + marker;
      break;
    case 6:
      body = "\x58" + Str16(marker);
      break;
    case 7:
      body = "\x67" + four + Str8(marker);
      break;
    case 8:
      body = "\x6A\x03" + Str8(marker);
      break;
    case 9:
      body = "\x98\x0D" + Str8(marker);
      break;
    case 10:
      body = "\x99\x24" + Str8(marker);
      break;
    default:
      body = "\x99\x26" + Str8(marker);
      break;
  }
  body += rest;
  body.resize(std::min(body.size(), static_cast<size_t>(data[1]) + 1));
  const std::string line = testserver::DescribeRequest(body, &keys);
  if (line.find(marker.substr(0, 6)) != std::string::npos) std::abort();
  return 0;
}
