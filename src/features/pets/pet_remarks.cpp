#include "features/pets/pet_remarks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/pets/pet_texts.h"
#include "foundation/files/resource_paths.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/fs.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubRemark = 32;

std::optional<std::vector<std::string>>& RemarkCache() {
  static std::optional<std::vector<std::string>> lines;
  return lines;
}

const std::vector<std::string>& RemarkLines() {
  auto& cache = RemarkCache();
  if (!cache) {
    cache.emplace();
    std::string bytes;
    // A missing file leaves every remark empty.
    if (plat::ReadWholeFile(qel_SharePath + "Dat\\PetRemark.dat", bytes)) {
      size_t at = 0;
      while (at <= bytes.size() && cache->size() < kPetRemarkCount) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        cache->push_back(std::move(line));
        at = end + 1;
      }
    }
  }
  return *cache;
}

}  // namespace

bool PetRemark(size_t row, size_t column, std::string& text) {
  text.clear();
  const size_t index = row * kPetRemarkColumns + column;
  if (index >= kPetRemarkCount) return false;
  const std::vector<std::string>& lines = RemarkLines();
  if (index < lines.size()) text = lines[index];
  return true;
}

void ForgetPetRemarks() {
  RemarkCache().reset();
}

void HandlePetRemark(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t row = body.ReadByte();
  const uint8_t column = body.ReadByte();
  std::string remark;
  if (!PetRemark(row, column, remark)) return;
  PostNotice((qel_Role1 ? qel_Role1->GetPetName() : std::string()) + remark, 0);
}

void RegisterPetRemarks(TClientRegistry& registry) {
  registry.AddSubRoute(183, kSubRemark, &HandlePetRemark, "HandlePetRemark");
  registry.AddGameStageEnd(&ForgetPetRemarks);
}
