#pragma once
// The pictures shown over the men: emote faces "fce001".."fce028", the fight
// mark "FGT002", the face animation "ptface1", the state icons and the top
// organisation's banner (UI pictures of "pic\menu.mrg"), and the mark
// pictures of "pic\ItemNpc1.mrg", "pic\KongFu.mrg", "pic\KongFu3.mrg" and
// "pic\KongFu4.mrg" (the teleport skills' circle and bursts).
// Each is drawn so that it is told apart at a glance in a screenshot.
#include <string>
#include <vector>

#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> ManUiPictures();
// The mark archives under root (ending with '/').
void WriteManPictureArchives(const std::string& root);

// Colours a test finds again on the screen.
constexpr uint16_t kEmoteFaceColour = Rgb565(250, 210, 40);
constexpr uint16_t kMarkCColour = Rgb565(40, 200, 255);
// The pair flight's two heart pictures ("mLheart2" first, then "mLheart1").
constexpr uint16_t kFlightHeartColour1 = Rgb565(255, 40, 120);
constexpr uint16_t kFlightHeartColour2 = Rgb565(200, 0, 255);
constexpr uint16_t kMarkedListColour = Rgb565(60, 255, 60);
constexpr uint16_t kWeaponGlowColour = Rgb565(255, 200, 40);
constexpr uint16_t kGuardianColour = Rgb565(200, 60, 255);
constexpr uint16_t kFlashEffectColour = Rgb565(40, 255, 255);
constexpr uint16_t kOverlayColour = Rgb565(255, 120, 40);
constexpr uint16_t kTeleportCircleColour = Rgb565(120, 220, 255);
constexpr uint16_t kTeleportBurstColour = Rgb565(255, 250, 150);
constexpr uint16_t kUnionColour = Rgb565(255, 40, 200);

}  // namespace sampledata
