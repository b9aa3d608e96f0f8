// The JPEG decoder's link to the archive reader.
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"

void TIJL_JpgToBmp::LoadFromMrg(int32_t index, Tqel_MrgFile& archive) {
  FReady = false;
  const int32_t size = archive.EntrySize(index);
  if (size < 0) return;
  std::string bytes(static_cast<size_t>(size), '\0');
  archive.ReadEntry(index, bytes.data());
  LoadFromBytes(std::move(bytes));
}
