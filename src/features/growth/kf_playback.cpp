// Playing and drawing the martial-art effects: the registry of effects
// loaded in this battle, the effects of self-created arts assembled from
// their four light pieces, the motion paths from the acting unit to its
// target, the page timer and the page sounds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>

#include "app/shell/game_set.h"
#include "features/growth/kf_manager.h"
#include "features/growth/kf_shows.h"
#include "foundation/files/f_ini_unit.h"
#include "foundation/files/program_logs.h"
#include "graphics/archive/kongfu_archives.h"
#include "graphics/archive/qel_file.h"
#include "graphics/sound/sound_form.h"

namespace {

bool PlaybackDetailOn() {
  return !qel_GameSet || qel_GameSet->Option(kEffectDetailOption) != 0;
}

bool FirstPieceIs160Marker(const TPageData& page) {
  return !page.Pieces.empty() && page.Pieces[0].Name == "160";
}

int32_t EffectLayerOfKind(int32_t kind, int32_t layer) {
  switch (kind) {
    case 0:
      return 4;
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    case 5:
      return 3;
    case 6:
    case 98:
      return 5;
    case 7:
      return 6;
    case 8:
      return 0;
    case 10:
      return 9;
    case 11:
      return 10;
    case 12:
      return 11;
    case 13:
      return 12;
    case 99:
      return 8;
    default:
      return layer;
  }
}

void PlayPageSound(const std::string& name) {
  if (name.empty()) return;
  PlaySoundEffect(name, true);
  // The log names each effect sound once, so a missing sound can be told
  // from one never asked for.
  static std::set<std::string> logged;
  if (logged.size() < 256 && logged.insert(name).second) WriteLogLine("art effect sound " + name);
}

}  // namespace

// The registry and the handles.

bool TLorn_KFManager::IsOnScreen(int32_t x, int32_t y) {
  return x >= -200 && x <= 800 && y >= -200 && y <= 600;
}

int32_t TLorn_KFManager::MapEffectAlias(int32_t id) {
  if (id >= 999999) return id;
  if (id > 110799 && id <= 110810) return 110705;
  if (id > 360899 && id <= 360910) return 360800;
  if ((id > 190499 && id < 190511) || (id > 382899 && id <= 382910)) return 801001;
  if (id > 151104 && id <= 151106) return 151107;
  if (id > 330699 && id <= 330710) return 800901;
  return id;
}

int32_t TLorn_KFManager::FindOrRegisterEffect(int32_t id, int32_t owner, int32_t player) {
  const bool byOwner = FRegistry.size() <= 250 || id == 801401;
  for (size_t i = 0; i < FRegistry.size(); ++i) {
    const TEffectEntry& e = FRegistry[i];
    if (e.Id == id && (!byOwner || (e.Owner == owner && e.Player == player)))
      return static_cast<int32_t>(i);
  }
  return -1;
}

TLorn_KFHandle* TLorn_KFManager::Handle(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(FHandles.size())) return nullptr;
  return FHandles[static_cast<size_t>(n)].get();
}

const CustomSkillRecord* TLorn_KFManager::FindCustomSkill(int32_t art, int32_t player) const {
  // Players 1..200 are the cross-server link's players, each with his own
  // list (message 50 sub-code 64); a player without one has no arts.
  const bool other = player >= 1 && player <= 200;
  const auto found = FPlayerCustomSkills.find(player);
  if (other && found == FPlayerCustomSkills.end()) return nullptr;
  for (const CustomSkillRecord& c : other ? found->second : FCustomSkills)
    if (c.Id == art) return &c;
  return nullptr;
}

std::array<std::string, 4> TLorn_KFManager::GetCustomSkillPieces(int32_t art, int32_t player) {
  std::array<std::string, 4> names;
  if (const CustomSkillRecord* c = FindCustomSkill(art, player))
    for (size_t k = 0; k < 4; ++k) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "1%03d", c->Lights[k]);
      names[k] = buf;
    }
  return names;
}

int32_t TLorn_KFManager::GetEffectLayerAdjust(int32_t id, int32_t layer) {
  const int32_t art = id / 100;
  switch (art) {
    case 1334:
    case 1337:
    case 1338:
    case 1339:
    case 2129:
    case 2130:
    case 2212:
    case 2727:
      return 10;
    case 1511:
      return 5;
    case 2230:
    case 3937:
      return 4;
    case 3942:
      return 1;
    case 5527:
    case 5528: {
      const int32_t level = GetOwnSkillLevel(art);
      if (level >= 1 && level <= 179) return 9;
      if (level >= 180 && level <= 199) return 10;
      if (level >= 200) return 0;
      return layer;
    }
    default:
      return layer;
  }
}

// Loads a table art's effect into a new handle; the handle number, or -1
// when no archive holds anything to play.
int32_t TLorn_KFManager::LoadTableEffect(const std::string& name) {
  Tqel_MrgFile* archive = nullptr;
  int32_t entry = -1;
  int number = 1;
  for (int k = TKongFuArchives::kDataCount; k >= 1 && entry < 0; --k) {
    Tqel_MrgFile* a = KongFuArchives().Data(k);
    const int32_t i = a ? a->IndexOf(name) : -1;
    if (i >= 0) {
      archive = a;
      entry = i;
      number = k;
    }
  }
  if (entry < 0) {
    // An effect no archive holds plays the first effect of the first one.
    archive = KongFuArchives().Data(1);
    entry = 0;
    number = 1;
    if (!archive || archive->FCount <= 0) return -1;
  }
  FCurrentArchive = number;
  auto handle = std::make_unique<TLorn_KFHandle>();
  try {
    handle->LoadEffect(*archive, entry, name);
  } catch (const std::exception& e) {
    WriteErrorLogLine("effect " + name + ": " + e.what());
    return -1;
  }
  FHandles.push_back(std::move(handle));
  return static_cast<int32_t>(FHandles.size()) - 1;
}

int32_t TLorn_KFManager::BuildCustomEffect(int32_t id, int32_t player) {
  const int32_t art = id / 100;
  FCurrentArchive = 99;
  auto h = std::make_unique<TLorn_KFHandle>();
  const int32_t owner = player >= 1 && player <= 200 ? player : 0;
  const std::array<std::string, 4> pieces = GetCustomSkillPieces(art, owner);
  h->FMotion = GetOwnSkillLevel(art) < 50 ? 98 : 99;
  std::array<int32_t, 4> frames{};
  int32_t total = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int32_t n = pieces[k].empty() ? 0 : std::atoi(pieces[k].c_str());
    frames[k] = n >= 1001 && n <= 1080 ? 6 : n >= 1081 && n <= 1208 ? 12 : 0;
    total += frames[k];
  }
  h->FLightFrames = total;
  h->FHoldPage = static_cast<uint8_t>(total);
  h->FLastPage = static_cast<uint8_t>(std::max(total - 1, 0));
  h->FPages.resize(static_cast<size_t>(std::max(total, 1)));
  int32_t i = 0;
  for (size_t k = 0; k < 4; ++k)
    for (int32_t f = 0; f < frames[k]; ++f, ++i) {
      EffectPiece p;
      p.X = -1;
      p.Y = 9;
      p.Visible = 1;
      p.Spare = 1;
      p.Name = pieces[k];
      const int32_t hgt = p.Name == "1016" ? 348 : 350;
      p.Rect[0] = 0;
      p.Rect[1] = f * hgt;
      p.Rect[2] = hgt;
      p.Rect[3] = f * hgt + hgt - 1;
      TPageData& page = h->FPages[static_cast<size_t>(i)];
      page.Pieces.push_back(p);
      page.PieceCount = 1;
    }
  h->FFrameTime = 25;
  h->FPageDelay = 25;
  // The sound is the one its creator chose, from the same list as the
  // pieces.
  if (const CustomSkillRecord* c = FindCustomSkill(art, owner))
    h->FSound1 = h->FSound2 = CustomArtSoundName(c->Sound);
  h->ResolvePictures();
  FHandles.push_back(std::move(h));
  return static_cast<int32_t>(FHandles.size()) - 1;
}

int32_t TLorn_KFManager::PlayEffect(int32_t id, int32_t& layer, int32_t owner, int32_t player) {
  const std::string name = std::to_string(MapEffectAlias(id));
  int32_t slot = FindOrRegisterEffect(id, owner, player);
  EnsurePureShow();
  bool loadedNow = false;
  bool fromLaterArchive = false;
  if (slot < 0) {
    // The registry and the handles grow together; past the limit the
    // registry stops taking new effects rather than wrapping onto entries
    // whose handles are others.
    if (static_cast<int32_t>(FRegistry.size()) >= kMaxEffects) return -1;
    const int32_t handle = id < 1000000 ? LoadTableEffect(name) : BuildCustomEffect(id, player);
    if (handle < 0) return -1;
    TEffectEntry e;
    e.Id = id;
    e.Owner = owner;
    e.Player = player;
    e.Kind = FHandles[static_cast<size_t>(handle)]->FMotion;
    FRegistry.push_back(e);
    FNextHandle = static_cast<int32_t>(FHandles.size()) + 1;
    slot = handle;
    loadedNow = true;
    fromLaterArchive = FCurrentArchive >= 3 && FCurrentArchive <= 10;
  }
  const int32_t kind = FRegistry[static_cast<size_t>(slot)].Kind;
  if (loadedNow && id >= 1000000) {
    layer = kind == 98 ? 5 : 8;
    return slot;
  }
  if (kind == 9) {
    if (loadedNow && fromLaterArchive) layer = 5;
  } else {
    layer = EffectLayerOfKind(kind, layer);
  }
  if (FBattle.InBattle) {
    const int32_t art = id / 100;
    if (FBattle.Unit0ArtLevel >= 50 && (art == 1915 || art == 3314) && kind == 10) layer = 10;
    if (FBattle.Unit0ArtLevel >= 200 && art == 5507 && kind == 4) layer = 0;
  }
  layer = GetEffectLayerAdjust(id, layer);
  return slot;
}

void TLorn_KFManager::SetEffectSpeed(int32_t unitId) {
  if (unitId != FBattleUnitId || unitId <= 0) {
    FEffectSpeed = 10;
    return;
  }
  for (const TUnitSpeed& s : FUnitSpeeds)
    if (s.PlayerId == unitId && s.Skill == 3004) {
      const int32_t level = s.Level;
      if (level < 20) FEffectSpeed = 10;
      else if (level < 40) FEffectSpeed = 9;
      else if (level < 60) FEffectSpeed = 8;
      else if (level < 80) FEffectSpeed = 6;
      else if (level < 100) FEffectSpeed = 4;
      else if (level < 300) FEffectSpeed = 2;
      else if (level <= 600) FEffectSpeed = 0;
      return;
    }
  FEffectSpeed = 10;
}

void TLorn_KFManager::ResetEffects() {
  FRegistry.clear();
  FHandles.clear();
  FNextHandle = 1;
  FBattle = TEffectBattleState{};
  // The status shows start again with the next battle.
  FPlayTable.fill({0, 0});
  if (qel_CachePictures) qel_CachePictures->Clear();
}

bool TLorn_KFManager::DrawEffect(int32_t n, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  TLorn_KFHandle* h = Handle(n);
  if (!h) return false;
  const bool done = h->Draw(x, y, tx, ty, false);
  if (done) h->ResetPlayback();
  return done;
}

bool TLorn_KFManager::DrawEffectAt(int32_t n, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  TLorn_KFHandle* h = Handle(n);
  if (!h) return false;
  const bool done = h->Draw(x, y, tx, ty, true);
  if (done) h->ResetPlayback();
  return done;
}

// One handle.

void TLorn_KFHandle::ResetPlayback() {
  FPage = 0;
  FOffsetX = FOffsetY = FTotalX = FTotalY = 0;
  FPathPos = 0;
  FPathNeeded = 1;
  FDistance = 0;
  FStepCount = 0;
  FPathPhase = 0;
}

void TLorn_KFHandle::StepPath() {
  const auto straight = [&](bool four) {
    const int32_t ex = FDX - FOffsetX, ey = FDY - FOffsetY;
    float d = std::sqrt(static_cast<float>(ex) * static_cast<float>(ex) +
                        static_cast<float>(ey) * static_cast<float>(ey));
    if (d == 0) d = 1.0f;
    FDistance = d;
    FRoundedDistance = static_cast<int32_t>(d);
    FStepCount = FRoundedDistance / 70;
    if (four) FStepCount = FStepCount == 0 ? 4 : FStepCount * 4;
    FOffsetX = static_cast<int32_t>(static_cast<float>(ex) / d * 70.0f + static_cast<float>(FOffsetX));
    FOffsetY = static_cast<int32_t>(static_cast<float>(ey) / d * 70.0f + static_cast<float>(FOffsetY));
  };
  switch (FMotion) {
    case 1:
    case 2:
    case 9:
      straight(false);
      break;
    case 3:
    case 4:
    case 5:
    case 10:
      switch (FPathPhase) {
        case 0:
          FOffsetX = -FOffsetX;
          if (FOffsetX > FDX) FDX = -FDX;
          if (FOffsetY < FDY) FDY = -FDY;
          straight(true);
          break;
        case 1:
        case 3:
          FOffsetY = -FOffsetY;
          break;
        default:
          FOffsetX = -FOffsetX;
          break;
      }
      FPathPhase = (FPathPhase + 1) % 4;
      break;
    default:
      break;
  }
}

void TLorn_KFHandle::SplitPath() {
  const int32_t n = static_cast<int32_t>(FPathX.size());
  if (n < 4) return;
  const int32_t q = n / 4;
  // n div 2 is at least 2 here, so the spacing never divides by zero.
  const int32_t b = (FRoundedDistance + 150) / (n / 2);
  std::vector<int32_t> x, y;
  const size_t want = static_cast<size_t>(n + q / 2);
  for (int32_t k = 0; x.size() < want; ++k) {
    for (int32_t j = 0; j < 4 && x.size() < want; ++j) {
      const int32_t i = 4 * k + j;
      if (i >= n) break;
      x.push_back(FPathX[static_cast<size_t>(i)]);
      y.push_back(FPathY[static_cast<size_t>(i)]);
    }
    if (k >= q || 4 * k >= n) break;
    if (x.size() < want) {
      x.push_back(0);
      y.push_back(-(b + b * k));
    }
    if (x.size() < want) {
      x.push_back(0);
      y.push_back(b + b * k);
    }
  }
  FPathX = std::move(x);
  FPathY = std::move(y);
}

void TLorn_KFHandle::BuildPath(int32_t x, int32_t y, int32_t tx, int32_t ty, bool keyed) {
  FOffsetX = FOffsetY = 0;
  FDX = tx - x;
  FDY = ty - y;
  FPathPos = 0;
  StepPath();
  int32_t n = 0;
  const int32_t steps = std::max(FStepCount, 1);
  switch (FMotion) {
    case 1:
      n = steps < 2 ? steps + 1 : steps + 2;
      break;
    case 2:
    case 3:
    case 4:
      n = steps < 5 ? steps : steps + 4;
      break;
    case 5:
    case 9:
    case 10:
      n = keyed ? steps + 1 : steps;
      break;
    default:
      n = 0;
      break;
  }
  FPathX.assign(static_cast<size_t>(n), 0);
  FPathY.assign(static_cast<size_t>(n), 0);
  const bool split = FMotion == 5 || FMotion == 9 || FMotion == 10;
  const int32_t unit0 = KFManager().FBattle.Unit0EffectId;
  const bool stayHome = split && !keyed && KFManager().FBattle.InBattle && unit0 / 100 >= 5523 &&
                        unit0 / 100 <= 5526;
  for (int32_t i = 0; i < n && !stayHome; ++i) {
    FPathX[static_cast<size_t>(i)] = FOffsetX;
    FPathY[static_cast<size_t>(i)] = FOffsetY;
    StepPath();
  }
  if (split) SplitPath();
}

bool TLorn_KFHandle::Draw(int32_t x, int32_t y, int32_t tx, int32_t ty, bool keyed) {
  if (FPages.empty()) return true;
  // A combination light shines where the effect being drawn lands: the
  // target this draw is given, whatever point the effect's own pages are
  // drawn at (the anchor while it holds, the points of its path while it
  // moves). The frame that builds the path hands on the target's offset
  // from the anchor instead. The keyed form leaves the light alone.
  const auto placeLight = [&](int32_t lx, int32_t ly) {
    if (keyed || !qel_CooperateLight || !qel_CooperateLight->FActive) return;
    qel_CooperateLight->FDrawX = lx;
    qel_CooperateLight->FDrawY = ly;
  };
  const bool custom = FMotion == 98 || FMotion == 99;
  if (FPage <= FHoldPage && FHolding &&
      (FPage >= static_cast<int32_t>(FPages.size()) ||
       !FirstPieceIs160Marker(FPages[static_cast<size_t>(FPage)]))) {
    placeLight(tx, ty);
    const bool end = custom && !keyed ? DrawPage(tx, ty, keyed) : DrawPage(x, y, keyed);
    return keyed ? false : end;
  }
  FHolding = 0;
  FAnchorX = x;
  FAnchorY = y;
  bool builtNow = false;
  const bool noPath = FMotion == 0 || FMotion == 6 || (keyed && FMotion == 8);
  if (FPathNeeded && !noPath) {
    BuildPath(x, y, tx, ty, keyed);
    builtNow = true;
  }
  FPathNeeded = 0;
  // Kinds without a drawing draw no page, so they place no light either.
  if (FMotion <= 6 || FMotion == 8 || (FMotion >= 9 && FMotion <= 11) || custom)
    placeLight(builtNow ? tx - x : tx, builtNow ? ty - y : ty);
  const int32_t points = static_cast<int32_t>(FPathX.size());
  bool done = false;
  // Each path point is a page drawn of its own: its pieces, its sounds and
  // a step of the page timer, so that on a fast timer the points of one
  // frame show successive pages. A cycle end is a draw whose page counter
  // came round.
  const auto drawAt = [&](int32_t i) {
    return DrawPage(x + FPathX[static_cast<size_t>(i)], y + FPathY[static_cast<size_t>(i)], keyed);
  };
  switch (FMotion) {
    case 0:
    case 8:
      done = DrawPage(x, y, keyed);
      break;
    case 6:
    case 11:
      done = builtNow && (FMotion == 11 || keyed) ? DrawPage(tx - x, ty - y, keyed)
                                                  : DrawPage(tx, ty, keyed);
      break;
    case 98:
    case 99:
      done = DrawPage(tx, ty, keyed);
      break;
    case 1:
      if (points == 0) {
        done = true;
      } else if (drawAt(std::min(FPathPos, points - 1))) {
        ++FPathPos;
        done = FPathPos >= points - 1;
      }
      break;
    case 2:
    case 4:
      done = points == 0;
      for (int32_t i = 0; i < points && !done; ++i) done = drawAt(i);
      break;
    case 3:
    case 5:
    case 9:
    case 10: {
      const int32_t g = FMotion == 3 ? 4 : points < 5 ? 4 : 6;
      // A group past the path's end has nothing left to draw.
      done = g * FPathPos >= points;
      for (int32_t i = 0; i < g && !done; ++i) {
        const int32_t at = g * FPathPos + i;
        if (at >= points) break;
        if (drawAt(at)) {
          ++FPathPos;
          done = g * FPathPos + i >= points - 1;
          break;
        }
      }
      break;
    }
    default:
      // Kinds without a drawing never finish.
      return false;
  }
  if (done) {
    FPathNeeded = 1;
    FPathPhase = 0;
    FHolding = 1;
  }
  return done;
}

bool TLorn_KFHandle::DrawPieces(int32_t px, int32_t py, bool keyed) {
  if (FPage < 0 || FPage >= static_cast<int32_t>(FPages.size())) return true;
  TPageData& page = FPages[static_cast<size_t>(FPage)];
  if (!keyed && !PlaybackDetailOn() && !FirstPieceIs160Marker(page)) return true;
  bool onScreen = true;
  for (const EffectPiece& piece : page.Pieces) {
    if (piece.PictureIndex >= FPictures.size()) {
      if (piece.Visible) break;
      continue;
    }
    EffectPicture& pic = FPictures[piece.PictureIndex];
    if (pic.Number == 0) continue;
    const int32_t x = px + piece.X - pic.Width / 2;
    const int32_t y = py + piece.Y - (piece.Rect[3] - piece.Rect[1]) / 2;
    if (!TLorn_KFManager::IsOnScreen(x, y)) {
      onScreen = false;
      continue;
    }
    Tqel_Mem8bit* picture = qel_CachePictures ? qel_CachePictures->GetPicture(pic) : nullptr;
    if (!picture || !picture->FPixels || !qel_FrameBuffer.FPixels) continue;
    const TRect rect{piece.Rect[0], piece.Rect[1], piece.Rect[2], piece.Rect[3]};
    TRect part;
    if (!plat::IntersectRect(part, rect, picture->Bounds())) continue;
    const int32_t dx = x + part.Left - rect.Left, dy = y + part.Top - rect.Top;
    if (keyed)
      qel_FrameBuffer.DrawRect(dx, dy, *picture, part, Keying::On);
    else
      qel_FrameBuffer.DrawAdditiveRect(dx, dy, *picture, part, Keying::On);
  }
  return onScreen;
}

void TLorn_KFHandle::PlayPageSounds(bool allOnScreen, bool keyed) {
  const TPageData* page =
      FPage >= 0 && FPage < static_cast<int32_t>(FPages.size()) ? &FPages[static_cast<size_t>(FPage)]
                                                                : nullptr;
  const std::string first = page && !page->Pieces.empty() ? page->Pieces[0].Name : std::string();
  if (!keyed && !first.empty()) {
    const int32_t number = std::atoi(first.c_str());
    if (number >= 1000) {
      if (!FFirstSoundPlayed) {
        PlayPageSound(FSound1);
        FFirstSoundPlayed = 1;
      }
    } else if (first != "990" && first != "991") {
      if (FPage == 0) FSoundThisPage = 0;
      if (allOnScreen && !FFirstSoundPlayed) {
        if (FPage == FSound1Page) {
          PlayPageSound(FSound1);
          FSoundThisPage = 1;
        } else if (FPage == FSound2Page) {
          PlayPageSound(FSound2);
          FSoundThisPage = 1;
        }
        if (!FSoundThisPage) {
          if (FPage == FSound1Page - 1 && !FSound1.empty()) {
            PlayPageSound(FSound1);
            FSoundThisPage = 1;
          } else if (FPage == FSound2Page - 1 && !FSound2.empty()) {
            PlayPageSound(FSound2);
            FSoundThisPage = 1;
          } else if (FSound1.empty() && FSound2.empty()) {
            PlayPageSound("801201");
            FSoundThisPage = 1;
          }
        }
      }
    } else if (allOnScreen && std::rand() % 8 == 0) {
      PlayPageSound(FSound1);
    }
    return;
  }
  if (allOnScreen) {
    if (FPage == FSound1Page) PlayPageSound(FSound1);
    if (FPage == FSound2Page) PlayPageSound(FSound2);
  }
}

bool TLorn_KFHandle::DrawPage(int32_t px, int32_t py, bool keyed) {
  const bool onScreen = DrawPieces(px, py, keyed);
  PlayPageSounds(onScreen, keyed);
  return AdvancePage();
}

bool TLorn_KFHandle::AdvancePage() {
  FPageTimer.Start();
  const int32_t slow = std::min(std::abs(FPageDelay - 20), 255);
  TLorn_KFManager& m = KFManager();
  if (Test_KongFuFSPLV >= 0) m.FEffectSpeed = static_cast<uint8_t>(std::min(Test_KongFuFSPLV, 255));
  int32_t fast = std::min(m.FEffectSpeed * 30 / 10, 255);
  if (FLightFrames >= 25) fast = 0;
  const uint32_t wait =
      FHolding ? static_cast<uint32_t>(fast) : static_cast<uint32_t>(slow * m.FEffectSpeed / 10);
  if (FPageTimer.IsTimeUp(wait)) ++FPage;
  // An effect of more than 80 pages still ends its cycle at the last page
  // the counter can reach.
  const int32_t last = std::min<int32_t>(FLastPage, kLastPlayablePage);
  if (FPage >= last) {
    FFirstSoundPlayed = 0;
    FPage = std::min<int32_t>(FHoldPage + 1, last);
    return true;
  }
  return false;
}
