#pragma once
// The home furniture of the sample data: the picture table
// "pic\Dosk_Kbjs.pkb" and the masked piece table "pic\Dosk_Kcbs.pkb", the
// furniture pictures of "pic\HomeObj.mrg" (t00500.. and the editor's mark
// picture "Mark12"), the closed upper-floor doors of "pic\Scene6.mrg", and
// the house floor scenes with their grounds.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

struct PieceCellSpec {
  uint16_t picture = 0;
  int32_t dx = 0, dy = 0;
};
struct PieceSpec {
  uint8_t type = 0;
  uint8_t xExtent = 1, yExtent = 1;
  std::vector<PieceCellSpec> cells;
};
struct PictureRecordSpec {
  uint16_t picture = 0;
  uint8_t anchor = 0, frames = 0, yOffset = 0;
};

// One 9-byte picture record and a whole picture table.
std::string PictureTableBytes(const std::vector<PictureRecordSpec>& records);
// The piece table: the count, the sizes, then each record with its five
// masked fields masked.
std::string PieceTableBytes(const std::vector<PieceSpec>& pieces);

// The sample pieces, kinds 0..77 (kind 0 has no cells), and their pictures'
// records. Each footprint cell of a piece has a picture of its own.
std::vector<PieceSpec> SampleHomePieces();
std::vector<PictureRecordSpec> SampleHomePictureRecords();
// The first picture of a kind's cells, and the animated vase's pictures.
uint16_t SampleHomePicture(int kind, int cell);
inline constexpr uint16_t kSampleVasePicture = 900;
inline constexpr uint8_t kSampleVaseFrames = 3;

// The house floor scenes the sample house uses ("23001", "23002", "24001",
// "24002", "24006", and "24004" of the small village houses on lots 19..23),
// each 1152 x 800, and their grounds.
std::vector<std::pair<std::string, SceneSpec>> HouseFloorScenes();
std::vector<MrgEntryData> HouseFloorGroundEntries();

void WriteHomeFurniture(const std::string& root);

// The home palette's buttons "Quov002".."Quov006" and their simplified
// script twins with the suffix "s".
std::vector<UiPicture> HomeEditorPictures();
// "home07": the house styles' pictures, 20 cells of 170 x 113.
UiPicture HomeStylePicture();

}  // namespace sampledata
