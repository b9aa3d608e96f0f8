#pragma once
// The short form of a home server's name that goes before a player's name
// on the cross-server link.
#include <string>

// The leading characters of a GBK name that fit in six bytes: six bytes, or
// five when the sixth would be the first half of a double-byte character.
std::string ShortenServerName(const std::string& name);
