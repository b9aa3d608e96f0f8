#pragma once
// The one-byte line scheme of the client's scrambled text files ("Dat\DirtyWord.Dat",
// the agreement texts, the font order files). Scrambling and unscrambling are
// the same operation.
#include <string>

// Line bytes in (without the line end), line bytes out, same length.
std::string DecodeScrambledLine(const std::string& line);
