#include "world/man/flash_pics.h"

#include <cstdio>
#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "world/world_services.h"

TFlashPicManager* qel_FlashPics = nullptr;

namespace {

constexpr const char* kFlashTablePath = "dat\\SingleFlashPic.dat";
constexpr uint8_t kFlashExpirySub = 58;
constexpr uint8_t kFlashExpiryValue = 3;
constexpr uint8_t kSceneKindBattleFlash = 2;
constexpr uint8_t kSceneKindWorldFlash = 0;

// A short string: a length byte, then up to capacity bytes of text.
std::string FlashShortString(const uint8_t* p, size_t at, size_t capacity) {
  const size_t n = p[at];
  if (n > capacity) throw EReadError("flash picture table: text longer than its field");
  return std::string(reinterpret_cast<const char*>(p + at + 1), n);
}

}  // namespace

std::vector<FlashPicRecord> ParseFlashPicTable(const std::string& bytes) {
  if (bytes.size() < 4) throw EReadError("flash picture table: no record count");
  const uint8_t* p = lebytes::Bytes(bytes);
  const int32_t count = lebytes::I32(p, 0);
  if (count < 0) throw EReadError("flash picture table: negative record count");
  // The count is checked against the bytes before anything is allocated.
  if (static_cast<uint64_t>(count) * FlashPicRecord::kSize > bytes.size() - 4)
    throw EReadError("flash picture table: fewer records than its count");
  std::vector<FlashPicRecord> out(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const size_t b = 4 + static_cast<size_t>(i) * FlashPicRecord::kSize;
    FlashPicRecord& r = out[static_cast<size_t>(i)];
    r.Id = lebytes::I32(p, b);
    r.Enabled = p[b + 4];
    r.ArchivePath = FlashShortString(p, b + 5, 50);
    r.EntryName = FlashShortString(p, b + 56, 50);
    r.Kind = p[b + 107];
    r.LoopStart = lebytes::U16(p, b + 114);
    r.Interval = lebytes::U16(p, b + 116);
    r.SizeFromRecord = p[b + 118];
    r.FrameWidth = lebytes::I32(p, b + 119);
    r.FrameHeight = lebytes::I32(p, b + 123);
    r.PositionMode = p[b + 127];
    r.OffsetX = lebytes::I32(p, b + 128);
    r.OffsetY = lebytes::I32(p, b + 132);
    r.BattleMode = p[b + 136];
    r.BattleX = lebytes::I32(p, b + 137);
    r.BattleY = lebytes::I32(p, b + 141);
    r.WorldMode = p[b + 145];
    r.WorldX = lebytes::I32(p, b + 146);
    r.WorldY = lebytes::I32(p, b + 150);
    r.DisplayName = FlashShortString(p, b + 154, 128);
  }
  return out;
}

bool IsClientRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
  if (path.find(':') != std::string::npos) return false;
  // No component may climb out of the folder.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

TSingleFlashPicMem::~TSingleFlashPicMem() = default;

TFlashPicManager::TFlashPicManager() = default;
TFlashPicManager::~TFlashPicManager() {
  if (qel_FlashPics == this) qel_FlashPics = nullptr;
}

void TFlashPicManager::LoadTable() {
  std::string bytes;
  if (!plat::ReadWholeFile(qel_SharePath + kFlashTablePath, bytes)) {
    SetRecords({});
    return;
  }
  try {
    SetRecords(ParseFlashPicTable(bytes));
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string(kFlashTablePath) + ": " + e.what());
    SetRecords({});
  }
}

void TFlashPicManager::SetRecords(std::vector<FlashPicRecord> records) {
  FSets.clear();
  FRecords = std::move(records);
  FSets.resize(FRecords.size());
}

const FlashPicRecord* TFlashPicManager::FindRecord(int32_t id) const {
  for (const FlashPicRecord& r : FRecords)
    if (r.Id == id) return &r;
  return nullptr;
}

TSingleFlashPicMem* TFlashPicManager::Acquire(int32_t id) {
  // A set sits at position id - 1: ids outside 1..count have none.
  if (id < 1 || static_cast<size_t>(id) > FSets.size()) return nullptr;
  if (FSets[static_cast<size_t>(id - 1)]) return FSets[static_cast<size_t>(id - 1)].get();
  const FlashPicRecord* r = FindRecord(id);
  if (!r || r->Kind != 1) return nullptr;
  return LoadKind1(id);
}

TSingleFlashPicMem* TFlashPicManager::LoadKind1(int32_t id) {
  const FlashPicRecord* r = FindRecord(id);
  if (!r || r->Kind != 1) return nullptr;
  if (!IsClientRelativePath(r->ArchivePath)) {
    WriteErrorLogLine("flash picture " + std::to_string(id) + ": archive path refused");
    return nullptr;
  }
  // An archive that is not there is not made.
  if (!plat::FileExists(qel_SharePath + r->ArchivePath)) return nullptr;
  auto set = std::make_unique<TSingleFlashPicMem>();
  set->Record = r;
  try {
    Tqel_MrgFile archive(r->ArchivePath);
    const int32_t index = archive.IndexOf(r->EntryName);
    if (index >= 0) {
      auto pic = std::make_unique<Tqel_Mem8bit>();
      archive.SeekEntry(index, 0);
      pic->LoadFromMrg(archive, index);
      pic->SetKeyColor(0);
      pic->SetTransparent(true);
      set->Picture = std::move(pic);
    }
  } catch (const std::exception& e) {
    WriteErrorLogLine("flash picture " + std::to_string(id) + ": " + e.what());
    return nullptr;
  }
  const Tqel_Mem8bit* pic = set->Picture.get();
  if (!pic || !pic->FAllocated || pic->FFrameHeight == 0) return nullptr;
  set->FrameWidth = r->SizeFromRecord == 1 ? r->FrameWidth : pic->FFrameWidth;
  set->FrameHeight = r->SizeFromRecord == 1 ? r->FrameHeight : pic->FFrameHeight;
  // A frame size the picture cannot be cut by is refused.
  if (set->FrameWidth <= 0 || set->FrameHeight <= 0) return nullptr;
  const int32_t across = pic->FWidth / set->FrameWidth;
  if (across > 1) {
    set->FrameCount = across;
    set->Layout = 1;
  } else {
    set->FrameCount = pic->FHeight / set->FrameHeight;
    set->Layout = 2;
  }
  if (set->FrameCount <= 0) return nullptr;
  FSets[static_cast<size_t>(id - 1)] = std::move(set);
  return FSets[static_cast<size_t>(id - 1)].get();
}

// ------------------------------------------------------------ one drawer

bool TSingleFlashPicDraw::Start(int32_t id, int32_t seconds) {
  if (!FSet) {
    if (!qel_FlashPics) return false;
    FSet = qel_FlashPics->Acquire(id);
    if (!FSet) return false;
  } else if (GetId() != id) {
    return false;
  }
  FFrame = FSet->Record->LoopStart;
  FLastStep = qel_NowTime;
  FLifetime = seconds;
  FGathered = 0;
  FActive = true;
  return true;
}

void TSingleFlashPicDraw::Clear() {
  FSet = nullptr;
  FFrame = 0;
  FLastStep = 0;
  FLifetime = 0;
  FGathered = 0;
  FActive = false;
}

bool TSingleFlashPicDraw::IsReady() const {
  return FActive && FSet && FSet->Record && FSet->Record->Enabled != 0 &&
         (FSet->Record->Kind != 1 || (FSet->Picture && FSet->Picture->FAllocated));
}

int32_t TSingleFlashPicDraw::GetId() const {
  return FSet && FSet->Record ? FSet->Record->Id : 0;
}

void TSingleFlashPicDraw::Draw(int32_t charX, int32_t charY, int32_t viewX, int32_t viewY) {
  if (!IsReady()) return;
  const FlashPicRecord& r = *FSet->Record;
  const int32_t w = FSet->FrameWidth, h = FSet->FrameHeight;
  // A loop start past the frames shows the first frame.
  const int32_t f = FFrame >= 0 && FFrame < FSet->FrameCount ? FFrame : 0;
  const TRect source =
      FSet->Layout == 1 ? TRect{f * w, 0, (f + 1) * w, h} : TRect{0, f * h, w, (f + 1) * h};
  int32_t x = charX - viewX + r.OffsetX;
  int32_t y = charY - viewY + r.OffsetY;
  // Modes other than 2 place as mode 1.
  if (r.PositionMode == 2) {
    x -= w / 2;
    y -= h / 2;
  }
  const uint8_t kind = qel_SceneService ? qel_SceneService->SceneKind() : 0;
  const bool battle = kind == kSceneKindBattleFlash;
  const bool world = kind == kSceneKindWorldFlash;
  const uint8_t mode = battle ? r.BattleMode : world ? r.WorldMode : 0;
  const int32_t ox = battle ? r.BattleX : r.WorldX, oy = battle ? r.BattleY : r.WorldY;
  if (mode == 1) {
    x += ox;
    y += oy;
  } else if (mode == 2) {
    // From the view's top-left corner, centred on the offset.
    x = ox - w / 2;
    y = oy - h / 2;
  }
  if (qel_FrameBuffer.FAllocated)
    qel_FrameBuffer.DrawAdditiveRect(x, y, *FSet->Picture, source, Keying::On);

  const uint32_t elapsed = qel_NowTime - FLastStep;
  if (elapsed <= r.Interval) return;
  if (FLifetime > 0) {
    FGathered += static_cast<int32_t>(elapsed);
    if (FGathered > 1000) {
      --FLifetime;
      FGathered -= 1000;
      if (FLifetime <= 1) {
        FActive = false;
        std::string payload{static_cast<char>(kFlashExpirySub),
                            static_cast<char>(kFlashExpiryValue)};
        lebytes::PutU16(payload, static_cast<uint16_t>(r.Id));
        if (qel_MsgSender) qel_MsgSender->SendCode159(payload);
        return;
      }
    }
  }
  FLastStep = qel_NowTime;
  if (++FFrame >= FSet->FrameCount) FFrame = r.LoopStart < FSet->FrameCount ? r.LoopStart : 0;
}

std::string TSingleFlashPicDraw::FormatRemaining() const {
  if (!FSet) return plat::Utf8ToGbk("失效");
  std::string text;
  if (FLifetime == 0) {
    text = plat::Utf8ToGbk("永久");
  } else {
    const int32_t days = FLifetime / 86400;
    const int32_t hours = FLifetime % 86400 / 3600;
    const int32_t minutes = FLifetime % 3600 / 60;
    const int32_t seconds = FLifetime % 60;
    // The formats are in the source's encoding; the whole text is turned
    // into the game's once at the end.
    char buf[64];
    if (days > 0) {
      std::snprintf(buf, sizeof buf, "%d天", days);
      text = buf;
    }
    if (hours > 0) {
      std::snprintf(buf, sizeof buf, "%s%d时", text.c_str(), hours);
      text = buf;
    }
    if (days == 0 && hours == 0) {
      if (minutes > 0) {
        std::snprintf(buf, sizeof buf, "%d分", minutes);
        text = buf;
      }
      if (seconds > 0) {
        std::snprintf(buf, sizeof buf, "%s%d秒", text.c_str(), seconds);
        text = buf;
      }
    }
    text = plat::Utf8ToGbk(text);
  }
  return text.empty() ? text : "(" + text + ")";
}

bool StartFlashPic(TFlashPicSlots& slots, int32_t id, int32_t seconds) {
  for (TSingleFlashPicDraw& d : slots) {
    if (d.IsReady() && d.GetId() != id) continue;
    // A spent drawer of another kind makes room for the new one.
    if (!d.IsEmpty() && d.GetId() != id) d.Clear();
    return d.Start(id, seconds);
  }
  return false;
}

void StopFlashPic(TFlashPicSlots& slots, int32_t id) {
  for (TSingleFlashPicDraw& d : slots)
    if (!d.IsEmpty() && d.GetId() == id) d.Clear();
}
