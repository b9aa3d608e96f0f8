#include "app/shell/per_character_files.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/files/program_logs.h"
#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/string_utils.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "windows/hud/control_form.h"
#include "windows/hud/sys_button.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "platform/text_lines.h"

namespace charfiles {
namespace {

using namespace lebytes;

constexpr size_t kIgnoreRecord = 21;
constexpr size_t kFriendRecord = 45;
constexpr size_t kNoteRecord = 256;
constexpr size_t kMaxNotes = 50;
constexpr size_t kShortNameBytes = 16;
// The friend record's zero bytes after its id.
constexpr size_t kFriendTailBytes = 21;
// Role ids up to this one are game masters and system characters.
constexpr int32_t kLastStaffRoleId = 300;

// A short string in a fixed field: length byte, then `width` bytes.
void PutFixedShortString(std::string& out, const std::string& text, size_t width) {
  const size_t len = std::min(text.size(), width);
  PutU8(out, static_cast<uint8_t>(len));
  out.append(text, 0, len);
  out.append(width - len, '\0');
}

std::string Digits(int32_t id, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*d", width, id);
  return buf;
}

std::string PrlFolder() {
  return qel_SharePath + "prlfile\\";
}

// The folder of the ignore, friend and text lists: "prlfile", or the working
// folder while "prlfile" does not exist.
std::string ListFolder() {
  return plat::DirectoryExists(PrlFolder()) ? PrlFolder() : std::string();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  plat::ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Whole records present, never more than the count claims; a file that
// claims more than it holds is reported.
size_t RecordsPresent(const std::string& bytes, size_t recordSize, const char* what) {
  if (bytes.size() < 2) return 0;
  size_t claimed = U16(Bytes(bytes), 0);
  size_t present = (bytes.size() - 2) / recordSize;
  if (claimed > present) {
    WriteErrorLogLine(std::string(what) + ": count " + std::to_string(claimed) + " but " +
                      std::to_string(present) + " records present");
    return present;
  }
  return claimed;
}

// Online with a role id of 300 or below: a GM or system character, not
// kept as a friend.
bool RefusedAsFriend(const std::string& name, int32_t* onlineId) {
  *onlineId = -1;
  if (qel_Players == nullptr) return false;
  Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayerName(name));
  if (p == nullptr) return false;
  *onlineId = p->FRoleId;
  return p->FRoleId <= 300;
}

void WriteOrThrow(const std::string& path, const std::string& bytes) {
  if (!plat::WriteWholeFile(path, bytes)) throw EFCreateError(path);
}

}  // namespace

std::string IgnoreListFile(int32_t id) {
  return "tarn" + Digits(id, 10) + ".stp";
}
std::string FriendListFile(int32_t id) {
  return "tarn" + Digits(id, 11) + ".frd";
}
std::string TextListFileName(int32_t id) {
  return "bk" + Digits(id, 10) + ".txt";
}
std::string DeathFileName(int32_t id) {
  return "Die" + Digits(id, 10) + ".note";
}
std::string KillerFileName(int32_t id) {
  return "Killer" + Digits(id, 10) + ".note";
}
std::string MusicFileName(int32_t id) {
  return "music" + std::to_string(id) + ".set";
}
std::string MenuFileName(int32_t id) {
  return "Menu" + std::to_string(id) + ".set";
}

void ParseIgnoreFile(const std::string& bytes, std::vector<std::string>& ids) {
  for (const TIgnoredTalker& t : ParseIgnoreEntries(bytes)) ids.push_back(std::to_string(t.Id));
}

void ParseIgnoreText(const std::string& text, std::vector<std::string>& ids) {
  for (const std::string& line : SplitLines(text)) {
    if (TrimText(line).empty()) continue;
    size_t star = line.find('*');
    if (star != std::string::npos) ids.push_back(line.substr(0, star));
  }
}

void ParseFriendFile(const std::string& bytes, Tqel_GameSet& set) {
  size_t n = RecordsPresent(bytes, kFriendRecord, "friend list");
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* r = Bytes(bytes) + 2 + i * kFriendRecord;
    uint8_t nameLen = r[3];
    if (nameLen > 16) continue;
    std::string name(reinterpret_cast<const char*>(r + 4), nameLen);
    if (TrimText(name).empty()) continue;
    int32_t onlineId;
    if (RefusedAsFriend(name, &onlineId)) continue;
    std::string mark(reinterpret_cast<const char*>(r + 1), std::min<size_t>(r[0], 2));
    set.FFriendMarks.push_back(mark);
    set.FFriendNames.push_back(qel_StageCtrl ? qel_StageCtrl->FixNameChars(name) : name);
    set.FFriendNumbers.push_back(std::to_string(I32(r, 20)));
  }
}

void ParseFriendText(const std::string& text, Tqel_GameSet& set) {
  for (const std::string& line : SplitLines(text)) {
    const std::string trimmed = TrimText(line);
    if (trimmed.empty() || trimmed.size() > kShortNameBytes) continue;
    // The line is looked up as it stands, blanks and all; the name kept is
    // its first 16 bytes without them.
    int32_t onlineId;
    if (RefusedAsFriend(line, &onlineId)) continue;
    set.FFriendMarks.push_back("__");
    set.FFriendNames.push_back(TrimText(line.substr(0, kShortNameBytes)));
    set.FFriendNumbers.push_back(onlineId > 300 ? std::to_string(onlineId) : "0");
  }
}

void ParseNoteFile(const std::string& bytes, std::vector<std::string>& list) {
  size_t n = std::min(RecordsPresent(bytes, kNoteRecord, "note list"), kMaxNotes);
  for (size_t i = n; i-- > 0;) {
    const uint8_t* r = Bytes(bytes) + 2 + i * kNoteRecord;
    list.emplace_back(reinterpret_cast<const char*>(r + 1), r[0]);
  }
}

void ParseMusicFile(const std::string& bytes) {
  if (bytes.size() < 22) return;
  const uint8_t* p = Bytes(bytes);
  qel_CustomMusic = p[0];
  qel_CustomMusicName.assign(reinterpret_cast<const char*>(p + 2), std::min<size_t>(p[1], 20));
}

void ParseMenuFile(const std::string& bytes) {
  if (bytes.size() < 4 || qel_ControlForm == nullptr) return;
  const uint8_t* p = Bytes(bytes);
  Tqel_ControlForm& bar = *qel_ControlForm;
  // Set each part to the opposite of the saved state, then toggle it once:
  // the toggles bring the bar into the saved state the way the player's own
  // clicks would.
  bar.FStatusFolded = p[0] == 0 ? 1 : 0;
  bar.FShortcutHidden = p[1] == 0 ? 1 : 0;
  SetSysButtonsSlidUp(p[2] == 0);
  if (p[3] == 0)
    bar.FBoxState = 2;
  else if (p[3] == 1 || p[3] == 2)
    bar.FBoxState = 0;
  bar.ToggleStatusBars();
  bar.ToggleShortcutBar();
  ToggleSysButtonSlides();
  bar.CycleMessageBox();
}

void ParseTextList(const std::string& bytes, std::vector<std::string>& list) {
  list = SplitLines(bytes);
}

std::string EncodeNoteFile(const std::vector<std::string>& list) {
  size_t count = std::min(list.size(), kMaxNotes);
  std::string out;
  PutU16(out, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const std::string& name = list[list.size() - 1 - i];
    std::string rec(kNoteRecord, '\0');
    size_t len = std::min<size_t>(name.size(), 255);
    rec[0] = static_cast<char>(len);
    std::copy_n(name.begin(), len, rec.begin() + 1);
    out += rec;
  }
  return out;
}

std::string EncodeMusicFile() {
  std::string out(22, '\0');
  out[0] = static_cast<char>(qel_CustomMusic);
  size_t len = std::min<size_t>(qel_CustomMusicName.size(), 20);
  out[1] = static_cast<char>(len);
  std::copy_n(qel_CustomMusicName.begin(), len, out.begin() + 2);
  return out;
}

std::string EncodeMenuFile() {
  std::string out(4, '\0');
  if (qel_ControlForm == nullptr) return out;
  const Tqel_ControlForm& bar = *qel_ControlForm;
  out[0] = static_cast<char>(bar.FStatusFolded ? 1 : 0);
  out[1] = static_cast<char>(bar.FShortcutHidden ? 1 : 0);
  out[2] = static_cast<char>(SysButtonsSlidUp() ? 1 : 0);
  out[3] = static_cast<char>(bar.FBoxState);
  return out;
}

std::vector<TIgnoredTalker> ParseIgnoreEntries(const std::string& bytes) {
  std::vector<TIgnoredTalker> out;
  size_t n = RecordsPresent(bytes, kIgnoreRecord, "ignore list");
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* r = Bytes(bytes) + 2 + i * kIgnoreRecord;
    out.push_back({I32(r, 0), std::string(reinterpret_cast<const char*>(r + 5),
                                          std::min<size_t>(r[4], kShortNameBytes))});
  }
  return out;
}

void ParseIgnoreTextEntries(const std::string& text, std::vector<TIgnoredTalker>& out) {
  for (const std::string& line : SplitLines(text)) {
    if (TrimText(line).empty()) continue;
    const size_t star = line.find('*');
    if (star == std::string::npos) continue;
    // An id that is no number (only a damaged file has one) names no
    // player: the entry keeps its name under id 0, as the list window
    // would write it.
    const std::string id = TrimText(line.substr(0, star));
    char* end = nullptr;
    const long long value = std::strtoll(id.c_str(), &end, 10);
    const bool number = !id.empty() && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX;
    // The whole name is kept; the file's field cuts it when it is written.
    out.push_back({number ? static_cast<int32_t>(value) : 0, line.substr(star + 1)});
  }
}

std::string EncodeIgnoreFile(const std::vector<TIgnoredTalker>& list) {
  std::string out;
  PutU16(out, static_cast<uint16_t>(std::min<size_t>(list.size(), UINT16_MAX)));
  for (size_t i = 0; i < list.size() && i < UINT16_MAX; ++i) {
    PutI32(out, list[i].Id);
    PutFixedShortString(out, list[i].Name, kShortNameBytes);
  }
  return out;
}

std::string EncodeFriendFile(const Tqel_GameSet& set) {
  const size_t count = std::min<size_t>(set.FFriendNames.size(), UINT16_MAX);
  std::string out;
  PutU16(out, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const std::string none;
    const std::string& mark = i < set.FFriendMarks.size() ? set.FFriendMarks[i] : none;
    const std::string& number = i < set.FFriendNumbers.size() ? set.FFriendNumbers[i] : none;
    PutFixedShortString(out, mark, 2);
    PutFixedShortString(out, set.FFriendNames[i], kShortNameBytes);
    PutI32(out, static_cast<int32_t>(std::strtol(number.c_str(), nullptr, 10)));
    out.append(kFriendTailBytes, '\0');
  }
  return out;
}

std::string IgnoreFilePath(int32_t ownId, bool text) {
  return ListFolder() + (text ? "tarn" + Digits(ownId, 10) + ".txt" : IgnoreListFile(ownId));
}

std::string FriendFilePath(int32_t ownId, bool text) {
  return ListFolder() + (text ? "tarn" + Digits(ownId, 11) + ".txt" : FriendListFile(ownId));
}

std::vector<TIgnoredTalker> ReadIgnoreList(int32_t ownId, bool* readIncomplete) {
  const std::string stp = IgnoreFilePath(ownId, false), txt = IgnoreFilePath(ownId, true);
  std::vector<TIgnoredTalker> list;
  std::string bytes;
  if (plat::FileExists(stp)) {
    // A file that cannot be read or is cut short keeps what it holds whole.
    if (plat::ReadWholeFile(stp, bytes)) list = ParseIgnoreEntries(bytes);
  } else if (plat::FileExists(txt)) {
    if (plat::ReadWholeFile(txt, bytes))
      ParseIgnoreTextEntries(bytes, list);
    else if (readIncomplete)
      *readIncomplete = true;
  }
  return list;
}

void WriteIgnoreList(Tqel_GameSet& set, int32_t ownId, const std::vector<TIgnoredTalker>& list) {
  const std::string stp = IgnoreFilePath(ownId, false);
  plat::DeleteFileAt(IgnoreFilePath(ownId, true));
  set.FIgnoreList.clear();
  for (const TIgnoredTalker& t : list) set.FIgnoreList.push_back(std::to_string(t.Id));
  // The live list is the settings'; a file that cannot be written is only
  // logged, and the list holds for this session. The writer thread saves
  // it, so that the click that changed the list never waits for the disk.
  plat::WriteWholeFileSoon(stp, EncodeIgnoreFile(list));
}

TFriendList ReadFriendList(int32_t ownId, bool* readIncomplete) {
  Tqel_GameSet read;
  std::string bytes;
  const std::string frd = FriendFilePath(ownId, false), txt = FriendFilePath(ownId, true);
  if (plat::FileExists(frd)) {
    if (plat::ReadWholeFile(frd, bytes)) ParseFriendFile(bytes, read);
  } else if (plat::FileExists(txt)) {
    if (plat::ReadWholeFile(txt, bytes))
      ParseFriendText(bytes, read);
    else if (readIncomplete)
      *readIncomplete = true;
  }
  TFriendList list{std::move(read.FFriendNames), std::move(read.FFriendMarks),
                   std::move(read.FFriendNumbers)};
  list.Marks.resize(list.Names.size(), "__");
  list.Ids.resize(list.Names.size(), "0");
  return list;
}

void WriteFriendList(Tqel_GameSet& set, int32_t ownId, const TFriendList& list) {
  set.FFriendNames = list.Names;
  set.FFriendMarks = list.Marks;
  set.FFriendNumbers = list.Ids;
  // The three lists stay parallel even when a loaded file left them short.
  set.FFriendMarks.resize(set.FFriendNames.size(), "__");
  set.FFriendNumbers.resize(set.FFriendNames.size(), "0");
  const std::string frd = FriendFilePath(ownId, false);
  plat::DeleteFileAt(FriendFilePath(ownId, true));
  // Saved by the writer thread; a failure is logged as "Cannot write".
  plat::WriteWholeFileSoon(frd, EncodeFriendFile(set));
}

TTalkerAdd AddIgnoredTalker(Tqel_GameSet& set, int32_t ownId, int32_t id, const std::string& name,
                            bool online, bool* readIncomplete) {
  // A talker who is not online is not looked up at all: no file is read.
  if (!online) return TTalkerAdd::Refused;
  std::vector<TIgnoredTalker> list = ReadIgnoreList(ownId, readIncomplete);
  for (const TIgnoredTalker& t : list)
    if (t.Id == id) return TTalkerAdd::AlreadyListed;
  list.push_back({id, name.substr(0, kShortNameBytes)});
  WriteIgnoreList(set, ownId, list);
  return TTalkerAdd::Added;
}

TTalkerAdd AddFriendTalker(Tqel_GameSet& set, int32_t ownId, int32_t id, const std::string& name,
                           bool online) {
  if (!online || id <= kLastStaffRoleId) return TTalkerAdd::Refused;
  for (const std::string& known : set.FFriendNames)
    if (known == name) return TTalkerAdd::AlreadyListed;
  TFriendList list{set.FFriendNames, set.FFriendMarks, set.FFriendNumbers};
  list.Marks.resize(list.Names.size(), "__");
  list.Ids.resize(list.Names.size(), "0");
  list.Names.push_back(name);
  list.Marks.push_back("__");
  list.Ids.push_back(std::to_string(id));
  WriteFriendList(set, ownId, list);
  return TTalkerAdd::Added;
}

void LoadIgnoreAndFriendLists(Tqel_GameSet& set, int32_t id) {
  std::string folder = ListFolder(), bytes;
  if (plat::FileExists(folder + IgnoreListFile(id))) {
    if (plat::ReadWholeFile(folder + IgnoreListFile(id), bytes))
      ParseIgnoreFile(bytes, set.FIgnoreList);
  } else if (plat::ReadWholeFile("tarn" + Digits(id, 10) + ".txt", bytes)) {
    ParseIgnoreText(bytes, set.FIgnoreList);
  }
  if (plat::FileExists(folder + FriendListFile(id))) {
    if (plat::ReadWholeFile(folder + FriendListFile(id), bytes)) ParseFriendFile(bytes, set);
  } else if (plat::ReadWholeFile("tarn" + Digits(id, 11) + ".txt", bytes)) {
    ParseFriendText(bytes, set);
  }
}

void LoadRemainingFiles(Tqel_GameSet& set, int32_t id) {
  std::string bytes;
  if (plat::ReadWholeFile(ListFolder() + TextListFileName(id), bytes))
    ParseTextList(bytes, set.FTextList);
  if (plat::ReadWholeFile(PrlFolder() + DeathFileName(id), bytes))
    ParseNoteFile(bytes, set.FDeathList);
  if (plat::ReadWholeFile(PrlFolder() + KillerFileName(id), bytes))
    ParseNoteFile(bytes, set.FKillerList);
  if (plat::ReadWholeFile(PrlFolder() + MusicFileName(id), bytes)) ParseMusicFile(bytes);
  if (plat::ReadWholeFile(PrlFolder() + MenuFileName(id), bytes)) ParseMenuFile(bytes);
}

TFileImage SaveImage(const Tqel_GameSet& set, int32_t id) {
  TFileImage image;
  std::string text;
  for (const std::string& line : set.FTextList) text += line + "\r\n";
  image.emplace_back(PrlFolder() + TextListFileName(id), text);
  const std::pair<const std::vector<std::string>*, std::string> notes[] = {
      {&set.FDeathList, DeathFileName(id)}, {&set.FKillerList, KillerFileName(id)}};
  for (const auto& [list, name] : notes) {
    if (list->empty())
      image.emplace_back(PrlFolder() + name, std::nullopt);
    else
      image.emplace_back(PrlFolder() + name, EncodeNoteFile(*list));
  }
  image.emplace_back(PrlFolder() + MusicFileName(id), EncodeMusicFile());
  image.emplace_back(PrlFolder() + MenuFileName(id), EncodeMenuFile());
  return image;
}

void SaveFiles(const Tqel_GameSet& set, int32_t id, const TFileImage& unchanged) {
  plat::CreateDir(PrlFolder());
  const TFileImage image = SaveImage(set, id);
  for (size_t i = 0; i < image.size(); ++i) {
    const auto& [path, bytes] = image[i];
    // A file whose content is what the load left is not touched: an
    // untouched character keeps its files byte for byte, and a file that
    // could not be read stays as it was.
    if (i < unchanged.size() && unchanged[i] == image[i]) continue;
    if (i == 0) {
      // The text list: the older copy in the working folder goes, and a
      // failed write is only logged, so the writer thread may save it.
      plat::DeleteFileAt(TextListFileName(id));
      plat::WriteWholeFileSoon(path, *bytes);
      continue;
    }
    if (!bytes)
      plat::DeleteFileAt(path);
    else
      WriteOrThrow(path, *bytes);
  }
}

}  // namespace charfiles
