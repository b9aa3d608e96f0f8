// The picture loaders' link to the archive reader: an entry of an open
// archive seen through TEntrySource.
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"

namespace {

class TMrgEntrySource : public TEntrySource {
 public:
  TMrgEntrySource(Tqel_MrgFile& archive, int32_t index) : archive_(archive), index_(index) {}
  int64_t Size() const override { return archive_.EntrySize(index_); }
  int64_t Position() const override { return archive_.EntryPos(index_); }
  void ReadAt(void* buffer, int32_t count, int32_t offset) override {
    archive_.ReadAt(index_, buffer, count, offset);
  }
  void ReadNext(void* buffer, int32_t count) override { archive_.ReadNext(index_, buffer, count); }

 private:
  Tqel_MrgFile& archive_;
  int32_t index_;
};

}  // namespace

void Tqel_PlainPic::LoadFromMrg(Tqel_MrgFile& archive, int32_t index) {
  TMrgEntrySource entry(archive, index);
  LoadFromEntry(entry);
}

void Tqel_Mem8bit::LoadFromMrg(Tqel_MrgFile& archive, int32_t index) {
  TMrgEntrySource entry(archive, index);
  LoadFromEntry(entry);
}
