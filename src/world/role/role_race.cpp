// The race's markers on the map and the answers of two questions of the
// competition family: the next checkpoint's marker, the computer-controlled
// runners at the start, the pair of rings offered and the summons.
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sprites/mainrole.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_commute.h"
#include "platform/le_bytes.h"
#include "world/role/race_checkpoints.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kComputerRunnerFloor = 100000000;
constexpr uint32_t kMarkerStepMs = 100;
constexpr int32_t kViewWidth = 800;
constexpr int32_t kViewHeight = 540;
constexpr uint8_t kRunOffsetLimit = 230;
constexpr uint8_t kRunStep = 20;

// Request 155 with a sub-code, a role id and the yes (1) or no (2) byte.
std::string AnswerBody(uint8_t sub, int32_t roleId, bool ok) {
  std::string b{static_cast<char>(155), static_cast<char>(sub)};
  lebytes::PutI32(b, roleId);
  b.push_back(static_cast<char>(ok ? 1 : 2));
  return b;
}

}  // namespace

void Tqel_Role::ResetRaceMarkers() {
  // Every map entry comes here: the archive is opened once for the pictures
  // still missing, and not at all once they are all loaded.
  std::unique_ptr<Tqel_MrgFile> archive;
  bool opened = false;
  for (int i = 0; i < kRacePictures; ++i) {
    auto& pic = FRacePictures[static_cast<size_t>(i)];
    if (pic) continue;
    if (!opened) {
      archive = OpenArchiveIfPresent(kRaceArchive);
      opened = true;
    }
    if (!archive) break;
    auto loaded = std::make_unique<Tqel_Mem8bit>();
    if (!LoadPalettePicture(*archive, kRacePicturePrefix + std::to_string(i), *loaded)) continue;
    loaded->SetTransparent(true);
    pic = std::move(loaded);
  }
  FRaceFrame1 = FRaceFrame2 = 0;
  FRaceCheckpoint = 1;
  FRaceMarkerTime = static_cast<int32_t>(qel_NowTime);
}

void Tqel_Role::DrawRaceCheckpoint(int32_t camX, int32_t camY) {
  if (qel_NowTime - static_cast<uint32_t>(FRaceMarkerTime) > kMarkerStepMs) {
    FRaceFrame1 = FRaceFrame1 >= 3 ? 0 : static_cast<uint8_t>(FRaceFrame1 + 1);
    FRaceFrame2 = FRaceFrame2 >= 1 ? 0 : 1;
    FRaceMarkerTime = static_cast<int32_t>(qel_NowTime);
  }
  // The route comes with the race's start (169 sub-code 83), the
  // checkpoint with the walk answers.
  if (FRaceRoute < 1 || FRaceRoute > kRaceRoutes || FRaceCheckpoint < 1 ||
      FRaceCheckpoint > kRaceCheckpoints)
    return;
  const RaceCheckpoint& c = RaceCheckpointAt(FRaceRoute, FRaceCheckpoint);
  if (c.Picture >= kRacePictures) return;
  if (c.X < camX || c.X > camX + kViewWidth || c.Y < camY || c.Y > camY + kViewHeight) return;
  const Tqel_Mem8bit* pic = FRacePictures[c.Picture].get();
  if (!pic) return;
  const bool first = c.Picture == 0;
  const int32_t w = first ? kRaceFirstFrameW : kRaceFrameW;
  const int32_t h = first ? kRaceFirstFrameH : kRaceFrameH;
  const int32_t frame = first ? FRaceFrame2 : FRaceFrame1;
  qel_FrameBuffer.DrawRect(c.X - camX, c.Y - camY, *pic, TRect{frame * w, 0, frame * w + w, h},
                           Keying::On);
}

void Tqel_Role::DrawRaceRunners(int32_t camX, int32_t camY) {
  if (FRaceCheckpoint > 1) return;
  const bool standing = FRaceJoined == 1 && FRaceStarted == 0;
  const bool running = FRaceStarted == 1 && FRaceStartOffset <= kRunOffsetLimit;
  if (!standing && !running) return;
  for (int k = 1; k <= kRaceRunners; ++k) {
    const int32_t id = FRaceRunners[static_cast<size_t>(k)].Id;
    if (id <= kComputerRunnerFloor || !qel_MainRole) continue;
    const int32_t sprite = id - kComputerRunnerFloor;
    const int32_t x = RaceStartX(k) - camX, y = RaceStartY(k) - camY;
    if (standing) {
      qel_MainRole->DrawNpcSmall(x, y, this, sprite, 2, 5, 2, qel_FrameBuffer, 0, 0, 1, 1, 0, 0);
    } else {
      const bool odd = k % 2 == 1;
      const int32_t dx = odd ? FRaceStartOffset : -FRaceStartOffset;
      qel_MainRole->DrawNpcSmall(x + dx, y, this, sprite, 2, odd ? 6 : 2, 1, qel_FrameBuffer, 0, 0,
                                 1, 1, 0, 0);
    }
  }
  if (running) FRaceStartOffset = static_cast<uint8_t>(FRaceStartOffset + kRunStep);
}

void Tqel_Role::OnRingOfferAnswer(bool ok, int32_t askerId) {
  const uint16_t held = qel_Cursor ? qel_Cursor->ActionItem : uint16_t{0};
  if (held != 23045 && held != 23046) return;
  std::string body = AnswerBody(52, askerId, ok);
  lebytes::PutU16(body, held);
  if (qel_Commute) qel_Commute->Send(body);
}

void Tqel_Role::OnSummonAnswer(bool ok, int32_t callerId) {
  if (qel_Commute) qel_Commute->Send(AnswerBody(54, callerId, ok));
}
