// A stored headquarters layout with arbitrary bytes: the count is held to
// 1500, only whole entries are read, and the cell query and the state
// update stay inside the table whatever the anchors, widths and depths say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/housing/pelk_kbuilding_npc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPelk_KBuildingNPC layout;
  if (!layout.LoadLayout(bytes)) {
    if (layout.ObjectCount() != 0) std::abort();
    return 0;
  }
  if (layout.ObjectCount() < 0 || layout.ObjectCount() > kHQLayoutEntries) std::abort();
  TPelk_KDraw draw;
  const int cells[][2] = {{0, 0}, {30, 20}, {250, 250}, {-1, 5}, {65535, 65535}};
  for (const auto& c : cells) {
    const int n = draw.ObjectsAtCell(layout, c[0], c[1]);
    if (n < 0 || n > layout.ObjectCount()) std::abort();
    for (int i : draw.FResults)
      if (i < 0 || i >= layout.ObjectCount() || layout.Entry(i).Kind == 0) std::abort();
  }
  for (int i : {0, 1, layout.ObjectCount() - 1, layout.ObjectCount(), kHQLayoutEntries}) {
    layout.SetObjectState(i, 2);
    const bool inside = i >= 0 && i < kHQLayoutEntries;
    if (inside && layout.Entry(i).State != 2) std::abort();
  }
  return 0;
}
