#pragma once
// The martial-arts manager as far as the battle asks it: art names from
// "dat\KFName.dat", the own grade in an art, the range shape of an action
// code, the mode mask of an internal art and the move class of a light-foot
// art. One instance for the program (KFManager()), its name table read on
// first use.
// SEAM: the learning and attribute tables ("dat\KFLearn.dat",
// "dat\KFAtr.dat"), the per-art grade caps and the effect playback (which
// writes the real range shape) come with the martial-arts subsystem; until
// then the shape is 0, every internal art offers its seven modes and every
// light-foot art moves in class 0.
#include <cstdint>
#include <string>
#include <vector>

class TLorn_KFManager {
 public:
  static constexpr size_t kNameRecordSize = 35;
  static constexpr uint8_t kAllSevenModes = 0x7F;

  // Reads the name table from file contents: a u16 count, then that many
  // 35-byte records (i32 art id, a length byte and 30 bytes of GBK text).
  // Only whole records are taken; a count past the data is cut to it.
  void ReadNames(const std::string& bytes);
  // Reads "dat\KFName.dat" under the share folder once; a missing file
  // leaves the names empty.
  void LoadNames();

  std::string GetSkillName(int32_t artId);
  // The own role's level in the art div 10 + 1; 1 without the art.
  static int GetOwnSkillGrade(int32_t artId);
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
};

TLorn_KFManager& KFManager();
