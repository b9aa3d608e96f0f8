#pragma once
// The pictures of the self-created arts' windows and light stage: the
// gallery's light pieces "L01".."L144" (six 80 x 80 frames stacked down),
// the composing scene's title "cwtitle" and background "cwugon" of
// "pic\MorvGame4.mrg"; the preview's effect pieces "1001".."1004"
// (six 350 x 350 cells) of "pic\KongFu6.mrg"; the fighters' bars "chip2"
// of "FightPic\FightPic.mrg"; and the windows' interface pictures.
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

// The preview pieces the sample data holds (light numbers 1..4); the other
// numbers play as nothing.
inline constexpr int kSampleLightPieces = 4;
// The palm art the demo role creates its art on.
inline constexpr int32_t kSamplePalmArt = 1920;

std::vector<MrgEntryData> SelfMadeLightEntries();
std::vector<MrgEntryData> SelfMadePreviewPieces();
MrgEntryData SelfMadeBarEntry();
std::vector<UiPicture> SelfMadeArtPictures();

}  // namespace sampledata
