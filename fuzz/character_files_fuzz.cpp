// Every per-character file reader on arbitrary bytes. The first byte picks
// the reader: 0 option block, 1 ignore list, 2 older ignore text, 3 friend
// list, 4 older friend text, 5 death/killer list, 6 music file, 7 menu file,
// 8 the text list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "app/shell/per_character_files.h"
#include "windows/hud/control_form.h"
#include "world/lists/player_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  Tqel_GameSet set;
  Tqel_ControlForm bar;
  Tqel_PlayerManager players;
  players.GetPlayer(players.AddPlayer(300))->SetName("Sys");
  qel_ControlForm = &bar;
  qel_Players = &players;
  switch (data[0] % 9) {
    case 0:
      // The whole option block file: its length decides what is read.
      set.ApplyOptionBlock(bytes);
      break;
    case 1: {
      charfiles::ParseIgnoreFile(bytes, set.FIgnoreList);
      // The chat log's reader of the same file: what it writes back reads
      // back the same.
      const auto entries = charfiles::ParseIgnoreEntries(bytes);
      if (charfiles::ParseIgnoreEntries(charfiles::EncodeIgnoreFile(entries)).size() !=
          entries.size())
        __builtin_trap();
      break;
    }
    case 2: {
      charfiles::ParseIgnoreText(bytes, set.FIgnoreList);
      std::vector<charfiles::TIgnoredTalker> entries;
      charfiles::ParseIgnoreTextEntries(bytes, entries);
      break;
    }
    case 3:
      charfiles::ParseFriendFile(bytes, set);
      break;
    case 4:
      charfiles::ParseFriendText(bytes, set);
      break;
    case 5:
      charfiles::ParseNoteFile(bytes, set.FDeathList);
      if (set.FDeathList.size() > 50) __builtin_trap();
      charfiles::EncodeNoteFile(set.FDeathList);
      break;
    case 6:
      charfiles::ParseMusicFile(bytes);
      break;
    case 7:
      charfiles::ParseMenuFile(bytes);
      break;
    default:
      charfiles::ParseTextList(bytes, set.FTextList);
      break;
  }
  if (set.FFriendNames.size() != set.FFriendNumbers.size()) __builtin_trap();
  qel_ControlForm = nullptr;
  qel_Players = nullptr;
  return 0;
}
