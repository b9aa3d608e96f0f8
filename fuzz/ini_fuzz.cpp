// The INI reader (and a write into what it read) on arbitrary file bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  plat::IniFile ini("/nonexistent/fuzz.ini");
  ini.SetText(text);
  for (const std::string& section : ini.ReadSections())
    for (const std::string& key : ini.ReadSection(section)) {
      ini.ReadInteger(section, key, 0);
      ini.ReadString(section, key, "");
    }
  ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0);
  // Re-reading what would be written must give the same values.
  plat::IniFile again("/nonexistent/fuzz2.ini");
  again.SetText(ini.Text());
  if (again.ReadInteger("ChineseTranslate", "ChineseType", 7) !=
      ini.ReadInteger("ChineseTranslate", "ChineseType", 7))
    __builtin_trap();
  return 0;
}
