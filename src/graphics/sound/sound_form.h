#pragma once
// The one sound object: short effects and one piece of background music at a
// time, addressed by entry name in seven sound archives. An effect is loaded
// whole into one of 17 slots the first time it is asked for and replayed from
// memory (instances may overlap); the music streams from its entry through a
// 2000 ms ring that the game stage's tick tops up. An effects switch and a
// music switch gate everything; both start off and the options store sets
// them. Without a sound device the object still exists, the switches work
// and every sound operation does nothing.
//
// The rest of the program uses the four free procedures at the end.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/archive/qel_file.h"
#include "graphics/sound/qel_wave_stream.h"
#include "platform/audio_stream.h"
#include "platform/sound_device.h"
#include "platform/wave_list.h"

// The seven sound archives in lookup order, under the share folder.
extern const std::array<const char*, 7> kSoundArchivePaths;

class TsoundForm {
 public:
  static constexpr int kSlotCount = 20;
  // Slots 1..3 are made empty and never filled; effects use 4..20.
  static constexpr int kFirstEffectSlot = 4;
  static constexpr int32_t kMusicBufferMs = 2000;

  // Opens the archives (paths as given, in lookup order) and initialises the
  // sound device; when that fails the object is unavailable.
  TsoundForm(const std::array<const char*, 7>& paths, plat::SoundDevice& dxSound);
  // Stops everything, frees the player, the music stream and the wave items
  // (slot 20 first), finalises the device, then closes the archives.
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  bool EffectsOn() const { return EffectSwitch != 0; }
  bool MusicOn() const { return MusicSwitch != 0; }
  // Flip a switch and return its new state. Switching effects off silences
  // them; switching music off stops it; switching on starts nothing.
  bool ToggleEffects();
  bool ToggleMusic();

  // Makes the effect ready in a slot; its index in the wave list, or -1.
  int32_t LoadEffect(const std::string& name, uint8_t looped, int32_t volume, int32_t frequency);
  // Index in the wave list of the item holding the effect, or -1.
  int32_t FindEffect(const std::string& name);
  // One more instance of a ready effect.
  void PlayEffect(const std::string& name);
  void StopEffect(const std::string& name);
  void StopEffectAt(int32_t index);
  void StopAllEffects();
  void StopAll();

  // Attaches the named entry as the music; its entry index, or -1. A name no
  // archive holds changes nothing: the previous piece stays attached.
  int32_t LoadMusic(const std::string& name, uint8_t looped, int32_t volume, int32_t frequency);
  // Raises plat::EWaveStreamError "WaveStream not set" with no music attached.
  void StartMusic();
  void StopMusic();
  // Tops up the music ring from the stream (once a frame). A read failure is
  // logged once and stops the music instead of failing every frame.
  void UpdateMusic();

  // Writes an error line for this name and text, once per run.
  void LogOnce(const std::string& name, const std::string& what);

  std::vector<std::unique_ptr<Tqel_MrgFile>> Archives;
  int32_t NextVictim = kFirstEffectSlot;
  uint8_t EffectSwitch = 0;
  uint8_t MusicSwitch = 0;
  // Slots[1..20]; Slots[0] is unused.
  std::array<plat::TWaveCollectionItem*, kSlotCount + 1> Slots{};
  uint8_t Available = 0;
  std::unique_ptr<plat::TDXWaveList> WaveList;
  std::unique_ptr<Tqel_WaveStream> MusicWave;
  std::unique_ptr<plat::TAudioStream> MusicPlayer;

 private:
  // The archive and entry of a name (upper case), first archive first.
  bool Lookup(const std::string& upperName, Tqel_MrgFile*& archive, int32_t& entry) const;
  void FillSlot(plat::TWaveCollectionItem& item, Tqel_MrgFile& archive, int32_t entry,
                int32_t volume, int32_t frequency);
  void DropMusic();

  plat::SoundDevice& FDXSound;
  std::set<std::string> FLogged;
};

// The one sound object, nil before the main window's first display
// initialisation creates it.
extern TsoundForm* qel_SoundForm;

// Creates qel_SoundForm with the seven sound archives on the main window's
// sound device, once. An archive that cannot be read is logged and leaves
// the program without a sound object rather than without a window.
void CreateSoundForm(plat::SoundDevice& dxSound);
// Frees qel_SoundForm, which closes the device.
void FreeSoundForm();

// Upper-case name of the last effect PlaySoundEffect let through (at most
// 100 bytes) and the frame clock at that moment.
extern std::string LastEffectName;
extern uint32_t LastEffectTime;
// The piece now started (emptied by PlayMusic with music off) and the piece
// last started with music on (never emptied); at most 15 bytes each.
extern std::string CurrentMusic;
extern std::string RequestedMusic;

// The requests of the rest of the program. They never raise: a bad entry is
// logged once and stays silent.
//
// Plays an effect once; with skipRepeat, the same effect asked for again
// within 720 ms of the last one that played is left out.
void PlaySoundEffect(const std::string& name, bool skipRepeat);
void StopSoundEffect(const std::string& name);
// Starts a piece unless it is already the current one.
void PlayMusic(const std::string& name);
// Stops the music, keeping its place; the name is not used.
void StopMusic(const std::string& name);

// While one lives, PlayMusic names the piece (CurrentMusic) but leaves its
// attaching and start to the next music refill (UpdateMusic, once a frame),
// unless another piece replaces it first or the music is stopped. The game
// stage's build puts its options' start off: before any map they start the
// piece of the clock's kind, and the map the same message enters mostly
// starts its own, which then is the only piece decoded in that frame.
class TMusicStartsAtRefill {
 public:
  TMusicStartsAtRefill();
  ~TMusicStartsAtRefill();
  TMusicStartsAtRefill(const TMusicStartsAtRefill&) = delete;
  TMusicStartsAtRefill& operator=(const TMusicStartsAtRefill&) = delete;
};
