#pragma once
// The readable sample fonts for a benchmark: written into a folder of its
// own under /tmp, loaded as the client loads its fonts, the folder removed.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/files/resource_paths.h"
#include "gui/text/qel_chinese_fonts.h"
#include "sampledata/font_writer.h"

inline void LoadSampleFontsForBench(const std::string& tag) {
  std::string pattern = "/tmp/qel_" + tag + "_bench_XXXXXX";
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  sampledata::WriteFontFiles(dir, 0, sampledata::BuildFontImages(0));
  qel_SharePath = dir;
  qel_ChineseType = 0;
  LoadFonts();
  std::filesystem::remove_all(dir);
}
