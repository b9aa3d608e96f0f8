#pragma once
// The home server's short name that goes before a player's name on the
// cross-server link: five bytes while either of the main window's first two
// edition switches is on (both are from start-up on), six otherwise.
#include <string>

#include "foundation/text/server_name.h"

std::string ShortenServerName(const std::string& name);
