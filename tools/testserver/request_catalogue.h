#pragma once
// The server's table of every request the client sends: code, sub-code, a
// name and the fields in wire order. The request log decodes each body by
// it, field by field; a body that no row decodes exactly (every byte read,
// none left) is shown by code, sub-code and length only.
//
// Field kinds, written "kind:name" in a row's field list:
//   u8 u16 u32 i32 i64   little-endian integers
//   str8 str16           texts with an 8-bit or 16-bit length
//   raw                  bytes to the end of the body (raw-N: all but the
//                        last N bytes, which later fields read)
//   serial               the u32 serial
//   check                the check byte, verified against the key schedule
//   sum                  the u32 byte sum of everything after it, verified
//   s8 s16 sraw          secrets in the str8, str16 and raw forms: logged by
//                        length only
//   u16* u32*            16- or 32-bit values to the end of the body
//   u16n u32n            an 8-bit count, then that many values
//   form*                formation entries (u32 id, u16 x, u16 y) to the end
//   links                chat item links: an 8-bit count, then 5 bytes each
//   bN                   N bytes shown as a list of numbers (zeros dropped)
//   catch                the masked catch count: u8 mask, u16 count
//   =N                   a fixed byte N (a sub-sub-code)
// A trailing "?" makes a field optional: read only when bytes remain.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

constexpr int kNoSub = -1;   // the fields follow the code byte
constexpr int kAnySub = -2;  // the second byte is a sub-code chosen by the caller

struct TRequestRow {
  uint8_t Code;
  int Sub;
  const char* Name;
  const char* Fields;
};

// Every row, sorted by code; rows of one code are tried in this order.
const std::vector<TRequestRow>& RequestCatalogue();

}  // namespace testserver
