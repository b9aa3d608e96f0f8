// The routing tables of the mercenary and pet family (183), the horses'
// family (172), the prison family (175), the merge sub-codes (173), the
// resources family (189), the lottery sub-codes (151) and the timed-bonus
// rows of 190: every sub-code the families list has one route at most, and
// the ones this client handles exactly one. Sub-codes whose windows have
// not come yet are listed as such.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "gui/client_registry.h"

namespace {

int RoutesOf(uint8_t code, int sub) {
  int n = 0;
  for (const TSubRoute& r : ClientRegistry().SubRoutes())
    if (r.Code == code && sub >= r.First && sub <= r.Last) ++n;
  return n;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int s = first; s <= last; ++s) v.push_back(s);
  return v;
}

struct TFamilyTable {
  uint8_t Code;
  std::vector<int> Listed;
  // Not routed: their windows come with other work, or they do nothing.
  std::set<int> NotYetRouted;
};

TEST(SmallFamilyRoutes, EveryListedSubCodeHasOneRouteAtMost) {
  std::vector<int> pets = Range(1, 44);
  for (int s : Range(50, 55)) pets.push_back(s);
  std::vector<int> horses = Range(2, 40);
  for (int s : {50, 51, 52, 53}) horses.push_back(s);
  std::vector<int> resources = Range(1, 37);
  for (int s : Range(41, 58)) resources.push_back(s);
  for (int s : {61, 62, 63, 65, 66, 67, 69, 71, 72, 73, 74}) resources.push_back(s);
  const TFamilyTable tables[] = {
      {183, pets, {}},
      {172, horses, {}},
      {175, Range(1, 5), {}},
      {173, Range(11, 17), {}},
      {189, resources, {18}},
      {151, Range(11, 50), {}},
      {190, {20, 21, 24, 25, 26, 27, 28, 29, 50, 52}, {}},
  };
  for (const TFamilyTable& t : tables)
    for (int sub : t.Listed) {
      const int n = RoutesOf(t.Code, sub);
      EXPECT_LE(n, 1) << int(t.Code) << "/" << sub;
      EXPECT_EQ(n, t.NotYetRouted.count(sub) ? 0 : 1) << int(t.Code) << "/" << sub;
    }
}

}  // namespace
