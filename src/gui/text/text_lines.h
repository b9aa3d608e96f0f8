#pragma once
// Breaking a text into the lines of a fixed-width text column.
#include <cstdint>
#include <string>
#include <vector>

// Splits a GBK text into lines of at most `columns` half-width cells (a
// double-byte character takes two). A line breaks between characters, but
// a run of single-byte letters that would be cut is moved whole to the next
// line after the last space of the line; the spaces at such a break are
// dropped. A word longer than a whole line is still cut where the column
// ends. Every line holds at least one character, so a column narrower than
// a character gives one character a line.
std::vector<std::string> BreakTextLines(const std::string& text, int32_t columns);
