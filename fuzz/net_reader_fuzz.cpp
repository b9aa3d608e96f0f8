// The message readers: the first bytes choose a sequence of reads, the rest
// is the body. The checked reader must raise ERangeError and never read
// outside the body; the lenient reader must never fail.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/net_common.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t ops = data[0] % 32;
  if (size < 1 + ops) return 0;
  const std::string body(reinterpret_cast<const char*>(data + 1 + ops), size - 1 - ops);
  TNetMsgReader r(body);
  TNetCommon_Read lenient;
  lenient.SetData(body, 1);
  for (size_t i = 0; i < ops; ++i) {
    const uint8_t op = data[1 + i];
    try {
      switch (op % 9) {
        case 0:
          r.ReadByte();
          break;
        case 1:
          r.ReadWord();
          break;
        case 2:
          r.ReadInt32();
          break;
        case 3:
          r.ReadInt64();
          break;
        case 4:
          r.ReadString();
          break;
        case 5:
          r.ReadString8();
          break;
        case 6:
          r.ReadBytes(op / 9);
          break;
        case 7:
          r.ReadRest();
          break;
        default:
          r.Skip(op / 9);
          break;
      }
    } catch (const ERangeError&) {
    }
    if (r.Pos() > body.size()) std::abort();
    char buf[16];
    switch (op % 7) {
      case 0:
        lenient.ReadByte();
        break;
      case 1:
        lenient.ReadWord();
        break;
      case 2:
        lenient.ReadInt32();
        break;
      case 3:
        lenient.ReadInt64();
        break;
      case 4:
        lenient.ReadString();
        break;
      case 5:
        lenient.ReadBuffer(buf, op % 17);
        break;
      default: {
        std::string rest;
        lenient.ReadRest(rest);
      }
    }
  }
  return 0;
}
