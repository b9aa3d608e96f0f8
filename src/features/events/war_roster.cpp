#include "features/events/war_roster.h"

#include <memory>

#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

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

namespace {

// The panel lives from the first map of the battle to the first map outside.
std::unique_ptr<Tdosk_Warkind_19_Form>& PanelOwner() {
  static std::unique_ptr<Tdosk_Warkind_19_Form> owner;
  return owner;
}

}  // namespace

bool Warkind19PanelExists() {
  return dosk_Warkind_19_Form1 != nullptr;
}

void ShowWarkind19Panel() {
  if (!dosk_Warkind_19_Form1) {
    PanelOwner() = std::make_unique<Tdosk_Warkind_19_Form>();
    dosk_Warkind_19_Form1 = PanelOwner().get();
  }
  if (!qel_MenuHandler) return;
  if (!qel_MenuHandler->IsRegistered(dosk_Warkind_19_Form1))
    qel_MenuHandler->AddWindow(dosk_Warkind_19_Form1);
  qel_MenuHandler->SetWindowVisible(dosk_Warkind_19_Form1, true);
}

void FreeWarkind19Panel() {
  // Leaving the hero battle's maps (or the game) ends its participants too.
  ClearDotaPlayers();
  if (!PanelOwner()) return;
  FreeWindowNow(PanelOwner().release());
}

bool IsWarkind19Listed(int32_t roleId) {
  return dosk_Warkind_19_Form1 && dosk_Warkind_19_Form1->IsListed(roleId);
}
