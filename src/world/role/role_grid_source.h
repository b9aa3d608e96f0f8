#pragma once
// The own role answers the item grids of the gui: its four bags and the
// rule that puts an item kind in a bag. Made by the role and installed for
// the role's lifetime.
#include <vector>

#include "gui/widgets/grid_item_source.h"
#include "world/world_services.h"

class Tqel_Role;

class TRoleGridSource : public TGridItemSource {
 public:
  explicit TRoleGridSource(const Tqel_Role& role) : FRole(role) {}

  int BagOfKind(uint8_t kind) const override;
  std::vector<TGridSourceEntry> BagEntries(int bag) const override;

 private:
  const Tqel_Role& FRole;
  ServiceSlot<TGridItemSource> FSlot{qel_GridItemSource, this};
};
