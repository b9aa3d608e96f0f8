#pragma once
// GB <-> Big5 through two fixed code tables that also carry the script:
// GB to Big5 gives the Big5 code of a character's traditional form, Big5 to GB
// the GB code of its simplified form (or of the character itself). The bitmap
// fonts keep their glyphs in Big5 order for both scripts, so the renderers
// pass every two bytes of every drawn text through GBToBig5 on every
// frame: a lookup is one array index.
//
// A 0 byte starts an embedded item reference (0 and 5 bytes); it passes both
// conversions untouched.
#include <cstdint>
#include <string>

constexpr int kGBToBig5Slots = 13001;        // 94 x 94 GB positions, unused slots, override slot
constexpr int kBig5ToGBSlots = 14758;        // 94 leads x 157 trails
constexpr int kGBOverrideSlot = 13000;       // where the pair 0xDE 0xB9 is kept
constexpr uint16_t kNoCounterpart = 0x2020;  // drawn as two spaces

// The tables. Filled with their constant contents at start-up; changed later
// only by the two setters below.
extern uint16_t GBToBig5Table[kGBToBig5Slots];
extern uint16_t Big5ToGBTable[kBig5ToGBSlots];

// Puts both tables back to their start-up contents (start-up and tests).
void ResetGBBig5Tables();

// Converts a GB text to Big5 when convert is true; otherwise returns it as is
// (many callers use it as a plain copy).
std::string GBToBig5(const std::string& text, bool convert);
// The two bytes GBToBig5 gives for the two-byte text {lead, trail}, high
// byte first, without making strings: the renderers convert a text pair by
// pair.
uint16_t GBPairToBig5(uint8_t lead, uint8_t trail);
// Counts the changes to the tables (the setters and the reset), so that a
// cache of converted texts can tell that its conversions may be stale.
uint32_t GBBig5TablesVersion();
std::string Big5ToGB(const std::string& text);

// Tests on the first two bytes of a text.
bool IsGBChar(const std::string& pair);
bool IsBig5Char(const std::string& pair);
// Table slots of a pair, or -1.
int GBIndex(const std::string& pair);
int Big5Index(const std::string& pair);
// The two bytes of a code, high byte first.
std::string CodeToPair(uint16_t code);

// Used by the font order loader. False refuses the entry and changes nothing.
bool SetGBToBig5Entry(int32_t slot, int64_t value);
bool SetBig5ToGBEntry(int32_t slot, int64_t value);

// An upper-case hexadecimal number; 0 for any other character (lower case
// included). A number beyond the signed 32-bit range gives INT32_MAX, which
// both setters treat as oversized.
int32_t HexToInt(const std::string& text);
