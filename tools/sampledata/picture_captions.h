#pragma once
// Readable captions on sample pictures: Chinese and Latin text rendered
// from the installed WenQuanYi fonts (the bitmap faces up to 16 pixels, Zen
// Hei above), so that the demo's windows say what their fields and buttons
// are. Without FreeType the pictures stay plain.
#include <cstdint>
#include <string>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// Draws a UTF-8 text with its top-left corner at (x, y), clipped to the
// picture; pixelSize is the em height.
void DrawCaption(UiPicture& picture, int32_t x, int32_t y, const std::string& utf8, uint16_t colour,
                 int32_t pixelSize = 14);
// The width a caption takes.
int32_t CaptionWidth(const std::string& utf8, int32_t pixelSize = 14);

// A picture button of `frames` frames side by side, each width x height:
// 0 raised, 1 pressed (sunken, caption moved by a pixel), 2 greyed out.
UiPicture CaptionButton(const std::string& name, int32_t width, int32_t height, uint16_t face,
                        const std::string& utf8, int32_t frames = 2);

}  // namespace sampledata
