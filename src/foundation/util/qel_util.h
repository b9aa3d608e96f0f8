#pragma once
// Packing of numbers into little-endian byte strings and back, for the code
// that takes fields off a message body by position. Positions are 1-based.
// Every reader checks its bounds: a field past the end of the string raises
// ERangeError (the handler that asked ends there; the frame loop goes on).
#include <cstdint>
#include <span>
#include <string>
#include <utility>

std::string BytesToStr(const void* source, int32_t count);
std::string PackDouble(double value);
double UnpackDouble(const std::string& s);
std::string PackInt64(int64_t value);
int64_t UnpackInt64(const std::string& s);
uint16_t UnpackWordAt(const std::string& s, int32_t position);
int32_t UnpackInt32At(const std::string& s, int32_t position);
uint16_t UnpackInt16(const std::string& s);
int16_t RawToInt16(const std::string& s);
int32_t UnpackInt32(const std::string& s);
// Moves the first count bytes of s into the buffer; raises "command string
// size too small: %d %d" (count, length) when s is shorter.
void TakeBytes(std::string& s, void* buffer, int32_t count);
// Flag byte (1: unsigned, 0: negative) and the low 32 bits, little-endian.
std::string PackFlagged32(int64_t value);
int64_t UnpackFlagged32(const std::string& s);
bool ByteIsOne(uint8_t b);
bool FirstByteIsOne(const std::string& s);
// Writes a bit field through the 16-bit word at byte bit/8 of the buffer.
// Bytes outside the buffer are never touched: a field whose second byte lies
// past the end writes only its first byte; one that starts past the end
// raises ERangeError.
void SetBitField(std::span<uint8_t> buffer, uint16_t mask, uint32_t bit, uint8_t value);
int32_t PlayerIdFromItemFields(uint16_t value, uint8_t grade);

// The n-th point on the segment (x1, y1)-(x2, y2), stepping (dx, dy) along
// the leading axis. Overflow and a zero extent raise ERangeError.
std::pair<int32_t, int32_t> LineStepPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                          int32_t dx, int32_t dy, int32_t n);
// (column, row) of a 1-based slot in a grid of the given column count.
std::pair<uint32_t, uint32_t> IndexToCell(uint32_t columns, uint32_t slot);
