#include "features/growth/kf_shows.h"

#include <algorithm>
#include <exception>

#include "features/growth/kf_manager.h"
#include "foundation/files/program_logs.h"
#include "foundation/tables/sect_skill_tables.h"
#include "graphics/archive/kongfu_archives.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"

TDOSK_CooperateLight* qel_CooperateLight = nullptr;
TDOSK_PureShow* qel_PureShow = nullptr;

namespace {

std::unique_ptr<Tqel_Mem8bit> LoadShowPicture(Tqel_MrgFile& archive, int32_t entry,
                                              const std::string& name) {
  auto picture = std::make_unique<Tqel_Mem8bit>();
  try {
    archive.SeekEntry(entry, 0);
    picture->LoadFromMrg(archive, entry);
  } catch (const std::exception& e) {
    WriteErrorLogLine("effect picture " + name + ": " + e.what());
    return nullptr;
  }
  return picture;
}

// Types 0..2: archive, entry, frame size, the frame number that ends (or,
// for type 2, restarts) the strip.
struct TCooperateLightType {
  const char* Archive;
  const char* Entry;
  int32_t FrameSize;
  uint8_t EndFrame;
};
constexpr TCooperateLightType kLightTypes[3] = {{"pic\\KongFu6.mrg", "383", 180, 17},
                                       {"pic\\KongFu7.mrg", "399", 80, 8},
                                       {"pic\\KongFu6.mrg", "383", 180, 17}};

// The show's names are the tables of the special arts and the inner arts.
const TextTable& StatusShowNames = SpecialArtNames;
const TextTable& InnerArtShowNames = InnerArtNames;

bool IsInnerArtShowCode(int code) {
  return (code >= 34 && code <= 43) || code == 73;
}

// Frame colours of the names: the frames cycle black, white, a bright and a
// deep colour of the mode.
uint16_t ShowFrameColour(int32_t frame, uint16_t third, uint16_t fourth) {
  switch (frame % 4) {
    case 1:
      return 0;
    case 2:
      return 65535;
    case 3:
      return third;
    default:
      return fourth;
  }
}

}  // namespace

TMyImage1::TMyImage1(const std::string& name) {
  Tqel_MrgFile* archive = nullptr;
  int32_t entry = 0;
  if (KongFuArchives().FindPicture(name, archive, entry))
    FPicture = LoadShowPicture(*archive, entry, name);
}

void TDOSK_CooperateLight::Load(int type) {
  if (type < 0 || type > 2) return;
  const TCooperateLightType& t = kLightTypes[type];
  // The light reads its archive on its own rather than through the shared
  // object, so that it never moves another reader's entry cursor.
  std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(t.Archive);
  const int32_t entry = archive ? archive->IndexOf(t.Entry) : -1;
  if (entry < 0) {
    WriteErrorLogLine(std::string("combination light: ") + t.Archive + " " + t.Entry + " missing");
    return;
  }
  FPicture = LoadShowPicture(*archive, entry, t.Entry);
  if (!FPicture) return;
  FPicture->SetTransparent(true);
  FPicture->SetKeyColor(0);
  FType = static_cast<uint8_t>(type);
  FFrame = 0;
  FActive = 1;
  FTimer = std::make_unique<TlornTime>();
}

void TDOSK_CooperateLight::Advance() {
  FTimer->Start();
  const int32_t s = kLightTypes[FType].FrameSize;
  FRect[0] = 0;
  FRect[1] = FFrame * s;
  FRect[2] = s;
  FRect[3] = FFrame * s + s;
  if (FTimer->IsTimeUp(50)) ++FFrame;
}

void TDOSK_CooperateLight::Draw() {
  if (!FActive || !FPicture || !FTimer) return;
  Advance();
  if (qel_FrameBuffer.FPixels) {
    TRect part;
    const TRect rect{FRect[0], FRect[1], FRect[2], FRect[3]};
    if (plat::IntersectRect(part, rect, FPicture->Bounds()))
      qel_FrameBuffer.DrawAdditiveRect(FDrawX + part.Left - rect.Left, FDrawY + part.Top - rect.Top,
                                       *FPicture, part, Keying::On);
  }
  const uint8_t end = kLightTypes[FType].EndFrame;
  if (FType == 2 && FFrame >= end) FFrame = 0;
  if (FType != 2 && FFrame >= end) {
    FFrame = 0;
    FActive = 0;
    if (qel_CooperateLight == this) FreeCooperateLight();
  }
}

void StartCooperateLight(int type) {
  FreeCooperateLight();
  auto light = std::make_unique<TDOSK_CooperateLight>();
  light->Load(type);
  if (light->FActive) qel_CooperateLight = light.release();
}

void FreeCooperateLight() {
  delete qel_CooperateLight;
  qel_CooperateLight = nullptr;
}

TDOSK_PureShow::TDOSK_PureShow() : FFlash(std::make_unique<TMyImage1>("048")) {}

void TDOSK_PureShow::FreeGlobal() {
  delete qel_PureShow;
  qel_PureShow = nullptr;
}

void EnsurePureShow() {
  if (!qel_PureShow) qel_PureShow = new TDOSK_PureShow();
}

std::string TDOSK_PureShow::GetStatusText(int code) {
  int i = -1;
  if (code >= 17 && code <= 31) i = code - 17;
  if (code == 32) i = 15;
  if (code == 33) i = 16;
  if (code == 59) i = 18;
  if (code == 60) i = 17;
  if (code == 61) i = 19;
  if (code == 62) i = 20;
  return i < 0 ? std::string() : StatusShowNames.At(i + 1);
}

std::string TDOSK_PureShow::GetInnerArtText(int code) {
  if (code >= 34 && code <= 43) return InnerArtShowNames.At(code - 33);
  if (code == 73) return InnerArtShowNames.At(12);
  return std::string();
}

bool TDOSK_PureShow::Qualifies(const TPureShowUnit& unit) {
  const int s = *unit.Status1;
  return (s >= 17 && s <= 19) || (s >= 21 && s <= 42) || (s >= 59 && s <= 62) ||
         IsInnerArtShowCode(*unit.InnerArt);
}

bool TDOSK_PureShow::IsPlaying(int32_t id) const {
  for (const auto& e : KFManager().FPlayTable)
    if (e.first == id) return true;
  return false;
}

void TDOSK_PureShow::AddPlaying(int32_t id) {
  for (auto& e : KFManager().FPlayTable)
    if (e.first == 0) {
      e = {id, 0};
      return;
    }
}

void TDOSK_PureShow::ForgetUnit(int32_t id) {
  if (id == 0) return;
  for (auto& e : KFManager().FPlayTable)
    if (e.first == id) e = {0, 0};
}

void TDOSK_PureShow::Advance(int mode, int entry) {
  FTimer.Start();
  if (mode != 2) return;
  auto& e = KFManager().FPlayTable[static_cast<size_t>(entry)];
  if (FFlash) {
    const int32_t f = e.second;
    FFlash->FRect[0] = 0;
    FFlash->FRect[1] = f * 150;
    FFlash->FRect[2] = 150;
    FFlash->FRect[3] = f * 150 + 149;
  }
  if (FTimer.IsTimeUp(20)) ++e.second;
}

void TDOSK_PureShow::Draw(int mode, int32_t x, TPureShowUnit& unit, int32_t y) {
  if (!unit.Status1 || !unit.Status2 || !unit.InnerArt || !Qualifies(unit)) return;
  if (unit.PlayerId == 0) return;
  if (!IsPlaying(unit.PlayerId)) AddPlaying(unit.PlayerId);
  auto& table = KFManager().FPlayTable;
  int entry = -1;
  for (size_t i = 0; i < table.size() && entry < 0; ++i)
    if (table[i].first == unit.PlayerId) entry = static_cast<int>(i);
  if (entry < 0) return;
  auto& e = table[static_cast<size_t>(entry)];
  const auto drawFlash = [&] {
    if (!FFlash || !FFlash->FPicture || !qel_FrameBuffer.FPixels) return;
    const TRect rect{FFlash->FRect[0], FFlash->FRect[1], FFlash->FRect[2], FFlash->FRect[3]};
    TRect part;
    if (plat::IntersectRect(part, rect, FFlash->FPicture->Bounds()))
      qel_FrameBuffer.DrawAdditiveRect(x - 75 + part.Left - rect.Left,
                                       y - 120 + part.Top - rect.Top, *FFlash->FPicture, part,
                                       Keying::On);
  };
  const auto drawText = [&](const std::string& text, int32_t ty, uint16_t colour) {
    if (qel_Chinese && qel_FrameBuffer.FPixels && !text.empty())
      qel_Chinese->DrawTextToPic(x - 35, ty, 0, colour, 0, 100, 15, text, qel_FrameBuffer, true);
  };
  if (mode == 2) {
    if (e.second >= 17) {
      e = {0, 0};
      *unit.Status1 = 0;
      *unit.Status2 = 0;
      return;
    }
    Advance(2, entry);
    drawFlash();
    std::string text = GetStatusText(*unit.Status1);
    if (text.empty()) text = GetStatusText(*unit.Status2);
    drawText(text, y - 60, ShowFrameColour(e.second, 65504, 63488));
  } else if (mode == 3) {
    if (!IsInnerArtShowCode(*unit.InnerArt)) return;
    if (e.second >= 17) {
      e = {0, 0};
      *unit.InnerArt = 0;
      *unit.Status2 = 0;
      return;
    }
    Advance(2, entry);
    if (*unit.InnerArt == 43) drawFlash();
    drawText(GetInnerArtText(*unit.InnerArt), y - 109, ShowFrameColour(e.second, 44384, 43008));
  }
}

int32_t LastCharPos(const std::string& ch, const std::string& text) {
  if (ch.empty()) return 0;
  const std::string part = text.substr(0, 255);
  const size_t at = part.rfind(ch);
  return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}
