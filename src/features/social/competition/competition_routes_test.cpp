// Message 169's sub-codes against the program's registry: no sub-code
// outside the family's table has a route, none has two, and the ones the
// competitions build here have exactly theirs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "gui/client_registry.h"

namespace {

std::set<int> Range(int first, int last) {
  std::set<int> out;
  for (int s = first; s <= last; ++s) out.insert(s);
  return out;
}

// Every sub-code of the family's table.
std::set<int> FamilyTable() {
  std::set<int> t = {1,   2,   7,   10,  37,  38,  39,  44,  46,  47,  51,  52,  53,  54,  55,
                     56,  57,  58,  59,  60,  70,  71,  72,  73,  75,  80,  94,  97,  113, 114,
                     115, 116, 117, 118, 119, 120, 140, 141, 149, 150, 151, 152, 153, 154, 173,
                     174, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193,
                     194, 195, 196, 197, 198, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
                     210, 211, 212, 213, 214, 215};
  for (const auto& r : {Range(3, 6), Range(8, 9), Range(12, 36), Range(40, 43), Range(45, 45),
                        Range(48, 49), Range(81, 86), Range(90, 93), Range(98, 104),
                        Range(109, 112), Range(121, 138), Range(142, 148), Range(170, 172),
                        Range(175, 179)})
    t.insert(r.begin(), r.end());
  // The stored-value card market's offers, purchase and withdrawal.
  t.insert({105, 107, 108});
  return t;
}

// The sub-codes the competitions register themselves.
std::set<int> OwnSubCodes() {
  std::set<int> own = {3,   4,   12,  13,  44,  52,  56,  97,  114, 120, 149, 153,
                       154, 206, 215, 170, 171, 172, 175, 176, 177, 178, 179};
  for (int s : {33, 34, 35, 36, 90, 91, 92, 93}) own.insert(s);
  return own;
}

TEST(CompetitionRoutes, EverySubCodeOfTheTableHasAtMostOneRouteAndOthersNone) {
  const TClientRegistry& registry = ClientRegistry();
  const std::set<int> table = FamilyTable();
  std::map<int, int> routes;
  for (const TSubRoute& r : registry.SubRoutes()) {
    if (r.Code != 169) continue;
    for (int s = r.First; s <= r.Last; ++s) ++routes[s];
  }
  for (const auto& [sub, count] : routes) {
    EXPECT_TRUE(table.count(sub)) << "sub-code " << sub << " is not in the family's table";
    EXPECT_EQ(count, 1) << "sub-code " << sub;
  }
  for (int sub : OwnSubCodes()) EXPECT_EQ(routes[sub], 1) << "own sub-code " << sub;
  // Every sub-code of the table reaches a handler.
  for (int sub : table) EXPECT_EQ(routes.count(sub), 1u) << "sub-code " << sub << " has no route";
  // The table's gaps stay unrouted.
  for (int sub : {11, 50, 61, 199, 216, 255}) EXPECT_EQ(routes.count(sub), 0u) << sub;
}

// The sign-ups, queries, prizes and role choice; the spar, ring and
// summons questions; the event battles' updates: each case has its route.
TEST(CompetitionRoutes, EveryTournamentSparAndEventBattleCaseIsRouted) {
  std::set<int> cases = {1,  2,  3,   4,   5,   6,   7,   8,   9,   12,  13,  25,  26,  27,
                         28, 29, 30,  31,  32,  33,  34,  35,  36,  37,  38,  40,  41,  42,
                         43, 45, 48,  49,  70,  90,  91,  92,  93,  118, 119, 130, 131, 132,
                         149, 152, 189, 190, 191, 196, 197, 200, 201, 202, 207, 215};
  for (int s = 14; s <= 24; ++s) cases.insert(s);
  std::map<int, int> routes;
  for (const TSubRoute& r : ClientRegistry().SubRoutes())
    if (r.Code == 169)
      for (int s = r.First; s <= r.Last; ++s) ++routes[s];
  for (int sub : cases) EXPECT_EQ(routes[sub], 1) << "sub-code " << sub;
}

}  // namespace
