#include "graphics/sound/sound_form.h"

#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "foundation/util/string_utils.h"
#include "platform/errors.h"
#include "platform/fs.h"

const std::array<const char*, 7> kSoundArchivePaths = {
    "Sound\\Sounds.mrg", "Sound\\Sound2.mrg",  "Sound\\Sound3.mrg", "Sound\\Sound4.mrg",
    "Sound\\Radar.mrg",  "Sound\\Lighten.mrg", "pic\\Laba.mrg"};

TsoundForm* qel_SoundForm = nullptr;
std::string LastEffectName;
uint32_t LastEffectTime = 0;
std::string CurrentMusic;
std::string RequestedMusic;

namespace {

constexpr size_t kEffectNameLimit = 100;
constexpr size_t kMusicNameLimit = 15;
constexpr uint32_t kRepeatWindowMs = 720;

std::string Upper(const std::string& name) {
  return UpperCaseLetters(name);
}

// The piece PlayMusic named while a TMusicStartsAtRefill lived, not yet
// attached; and how many of those live.
std::string PendingMusic;
int PutOffStarts = 0;

// Attaches the piece put off and, unless only asked to attach it, starts it.
void AttachPendingMusic(TsoundForm& sound, bool start) {
  const std::string name = std::move(PendingMusic);
  PendingMusic.clear();
  if (!sound.MusicOn()) return;
  try {
    sound.LoadMusic(name, 1, 0, 0);
    if (start) sound.StartMusic();
  } catch (const std::exception& e) {
    sound.LogOnce(name, e.what());
  }
}

}  // namespace

TMusicStartsAtRefill::TMusicStartsAtRefill() {
  ++PutOffStarts;
}

TMusicStartsAtRefill::~TMusicStartsAtRefill() {
  --PutOffStarts;
}

TsoundForm::TsoundForm(const std::array<const char*, 7>& paths, plat::SoundDevice& dxSound)
    : FDXSound(dxSound) {
  for (const char* path : paths) Archives.push_back(std::make_unique<Tqel_MrgFile>(path));
  std::string error;
  if (!FDXSound.Initialize(error)) {
    WriteErrorLogLine("sound: no audio device (" + error + "); the game stays silent");
    return;
  }
  Available = 1;
  WaveList = std::make_unique<plat::TDXWaveList>(FDXSound);
  for (int k = 1; k <= kSlotCount; ++k) Slots[static_cast<size_t>(k)] = &WaveList->Add();
  MusicPlayer = std::make_unique<plat::TAudioStream>(FDXSound);
  MusicPlayer->AutoUpdate = false;
  MusicPlayer->SetBufferLength(kMusicBufferMs);
}

TsoundForm::~TsoundForm() {
  if (Available) {
    try {
      StopAll();
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string("sound: ") + e.what());
    }
    MusicPlayer.reset();
    MusicWave.reset();
    for (int k = kSlotCount; k >= 1; --k) {
      WaveList->Delete(WaveList->IndexOf(Slots[static_cast<size_t>(k)]));
      Slots[static_cast<size_t>(k)] = nullptr;
    }
    WaveList.reset();
    FDXSound.Finalize();
  }
  Archives.clear();
}

bool TsoundForm::ToggleEffects() {
  const bool was = EffectSwitch != 0;
  EffectSwitch = was ? 0 : 1;
  if (was) StopAllEffects();
  return EffectSwitch != 0;
}

bool TsoundForm::ToggleMusic() {
  const bool was = MusicSwitch != 0;
  MusicSwitch = was ? 0 : 1;
  if (was) StopMusic();
  return MusicSwitch != 0;
}

bool TsoundForm::Lookup(const std::string& upperName, Tqel_MrgFile*& archive,
                        int32_t& entry) const {
  for (const auto& a : Archives) {
    const int32_t i = a->IndexOf(upperName);
    if (i >= 0) {
      archive = a.get();
      entry = i;
      return true;
    }
  }
  return false;
}

void TsoundForm::FillSlot(plat::TWaveCollectionItem& item, Tqel_MrgFile& archive, int32_t entry,
                          int32_t volume, int32_t frequency) {
  const int32_t size = archive.EntrySize(entry);
  // The index's size is checked against the file before it is allocated.
  if (int64_t{size} > plat::FileSize(archive.FileName())) throw EReadError();
  std::vector<uint8_t> bytes(static_cast<size_t>(size > 0 ? size : 0));
  if (size > 0) archive.ReadEntry(entry, bytes.data());
  item.LoadWave(bytes.data(), size);
  item.Volume = volume;
  item.Frequency = frequency;
  std::string why;
  if (!item.Restore(why)) LogOnce(item.Name, "cannot be played: " + why);
}

int32_t TsoundForm::LoadEffect(const std::string& name, uint8_t looped, int32_t volume,
                               int32_t frequency) {
  if (!Available || !EffectSwitch) return -1;
  const std::string upper = Upper(name);
  Tqel_MrgFile* archive = nullptr;
  int32_t entry = -1;
  if (!Lookup(upper, archive, entry)) return -1;

  int found = 0;
  for (int k = kFirstEffectSlot; k <= kSlotCount; ++k) {
    const std::string& held = Slots[static_cast<size_t>(k)]->Name;
    if (held.empty() || held == upper) {
      found = k;
      break;
    }
  }
  if (found != 0) {
    plat::TWaveCollectionItem& item = *Slots[static_cast<size_t>(found)];
    if (item.Name.empty()) {
      item.Name = upper;
      FillSlot(item, *archive, entry, volume, frequency);
    }
  } else {
    // Every slot is taken: the one filled longest ago gives way, whatever
    // its use. Freeing its item stops what still sounds from it.
    const size_t victim = static_cast<size_t>(NextVictim);
    WaveList->Delete(WaveList->IndexOf(Slots[victim]));
    plat::TWaveCollectionItem& item = WaveList->Add();
    Slots[victim] = &item;
    item.Name = upper;
    if (++NextVictim > kSlotCount) NextVictim = kFirstEffectSlot;
    FillSlot(item, *archive, entry, volume, frequency);
  }

  const int32_t index = FindEffect(upper);
  if (index >= 0) {
    plat::TWaveCollectionItem& item = (*WaveList)[index];
    item.Volume = volume;
    item.Frequency = frequency;
    item.Looped = looped == 1;
  }
  return index;
}

int32_t TsoundForm::FindEffect(const std::string& name) {
  const std::string upper = Upper(name);
  if (upper.empty() || !WaveList) return -1;
  if (!EffectSwitch)
    for (int k = kFirstEffectSlot; k <= kSlotCount; ++k)
      if (Slots[static_cast<size_t>(k)]->Name == upper) return -1;
  for (int i = 0; i < WaveList->Count(); ++i)
    if ((*WaveList)[i].Name == upper) return i;
  return -1;
}

void TsoundForm::PlayEffect(const std::string& name) {
  if (!Available) return;
  const int32_t index = FindEffect(name);
  if (index >= 0) (*WaveList)[index].Play();
}

void TsoundForm::StopEffect(const std::string& name) {
  if (!Available) return;
  StopEffectAt(FindEffect(name));
}

void TsoundForm::StopEffectAt(int32_t index) {
  if (!Available || index < 0 || index >= WaveList->Count()) return;
  (*WaveList)[index].Stop();
}

void TsoundForm::StopAllEffects() {
  if (!Available) return;
  const uint8_t saved = EffectSwitch;
  EffectSwitch = 1;
  for (int k = kFirstEffectSlot; k <= kSlotCount; ++k)
    StopEffectAt(FindEffect(Slots[static_cast<size_t>(k)]->Name));
  EffectSwitch = saved;
}

void TsoundForm::StopAll() {
  if (!Available) return;
  MusicPlayer->Stop();
  const uint8_t savedEffects = EffectSwitch;
  const uint8_t savedMusic = MusicSwitch;
  EffectSwitch = 1;
  MusicSwitch = 1;
  for (int i = 0; i < WaveList->Count(); ++i)
    if (!(*WaveList)[i].Name.empty()) StopEffectAt(i);
  EffectSwitch = savedEffects;
  MusicSwitch = savedMusic;
}

void TsoundForm::DropMusic() {
  if (!MusicWave) return;
  MusicPlayer->SetWaveStream(nullptr);
  MusicWave.reset();
}

int32_t TsoundForm::LoadMusic(const std::string& name, uint8_t looped, int32_t volume,
                              int32_t frequency) {
  if (!Available || !MusicSwitch) return -1;
  const std::string upper = Upper(name);
  Tqel_MrgFile* archive = nullptr;
  int32_t entry = -1;
  // A name no archive holds changes nothing: the piece attached before stays
  // with the player, so starting it again goes on where it stopped.
  if (!Lookup(upper, archive, entry)) return -1;
  DropMusic();
  auto stream = std::make_unique<Tqel_WaveStream>(*archive, entry);
  stream->Open();
  MusicWave = std::move(stream);
  MusicPlayer->SetWaveStream(MusicWave.get());
  MusicPlayer->Looped = looped == 1;
  MusicPlayer->Volume = volume;
  MusicPlayer->Frequency = frequency;
  std::string why;
  if (!MusicPlayer->RebuildBuffer(why)) LogOnce(upper, "cannot be played: " + why);
  return entry;
}

void TsoundForm::StartMusic() {
  if (!Available) return;
  MusicPlayer->Play();
}

void TsoundForm::StopMusic() {
  if (!Available) return;
  MusicPlayer->Stop();
}

void TsoundForm::UpdateMusic() {
  // A piece put off starts here with its first quarter of a second queued,
  // which is this refill's share.
  if (!PendingMusic.empty() && PutOffStarts == 0) {
    AttachPendingMusic(*this, true);
    return;
  }
  if (!Available) return;
  try {
    MusicPlayer->Update();
  } catch (const std::exception& e) {
    LogOnce(CurrentMusic, e.what());
    MusicPlayer->Stop();
  }
}

void TsoundForm::LogOnce(const std::string& name, const std::string& what) {
  if (FLogged.insert(name + '\n' + what).second)
    WriteErrorLogLine("sound \"" + name + "\": " + what);
}

void CreateSoundForm(plat::SoundDevice& dxSound) {
  if (qel_SoundForm) return;
  try {
    qel_SoundForm = new TsoundForm(kSoundArchivePaths, dxSound);
  } catch (const std::exception& e) {
    WriteErrorLogLine(std::string("sound: ") + e.what());
  }
}

void FreeSoundForm() {
  delete qel_SoundForm;
  qel_SoundForm = nullptr;
  // What was started went with the object: a new one starts from silence,
  // so the same piece asked of it again is loaded, not taken as playing.
  CurrentMusic.clear();
  RequestedMusic.clear();
  PendingMusic.clear();
  LastEffectName.clear();
}

void PlaySoundEffect(const std::string& name, bool skipRepeat) {
  TsoundForm* sound = qel_SoundForm;
  if (!sound || !sound->EffectsOn()) return;
  const std::string upper = Upper(name);
  if (upper == LastEffectName && skipRepeat && qel_NowTime - LastEffectTime <= kRepeatWindowMs)
    return;
  try {
    sound->LoadEffect(upper, 0, 0, 0);
    sound->PlayEffect(upper);
  } catch (const std::exception& e) {
    sound->LogOnce(upper, e.what());
  }
  LastEffectName = upper.substr(0, kEffectNameLimit);
  LastEffectTime = qel_NowTime;
}

void StopSoundEffect(const std::string& name) {
  if (!qel_SoundForm) return;
  try {
    qel_SoundForm->StopEffect(name);
  } catch (const std::exception& e) {
    qel_SoundForm->LogOnce(name, e.what());
  }
}

void PlayMusic(const std::string& name) {
  TsoundForm* sound = qel_SoundForm;
  if (!sound) return;
  if (!sound->MusicOn()) {
    CurrentMusic.clear();
    PendingMusic.clear();
    return;
  }
  if (name == CurrentMusic) {
    // The piece put off, asked for again where starts are not put off,
    // starts now.
    if (!PendingMusic.empty() && PutOffStarts == 0) AttachPendingMusic(*sound, true);
    return;
  }
  try {
    if (!CurrentMusic.empty()) sound->StopMusic();
    RequestedMusic = name.substr(0, kMusicNameLimit);
    CurrentMusic = RequestedMusic;
    if (PutOffStarts > 0) {
      PendingMusic = name;
      return;
    }
    PendingMusic.clear();
    sound->LoadMusic(name, 1, 0, 0);
    sound->StartMusic();
  } catch (const std::exception& e) {
    sound->LogOnce(name, e.what());
  }
}

void StopMusic(const std::string& /*name*/) {
  if (!qel_SoundForm) return;
  // A piece put off is the current one: it is attached, stopped, as a
  // started one would be.
  if (!PendingMusic.empty()) AttachPendingMusic(*qel_SoundForm, false);
  try {
    qel_SoundForm->StopMusic();
  } catch (const std::exception& e) {
    qel_SoundForm->LogOnce(CurrentMusic, e.what());
  }
}
