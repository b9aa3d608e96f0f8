#include "sampledata/server_ini_writer.h"

#include <fstream>

#include "platform/codepage.h"

namespace sampledata {

std::string SampleServerName() {
  return plat::Utf8ToGbk("本地测试服");
}

std::string SampleServerIniText() {
  std::string text = SampleServerName() + '*' + kSampleServerAddress + "*\r\n";
  for (const auto& other : kSampleOtherServers)
    text += plat::Utf8ToGbk(other[0]) + '*' + other[1] + "*\r\n";
  return text;
}

void WriteServerIni(const std::string& root) {
  std::string path = root;
  if (!path.empty() && path.back() != '/') path += '/';
  std::ofstream out(path + "SERVER.INI", std::ios::binary);
  out << SampleServerIniText();
}

}  // namespace sampledata
