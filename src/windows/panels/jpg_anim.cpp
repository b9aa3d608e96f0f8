#include "windows/panels/jpg_anim.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/surface_copy.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "windows/dialogs/stage_form_life.h"

TB_JPGAnim* qel_JPGAnim = nullptr;

namespace {

constexpr int32_t kAnimLeft = 273, kAnimTop = 130, kAnimWidth = 254, kAnimHeight = 194;
constexpr int32_t kFrameInset = 7;
constexpr const char* kFilmArchive = "pic\\smlanti.mrg";
constexpr const char* kBackgroundArchive = "pic\\MorvGame4.mrg";
constexpr const char* kBackgroundEntry = "antibg";

struct TFilm {
  int32_t Frames;
  int32_t FirstDelay;
  // Frames (1-based, inclusive) the simplified script shows from its own
  // prefix instead of the film's.
  int32_t SimplifiedFirst, SimplifiedLast;
  const char* Prefix;
  const char* SimplifiedPrefix;
};
constexpr TFilm kFilms[2] = {
    {157, 130, 40, 48, "T10", "G100"},
    {239, 115, 235, 235, "T20", "G20"},
};

// (frame index, delay it changes to) of each film.
struct TDelayChange {
  int32_t Index, Delay;
};
constexpr TDelayChange kFilm0Delays[] = {{128, 60}, {133, 130}, {156, 1000}};
constexpr TDelayChange kFilm1Delays[] = {{171, 60}, {203, 115}, {234, 1500}, {235, 115}, {238, 1000}};

// Draws a 16-bit memory picture's part at (x, y) of the back surface.
void DrawMemSur(const Tqel_MemSur& pic, int32_t x, int32_t y, const plat::TRect& part,
                PicKeying keying) {
  if (!qel_BackSurface || !pic.FPixels) return;
  LockedSurface lock(*qel_BackSurface);
  CopyPart(pic.FPixels, pic.FPitch, pic.FWidth, pic.FHeight, lock.Bits(), lock.Pitch(),
           qel_BackSurface->Width(), qel_BackSurface->Height(), x, y, part, keying,
           DisplayFormat());
}

}  // namespace

std::vector<std::string> TB_JPGAnim::FrameNames(uint8_t film, bool simplified) {
  std::vector<std::string> names;
  if (film > 1) return names;
  const TFilm& f = kFilms[film];
  for (int32_t n = 1; n <= f.Frames; ++n) {
    char name[16];
    if (simplified && n >= f.SimplifiedFirst && n <= f.SimplifiedLast) {
      // The film's own frames 40..48 read "G10040".."G10048", frame 235 of
      // the other "G20235": the prefix, then the number.
      std::snprintf(name, sizeof name, "%s%d", f.SimplifiedPrefix, n);
    } else {
      std::snprintf(name, sizeof name, "%s%03d", f.Prefix, n);
    }
    names.emplace_back(name);
  }
  return names;
}

int32_t TB_JPGAnim::DelayChangeAt(uint8_t film, int32_t index) {
  if (film == 0)
    for (const TDelayChange& c : kFilm0Delays)
      if (c.Index == index) return c.Delay;
  if (film == 1)
    for (const TDelayChange& c : kFilm1Delays)
      if (c.Index == index) return c.Delay;
  return -1;
}

TB_JPGAnim::TB_JPGAnim(uint8_t film) : FFilm(film) {
  SetBounds(kAnimLeft, kAnimTop, kAnimWidth, kAnimHeight);
  FBackground = LoadPalettePicture(kBackgroundArchive, kBackgroundEntry);
  if (film <= 1) FDelay = kFilms[film].FirstDelay;
  FLastStep = qel_NowTime;
  FFrameBuf.assign(kFrameBufBytes, 0);
  FFrame.SetSize(kFrameWidth, kFrameHeight);
  FArchive = OpenArchiveIfPresent(kFilmArchive);
  for (const std::string& name : FrameNames(film, IsSimplifiedChinese(false)))
    FFrames.push_back(FArchive ? FArchive->IndexOf(name) : -1);
  if (!FFrames.empty()) ShowFrame(0);
  SetVisible(true);
}

TB_JPGAnim::~TB_JPGAnim() {
  if (qel_JPGAnim == this) qel_JPGAnim = nullptr;
}

void TB_JPGAnim::ShowFrame(size_t index) {
  const int32_t entry = index < FFrames.size() ? FFrames[index] : -1;
  // A missing frame shows empty rather than the one before it.
  FDecoder.FReady = false;
  if (FArchive && entry >= 0) FDecoder.LoadFromMrg(entry, *FArchive);
  const plat::TRect rect{0, 0, kFrameWidth, kFrameHeight};
  if (!FDecoder.FReady || FDecoder.FChannels != 3) {
    FFrame.SetSize(kFrameWidth, kFrameHeight);
    return;
  }
  FDecoder.DecodeRect(FFrameBuf.data(), rect);
  FFrame.LoadFromBGR24(FFrameBuf.data());
}

TB_JPGAnim* TB_JPGAnim::Open(uint8_t film) {
  if (!qel_JPGAnim) {
    qel_JPGAnim = new TB_JPGAnim(film);
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_JPGAnim);
  }
  qel_JPGAnim->MakeModal();
  return qel_JPGAnim;
}

void TB_JPGAnim::MakeModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TB_JPGAnim::Close() {
  SetVisible(false);
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
  // Only the one film window frees itself; another maker owns its own.
  if (qel_JPGAnim != this) return;
  qel_JPGAnim = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TB_JPGAnim::NextFrame() {
  if (static_cast<int64_t>(qel_NowTime - FLastStep) <= FDelay) return;
  if (FFrames.empty() || FIndex + size_t{1} >= FFrames.size()) {
    // The continuation may open windows of its own; the film goes after it.
    const int32_t last = FIndex;
    const bool single = qel_JPGAnim == this;
    std::function<void(int32_t)> done = FOnDone;
    if (done) done(last);
    // The continuation may have ended the stage and freed the window.
    if (single && qel_JPGAnim != this) return;
    Close();
    return;
  }
  ++FIndex;
  const int32_t change = DelayChangeAt(FFilm, FIndex);
  if (change >= 0) FDelay = change;
  ShowFrame(FIndex);
  FLastStep = qel_NowTime;
}

void TB_JPGAnim::Paint() {
  // The film's end may free the window: after that only the global tells.
  const bool single = qel_JPGAnim == this;
  NextFrame();
  if ((single && qel_JPGAnim != this) || !Visible) return;
  if (FBackground)
    DrawMemSur(*FBackground, Left, Top,
               plat::TRect{0, 0, std::min(Width, FBackground->FWidth),
                           std::min(Height, FBackground->FHeight)},
               PicKeying::Transparent);
  DrawMemSur(FFrame, Left + kFrameInset, Top + kFrameInset, FFrame.Bounds(), PicKeying::Opaque);
}

void TB_JPGAnim::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  Paint();
}

void FreeJPGAnim() {
  FreeGlobalForm(qel_JPGAnim);
}
