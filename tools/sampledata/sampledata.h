#pragma once
// Writers of every file format the client reads, for tests and the demo.
// Each format has its own writer module beside this file.
#include <string>

namespace sampledata {

// Writes a complete data folder (archives, fonts, tables, settings) under root.
void WriteAll(const std::string& root);

}  // namespace sampledata
