#pragma once
// The headquarters objects of the sample data: the picture table
// "pic\pelk_Kbjs.pkb" and the masked piece table "pic\pelk_Kcbs.pkb" for
// kinds 0..162, the objects' pictures in "pic\KComMrg3.Mrg" (walls 1..17,
// every kind's cells, the editor's mark "Mark12") and "pic\KComMrg2.Mrg"
// (the damaged pictures, the rubble 916 and the holy-beast figures
// 1001..1008), and the grounds of the scene sets "1234" (the outer grounds
// 9601..9605) and "9606" (the grounds 9606..9613).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/element_scene_writer.h"
#include "sampledata/home_furniture_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The pieces of kinds 0..162 and their pictures' records.
std::vector<PieceSpec> SampleHQPieces();
std::vector<PictureRecordSpec> SampleHQPictureRecords();
// The first picture of a kind's piece cell (kinds without a fixed picture
// number of their own take 2000 + 16 x kind + cell).
uint16_t SampleHQPicture(int kind, int cell);
inline constexpr uint16_t kSampleHQBannerPicture = 2672;  // kind 42, two frames

// The two headquarters scenes and their grounds.
std::vector<std::pair<std::string, SceneSpec>> HQScenes();
std::vector<MrgEntryData> HQGroundEntries();

void WriteHQPictures(const std::string& root);

// The headquarters palette's design buttons "Btn_AR" (save) and "Btn_AL"
// (load) with their simplified-script twins.
std::vector<UiPicture> HQEditorPictures();

}  // namespace sampledata
