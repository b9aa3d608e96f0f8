#pragma once
// The player's client options: sound and music, chat channels and colours,
// the control bar's command pages, the special switches, the material filter
// of life work, and the per-character lists. One instance for the whole run;
// the character's option block is loaded when the game stage begins and
// saved at shutdown. Windows read and change the fields directly.
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/per_character_files.h"
#include "world/role/role_records.h"
#include "world/world_services.h"

constexpr size_t kOptionRecordSize = 492;
constexpr size_t kOptionFileSize = 1092;
constexpr int kFilterFlagCount = 600;
// Option bytes the main window sets from the machine and the picture caches
// are sized by: the video class (0..2) at each surface initialisation, the
// memory class (0..3) at the first.
constexpr int kVideoClassOption = 19;
constexpr int kMemoryClassOption = 20;

class Tqel_GameSet : public TShortcutPageService {
 public:
  Tqel_GameSet();  // Create
  Tqel_GameSet(const Tqel_GameSet&) = delete;
  Tqel_GameSet& operator=(const Tqel_GameSet&) = delete;

  // Receive switch n (1..13) of the channel dialog; other numbers are a
  // range error.
  uint8_t& ReceiveSwitch(int n);
  // Option byte n (4..96); other numbers are a range error.
  uint8_t& Option(int n);
  uint8_t Option(int n) const { return const_cast<Tqel_GameSet*>(this)->Option(n); }

  // The game-stage load: the lists, the option block at path, the rest of
  // the per-character files. The role id names the per-character files; the
  // one-argument form takes it from the own role.
  void Load(const std::string& path, int32_t roleId);
  void Load(const std::string& path);
  // Writes the option block to path and the per-character lists; raises
  // EFCreateError when a file cannot be written.
  void Save(const std::string& path, int32_t roleId);
  void Save(const std::string& path);
  // The shutdown save: the files of the character the game stage loaded,
  // each one only when it differs from what the load left. Nothing is
  // written when no character was loaded, so a store that only holds the
  // defaults never overwrites a player's files.
  void SaveLoaded();
  void SetDefaults();
  void SendSwitches() const;
  void SetMusic(uint8_t on);
  void SetEffects(uint8_t on);
  void BuildFilteredCodes();
  bool IsItemUnstorable(bool checkClass, uint16_t code) const;
  void CollectListedItems(std::vector<uint16_t>& list) const;

  // The 1,092 bytes of the option block file as Save writes them.
  std::string EncodeOptionBlock() const;
  // Applies the bytes of an option block file: the record and its filter
  // blocks when the length is one the file can have, else nothing (false).
  bool ApplyOptionBlock(const std::string& bytes);
  // Applies a read option block (record, then 0, 200 or 600 filter bytes).
  // Raises what the apply step raises; the caller falls back to defaults.
  void ApplyOptionRecord(const std::string& record);

  uint8_t FOptions[97] = {};              // option bytes 4..96; 0..3 unused
  std::vector<std::string> FIgnoreList;   // role numbers as decimal texts
  std::vector<std::string> FFriendMarks;  // parallel to the two below
  std::vector<std::string> FFriendNames;
  std::vector<std::string> FFriendNumbers;   // decimal texts
  int16_t FCommands[10][8];                  // pages 1..9; -1 = empty
  ShortcutSlot FSavedShortcuts[50][8] = {};  // page p at [p - 1]
  uint16_t FColours[30] = {};
  uint16_t FCommandPage = 1;
  uint16_t FShortcutPage = 1;
  std::vector<std::string> FDeathList;   // newest name last
  std::vector<std::string> FKillerList;  // newest name last
  std::vector<std::string> FTextList;
  std::string FChatBarText;
  uint8_t FChatBarCounter = 0;
  uint8_t FFilterFlags[kFilterFlagCount] = {};
  std::vector<uint16_t> FFilteredCodes;
  uint8_t FChannelButton = 0;  // used when no control bar exists

  // The character whose files were loaded (0: none) and what the load left
  // of them, in the form the save writes them.
  int32_t FLoadedRoleId = 0;
  std::string FLoadedBlock;
  charfiles::TFileImage FLoadedFiles;

  // --- TShortcutPageService
  ShortcutPage* SavedShortcutPages() override { return FSavedShortcuts; }
  uint16_t& ShortcutPageNumber() override { return FShortcutPage; }
  bool LearnPointItemsOn() const override { return FOptions[89] != 0; }

 private:
  void LoadFiles(const std::string& path, int32_t roleId);
  ServiceSlot<TShortcutPageService> FServiceSlot{qel_ShortcutPageService, this};
};

// The option block of a role: "prlfile\gn3" + ten digits + ".prl" under the
// data folder, or the same name in the data folder itself while "prlfile"
// does not exist.
std::string OptionBlockPath(int32_t roleId);
// The option byte that holds special option n (1..32); 0 for option 23 (the
// display mode, kept in "Other.dat") and numbers outside 1..32.
int SpecialOptionByte(int n);

// The options store, created at the first display initialisation.
extern Tqel_GameSet* qel_GameSet;
