#pragma once
// The world map reads its archives through the shared palette-archive
// helpers; the names stay reachable in its own namespace.
#include "graphics/pictures/palette_archives.h"

namespace worldmap {

using ::ClearPalettePicture;
using ::DrawSourceRect;
using ::LoadPalettePicture;
using ::OpenArchiveIfPresent;

}  // namespace worldmap
