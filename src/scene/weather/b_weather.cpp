#include "scene/weather/b_weather.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"

TB_WeatherManager* qel_Weather = nullptr;
TB_WeatherManager* qel_BallWeather = nullptr;
TServerWeather qel_ServerWeather;

namespace {

constexpr int32_t kWeatherSpread = 1200;
constexpr int32_t kWeatherMargin = 200;
constexpr int32_t kWeatherDepth = 800;
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

constexpr int32_t kSwayBySet[5] = {2, 4, 6, 8, 10};
constexpr int32_t kFallBySet[5] = {60, 70, 80, 90, 100};
constexpr int32_t kStopHeightBySet[5] = {150, 250, 250, 400, 450};
constexpr int32_t kStopHeightStrength1 = 350;

// The nearest integer, a half going to the even one.
int32_t Nearest(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}

bool InAny(uint32_t map, std::initializer_list<std::pair<uint32_t, uint32_t>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (map >= lo && map <= hi) return true;
  return false;
}

}  // namespace

TWeatherKindLayout WeatherKindLayout(uint8_t kind) {
  switch (kind) {
    case kWeatherMapSnow:
    case kWeatherSnow:
      return {"pic\\ItemNpc1.mrg", 5, 4};
    case kWeatherRain:
      return {"pic\\ItemNpc3.mrg", 5, 4};
    case kWeatherLeaves:
    case kWeatherFlowers:
    case kWeatherMaple:
      return {"pic\\ItemNpc3.mrg", 5, 6};
    case kWeatherIce:
    case kWeatherFlames:
      return {"pic\\Twelve2.mrg", 5, 5};
    case kWeatherTwelve:
      return {"pic\\Twelve.mrg", 5, 5};
    case kWeatherConfetti:
      return {"pic\\ItemNpc6.mrg", 7, 6};
    default:
      return {"", 0, 0};
  }
}

namespace {

std::string N(int32_t v) {
  return std::to_string(v);
}

}  // namespace

std::string WeatherPictureName(uint8_t kind, int32_t s, int32_t f) {
  switch (kind) {
    case kWeatherMapSnow:
    case kWeatherSnow:
      return "snow" + N(s + 1) + "_" + N(f + 1);
    case kWeatherRain:
      return f == 0 ? "rain" + N(s + 1) : "rain" + N(f + 10);
    case kWeatherLeaves:
    case kWeatherFlowers:
    case kWeatherMaple: {
      const char* stem = kind == kWeatherLeaves    ? "leaf"
                         : kind == kWeatherFlowers ? "flower"
                                                   : "maple";
      return f == 0 ? stem + N(s + 1) : stem + N(f + 10 * s + 10);
    }
    case kWeatherIce:
    case kWeatherFlames: {
      const char* stem = kind == kWeatherIce ? "Ice" : "Flame";
      return f == 0 ? stem + N(s + 1) : stem + N(f + 10);
    }
    case kWeatherTwelve: {
      static constexpr int32_t kBase[5] = {31, 35, 39, 42, 35};
      return "Twelve" + N(kBase[f] + s);
    }
    case kWeatherConfetti:
      return "Piece0" + N(s + 1) + "0" + N(f);
    default:
      return std::string();
  }
}

// --- the map lists

bool MapHasWeather(uint32_t map) {
  return InAny(
      map, {{20, 24},       {66, 66},      {1000, 1000}, {1200, 1200}, {1300, 1308}, {1400, 1401},
            {1500, 1500},   {1602, 1603},  {1900, 1901}, {1907, 1907}, {2000, 2000}, {2100, 2102},
            {2107, 2108},   {2200, 2201},  {2203, 2203}, {2300, 2303}, {2400, 2402}, {2500, 2501},
            {2800, 2803},   {2806, 2810},  {3000, 3000}, {3100, 3100}, {3200, 3201}, {3300, 3306},
            {3501, 3501},   {3701, 3701},  {4000, 4000}, {4100, 4100}, {4200, 4200}, {4300, 4300},
            {4400, 4400},   {4500, 4500},  {4600, 4600}, {5000, 5000}, {5100, 5100}, {5200, 5200},
            {6000, 6000},   {8000, 8000},  {8100, 8106}, {9122, 9122}, {9501, 9522}, {10100, 10102},
            {21000, 21007}, {22000, 22006}});
}

int32_t WeatherStrengthOfMap(uint32_t map) {
  if (InAny(map, {{1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}}))
    return 3;
  if (InAny(map, {{20, 24},
                  {1000, 1000},
                  {1300, 1305},
                  {2800, 2803},
                  {3300, 3304},
                  {5000, 5000},
                  {6000, 6000},
                  {8100, 8106},
                  {21000, 21007},
                  {22000, 22006}}))
    return 2;
  return MapHasWeather(map) ? 1 : 0;
}

bool MapShowsServerWeather(uint32_t map, uint8_t kind) {
  if (InAny(map, {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}})) return true;
  if (kind == kWeatherSnow) return false;
  return InAny(map, {{66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},
                     {1500, 1502},   {1510, 1510},   {1600, 1602},   {1700, 1700},   {1900, 1901},
                     {2100, 2102},   {2108, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},
                     {2400, 2402},   {2449, 2449},   {2500, 2501},   {2800, 2803},   {2806, 2810},
                     {3000, 3000},   {3100, 3100},   {3300, 3304},   {3400, 3400},   {3404, 3404},
                     {3500, 3502},   {3701, 3701},   {3706, 3706},   {3800, 3800},   {3802, 3802},
                     {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4302},
                     {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},
                     {5100, 5100},   {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},
                     {6200, 6200},   {6301, 6301},   {6400, 6400},   {6450, 6450},   {7000, 7000},
                     {7101, 7102},   {7201, 7202},   {7301, 7301},   {7303, 7303},   {7305, 7305},
                     {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},   {9123, 9124},
                     {9501, 9524},   {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
                     {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007}});
}

bool IsWeatherHour() {
  if (!qel_SceneCtrl) return false;
  switch (qel_SceneCtrl->FPeriod) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
    case 11:
      return true;
    default:
      return false;
  }
}

TB_WeatherManager& EnsureWeatherManager() {
  if (!qel_Weather) qel_Weather = new TB_WeatherManager();
  return *qel_Weather;
}

void FreeWeatherManager() {
  delete qel_Weather;
  qel_Weather = nullptr;
}

void UpdateWeatherForMap(uint32_t map) {
  const bool on = qel_SceneCtrl && qel_SceneCtrl->FWeatherOn;
  if (IsWeatherHour() && on && MapHasWeather(map)) {
    EnsureWeatherManager().SetWeather(kWeatherMapSnow, WeatherStrengthOfMap(map));
  } else if (qel_Weather) {
    if (on)
      FreeWeatherManager();
    else
      qel_Weather->SetWeather(kWeatherNone, 2);
  }
}

void SetWeatherSwitch() {
  if (!qel_SceneCtrl) return;
  qel_SceneCtrl->FWeatherOn = true;
  EnsureWeatherManager().FMapHasWeather = MapHasWeather(qel_SceneCtrl->CurrentMap()) ? 1 : 0;
}

bool ApplyServerWeather(uint8_t code, uint8_t strengthCode) {
  TServerWeather& w = qel_ServerWeather;
  // Strength codes count down: 1 is the heaviest.
  if (strengthCode == 1)
    w.Strength = 3;
  else if (strengthCode == 2)
    w.Strength = 2;
  else if (strengthCode == 3)
    w.Strength = 1;
  const uint16_t map = qel_SceneCtrl ? qel_SceneCtrl->CurrentMap() : 0;
  switch (code) {
    case 0:
      w.Kind = 0;
      w.Strength = 0;
      if (qel_SceneCtrl) {
        qel_SceneCtrl->FThunder = false;
        qel_SceneCtrl->FThunderTime = 0;
      }
      break;
    case 1:
      w.Kind = kWeatherSnow;
      break;
    case 2:
      w.Kind = kWeatherRain;
      break;
    case 3:
      w.Kind = kWeatherFlowers;
      break;
    case 4:
      w.Kind = kWeatherLeaves;
      break;
    case 5:
      w.Kind = kWeatherMaple;
      break;
    case 7:
      w.Kind = kWeatherSnow;
      w.Strength = 3;
      break;
    case 6:
      // Thunder only, where the stored weather may show.
      if (!MapShowsServerWeather(map, w.Kind) || !qel_SceneCtrl) return false;
      qel_SceneCtrl->FThunder = true;
      qel_SceneCtrl->FThunderTime = qel_NowTime;
      return true;
    default:
      return false;
  }
  TB_WeatherManager& manager = EnsureWeatherManager();
  if (MapShowsServerWeather(map, w.Kind)) manager.SetWeather(w.Kind, w.Strength);
  return false;
}

void ApplyWeatherOnMapEntry(uint32_t map) {
  if (!qel_Weather) return;
  if (qel_Weather->FKind == kWeatherMapSnow) {
    UpdateWeatherForMap(map);
    // The manager may have been freed by the switch.
    if (qel_Weather) qel_Weather->FMapHasWeather = MapHasWeather(map) ? 1 : 0;
    return;
  }
  const uint8_t kind = qel_ServerWeather.Kind;
  if (MapShowsServerWeather(map, kind)) {
    qel_Weather->SetWeather(kind, qel_ServerWeather.Strength);
    if (qel_SceneCtrl && qel_SceneCtrl->FThunder) qel_SceneCtrl->FThunderTime = qel_NowTime;
  } else {
    qel_Weather->SetWeather(kWeatherNone, 2);
    if (qel_SceneCtrl) qel_SceneCtrl->FThunderTime = 0;
  }
}

// --- the manager

TB_WeatherManager::TB_WeatherManager() : FRandom(std::make_unique<TSceneRandom>()) {}

TB_WeatherManager::~TB_WeatherManager() = default;

void TB_WeatherManager::SetWeather(uint8_t kind, int32_t strength) {
  FKind = kind;
  if (kind == kWeatherNone) {
    FElements.clear();
    return;
  }
  if (kind > kWeatherConfetti) {
    // An unknown kind is kept and shows nothing.
    FElements.clear();
    return;
  }
  FArchive = WeatherKindLayout(kind).Archive;
  BuildElements(strength, kind);
}

void TB_WeatherManager::LoadPictures(uint8_t kind) {
  const TWeatherKindLayout layout = WeatherKindLayout(kind);
  FPictures.clear();
  FPictures.resize(static_cast<size_t>(layout.Sets));
  for (auto& set : FPictures) set.resize(static_cast<size_t>(layout.Frames));
  try {
    Tqel_MrgFile archive(layout.Archive);
    for (int32_t s = 0; s < layout.Sets; ++s)
      for (int32_t f = 0; f < layout.Frames; ++f) {
        const int32_t index = archive.IndexOf(WeatherPictureName(kind, s, f));
        if (index < 0) continue;
        try {
          auto pic = std::make_unique<Tqel_Mem8bit>();
          archive.SeekEntry(index, 0);
          pic->LoadFromMrg(archive, index);
          pic->SetKeyColor(0);
          pic->SetTransparent(true);
          FPictures[static_cast<size_t>(s)][static_cast<size_t>(f)] = std::move(pic);
        } catch (const std::exception& e) {
          WriteErrorLogLine("weather picture " + WeatherPictureName(kind, s, f) + ": " + e.what());
        }
      }
  } catch (const std::exception& e) {
    // Without its archive the weather still runs; nothing is drawn.
    WriteErrorLogLine(std::string("weather archive ") + layout.Archive + ": " + e.what());
  }
}

void TB_WeatherManager::ReadCamera() {
  FCameraX = FCameraY = 0;
  if (qel_SceneCtrl) qel_SceneCtrl->ViewOrigin(FCameraX, FCameraY);
  FFastFall = qel_BattleStateService && qel_BattleStateService->BattleKind() == 3 &&
              qel_BattleStateService->BattleMap() >= 5633 &&
              qel_BattleStateService->BattleMap() <= 5640;
}

void TB_WeatherManager::BuildElements(int32_t strength, uint8_t kind) {
  const bool confetti = kind == kWeatherConfetti;
  int32_t count = 200;
  if (!confetti) {
    // A strength outside 1..3 leaves the previous sprites in place.
    if (strength < 1 || strength > 3) return;
    const bool sparse = kind == kWeatherLeaves || kind == kWeatherFlowers ||
                        kind == kWeatherMaple || kind == kWeatherTwelve;
    static constexpr int32_t kDense[3] = {200, 400, 700};
    static constexpr int32_t kSparse[3] = {8, 25, 50};
    count = (sparse ? kSparse : kDense)[strength - 1];
  }
  FElements.clear();
  const bool sways = kind == kWeatherMapSnow || kind == kWeatherSnow || kind == kWeatherLeaves ||
                     kind == kWeatherFlowers || kind == kWeatherMaple || confetti;
  for (size_t i = 0; i < FWave.size(); ++i)
    FWave[i] = sways ? std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / 1000.0) : 1.0;
  LoadPictures(kind);
  ReadCamera();
  TSceneRandom& r = *FRandom;
  r.Reseed();
  FElements.resize(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    TB_WeatherElement& e = FElements[static_cast<size_t>(i)];
    e.FIndex = i;
    e.FKind = kind;
    if (confetti) {
      e.FBaseX = i <= 99 ? 149 + r.Next(150) : 501 + r.Next(150);
      e.FBaseY = 237 - r.Next(70);
      e.FActive = 0;
    } else {
      e.FBaseX = FCameraX + r.Next(kWeatherSpread) - kWeatherMargin;
      e.FBaseY = FCameraY + r.Next(kWeatherDepth) - kWeatherMargin;
    }
    e.FX = e.FBaseX;
    e.FY = e.FBaseY;
    e.FStart = qel_NowTime;
    e.FFrame = 0;
    e.FStrength = static_cast<uint8_t>(strength);
    e.FSet = confetti ? r.Next(7) : strength == 1 ? r.Next(2) : r.Next(5);
    e.FSetNo = static_cast<uint8_t>(e.FSet);
    e.FSway = kSwayBySet[confetti ? r.Next(5) : e.FSet];
    e.FFall = confetti ? 60 : kFallBySet[e.FSet];
    switch (kind) {
      case kWeatherMapSnow:
      case kWeatherSnow:
        e.FCycle = 3000 + r.Next(500);
        e.FLife = 1000 + r.Next(500);
        break;
      case kWeatherRain:
      case kWeatherIce:
      case kWeatherFlames:
        e.FCycle = 50 + r.Next(150);
        e.FLife = 200 + r.Next(300);
        break;
      case kWeatherConfetti:
        e.FCycle = 600 + r.Next(1000);
        e.FLife = 1500 + r.Next(800);
        break;
      default:
        e.FCycle = 600 + r.Next(4000);
        e.FLife = 1500 + r.Next(800);
        break;
    }
  }
}

void TB_WeatherManager::Move() {
  ReadCamera();
  for (TB_WeatherElement& e : FElements) {
    if (FKind == kWeatherConfetti && !e.FActive) continue;
    e.Step(*this);
  }
}

void TB_WeatherManager::Draw() {
  if (this == qel_Weather && qel_SceneCtrl) {
    const Tqel_SceneCtrl& scene = *qel_SceneCtrl;
    const bool allowed = scene.FWeatherOn && IsWeatherHour() && FMapHasWeather != 0;
    if (FKind == kWeatherNone) {
      if (!allowed) return;
      if (scene.FBattleWeather == 0)
        SetWeather(kWeatherMapSnow, WeatherStrengthOfMap(scene.CurrentMap()));
    } else if (FKind == kWeatherMapSnow && scene.FBattleWeather == 0 && !allowed &&
               scene.FSceneKind != kSceneKindGame) {
      SetWeather(kWeatherNone, 2);
    }
  }
  Move();
  if (!qel_FrameBuffer.FAllocated) return;
  for (const TB_WeatherElement& e : FElements) {
    if (FKind == kWeatherConfetti && !e.FActive) continue;
    if (e.FSetNo >= FPictures.size() || e.FFrame >= FPictures[e.FSetNo].size()) continue;
    const Tqel_Mem8bit* pic = FPictures[e.FSetNo][e.FFrame].get();
    if (!pic || !pic->FAllocated) continue;
    if (FKind == kWeatherConfetti)
      qel_FrameBuffer.Draw(e.FX, e.FY, *pic, Keying::On);
    else
      qel_FrameBuffer.Draw(e.FX - FCameraX, e.FY - FCameraY, *pic, Keying::On);
  }
}

void TB_WeatherManager::BurstAt(int32_t group, int32_t x, int32_t y) {
  // Only the two groups of the 200 pieces exist.
  if (FKind != kWeatherConfetti || (group != 1 && group != 2)) return;
  const size_t first = static_cast<size_t>(group - 1) * 100;
  for (size_t i = first; i < first + 100 && i < FElements.size(); ++i) {
    TB_WeatherElement& e = FElements[i];
    e.FActive = 1;
    e.FStart = qel_NowTime;
    e.FFrame = 0;
    e.FBaseX = x + FRandom->Next(150);
    e.FBaseY = y - FRandom->Next(70);
  }
}

// --- one sprite

void TB_WeatherElement::Step(TB_WeatherManager& owner) {
  // A sprite waits for its start (the 32-bit clock may wrap).
  if (static_cast<int32_t>(qel_NowTime - FStart) < 0) return;
  const bool confetti = FKind == kWeatherConfetti;
  if (FLanded) {
    Land(owner);
    return;
  }
  if (confetti) Land(owner);
  if (owner.FastFall())
    while (FCycle > 3000) FCycle -= 3000;
  double t = FCycle > 0 ? static_cast<double>(qel_NowTime - FStart) / FCycle : 2.0;
  if (t > 1.0) {
    FStart = qel_NowTime;
    t = 0.0;
    FBaseY = FY;
  }
  const int32_t cx = owner.CameraX(), cy = owner.CameraY();
  if (!confetti) {
    if (FBaseX > cx + kScreenWidth + kWeatherMargin)
      FBaseX -= kWeatherSpread;
    else if (FBaseX < cx - kWeatherMargin)
      FBaseX += kWeatherSpread;
    if (FBaseY < cy - kWeatherMargin) FBaseY += kWeatherDepth;
  }
  FX = FBaseX + Nearest(owner.Wave(Nearest(t * 1000.0)) * FSway);
  FY = FBaseY + Nearest(FFall * t);
  if (confetti) {
    if (FY > kScreenHeight) FActive = 0;
    return;
  }
  const int32_t stop = FStrength == 1 ? kStopHeightStrength1 : kStopHeightBySet[FSet % 5];
  if (FY - cy > stop && owner.Random().Next(50) == 0) {
    FLanded = 1;
    FStart = qel_NowTime;
  }
}

void TB_WeatherElement::Land(TB_WeatherManager& owner) {
  const double t = FLife > 0 ? static_cast<double>(qel_NowTime - FStart) / FLife : 2.0;
  if (t > 1.0) {
    FStart = qel_NowTime;
    FLanded = 0;
    if (FKind == kWeatherConfetti) {
      FActive = 0;
    } else {
      FBaseX = owner.CameraX() + owner.Random().Next(kWeatherSpread) - kWeatherMargin;
      FBaseY = owner.CameraY() - owner.Random().Next(kWeatherMargin);
      FX = FBaseX;
      FY = FBaseY;
      FFrame = 0;
    }
    return;
  }
  if (FKind == kWeatherConfetti) {
    FFrame = static_cast<uint8_t>(Nearest(11.0 * t) / 2);
  } else {
    const int32_t k = Nearest(10.0 * t);
    FFrame = static_cast<uint8_t>(k <= 2 ? 0 : k <= 5 ? 1 : k <= 8 ? 2 : 3);
  }
}
