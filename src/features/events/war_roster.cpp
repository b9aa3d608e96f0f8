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

bool Warkind19PanelExists() {
  return false;
}

void ShowWarkind19Panel() {}

void FreeWarkind19Panel() {}

bool IsWarkind19Listed(int32_t) {
  return false;
}
