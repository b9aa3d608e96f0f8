#pragma once
// The housing family's fields: a field past the end of the body ends the
// handling quietly, and so does an i32 with its top bit set, which no field
// of the family may carry.
#include <cstdint>
#include <string>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "world/world_services.h"

class THousingFields {
 public:
  explicit THousingFields(TNetMsgReader& body) : FBody(body) {}
  bool U8(uint8_t& v) {
    if (FBody.Remaining() < 1) return false;
    v = FBody.ReadByte();
    return true;
  }
  bool U16(uint16_t& v) {
    if (FBody.Remaining() < 2) return false;
    v = FBody.ReadWord();
    return true;
  }
  bool I32(int32_t& v) {
    if (FBody.Remaining() < 4) return false;
    v = FBody.ReadInt32();
    return v >= 0;
  }
  // The rest of the body as one text.
  std::string Rest() { return FBody.ReadBytes(FBody.Remaining()); }

 private:
  TNetMsgReader& FBody;
};

inline void HousingNoticeUtf8(const char* utf8) {
  PostNotice(plat::Utf8ToGbk(utf8));
}
