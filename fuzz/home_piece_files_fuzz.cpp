// The furniture piece files from outside data: the first two bytes give the
// picture table's length, the picture table follows and the rest is the
// piece table. Whatever the files, every kind reads within the file, no
// piece has more than 51 cells, and every picture number finds a record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/housing/dosk_piece_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t tableLength = (data[0] | data[1] << 8) % (size - 1);
  const std::string table(reinterpret_cast<const char*>(data + 2), tableLength);
  const std::string pieces(reinterpret_cast<const char*>(data + 2 + tableLength),
                           size - 2 - tableLength);
  for (TPieceFlavour flavour : {TPieceFlavour::Home, TPieceFlavour::Headquarters}) {
    TPieceFiles files(flavour);
    files.LoadPictureTable(table);
    if (files.Records().size() > kMaxPictureRecords) std::abort();
    const bool loaded = files.LoadPieceTable(pieces);
    if (loaded != files.Available()) std::abort();
    if (files.KindCount() < 0 || files.KindCount() > kMaxPieceKinds) std::abort();
    PieceRecord def;
    for (int kind = -1; kind <= files.KindCount() + 1; ++kind) {
      const bool read = files.ReadPiece(kind, def);
      if (read && (kind < 0 || kind >= files.KindCount())) std::abort();
      if (def.Cells.size() > kMaxPieceCells) std::abort();
      for (const PieceCell& c : def.Cells) (void)files.Record(c.Picture).YOffset;
    }
  }
  return 0;
}
