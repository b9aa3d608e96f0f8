// Message 184's waist-pouch and medicine-chest sub-codes with arbitrary
// bodies, mixed with the player's puts into and take-outs from the pouch,
// through the stage's dispatcher: a bad body may only end its step with the
// client's range error; the bag counters match the entries, the pouch
// slots hold settled or pending items only, and the chest never holds a
// code twice.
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
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubCodes[] = {17, 18, 19, 151, 152, 153, 154};
constexpr size_t kSubCount = sizeof(kSubCodes);

// A few items of bags 1..5, a heavy one and the pouch item itself.
void PouchFuzzItems() {
  static bool done = false;
  if (done) return;
  done = true;
  const uint16_t codes[] = {1, 2, 3, 4, 5, 6, 40943};
  const uint8_t kinds[] = {1, 12, 20, 34, 41, 20, 41};
  const uint8_t weights[] = {1, 1, 1, 1, 1, 200, 1};
  for (size_t k = 0; k < 7; ++k) {
    ItemRecord& r = qel_ItemTable[k + 1];
    r.Code = codes[k];
    r.Kind = kinds[k];
    r.Weight = weights[k];
    qel_ItemCodeIndex[codes[k]] = static_cast<uint16_t>(k + 1);
  }
  qel_ItemCount = 7;
}

void CheckRole(const Tqel_Role& role) {
  int32_t total = 0;
  for (int b = 1; b <= 5; ++b) {
    if (role.FBagLength[b] < 0 || role.FBagLength[b] > kBagSize) std::abort();
    int32_t held = 0;
    for (int i = 0; i < role.FBagLength[b]; ++i)
      if (role.Bag(b)[i].ItemCode != 0) ++held;
    if (held != role.FBagItemCount[b]) std::abort();
    total += held;
  }
  if (total != role.FItemTotal) std::abort();
  for (const WaistPouchSlot& p : role.FWaistPouch)
    if (p.ItemCode != 0 && p.State != kStateIdle && p.State != kStatePouchPending) std::abort();
  for (size_t i = 0; i < role.FStackItems.size(); ++i) {
    const StackItem& s = role.FStackItems[i];
    if (s.ItemCode == 0) {
      if (s.Count != 0) std::abort();
      continue;
    }
    for (size_t j = i + 1; j < role.FStackItems.size(); ++j)
      if (role.FStackItems[j].ItemCode == s.ItemCode) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_pouch_chest_fuzz");
  PouchFuzzItems();
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  auto role = std::make_unique<Tqel_Role>();
  role->SetRoleId(1000);
  role->FArmStrength = 100;
  qel_Role1 = role.get();
  for (uint16_t code : {1, 2, 3, 3, 4, 5, 6, 40943}) role->AddItem(code, 1, 1, 0);
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the
  // sub-codes put into or take out of the pouch by the body's first bytes.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kSubCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 1024;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    qel_NowTime += 600;
    const auto arg = [&](size_t k) { return k < n ? static_cast<int8_t>(bytes[k]) : 0; };
    try {
      if (selector == kSubCount)
        role->PutIntoPouch(arg(0), arg(1), arg(2));
      else if (selector == kSubCount + 1)
        role->TakeFromPouch(arg(0));
      else
        stage.DispatchMessage(184, std::string(1, static_cast<char>(kSubCodes[selector])) + bytes);
    } catch (const EQelError&) {
    }
    CheckRole(*role);
  }
  qel_Role1 = nullptr;
  role.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
