#include "sampledata/stamp_reader.h"

#include "features/events/stamp_mask.h"

namespace sampledata {

namespace {

using namespace stampmask;

uint32_t StampWord(const std::string& b, size_t record, size_t field) {
  const size_t at = record * kRecordBytes + 4 * field;
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

bool StampText(const std::string& b, size_t record, std::string& out) {
  const size_t at = record * kRecordBytes + 12;
  const size_t length = static_cast<uint8_t>(b[at]);
  if (length > kTextBytes) return false;
  out = UnmaskText(b.substr(at + 1, length));
  return true;
}

bool StampRecord(const std::string& b, size_t record, int32_t r, TReadStampRecord& out) {
  out.A = UnmaskInt(StampWord(b, record, kFieldA), r, kFieldA);
  out.B = UnmaskInt(StampWord(b, record, kFieldB), r, kFieldB);
  out.C = UnmaskInt(StampWord(b, record, kFieldC), r, kFieldC);
  return StampText(b, record, out.Text);
}

bool EmptyRecord(const std::string& b, size_t record) {
  for (size_t i = 0; i < kRecordBytes; ++i)
    if (b[record * kRecordBytes + i] != 0) return false;
  return true;
}

}  // namespace

bool ReadStamp(const std::string& b, TReadStamp& out) {
  if (b.size() != kFileBytes) return false;
  out = TReadStamp{};
  out.Random = UnmaskRandom(StampWord(b, 0, kFieldA));
  if (out.Random < 0 || out.Random >= kRandomValues) return false;
  out.Kind = UnmaskInt(StampWord(b, 0, kFieldB), out.Random, kFieldB);
  out.ScriptMarker = static_cast<int32_t>(StampWord(b, 0, kFieldC));
  if (!StampText(b, 0, out.TimeText) || !StampText(b, 1, out.ServerAddress) ||
      !StampText(b, 2, out.LocalAddress) || !StampRecord(b, 3, out.Random, out.Place) ||
      !StampRecord(b, 4, out.Random, out.Own))
    return false;
  for (size_t record = kFirstEntryRecord; record < kRecords && !EmptyRecord(b, record); ++record) {
    TReadStampRecord e;
    if (!StampRecord(b, record, out.Random, e)) return false;
    out.Entries.push_back(e);
  }
  return true;
}

}  // namespace sampledata
