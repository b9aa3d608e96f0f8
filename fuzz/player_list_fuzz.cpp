// The player list's readers and updates on arbitrary bodies, in any order,
// with men standing on the map who name their players: records read from
// message bodies, sect titles, players leaving and coming back, marks and
// organisation changes. A bad body may only end its step with the client's
// range error, and no man may ever reach a freed record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(1000);
  qel_Mans = mans.get();
  for (int32_t id = 1001; id <= 1004; ++id) mans->AddMan(id);
  // Input: repeated (operation, role byte, length, body bytes).
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t op = data[i];
    const int32_t id = 1000 + data[i + 1] % 8;
    const size_t len = data[i + 2];
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    std::string body(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      switch (op % 8) {
        case 0: {
          int index = players->IndexOfPlayer(id);
          if (index < 0) index = players->AddPlayer(id);
          if (index >= 0) players->ReadPlayerRecord(index, body);
          break;
        }
        case 1:
          players->ReadFactionTitles(body);
          break;
        case 2:
          players->RemovePlayer(id);
          break;
        case 3:
          mans->RemoveMan(id);
          mans->AddMan(id);
          break;
        case 4: {
          const int32_t ids[2] = {id, id + 1};
          players->MarkPlayers(ids, 2);
          players->ReapplyMark(id);
          break;
        }
        case 5: {
          const int32_t ids[1] = {id};
          players->UnmarkPlayers(ids, 1);
          break;
        }
        case 6:
          players->ClearOrg(static_cast<uint16_t>(n));
          players->ReplaceOrg(static_cast<uint16_t>(n), 7);
          break;
        default:
          players->ClearFaction(id, static_cast<uint16_t>(n));
          break;
      }
    } catch (const EQelError&) {
    }
    // Every man finds his record or none, never a freed one.
    for (const auto& man : mans->FMen)
      if (man) man->GetName().size();
    if (players->FUsedCount < 0 || players->FListEnd > kMaxPlayers) std::abort();
  }
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
