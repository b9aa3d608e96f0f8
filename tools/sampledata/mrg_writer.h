#pragma once
// Writes .mrg archives from (name, bytes) pairs: the names sorted in the
// reader's case-insensitive order, the data laid out in that order, and each
// entry's stored cursor set to its first byte.
#include <string>
#include <vector>

namespace sampledata {

struct MrgEntryData {
  std::string name;  // GBK
  std::string bytes;
};

enum class MrgNameOrder {
  kSorted,   // the order the reader keeps (what every real archive uses)
  kAsGiven,  // for tests of archives whose names are out of order or repeated
};

// The whole archive file as bytes.
std::string BuildMrg(std::vector<MrgEntryData> entries, MrgNameOrder order = MrgNameOrder::kSorted);

// Writes the archive to path (resolved without regard to case). Throws
// std::runtime_error when the file cannot be written.
void WriteMrg(const std::string& path, std::vector<MrgEntryData> entries,
              MrgNameOrder order = MrgNameOrder::kSorted);
// For an archive that several writers fill (the item NPCs', the weather's
// and the marks' pictures share "pic\ItemNpc1.mrg"): the entries join those
// this program added to the same path before, a later entry of a name
// replacing an earlier one, and the whole archive is written again.
void AddToMrg(const std::string& path, std::vector<MrgEntryData> entries);

}  // namespace sampledata
