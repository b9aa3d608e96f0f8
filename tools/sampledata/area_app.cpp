// The sample files of the start-up and the shell: the news picture, login
// background, edition, display choice and expansion archives, the agreement
// and font order files, and the per-character files.
#include "sampledata/area_writers.h"
#include "sampledata/character_files.h"
#include "sampledata/scrambled_text_writer.h"
#include "sampledata/startup_files.h"

namespace sampledata {

void WriteAppArea(const std::string& base) {
  WriteCharacterFiles(base);
  WriteAgreementFiles(base);
  WriteFontOrderFiles(base);
  WriteStartupFiles(base);
}

}  // namespace sampledata
