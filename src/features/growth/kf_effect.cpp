#include "features/growth/kf_effect.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "app/shell/game_set.h"
#include "features/growth/kf_manager.h"
#include "foundation/files/program_logs.h"
#include "graphics/archive/kongfu_archives.h"
#include "graphics/archive/qel_file.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"

Tqel_CachePictures* qel_CachePictures = nullptr;

namespace {

// Reads the record field by field; running past the end raises.
class TEffectRecordReader {
 public:
  TEffectRecordReader(const std::string& bytes)
      : p_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(bytes.size()) {}
  void Need(size_t n) const {
    if (size_ - at_ < n) throw std::runtime_error("effect record ends early");
  }
  size_t Left() const { return size_ - at_; }
  uint8_t U8() {
    Need(1);
    return p_[at_++];
  }
  uint16_t U16() {
    Need(2);
    const uint16_t v = lebytes::U16(p_, at_);
    at_ += 2;
    return v;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() {
    Need(4);
    const int32_t v = lebytes::I32(p_, at_);
    at_ += 4;
    return v;
  }
  // A length byte and `room` bytes of text, of which the length is kept.
  std::string Text(size_t room) {
    Need(room + 1);
    const size_t len = std::min<size_t>(p_[at_], room);
    std::string s(reinterpret_cast<const char*>(p_ + at_ + 1), len);
    at_ += room + 1;
    return s;
  }

 private:
  const uint8_t* p_;
  size_t size_;
  size_t at_ = 0;
};

bool EffectDetailOnForLoad() {
  // "武功光影" of the special switches; on when no options are loaded.
  return !qel_GameSet || qel_GameSet->Option(kEffectDetailOption) != 0;
}

int32_t EffectPictureNumber(const std::string& name) {
  return static_cast<int32_t>(std::strtol(name.c_str(), nullptr, 10));
}

}  // namespace

bool IsAlwaysLoadedEffect(const std::string& name) {
  static const char* const kNames[] = {"900001", "900004", "900005", "900011",
                                       "900012", "900013", "900014"};
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* n) { return name == n; });
}

TLorn_KFHandle::TLorn_KFHandle() {
  ClearPictureCache();
}

void TLorn_KFHandle::LoadEffect(Tqel_MrgFile& archive, int32_t entry, const std::string& name) {
  const int32_t size = archive.EntrySize(entry);
  if (size <= 0) throw std::runtime_error("effect entry " + name + " is empty");
  std::string bytes(static_cast<size_t>(size), '\0');
  archive.ReadEntry(entry, bytes.data());
  LoadEffect(bytes, name);
}

void TLorn_KFHandle::LoadEffect(const std::string& bytes, const std::string& name) {
  TEffectRecordReader r(bytes);
  uint8_t header[3];
  for (uint8_t& h : header) h = r.U8();
  uint8_t hold = r.U8();
  const uint8_t motion = r.U8();
  const uint8_t last = r.U8();
  std::vector<TPageData> pages(static_cast<size_t>(last) + 1);
  for (TPageData& page : pages) {
    page.PieceCount = r.U8();
    page.MarkCount = r.U8();
    // Both counts are checked against what the record still holds before
    // anything is sized by them.
    r.Need(page.MarkCount * kEffectMarkBytes + page.PieceCount * kEffectPieceBytes);
    page.Marks.resize(page.MarkCount);
    for (EffectMark& m : page.Marks) {
      m.A = r.U16();
      m.B = r.U16();
      m.C = r.U8();
      m.Text = r.Text(kEffectSoundBytes);
      m.D = r.U16();
      m.E = r.U8();
      m.F = r.I32();
      m.G = r.I32();
    }
    page.Pieces.resize(page.PieceCount);
    for (EffectPiece& p : page.Pieces) {
      p.X = r.I16();
      p.Y = r.I16();
      p.Visible = r.U8();
      p.Name = r.Text(kEffectNameBytes);
      p.PictureIndex = r.U16();
      p.Spare = r.U8();
      for (int32_t& v : p.Rect) v = r.I32();
    }
  }
  const int16_t frameTime = r.I16();
  std::string sound1 = r.Text(kEffectSoundBytes);
  std::string sound2 = r.Text(kEffectSoundBytes);
  const int16_t page1 = r.I16();
  const int16_t page2 = r.I16();
  // A hold page past the last page would hold forever: it ends at the last.
  hold = std::min(hold, last);

  std::copy(std::begin(header), std::end(header), FHeader);
  FHoldPage = hold;
  FMotion = motion;
  FLastPage = last;
  FPages = std::move(pages);
  FFrameTime = frameTime;
  FSound1 = std::move(sound1);
  FSound2 = std::move(sound2);
  FSound1Page = page1;
  FSound2Page = page2;
  FPageDelay = FFrameTime;
  FAlwaysLoad = IsAlwaysLoadedEffect(name) ? 1 : 0;
  ResolvePictures();
}

void TLorn_KFHandle::ClearPictureCache() {
  FPictureNumbers.fill({-1, -1});
}

int32_t TLorn_KFHandle::FindCachedPicture(int32_t listIndex, int32_t number) {
  for (const auto& e : FPictureNumbers)
    if (e.second == number && e.first >= 0) return e.first;
  FPictureNumbers[static_cast<size_t>(FCacheCursor)] = {listIndex, number};
  FCacheCursor = FCacheCursor >= 99 ? 0 : FCacheCursor + 1;
  return -1;
}

void TLorn_KFHandle::ResolvePictures() {
  FPictures.clear();
  if (!FPages.empty() && !FPages[0].Pieces.empty() && !EffectDetailOnForLoad() && FAlwaysLoad == 0 &&
      FPages[0].Pieces[0].Name != "160")
    return;
  ClearPictureCache();
  for (TPageData& page : FPages) {
    page.ResolvedCount = 0;
    for (const EffectPiece& piece : page.Pieces) {
      if (piece.Name.empty() && piece.Visible == 0) continue;
      const int32_t n = EffectPictureNumber(piece.Name);
      int32_t index = FindCachedPicture(static_cast<int32_t>(FPictures.size()), n);
      if (index < 0) {
        EffectPicture pic;
        Tqel_MrgFile* archive = nullptr;
        int32_t entry = 0;
        if (KongFuArchives().FindPicture(piece.Name, archive, entry)) {
          uint8_t head[4] = {};
          try {
            if (archive->EntrySize(entry) >= 8) {
              archive->ReadAt(entry, head, 4, 0);
              pic = EffectPicture{n, archive, entry, 0, lebytes::I32(head, 0)};
            }
          } catch (const std::exception& e) {
            WriteErrorLogLine("effect picture " + piece.Name + ": " + e.what());
          }
          // A width no picture can have is not drawn.
          if (pic.Width < 0 || pic.Width > kMaxPictureSide) pic = EffectPicture{};
        }
        index = static_cast<int32_t>(FPictures.size());
        FPictures.push_back(pic);
      }
      if (page.ResolvedCount < page.Pieces.size())
        page.Pieces[page.ResolvedCount++].PictureIndex = static_cast<uint16_t>(index);
    }
  }
}

// The cache.

void Tqel_CachePictures::Unlink(int32_t s) {
  Slot& slot = FSlots[static_cast<size_t>(s)];
  if (slot.Prev) FSlots[static_cast<size_t>(slot.Prev)].Next = slot.Next;
  if (slot.Next) FSlots[static_cast<size_t>(slot.Next)].Prev = slot.Prev;
  if (FMostRecent == s) FMostRecent = slot.Next;
  if (FLeastRecent == s) FLeastRecent = slot.Prev;
  slot.Prev = slot.Next = 0;
}

void Tqel_CachePictures::LinkHead(int32_t s) {
  Slot& slot = FSlots[static_cast<size_t>(s)];
  slot.Prev = 0;
  slot.Next = FMostRecent;
  if (FMostRecent) FSlots[static_cast<size_t>(FMostRecent)].Prev = s;
  FMostRecent = s;
  if (!FLeastRecent) FLeastRecent = s;
}

bool Tqel_CachePictures::Load(int32_t s, EffectPicture& record) {
  Slot& slot = FSlots[static_cast<size_t>(s)];
  if (!slot.Picture) slot.Picture = std::make_unique<Tqel_Mem8bit>();
  ++FLoads;
  try {
    record.Archive->SeekEntry(record.Entry, 0);
    // The picture reader checks the sizes against the entry before it
    // allocates anything.
    slot.Picture->LoadFromMrg(*record.Archive, record.Entry);
    slot.Picture->SetTransparent(true);
    slot.Picture->SetKeyColor(0);
  } catch (const std::exception& e) {
    WriteErrorLogLine("effect picture " + std::to_string(record.Number) + ": " + e.what());
  }
  slot.Number = record.Number;
  slot.Size = slot.Picture->FWidth * 2 * slot.Picture->FHeight;
  FInUse += slot.Size;
  return slot.Picture->FPixels != nullptr;
}

Tqel_Mem8bit* Tqel_CachePictures::GetPicture(EffectPicture& record) {
  if (record.Number == 0 || !record.Archive) return nullptr;
  int32_t s = record.CacheSlot;
  if (s <= 0 || s > kSlots || FSlots[static_cast<size_t>(s)].Number != record.Number ||
      !FSlots[static_cast<size_t>(s)].Picture) {
    s = 0;
    for (int32_t k = FMostRecent; k; k = FSlots[static_cast<size_t>(k)].Next)
      if (FSlots[static_cast<size_t>(k)].Number == record.Number) {
        s = k;
        break;
      }
  }
  if (s) {
    Unlink(s);
    LinkHead(s);
    record.CacheSlot = s;
    return FSlots[static_cast<size_t>(s)].Picture.get();
  }
  for (int32_t k = 1; k <= kSlots && !s; ++k)
    if (!FSlots[static_cast<size_t>(k)].Picture) s = k;
  if (!s) {
    s = FLeastRecent;
    Unlink(s);
    FInUse -= FSlots[static_cast<size_t>(s)].Size;
  }
  LinkHead(s);
  Load(s, record);
  // A picture larger than the whole budget goes again at once: it is not
  // drawn.
  Evict();
  record.CacheSlot = s;
  return FSlots[static_cast<size_t>(s)].Picture.get();
}

void Tqel_CachePictures::Evict() {
  while (FInUse > FBudget) {
    const int32_t s = FLeastRecent;
    if (!s) {
      // The bytes in use and the list disagree: nothing is left to free.
      plat::MessageBox("least used picture error !", "");
      return;
    }
    Unlink(s);
    Slot& slot = FSlots[static_cast<size_t>(s)];
    FInUse -= slot.Size;
    slot = Slot{};
  }
}

void Tqel_CachePictures::SetBudget(int32_t bytes) {
  FBudget = bytes;
  Evict();
}

void Tqel_CachePictures::Clear() {
  for (Slot& s : FSlots) s = Slot{};
  FInUse = 0;
  FMostRecent = FLeastRecent = 0;
}
