// What the start-up reads from outside, on arbitrary bytes: "Other.dat", the
// launcher's command line, the values taken from "version\PlombVer.ini",
// "GameSetting.ini" (script type, reconnect password) and "Setting.ini".
// The first byte picks the reader; the rest is the file (or the command
// line, its arguments split at NUL bytes).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "foundation/files/f_ini_unit.h"
#include "foundation/text/common_ini.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"

#include "fuzz_scratch.h"

namespace {

const std::string& Folder() {
  return fuzzscratch::Folder("qel_startup_fuzz", {"version", "setting"});
}

void Write(const std::string& name, const std::string& bytes) {
  fuzzscratch::WriteFile(Folder() + name, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string& folder = Folder();
  plat::SetExeFolderForTest(folder);
  qel_SharePath = folder;
  qel_VevivPath = folder;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 5) {
    case 0: {
      Write("Other.dat", bytes);
      const TOtherDat other = ReadOtherDat();
      ApplyOtherDat(other);
      if (other.Exists && bytes.empty()) std::abort();
      break;
    }
    case 1: {
      std::vector<std::string> args;
      size_t start = 0;
      for (size_t k = 0; k <= bytes.size(); ++k)
        if (k == bytes.size() || bytes[k] == '\0') {
          args.push_back(bytes.substr(start, k - start));
          start = k + 1;
        }
      ParseCommandLine(args);
      if (qel_ServerPort < 0 || qel_ServerPort > 65535) std::abort();
      break;
    }
    case 2:
      Write("version/PlombVer.ini", bytes);
      ReadLanguageType();
      break;
    case 3:
      Write("GameSetting.ini", bytes);
      InitCommonIni();
      IsSimplifiedChinese(false);
      ReconnectPassword();
      break;
    default:
      Write("setting/Setting.ini", bytes);
      LoadSettingIniFrom(folder + "setting/Setting.ini");
      ClearSettingIniValues();
      break;
  }
  plat::SetExeFolderForTest("");
  return 0;
}
