#include "sampledata/server_ini_writer.h"

#include <fstream>

#include "platform/codepage.h"

namespace sampledata {

std::string SampleServerName() {
  return plat::Utf8ToGbk("本地测试服");
}

void WriteServerIni(const std::string& root) {
  std::string path = root;
  if (!path.empty() && path.back() != '/') path += '/';
  std::ofstream out(path + "SERVER.INI", std::ios::binary);
  out << SampleServerName() << '*' << kSampleServerAddress << "*\r\n";
}

}  // namespace sampledata
