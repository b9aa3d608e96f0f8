#pragma once
// Writers of the per-character files under "prlfile": the option block
// ("gn3" + id + ".prl"), the ignore (.stp) and friend (.frd) lists, the death
// and killer lists (.note), the music and the control-bar files.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct OptionFileSpec {
  uint8_t Music = 1, Effects = 1, ChannelButton = 2;
  uint8_t Channels[13] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1};  // channels 1..13
  uint8_t Special[33] = {};  // switches 1..32 as the player sees them (1 = on)
  uint8_t Extra = 1;
  uint8_t Further[30] = {};
  uint8_t CommandPage = 1;
  int16_t Commands[9][8] = {};
  uint16_t Colours[30] = {};
  std::vector<uint8_t> FilterFlags;  // 0, 200 or 600 bytes follow the record
};

std::string EncodeOptionFile(const OptionFileSpec& layout);
std::string EncodeIgnoreFile(const std::vector<int32_t>& ids);
struct FriendSpec {
  std::string Mark, Name;
  int32_t Number = 0;
};
std::string EncodeFriendFile(const std::vector<FriendSpec>& friends);
// Names newest first, as the file keeps them.
std::string EncodeNotesFile(const std::vector<std::string>& newestFirst);

// The character the sample files belong to: the role of the test server's
// returning player ("veteran", the third account, ids counted from 10001).
constexpr int32_t kSampleCharacterId = 10003;

// Writes the sample character's files under root + "prlfile/".
void WriteCharacterFiles(const std::string& root);

}  // namespace sampledata
