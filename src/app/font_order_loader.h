#pragma once
// Patches the GB/Big5 code tables from "dat\FontAr.dat" and
// "dat\FontAr_BIG5.dat" under qel_SharePath, so that the glyph order of the
// installed fonts wins over the built-in tables. Run once while the main
// window is created.
#include <functional>
#include <string>
#include <vector>

using FontOrderLog = std::function<void(const std::string&)>;

// False when either file is missing (nothing is changed then). Each refused
// or short line is logged and skipped; the rest still loads. The log is the
// error log unless a test gives its own.
bool LoadFontOrderTables(const FontOrderLog& log = {});

// The fields of one line: split at commas and blanks; a field may be enclosed
// in double quotes (two quotes inside stand for one).
std::vector<std::string> SplitFontOrderFields(const std::string& line);
