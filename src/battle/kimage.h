#pragma once
// One 8-bit effect picture of a battle unit, loaded by name from the
// martial-art effect archives, and those archives.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqel_MrgFile;
class Tqel_Mem8bit;

// The seven effect archives "pic\KongFu.mrg" and "pic\KongFu2.mrg" to
// "pic\KongFu7.mrg"; one that is missing or cannot be read stays null.
// SEAM: the martial-arts manager owns these with its effect playback; the
// battle opens them itself until it comes.
class TBattleEffectArchives {
 public:
  // Opens the archives under qel_SharePath; slot 0 is "pic\KongFu.mrg",
  // slot k (1..6) "pic\KongFu<k+1>.mrg".
  void Open();
  void Close();
  Tqel_MrgFile* Archive(int slot) const {
    return slot >= 0 && slot < 7 ? FArchives[static_cast<size_t>(slot)].get() : nullptr;
  }
  std::array<std::unique_ptr<Tqel_MrgFile>, 7> FArchives;
};
TBattleEffectArchives& BattleEffectArchives();

class TKImage {
 public:
  // Searches KongFu2, KongFu7, KongFu6, ..., KongFu3, then KongFu, and loads
  // the picture of the first archive that holds the name; none leaves the
  // picture null. A damaged entry is logged and leaves it null too.
  explicit TKImage(const std::string& name);
  ~TKImage();
  TKImage(const TKImage&) = delete;
  TKImage& operator=(const TKImage&) = delete;

  int32_t FBounds[4] = {};
  std::unique_ptr<Tqel_Mem8bit> FPicture;
};
