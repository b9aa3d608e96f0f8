#include "testserver/man_overlays.h"

#include "platform/le_bytes.h"

namespace testserver {

std::vector<std::pair<uint8_t, std::string>> TownOverlayMessages() {
  std::vector<std::pair<uint8_t, std::string>> out;
  std::string marked(1, '\x04');
  lebytes::PutU32(marked, static_cast<uint32_t>(kTownMarkedMan));
  out.emplace_back(47, marked);
  std::string costumes(1, '\x0a');
  lebytes::PutU32(costumes, static_cast<uint32_t>(kTownCostumeMan));
  out.emplace_back(47, costumes);
  return out;
}

}  // namespace testserver
