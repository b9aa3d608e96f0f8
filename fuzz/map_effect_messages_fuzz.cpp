// Arbitrary bodies of the coach message (185), the fireworks message (177)
// and the wedding announcements (174) over the sample route files, each
// followed by a frame of the coaches, the fireworks and the wedding flight:
// a body too short for its fields ends with the client's range error, the
// frame loop goes on, every show keeps the spark count of its kind and its
// age inside 0..100, no more than the 100 vehicle slots are used, and a
// flight that is off keeps no phase. Players 1 and 2 are listed and in
// view, 2 with the wedding pet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "fuzz_scratch.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "sampledata/cart_files_writer.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_fireworks.h"
#include "world/role/role.h"
#include "world/vehicles/carts.h"

namespace {

void CheckShows(const Tqel_MapCtrl& map) {
  for (int s = 0; s < kFireworkShows; ++s) {
    const FireworkShow& show = map.FShows[s];
    if (map.FShowAge[s] < 0 || map.FShowAge[s] > 100) std::abort();
    if (show.Kind > 5) std::abort();
    if (show.Kind != 0 && show.Sparks.size() != kShowSparks[show.Kind - 1]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const std::string dir = fuzzscratch::Folder("map_effects", {"dat"});
    sampledata::WriteCartFiles(dir);
    return dir;
  }();
  const std::string savedShare = qel_SharePath;
  qel_SharePath = folder;
  qel_NowTime = 100000;
  Tqel_MapCtrl map;
  map.SetMapSize(4000, 3000);
  map.CenterViewOn(1800, 900);
  qel_MapCtrl = &map;
  Tqel_ManManager mans(7);
  qel_Mans = &mans;
  Tqel_PlayerManager players;
  qel_Players = &players;
  for (int32_t id : {1, 2}) {
    players.AddPlayer(id);
    mans.AddMan(id);
  }
  mans.GetMan(mans.IndexOfMan(2))->AttachPet(52016, "");
  Tqel_Role role;
  role.SetRoleId(7);
  qel_Role1 = &role;
  auto carts = std::make_unique<TMorv_CartManager>();
  qel_CartManager = carts.get();

  // Input: repeated (selector, length, body bytes); an odd selector is
  // message 185, an even one from 128 message 174, the other even ones 177.
  // The last body is cut short by the end.
  size_t i = 0;
  while (i + 1 < size) {
    const uint8_t selector = data[i++];
    const size_t len = data[i++];
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      TNetMsgReader reader(body);
      if (selector % 2 == 1)
        carts->HandleMessage(reader);
      else if (selector >= 128)
        HandleWeddingAnnouncement(reader);
      else
        HandleFireworksMessage(reader);
    } catch (const EQelError&) {
    }
    qel_NowTime += 20;
    map.TickFireworks();
    map.RunFireworks();
    map.RunWeddingFlight();
    if (!map.FFlightOn && (map.FFlightPhase2 || map.FFlightPhase3)) std::abort();
    carts->Tick();
    CheckShows(map);
    int used = 0;
    for (int slot = 0; slot < 200; ++slot) used += carts->GetCart(slot) != nullptr;
    if (used > 100) std::abort();
  }
  qel_CartManager = nullptr;
  carts.reset();
  qel_Role1 = nullptr;
  qel_Players = nullptr;
  qel_Mans = nullptr;
  qel_MapCtrl = nullptr;
  qel_SharePath = savedShare;
  return 0;
}
