#pragma once
// The files the client's start-up reads: the news picture archive, the login
// background, the edition file, the display choice and the expansion
// archives (checked by size only).
#include <cstdint>
#include <string>

namespace sampledata {

// Colours of the sample stage pictures, as RGB triples: a flat field with a
// centred block, so that a screenshot can be checked at a few points. A
// soft block is a glow that fades into the field from its centre (the
// login background, which shows around the forms' notes, has no box).
struct StagePictureColours {
  uint8_t field[3];
  uint8_t block[3];
  bool soft = false;
};
constexpr StagePictureColours kNewsColours{{24, 40, 112}, {232, 200, 40}};
constexpr StagePictureColours kLoginColours{{16, 96, 48}, {28, 116, 62}, true};
// The centred block: 400 x 200 pixels at (200, 200).
constexpr int kStageBlockLeft = 200, kStageBlockTop = 200, kStageBlockRight = 600,
              kStageBlockBottom = 400;

// An 800x600 JPEG of a stage picture.
std::string StagePictureJpeg(const StagePictureColours& colours);

// "pic\newinfo.mrg" with the entries "ver001s" and "ver001".
void WriteNewsArchive(const std::string& root);
// "backpic.jpg" and "backpic_gat.jpg" in the program folder.
void WriteLoginBackground(const std::string& root);
// "version\PlombVer.ini" with [LanguageType] Type.
void WriteLanguageType(const std::string& root, int type = 0);
// "Other.dat": byte 0 full screen, byte 1 the automatic switch.
void WriteOtherDatFile(const std::string& root, uint8_t fullScreen, uint8_t autoSwitch);
// "role\npc31.mrg" and "role\npc32.mrg": empty archives padded (sparsely) to
// their minimum sizes plus extra bytes (a negative extra makes them short).
void WriteExpansionArchives(const std::string& root, int64_t extra = 0);

// All of the above with the defaults (windowed).
void WriteStartupFiles(const std::string& root);

}  // namespace sampledata
