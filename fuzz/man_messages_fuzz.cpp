// The men-in-view messages (2, 48, 97, 98, 8, 68) in any order and form,
// through the stage's dispatcher, with a frame drawn now and then and the men
// around read from the last frame's list: a bad body may only end its step
// with the client's range error; the own man is always one of the slots and
// the high-water mark stays within the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

void CheckList(const Tqel_ManManager& mans) {
  if (mans.FManCount < 0 || mans.FManCount > kMaxMen) std::abort();
  int live = 0;
  bool ownFound = false;
  for (int i = 0; i < kMaxMen; ++i) {
    const Tqel_Man* man = mans.FMen[static_cast<size_t>(i)].get();
    if (!man) continue;
    if (i >= mans.FManCount) std::abort();
    ++live;
    ownFound = ownFound || man == mans.MyRole;
  }
  if (!ownFound || live != mans.FLiveCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_man_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  static constexpr int kCodes[] = {2, 48, 97, 98, 8, 68};
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selector 6 fills the list to its last slot.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 8;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector == 6) {
      for (int32_t id = 5000; mans->AddMan(id) >= 0; ++id) {
      }
    } else if (selector == 7) {
      view->DrawWorld();
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], body);
      } catch (const EQelError&) {
      }
    }
    CheckList(*mans);
    uint8_t count = 0;
    std::array<int32_t, 256> ids{};
    mans->CollectMenAround(count, ids);
    if (count > 251) std::abort();
  }
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
