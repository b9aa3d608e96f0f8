#pragma once
// The game calendar's date text, the eight-way direction between two
// screen points, and the two gift-bag kind tests the wedding gift window
// counts with. All pure.
#include <cstdint>
#include <string>

// "苍澜" Y "年" M "月" D "日" H "时" K "刻" (GBK) of a game time: 8 ticks a
// double-hour, 12 double-hours a day, 30 days a month, 12 months a year;
// year, month and day count from 1, the tick from 0, the double-hour is
// the earthly branch. The calendar counts 256 years: a tick count of year
// index 256 or more (8,847,360 ticks on) raises ERangeError.
std::string FormatGameDate(uint32_t ticks);

// The sign of each line test, as +30000, -30000 or 0, with t = tan 22.5
// degrees to five places: t*dx - dy, dx - t*dy, dx + t*dy, t*dx + dy.
int32_t TestLineSide1(int64_t dx, int64_t dy);
int32_t TestLineSide2(int64_t dx, int64_t dy);
int32_t TestLineSide3(int64_t dx, int64_t dy);
int32_t TestLineSide4(int64_t dx, int64_t dy);

// Where point 1 lies seen from point 2, 0..7: 0 up (smaller y), then
// counter-clockwise in 45-degree steps (1 up-left, 2 left, ... 6 right,
// 7 up-right). Equal points give 0. Differences outside 32 bits raise
// ERangeError.
int32_t GetDirectionSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The way a figure at point 1 faces walking towards point 2.
int32_t GetFacingDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Gift bag groups by item kind: 18..33 and 35..39; and 34 alone. Narrower
// than the role's own bag rules: kinds 40 and above fall into no group.
bool IsGiftBag3Kind(uint8_t kind);
bool IsGiftBag4Kind(uint8_t kind);
