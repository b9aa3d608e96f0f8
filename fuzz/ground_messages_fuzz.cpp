// The ground and own-item messages (61, 13, 53, 17, 16, 168, 66, 131, 29,
// 132, 11, 36, 170) in any order and form through the stage's dispatcher,
// with drags of the listed objects between them: a bad body may only end its
// step with the client's range error, the counts of both lists always match
// their slots, and the cursor never keeps an object that is gone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "gui/cursor/qel_cursor.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

void CheckGroundLists(const Tqel_GdItemManager& items, const Tqel_BodyManager& bodies) {
  int32_t n = 0;
  for (int32_t i = 0; i < kMaxGroundItems; ++i)
    if (items.FItems[static_cast<size_t>(i)]) {
      ++n;
      if (i >= items.FHighWater) std::abort();
    }
  if (n != items.FItemCount) std::abort();
  n = 0;
  for (int32_t i = 0; i < kMaxBodies; ++i)
    if (bodies.FBodies[static_cast<size_t>(i)]) {
      ++n;
      if (i >= bodies.FHighCount) std::abort();
    }
  if (n != bodies.FLiveCount) std::abort();
  if (qel_Cursor && qel_Cursor->CarriedObject) {
    const Tqel_MapObject* o = qel_Cursor->CarriedObject;
    bool found = false;
    for (int32_t i = 0; i < items.FHighWater && !found; ++i)
      found = items.FItems[static_cast<size_t>(i)].get() == o;
    for (int32_t i = 0; i < bodies.FHighCount && !found; ++i)
      found = bodies.FBodies[static_cast<size_t>(i)].get() == o;
    if (!found) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_ground_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  auto role = std::make_unique<Tqel_Role>();
  role->SetRoleId(1000);
  qel_Role1 = role.get();
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  auto items = std::make_unique<Tqel_GdItemManager>();
  qel_GdItemManager = items.get();
  auto bodies = std::make_unique<Tqel_BodyManager>();
  qel_BodyManager = bodies.get();
  Tqel_Cursor* savedCursor = qel_Cursor;
  auto cursor = std::make_unique<Tqel_Cursor>();
  qel_Cursor = cursor.get();
  for (int32_t id = 1001; id <= 1004; ++id) mans->AddMan(id);
  static constexpr int kCodes[] = {61, 13, 53, 17, 16, 168, 66, 131, 29, 132, 11, 36, 170};
  constexpr size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors past the codes drag the object of
  // the first body byte's slot and drop it on the own man or on nothing.
  size_t i = 0;
  while (i + 2 <= size) {
    const size_t selector = data[i] % (kCodeCount + 2);
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    if (selector >= kCodeCount) {
      const int32_t slot = n > 0 ? static_cast<uint8_t>(body[0]) % 8 : 0;
      Tqel_MapObject* o = selector == kCodeCount
                              ? static_cast<Tqel_MapObject*>(items->ItemAt(slot))
                              : static_cast<Tqel_MapObject*>(bodies->BodyAt(slot));
      if (o) {
        o->Click();
        if (n > 1 && (body[1] & 1)) {
          o->EndCarry(0, 0);
        }
      }
    } else {
      try {
        stage.DispatchMessage(kCodes[selector], body);
      } catch (const EQelError&) {
      }
    }
    CheckGroundLists(*items, *bodies);
  }
  cursor->Reset();
  qel_BodyManager = nullptr;
  bodies.reset();
  qel_GdItemManager = nullptr;
  items.reset();
  qel_Cursor = savedCursor;
  cursor.reset();
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Role1 = nullptr;
  role.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
