#pragma once
// The stage's step off the own ship's deck: the own character back aboard
// where his ship is, the sea map loaded again with the view on the own boat,
// the cursor reset and the gun no longer busy. Nothing while he is not on
// deck.
void LeaveDeck();
