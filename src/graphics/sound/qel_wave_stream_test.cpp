#include "graphics/sound/qel_wave_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "sampledata/mrg_writer.h"
#include "tests/support/temp_dir.h"

namespace {

// Entries laid out byte by byte, independent of the sample-data writers.
std::string U16(uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string U32(uint32_t v) {
  std::string s;
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  return s;
}
std::string Chunk(const char* id, int32_t size, const std::string& body) {
  return std::string(id, 4) + U32(static_cast<uint32_t>(size)) + body;
}
// PCM, 1 channel, 22050 Hz, 16 bits: 16 bytes.
const std::string kFmt = U16(1) + U16(1) + U32(22050) + U32(44100) + U16(2) + U16(16);
std::string Riff(const std::string& chunks) {
  return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}
std::string Samples(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

class WaveStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
  }
  void TearDown() override {
    archive_.reset();
    qel_SharePath = saved_;
  }
  // An archive of the given entry named "w" followed by an entry "x" of
  // bytes 'X', so that a read past the first entry would show.
  Tqel_MrgFile& Archive(const std::string& entry) {
    archive_.reset();
    sampledata::WriteMrg(dir_ / "s.mrg", {{"w", entry}, {"x", std::string(64, 'X')}},
                         sampledata::MrgNameOrder::kAsGiven);
    archive_ = std::make_unique<Tqel_MrgFile>(dir_ / "s.mrg");
    return *archive_;
  }
  std::unique_ptr<Tqel_WaveStream> Opened(const std::string& entry) {
    auto s = std::make_unique<Tqel_WaveStream>(Archive(entry), 0);
    s->Open();
    return s;
  }
  std::string ReadAll(Tqel_WaveStream& s) {
    std::string out;
    char buf[37];
    for (int32_t n; (n = s.Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
  }

  testsupport::TempDir dir_;
  std::string saved_;
  std::unique_ptr<Tqel_MrgFile> archive_;
};

TEST_F(WaveStreamTest, FmtListDataOpensWithTheDataOffsetAfterTheDataHeader) {
  const std::string data = Samples(1000);
  const std::string entry =
      Riff(Chunk("fmt ", 16, kFmt) + Chunk("LIST", 6, "INFOab") + Chunk("data", 1000, data));
  Tqel_WaveStream s(Archive(entry), 0);
  EXPECT_EQ(s.EntrySize, static_cast<int32_t>(entry.size()));
  EXPECT_EQ(s.GetSize(), 0);  // nothing read before Open
  EXPECT_FALSE(s.Opened);
  s.Open();
  EXPECT_TRUE(s.Opened);
  EXPECT_EQ(s.DataOffset, 12 + 8 + 16 + 8 + 6 + 8);
  EXPECT_EQ(s.DataSize, 1000);
  EXPECT_EQ(s.GetSize(), 1000);
  EXPECT_EQ(std::string(s.FormatBlock().begin(), s.FormatBlock().end()), kFmt);

  // A read of 4096 with 1000 left gives 1000; the next gives nothing.
  std::vector<char> buf(4096);
  EXPECT_EQ(s.Read(buf.data(), 4096), 1000);
  EXPECT_EQ(std::string(buf.data(), 1000), data);
  EXPECT_EQ(s.Read(buf.data(), 4096), 0);
  // Reads in pieces from a position give the same bytes.
  s.SetPosition(990);
  EXPECT_EQ(s.Read(buf.data(), 4096), 10);
  EXPECT_EQ(std::string(buf.data(), 10), data.substr(990));
}

TEST_F(WaveStreamTest, OpenTwiceAndReadBeforeOpenRaise) {
  const std::string entry = Riff(Chunk("fmt ", 16, kFmt) + Chunk("data", 4, "abcd"));
  Tqel_WaveStream s(Archive(entry), 0);
  char buf[4];
  try {
    s.ReadWave(buf, 4);
    FAIL();
  } catch (const plat::EWaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Stream not opend");
  }
  s.Open();
  try {
    s.Open();
    FAIL();
  } catch (const plat::EWaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Stream has already been opened");
  }
  EXPECT_EQ(s.Read(buf, 4), 4);
}

TEST_F(WaveStreamTest, EntriesThatAreNotWavesAreInvalid) {
  const std::string chunks = Chunk("fmt ", 16, kFmt) + Chunk("data", 4, "abcd");
  const std::string cases[] = {
      "RIFX" + U32(100) + "WAVE" + chunks,  // not RIFF
      "RIFF" + U32(100) + "AVI " + chunks,  // not WAVE
      "RIFF" + U32(4) + "WAV",              // shorter than the header
      "",                                   // empty entry
      Riff(Chunk("fmt ", 40, kFmt)),        // format block past the end
  };
  for (const std::string& entry : cases) {
    Tqel_WaveStream s(Archive(entry), 0);
    try {
      s.Open();
      ADD_FAILURE() << "opened: " << entry.size() << " bytes";
    } catch (const plat::EWaveStreamError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid");
    }
    EXPECT_TRUE(s.Opened);  // stays marked open
  }
  // A bad entry index has no bytes at all.
  Tqel_WaveStream none(Archive(Riff(chunks)), 7);
  EXPECT_EQ(none.EntrySize, -1);
  EXPECT_THROW(none.Open(), plat::EWaveStreamError);
}

TEST_F(WaveStreamTest, ChunkSizesNeverLeadOutsideTheEntry) {
  struct Case {
    const char* what;
    std::string entry;
    int32_t dataSize;
    std::string samples;  // what reading the whole stream gives
    size_t formatBytes;
  };
  const std::string fmt = Chunk("fmt ", 16, kFmt);
  const Case cases[] = {
      {"data cut to the entry", Riff(fmt + Chunk("data", 5000, "abcdef")), 6, "abcdef", 16},
      {"negative data size", Riff(fmt + Chunk("data", -8, "abcdef")), 0, "", 16},
      {"negative chunk stops the walk", Riff(fmt + Chunk("junk", -20, "") + Chunk("data", 2, "ab")),
       0, "", 16},
      {"oversized chunk stops the walk",
       Riff(fmt + Chunk("junk", 1 << 30, "") + Chunk("data", 2, "ab")), 0, "", 16},
      {"trailing bytes after the data", Riff(fmt + Chunk("data", 2, "ab") + "xyz"), 2, "ab", 16},
      {"identifier 0 ends the walk",
       Riff(fmt + std::string(4, '\0') + U32(2) + "zz" + Chunk("data", 2, "ab")), 0, "", 16},
      {"no data chunk", Riff(fmt + Chunk("LIST", 2, "xy")), 0, "", 16},
      {"no fmt chunk", Riff(Chunk("data", 3, "abc")), 3, "abc", 0},
      {"a later data chunk replaces the first",
       Riff(fmt + Chunk("data", 2, "ab") + Chunk("data", 3, "cde")), 3, "cde", 16},
      {"odd sizes have no pad byte", Riff(Chunk("LIST", 3, "xyz") + Chunk("data", 2, "ab")), 2,
       "ab", 0},
  };
  for (const Case& c : cases) {
    auto s = Opened(c.entry);
    EXPECT_EQ(s->DataSize, c.dataSize) << c.what;
    EXPECT_EQ(ReadAll(*s), c.samples) << c.what;
    EXPECT_EQ(s->FormatBlock().size(), c.formatBytes) << c.what;
  }
}

}  // namespace
