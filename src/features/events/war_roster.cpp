#include "features/events/war_roster.h"

std::array<TSectWarEntry, 15> SectWarRoster{};

int SectWarIndex(int32_t roleId) {
  if (roleId == 0) return -1;
  for (size_t i = 0; i < SectWarRoster.size(); ++i)
    if (SectWarRoster[i].RoleId == roleId) return static_cast<int>(i);
  return -1;
}

void ClearSectWarRoster() {
  SectWarRoster.fill(TSectWarEntry{});
}

std::string SectWarName(uint16_t) {
  return std::string();
}

bool IsWarkind19Map(uint16_t map) {
  static constexpr uint16_t kRanges[][2] = {
      {17001, 17005}, {17011, 17090}, {17128, 17129}, {17164, 17172},
      {17174, 17175}, {17316, 17333}, {17339, 17341},
  };
  for (const auto& r : kRanges)
    if (map >= r[0] && map <= r[1]) return true;
  return false;
}

bool IsWarkind19FightMap(uint16_t map) {
  return map >= 17011 && map <= 17090;
}

bool Warkind19PanelExists() {
  return false;
}

void ShowWarkind19Panel() {}

void FreeWarkind19Panel() {}

bool IsWarkind19Listed(int32_t) {
  return false;
}
