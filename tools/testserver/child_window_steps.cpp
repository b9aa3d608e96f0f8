// The demo's steps of the own child's windows: the role put on free ground
// with his son beside him, and the nursery's children sent unasked.
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/codepage.h"

#include "testserver/child_window_answers.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

// The town's entry on the open square: the ground below the stalls (y
// 1080) lies between houses and under the control bar once the view stops
// at the map's bottom, where neither the son nor his menu could be seen.
constexpr uint8_t kCwsFacing = 4;

}  // namespace

void TestServer::StepChildWindows() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool place = due(ChildWindowsAfterShot);
  const bool nursery = due(NurseryAfterShot);
  if (!place && !nursery) return;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (place) {
      const auto x = static_cast<uint16_t>(kTownEntry.X), y = static_cast<uint16_t>(kTownEntry.Y);
      SendSceneChange(kTownMap, x, y, kCwsFacing);
      // The son's record again, beside his father as at the entry.
      std::string son = TownOwnChildBody(c->OwnRoleId);
      // With his parents' names and his mother as guardian, for the
      // status page.
      const auto put = [&son](size_t at, const std::string& name) {
        std::string field(17, '\0');
        field[0] = static_cast<char>(std::min<size_t>(name.size(), 16));
        field.replace(1, static_cast<size_t>(field[0]), name.substr(0, 16));
        son.replace(1 + at, field.size(), field);
      };
      put(61, plat::Utf8ToGbk("郑大虎"));
      put(78, plat::Utf8ToGbk("林秀英"));
      SendToClient(191, son);
    }
    if (nursery)
      for (const auto& [code, body] : ChildWindowAnswer(std::string{char(164), char(6)}, c->OwnRoleId))
        SendToClient(static_cast<uint8_t>(code), body);
    FServing = nullptr;
  }
}

}  // namespace testserver
