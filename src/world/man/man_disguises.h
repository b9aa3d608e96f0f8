#pragma once
// The server's disguises of characters: a figure code becomes the special
// figure a man in view is drawn in.
#include <cstdint>
#include <functional>

class TNetMsgReader;

// Told the figure of every disguise record of the own role id, as it is read.
using TOwnDisguiseKeeper = std::function<void(int32_t figure)>;

// The figure a disguise code stands for: a few NPC codes share NPC 41087's
// look, codes 1..13 the plain player figures, codes up to 10000 are figures
// themselves, and higher codes are NPC ids drawn in their NPC's figure (0
// for an NPC the table does not know).
int32_t DisguiseFigure(uint16_t code);

// The disguise records of message 184's sub-code 150, after the sub-code:
// role id and code, with a flag byte when exactly one byte follows the
// last code. A record cut short raises ERangeError; the records before it
// stay applied. The own character's record with flag 1 is a guess of the
// guessing game: the records end there and the figure it names is
// returned, for the guess's timed cursor; otherwise the result is -1. Every
// other record of the own role id goes to keepOwn.
int32_t ApplyDisguises(TNetMsgReader& body, const TOwnDisguiseKeeper& keepOwn = {});

// The children's disguises of message 184's sub-code 181, after the
// sub-code: 6-byte records of the parent's role id and the code, read to
// the end. The child of that parent, when shown, takes the figure; code 0
// takes it off. A record cut short raises ERangeError; the records before
// it stay applied. A record whose parent is the own role id goes to keepOwn
// as well.
void ApplyChildDisguises(TNetMsgReader& body, const TOwnDisguiseKeeper& keepOwn = {});
