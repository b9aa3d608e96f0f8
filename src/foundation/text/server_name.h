#pragma once
// The short form of a home server's name that goes before a player's name
// on the cross-server link.
#include <cstddef>
#include <string>

// The leading characters of a GBK name that fit in maxBytes bytes: never
// half a double-byte character, so one byte fewer when the last would be
// the first half of one. The editions the main window runs as keep five
// bytes (kEditionServerNameBytes), the others six: the world's one-argument
// ShortenServerName (world/rules/server_name_prefix.h) picks by them.
inline constexpr size_t kServerNameBytes = 6, kEditionServerNameBytes = 5;
std::string ShortenServerName(const std::string& name, size_t maxBytes);
