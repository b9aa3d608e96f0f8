#pragma once
// The texts over a man: name colours, life-skill titles and the label stack
// (what DrawLabels writes, line by line, so that it can be read without a
// surface).
#include <cstdint>
#include <string>
#include <vector>

class Tqel_Man;

// Labels and the flight name: red for a killer, else white, cyan or yellow
// by good and evil.
uint16_t ManNameColour(const Tqel_Man& man);
// The name over a chat bubble.
uint16_t ManBubbleNameColour(const Tqel_Man& man);
// Title n (1..110) as row text + column text (GBK); empty outside.
std::string LifeSkillTitleText(int n);

struct TManLabelLine {
  std::string Text;  // GBK
  uint8_t Style = 0;
  uint16_t Colour = 0;
  uint16_t Back = 0;
  int32_t X = 0, Y = 0;
  // A UI picture (an organisation's emblem or the top organisation's
  // banner) drawn at (X, Y) in place of a text; -1 for a text line.
  int32_t Picture = -1;
};
// The label stack of a man whose screen point is (sx, sy), top down.
std::vector<TManLabelLine> BuildLabelLines(const Tqel_Man& man, int32_t sx, int32_t sy);
// Whether the men's labels start low (cleared when the NPC list is made).
extern uint8_t qel_LowLabels;
