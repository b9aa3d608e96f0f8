// The part palette files on arbitrary bytes: the input becomes one of the
// palette files (the first byte picks which of the 29; the two other
// mandatory files hold one record each) and the sprite composer is made
// from them, then parts look their palettes up by name. A file of any
// length, with any count of records, must load or be refused cleanly.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_scratch.h"
#include "foundation/files/resource_paths.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/sprite_names.h"
#include "graphics/sprites/sprite_types.h"

namespace {

const std::string& Folder() {
  return fuzzscratch::Folder("qel_palette_fuzz", {"role"});
}

std::string FileOf(const PartPaletteFileName& file) {
  std::string name = file.name;
  for (char& c : name)
    if (c == '\\') c = '/';
  return Folder() + name;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  qel_SharePath = Folder();
  qel_VevivPath = Folder();
  const size_t chosen = data[0] % kPartPaletteFiles.size();
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string one(kPartPaletteRecordSize, '\0');
  one.replace(0, 5,
              "\x04"
              "AB01",
              5);
  for (size_t i = 0; i < kPartPaletteFiles.size(); ++i) {
    const std::string path = FileOf(kPartPaletteFiles[i]);
    if (i == chosen)
      Write(path, bytes);
    else if (kPartPaletteFiles[i].mandatory)
      Write(path, one);
    else
      std::filesystem::remove(path);
  }
  try {
    auto composer = std::make_unique<Tmainrole>();
    if (composer->PartPaletteCount < 0 || composer->PartPaletteCount > kMaxPartPaletteRecords)
      std::abort();
    composer->FindPartPalette(0, "AB01");
    composer->FindPartPalette(0, bytes.substr(0, 8));
    if (composer->PartSlots[0].PaletteRecord < 0 ||
        composer->PartSlots[0].PaletteRecord >= kMaxPartPaletteRecords)
      std::abort();
  } catch (const std::exception&) {
    // A mandatory file the composer cannot use stops it with its reason.
  }
  return 0;
}
