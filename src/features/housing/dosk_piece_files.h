#pragma once
// The furniture piece files of the layout editors: the picture table (how
// each furniture picture is anchored, animated and sorted) and the piece
// table (each piece kind's type, floor footprint and the pictures that make
// it up). The home and the headquarters editors read files of the same
// format; the home's carry two data fixes of its own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The five masked fields of a piece record are stored XOR-ed with these
// constants. They are part of the file format: the sample-data writer masks
// with the same table.
struct TPieceMasks {
  uint8_t Type;
  uint32_t Reserved1;
  uint32_t Reserved2;
  uint8_t XExtent;
  uint8_t YExtent;
};
inline constexpr TPieceMasks kPieceMasks{0x5A, 0x3C6EF372u, 0x9E3779B9u, 0xA7, 0x4D};

// Limits of the data.
inline constexpr int kMaxPictureRecords = 2001;
inline constexpr int kMaxPieceKinds = 1000;
inline constexpr int kMaxPieceCells = 51;
inline constexpr size_t kPictureRecordBytes = 9;
inline constexpr size_t kPieceCellBytes = 11;
// Type, 20 reserved bytes, two masked integers, two extents, a spare byte
// and the cell count.
inline constexpr size_t kPieceHeadBytes = 1 + 20 + 4 + 4 + 1 + 1 + 1 + 1;

struct TPictureRecord {
  uint16_t Picture = 0;
  uint8_t Anchor = 0;
  uint8_t Frames = 0;
  uint8_t YOffset = 0;
};

struct PieceCell {
  uint16_t Picture = 0;
  int32_t Dx = 0;
  int32_t Dy = 0;
};

struct PieceRecord {
  uint8_t Type = 0;
  uint8_t XExtent = 0;
  uint8_t YExtent = 0;
  std::vector<PieceCell> Cells;
};

enum class TPieceFlavour : uint8_t { Home, Headquarters };

class TPieceFiles {
 public:
  explicit TPieceFiles(TPieceFlavour flavour) : FFlavour(flavour) {}

  // Reads both files under the shared data folder. Nothing is read unless
  // the picture table exists; without it (or with a piece table too short
  // for its own size list) the pieces stay unavailable.
  void Load(const std::string& pictureTablePath, const std::string& piecePath);
  // The same from bytes already read.
  void LoadPictureTable(const std::string& bytes);
  // False (and no pieces) when the count or the size list is cut short;
  // true makes the pieces available.
  bool LoadPieceTable(const std::string& bytes);

  bool Available() const { return FAvailable; }
  int KindCount() const { return FKindCount; }
  const std::vector<TPictureRecord>& Records() const { return FRecords; }
  // The record of a picture number; a number the table does not list gives
  // record 0 (an all-zero record when the table is empty).
  const TPictureRecord& Record(uint16_t picture) const;
  // The definition of one kind; false (and an empty definition) for a kind
  // the file does not hold or whose record lies past the file's end.
  bool ReadPiece(int kind, PieceRecord& out) const;

 private:
  TPieceFlavour FFlavour;
  bool FAvailable = false;
  std::vector<TPictureRecord> FRecords;
  std::vector<uint16_t> FIndex = std::vector<uint16_t>(65536, 0);
  int FKindCount = 0;
  std::array<int64_t, kMaxPieceKinds + 1> FOffsets{};
  std::string FPieceBytes;
};
