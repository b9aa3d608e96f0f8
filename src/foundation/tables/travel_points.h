#pragma once
// The assistant panel's travel points "dat\PlugIn_MoveMap.dat" (headings and
// the destinations under them) and the four headquarters materials of its
// donation box.
#include <cstdint>
#include <string>
#include <vector>

struct TMoveMapPoint {
  uint8_t IsHeading = 0;  // not 0: a heading; 0: a destination under the last heading
  int32_t Index = 0;      // the panel sets it to the record's own position
  std::string Name;       // for the system locale, at most 255 bytes
  int32_t DestScene = 0;
  int32_t DestX = 0;
  int32_t DestY = 0;
};

constexpr int kMoveMapRecordSize = 414;

// Parses the file's bytes (names as stored, GBK). A count larger than the
// whole records present keeps the records that are there and says so in
// `problem`; a negative count gives none.
std::vector<TMoveMapPoint> ParseMoveMapPoints(const std::string& bytes, std::string& problem);

class TPlugIn_Common {
 public:
  // A missing file shows "PlugIn_MoveMap.dat Not Found" and leaves the table
  // as it was; true then too. False only for a file that exists but cannot
  // be read.
  bool LoadFromFile(const std::string& fileName);
  const std::vector<TMoveMapPoint>& Points() const { return FPoints; }
  std::vector<TMoveMapPoint>& Points() { return FPoints; }

 private:
  std::vector<TMoveMapPoint> FPoints;
};

// One heading of the travel tree with the positions (0-based) of the
// destinations under it, in file order.
struct TMoveMapGroup {
  int Heading = 0;
  std::vector<int> Destinations;
};
// The tree the panel builds: a heading opens a group; a destination joins the
// last heading before it (one before any heading has none and is left out).
std::vector<TMoveMapGroup> GroupMoveMapPoints(const std::vector<TMoveMapPoint>& points);

// The four headquarters materials, in the order of the donation box (GBK).
const std::vector<std::string>& DonationMaterialNames();
