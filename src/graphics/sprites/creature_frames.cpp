// Creature frame limits and the two single-frame creature draws.
#include "graphics/sprites/creature_frames.h"

#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/code_ranges.h"

namespace {

using spritecodes::In;

// Creatures whose attack runs through 20 frames.
bool InListA(int32_t s) {
  static constexpr int32_t kRanges[][2] = {
      {10001, 10001}, {10014, 10014}, {10021, 10024}, {10050, 10050}, {10054, 10054},
      {10056, 10056}, {10060, 10061}, {10066, 10066}, {10071, 10071}, {10073, 10073},
      {10086, 10086}, {10089, 10089}, {10097, 10097}, {10101, 10102}, {10108, 10108},
      {10110, 10112}, {10114, 10114}, {10116, 10120}, {10126, 10128}, {10135, 10135},
      {10139, 10140}, {10142, 10143}, {10146, 10146}, {10149, 10149}, {10155, 10155},
      {10166, 10168}, {10176, 10176}, {10179, 10179}, {10189, 10191}, {10207, 10207},
      {10215, 10217}, {10219, 10219}, {10221, 10221}, {10223, 10223}, {10225, 10225},
      {10233, 10233}, {10237, 10237}, {10240, 10240}, {10253, 10254}, {10258, 10258},
      {10264, 10264}, {10271, 10271}, {10295, 10295}, {10301, 10303}, {10308, 10309},
      {10312, 10312}, {10315, 10315}, {10320, 10320}, {10327, 10327}, {10330, 10330},
      {10332, 10332}, {10335, 10335}, {10340, 10340}, {10344, 10344}, {10346, 10346},
      {10348, 10348}, {10351, 10352}, {10354, 10354}, {10356, 10356}, {10358, 10358},
      {10361, 10361}, {10365, 10365}, {10368, 10370}, {10377, 10377}, {10382, 10382},
      {10385, 10385}, {10387, 10388}, {10410, 10413}, {10415, 10415},
  };
  if (s < 10001 || s > 10415) return false;
  for (const auto& r : kRanges)
    if (In(s, r[0], r[1])) return true;
  return false;
}

bool InGroupG(int32_t s) {
  return In(s, 41051, 41054) || s == 41056 || In(s, 41292, 41294) || In(s, 41391, 41399) ||
         In(s, 44001, 44091);
}

int32_t BaseFrameCount(int32_t s, int32_t action) {
  if (action == 3) {
    if (InListA(s)) return 20;
    if (s == 10674) return 11;
    if (s == 10675) return 13;
    if (s == 10676 || s == 10677) return 14;
    if (s == 20714) return 17;
    if (InGroupG(s)) return 10;
    if (s == 44092 || s == 44095) return 19;
    if (s == 44093 || s == 44094) return 12;
    if (s == 44096) return 15;
    return 8;
  }
  if (action == 1) {
    if (s == 20712) return 12;
    if (InGroupG(s) || s == 44092) return 10;
    return 8;
  }
  if (InGroupG(s) || s == 44092 || s == 44093) return 10;
  return 8;
}

// The longer animations of 10680..10698 and 10723..10760; 0 where the
// sprite keeps the count above. These replace the count rather than reduce
// an already reduced counter again, which would cut them to 8 frames.
int32_t LongFrameCount(int32_t s, int32_t action) {
  if (!In(s, 10680, 10698) && !In(s, 10723, 10760)) return 0;
  switch (action) {
    case 3:
      if (s == 10680) return 11;
      if (In(s, 10681, 10683) || s == 10696) return 15;
      if (s == 10684 || s == 10685) return 14;
      if (s == 10686) return 12;
      if (s == 10687) return 10;
      if (s == 10693) return 9;
      if (s == 10694 || s == 10695) return 13;
      return 0;  // 8, as before; 10689 has no count of its own
    case 1:
      if (s == 10681) return 12;
      if (s == 10696) return 10;
      return 0;
    case 2:
      if (s == 10680) return 10;
      if (s == 10681) return 12;
      if (s == 10696) return 15;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

int32_t CreatureFrameCount(int32_t sprite, int32_t action) {
  const int32_t longer = LongFrameCount(sprite, action);
  return longer > 0 ? longer : BaseFrameCount(sprite, action);
}

int32_t LimitCreatureFrame(int32_t sprite, int32_t action, int32_t frame) {
  return frame % CreatureFrameCount(sprite, action);
}

void FoldCreatureActionAndDirection(int32_t sprite, int32_t& action, int32_t& direction) {
  if (In(sprite, 10664, 10667) || In(sprite, 10727, 10730)) {
    action = 2;
    direction /= 2;
  } else if (sprite == 10689 || In(sprite, 10717, 10722) || In(sprite, 10761, 10771)) {
    action = 2;
    direction /= 8;
  } else if (sprite == 42015 || sprite == 42016) {
    direction /= 2;
  }
}

Tmainrole::CreatureFound Tmainrole::FindCreatureFrames(int32_t sprite, int32_t action,
                                                       int32_t direction, int32_t& slot) {
  GetCreatureSprite(sprite, action, direction, slot);
  if (slot >= 0) return CreatureFound::Asked;
  GetCreatureSprite(sprite, 1, direction, slot);
  if (slot >= 0) return CreatureFound::Action1;
  GetCreatureSprite(sprite, 2, direction, slot);
  if (slot >= 0) return CreatureFound::Action2;
  return CreatureFound::None;
}

void Tmainrole::DrawCreatureFrame(int32_t x, int32_t y, const void* owner, int32_t sprite,
                                  int32_t action, int32_t direction, int32_t frame,
                                  Tqel_PlainPic& target, int32_t dye, int32_t checker) {
  frame = LimitCreatureFrame(sprite, action, frame);
  if (direction < 0 || direction > 7) direction = 4;
  int32_t slot = -1;
  const CreatureFound found = FindCreatureFrames(sprite, action, direction, slot);
  if (found == CreatureFound::None) return;
  if (found == CreatureFound::Action1) frame %= 8;
  const CreatureSpriteSlot& s = CreatureSlots[slot];
  if (!HoldsFrame(s, frame)) return;
  const SpriteFrameRecord& f = s.Frames[frame];
  int32_t fx = x + f.OffsetX;
  int32_t fy = y + f.OffsetY;
  // Entries drawn off their anchor in the archives.
  if (sprite == 10660) {
    fy += 20;
  } else if (sprite == 10677) {
    fx -= 10;
    fy += 20;
  } else if (sprite == 20484) {
    fy -= 20;
  } else if (sprite == 42103) {
    fy += 32;
  } else if (sprite == 42105) {
    fy += 13;
  } else if (In(sprite, 65006, 65009)) {
    fy -= 15;
  }
  Expander.DrawFrame(s.Serial, frame, false, fx, fy, checker, f.Width, f.Height,
                     s.FramePixels[frame], s.Palette.data(), dye, owner, target);
}

void Tmainrole::DrawCreatureFrameSmall(int32_t x, int32_t y, const void* owner, int32_t sprite,
                                       int32_t action, int32_t direction, int32_t frame,
                                       Tqel_PlainPic& target, int32_t dye, int32_t checker) {
  frame = LimitCreatureFrame(sprite, action, frame);
  if (direction < 0 || direction > 7) direction = 4;
  y -= 39;
  ApplySpriteRules(x, y, sprite, SpriteSize::ThreeQuarter, frame, direction, action);
  int32_t slot = -1;
  const CreatureFound found = FindCreatureFrames(sprite, action, direction, slot);
  if (found == CreatureFound::None) return;
  if (found == CreatureFound::Action1) frame %= 8;
  const CreatureSpriteSlot& s = CreatureSlots[slot];
  if (!HoldsFrame(s, frame)) return;
  const SpriteFrameRecord& f = s.Frames[frame];
  int32_t fx = x + ThreeQuartersOf(f.OffsetX);
  int32_t fy = y + ThreeQuartersOf(f.OffsetY);
  if (sprite == 10660) {
    fy += 10;
  } else if (sprite == 10677) {
    fx -= 5;
    fy += 10;
  } else if (sprite == 42103) {
    fy += 32;
  } else if (sprite == 42105) {
    fy += 13;
  }
  Expander.DrawFrame(s.Serial, frame, true, fx, fy, checker, f.Width, f.Height,
                     s.FramePixels[frame], s.Palette.data(), dye, owner, target);
}
