#pragma once
// The sound object as the options store uses it: the music and effect
// switches, their toggles and the music that plays. Mixing and the archives
// come with the sound subsystem.
#include <string>

class TsoundForm {
 public:
  bool MusicOn() const { return FMusicOn; }
  bool EffectsOn() const { return FEffectsOn; }
  void ToggleMusic() { FMusicOn = !FMusicOn; }
  void ToggleEffects() { FEffectsOn = !FEffectsOn; }

  bool FMusicOn = true;
  bool FEffectsOn = true;
  std::string FCurrentMusic;
};

// The one sound object, nil before it is created.
extern TsoundForm* qel_SoundForm;

// Starts the named music when music is on and the name differs from the
// current one.
void PlayMusic(const std::string& name);
