#pragma once
// Every class in the sources that derives, directly or through other
// classes, from the window base Tqel_Form: the list a test holds against the
// window registry, so that a window left out of its area's registration
// fails the suite.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace testsupport {

inline std::set<std::string> WindowClassesInSources() {
  std::map<std::string, std::string> parent;
  const std::regex decl(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(QEL_SOURCE_DIR) + "/src")) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".h" || path.find("test") != std::string::npos) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), decl), end; it != end; ++it)
      parent[(*it)[1]] = (*it)[2];
  }
  std::set<std::string> out;
  for (const auto& [name, base] : parent) {
    std::string at = base;
    for (int depth = 0; depth < 16 && !at.empty(); ++depth) {
      if (at == "Tqel_Form") {
        out.insert(name);
        break;
      }
      const auto next = parent.find(at);
      at = next == parent.end() ? std::string() : next->second;
    }
  }
  return out;
}

}  // namespace testsupport
