// The role data handlers (messages 30, 29 and 159) with arbitrary bodies. The
// first byte picks the message; the rest is the body. A bad body may only end
// its handler with the range error; the bags' counters must stay consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "foundation/tables/item_table.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

void SetUpItems() {
  static bool done = false;
  if (done) return;
  done = true;
  // A spread of kinds over a range of codes, kind 48 and 0 included.
  for (int i = 1; i <= 200; ++i) {
    ItemRecord& r = qel_ItemTable[i];
    r.Code = static_cast<uint16_t>(i);
    r.Kind = static_cast<uint8_t>((i * 7) % 52);
    r.Weight = static_cast<uint8_t>(i);
    r.StandardGrade = static_cast<uint8_t>(i % 5);
  }
  qel_ItemCount = 200;
  BuildItemCodeIndex();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  SetUpItems();
  Tqel_PlayerManager players;
  qel_Players = &players;
  auto mans = std::make_unique<Tqel_ManManager>(10001);
  qel_Mans = mans.get();
  Tqel_Role role;
  role.SetRoleId(10001);
  qel_Role1 = &role;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (int round = 0; round < 2; ++round) {
    try {
      switch (data[0] % 3) {
        case 0:
          HandleEnterWorldMessage(body);
          break;
        case 1:
          HandleRoleDataMessage(body);
          break;
        default:
          HandleRoleRefreshMessage(body);
          break;
      }
    } catch (const ERangeError&) {
    }
    int total = 0;
    for (int b = 1; b <= 5; ++b) {
      if (role.FBagLength[b] < 0 || role.FBagLength[b] > kBagSize) std::abort();
      int n = 0;
      for (int i = 0; i < role.FBagLength[b]; ++i)
        if (role.Bag(b)[i].ItemCode != 0) ++n;
      if (n != role.FBagItemCount[b]) std::abort();
      total += n;
    }
    if (total != role.FItemTotal || total > kMaxItems) std::abort();
    role.GetCarriedWeight();
    role.RecoveryTick();
  }
  qel_Role1 = nullptr;
  qel_Mans = nullptr;
  qel_Players = nullptr;
  return 0;
}
