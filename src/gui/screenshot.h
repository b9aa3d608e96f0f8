#pragma once
// The player's screenshots (Alt+P): a 24-bit bitmap of the presented frame
// with the capture time and the server written on it, marked so that a
// picture the client made can be told from an edited one, and a stamp file
// beside it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/surface.h"

// The stamp writer of the screenshot camera (masked ".psf" files): the
// events area installs itself here; without it no stamp is written. Called
// with the stamp's path, the kind (2 in a battle, else 1) and the capture
// time (local milliseconds since 1899-12-30).
using TScreenshotStampWriter =
    std::function<void(const std::string& stampPath, int kind, int64_t captureTime)>;
TScreenshotStampWriter& ScreenshotStampWriter();

// The first free numbered picture: folder + prefix + n + ".bmp" for n from
// 10001 to 99999; empty when every number is taken.
std::string FirstFreeShotPath(const std::string& folder, const std::string& prefix);

// A name from outside (a server's name) made safe to name a folder with: no
// path separators, no control bytes and no "..".
std::string SafeFolderPart(const std::string& name);

// The bitmap file of an RGB565 frame: 24-bit rows bottom-up, each colour
// byte's lowest bit 0 on even pixels and 1 on odd pixels of a row.
std::string MarkedBitmapBytes(const plat::Surface& frame);

// Writes the bitmap of `frame` with the two text lines (GBK) in blue at the
// top left; false (one error-log line, no file left) when it cannot be saved.
bool SaveMarkedScreenshot(const plat::Surface& frame, const std::string& line1,
                          const std::string& line2, const std::string& path);
