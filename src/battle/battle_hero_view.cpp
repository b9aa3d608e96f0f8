// The team hero battle's part of the battle view: which second-list units
// stand for the bases' structures, the five ground-effect slots of the
// barriers and totems, the flash, shot, level-up and burst of some skills,
// and the mode's own pictures. Message 252 sets them; battle_view.cpp
// draws them.
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"

namespace {

// The slot a skill's ground effect takes and the unit kind it shows.
struct TGroundEffectSkill {
  int32_t Skill;
  int Slot;
  int32_t Kind;
  bool RandomPhase;
};
constexpr TGroundEffectSkill kGroundEffectSkills[] = {
    {4086, 1, 60267, true},  {4102, 2, 60269, false}, {4106, 3, 60270, true},
    {4116, 4, 60271, false}, {4158, 5, 60269, false}, {4254, 5, 60269, false},
};

const TGroundEffectSkill* GroundEffectSkill(int32_t skill) {
  for (const TGroundEffectSkill& s : kGroundEffectSkills)
    if (s.Skill == skill) return &s;
  return nullptr;
}

// Loads the pictures named stem + (first + i) of an archive into the empty
// places of `pics`; a missing archive or picture leaves its place.
template <size_t N>
void LoadPictureSet(const std::string& archiveName, const std::string& stem, int first,
                    std::array<std::unique_ptr<Tqel_Mem8bit>, N>& pics) {
  const std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(archiveName);
  if (!archive) return;
  for (size_t i = 0; i < N; ++i) {
    const std::string name = stem + std::to_string(first + static_cast<int>(i));
    if (!pics[i] && archive->IndexOf(name) >= 0) pics[i] = LoadPalettePicture(*archive, name);
  }
}

}  // namespace

bool TZarn::IsMarkedStructure(int index) const {
  for (size_t k = 1; k < FStructureMarks.size(); ++k)
    if (FStructureMarks[k] == index) return true;
  return false;
}

void TZarn::SetGroundEffect(int32_t skill, int32_t first, int32_t second, uint8_t value) {
  const TGroundEffectSkill* s = GroundEffectSkill(skill);
  if (!s) return;
  TGroundEffect& g = FGroundEffects[static_cast<size_t>(s->Slot)];
  g.Kind = s->Kind;
  g.First = first;
  g.Second = second;
  g.Value = value;
  g.Phase = s->RandomPhase && ZarnFight ? ZarnFight->RandInt(30) : 0;
}

void TZarn::ClearGroundEffect(int32_t skill) {
  if (const TGroundEffectSkill* s = GroundEffectSkill(skill))
    FGroundEffects[static_cast<size_t>(s->Slot)] = TGroundEffect{};
}

void TZarn::ClearGroundEffects() {
  FGroundEffects.fill(TGroundEffect{});
}

void TZarn::ResetHeroBattleView() {
  FStructureMarks.fill(-1);
  ClearGroundEffects();
  FFlashTime = FSecondFlashTime = FBurstTime = 0;
  FSecondFlash = FBurstFlag = 0;
  FShotCounter = FLevelUpCounter = FBurstCounter = 0;
  FLevelUpShown = 0;
  FLevelUpStart = 0;
}

void TZarn::LoadHeroBattlePictures() {
  const int32_t map = ZarnFight ? ZarnFight->FBattleMap : FSetup.E;
  if (FBattleKind != 19 && map != 1736603 && map != 1739900) return;
  LoadPictureSet("pic\\twelve.mrg", "twelve", 31, FTwelvePics);
  LoadPictureSet("pic\\twelve2.mrg", "twelve_", 1, FTwelveStripPics);
  LoadPictureSet("pic\\Pavrud.mrg", "dotavenn", 1, FVennPics);
}
