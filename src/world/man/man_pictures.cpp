#include "world/man/man_pictures.h"

#include <algorithm>
#include <cmath>

#include "graphics/archive/kongfu_archives.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/palette_archives.h"

namespace {

// Where each shared picture comes from. The state icons are UI pictures by
// kind; the marks are palette pictures keyed on colour 0.
struct StateIconSource {
  int kind;
  const char* name;
};
constexpr StateIconSource kStateIcons[] = {
    {2, "fgt001"}, {3, "anm001"},  {4, "anm014"},  {5, "anm008"},
    {6, "anm012"}, {11, "anm021"}, {13, "seaf68"}, {15, "anm022"},
};
constexpr const char* kTopOrgPicture = "org1st";

constexpr const char* kMarkAArchive = "pic\\ItemNpc1.mrg";
constexpr const char* kMarkAEntries[2] = {"year9201", "year9202"};
constexpr const char* kMarkBArchive = "pic\\KongFu.mrg";
constexpr const char* kMarkBEntries[3] = {"029", "076", "086"};
constexpr const char* kMarkB4Archive = "pic\\KongFu3.mrg";
constexpr const char* kMarkB4Entry = "187";
constexpr const char* kMarkCArchive = "pic\\KongFu3.mrg";
constexpr const char* kMarkCEntry = "199";
constexpr const char* kFlightArchive = "pic\\ItemNpc1.mrg";
constexpr const char* kFlightEntries[2] = {"mLheart2", "mLheart1"};

// The aura halos have no pictures of their own: soft discs of light made
// once, larger and brighter with each kind; the odd-frame picture breathes
// a little wider so the light flickers as the man moves.
struct HaloShape {
  int32_t radius;
  int32_t peak;  // light value at the centre (64 leaves the ground as it is)
};
constexpr HaloShape kHalos[4][2] = {
    {{70, 110}, {74, 106}},
    {{85, 125}, {90, 120}},
    {{100, 140}, {106, 134}},
    {{115, 160}, {122, 152}},
};

void MakeHalo(Tqel_PlainPic& pic, const HaloShape& shape) {
  const int32_t side = 2 * shape.radius + 1;
  pic.SetSize(side, side);
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x) {
      const double dx = x - shape.radius, dy = y - shape.radius;
      const double d = std::sqrt(dx * dx + dy * dy) / shape.radius;
      // From the neutral light at the rim up to the peak in the middle.
      const double v = d >= 1.0 ? 0.0 : 64.0 + (shape.peak - 64.0) * (1.0 - d * d);
      pic.FPixels[static_cast<size_t>(y) * side + x] = static_cast<uint16_t>(v);
    }
}

// Made once for the program, each on its first use (a man in view rarely
// shows more than one kind): every men list shows the same halos.
const Tqel_PlainPic& Halo(size_t kind, size_t frame) {
  static auto* halos = new std::array<std::array<Tqel_PlainPic, 2>, 4>;
  Tqel_PlainPic& pic = (*halos)[kind][frame];
  if (!pic.FPixels) MakeHalo(pic, kHalos[kind][frame]);
  return pic;
}

void KeyOnZero(Tqel_Mem8bit& pic) {
  pic.SetTransparent(true);
  pic.SetKeyColor(0);
}

// Reads the named entries of one archive, opened once for all of them.
template <size_t N>
void LoadAll(const char* archivePath, const std::array<const char*, N>& names,
             Tqel_Mem8bit* pictures, bool keyed) {
  std::unique_ptr<Tqel_MrgFile> own;
  Tqel_MrgFile* archive = SharedOrOwnArchive(archivePath, own);
  for (size_t i = 0; i < N; ++i) {
    if (archive && *names[i] != '\0') LoadPalettePicture(*archive, names[i], pictures[i]);
    if (keyed) KeyOnZero(pictures[i]);
  }
}

// Reads one entry of an archive into pic; false when the archive or the
// entry is missing.
bool LoadOne(const char* archivePath, const std::string& name, Tqel_Mem8bit& pic) {
  std::unique_ptr<Tqel_MrgFile> own;
  Tqel_MrgFile* archive = SharedOrOwnArchive(archivePath, own);
  return archive && LoadPalettePicture(*archive, name, pic);
}

constexpr std::array<const char*, 2> kKingEntries = {"king", "kings"};
constexpr std::array<const char*, 6> kTenthEntries = {"1", "2", "3", "4", "5", "6"};
constexpr std::array<const char*, 6> kGuardianEntries = {"God_bmp1", "God_bmp2", "God_bmp3",
                                                         "God_bmp4", "God_bmp5", "God_bmp6"};
constexpr std::array<const char*, 5> kKongFu3Arts = {"217", "238", "217", "218", "184"};
constexpr std::array<const char*, 10> kSectTitleEntries = {"",    "",    "",    "187", "195",
                                                           "185", "169", "176", "184", "207"};
constexpr std::array<const char*, 7> kFlashEffectEntries = {
    "Flash01", "Flash02", "Flash03", "Flash04", "Flash05", "Flash06", "Flash07"};
constexpr uint16_t kHighlightColour = 520;

void LoadKeyed(const std::string& path, const char* entry, Tqel_Mem8bit& pic) {
  std::unique_ptr<Tqel_MrgFile> own;
  if (Tqel_MrgFile* archive = SharedOrOwnArchive(path, own))
    LoadPalettePicture(*archive, entry, pic);
  else
    ClearPalettePicture(pic);
  pic.SetTransparent(true);
  pic.SetKeyColor(0);
}

}  // namespace

TManPictures::TManPictures() {
  FStateIconPics.fill(-1);
  if (qel_CachePicDB) {
    for (const StateIconSource& s : kStateIcons)
      FStateIconPics[static_cast<size_t>(s.kind)] = qel_CachePicDB->IndexOfPic(s.name);
    FTopOrgPic = qel_CachePicDB->IndexOfPic(kTopOrgPicture);
  }
  FHighlight.SetSize(16, 16);
  std::fill_n(FHighlight.FPixels, 16 * 16, kHighlightColour);
}

TManPictures::~TManPictures() = default;

int32_t TManPictures::StateIconPic(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(FStateIconPics.size())) return -1;
  return FStateIconPics[static_cast<size_t>(kind)];
}

void TManPictures::LoadMarkA() {
  if (FMarkALoaded) return;
  FMarkALoaded = true;
  ++FLoadCount;
  std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(kMarkAArchive);
  for (size_t i = 0; i < FMarkA.size(); ++i) {
    if (archive) LoadPalettePicture(*archive, kMarkAEntries[i], FMarkA[i]);
    FMarkA[i].SetTransparent(true);
    FMarkA[i].SetKeyColor(0);
  }
}

void TManPictures::LoadMarkB() {
  if (FMarkBLoaded) return;
  FMarkBLoaded = true;
  ++FLoadCount;
  std::unique_ptr<Tqel_MrgFile> own;
  Tqel_MrgFile* archive = SharedOrOwnArchive(kMarkBArchive, own);
  for (size_t i = 0; i < 3; ++i) {
    if (archive) LoadPalettePicture(*archive, kMarkBEntries[i], FMarkB[i]);
    FMarkB[i].SetTransparent(true);
    FMarkB[i].SetKeyColor(0);
  }
  own.reset();
  LoadKeyed(kMarkB4Archive, kMarkB4Entry, FMarkB[3]);
}

void TManPictures::LoadFlight() {
  if (FFlightLoaded) return;
  FFlightLoaded = true;
  ++FLoadCount;
  std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(kFlightArchive);
  for (size_t i = 0; i < FFlight.size(); ++i) {
    if (archive) LoadPalettePicture(*archive, kFlightEntries[i], FFlight[i]);
    FFlight[i].SetTransparent(true);
    FFlight[i].SetKeyColor(0);
  }
}

void TManPictures::LoadMarkC() {
  if (FMarkCLoaded) return;
  FMarkCLoaded = true;
  ++FLoadCount;
  LoadKeyed(kMarkCArchive, kMarkCEntry, FMarkC);
}

void TManPictures::LoadKongFu3() {
  if (FKongFu3Loaded) return;
  FKongFu3Loaded = true;
  ++FLoadCount;
  LoadAll("pic\\KongFu.mrg", std::array<const char*, 1>{"076"}, FMartialArts.data(), false);
  std::unique_ptr<Tqel_MrgFile> own;
  Tqel_MrgFile* archive = SharedOrOwnArchive("pic\\KongFu3.mrg", own);
  for (size_t i = 0; i < kKongFu3Arts.size(); ++i)
    if (archive) LoadPalettePicture(*archive, kKongFu3Arts[i], FMartialArts[i + 1]);
  for (size_t i = 0; i < kSectTitleEntries.size(); ++i)
    if (archive && *kSectTitleEntries[i] != '\0')
      LoadPalettePicture(*archive, kSectTitleEntries[i], FSectTitles[i]);
}

void TManPictures::LoadFlashEffects() {
  if (FFlashEffectsLoaded) return;
  FFlashEffectsLoaded = true;
  ++FLoadCount;
  std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent("pic\\HobbFlash01.mrg");
  for (size_t i = 0; i < kFlashEffectEntries.size(); ++i) {
    FlashEffect& e = FFlashEffects[i + 1];
    if (!archive || !LoadPalettePicture(*archive, kFlashEffectEntries[i], e.Picture)) continue;
    KeyOnZero(e.Picture);
    const bool last = i + 1 == kFlashEffectEntries.size();
    e.Kind = last ? 2 : 1;
    e.FrameWidth = e.FrameHeight = last ? 150 : 320;
    e.FrameDelay = 100;
    e.FrameCount = i == 0 ? 24 : last ? 13 : 8;
  }
}

const Tqel_Mem8bit& TManPictures::MartialArt(size_t i) {
  LoadKongFu3();
  return FMartialArts[std::min(i, FMartialArts.size() - 1)];
}

const Tqel_Mem8bit& TManPictures::SectTitle(size_t i) {
  LoadKongFu3();
  // Past the table the first, empty place answers: it draws nothing.
  return FSectTitles[i < FSectTitles.size() ? i : 0];
}

const TManPictures::FlashEffect& TManPictures::Flash(size_t n) {
  LoadFlashEffects();
  return FFlashEffects[n < FFlashEffects.size() ? n : 0];
}

const Tqel_Mem8bit* TManPictures::MarkA(int style) const {
  return style >= 1 && style <= 2 ? &FMarkA[static_cast<size_t>(style - 1)] : nullptr;
}

const Tqel_Mem8bit* TManPictures::MarkB(int style) const {
  return style >= 1 && style <= 4 ? &FMarkB[static_cast<size_t>(style - 1)] : nullptr;
}

const Tqel_PlainPic* TManPictures::AuraPicture(int kind, int frame) const {
  if (kind < 1 || kind > 4) return nullptr;
  return &Halo(static_cast<size_t>(kind - 1), static_cast<size_t>(frame & 1));
}

namespace {

// Picture i of a group, read by load on its first use and counted in reads;
// null for an index past the group.
template <typename Group, typename Load>
const Tqel_Mem8bit* ReadOnce(Group& group, size_t i, int32_t& reads, const Load& load) {
  if (i >= group.Pics.size()) return nullptr;
  if (!group.Read[i]) {
    group.Read[i] = true;
    ++reads;
    load(group.Pics[i]);
  }
  return &group.Pics[i];
}

}  // namespace

const Tqel_Mem8bit* TManPictures::Guardian(size_t i) {
  return ReadOnce(FGuardians, i, FLoadCount, [i](Tqel_Mem8bit& pic) {
    LoadOne("pic\\EP15.mrg", kGuardianEntries[i], pic);
    KeyOnZero(pic);
  });
}

const Tqel_Mem8bit* TManPictures::OverlayPicture(const TOverlayPictureChoice& choice) {
  if (choice.Index < 0) return nullptr;
  const size_t i = static_cast<size_t>(choice.Index);
  switch (choice.Source) {
    case TOverlaySource::King:
      return ReadOnce(FKing, i, FLoadCount,
                      [i](Tqel_Mem8bit& pic) { LoadOne("pic\\king.mrg", kKingEntries[i], pic); });
    case TOverlaySource::Tenth:
      return ReadOnce(FTenth, i, FLoadCount,
                      [i](Tqel_Mem8bit& pic) { LoadOne("pic\\Tenth.mrg", kTenthEntries[i], pic); });
    case TOverlaySource::Flash:
      return ReadOnce(FFlashes, i, FLoadCount, [i](Tqel_Mem8bit& pic) {
        // Each flash is looked for in the first archive, then in the second.
        const std::string name = std::to_string(610 + i);
        if (!LoadOne("pic\\FlashPic01.mrg", name, pic)) LoadOne("pic\\FlashPic02.mrg", name, pic);
        KeyOnZero(pic);
      });
  }
  return nullptr;
}
