#include "testserver/art_list_script.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/le_bytes.h"

namespace testserver {

std::string ArtListBody(uint8_t sub, const std::vector<SampleCustomArt>& arts) {
  std::string out(1, static_cast<char>(sub));
  for (const SampleCustomArt& a : arts) {
    lebytes::PutU16(out, a.Id);
    out.push_back(static_cast<char>(a.BaseKind));
    out.push_back('\0');
    for (uint8_t l : a.Lights) out.push_back(static_cast<char>(l));
    out.push_back(static_cast<char>(a.Sound));
    const std::string gbk = plat::Utf8ToGbk(a.Name).substr(0, 14);
    out.push_back(static_cast<char>(gbk.size()));
    out += gbk;
    out.append(14 - gbk.size(), '\0');
  }
  return out;
}

std::vector<std::pair<uint8_t, std::string>> SampleArtListMessages() {
  return {{182, ArtListBody(3, {{10001, 0, {1, 2, 3, 4}, 1, "逍遥掌"},
                                {10002, 3, {5, 6, 7, 8}, 2, "追风剑"}})},
          {182, ArtListBody(21, {{10003, 12, {9, 10, 11, 12}, 3, "踏月步"}})}};
}

}  // namespace testserver
