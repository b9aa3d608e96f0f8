#include "graphics/sound/sound_form.h"

TsoundForm* qel_SoundForm = nullptr;

void PlayMusic(const std::string& name) {
  if (qel_SoundForm == nullptr || !qel_SoundForm->MusicOn()) return;
  if (qel_SoundForm->FCurrentMusic == name) return;
  qel_SoundForm->FCurrentMusic = name;
}
