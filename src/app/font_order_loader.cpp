#include "app/font_order_loader.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/files/scrambled_line.h"
#include "foundation/text/gb_big5.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/text_lines.h"

namespace {

std::string Format(const char* fmt, const std::string& name, int a = 0, int b = 0, int c = 0) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, name.c_str(), a, b, c);
  return buf;
}

std::string UpperCase(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return s;
}

enum class Table { kGBToBig5, kBig5ToGB };

void LoadOne(const std::string& name, Table table, const FontOrderLog& log) {
  std::string text;
  if (!plat::ReadWholeFile(qel_SharePath + name, text)) {
    log(Format("Zarn_Read(%s) -> Do Not Find File!", name));
    return;
  }
  const char* refusal = table == Table::kGBToBig5
                            ? "Zarn_Read(%s) AddGBOrder is Error!(fileindex=%d, GBOrder[%d]=%d)"
                            : "Zarn_Read(%s) AddBID5Order is Error!(fileindex=%d, GBOrder[%d]=%d)";
  int lineNo = 0;
  plat::ForEachLine(text, [&](std::string_view line) {
    ++lineNo;
    const std::vector<std::string> fields =
        SplitFontOrderFields(DecodeScrambledLine(std::string(line)));
    if (fields.size() < 2) {
      log(Format("Zarn_Read(%s) SpitCount > 2", name));
      return;
    }
    // A slot that is no decimal number counts as a refused entry rather than
    // stopping the start-up.
    int32_t slot = -1;
    if (!plat::ParseIniInteger(fields[0], slot) ||
        fields[0].find_first_of("$xX") != std::string::npos)
      slot = -1;
    const int32_t code = HexToInt(UpperCase(fields[1]));
    const bool stored =
        table == Table::kGBToBig5 ? SetGBToBig5Entry(slot, code) : SetBig5ToGBEntry(slot, code);
    if (!stored) log(Format(refusal, name, lineNo, slot, code));
  });
}

}  // namespace

std::vector<std::string> SplitFontOrderFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t i = 0;
  const size_t n = line.size();
  auto skipBlanks = [&] {
    while (i < n && static_cast<uint8_t>(line[i]) <= ' ') ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string field;
    if (line[i] == '"') {
      ++i;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
    } else {
      while (i<n&& static_cast<uint8_t>(line[i])> ' ' && line[i] != ',') field.push_back(line[i++]);
    }
    fields.push_back(field);
    skipBlanks();
    if (i < n && line[i] == ',') {
      ++i;
      skipBlanks();
    }
  }
  return fields;
}

bool LoadFontOrderTables(const FontOrderLog& logIn) {
  const FontOrderLog log = logIn ? logIn : FontOrderLog(WriteErrorLogLine);
  const std::string gbName = "dat\\FontAr.dat";
  const std::string big5Name = "dat\\FontAr_BIG5.dat";
  if (!plat::FileExists(qel_SharePath + gbName) || !plat::FileExists(qel_SharePath + big5Name)) {
    log(Format("Zarn_Read(%s) -> Do Not Find File!", gbName));
    return false;
  }
  LoadOne(gbName, Table::kGBToBig5, log);
  LoadOne(big5Name, Table::kBig5ToGB, log);
  return true;
}
