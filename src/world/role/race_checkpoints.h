#pragma once
// The race's fixed data: four routes of up to 75 checkpoints (map x, map y,
// picture 0..12; a picture above 12 marks a row without a marker), the
// start line of the seven computer-controlled runners, and the checkpoint
// pictures' archive.
#include <cstdint>

struct RaceCheckpoint {
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Picture = 255;
};

constexpr int kRaceRoutes = 4;
constexpr int kRaceCheckpoints = 75;
constexpr int kRaceRunners = 7;
constexpr int kRacePictures = 13;
constexpr const char* kRaceArchive = "pic\\Aspect.mrg";
constexpr const char* kRacePicturePrefix = "Aspect_";
// Picture 0: two frames of 162 x 95; pictures 1..12: four of 102 x 68.
constexpr int32_t kRaceFirstFrameW = 162, kRaceFirstFrameH = 95;
constexpr int32_t kRaceFrameW = 102, kRaceFrameH = 68;

// Route 1..4, checkpoint 1..75; the empty row (0, 0, 255) outside them.
// The same rows tell the walk on the race map where the checkpoints are:
// picture 0 is the finish, 1..12 a checkpoint.
const RaceCheckpoint& RaceCheckpointAt(int route, int checkpoint);
// How many rows of the route are used (its last one the finish).
int RaceRouteLength(int route);
// Runner k = 1..7 stands at (7104, 2208 + 48 (k - 1)).
constexpr int32_t RaceStartX(int /*k*/) {
  return 7104;
}
constexpr int32_t RaceStartY(int k) {
  return 2208 + 48 * (k - 1);
}
