#pragma once
// The martial-arts manager: the three art tables ("dat\KFName.dat",
// "dat\KFLearn.dat", "dat\KFAtr.dat") with the skill-id scheme (4 digits a
// table art, 6 its effect id, 5 and 7 a self-created art and its effect id,
// 550000..552999 the special moves), the learning check, the self-created
// art list that message 182 fills, the effect grades, and the effect
// playback (kf_playback.cpp) over the effect archives it opens. One
// instance for the program (KFManager()), created at display start; each
// table is also read on first use so that a tool or test without a display
// gets the same answers.
// The battle asks the art table for an internal art's mode mask and a
// light-foot art's move class, but the table's layout gives neither a
// place: every internal art offers its seven modes and every light-foot art
// moves in class 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/growth/kf_effect.h"

// One row of the attribute table (77 bytes on file; the bytes nobody reads
// are not kept).
struct KFAtrRecord {
  int32_t Id = 0;
  uint8_t BattleClass = 0;         // byte 4
  std::array<uint8_t, 3> Kinds{};  // bytes 7..9: basic-skill kinds 1..15, 0 = none
  float A = 0, B = 0, C = 0;       // bytes 28, 32, 36
  int16_t BattleValue = 0;         // byte 64
  uint8_t ListKind = 0;            // byte 72
  uint8_t DrillKind = 0;           // byte 73
  uint8_t ListFlag = 0;            // byte 76
};

// What an art asks of a character before it can be learned (86 bytes on
// file).
struct KFLearnRecord {
  uint16_t Id = 0;        // 1
  int16_t Sect = 0;       // 4: 0 any
  uint8_t SexRule = 0;    // 6
  int16_t GoodEvilLow = 0, GoodEvilHigh = 0;  // 7, 9
  uint8_t Forbidden = 0;  // 11
  std::array<uint8_t, 3> Special{}, SpecialLevel{};  // 12..14, 15..17
  std::array<uint8_t, 2> Basic{};                    // 18, 19
  std::array<uint16_t, 2> BasicLevel{};              // 20, 22
  std::array<uint16_t, 3> Arts{}, ArtLevels{};       // 24.., 30..
  std::array<uint8_t, 8> Attributes{};               // 36..43
  std::array<int32_t, 8> Values{};                   // 46..77
  int32_t ItemLow = 0, ItemHigh = 0;                 // 78, 82
};

// An art the player built on a table art (24 bytes on file).
struct CustomSkillRecord {
  uint16_t Id = 0;
  uint8_t BaseKind = 0;  // the attribute-table row it was built on
  uint8_t Data = 0;      // byte 3, carried
  std::array<uint8_t, 4> Lights{};
  uint8_t Sound = 0;
  std::string Name;
};

// One registered effect: entry i belongs to handle i.
struct TEffectEntry {
  int32_t Id = -1;
  int32_t Owner = 0;
  int32_t Kind = -1;
  int32_t Player = 0;
};

// The unit-speed list's entries.
struct TUnitSpeed {
  int32_t PlayerId = 0;
  int16_t Skill = 0;
  uint16_t Level = 0;
};

// What the battle tells the playback about its unit 0 before it plays.
struct TEffectBattleState {
  bool InBattle = false;
  int32_t Unit0EffectId = 0;
  uint16_t Unit0ArtLevel = 0;
};

// The option byte that switches detailed effects ("武功光影").
constexpr int kEffectDetailOption = 76;

class TLorn_KFManager {
 public:
  static constexpr size_t kNameRecordSize = 35;
  static constexpr size_t kLearnRecordSize = 86;
  static constexpr size_t kAtrRecordSize = 77;
  static constexpr size_t kCustomRecordSize = 24;
  static constexpr int kCustomPageRecords = 2700;
  static constexpr uint8_t kAllSevenModes = 0x7F;
  static constexpr int kMaxEffects = 2000;
  static constexpr int kPlaySlots = 500;

  TLorn_KFManager();
  ~TLorn_KFManager();
  TLorn_KFManager(const TLorn_KFManager&) = delete;
  TLorn_KFManager& operator=(const TLorn_KFManager&) = delete;

  // The display-start creation: the three tables, the nineteen effect
  // archives, the registry and the picture cache.
  void Create();

  // The table readers over file contents: a u16 count, then whole records
  // (a count past the data is cut to it, with a log line). Each builds the
  // id index that keeps the first record of an id.
  void ReadNames(const std::string& bytes);
  void ReadLearnTable(const std::string& bytes);
  size_t ReadAttributes(const std::string& bytes);
  // The same from the files under the share folder, once each; a missing
  // file is logged once and leaves its table empty. Without the learning
  // table every art passes the learning check, so its absence is also put
  // before the player in a message box.
  void LoadSkillNames();
  void LoadLearnTable();
  void LoadSkillAttributes();

  // The display name of an art, effect or special move; empty when the id
  // names nothing. player 1..200 asks another player's list.
  std::string GetSkillName(int32_t id, int32_t player = 0);
  static std::string GetSpecialSkillName(int32_t id);
  bool SkillNameExists(const std::string& name);
  int32_t IndexOfSkill(int32_t id);
  const KFAtrRecord* AttributeRow(int32_t index);
  int32_t GetCustomSkillKind(int32_t id) const;
  double GetSkillValue(int32_t id, int32_t level);
  uint8_t GetListKind(int32_t id);
  uint8_t GetDrillKind(int32_t id);
  uint8_t GetListFlag(int32_t id);
  const KFLearnRecord* LearnRecord(int32_t id);

  // The own role's level in an art (0 when not learned) and the effect
  // grades of the art's group at the own level or at a given level.
  static int32_t GetOwnSkillLevel(int32_t id);
  static int32_t GetOwnEffectGrade(int32_t id);
  // The grade at a level; level is returned beside it (0 becomes 1).
  static int32_t GetEffectGrade(int32_t id, int32_t& level);
  // The battle's names for the two grades.
  static int GetOwnSkillGrade(int32_t artId) { return GetOwnEffectGrade(artId); }
  static int GetSkillGrade(int32_t artId, int32_t level) {
    return GetEffectGrade(artId, level);
  }
  // The range shape of an action code: the layer code the effect playback
  // gives it (0 when the effect cannot be loaded).
  static int32_t RangeShape(int32_t code, int context);
  static uint8_t ModeMask(int32_t /*artId*/) { return kAllSevenModes; }
  static int MoveClass(int32_t /*artId*/) { return 0; }

  // The empty text when the own character may learn the art, else the one
  // reason it may not (kf_learn.cpp).
  std::string CheckLearn(int32_t id);

  // The self-created art list as message 182 fills it: the whole list, a
  // page k (21..27) of records stored from (k - 20) x 2700 on, one record
  // updated by id or added.
  void ReplaceCustomSkills(const std::string& records);
  void StoreCustomSkillPage(int page, const std::string& records);
  void UpdateCustomSkill(const CustomSkillRecord& record);
  // Another player's self-created art on the cross-server link (player
  // numbers 1..200): the record with the same id is replaced.
  void UpdatePlayerCustomSkill(int32_t player, const CustomSkillRecord& record);
  static CustomSkillRecord ParseCustomSkill(const uint8_t* p, size_t size);

  // Forgets the tables read so far; the next question reads them again.
  void Unload();

  std::vector<CustomSkillRecord> FCustomSkills;
  std::unordered_map<int32_t, std::vector<CustomSkillRecord>> FPlayerCustomSkills;

  // The effect playback (kf_playback.cpp).
  int32_t PlayEffect(int32_t id, int32_t& layer, int32_t owner, int32_t player);
  bool DrawEffect(int32_t n, int32_t x, int32_t y, int32_t tx, int32_t ty);
  bool DrawEffectAt(int32_t n, int32_t x, int32_t y, int32_t tx, int32_t ty);
  void SetEffectSpeed(int32_t unitId);
  void ResetEffects();
  static bool IsOnScreen(int32_t x, int32_t y);
  int32_t FindOrRegisterEffect(int32_t id, int32_t owner, int32_t player);
  std::array<std::string, 4> GetCustomSkillPieces(int32_t art, int32_t player);
  // The art's record in another player's list (players 1..200) or in the
  // self-created art list; null when it holds none.
  const CustomSkillRecord* FindCustomSkill(int32_t art, int32_t player) const;
  int32_t GetEffectLayerAdjust(int32_t id, int32_t layer);
  static int32_t MapEffectAlias(int32_t id);
  TLorn_KFHandle* Handle(int32_t n);
  int32_t HandleCount() const { return static_cast<int32_t>(FHandles.size()); }

  int32_t FNextHandle = 1;
  std::vector<TEffectEntry> FRegistry;  // in insertion order, entry i = handle i
  std::vector<std::unique_ptr<TLorn_KFHandle>> FHandles;
  // The units' effect-speed skills. The protocol names no message that
  // fills the list, so it stays empty and every unit plays at normal speed.
  std::vector<TUnitSpeed> FUnitSpeeds;
  uint8_t FEffectSpeed = 0;
  int32_t FBattleUnitId = 0;
  TEffectBattleState FBattle;
  // The status shows' play table: (unit player id, frame number).
  std::array<std::pair<int32_t, int32_t>, kPlaySlots> FPlayTable{};
  // The archive the last load came from (1..10, 99 a self-created art).
  int FCurrentArchive = 1;
  // The arts a master's teaching measured, with their 26 values each, and
  // the own sect's arts with their levels, as the server last told them.
  struct TArtValueSlot {
    int16_t Id = 0;  // 0: a free slot
    std::array<int32_t, 26> Values{};
  };
  struct TSectArtSlot {
    uint16_t Id = 0;
    uint8_t Value = 0;
  };
  static constexpr size_t kArtValueSlots = 16, kSectArtSlots = 16;
  std::array<TArtValueSlot, kArtValueSlots> FArtValueSlots{};
  std::array<TSectArtSlot, kSectArtSlots> FSectArts{};

 private:
  struct TName {
    int32_t Id = 0;
    std::string Name;
  };
  std::vector<TName> FNames;
  std::unordered_map<int32_t, size_t> FNameIndex;
  bool FLoaded = false;
  std::vector<KFLearnRecord> FLearn;
  std::unordered_map<int32_t, size_t> FLearnIndex;
  bool FLearnLoaded = false;
  std::vector<KFAtrRecord> FAttributes;
  std::unordered_map<int32_t, size_t> FAttributeIndex;
  bool FAttributesLoaded = false;
  int32_t TableRow(int32_t id);
  int32_t LoadTableEffect(const std::string& name);
  int32_t BuildCustomEffect(int32_t id, int32_t player);
};

TLorn_KFManager& KFManager();

// The sound table of self-created arts, numbers 1..120: the name the light
// chooser shows and the sound effect the art's effect plays; empty outside
// the table.
const std::string& CustomArtSoundTitle(int number);
const std::string& CustomArtSoundName(int number);

// The number of decimal digits of an id (0 for a negative one), which
// decides its family.
int KFDigits(int32_t id);

// The art category (martial-arts window page) that serves a weapon class:
// classes 11..16 to the categories 0, 2, 4, 1, 3 and 6 (sabre, sword,
// staff, spear, whip, thrusting); no weapon (0) and anything else to fist
// fighting (11).
int32_t WeaponArtCategory(int32_t weaponClass);
