#pragma once
// Fighters of three events (heroes of the setting with their signature
// martial art) and the horse kinds. Index 0 of each table is position 1.
#include <array>
#include <cstdint>
#include <string>

// A hero used as an NPC fighter.
struct TNpcMartial {
  std::string HeroName;  // GBK
  std::string ArtName;   // GBK
  uint16_t ArtId = 0;
  uint16_t Zero = 0;
  uint8_t Kind = 0;   // 1 attack, 2 defence, 3 hidden weapon, 4 poisoned, 5 area, 6 healer
  uint8_t Grade = 0;  // 2, 4, 6 or 8
};

// A fighter the player can play in the famous-sect war.
struct TFamousFighter {
  std::string HeroName;
  std::string ArtName;
  std::string RangeA;  // shown in the choice window, as "4000~5000"
  std::string RangeB;
  uint32_t Life = 0;
  uint8_t Price = 0;  // in war money
  uint16_t FigureCode = 0;
  uint16_t ArtId = 0;
  uint16_t Zero = 0;
};

// A fighter of the NPC tournament.
struct TEminentFighter {
  std::string HeroName;
  uint16_t FigureCode = 0;
  std::string ArtName;  // the fighter's special art
  uint16_t ArtId = 0;
  uint16_t Zero = 0;
  uint8_t Kind = 0;
  uint8_t Speed = 0;
  uint32_t Life = 0;
  uint32_t GaugeMax = 0;
  uint8_t Range = 0;  // attack range 4..7
};

struct THorseKind {
  std::string Name;  // GBK, at most 10 bytes
  uint32_t Value = 0;
  uint16_t ValueA = 0;
  uint16_t ValueB = 0;
  uint16_t FigureCode = 0;  // the horse window draws this plus 6
  uint16_t ValueC = 0;
  uint16_t Zero = 0;
};

const std::array<TNpcMartial, 36>& DOSK_NpcMartial();
const std::array<TFamousFighter, 20>& Famous_NpcMartial();
const std::array<TEminentFighter, 23>& Eminent_Fight();
const std::array<THorseKind, 6>& HorseKinds();
