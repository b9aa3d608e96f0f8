#pragma once
// The UI pictures of headquarters 1..8 and of the extra owner: the emblems
// over the men of the organisations that hold them (the organisation list
// looks them up; the sample data draws them).
#include <array>

inline constexpr std::array<const char*, 9> kHqPictureNames = {
    "god004", "god003", "god002", "god005", "god001", "xztg001", "xztd001", "xztw001", "god006"};
