#include "sampledata/character_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "features/social/mail/mail_copies.h"
#include "platform/codepage.h"
#include "sampledata/record_bytes.h"

namespace sampledata {
namespace {}  // namespace

std::string EncodeOptionFile(const OptionFileSpec& s) {
  std::string b(492, '\0');
  b[0] = static_cast<char>(s.Music);
  b[1] = static_cast<char>(s.Effects);
  b[2] = static_cast<char>(s.ChannelButton);
  for (int i = 0; i < 13; ++i) b[3 + i] = static_cast<char>(s.Channels[i]);
  for (int i = 16; i < 53; ++i) b[i] = 1;
  for (int n = 1; n <= 18; ++n) b[52 + n] = static_cast<char>(s.Special[n]);
  b[71] = static_cast<char>(s.Special[19] ? 0 : 1);
  b[72] = static_cast<char>(s.Special[20]);
  b[73] = 1;
  b[74] = static_cast<char>(s.Special[22]);
  b[75] = static_cast<char>(s.Extra);
  b[77] = static_cast<char>(s.Special[24] ? 0 : 1);
  b[78] = static_cast<char>(s.Special[25] ? 0 : 1);
  b[79] = static_cast<char>(s.Special[26] ? 0 : 1);
  b[80] = 1;
  b[81] = static_cast<char>(s.Special[28]);
  for (int n = 29; n <= 32; ++n) b[82 + n - 29] = static_cast<char>(s.Special[n]);
  b[86] = static_cast<char>(s.Special[27]);
  for (int i = 87; i < 103; ++i) b[i] = 1;
  for (int i = 0; i < 30; ++i) b[103 + i] = static_cast<char>(s.Further[i]);
  b[133] = static_cast<char>(s.CommandPage);
  for (int p = 0; p < 9; ++p)
    for (int k = 0; k < 8; ++k)
      Put32(b, 136 + 32 * p + 4 * k, static_cast<uint32_t>(static_cast<int32_t>(s.Commands[p][k])));
  for (int i = 0; i < 30; ++i) Put16(b, 424 + 2 * i, s.Colours[i]);
  for (int i = 0; i < 7; ++i) b[484 + i] = static_cast<char>(i + 1);
  b.append(s.FilterFlags.begin(), s.FilterFlags.end());
  return b;
}

std::string EncodeIgnoreFile(const std::vector<int32_t>& ids) {
  std::string b(2 + 21 * ids.size(), '\0');
  Put16(b, 0, static_cast<uint16_t>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i) Put32(b, 2 + 21 * i, static_cast<uint32_t>(ids[i]));
  return b;
}

std::string EncodeFriendFile(const std::vector<FriendSpec>& friends) {
  std::string b(2 + 45 * friends.size(), '\0');
  Put16(b, 0, static_cast<uint16_t>(friends.size()));
  for (size_t i = 0; i < friends.size(); ++i) {
    size_t at = 2 + 45 * i;
    PutShort(b, at, 2, friends[i].Mark);
    PutShort(b, at + 3, 16, friends[i].Name);
    Put32(b, at + 20, static_cast<uint32_t>(friends[i].Number));
  }
  return b;
}

std::string EncodeNotesFile(const std::vector<std::string>& newestFirst) {
  std::string b(2 + 256 * newestFirst.size(), '\0');
  Put16(b, 0, static_cast<uint16_t>(newestFirst.size()));
  for (size_t i = 0; i < newestFirst.size(); ++i) PutShort(b, 2 + 256 * i, 255, newestFirst[i]);
  return b;
}

void WriteCharacterFiles(const std::string& root) {
  std::string dir = root + "prlfile/";
  std::filesystem::create_directories(dir);
  OptionFileSpec opt;
  const uint8_t special[33] = {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1,
                               1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1};
  std::copy(std::begin(special), std::end(special), opt.Special);
  std::fill(std::begin(opt.Further), std::end(opt.Further), 1);
  const int16_t page1[8] = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
  for (auto& page : opt.Commands) std::fill(std::begin(page), std::end(page), -1);
  std::copy(std::begin(page1), std::end(page1), opt.Commands[0]);
  const uint16_t colours[9] = {2046, 2002, 2016, 40928, 65028, 61471, 63488, 65504, 63510};
  std::copy(std::begin(colours), std::end(colours), opt.Colours);
  opt.FilterFlags.assign(600, 1);
  char id10[16], id11[16];
  std::snprintf(id10, sizeof id10, "%010d", kSampleCharacterId);
  std::snprintf(id11, sizeof id11, "%011d", kSampleCharacterId);
  const std::string id = std::to_string(kSampleCharacterId);
  WriteFile(dir + "gn3" + id10 + ".prl", EncodeOptionFile(opt));
  WriteFile(dir + "tarn" + id10 + ".stp", EncodeIgnoreFile({20002, 20003}));
  WriteFile(dir + "tarn" + id11 + ".frd",
            EncodeFriendFile({{"__", plat::Utf8ToGbk("小龙女"), 20010},
                              {"__", plat::Utf8ToGbk("杨过"), 20011}}));
  // Two letters sent in an earlier run, kept for the composer's saved
  // letters: a 16-bit count, then per copy a subject and a scrambled body,
  // each a length byte in a 256-byte field.
  std::string copies = {2, 0};
  for (const auto& [subject, body] :
       {std::pair{"约定", "明日午时客栈见 "}, std::pair{"谢礼", "多谢你送的竹叶青 "}}) {
    std::string title = plat::Utf8ToGbk(subject), text = mailcopies::ScrambleMailText(plat::Utf8ToGbk(body));
    title.resize(30, ' ');
    for (const std::string& field : {title, text}) {
      copies += static_cast<char>(field.size());
      copies += field;
      copies.append(255 - field.size(), '\0');
    }
  }
  WriteFile(dir + "tarn" + id10 + "_mail.lst", copies);
  WriteFile(dir + "Die" + id10 + ".note", EncodeNotesFile({plat::Utf8ToGbk("欧阳锋")}));
  WriteFile(dir + "Killer" + id10 + ".note", EncodeNotesFile({plat::Utf8ToGbk("山贼"), "bandit"}));
  std::string music(22, '\0');
  WriteFile(dir + "music" + id + ".set", music);
  // The bar: status panel expanded, shortcut area shown, system buttons in,
  // the second message box hidden.
  WriteFile(dir + "Menu" + id + ".set", std::string("\x00\x00\x00\x01", 4));
}

}  // namespace sampledata
