#include "sampledata/sprite_writers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/record_bytes.h"

namespace sampledata {
namespace {

void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A picture of palette indices with a few drawing helpers.
struct Canvas {
  int w, h;
  int ox = 0, oy = 0;  // where the drawing helpers' origin lies on the picture
  std::string px;
  Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height), 0) {}
  void Set(int x, int y, uint8_t i) {
    x += ox;
    y += oy;
    if (x >= 0 && y >= 0 && x < w && y < h)
      px[static_cast<size_t>(y * w + x)] = static_cast<char>(i);
  }
  uint8_t At(int x, int y) const {  // on the picture, without the origin
    return x >= 0 && y >= 0 && x < w && y < h
               ? static_cast<uint8_t>(px[static_cast<size_t>(y * w + x)])
               : 0;
  }
  void Rect(int x0, int y0, int x1, int y1, uint8_t i) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, i);
  }
  void Ellipse(int cx, int cy, int rx, int ry, uint8_t i) {
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x) {
        const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
        if (dx * dx + dy * dy <= 1.0) Set(x, y, i);
      }
  }
  void Line(int x0, int y0, int x1, int y1, int thick, uint8_t i) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int s = 0; s <= steps; ++s) {
      const int x = x0 + (x1 - x0) * s / steps, y = y0 + (y1 - y0) * s / steps;
      Rect(x - thick / 2, y - thick / 2, x - thick / 2 + thick, y - thick / 2 + thick, i);
    }
  }
  // Index 1 around every drawn area: the dark outline of the figures.
  void Outline() {
    std::string out = px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) == 0 &&
            (At(x - 1, y) > 1 || At(x + 1, y) > 1 || At(x, y - 1) > 1 || At(x, y + 1) > 1))
          out[static_cast<size_t>(y * w + x)] = 1;
    px = out;
  }
  void Mirror() {
    for (int y = 0; y < h; ++y) {
      const auto row = px.begin() + static_cast<std::ptrdiff_t>(y * w);
      std::reverse(row, row + w);
    }
  }
};

SpriteFrameSpec Frame(const Canvas& c, int anchorX, int anchorY) {
  SpriteFrameSpec f;
  f.OffsetX = static_cast<int16_t>(-anchorX);
  f.OffsetY = static_cast<int16_t>(-anchorY);
  f.Width = static_cast<uint16_t>(c.w);
  f.Height = static_cast<uint16_t>(c.h);
  f.Pixels = c.px;
  return f;
}

// Horizontal facing of a direction (0 up, 1 up-left, 2 left, ... 4 down,
// ... 7 up-right): -1, 0 or +1.
int Facing(int direction) {
  static constexpr int kFacing[8] = {0, -1, -1, -1, 0, 1, 1, 1};
  return kFacing[direction];
}

// Leg swing of frame k of a walk (action 2) with p frames; the other actions
// stand on both feet.
int Swing(int action, int k, int p) {
  if (action != 2) return 0;
  return static_cast<int>(std::lround(5 * std::sin(6.2832 * k / p)));
}

// The stance's breathing: the bent arms rise and sink by up to 2 pixels.
int Breath(int action, int k, int p) {
  if (action != 3) return 0;
  return static_cast<int>(std::lround(2 * std::sin(6.2832 * k / p)));
}

constexpr int kFigW = 56, kFigH = 96, kAnchorX = 28, kAnchorY = 92;

// The player figure draws hold a figure's anchor 56 pixels above the point
// they are given at full size, and 42 at three quarters, and the point they
// are given is the man's feet: a man's frames put his feet this far below
// their anchor, so that he stands on his point on the map, on his cell's
// centre in a battle (his legs over the cell he holds, where the battle's
// hit test looks for him) and on the spot a window draws him at.
constexpr int kManFeetBelowAnchor = 56;

// A frame of a man's body, shadow, equipment or mount, whose feet lie at
// (anchorX, anchorY) on its canvas.
SpriteFrameSpec ManFrame(const Canvas& c, int anchorX, int anchorY) {
  return Frame(c, anchorX, anchorY - kManFeetBelowAnchor);
}
// Frames a direction of the figures' actions: standing, the walk, the stance
// and the punch, kick and raised weapon that the role creation preview plays
// through (8 standing frames, as many as a standing man cycles through; 12
// of walk and stance, 15 of each pose).
constexpr int kFramesPerAction[7] = {0, 8, 12, 12, 15, 15, 15};
// The creatures keep their short loops.
constexpr int kCreatureFramesPerAction[4] = {0, 2, 4, 3};

bool IsPose(int action) {
  return action >= 4;
}

struct Point {
  int x, y;
};

// Joints of the figure canvas.
constexpr Point kRightShoulder{40, 30}, kLeftShoulder{16, 30};
constexpr Point kRightHip{32, 58}, kLeftHip{23, 58};

// Where the hands and feet of a pose lie at frame k of p, drawn facing right
// on the figure canvas (a foot is the centre of its shoe).
struct Pose {
  Point rightHand, leftHand, rightFoot, leftFoot;
};

Pose MartialPose(int action, int k, int p) {
  // Out to the pose's height in the middle frame and back.
  const double e = std::sin(3.14159265 * k / (p - 1));
  const auto toward = [e](Point from, Point to) {
    return Point{static_cast<int>(std::lround(from.x + (to.x - from.x) * e)),
                 static_cast<int>(std::lround(from.y + (to.y - from.y) * e))};
  };
  switch (action) {
    case 4:  // a punch from the hip, the other fist held up in guard
      return {toward({44, 46}, {64, 31}), {10, 38}, {40, 88}, {16, 88}};
    case 5:  // a side kick with both fists up
      return {{46, 34}, {10, 34}, toward({34, 88}, {62, 50}), {20, 88}};
    default: {  // the right arm swept from hanging up over the head
      const double a = 2.9 * e;
      const Point hand{kRightShoulder.x + static_cast<int>(std::lround(22 * std::sin(a))),
                       kRightShoulder.y + static_cast<int>(std::lround(22 * std::cos(a)))};
      return {hand, {16, 52}, {36, 88}, {20, 88}};
    }
  }
}

// The poses reach out of the figure canvas (a fist, a foot, a blade over the
// head): they are drawn on a wider one and cut to what they cover.
constexpr int kPoseMarginX = 48, kPoseMarginY = 40;

Canvas PoseCanvas() {
  Canvas c(kFigW + 2 * kPoseMarginX, kFigH + kPoseMarginY);
  c.ox = kPoseMarginX;
  c.oy = kPoseMarginY;
  return c;
}

// Outlines a pose, mirrors it for the directions that face left (poses are
// drawn facing right) and cuts it to its drawn area, anchored at the feet.
SpriteFrameSpec PoseFrame(Canvas& c, int direction) {
  c.Outline();
  int anchorX = kPoseMarginX + kAnchorX;
  const int anchorY = kPoseMarginY + kAnchorY;
  if (Facing(direction) < 0) {
    c.Mirror();
    anchorX = c.w - anchorX;  // keeps the body's middle over the same pixel
  }
  int left = c.w, top = c.h, right = -1, bottom = -1;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (c.At(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return Frame(Canvas(1, 1), 0, 0);
  Canvas cut(right - left + 1, bottom - top + 1);
  for (int y = 0; y < cut.h; ++y)
    for (int x = 0; x < cut.w; ++x) cut.Set(x, y, c.At(left + x, top + y));
  return ManFrame(cut, anchorX - left, anchorY - top);
}

void Limb(Canvas& c, Point from, Point to, int thick, uint8_t i) {
  c.Line(from.x, from.y, to.x, to.y, thick, i);
}

// Head, hair and eyes; facing is the head's horizontal turn (-1, 0, +1).
void DrawHead(Canvas& c, bool female, int direction, int facing) {
  c.Ellipse(28 + facing, 15, 9, 10, 2);
  c.Ellipse(28 + facing, 10, 10, 6, 3);
  // Direction 0 walks away from the viewer: the back of the head, no eyes.
  if (female) c.Rect(18, 10, 38, 34 + 4 * (direction == 0), 3);
  if (direction != 0) {
    const int ex = 28 + 3 * facing;
    c.Set(ex - 3, 16, 7);
    c.Set(ex + 3, 16, 7);
  }
}

void DrawPoseBody(Canvas& c, bool female, int action, int direction, int k, int p) {
  const Pose s = MartialPose(action, k, p);
  for (const auto& [hip, foot] : {std::pair{kLeftHip, s.leftFoot}, {kRightHip, s.rightFoot}}) {
    Limb(c, hip, {foot.x, foot.y - 2}, 7, 5);
    c.Rect(foot.x - 5, foot.y - 2, foot.x + 5, foot.y + 3, 6);
  }
  c.Rect(18, 26, 38, 58, 4);
  for (const auto& [shoulder, hand] :
       {std::pair{kLeftShoulder, s.leftHand}, {kRightShoulder, s.rightHand}}) {
    Limb(c, shoulder, hand, 5, 2);
    c.Ellipse(hand.x, hand.y, 3, 3, 2);
  }
  // A pose facing left is drawn facing right and mirrored.
  DrawHead(c, female, direction, std::abs(Facing(direction)));
}

// Body indices: 1 outline, 2 skin, 3 hair, 4 shirt, 5 trousers, 6 shoes, 7 eyes.
// Figures differ in hair and trouser colours.
struct FigureLook {
  int hair[3];
  int trousers[3];
};

// The body colours of a figure, by the indices above.
SpritePalette BodyPalette(const FigureLook& look) {
  SpritePalette pal{};
  pal[1] = Rgb565(24, 16, 16);
  pal[2] = Rgb565(232, 188, 150);
  pal[3] = Rgb565(look.hair[0], look.hair[1], look.hair[2]);
  pal[4] = Rgb565(220, 214, 196);
  pal[5] = Rgb565(look.trousers[0], look.trousers[1], look.trousers[2]);
  pal[6] = Rgb565(50, 36, 28);
  pal[7] = Rgb565(10, 10, 10);
  return pal;
}

std::string BodyEntry(bool female, int action, const FigureLook& look) {
  const SpritePalette pal = BodyPalette(look);
  std::vector<SpriteFrameSpec> frames;
  const int p = kFramesPerAction[action];
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < p; ++k) {
      if (IsPose(action)) {
        Canvas c = PoseCanvas();
        DrawPoseBody(c, female, action, d, k, p);
        frames.push_back(PoseFrame(c, d));
        continue;
      }
      Canvas c(kFigW, kFigH);
      const int sw = Swing(action, k, p);
      const int bent = Breath(action, k, p);
      c.Rect(20, 56, 27, 86 + sw / 2, 5);  // legs
      c.Rect(29, 56, 36, 86 - sw / 2, 5);
      c.Rect(18 + sw, 86 + sw / 2, 27 + sw, 91, 6);
      c.Rect(29 - sw, 86 - sw / 2, 38 - sw, 91, 6);
      c.Rect(18, 26, 38, 58, 4);  // torso and arms
      c.Rect(13, 28, 18, 52 - (action == 3 ? 10 + bent : 0), 2);
      c.Rect(38, 28, 43, 52 - (action == 3 ? 14 + bent : 0), 2);
      DrawHead(c, female, d, Facing(d));
      c.Outline();
      frames.push_back(ManFrame(c, kAnchorX, kAnchorY));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

// A man on his horse (the map's riding pictures 8, walking, and 9,
// standing): the horse side-on toward the direction it faces, the rider
// sitting on its back. Index 8 is the horse's coat, 6 its hooves and mane.
std::string RiderEntry(bool female, int action, const FigureLook& look) {
  SpritePalette pal = BodyPalette(look);
  pal[8] = Rgb565(150, 92, 48);
  constexpr int kW = 96, kH = 124, kAx = 48, kAy = 120;
  std::vector<SpriteFrameSpec> frames;
  constexpr int kRideFrames = 8;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < kRideFrames; ++k) {
      Canvas c(kW, kH);
      const int sw = action == 8 ? Swing(2, k, kRideFrames) : 0;
      const int f = Facing(d) == 0 ? 1 : Facing(d);
      for (int leg = 0; leg < 4; ++leg) {
        const int lx = 26 + 14 * leg;
        const int lift = (leg % 2 ? sw : -sw) / 2;
        c.Rect(lx, 86, lx + 6, 116 + lift, 8);
        c.Rect(lx - 1, 114 + lift, lx + 7, 120 + lift, 6);
      }
      c.Ellipse(48, 80, 30, 14, 8);                      // the body
      c.Line(48 + 24 * f, 74, 48 + 36 * f, 54, 8, 8);    // the neck
      c.Ellipse(48 + 40 * f, 52, 8, 6, 8);               // the head
      c.Line(48 + 30 * f, 58, 48 + 22 * f, 72, 3, 6);    // the mane
      c.Line(48 - 28 * f, 74, 48 - 36 * f, 96, 3, 6);    // the tail
      // The rider: legs astride, torso and arms, the head of the figures.
      c.Rect(40, 62, 47, 90, 5);
      c.Rect(50, 62, 57, 90, 5);
      c.Rect(38, 30, 58, 66, 4);
      c.Rect(33, 32, 38, 58, 2);
      c.Rect(58, 32, 63, 58, 2);
      c.ox = 20;
      DrawHead(c, female, d, Facing(d));
      c.ox = 0;
      c.Outline();
      frames.push_back(ManFrame(c, kAx, kAy));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

// The shadow under a horse and its rider.
std::string RiderShadowEntry() {
  std::vector<SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 8; ++k) {
      Canvas c(80, 14);
      c.Ellipse(40, 7, 36, 6, 1);
      frames.push_back(ManFrame(c, 40, 7));
    }
  SpritePalette pal{};
  pal[1] = Rgb565(20, 30, 20);
  return EncodeSpriteCpEntry(pal, frames);
}

std::string ShadowEntry(int action) {
  SpritePalette pal{};
  pal[1] = Rgb565(16, 16, 16);
  std::vector<SpriteFrameSpec> frames;
  const int p = kFramesPerAction[action];
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < p; ++k) {
      Canvas c(40, 14);
      c.Ellipse(20, 7, 18 - std::abs(Swing(action, k, p)) / 2, 5, 1);
      frames.push_back(ManFrame(c, 20, 8));
    }
  return EncodeSpriteCpEntry(pal, frames);
}

// The robe of a pose: its sleeves follow the upper arms, its hem opens
// over a kick.
void DrawPoseRobe(Canvas& c, int action, int k, int p) {
  const Pose s = MartialPose(action, k, p);
  const int spread = std::max(0, s.rightFoot.x - 34) / 3;
  c.Rect(17, 25, 39, 70, 2);
  c.Rect(17, 60, 39 + spread, 72, 3);
  c.Rect(17, 44, 39, 47, 5);
  c.Rect(27, 25, 29, 44, 4);
  for (const auto& [shoulder, hand] :
       {std::pair{kLeftShoulder, s.leftHand}, {kRightShoulder, s.rightHand}})
    Limb(c, {shoulder.x, shoulder.y - 1},
         {shoulder.x + (hand.x - shoulder.x) * 2 / 5, shoulder.y + (hand.y - shoulder.y) * 2 / 5},
         7, 3);
}

// The blade of a pose goes on from the right arm (thrust, raised), or stands
// up from the fist in the kick's guard.
void DrawPoseWeapon(Canvas& c, int action, int k, int p) {
  const Point hand = MartialPose(action, k, p).rightHand;
  double dx = hand.x - kRightShoulder.x, dy = hand.y - kRightShoulder.y;
  if (action == 5) dx = 1, dy = -3;
  const double length = std::hypot(dx, dy);
  dx /= length;
  dy /= length;
  const auto along = [&](double t, double across) {
    return Point{static_cast<int>(std::lround(hand.x + dx * t - dy * across)),
                 static_cast<int>(std::lround(hand.y + dy * t + dx * across))};
  };
  Limb(c, along(4, 0), along(34, 0), 2, 4);
  Limb(c, along(4, -4), along(4, 4), 3, 3);
}

// Part indices 2..5 are the part palette's shades (1 the outline).
std::string PartEntry(bool weapon, int action) {
  SpritePalette dropped{};  // parts are coloured by the part palette files
  std::vector<SpriteFrameSpec> frames;
  const int p = kFramesPerAction[action];
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < p; ++k) {
      if (IsPose(action)) {
        Canvas c = PoseCanvas();
        if (weapon)
          DrawPoseWeapon(c, action, k, p);
        else
          DrawPoseRobe(c, action, k, p);
        frames.push_back(PoseFrame(c, d));
        continue;
      }
      Canvas c(kFigW, kFigH);
      const int bent = Breath(action, k, p);
      if (weapon) {
        const int lift = action == 3 ? 14 + bent : 0;
        // The tip sways with the stride (and between the two standing frames).
        const int sway = action == 1 ? 4 * (k % 2) : std::abs(Swing(action, k, p)) * 4 / 5;
        c.Line(41, 50 - lift, 52, 18 - lift - sway, 2, 4);
        c.Rect(38, 48 - lift, 46, 51 - lift, 3);
      } else {
        const int sw = Swing(action, k, p);
        c.Rect(17, 25, 39, 70, 2);  // robe
        c.Rect(17 - sw / 2, 60, 39 + sw / 2, 72, 3);
        c.Rect(17, 44, 39, 47, 5);  // belt
        c.Rect(27, 25, 29, 44, 4);
        c.Rect(12, 27, 18, 40, 3);  // sleeves
        c.Rect(38, 27, 44, 40 - (action == 3 ? 8 + bent : 0), 3);
      }
      c.Outline();
      frames.push_back(ManFrame(c, kAnchorX, kAnchorY));
    }
  return EncodeSpriteCpEntry(dropped, frames);
}

std::array<SpritePalette, 6> PartPalettes(bool weapon) {
  static constexpr int kHues[6][3] = {{60, 90, 170},  {170, 40, 40},  {40, 130, 60},
                                      {200, 170, 60}, {110, 60, 150}, {90, 90, 90}};
  std::array<SpritePalette, 6> out{};
  for (int v = 0; v < 6; ++v) {
    SpritePalette& p = out[v];
    p[1] = Rgb565(20, 16, 16);
    if (weapon) {
      p[3] = Rgb565(120, 80, 40);
      p[4] = Rgb565(200 - 10 * v, 210, 220);
    } else {
      const int* h = kHues[v];
      p[2] = Rgb565(h[0], h[1], h[2]);
      p[3] = Rgb565(h[0] * 3 / 4, h[1] * 3 / 4, h[2] * 3 / 4);
      p[4] = Rgb565(std::min(255, h[0] + 60), std::min(255, h[1] + 60), std::min(255, h[2] + 60));
      p[5] = Rgb565(60, 40, 20);
    }
  }
  return out;
}

// The creature draws hold a figure's anchor 52 pixels above the point they
// are given at full size, and 51 at three quarters. A beast's feet lie this
// far below its anchor: on the map, drawn at three quarters, it stands on
// its point; in a battle, drawn full size on its cell's centre, its body
// lies on that cell, where the battle's hit test looks for the unit, and
// its feet on the cell's lower corner.
constexpr int kBeastFeetBelowAnchor = 68;

// A four-legged creature or a robed townsman, coloured by its number.
std::string CreatureEntry(int32_t sprite, int action) {
  // The holy beasts stand on their altars in action 3 at frame 10 of
  // their long idle cycle.
  const bool holyBeast = (sprite >= 41051 && sprite <= 41056) || sprite == 44008;
  const bool beast = sprite == 10100 || sprite == 10598 || holyBeast;
  // The nursery's children walk inside the visiting window, which steps the
  // frame through the client's whole cycle of eight: a shorter walk would
  // leave the window's playground empty on six frames of every eight.
  const bool playsInWindow = sprite >= 10590 && sprite <= 10596;
  SpritePalette pal{};
  const int tone = static_cast<int>(sprite * 37 % 160);
  pal[1] = Rgb565(20, 16, 16);
  pal[2] = Rgb565(80 + tone / 2, 60 + tone / 3, 40 + tone / 4);
  pal[3] = Rgb565(232, 188, 150);
  pal[4] = Rgb565(60 + tone, 120, 200 - tone);
  pal[5] = Rgb565(30, 30, 30);
  std::vector<SpriteFrameSpec> frames;
  // A beast walks through the client's whole cycle of eight frames, so that
  // a wandering or chasing monster shows in every frame of its walk.
  const int p = action == 4 ? 1
                : holyBeast ? 12
                : (beast || playsInWindow) && action == 1
                    ? 8
                    : kCreatureFramesPerAction[std::min(action, 3)];
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < p; ++k) {
      const int sw = action == 4 ? 0 : Swing(2, k, std::max(p, 2));
      if (beast) {
        Canvas c(72, 56);
        const int f = Facing(d) == 0 ? 1 : Facing(d);
        c.Ellipse(36, 30, 22, 11, 2);
        for (int leg = 0; leg < 4; ++leg)
          c.Rect(20 + 10 * leg, 36, 24 + 10 * leg, 50 + (leg % 2 ? sw : -sw) / 2, 2);
        c.Ellipse(36 + 22 * f, 20, 9, 8, 2);
        c.Set(36 + 25 * f, 18, 5);
        if (action == 4) c.Rect(0, 0, 72, 56, 0), c.Ellipse(36, 44, 24, 8, 2);
        c.Outline();
        frames.push_back(Frame(c, 36, 52 - kBeastFeetBelowAnchor));
      } else {
        Canvas c(kFigW, kFigH);
        c.Rect(18, 26, 38, 88, 4);
        c.Rect(20 + sw, 86, 27 + sw, 91, 5);
        c.Rect(29 - sw, 86, 36 - sw, 91, 5);
        c.Ellipse(28 + Facing(d), 15, 9, 10, 3);
        c.Ellipse(28 + Facing(d), 9, 10, 5, 2);
        c.Outline();
        frames.push_back(Frame(c, kAnchorX, kAnchorY));
      }
    }
  return EncodeSpriteCpEntry(pal, frames);
}

// The round ground shadow laid under walking creatures (sprite 65005,
// action 4): one frame a direction, centred under the figure's feet where
// the creature draws put it (4 pixels left of and 16 below its own anchor).
std::string GroundShadowEntry() {
  SpritePalette pal{};
  pal[1] = Rgb565(16, 16, 16);
  std::vector<SpriteFrameSpec> frames;
  for (int d = 0; d < 8; ++d) {
    Canvas c(40, 14);
    c.Ellipse(20, 7, 18, 5, 1);
    frames.push_back(Frame(c, 16, -9));
  }
  return EncodeSpriteCpEntry(pal, frames);
}

std::string Decimal(int v) {
  return std::to_string(v);
}

}  // namespace

std::string EncodeSpriteCpEntry(const SpritePalette& palette,
                                const std::vector<SpriteFrameSpec>& frames) {
  std::string out;
  Put32(out, static_cast<uint32_t>(frames.size()));
  for (uint16_t c : palette) Put16(out, c);
  std::string packed;
  std::string records;
  for (const SpriteFrameSpec& f : frames) {
    packed += LzssEncode(f.Pixels, LzssHeader::kWithout);
    Put16(records, static_cast<uint16_t>(f.OffsetX));
    Put16(records, static_cast<uint16_t>(f.OffsetY));
    Put16(records, f.Width);
    Put16(records, f.Height);
    Put32(records, static_cast<uint32_t>(packed.size()));
  }
  return out + records + packed;
}

std::string EncodePartPaletteRecord(const std::string& name,
                                    const std::array<SpritePalette, 6>& palettes) {
  std::string out(7, '\0');
  const size_t n = std::min<size_t>(name.size(), 6);
  out[0] = static_cast<char>(n);
  std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), out.begin() + 1);
  for (const SpritePalette& p : palettes)
    for (uint16_t c : p) Put16(out, c);
  return out;
}

void WriteSpriteFiles(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  std::filesystem::create_directories(base + "role");
  std::filesystem::create_directories(base + "pic");

  // Every figure the role creation form offers (1..8 without 5, 128..134
  // without 131) and 131, the test server's returning veteran: archive, body
  // and shadow bases, part entry prefix, palette file and palette prefix,
  // and a look of its own.
  struct Figure {
    const char* archive;
    const char* body;
    const char* shadow;
    const char* prefix;
    const char* palFile;
    const char* palPrefix;
    bool female;
    FigureLook look;
  };
  const Figure figures[] = {
      {"role/boy01.mrg",
       "role\\m10000.cp",
       "role\\b10s.cp",
       "role\\m1",
       "role/boy01.pal",
       "M1",
       false,
       {{30, 30, 40}, {60, 60, 90}}},
      {"role/boy02.mrg",
       "role\\m20000.cp",
       "role\\b20s.cp",
       "role\\m2",
       "role/boy02.pal",
       "M2",
       false,
       {{140, 140, 150}, {60, 60, 90}}},
      {"role/boy03.mrg",
       "role\\m30000.cp",
       "role\\b30s.cp",
       "role\\m3",
       "role/boy03.pal",
       "M3",
       false,
       {{90, 50, 20}, {40, 90, 60}}},
      {"role/boy04.mrg",
       "role\\m40000.cp",
       "role\\b40s.cp",
       "role\\m4",
       "role/boy04.pal",
       "M4",
       false,
       {{20, 20, 20}, {120, 50, 40}}},
      {"role/boy06.mrg",
       "role\\m60000.cp",
       "role\\b60s.cp",
       "role\\m6",
       "role/boy06.pal",
       "M6",
       false,
       {{200, 200, 210}, {70, 50, 30}}},
      {"role/boy07.mrg",
       "role\\m70000.cp",
       "role\\b70s.cp",
       "role\\m7",
       "role/boy07.pal",
       "M7",
       false,
       {{150, 80, 30}, {30, 40, 60}}},
      {"role/boy08.mrg",
       "role\\m80000.cp",
       "role\\b80s.cp",
       "role\\m8",
       "role/boy08.pal",
       "M8",
       false,
       {{60, 40, 30}, {110, 110, 120}}},
      {"role/girl.mrg",
       "role\\g10000.cp",
       "role\\g10s.cp",
       "role\\g1",
       "role/girl.pal",
       "G1",
       true,
       {{40, 24, 20}, {150, 60, 80}}},
      {"role/girl02.mrg",
       "role\\g20000.cp",
       "role\\g20s.cp",
       "role\\g2",
       "role/girl2.pal",
       "G2",
       true,
       {{110, 60, 30}, {60, 110, 160}}},
      {"role/girl03.mrg",
       "role\\g30000.cp",
       "role\\g30s.cp",
       "role\\g3",
       "role/girl3.pal",
       "G3",
       true,
       {{20, 16, 16}, {90, 140, 80}}},
      {"role/girl04.mrg",
       "role\\g40000.cp",
       "role\\g40s.cp",
       "role\\g4",
       "role/girl04.pal",
       "G4",
       true,
       {{50, 30, 30}, {150, 40, 40}}},
      {"role/girl05.mrg",
       "role\\g50000.cp",
       "role\\g50s.cp",
       "role\\g5",
       "role/girl05.pal",
       "G5",
       true,
       {{170, 110, 50}, {130, 70, 150}}},
      {"role/girl06.mrg",
       "role\\g60000.cp",
       "role\\g60s.cp",
       "role\\g6",
       "role/girl06.pal",
       "G6",
       true,
       {{70, 30, 20}, {200, 150, 60}}},
      {"role/girl07.mrg",
       "role\\g70000.cp",
       "role\\g70s.cp",
       "role\\g7",
       "role/girl07.pal",
       "G7",
       true,
       {{30, 30, 50}, {180, 60, 50}}},
  };
  // The figures that ride (1..5 and 128..131) take their riding pictures
  // from one archive of their own.
  std::vector<MrgEntryData> riders;
  const std::string riderArchives[] = {"role/boy01.mrg",  "role/boy02.mrg",  "role/boy03.mrg",
                                       "role/boy04.mrg",  "role/boy05.mrg",  "role/girl.mrg",
                                       "role/girl02.mrg", "role/girl03.mrg", "role/girl04.mrg"};
  for (const Figure& f : figures) {
    if (std::find(std::begin(riderArchives), std::end(riderArchives), f.archive) !=
        std::end(riderArchives))
      for (int action : {8, 9}) {
        riders.push_back({f.body + Decimal(action), RiderEntry(f.female, action, f.look)});
        riders.push_back({f.shadow + Decimal(action), RiderShadowEntry()});
      }
    std::vector<MrgEntryData> entries;
    for (int action = 1; action <= 6; ++action) {
      entries.push_back({f.body + Decimal(action), BodyEntry(f.female, action, f.look)});
      entries.push_back({f.shadow + Decimal(action), ShadowEntry(action)});
      entries.push_back(
          {std::string(f.prefix) + "MA01.cp" + Decimal(action), PartEntry(false, action)});
      entries.push_back(
          {std::string(f.prefix) + "WA01.cp" + Decimal(action), PartEntry(true, action)});
    }
    // The map shows a standing man with action picture 7: the standing pose
    // again under that number.
    constexpr int kMapStanding = 7;
    entries.push_back({f.body + Decimal(kMapStanding), BodyEntry(f.female, 1, f.look)});
    entries.push_back({f.shadow + Decimal(kMapStanding), ShadowEntry(1)});
    entries.push_back(
        {std::string(f.prefix) + "MA01.cp" + Decimal(kMapStanding), PartEntry(false, 1)});
    entries.push_back(
        {std::string(f.prefix) + "WA01.cp" + Decimal(kMapStanding), PartEntry(true, 1)});
    WriteMrg(base + f.archive, entries);
    WriteFile(base + f.palFile,
              EncodePartPaletteRecord(std::string(f.palPrefix) + "MA01", PartPalettes(false)) +
                  EncodePartPaletteRecord(std::string(f.palPrefix) + "WA01", PartPalettes(true)));
  }

  WriteMrg(base + "role/Horse.mrg", riders);

  // Creatures, spread so that the archive search order matters.
  struct Creatures {
    const char* archive;
    std::vector<int32_t> sprites;
  };
  const Creatures creatures[] = {
      {"role/NPC.mrg", {10001, 10002, 10003}},
      {"role/NPC02.mrg", {10010, 10011}},
      {"role/npc11.mrg", {10100}},
      // The merchant forms (figures 11..18 and 138..145) are these sprites.
      {"role/npc12.mrg",
       {10598, 10599, 10600, 10601, 10602, 10603, 10604, 10605, 10606, 10607, 10608, 10609, 10610,
        10611, 10612, 10613,
        // The nursery's children, boys and girls of stages 1 to 4.
        10590, 10591, 10592, 10593, 10594, 10595, 10596}},
      // Escort carts, escortees, the ten mercenaries and the six horses.
      {"role/npc15.mrg",
       {42101, 42102, 10517, 10382, 10398, 10136, 10020, 10215, 10317, 10320, 10238,
        10291, 10078, 10386, 10058, 20581, 20582, 20583, 20584, 20585, 20586}},
      // The race's two computer runners (the lanterns have their own
      // archive, race_lantern_writer.h).
      {"role/npc18.mrg", {20708, 20709}},
      // The headquarters' holy beasts on their altars: the figures of the
      // beasts never upgraded, and the one the test server upgrades
      // (slot 1, branch 2, level 3).
      {"role/npc20.mrg", {41051, 41052, 41053, 41054, 41056, 44008}},
  };
  for (const Creatures& c : creatures) {
    std::vector<MrgEntryData> entries;
    for (int32_t sprite : c.sprites) {
      static const char* const kSuffix[] = {"w", "s", "a", ""};
      for (int action = 1; action <= 4; ++action)
        entries.push_back({"role\\" + Decimal(sprite) + kSuffix[action - 1] + ".cp",
                           CreatureEntry(sprite, action)});
    }
    if (c.sprites.front() == 10001) entries.push_back({"role\\65005.cp", GroundShadowEntry()});
    WriteMrg(base + c.archive, entries);
  }
}

}  // namespace sampledata
