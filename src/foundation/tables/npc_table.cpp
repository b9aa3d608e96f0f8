#include "foundation/tables/npc_table.h"

#include <algorithm>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "foundation/file_keys.h"
#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/fs.h"

TNpcTable NpcTable;
uint16_t NpcCount = 0;
TNpcTable NpcTable4;
uint16_t NpcCount4 = 0;
std::array<uint16_t, 65536> NpcIndexById{};

namespace {

// Little-endian field reader over one record; the caller guarantees the size.
class FieldReader {
 public:
  explicit FieldReader(const uint8_t* p) : p_(p) {}
  uint8_t U8() { return p_[pos_++]; }
  uint16_t U16() {
    uint16_t v = static_cast<uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    uint32_t v = static_cast<uint32_t>(p_[pos_]) | (static_cast<uint32_t>(p_[pos_ + 1]) << 8) |
                 (static_cast<uint32_t>(p_[pos_ + 2]) << 16) |
                 (static_cast<uint32_t>(p_[pos_ + 3]) << 24);
    pos_ += 4;
    return v;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int Pos() const { return pos_; }

 private:
  const uint8_t* p_;
  int pos_ = 0;
};

// The load reports a missing or unreadable file in a modal message box (on a
// headless run it lands in the error log) and goes on with the table as it is.
void ShowNpcMessage(const std::string& gbkText) {
  plat::MessageBox(gbkText, "");
}

std::string FileName(int n) {
  return "Npc" + std::to_string(n) + ".Dat";
}

std::string ResolveNpcFile(int n) {
  std::string shared = plat::ResolvePath(qel_SharePath + "Dat\\" + FileName(n));
  if (plat::FileExists(shared)) return shared;
  std::string local = plat::ResolvePath(FileName(n));
  if (plat::FileExists(local)) return local;
  return std::string();
}

// Reads file n into the table; reports a missing or damaged file.
void LoadNpcFile(int n, TNpcTable& table, uint16_t& count) {
  std::string path = ResolveNpcFile(n);
  if (path.empty()) {
    ShowNpcMessage(FileName(n) + plat::Utf8ToGbk("档不存在"));
    return;
  }
  std::string bytes;
  int dropped = 0;
  if (!plat::ReadWholeFile(path, bytes) || !ReadNpcRecords(bytes, table, count, dropped)) {
    ShowNpcMessage(FileName(n) + plat::Utf8ToGbk("读档错误"));
    return;
  }
  if (dropped > 0)
    WriteErrorLogLine(FileName(n) + ": " + std::to_string(dropped) +
                      " records past the table's capacity were ignored");
  if (bytes.size() % kNpcRecordSize != 0)
    WriteErrorLogLine(FileName(n) + ": a partial record at the end was ignored");
}

}  // namespace

std::string NpcRecord::Name() const {
  std::size_t len = std::min<std::size_t>(NameLength, NameBytes.size());
  return std::string(reinterpret_cast<const char*>(NameBytes.data()), len);
}

void NpcRecord::SetName(std::string_view gbk) {
  std::size_t len = std::min(gbk.size(), NameBytes.size());
  NameBytes.fill(0);
  std::memcpy(NameBytes.data(), gbk.data(), len);
  NameLength = static_cast<uint8_t>(len);
}

NpcRecord ParseNpcRecord(const uint8_t* bytes) {
  FieldReader r(bytes);
  NpcRecord n;
  n.Id = r.U16();
  n.NameLength = r.U8();
  for (auto& b : n.NameBytes) b = r.U8();
  n.PortraitNo = r.U16();
  n.FigureCode = r.U16();
  n.Value27 = r.U16();
  n.Value29 = r.I32();
  n.Value33 = r.U16();
  n.Value35 = r.U16();
  n.Value37 = r.I32();
  n.Value41 = r.U16();
  n.Value43 = r.I32();
  for (auto& b : n.Values47) b = r.U8();
  n.Value54 = r.U8();
  n.Value55 = r.U16();
  n.Value57 = r.I32();
  n.Value61 = r.I32();
  n.Value65 = r.I32();
  n.Value69 = r.I32();
  n.Value73 = r.U32();
  n.Value77 = r.U16();
  for (auto& b : n.Values79) b = r.U8();
  n.SectCode = r.U8();
  n.Value83 = r.U16();
  n.Value85 = r.I32();
  n.Value89 = r.U16();
  n.Value91 = r.U16();
  for (auto& v : n.Values93) v = r.I16();
  for (auto& a : n.Arts) {
    a.ArtId = r.U16();
    a.Level = r.U16();
  }
  for (auto& e : n.Entries187) {
    e.Value = r.I32();
    e.Flag = r.U8();
  }
  return n;
}

void UnscrambleNpcRecord(NpcRecord& n) {
  // The 20 text bytes are stored back to front, whatever the length says.
  std::reverse(n.NameBytes.begin(), n.NameBytes.end());
  using namespace filekeys;
  n.Id ^= kNpcId;
  n.FigureCode ^= kNpcFigureCode;
  n.Value27 ^= kNpcValue27;
  n.Value29 = static_cast<int32_t>(static_cast<uint32_t>(n.Value29) ^ kNpcValue29);
  n.Value33 ^= kNpcValue33;
  n.Value35 ^= kNpcValue35;
  n.Value37 = static_cast<int32_t>(static_cast<uint32_t>(n.Value37) ^ kNpcValue37);
  n.Value41 ^= kNpcValue41;
  n.Value43 = static_cast<int32_t>(static_cast<uint32_t>(n.Value43) ^ kNpcValue43);
  for (std::size_t i = 0; i < n.Values47.size(); ++i) n.Values47[i] ^= kNpcBytes47[i];
  n.Value65 = static_cast<int32_t>(static_cast<uint32_t>(n.Value65) ^ kNpcValue65);
  n.Value69 = static_cast<int32_t>(static_cast<uint32_t>(n.Value69) ^ kNpcValue69);
  n.Value73 ^= kNpcValue73;
  n.SectCode ^= kNpcSectCode;
  for (auto& v : n.Values93) v = static_cast<int16_t>(static_cast<uint16_t>(v) ^ kNpcValues93);
  for (std::size_t i = 0; i < 15; ++i) {  // the 16th pair is stored plain
    n.Arts[i].ArtId ^= kNpcArtId;
    n.Arts[i].Level ^= kNpcArtLevel;
  }
  for (auto& e : n.Entries187)
    e.Value = static_cast<int32_t>(static_cast<uint32_t>(e.Value) ^ kNpcEntryLow);
}

void StripNpcNamePrefix(NpcRecord& n) {
  if (n.NameLength == 0) return;
  std::size_t len = std::min<std::size_t>(n.NameLength, n.NameBytes.size());
  std::memmove(n.NameBytes.data(), n.NameBytes.data() + 1, len - 1);
  n.NameLength = static_cast<uint8_t>(len - 1);
}

bool ReadNpcRecords(const std::string& bytes, TNpcTable& table, uint16_t& count, int& dropped) {
  std::size_t whole = bytes.size() / kNpcRecordSize;  // a trailing partial record is ignored
  dropped = 0;
  if (whole == 0) return false;
  if (whole > static_cast<std::size_t>(kNpcTableSize)) {
    dropped = static_cast<int>(whole - kNpcTableSize);
    whole = kNpcTableSize;
  }
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  for (std::size_t i = 0; i < whole; ++i) table[i] = ParseNpcRecord(p + i * kNpcRecordSize);
  count = static_cast<uint16_t>(whole - 1);
  // Record 0 is the file's header and stays as stored.
  for (std::size_t i = 1; i < whole; ++i) UnscrambleNpcRecord(table[i]);
  return true;
}

int MergeNpcTable(TNpcTable& table, uint16_t& count, const TNpcTable& from, uint16_t fromCount) {
  int dropped = 0;
  int last = std::min<int>(fromCount, kNpcMaxIndex);
  for (int k = 1; k <= last; ++k) {
    const NpcRecord& r = from[static_cast<std::size_t>(k)];
    int j = 1;
    while (j <= count && table[static_cast<std::size_t>(j)].Id < r.Id) ++j;
    if (j <= count && table[static_cast<std::size_t>(j)].Id == r.Id) {
      table[static_cast<std::size_t>(j)] = r;  // replacement keeps the count
      continue;
    }
    if (count >= kNpcMaxIndex) {  // a full table takes no new id
      ++dropped;
      continue;
    }
    // Insert before the first greater id, or append when there is none.
    for (int m = count; m >= j; --m)
      table[static_cast<std::size_t>(m + 1)] = table[static_cast<std::size_t>(m)];
    table[static_cast<std::size_t>(j)] = r;
    ++count;
  }
  return dropped;
}

void LoadNpcTables(uint8_t kind) {
  if (kind == 2) {
    NpcCount4 = 0;
    LoadNpcFile(4, NpcTable4, NpcCount4);
    return;
  }
  if (kind != 0) return;
  NpcCount = 0;
  LoadNpcFile(3, NpcTable, NpcCount);
  LoadNpcTables(2);
  for (int i = 1; i <= NpcCount4; ++i) StripNpcNamePrefix(NpcTable4[static_cast<std::size_t>(i)]);
  int dropped = MergeNpcTable(NpcTable, NpcCount, NpcTable4, NpcCount4);
  if (dropped > 0)
    WriteErrorLogLine("Npc4.Dat: " + std::to_string(dropped) +
                      " records did not fit in the NPC table and were dropped");
}

void BuildNpcIndexById() {
  NpcIndexById.fill(0);
  for (int i = 1; i <= NpcCount; ++i)
    NpcIndexById[NpcTable[static_cast<std::size_t>(i)].Id] = static_cast<uint16_t>(i);
}

uint16_t FindNpcIndex(uint16_t id) {
  // Record 0 is the header, never an NPC, so the search starts at 1.
  int lo = 1;
  int hi = NpcCount;
  int steps = 0;
  while (hi - lo >= 14 && steps++ <= NpcCount) {
    int mid = lo + (hi - lo) / 2;
    uint16_t at = NpcTable[static_cast<std::size_t>(mid)].Id;
    if (at < id)
      lo = mid + 1;
    else if (at > id)
      hi = mid - 1;
    else
      return static_cast<uint16_t>(mid);
  }
  for (int i = lo; i <= hi; ++i)
    if (NpcTable[static_cast<std::size_t>(i)].Id == id) return static_cast<uint16_t>(i);
  return 0;
}

const NpcRecord* FindNpc(uint16_t id) {
  uint16_t index = FindNpcIndex(id);
  return index == 0 ? nullptr : &NpcTable[index];
}
