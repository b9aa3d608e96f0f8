#pragma once
// The small files kept for the character being played, beside its option
// block: ignore and friend lists, a text list, the death and killer lists,
// the own music choice and the control bar state. They live in "prlfile"
// under qel_SharePath; older copies in the working folder are read while
// that folder does not exist.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Tqel_GameSet;

// The own music choice (qel_CustomMusic, qel_CustomMusicName) is the music
// chooser's; the music file keeps it.
#include "windows/panels/back_music_form.h"

namespace charfiles {

// File names for a role number, each relative to its folder.
std::string IgnoreListFile(int32_t id);  // "tarn" + 10 digits + ".stp"
std::string FriendListFile(int32_t id);  // "tarn" + 11 digits + ".frd"
std::string TextListFileName(int32_t id);
std::string DeathFileName(int32_t id);
std::string KillerFileName(int32_t id);
std::string MusicFileName(int32_t id);
std::string MenuFileName(int32_t id);

// Byte-level readers (the fuzz targets call these). Each takes only the
// whole records present, never more than the file's count claims.
void ParseIgnoreFile(const std::string& bytes, std::vector<std::string>& ids);
void ParseIgnoreText(const std::string& text, std::vector<std::string>& ids);
void ParseFriendFile(const std::string& bytes, Tqel_GameSet& set);
void ParseFriendText(const std::string& text, Tqel_GameSet& set);
// Adds the names to the list from the last record to the first, so the
// list ends with the newest name.
void ParseNoteFile(const std::string& bytes, std::vector<std::string>& list);
void ParseMusicFile(const std::string& bytes);
void ParseMenuFile(const std::string& bytes);
// The text list: one entry a line (CR LF or LF).
void ParseTextList(const std::string& bytes, std::vector<std::string>& list);

// The blocked talkers as the ignore file keeps them: role id and name.
struct TIgnoredTalker {
  int32_t Id = 0;
  std::string Name;
};
// Whole records, bounded like ParseIgnoreFile, with their names.
std::vector<TIgnoredTalker> ParseIgnoreEntries(const std::string& bytes);
// The older text form: "id*name" a line; blank lines and lines without
// "*" are passed over, and an id that is no number reads as 0.
void ParseIgnoreTextEntries(const std::string& text, std::vector<TIgnoredTalker>& out);
// Count, then 21 bytes an entry (id, name of at most 16 bytes).
std::string EncodeIgnoreFile(const std::vector<TIgnoredTalker>& list);
// Count, then 45 bytes an entry (group, name, id, zeros) from the settings'
// three friend lists.
std::string EncodeFriendFile(const Tqel_GameSet& set);

// The chat log's "block" and "befriend" for the character `ownId`: each
// reads its list file (or the older text form) and writes it again at once.
enum class TTalkerAdd { Added, AlreadyListed, Refused };
// `readIncomplete` is set when the text form could not be read whole.
TTalkerAdd AddIgnoredTalker(Tqel_GameSet& set, int32_t ownId, int32_t id,
                            const std::string& name, bool online, bool* readIncomplete);
TTalkerAdd AddFriendTalker(Tqel_GameSet& set, int32_t ownId, int32_t id,
                           const std::string& name, bool online);
// The lists as the list window edits them: read from the file (or its
// older text form), written back whole, which also replaces the settings'
// live copy and deletes the older text form.
std::vector<TIgnoredTalker> ReadIgnoreList(int32_t ownId, bool* readIncomplete);
void WriteIgnoreList(Tqel_GameSet& set, int32_t ownId, const std::vector<TIgnoredTalker>& list);
struct TFriendList {
  std::vector<std::string> Names, Marks, Ids;  // parallel; marks "__" or the talk mark
};
// `readIncomplete` is set when the older text form could not be read.
TFriendList ReadFriendList(int32_t ownId, bool* readIncomplete = nullptr);
void WriteFriendList(Tqel_GameSet& set, int32_t ownId, const TFriendList& list);
// The two list files' paths as the chat log writes them: in "prlfile", or
// the working folder while it does not exist. `text` gives the older form.
std::string IgnoreFilePath(int32_t ownId, bool text);
std::string FriendFilePath(int32_t ownId, bool text);

std::string EncodeNoteFile(const std::vector<std::string>& list);
std::string EncodeMusicFile();
std::string EncodeMenuFile();

// Steps of the options store's load and save.
void LoadIgnoreAndFriendLists(Tqel_GameSet& set, int32_t id);
void LoadRemainingFiles(Tqel_GameSet& set, int32_t id);
// What the save leaves on disk for each file it writes: the path and the
// bytes, or nothing when the file is to be deleted.
using TFileImage = std::vector<std::pair<std::string, std::optional<std::string>>>;
TFileImage SaveImage(const Tqel_GameSet& set, int32_t id);
// Writes (or deletes) every file of the image whose content differs from
// the same path in unchanged (all of them when unchanged is empty).
void SaveFiles(const Tqel_GameSet& set, int32_t id, const TFileImage& unchanged);

}  // namespace charfiles
