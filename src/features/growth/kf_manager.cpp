#include "features/growth/kf_manager.h"

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"

void TLorn_KFManager::ReadNames(const std::string& bytes) {
  FNames.clear();
  FLoaded = true;
  if (bytes.size() < 2) return;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t claimed = static_cast<size_t>(p[0]) | (static_cast<size_t>(p[1]) << 8);
  const size_t count = std::min(claimed, (bytes.size() - 2) / kNameRecordSize);
  FNames.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + 2 + i * kNameRecordSize;
    TName n;
    n.Id = static_cast<int32_t>(static_cast<uint32_t>(r[0]) | (static_cast<uint32_t>(r[1]) << 8) |
                                (static_cast<uint32_t>(r[2]) << 16) |
                                (static_cast<uint32_t>(r[3]) << 24));
    const size_t len = std::min<size_t>(r[4], 30);
    n.Name.assign(reinterpret_cast<const char*>(r + 5), len);
    FNames.push_back(std::move(n));
  }
}

void TLorn_KFManager::LoadNames() {
  if (FLoaded) return;
  std::string bytes;
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + "dat\\KFName.dat"), bytes))
    ReadNames(bytes);
  FLoaded = true;
}

std::string TLorn_KFManager::GetSkillName(int32_t artId) {
  LoadNames();
  for (const TName& n : FNames)
    if (n.Id == artId) return n.Name;
  return std::string();
}

int TLorn_KFManager::GetOwnSkillGrade(int32_t artId) {
  if (!qel_Role1 || artId <= 0) return 1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0 && k.KongfuId == artId) return k.Level / 10 + 1;
  return 1;
}

int32_t TLorn_KFManager::RangeShape(int32_t, int) {
  return 0;
}

TLorn_KFManager& KFManager() {
  static TLorn_KFManager manager;
  return manager;
}
