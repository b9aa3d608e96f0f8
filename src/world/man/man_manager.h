#pragma once
// The men in view, as far as the own role and the player list use them: each
// man points at the player record of its role id; entry 0 is the own man
// (MyRole). Walking, drawing, followers and the rest of the man list come
// with the world population.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqel_Player;

// The Q-pet that follows a man, as far as the own role's pet setters mirror
// their values into it; its sprite and walking come with the world population.
struct Tzuvy_Pet {
  int32_t Kind = 0;
  std::string Name;
  int32_t Money = 0;
  uint8_t Tameness = 0, Satiety = 0, Fatigue = 0, Learning = 0, Strength = 0, Stamina = 0,
          Speed = 0, MoodValue = 0, Mood = 0, GrowthPoints = 0;
  int32_t Growth = 0;
  int32_t SkillValues[8] = {};  // 1..7
  uint8_t CapacityFlag = 0;
};

// An attached follower (escort cart, mercenary) as far as the role shows one.
struct TManFollower {
  int32_t Kind = 0;
  std::string Caption;
};

// One equipment effect of a man (worn slots 1, 3 and 6 have one).
struct TManEffectSlot {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

class Tqel_Man {
 public:
  // Sets the role id and adds a player record for it when the player list
  // has none.
  void BindPlayer(int32_t roleId);
  // The man's player record, looked up by role id each time: the player list
  // may drop a record while the man still stands (a player leaving), and a
  // man never holds on to a freed one. Null when the list has none.
  Tqel_Player* Player() const;
  std::string GetName() const;
  void SetName(const std::string& text);
  void SetFigureKind(uint8_t kind);
  void SetBodyFigure(uint8_t figure);
  // The own man's 50-byte enter block: role id, name, nickname, map, x, y.
  // A block shorter than 50 bytes raises ERangeError before anything changes.
  void ApplyEnterMessage(const std::string& block);
  void StopWalking() { FWalking = 0; }
  // The man's pixel position on its map.
  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }
  void MountHorse(int32_t kind) {
    FHasHorse = 1;
    FHorseKind = kind;
  }
  void DismountHorse() {
    FHasHorse = 0;
    FHorseKind = 0;
  }
  void AttachCar(int32_t kind) { FCar = TManFollower{kind, std::string()}; }
  void AttachNamedCar(int32_t kind, const std::string& caption) {
    FNamedCar = TManFollower{kind, caption};
  }
  // Creates the pet object when it is missing and sets its kind and name.
  void AttachPet(int32_t kind, const std::string& name);

  int32_t FRoleID = 0;
  uint8_t FMarkShown = 0;  // the mark over the man (sect messages)
  uint16_t NowMap = 0;
  int32_t FX = 0, FY = 0;
  uint8_t FDir = 0;
  uint8_t FWalking = 0;
  int16_t FGoodEvil = 0;
  uint8_t FPkValue = 0;
  int32_t FQi = 0;
  uint8_t FBadge = 0;
  uint8_t FLifeSkillTitle = 0;
  uint8_t FLook1 = 0, FLook2 = 0;       // status look; the low 6 bits of FLook2 are the man's
  uint8_t FEffectPictures[28] = {};     // effect picture per status counter
  TManEffectSlot FEffectSlots[4] = {};  // 1..3 for worn slots 1, 3, 6
  uint8_t FHasHorse = 0;
  int32_t FHorseKind = 0;
  std::string FHorseName;
  uint16_t FHorseValue1 = 0, FHorseValue2 = 0;
  uint32_t FHorseStamina = 0;
  TManFollower FCar, FNamedCar;
  std::unique_ptr<Tzuvy_Pet> FPet;
  int32_t FBankItemIndex = 0;  // the portable-bank entry of bag 3
  int32_t FNoDecay = 0;        // while non-zero, satiety and water do not drop
  uint8_t FSpecialFigure = 0;
  int32_t FSpecialFigureKind = 0;
};

// The equipment effect of a worn slot of a man: only slots 1, 3 and 6 have
// one; other slots change nothing.
void SetManEffectSlot(Tqel_Man* man, int wornSlot, uint16_t code, uint8_t grade, uint16_t value);
void ClearManEffectSlot(Tqel_Man* man, int wornSlot);

class Tqel_ManManager {
 public:
  // Adds the own man with the own role id at once, as entry 0.
  explicit Tqel_ManManager(int32_t ownRoleId);
  ~Tqel_ManManager();

  int AddMan(int32_t roleId);  // index, -1 when the list is full
  int IndexOfMan(int32_t roleId) const;
  // Removes another player's man; the own man stays.
  void RemoveMan(int32_t roleId);
  Tqel_Man* GetMan(int index) const;
  void SetManMark(int32_t roleId);
  void ClearManMark(int index);

  // Name normalisation used by the player record reader; refusing forbidden
  // name characters is added with the name rules.
  std::string NormalizeName(const std::string& name) const { return name; }
  // Sect and organisation names by id; empty while those lists are not built.
  std::string GetFactionName(uint16_t factionId) const;
  std::string GetOrgName(uint16_t orgId) const;

  Tqel_Man* MyRole = nullptr;
  std::vector<std::unique_ptr<Tqel_Man>> FMen;
};

// The men in view of the game stage, nil outside it.
extern Tqel_ManManager* qel_Mans;

// The own role's man; null before the manager exists or the role entered.
inline Tqel_Man* OwnMan() {
  return qel_Mans ? qel_Mans->MyRole : nullptr;
}
