#pragma once
// Sample pictures of the jigsaw and the arena mini-games (flying stones,
// birds, paper cutting, the poison pot, the eagles and the doctor), in the
// archives and under the entry names the games load.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

// The jigsaw's thumbnails ("1S1".."3S5"), which live in
// "pic\MorvGame4.mrg" (written whole by the film writer).
std::vector<MrgEntryData> MorvGame4ArenaEntries();
// The entries each of the other archives gains: the jigsaw's pictures and
// the doctor's ward ("pic\MorvGB3.mrg"), the games' backgrounds
// ("pic\MorvGB.mrg") and their sprites ("pic\MorvGame.mrg",
// "pic\MorvGame3.mrg").
std::vector<MrgEntryData> MorvGB3ArenaEntries();
std::vector<MrgEntryData> MorvGBArenaEntries();
std::vector<MrgEntryData> MorvGameArenaEntries();
std::vector<MrgEntryData> MorvGame3ArenaEntries();
// The eagles' archives of their own: "pic\MorvGB2.mrg" (the valley) and
// "pic\MorvGame2.mrg" (the eagle and the man).
std::vector<MrgEntryData> MorvGB2ArenaEntries();
std::vector<MrgEntryData> MorvGame2ArenaEntries();

// The jigsaw picture's colour at a point of its 320x480 picture before
// encoding, for tests that look at drawn pieces.
uint16_t JigsawSampleColour(const std::string& name, int32_t x, int32_t y);

// The raised arm of the flying-stones figure's two jump poses ("Jump01"),
// which tells them apart on the screen.
inline constexpr uint16_t kJumpArm = 0xF9E7;

}  // namespace sampledata
