// The sample files of the gui: cursors, the bitmap fonts of both scripts
// (rendered from the installed fonts) and the table games' widget kit.
#include "sampledata/area_writers.h"
#include "sampledata/cursor_writer.h"
#include "sampledata/font_writer.h"
#include "sampledata/widget_kit_pictures.h"

namespace sampledata {

void WriteGuiArea(const std::string& base) {
  WriteCursorFiles(base);
  WriteFonts(base);
  WriteGameKitArchive(base);
}

}  // namespace sampledata
