#pragma once
// The constants of the client's own file scrambling (key bytes, record
// scrambles of data files). They hide data from casual reading; they are not
// security. The sample-data writers use the same values, so reader and
// writer cannot drift apart.
#include <cstdint>

namespace filekeys {

// ---- Scrambled text files (forbidden words, agreement texts, font order) ----
// Every byte of a line is combined with this byte by exclusive-or; line ends
// stay plain. A key below 0x20 keeps every printable and every GBK byte away
// from the line-end bytes 0x0A and 0x0D, so a scrambled line can never be
// split by its reader.
constexpr uint8_t kScrambledLineKey = 0x1B;
// ---- end of scrambled text files ----

}  // namespace filekeys
