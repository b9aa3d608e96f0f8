#pragma once
// Every class in the sources that derives, directly or through other
// classes, from the window base Tqel_Form: the list a test holds against the
// window registry, so that a window left out of its area's registration
// fails the suite. Abstract bases are left out: their windows are listed.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::set<std::string> WindowClassesInSources() {
  std::map<std::string, std::string> parent;
  std::set<std::string> abstract;
  const std::regex decl(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
  const std::regex pure(R"(\)\s*(?:const\s*)?=\s*0\s*;)");
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(QEL_SOURCE_DIR) + "/src")) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".h" || path.find("test") != std::string::npos) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // A class whose declaration (up to the next one) holds a pure virtual
    // is an abstract base: only its concrete windows can be built.
    std::vector<std::smatch> found;
    for (std::sregex_iterator it(s.begin(), s.end(), decl), end; it != end; ++it)
      found.push_back(*it);
    for (size_t i = 0; i < found.size(); ++i) {
      parent[found[i][1]] = found[i][2];
      const auto from = found[i][0].second;
      const auto to = i + 1 < found.size() ? found[i + 1][0].first : s.cend();
      if (std::regex_search(from, to, pure)) abstract.insert(found[i][1]);
    }
  }
  std::set<std::string> out;
  for (const auto& [name, base] : parent) {
    if (abstract.count(name)) continue;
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
