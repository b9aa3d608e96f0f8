#include "foundation/text/name_escape.h"

#include <cstddef>

namespace {

// Upper bounds of the lead-byte bands and their symbols; the first band
// that holds the byte wins.
struct Band {
  uint8_t upTo;
  char symbol;
};

constexpr Band kLeadBands[] = {
    {159, '$'}, {165, '!'},  {170, '#'}, {175, '$'}, {180, '%'}, {185, '&'}, {190, '('},
    {195, ')'}, {200, '\\'}, {205, '+'}, {210, '<'}, {215, '='}, {220, '>'}, {225, '?'},
    {230, '/'}, {235, '['},  {240, ']'}, {245, '{'}, {255, '}'},
};

constexpr Band kTrailBands[] = {
    {15, '!'},  {30, '#'},   {45, '$'},  {60, '%'},  {75, '&'},  {90, '('},
    {105, ')'}, {120, '\\'}, {135, '+'}, {150, '<'}, {165, '='}, {180, '>'},
    {195, '?'}, {210, '/'},  {225, '['}, {240, ']'}, {255, '{'},
};

template <size_t N>
char SymbolOf(const Band (&bands)[N], uint8_t b) {
  for (const Band& band : bands)
    if (b <= band.upTo) return band.symbol;
  return bands[N - 1].symbol;  // not reached: the last band ends at 255
}

}  // namespace

TEscapedChar EscapeDoubleByteChar(uint8_t lead, uint8_t trail) {
  return TEscapedChar{SymbolOf(kLeadBands, lead), SymbolOf(kTrailBands, trail)};
}
