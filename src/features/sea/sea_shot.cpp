// The flight of a shot: its speed and gravity from the gun class, the
// facing and the elevation, the ballistic and the lobbed paths, the landing
// tests and the report of where an own shot landed.
#include "features/sea/sea_shot.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "features/sea/ammu_manager.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_view.h"
#include "features/sea/sea_world.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"

namespace {

// The landing report's check byte: ((man id + role id + offset) xor key)
// mod divisor. Agreed with the server (the test server uses the same
// values), not a secret: anyone with the client can read them.
constexpr int64_t kShotCheckOffset = 0x3D;
constexpr uint8_t kShotCheckKey = 0xA7;
constexpr int64_t kShotCheckDivisor = 97;

struct TBand {
  int32_t speed[3];
  float gravity;
};

// Speed by facing group and class before the elevation bands.
int32_t BaseSpeed(uint8_t facing, uint8_t gunClass) {
  static constexpr int32_t k17[4] = {500, 570, 640, 740}, k35[4] = {480, 540, 610, 710},
                           k4[4] = {500, 530, 600, 700}, kOther[4] = {480, 550, 620, 720};
  const int c = gunClass >= 1 && gunClass <= 4 ? gunClass - 1 : 0;
  if (facing == 1 || facing == 7) return k17[c];
  if (facing == 3 || facing == 5) return k35[c];
  if (facing == 4) return k4[c];
  return kOther[c];
}

// The elevation bands: a in 15..29, 30..34, 35..39, 40..44; nullptr-like
// index 4 is "other", which sets only gravity.
const TBand& Band(uint8_t facing, int32_t a) {
  static const TBand k04[5] = {{{420, 410, 450}, 900.0f},
                               {{440, 440, 500}, 800.0f},
                               {{460, 470, 550}, 730.0f},
                               {{480, 500, 600}, 720.0f},
                               {{0, 0, 0}, 680.8f}};
  static const TBand kOdd[5] = {{{390, 430, 430}, 900.0f},
                                {{410, 450, 480}, 800.0f},
                                {{430, 480, 530}, 730.0f},
                                {{450, 510, 580}, 720.0f},
                                {{0, 0, 0}, 660.8f}};
  static const TBand k26[5] = {{{370, 430, 500}, 1000.0f},
                               {{390, 450, 550}, 900.0f},
                               {{420, 490, 580}, 800.0f},
                               {{450, 520, 600}, 750.0f},
                               {{0, 0, 0}, 720.0f}};
  const int row = a >= 15 && a <= 29 ? 0 : a >= 30 && a <= 34 ? 1 : a >= 35 && a <= 39 ? 2 : a >= 40 && a <= 44 ? 3 : 4;
  if (facing == 0 || facing == 4) return k04[row];
  if (facing == 2 || facing == 6) return k26[row];
  return kOdd[row];
}

struct TKindRows {
  bool ball;
  uint16_t top, bottom;
};

TKindRows KindRows(uint8_t kind) {
  switch (kind) {
    case 1: return {true, 85, 102};
    case 2: return {true, 34, 51};
    case 3: return {true, 102, 119};
    case 4: return {true, 68, 85};
    case 5: return {true, 0, 17};
    case 6: return {true, 17, 34};
    case 11: return {true, 0, 17};
    case 13: return {true, 85, 102};
    default: return {false, 0, 0};
  }
}

}  // namespace

uint8_t ShotCheckByte(int32_t manId, int32_t roleId) {
  const int64_t sum = int64_t{manId} + roleId + kShotCheckOffset;
  const int64_t mixed = (sum ^ kShotCheckKey) % kShotCheckDivisor;
  return static_cast<uint8_t>(mixed < 0 ? -mixed : mixed);
}

namespace {
std::array<double, 361> NegSinValues() {
  std::array<double, 361> t{};
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int i = 0; i <= 360; ++i) t[static_cast<size_t>(i)] = static_cast<double>(-std::sin(i * pi / 180.0L));
  return t;
}
}  // namespace

std::array<double, 361> NegSinTable = NegSinValues();

void BuildNegSinTable() { NegSinTable = NegSinValues(); }

double NegSin(int32_t degrees) {
  const int32_t d = ((degrees % 360) + 360) % 360;
  return degrees == 360 ? NegSinTable[360] : NegSinTable[static_cast<size_t>(d)];
}

void TMorv_Ammunition::SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  FLine[0] = x1;
  FLine[1] = x2;
  FLine[2] = y1;
  FLine[3] = y2;
}

int8_t TMorv_Ammunition::SideOfLine(int32_t px, int32_t py) const {
  // Each step checked against 32 bits, as the product would overflow there.
  const auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  const int64_t x1 = FLine[0], x2 = FLine[1], y1 = FLine[2], y2 = FLine[3];
  const int64_t a = y2 - y1, b = int64_t{px} - x1, c = x2 - x1, d = int64_t{py} - y1;
  if (!fits(a) || !fits(b) || !fits(c) || !fits(d)) return 7;
  const int64_t p = a * b, q = c * d;
  if (!fits(p) || !fits(q) || !fits(p - q)) return 7;
  const int64_t s = p - q;
  return s > 0 ? 1 : s < 0 ? -1 : 7;
}

bool TMorv_Ammunition::Create(uint8_t kind, int32_t a, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                              uint8_t gunClass) {
  if (gunClass < 1 || gunClass > 5) return false;
  FKind = kind;
  FGunClass = gunClass;
  const TKindRows rows = KindRows(kind);
  FBallPicture = UiPicIndex(kind == 11 ? "snowball" : "seaf64");
  FShadowPicture = UiPicIndex("seaf64");
  FRowTop = rows.top;
  FRowBottom = rows.bottom;
  FFacing = GetDir8(x0, y0, x1, y1);
  // A snowball leaves the thrower's hand, and flies by the heading's
  // twelve sectors rather than the eight directions.
  if (gunClass == 4 && qel_AmmuManager) {
    const uint8_t d = FFacing;
    if (d == 0) {
      y0 -= 50;
    } else if (d <= 3) {
      x0 -= 30;
      y0 -= 25;
    } else if (d == 4) {
      y0 += 10;
    } else {
      x0 += 30;
      y0 -= 25;
    }
    FFacing = GetSector(d, x0, y0, x1, y1);
  }
  FSpeed = BaseSpeed(FFacing, gunClass);
  SetLine(x0, y0, x1, y1);
  FStartSide = SideOfLine(x1, y1 - 10);
  if (gunClass == 4) {
    if (a < 15 || a > 45 || FFacing > 11) return false;
    FSpeed = ThrowSpeed(FFacing, a);
    FGravity = 1800.0f;
  } else {
    const TBand& band = Band(FFacing, a);
    FGravity = band.gravity;
    if (gunClass <= 3 && band.speed[0] != 0) FSpeed = band.speed[gunClass - 1];
  }
  const double rad = a * 2.0 * 3.14159265358979323846 / 360.0;
  FV = FSpeed;
  FVx = FV * std::cos(rad);
  FVy = FV * std::fabs(std::sin(rad));
  FWorldStartX = x0;
  FWorldStartY = 2 * y0;
  const long double reach = static_cast<long double>(FVx) * 2 * FVy / FGravity;
  if (kind >= 1 && kind <= 10 && FFacing == 4)
    y1 += static_cast<int32_t>(0.6L * reach);
  else if (kind == 11 && FFacing == 6)
    y1 += static_cast<int32_t>(1.1L * reach);
  else if (kind >= 1 && kind <= 11 && FFacing == 0)
    y1 -= static_cast<int32_t>(0.7L * reach);
  FWorldTargetX = x1;
  FWorldTargetY = 2 * y1;
  FStartX = FX = FShadowX = x0;
  FStartY = FY = FShadowY = y0;
  FTargetX = x1;
  FTargetY = y1;
  FDipY = 0;
  FDipped = false;
  FFrame = 0;
  FFrameCount = 4;
  FFrameInterval = 100;
  FStartTime = FLastFrameTime = qel_NowTime;
  FOwnShot = false;
  FReportKind = 0;
  if (gunClass == 5) {
    FSpeed = 250;
    const float dx = static_cast<float>(x1 - x0), dy = static_cast<float>(y1 - y0);
    FDistance = std::sqrt(dx * dx + dy * dy);
    FArcHeight = static_cast<uint16_t>(std::nearbyint(FDistance * 2.0f / 3.0f));
  }
  return true;
}

bool TMorv_Ammunition::Tick() {
  const uint32_t t = qel_NowTime - FStartTime;
  if (t == 0 || FState == kShotLanded) return false;
  const uint8_t before = FState;
  if (FState == kShotBallistic) {
    TickBallistic();
    // Equal ground start and target: over at once, nothing shown or sent.
    if (FState == kShotLanded && FWorldStartX == FWorldTargetX && FWorldStartY == FWorldTargetY) return true;
  } else if (FState == kShotLobbed) {
    TickLobbed();
  }
  if (FFrameInterval > 0 && qel_NowTime - FLastFrameTime > FFrameInterval) {
    FLastFrameTime = qel_NowTime;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
  const bool landed = before != kShotLanded && FState == kShotLanded;
  if (landed && before == kShotBallistic) Report();
  return landed;
}

void TMorv_Ammunition::TickBallistic() {
  const uint32_t t = qel_NowTime - FStartTime;
  const int32_t oldX = FX, oldY = FY;
  const int32_t DX = FWorldTargetX - FWorldStartX, DY = FWorldTargetY - FWorldStartY;
  if (DX == 0 && DY == 0) {
    FState = kShotLanded;
    return;
  }
  const float L = std::sqrt(static_cast<float>(DX) * DX + static_cast<float>(DY) * DY);
  const float X = static_cast<float>(FWorldStartX + DX * FVx * t / (L * 2000.0));
  const float Y = static_cast<float>(FWorldStartY + DY * FVy * t / (L * 2000.0));
  const float Z = static_cast<float>(t * FV / 2000.0);
  int32_t ix = static_cast<int32_t>(X);
  const int32_t iy = static_cast<int32_t>(Y);
  if ((ix + iy) % 2 == 1) ++ix;
  const float T = static_cast<float>(t) / 2000.0f * 2.0f;
  FHeight = static_cast<float>(FVy) * T - FGravity * T * T / 2.0f;
  const int32_t yv = static_cast<int32_t>(static_cast<float>(iy) - FHeight);
  if (FHeight < 0 && FDipY == 0) {
    const int32_t d = std::abs(yv - FWorldStartY);
    FDipY = FWorldStartY > FWorldTargetY ? FWorldStartY - d / 2 : FWorldStartY < FWorldTargetY ? FWorldStartY + d / 2 : d;
    FDipped = true;
  }
  const TGroundVec s = WorldToView({static_cast<float>(ix), static_cast<float>(yv), -Z});
  FX = static_cast<int32_t>(s.X);
  FY = static_cast<int32_t>(s.Y);
  const double r = FTargetX == FStartX ? double(FX - FStartX) : double(FX - FStartX) / (FTargetX - FStartX);
  FShadowX = FX;
  FShadowY = static_cast<int32_t>((FTargetY - FStartY) * r + FStartY);
  const int8_t side = SideOfLine(FX, FY);
  const bool snow = FKind == 11;
  const uint8_t down = snow ? 6 : 4;
  bool landed = false;
  if (((FKind >= 1 && FKind <= 10) || snow) && (FFacing == 0 || FFacing == down)) {
    if (FTargetY >= FStartY)
      landed = FFacing == down ? (FY >= FDipY && FDipped) : FY >= FTargetY;
    else if (FDipped)
      landed = FFacing == 0 ? FY >= FDipY : FY >= FTargetY;
  } else {
    const bool startPos = FStartSide > 0, nowPos = side > 0;
    if (FStartSide != 0 && side != 0 && startPos != nowPos) {
      landed = true;
      FX = oldX;
      FY = oldY;
      FShadowX = oldX;
      FShadowY = oldY;
    }
  }
  if (landed) FState = kShotLanded;
}

void TMorv_Ammunition::TickLobbed() {
  const uint32_t t = qel_NowTime - FStartTime;
  const float d = static_cast<float>((int64_t{t} * FSpeed) / 1000);
  if (d < 0) return;
  if (d >= FDistance) {
    FX = FTargetX;
    FY = FTargetY;
    FHeightOffset = 0;
    FState = kShotLanded;
    return;
  }
  const double r = d / FDistance;
  FX = FStartX + static_cast<int32_t>(std::nearbyint((FTargetX - FStartX) * r));
  FY = FStartY + static_cast<int32_t>(std::nearbyint((FTargetY - FStartY) * r));
  FHeightOffset = static_cast<int32_t>(
      std::nearbyint(NegSin(static_cast<int32_t>(std::nearbyint(r * 180))) * FArcHeight));
}

std::string TMorv_Ammunition::LandingBody(uint8_t check) const {
  const int32_t x = FX + check, y = FY + check;
  if (x < 0 || y < 0 || x > 65535 || y > 65535) return std::string();
  std::string body;
  lebytes::PutU16(body, static_cast<uint16_t>(FSerial));
  lebytes::PutU16(body, static_cast<uint16_t>(x));
  lebytes::PutU16(body, static_cast<uint16_t>(y));
  lebytes::PutU8(body, check);
  return body;
}

void TMorv_Ammunition::Report() const {
  if (!FOwnShot && (FReportKind < 1 || FReportKind > 3)) return;
  const Tqel_Man* own = sea::OwnMan();
  const uint8_t check = ShotCheckByte(own ? own->FRoleID : 0, sea::OwnId());
  std::string body = LandingBody(check);
  if (body.empty()) return;
  if (!FOwnShot) {
    // The own snowball: who it struck, as far as this client sees; the
    // server judges the throw itself.
    body += qel_AmmuManager ? qel_AmmuManager->GetManIdAt(FX, FY) : std::string(4, '\0');
    if (qel_MsgSender) qel_MsgSender->SendCode152(161, body);
    return;
  }
  const TMorv_BoatManager* m = qel_BoatManager;
  if (!IsInSeaSafeArea(sea::CurrentMap(), FX, FY) && m)
    body += FFromNpc ? m->ListPlayerBoatIdsNear(FX, FY) : m->ListIdsNear(FX, FY);
  sea::SendShip(FFromNpc ? 64 : 32, body);
}

void TMorv_Ammunition::Draw() const {
  const int32_t vx = sea::ViewX(), vy = sea::ViewY();
  const TKindRows rows = KindRows(FKind);
  if (!rows.ball) return;
  const plat::TRect ball{21 * FFrame, FRowTop, 21 * (FFrame + 1), FRowBottom};
  const plat::TRect shadow{0, 119, 21, 136};
  if (FState == kShotBallistic && FKind != 13) {
    DrawUiPicRect(FShadowPicture, FShadowX - vx, FShadowY - vy, shadow, true);
    DrawUiPicRect(FBallPicture, FX - vx, FY - vy, ball, true);
  } else if (FState == kShotLobbed) {
    DrawUiPicRect(FShadowPicture, FX - vx, FY - vy, shadow, true);
    DrawUiPicRect(FBallPicture, FX - vx, FY + FHeightOffset - vy, ball, true);
  }
}
