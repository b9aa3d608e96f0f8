#pragma once
// Which of the men list's shared pictures each picture drawn with a man's
// figure is, with its frame size on the world map and in element scenes.
// The sample data writes these entries in these sizes, so the one table
// serves both.
#include <cstdint>

// The shared picture groups the choices point into: "pic\king.mrg" ("king",
// "kings"), "pic\Tenth.mrg" ("1".."6") and the flash pictures ("610"..).
enum class TOverlaySource : uint8_t { King, Tenth, Flash };

struct TOverlayPictureChoice {
  TOverlaySource Source;
  int Index;       // place in the group: 0 is "king", "1" or "610"
  int32_t W, H;    // frame size; frames are stacked downwards
  int32_t Frames;  // frames the counters that pick them reach
};

namespace overlay_pictures {

// The marked lists' picture; its row follows the 4-step counter.
constexpr TOverlayPictureChoice kMarkedList{TOverlaySource::Tenth, 4, 120, 135, 4};
constexpr TOverlayPictureChoice kMarkedListScene{TOverlaySource::Tenth, 5, 160, 180, 4};
// The holders' pictures follow the counters A, B and C (5..12).
constexpr TOverlayPictureChoice kHolderA{TOverlaySource::King, 0, 240, 240, 13};
constexpr TOverlayPictureChoice kHolderB{TOverlaySource::King, 1, 240, 240, 13};
constexpr TOverlayPictureChoice kHolderC{TOverlaySource::Tenth, 0, 102, 69, 13};
constexpr TOverlayPictureChoice kHolderAScene{TOverlaySource::Tenth, 1, 206, 210, 13};
constexpr TOverlayPictureChoice kHolderBScene{TOverlaySource::Tenth, 2, 178, 194, 13};
constexpr TOverlayPictureChoice kHolderCScene{TOverlaySource::Tenth, 3, 136, 92, 13};
// The effect weapons' two glows follow the rows A (0..10) and B (0..28).
constexpr TOverlayPictureChoice kWeaponGlowA{TOverlaySource::Flash, 0, 150, 150, 11};
constexpr TOverlayPictureChoice kWeaponGlowB{TOverlaySource::Flash, 1, 200, 200, 29};
// The union first's picture follows the 16-step counter (1..16).
constexpr TOverlayPictureChoice kUnion{TOverlaySource::Flash, 2, 200, 200, 17};

}  // namespace overlay_pictures
