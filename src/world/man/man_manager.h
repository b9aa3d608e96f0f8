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

class Tqel_Man {
 public:
  // Sets the role id and points the man at its player record, adding one to
  // the player list when it is missing.
  void BindPlayer(int32_t roleId);
  std::string GetName() const;
  void SetName(const std::string& text);
  void SetFigureKind(uint8_t kind);
  void SetBodyFigure(uint8_t figure);

  int32_t FRoleID = 0;
  Tqel_Player* FPlayer = nullptr;  // owned by the player list
  uint8_t FMarkShown = 0;          // the mark over the man (sect messages)
};

class Tqel_ManManager {
 public:
  // Adds the own man with the own role id at once, as entry 0.
  explicit Tqel_ManManager(int32_t ownRoleId);
  ~Tqel_ManManager();

  int AddMan(int32_t roleId);  // index, -1 when the list is full
  int IndexOfMan(int32_t roleId) const;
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
