#include "graphics/sound/sound_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "foundation/files/resource_paths.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sound_writers.h"
#include "tests/support/temp_dir.h"

namespace {

using sampledata::BuildWave;
using sampledata::ToneSamples;

// A tiny playable effect.
std::string Blip() {
  return BuildWave(22050, 1, 16, ToneSamples(22050, 1, 16, 1000, 220, 0.3));
}

// Sign changes of the left channel: twice the pitch per second of frames.
int Crossings(const std::vector<int16_t>& stereo) {
  int n = 0;
  for (size_t i = 2; i < stereo.size(); i += 2)
    if ((stereo[i - 2] < 0) != (stereo[i] < 0)) ++n;
  return n;
}

class SoundFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    sampledata::WriteSoundArchives(dir_.str());
    plat::SetAudioPulledByHand(true);
    qel_NowTime = 0;
    LastEffectName.clear();
    LastEffectTime = 0;
    CurrentMusic.clear();
    RequestedMusic.clear();
  }
  void TearDown() override {
    FreeSoundForm();
    plat::SetAudioPulledByHand(false);
    qel_SharePath = saved_;
  }
  // The object as start-up makes it, with both switches then turned on as
  // the options store does.
  TsoundForm& Make(bool switchesOn = true) {
    CreateSoundForm(device_);
    EXPECT_NE(qel_SoundForm, nullptr);
    if (switchesOn) {
      EXPECT_TRUE(qel_SoundForm->ToggleEffects());
      EXPECT_TRUE(qel_SoundForm->ToggleMusic());
    }
    return *qel_SoundForm;
  }
  void Replace(const std::string& archive, std::vector<sampledata::MrgEntryData> entries) {
    sampledata::WriteMrg(dir_ / archive, std::move(entries));
  }
  int Voices() {
    return device_.WithMixer([](plat::AudioMixer& m) { return m.Sounding(); });
  }
  int VoicesOf(const std::string& name) {
    const int32_t i = qel_SoundForm->FindEffect(name);
    return i < 0 ? 0 : (*qel_SoundForm->WaveList)[i].Sounding();
  }
  std::vector<int16_t> Pull(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    device_.Pull(out.data(), frames);
    return out;
  }
  bool Silent(size_t frames) {
    for (int16_t s : Pull(frames))
      if (s != 0) return false;
    return true;
  }

  testsupport::TempDir dir_;
  std::string saved_;
  plat::SoundDevice device_;
};

TEST_F(SoundFormTest, CreatedWithSwitchesOffAndEffectSlotsEmpty) {
  TsoundForm& sound = Make(false);
  EXPECT_TRUE(device_.Initialized());
  EXPECT_EQ(sound.Available, 1);
  EXPECT_FALSE(sound.EffectsOn());
  EXPECT_FALSE(sound.MusicOn());
  EXPECT_EQ(sound.NextVictim, 4);
  ASSERT_EQ(sound.WaveList->Count(), 20);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(sound.Slots[k]->Name, "") << k;
  EXPECT_EQ(sound.Archives.size(), 7u);
  // Switched off, nothing loads or plays.
  EXPECT_EQ(sound.LoadEffect("sg04", 0, 0, 0), -1);
  EXPECT_EQ(sound.LoadMusic("BAK001", 1, 0, 0), -1);
  PlaySoundEffect("sg04", true);
  PlayMusic("BAK001");
  EXPECT_EQ(Voices(), 0);
  EXPECT_EQ(LastEffectName, "");
  EXPECT_EQ(CurrentMusic, "");
  FreeSoundForm();
  EXPECT_FALSE(device_.Initialized());  // the object closes the device
}

TEST_F(SoundFormTest, RepeatsOfTheLastEffectWithin720MsAreLeftOut) {
  Make();
  struct Step {
    uint32_t at;
    const char* name;
    bool skipRepeat;
    int voices;  // instances sounding afterwards (nothing is mixed meanwhile)
  };
  const Step steps[] = {
      {0, "sg04", true, 1},      {700, "sg04", true, 1},     // within 720 ms
      {721, "sg04", true, 2},    {721, "sg04", false, 3},    // past it; not skipping
      {800, "sg01", true, 4},    {900, "sg04", true, 5},     // another effect in between
      {1000, "Ammu01", true, 6}, {1100, "AMMU01", true, 6},  // letter case
      {1721, "ammu01", true, 7},                             // the suppressed call kept 1000
      {1822, "nosuch", true, 7},
  };
  for (const Step& s : steps) {
    qel_NowTime = s.at;
    PlaySoundEffect(s.name, s.skipRepeat);
    EXPECT_EQ(Voices(), s.voices) << s.at << " " << s.name;
  }
  // Even a name no archive holds is remembered.
  EXPECT_EQ(LastEffectName, "NOSUCH");
  EXPECT_EQ(LastEffectTime, 1822u);
  // "SG04" is in Sounds and Sound2: the first archive in lookup order wins
  // (120 ms there, 200 ms in Sound2).
  EXPECT_EQ((*qel_SoundForm->WaveList)[qel_SoundForm->FindEffect("sg04")].Clip()->Frames(),
            44100u * 120 / 1000);
}

TEST_F(SoundFormTest, EffectsFillSlotsFourToTwentyThenReplaceInFillingOrder) {
  std::vector<sampledata::MrgEntryData> many;
  for (int i = 1; i <= 40; ++i) many.push_back({"E" + std::to_string(100 + i), Blip()});
  Replace("Sound/Sound4.mrg", many);
  TsoundForm& sound = Make();
  auto name = [](int i) { return "E" + std::to_string(100 + i); };
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(sound.LoadEffect(name(i), 0, 0, 0), i + 2);  // slot i + 3
    EXPECT_EQ(sound.Slots[i + 3]->Name, name(i));
  }
  // Held already: found by name, nothing reloaded.
  const plat::TWaveCollectionItem* held = sound.Slots[5];
  EXPECT_EQ(sound.LoadEffect(name(2), 0, 0, 0), 4);
  EXPECT_EQ(sound.Slots[5], held);

  PlaySoundEffect(name(1), false);
  EXPECT_EQ(Voices(), 1);
  EXPECT_EQ(sound.LoadEffect(name(18), 0, 0, 0), 19);  // appended at the end of the list
  EXPECT_EQ(sound.Slots[4]->Name, name(18));
  EXPECT_EQ(Voices(), 0);  // the replaced effect stopped sounding
  EXPECT_EQ(sound.FindEffect(name(1)), -1);
  EXPECT_EQ(sound.NextVictim, 5);
  sound.LoadEffect(name(19), 0, 0, 0);
  EXPECT_EQ(sound.Slots[5]->Name, name(19));
  for (int i = 20; i <= 34; ++i) sound.LoadEffect(name(i), 0, 0, 0);
  EXPECT_EQ(sound.Slots[20]->Name, name(34));
  EXPECT_EQ(sound.NextVictim, 4);
  sound.LoadEffect(name(35), 0, 0, 0);
  EXPECT_EQ(sound.Slots[4]->Name, name(35));
  EXPECT_EQ(sound.WaveList->Count(), 20);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(sound.Slots[k]->Name, "");
}

TEST_F(SoundFormTest, OverlappingPlaysLoadOnceAndSwitchingEffectsOffSilencesThem) {
  TsoundForm& sound = Make();
  for (int i = 0; i < 5; ++i) PlaySoundEffect("Ammu02", false);
  const plat::TWaveCollectionItem* item = sound.Slots[4];
  EXPECT_EQ(item->Name, "AMMU02");
  EXPECT_EQ(sound.Slots[5]->Name, "");
  EXPECT_EQ(VoicesOf("Ammu02"), 5);
  // Five instances mix louder than one.
  const std::vector<int16_t> five = Pull(400);
  PlaySoundEffect("radars1", true);
  PlaySoundEffect("lighten", true);
  PlaySoundEffect("labarun", true);
  EXPECT_EQ(Voices(), 8);
  StopSoundEffect("RADARS1");
  EXPECT_EQ(Voices(), 7);

  EXPECT_FALSE(sound.ToggleEffects());
  EXPECT_EQ(Voices(), 0);
  EXPECT_TRUE(Silent(400));
  PlaySoundEffect("sg01", true);
  EXPECT_EQ(Voices(), 0);
  EXPECT_EQ(LastEffectName, "LABARUN");  // nothing recorded while off
  EXPECT_EQ(sound.FindEffect("lighten"), -1);
  EXPECT_TRUE(sound.ToggleEffects());
  PlaySoundEffect("Ammu02", false);
  EXPECT_EQ(sound.Slots[4], item);  // still loaded
  int loudest = 0;
  for (int16_t s : five) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  int single = 0;
  for (int16_t s : Pull(400)) single = std::max(single, std::abs(static_cast<int>(s)));
  EXPECT_GT(loudest, 2 * single);
}

TEST_F(SoundFormTest, MusicPlaysStopsAndRestartsByItsName) {
  TsoundForm& sound = Make();
  PlayMusic("BAK001");
  EXPECT_EQ(CurrentMusic, "BAK001");
  EXPECT_EQ(RequestedMusic, "BAK001");
  ASSERT_NE(sound.MusicWave, nullptr);
  EXPECT_TRUE(sound.MusicPlayer->Playing());
  // A tenth of a second of 440 Hz.
  EXPECT_NEAR(Crossings(Pull(4410)), 88, 3);

  // The same name again: nothing happens, the piece plays on.
  const int32_t filled = sound.MusicWave->Position();  // where a fresh start stands
  sound.UpdateMusic();
  const int32_t position = sound.MusicWave->Position();
  EXPECT_NE(position, filled);
  PlayMusic("BAK001");
  EXPECT_EQ(sound.MusicWave->Position(), position);
  // Another spelling is another name: the piece starts again from its start.
  PlayMusic("bak001");
  EXPECT_EQ(sound.MusicWave->Position(), filled);
  EXPECT_EQ(CurrentMusic, "bak001");

  // Stopped, the same name stays silent; another name plays.
  StopMusic("bak001");
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  PlayMusic("bak001");
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  EXPECT_TRUE(Silent(100));
  PlayMusic("SCENE1");
  EXPECT_TRUE(sound.MusicPlayer->Playing());
  EXPECT_NEAR(Crossings(Pull(4410)), 105, 4);  // 523 Hz from 8-bit 11025 Hz

  // Music off empties the current name; on again, the same name starts.
  EXPECT_FALSE(sound.ToggleMusic());
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  PlayMusic("SCENE1");
  EXPECT_EQ(CurrentMusic, "");
  EXPECT_EQ(RequestedMusic, "SCENE1");
  EXPECT_TRUE(sound.ToggleMusic());
  EXPECT_FALSE(sound.MusicPlayer->Playing());  // switching on starts nothing
  PlayMusic("SCENE1");
  EXPECT_TRUE(sound.MusicPlayer->Playing());

  // A new sound object has nothing started: the piece the old one played
  // is loaded and plays.
  FreeSoundForm();
  EXPECT_EQ(CurrentMusic, "");
  TsoundForm& again = Make();
  PlayMusic("SCENE1");
  ASSERT_NE(again.MusicWave, nullptr);
  EXPECT_TRUE(again.MusicPlayer->Playing());
}

// A start put off (the game stage's options before its first map) names the
// piece at once and attaches it at the next refill, with a quarter of a
// second queued; a piece asked for meanwhile replaces it without its ever
// being decoded, a stop attaches it stopped, and the same piece asked for
// outside the put-off starts at once.
TEST_F(SoundFormTest, APutOffStartWaitsForTheRefillOrIsReplaced) {
  TsoundForm& sound = Make();
  const auto queued = [&] {
    return device_.WithMixer([](plat::AudioMixer& m) { return m.MusicQueued(); });
  };
  const size_t quarter = 11025;
  {
    TMusicStartsAtRefill putOff;
    PlayMusic("BAK001");
  }
  EXPECT_EQ(CurrentMusic, "BAK001");
  EXPECT_EQ(RequestedMusic, "BAK001");
  EXPECT_EQ(sound.MusicWave, nullptr);
  EXPECT_EQ(queued(), 0u);
  PlayMusic("SCENE1");
  ASSERT_NE(sound.MusicWave, nullptr);
  EXPECT_EQ(queued(), quarter);
  sound.UpdateMusic();
  EXPECT_EQ(queued(), 2 * quarter);
  EXPECT_NEAR(Crossings(Pull(4410)), 105, 4);  // SCENE1's 523 Hz, never BAK001's

  {
    TMusicStartsAtRefill putOff;
    PlayMusic("BAK001");
  }
  EXPECT_FALSE(sound.MusicPlayer->Playing());  // the piece before stops at once
  EXPECT_TRUE(Silent(100));
  sound.UpdateMusic();
  EXPECT_EQ(queued(), quarter);
  EXPECT_TRUE(sound.MusicPlayer->Playing());
  EXPECT_NEAR(Crossings(Pull(4410)), 88, 3);  // BAK001's 440 Hz
  sound.UpdateMusic();
  EXPECT_EQ(queued(), 2 * quarter - 4410);

  {
    TMusicStartsAtRefill putOff;
    PlayMusic("SCENE1");
  }
  StopMusic("SCENE1");
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  sound.UpdateMusic();
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  PlayMusic("SCENE1");  // stopped, the current piece stays silent
  EXPECT_FALSE(sound.MusicPlayer->Playing());
  sound.StartMusic();  // resumes the piece the stop attached
  EXPECT_NEAR(Crossings(Pull(4410)), 105, 4);

  {
    TMusicStartsAtRefill putOff;
    PlayMusic("BAK001");
  }
  PlayMusic("BAK001");
  EXPECT_TRUE(sound.MusicPlayer->Playing());
  EXPECT_EQ(queued(), quarter);
  EXPECT_NEAR(Crossings(Pull(4410)), 88, 3);
}

TEST_F(SoundFormTest, LongNamesAreCutAndUnknownNamesResumeTheAttachedPiece) {
  const std::string twenty = "SEASIDEMUSIC12345678";
  ASSERT_EQ(twenty.size(), 20u);
  Replace("Sound/Sound3.mrg",
          {{twenty, BuildWave(22050, 1, 16, ToneSamples(22050, 1, 16, 300, 22050, 0.5))}});
  TsoundForm& sound = Make();

  // No piece attached yet: an unknown name records itself, plays nothing and
  // the player's "WaveStream not set" is logged once per name.
  testing::internal::CaptureStderr();
  PlayMusic("NOSUCH");
  PlayMusic("NOSUCH2");
  PlayMusic("NOSUCH");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(CurrentMusic, "NOSUCH");
  EXPECT_EQ(RequestedMusic, "NOSUCH");
  EXPECT_EQ(sound.MusicWave, nullptr);
  EXPECT_TRUE(Silent(4410));
  size_t lines = 0;
  for (size_t at = 0; (at = log.find("WaveStream not set", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 2u);

  PlayMusic(twenty);
  EXPECT_EQ(CurrentMusic, twenty.substr(0, 15));
  ASSERT_NE(sound.MusicWave, nullptr);
  const int32_t filled = sound.MusicWave->Position();
  Pull(22050);
  sound.UpdateMusic();
  EXPECT_NE(sound.MusicWave->Position(), filled);
  PlayMusic(twenty);  // differs from the stored 15 characters: restarted
  EXPECT_EQ(sound.MusicWave->Position(), filled);
  EXPECT_TRUE(sound.MusicPlayer->Playing());

  // A name no archive holds is taken as the current one, stops the piece and
  // starts the one still attached again where it stopped.
  Pull(22050);
  sound.UpdateMusic();
  const Tqel_WaveStream* attached = sound.MusicWave.get();
  const int32_t position = sound.MusicWave->Position();
  PlayMusic("NOSUCH");
  EXPECT_EQ(CurrentMusic, "NOSUCH");
  EXPECT_EQ(RequestedMusic, "NOSUCH");
  EXPECT_EQ(sound.MusicWave.get(), attached);
  EXPECT_EQ(sound.MusicWave->Position(), position);
  EXPECT_TRUE(sound.MusicPlayer->Playing());
  sound.UpdateMusic();  // the next frame's refill: half a second queued
  EXPECT_NEAR(Crossings(Pull(22050)), 300, 6);  // half a second of the 300 Hz piece
}

TEST_F(SoundFormTest, BadEntriesStaySilentAndAreLoggedOnce) {
  const std::string pcm24 = [] {
    std::string w = BuildWave(22050, 1, 16, std::string(300, '\x10'));
    w[34] = 24;  // bits per sample
    return w;
  }();
  Replace("Sound/Radar.mrg", {{"junk", "RIFF1234AVI data"}, {"deep", pcm24}});
  TsoundForm& sound = Make();
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    PlaySoundEffect("junk", false);
    PlaySoundEffect("deep", false);
  }
  PlayMusic("junk");
  PlayMusic("deep");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(sound.Slots[4]->Name, "JUNK");  // the slot keeps the name
  EXPECT_FALSE(sound.Slots[4]->HasSound());
  EXPECT_EQ(sound.Slots[5]->Name, "DEEP");
  EXPECT_FALSE(sound.Slots[5]->HasSound());
  EXPECT_EQ(Voices(), 0);
  EXPECT_EQ(CurrentMusic, "deep");
  EXPECT_TRUE(Silent(1000));
  size_t invalid = 0, unplayable = 0;
  for (size_t at = 0; (at = log.find("Wave is invalid", at)) != std::string::npos; ++at) ++invalid;
  for (size_t at = 0; (at = log.find("24-bit", at)) != std::string::npos; ++at) ++unplayable;
  EXPECT_EQ(invalid, 2u);     // the effect and the music
  EXPECT_EQ(unplayable, 1u);  // effect and music share the name
}

TEST_F(SoundFormTest, WithoutADeviceTheSwitchesStillWorkAndNamesAreRecorded) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string driver = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  CreateSoundForm(device_);
  if (saved)
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(qel_SoundForm, nullptr);
  TsoundForm& sound = *qel_SoundForm;
  EXPECT_EQ(sound.Available, 0);
  EXPECT_FALSE(device_.Initialized());
  EXPECT_TRUE(sound.ToggleEffects());
  EXPECT_TRUE(sound.ToggleMusic());
  EXPECT_FALSE(sound.ToggleMusic());
  EXPECT_TRUE(sound.ToggleMusic());
  EXPECT_EQ(sound.LoadEffect("sg04", 0, 0, 0), -1);
  EXPECT_EQ(sound.LoadMusic("BAK001", 1, 0, 0), -1);
  PlaySoundEffect("sg04", true);
  PlayMusic("BAK001");
  StopMusic("BAK001");
  sound.UpdateMusic();
  EXPECT_EQ(LastEffectName, "SG04");
  EXPECT_EQ(CurrentMusic, "BAK001");
  EXPECT_EQ(RequestedMusic, "BAK001");
}

}  // namespace
