// The picture loaders' link to the archive reader.
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"

void Tqel_PlainPic::LoadFromMrg(Tqel_MrgFile& archive, int32_t index) {
  TMrgEntrySource entry(archive, index);
  LoadFromEntry(entry);
}

void Tqel_Mem8bit::LoadFromMrg(Tqel_MrgFile& archive, int32_t index) {
  TMrgEntrySource entry(archive, index);
  LoadFromEntry(entry);
}
