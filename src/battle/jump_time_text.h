#pragma once
// The battle's countdown banner: the server starts it with a kind and a
// number of seconds, and the battle view shows its text for one second.
#include <cstdint>
#include <string>

#include "battle/gtime.h"

class TJumpTimeText {
 public:
  void Start(uint8_t kind, int32_t seconds);
  void Clear();
  // True for 1000 ms after a start of a kind with a text and a positive
  // time; the first call after that clears the banner.
  bool IsShowing();
  // The banner's text for kind 1; other kinds leave text as it was.
  void GetText(std::string& text) const;

  static constexpr uint32_t kShowMs = 1000;

  uint8_t Showing = 0;
  uint8_t Kind = 0;
  int32_t Seconds = 0;
  TGTime Timer;
};
