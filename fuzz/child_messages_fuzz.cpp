// Message 191's children sub-codes (the family ones too) in any order and
// form, through the stage's dispatcher, with the children ticking and drawn
// now and then: a bad body may only end its step with the client's range
// error; the list's counts match its slots, the own child is one of them,
// and the own child's lists and equipment stay in their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "sampledata/child_route_writer.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr uint8_t kChildSubCodes[] = {65, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,  80,
                                      81, 82, 83, 86, 87, 90, 91, 92, 93, 94, 97, 98, 101, 103,
                                      // births, dates, naming, the child given away, marks
                                      61, 62, 66, 85, 95, 96, 99, 100, 102};
constexpr size_t kChildSubCount = sizeof(kChildSubCodes);

void CheckChildren(const TMorv_ChildManager& kids) {
  if (kids.FCount < 0 || kids.FCount > kMaxChildren) std::abort();
  int live = 0;
  bool ownFound = kids.FOwnChild == nullptr;
  for (int i = 0; i < kMaxChildren; ++i) {
    const TMorv_ChildMan* c = kids.FChildren[static_cast<size_t>(i)].get();
    if (!c) continue;
    if (i >= kids.FCount) std::abort();
    ++live;
    ownFound = ownFound || c == kids.FOwnChild;
  }
  if (live != kids.FLiveCount || !ownFound) std::abort();
  if (kids.CountOwnChildEntries() > 4 * kChildItemListSize + 8) std::abort();
}

void CheckKidTable(const TMorv_KidManager& table) {
  if (table.FKidCount < 0 || table.FKidCount > kMaxKids) std::abort();
  for (int i = table.FKidCount; i < kMaxKids; ++i)
    if (table.Kid(i).Id != 0) std::abort();
}

// The sample town's route files, so that kids find lines and rows.
const std::string& SampleLines() {
  static const std::string b = sampledata::ChildLineBytes(sampledata::SampleChildLines());
  return b;
}
const std::string& SampleCities() {
  static const std::string b = sampledata::CityChildBytes(sampledata::SampleCityRows());
  return b;
}

// A few items of each list, so that item sub-codes find lists.
void ChildFuzzItems() {
  static bool done = false;
  if (done) return;
  done = true;
  const uint16_t codes[] = {1, 2, 3, 4, 45010};
  const uint8_t kinds[] = {1, 12, 20, 34, 30};
  for (int k = 0; k < 5; ++k) {
    ItemRecord& r = qel_ItemTable[static_cast<size_t>(k + 1)];
    r.Code = codes[k];
    r.Kind = kinds[k];
    r.Weight = 1;
    qel_ItemCodeIndex[codes[k]] = static_cast<uint16_t>(k + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_child_messages_fuzz");
  ChildFuzzItems();
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  mans->AddMan(1001);
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  auto kids = std::make_unique<TMorv_ChildManager>();
  qel_Children = kids.get();
  auto kidTable = std::make_unique<TMorv_KidManager>();
  qel_Kids = kidTable.get();
  auto routes = std::make_unique<TChild_Route>();
  routes->ParseRoutes(SampleLines());
  routes->ParseCities(SampleCities());
  qel_ChildRoute = routes.get();
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the
  // sub-codes tick the children for a second or draw the map.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kChildSubCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 2048;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == kChildSubCount) {
      for (int f = 0; f < 50; ++f) {
        qel_NowTime += 20;
        kids->Tick();
      }
    } else if (selector == kChildSubCount + 1) {
      view->DrawWorld();
    } else {
      try {
        stage.DispatchMessage(191,
                              std::string(1, static_cast<char>(kChildSubCodes[selector])) + bytes);
      } catch (const EQelError&) {
      }
    }
    CheckChildren(*kids);
    CheckKidTable(*kidTable);
  }
  qel_ChildRoute = nullptr;
  routes.reset();
  qel_Kids = nullptr;
  kidTable.reset();
  qel_Children = nullptr;
  kids.reset();
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
