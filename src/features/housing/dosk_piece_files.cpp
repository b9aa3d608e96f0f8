#include "features/housing/dosk_piece_files.h"

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

// Home pictures whose sort point lies 16 pixels higher than their record
// says; the home data was drawn for it.
bool HasHomeSortFix(uint16_t picture) {
  switch (picture) {
    case 113:
    case 114:
    case 201:
    case 207:
    case 212:
    case 213:
    case 219:
      return true;
    default:
      return false;
  }
}

std::string UnderShare(const std::string& path) {
  return plat::ResolvePath(qel_SharePath + path);
}

}  // namespace

void TPieceFiles::Load(const std::string& pictureTablePath, const std::string& piecePath) {
  FAvailable = false;
  std::string table;
  if (!plat::ReadWholeFile(UnderShare(pictureTablePath), table)) return;
  LoadPictureTable(table);
  std::string pieces;
  if (!plat::ReadWholeFile(UnderShare(piecePath), pieces)) return;
  LoadPieceTable(pieces);
}

void TPieceFiles::LoadPictureTable(const std::string& bytes) {
  FRecords.clear();
  std::fill(FIndex.begin(), FIndex.end(), 0);
  const uint8_t* p = lebytes::Bytes(bytes);
  const size_t count = std::min<size_t>(bytes.size() / kPictureRecordBytes, kMaxPictureRecords);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * kPictureRecordBytes;
    TPictureRecord r;
    r.Picture = lebytes::U16(p, at);
    r.Anchor = p[at + 2];
    r.Frames = p[at + 3];
    r.YOffset = p[at + 4];
    if (FFlavour == TPieceFlavour::Home && HasHomeSortFix(r.Picture))
      r.YOffset = static_cast<uint8_t>(std::min(255, r.YOffset + 16));
    FIndex[r.Picture] = static_cast<uint16_t>(i);
    FRecords.push_back(r);
  }
}

bool TPieceFiles::LoadPieceTable(const std::string& bytes) {
  FAvailable = false;
  FKindCount = 0;
  FOffsets.fill(0);
  FPieceBytes.clear();
  if (bytes.size() < 2) return false;
  const uint8_t* p = lebytes::Bytes(bytes);
  const int n = std::min<int>(lebytes::U16(p, 0), kMaxPieceKinds);
  const size_t declared = lebytes::U16(p, 0);
  if (bytes.size() < 2 + 4 * declared) return false;
  FOffsets[0] = 2 + 4 * static_cast<int64_t>(declared);
  for (int k = 1; k <= n; ++k)
    FOffsets[static_cast<size_t>(k)] =
        FOffsets[static_cast<size_t>(k - 1)] + lebytes::I32(p, 2 + 4 * static_cast<size_t>(k - 1));
  FKindCount = n;
  FPieceBytes = bytes;
  FAvailable = true;
  return true;
}

const TPictureRecord& TPieceFiles::Record(uint16_t picture) const {
  static const TPictureRecord kNone;
  const size_t r = FIndex[picture];
  return r < FRecords.size() ? FRecords[r] : kNone;
}

bool TPieceFiles::ReadPiece(int kind, PieceRecord& out) const {
  out = PieceRecord();
  if (!FAvailable || kind < 0 || kind >= FKindCount) return false;
  const int64_t at = FOffsets[static_cast<size_t>(kind)];
  const int64_t size = static_cast<int64_t>(FPieceBytes.size());
  if (at < 0 || at + static_cast<int64_t>(kPieceHeadBytes) > size) return false;
  const uint8_t* p = lebytes::Bytes(FPieceBytes) + at;
  out.Type = static_cast<uint8_t>(p[0] ^ kPieceMasks.Type);
  // Bytes 1..20 are skipped; the two masked integers at 21 and 25 are not used.
  out.XExtent = static_cast<uint8_t>(p[29] ^ kPieceMasks.XExtent);
  out.YExtent = static_cast<uint8_t>(p[30] ^ kPieceMasks.YExtent);
  const int n = std::min<int>(p[32], kMaxPieceCells);
  // Cells past the file's end are not read: the piece keeps those it has.
  const int64_t room =
      (size - at - static_cast<int64_t>(kPieceHeadBytes)) / static_cast<int64_t>(kPieceCellBytes);
  const int cells = static_cast<int>(std::min<int64_t>(n, room));
  for (int i = 0; i < cells; ++i) {
    const size_t c = kPieceHeadBytes + static_cast<size_t>(i) * kPieceCellBytes;
    PieceCell cell;
    cell.Picture = lebytes::U16(p, c);
    cell.Dx = lebytes::I32(p, c + 2);
    cell.Dy = lebytes::I32(p, c + 6);
    if (FFlavour == TPieceFlavour::Home) {
      // The home data hold these two pictures the wrong way round.
      if (cell.Picture == 443)
        cell.Picture = 444;
      else if (cell.Picture == 444)
        cell.Picture = 443;
    }
    out.Cells.push_back(cell);
  }
  return true;
}
