#include "features/tablegames/hobb/shark_unit.h"

#include <algorithm>
#include <cmath>

#include "features/tablegames/hobb/hobb_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"

namespace {

// Modes 6 and 8 step at most this often.
constexpr uint32_t kRaceStepMs = 30;
// The scroll wraps this far outside the field.
constexpr int32_t kScrollMargin = 12;

// Toward zero; a step out of any sensible range (a speed from the server
// may be anything) is held within it, and not-a-number takes no step.
int32_t Trunc(double v) {
  if (!(v == v)) return 0;
  return static_cast<int32_t>(std::clamp(v, -1e6, 1e6));
}

}  // namespace

THobb_GameUnit::THobb_GameUnit(const std::string& picture, int32_t frameCount,
                               const THobbField* owner)
    : Owner(owner), FrameCount(static_cast<uint8_t>(std::clamp(frameCount, 1, 255))) {
  if (!picture.empty()) LoadPicture(picture);
  LastFrameTime = qel_NowTime;
}

THobb_GameUnit::~THobb_GameUnit() = default;

void THobb_GameUnit::LoadPicture(const std::string& name) {
  FPicture = hobb::HobbPicture(Owner ? Owner->Archive : nullptr, name);
}

void THobb_GameUnit::Init(int32_t x, int32_t y, int32_t width, int32_t height, int32_t speed,
                          uint8_t mode) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  Src = plat::TRect{0, 0, width, height};
  PosX = x + width / 2;
  PosY = y + height / 2;
  TargetX = PosX;
  TargetY = PosY;
  Speed = speed;
  Mode = mode;
  FSecond = mode == 1;
  Visible = true;
}

void THobb_GameUnit::Spawn(int32_t x, int32_t y, const std::string& picture, int32_t speed,
                           int32_t width, int32_t height) {
  X = PosX = x;
  Y = PosY = y;
  Width = width;
  Height = height;
  Src = plat::TRect{0, 0, width, height};
  LoadPicture(picture);
  Speed = speed;
  if (Owner && Owner->Owner == THobbField::Feeding)
    TargetY = Owner->B - height;
  else if (Owner)
    TargetX = Owner->R - width;
  Visible = true;
  Stopped = false;
}

void THobb_GameUnit::Launch(int32_t x, int32_t y, int32_t speed) {
  X = PosX = x;
  Y = PosY = y;
  if (Owner && Owner->Owner == THobbField::Race) {
    PosX = x + Width / 2;
    TargetY = y;
  }
  if (Owner && Owner->Owner == THobbField::Training) TargetX = Owner->R - Width;
  Speed = speed;
  Visible = true;
  Stopped = false;
}

void THobb_GameUnit::Update() {
  if (Mode == 7 && Frame + 1 >= FrameCount) return;
  if (qel_NowTime - LastFrameTime > FrameInterval) {
    Frame = static_cast<uint8_t>((Frame + 1) % FrameCount);
    LastFrameTime = qel_NowTime;
  }
  if ((Mode == 6 || Mode == 8) && qel_NowTime - LastStepTime < kRaceStepMs) return;
  if (Stopped) return;
  switch (Mode) {
    case 1:
      Scroll();
      break;
    case 2:
      CrossH();
      break;
    case 3:
      Follow(false);
      break;
    case 4:
      CrossV();
      break;
    case 5:
      Follow(true);
      break;
    case 6:
      LastStepTime = qel_NowTime;
      Race();
      break;
    case 8:
      LastStepTime = qel_NowTime;
      Buoy();
      break;
    default:
      break;
  }
}

// The water strip scrolls right and wraps: the first part is drawn at the
// counter, cut at the right edge; the second fills the gap on the left
// with the strip's last pixels.
void THobb_GameUnit::Scroll() {
  if (!Owner) return;
  const int32_t l = Owner->L - kScrollMargin, r = Owner->R + kScrollMargin;
  PosX += Speed;
  TargetX += Speed;
  if (TargetX > r || TargetX < l) TargetX = l + (TargetX - l) % std::max(1, r - l);
  if (TargetX < l) TargetX += r - l;
  X = TargetX;
  Src = plat::TRect{0, 0, std::clamp(Owner->R - TargetX, 0, Width), Height};
  const int32_t gap = std::clamp(TargetX - Owner->L, 0, Width);
  SecondX = Owner->L;
  Src2 = plat::TRect{Width - gap, 0, Width, Height};
}

void THobb_GameUnit::CrossH() {
  if (!Owner) return;
  PosX += Speed;
  TargetX += Speed;
  if (PosX > Owner->R + Width) Visible = false;
  if (TargetX > Owner->R) TargetX = Owner->L;
  if (TargetX < PosX) {
    X = TargetX;
    Src = plat::TRect{0, 0, std::clamp(Owner->R - TargetX, 0, Width), Height};
  } else {
    X = Owner->L;
    const int32_t shown = std::clamp(PosX - Owner->L, 0, Width);
    Src = plat::TRect{Width - shown, 0, Width, Height};
  }
}

void THobb_GameUnit::CrossV() {
  if (!Owner || Speed == 0) return;
  PosY += Speed;
  TargetY += Speed;
  if (PosY > Owner->B + Height) Visible = false;
  if (TargetY > Owner->B) TargetY = Owner->T;
  if (TargetY < PosY) {
    Y = TargetY;
    Src = plat::TRect{0, 0, Width, std::clamp(Owner->B - TargetY, 0, Height)};
  } else {
    Y = Owner->T;
    const int32_t shown = std::clamp(PosY - Owner->T, 0, Height);
    Src = plat::TRect{0, Height - shown, Width, Height};
  }
}

void THobb_GameUnit::Follow(bool sideways) {
  if (!Owner) return;
  const bool arrived = sideways ? std::abs(TargetX - PosX) <= 5
                                : TargetX >= PosX - 5 && TargetX <= PosX + 5 && TargetY >= Y &&
                                      TargetY <= Y + Height;
  if (arrived) {
    TargetX = PosX;
    TargetY = PosY;
    return;
  }
  if (sideways) TargetY = PosY;
  const double dx = TargetX - PosX, dy = TargetY - PosY;
  const double dist = std::sqrt(dx * dx + dy * dy);
  if (dist > 0) {
    const double factor = Speed * 15.0 / (dist * 2000.0);
    PosX += Trunc(dx * factor);
    PosY += Trunc(dy * factor);
  }
  const int32_t hw = Width / 2, hh = Height / 2;
  PosX = std::clamp(PosX, Owner->L + hw, std::max(Owner->L + hw, Owner->R - hw));
  if (sideways) {
    if (PosY < Owner->T + hh) PosY = Owner->T + hh;
    if (PosY > Owner->B - hh - 12) PosY = Owner->B - hh;
  } else {
    PosY = std::clamp(PosY, Owner->T + hh + 45, std::max(Owner->T + hh + 45, Owner->B - hh - 70));
  }
  X = PosX - hw;
  Y = PosY - hh;
}

void THobb_GameUnit::Race() {
  const double dx = TargetX - PosX, dy = TargetY - PosY;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // At its target the racer takes no step (and divides by nothing).
  if (dist > 0) {
    const double factor = RacePace * RaceSpeed / (dist * 2000.0);
    int32_t sx = Trunc(dx * factor);
    if (std::abs(sx) > std::abs(dx)) sx = Trunc(dx);
    if (sx == 0 && RacePace >= 10000 && dx != 0) sx = dx > 0 ? 1 : -1;
    int32_t sy = Trunc(dy * factor);
    if (std::abs(sy) > std::abs(dy)) sy = Trunc(dy);
    PosX += sx;
    PosY += sy;
  }
  FitRaceFrame();
}

void THobb_GameUnit::FitRaceFrame() {
  if (!Owner) return;
  const int32_t hw = Width / 2, hh = Height / 2;
  Src = plat::TRect{0, 0, Width, Height};
  X = PosX - hw;
  Y = PosY - hh;
  if (PosX >= Owner->R - hw && PosX <= Owner->R + hw)
    Src.Right = std::clamp(Owner->R + 11 - X, 0, Width);
  if (PosX < Owner->L + hw + 12) {
    X = Owner->L;
    Src.Left = std::clamp(hw - (PosX - Owner->L), 0, Width);
  }
  Visible = PosX - hw >= Owner->L && PosX - hw < Owner->R && Y >= Owner->T && Y < Owner->B;
}

void THobb_GameUnit::Buoy() {
  if (!Owner) return;
  PosX = TargetX;
  const int32_t hw = Width / 2, hh = Height / 2;
  X = PosX - hw;
  Y = PosY - hh;
  Src = plat::TRect{0, 0, Width, Height};
  if (X < Owner->L) {
    Src.Left = std::min(Width, Owner->L - X);
    X = Owner->L;
  }
  Visible = PosX - hw >= Owner->L && PosX - hw < Owner->R && Y >= Owner->T && Y < Owner->B;
}

void THobb_GameUnit::Draw() const {
  if (!Visible || !FPicture) return;
  const int32_t shift = Frame * Width;
  const auto part = [&](const plat::TRect& r, int32_t x) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    hobb::DrawHobbPart(FPicture.get(), x, Y,
                       plat::TRect{r.Left + shift, r.Top, r.Right + shift, r.Bottom});
  };
  part(Src, X);
  if (FSecond) part(Src2, SecondX);
}
