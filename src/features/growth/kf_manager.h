#pragma once
// The martial-arts manager: art names from "dat\KFName.dat" and the special
// moves of the unique arts, the attribute rows of "dat\KFAtr.dat" (class
// bytes, value factors, list kind and flag, drill kind), the self-created
// art list, the own grade in an art, the range shape of an action code, the
// mode mask of an internal art and the move class of a light-foot art. One
// instance for the program (KFManager()), each table read on first use.
// SEAM: the learning table ("dat\KFLearn.dat"), the per-art grade caps, the
// effect playback (which writes the real range shape) and message 182, which
// fills the self-created art list, come with the martial-arts subsystem;
// until then the shape is 0, every internal art offers its seven modes,
// every light-foot art moves in class 0 and the self-created list is empty.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// An art the player built on a table art (24 bytes on file).
struct CustomSkillRecord {
  uint16_t Id = 0;
  uint8_t BaseKind = 0;  // the attribute-table row it was built on
  std::array<uint8_t, 4> Lights{};
  uint8_t Sound = 0;
  std::string Name;
};

class TLorn_KFManager {
 public:
  static constexpr size_t kNameRecordSize = 35;
  static constexpr size_t kAtrRecordSize = 77;
  static constexpr uint8_t kAllSevenModes = 0x7F;

  // Reads the name table from file contents: a u16 count, then that many
  // 35-byte records (i32 art id, a length byte and 30 bytes of GBK text).
  // Only whole records are taken; a count past the data is cut to it.
  void ReadNames(const std::string& bytes);
  // Reads "dat\KFName.dat" under the share folder once; a missing file
  // leaves the names empty.
  void LoadNames();

  // Reads the attribute table from file contents: a u16 count, then that
  // many 77-byte records; only whole records are taken. Answers how many.
  size_t ReadAttributes(const std::string& bytes);
  // Reads "dat\KFAtr.dat" once; a missing or short file is logged and
  // leaves the rows it holds (none when missing).
  void LoadAttributes();

  // The display name of a table art (4 digits), its effect ids (6 digits),
  // the special moves 550000..552999 and self-created arts (5 and 7
  // digits); empty for anything else.
  std::string GetSkillName(int32_t id);
  static std::string GetSpecialSkillName(int32_t id);
  // The attribute row of a table art (4 or 6 digits), or the base kind of a
  // self-created art (5 or 7 digits); -1 when none.
  int32_t IndexOfSkill(int32_t id);
  // The row itself, null when the index is not a row.
  const KFAtrRecord* AttributeRow(int32_t index);
  // Base kind + 1 of a self-created art; 0 when the list has none.
  int32_t GetCustomSkillKind(int32_t id) const;
  // A x B^level + C of the art's row; -1 without a row.
  double GetSkillValue(int32_t id, int32_t level);
  uint8_t GetListKind(int32_t id);
  uint8_t GetDrillKind(int32_t id);
  uint8_t GetListFlag(int32_t id);

  // Forgets the tables read so far; the next question reads them again.
  void Unload();

  // The self-created art list as the server sends it.
  std::vector<CustomSkillRecord> FCustomSkills;

  // The own role's level in the art div 10 + 1; 1 without the art.
  static int GetOwnSkillGrade(int32_t artId);
  // The grade of a level in an art: level div 10 + 1 (1 below level 0).
  static int GetSkillGrade(int32_t artId, int32_t level);
  // The range shape the effect playback gives an action code (0..10).
  static int32_t RangeShape(int32_t code, int context);
  static uint8_t ModeMask(int32_t /*artId*/) { return kAllSevenModes; }
  static int MoveClass(int32_t /*artId*/) { return 0; }

 private:
  struct TName {
    int32_t Id = 0;
    std::string Name;
  };
  std::vector<TName> FNames;
  bool FLoaded = false;
  std::vector<KFAtrRecord> FAttributes;
  bool FAttributesLoaded = false;
  // The row of a 4- or 6-digit id, -1 otherwise.
  int32_t TableRow(int32_t id);
};

TLorn_KFManager& KFManager();

// The art category (martial-arts window page) that serves a weapon class:
// classes 11..16 to the categories 0, 2, 4, 1, 3 and 6 (sabre, sword,
// staff, spear, whip, thrusting); no weapon (0) and anything else to fist
// fighting (11).
int32_t WeaponArtCategory(int32_t weaponClass);
