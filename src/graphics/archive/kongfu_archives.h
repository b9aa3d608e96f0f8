#pragma once
// The martial-art effect archives: ten effect-data archives "dat\KKF.dat",
// "dat\KKF2.dat" .. "dat\KKF10.dat" and nine picture archives
// "pic\KongFu.mrg", "pic\KongFu2.mrg" .. "pic\KongFu9.mrg". The martial-arts
// manager opens them once at display start and closes them with itself;
// every other reader of effect pictures (the battle's unit pictures, the men
// list's marks, the map's item NPCs) reads through the same objects.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqel_MrgFile;

class TKongFuArchives {
 public:
  static constexpr int kDataCount = 10;
  static constexpr int kPictureCount = 9;

  // Opens all nineteen under qel_SharePath. A missing archive stays null
  // (opening it would create an empty file in the data folder) and is
  // logged once; a damaged one is logged and stays null too. With
  // tellMissing each missing one is first named in a message box ("No
  // KKF2.dat", "No Kongfu9.mrg"), data archives before picture archives.
  void Open(bool tellMissing = false);
  void Close();
  // Open for the current data folder (a folder changed since, as tests do,
  // counts as closed).
  bool IsOpen() const;

  // Archive k (1..10) of the effect data, k (1..9) of the pictures; null
  // when out of range or not open.
  Tqel_MrgFile* Data(int k) const;
  Tqel_MrgFile* Picture(int k) const;

  // The file names: "dat\KKF.dat" for 1, "dat\KKF<k>.dat" after it, and the
  // same for "pic\KongFu<k>.mrg".
  static std::string DataName(int k);
  static std::string PictureName(int k);

  // Searches the picture archives in the order 2, 9, 8, 7, 6, 5, 4, 3, 1 for
  // the entry; the first hit gives the archive and entry index. False when
  // none holds it.
  bool FindPicture(const std::string& name, Tqel_MrgFile*& archive, int32_t& entry) const;

 private:
  std::array<std::unique_ptr<Tqel_MrgFile>, kDataCount> FData;
  std::array<std::unique_ptr<Tqel_MrgFile>, kPictureCount> FPictures;
  bool FOpen = false;
  std::string FFolder;
};

// The program's one set.
TKongFuArchives& KongFuArchives();

// The archive at path: the shared one when path names one of the nineteen
// and the set is open, else one opened into own (null when missing). Lets a
// reader that may run before the manager (tests, tools) keep working.
Tqel_MrgFile* SharedOrOwnArchive(const std::string& path, std::unique_ptr<Tqel_MrgFile>& own);
