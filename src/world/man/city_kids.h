#pragma once
// The table of kids the server reports, shown or not (TMorv_KidManager):
// a child walking a city on its own is kept here with the route it walks
// and when it set off, so that entering its city shows it where its walk
// has taken it, and a child left with its parent is rebuilt beside him when
// he comes into view. Message 191 sub-codes 101 (the kid list) and 83 (a
// kid sent on a new walk) land here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/man/children.h"

constexpr size_t kKidRecordSize = 35;
constexpr int kMaxKids = 2800;
// A kid on a city walk is forgotten this long after its record was stored.
constexpr uint32_t kKidLifeMs = 155000;

// One record of sub-code 101.
struct TKidRecord {
  int32_t Id = 0;
  uint8_t Look = 0, Face = 0;
  std::array<uint16_t, 3> Worn{};
  std::string Name;
  uint8_t State = 0;
  uint16_t RouteCode = 0;
  uint8_t Seconds = 0;  // already walked
  uint16_t Sprite = 0;  // creature sprite number, 0 none
};
// Reads the 35 bytes at p.
TKidRecord ReadKidRecord(const uint8_t* p);

struct TKidEntry {
  int32_t Id = 0;  // 0: empty
  uint8_t Look = 0, Face = 0;
  std::array<uint16_t, 3> Worn{};
  std::string Name;
  uint8_t State = 0;
  uint16_t WorkTool = 0;
  uint16_t X = 0, Y = 0;
  uint16_t RouteCode = 0;  // a route code, or a city map for a walk on a row
  uint8_t Seconds = 0;
  uint8_t WorkSlot = 0;
  uint32_t Time = 0;  // clock time when stored
  uint16_t Sprite = 0;
};

// The city point row of a city number (13 -> 1, 28 -> 2, 33 -> 3, 81 -> 4,
// 107 -> 0), -1 for a city that walks routes.
int KidRowOfCity(int32_t city);
// The row of a city map (1300, 2800, 3300, 8100, 10701), -1 for others.
int KidRowOfCityMap(uint16_t cityMap);

class TMorv_KidManager {
 public:
  TMorv_KidManager();
  ~TMorv_KidManager();
  TMorv_KidManager(const TMorv_KidManager&) = delete;
  TMorv_KidManager& operator=(const TMorv_KidManager&) = delete;

  int IndexOfKid(int32_t childId) const;
  // -1 when the table is full (the record is dropped).
  int StoreKid(const TKidRecord& rec);
  int StoreKidFromChild(const TChildRecord& rec);
  void RemoveKid(int32_t childId);
  void SetKidState(int32_t childId, uint8_t state);
  int GetKidAsChildRecord(int32_t childId, TChildRecord& out) const;
  bool CityRowOnMap(int row) const;

  // Sub-code 101 after the count: 35-byte records until the body ends (a
  // short last one is dropped).
  void ReadKidList(const std::string& body);
  // Sub-code 83: the kid walks the route code from its start.
  void MoveKid(int32_t childId, uint16_t code);
  void ShowKidInCity(int index, int32_t city);
  // After a scene change: the kids walking the new city appear.
  void ShowCityKids();
  // A man came into view: his child, left with him, appears beside him.
  void ShowKidOfPlayer(int32_t roleId, int manIndex);
  void StartKidWalk(int slot, int32_t city, uint16_t code);
  // Each frame: kids on a city walk are forgotten after kKidLifeMs.
  void ExpireKids();

  const TKidEntry& Kid(int index) const { return FKids[static_cast<size_t>(index)]; }

  int32_t FKidCount = 0;
  std::vector<TKidEntry> FKids;

 private:
  int SlotFor(int32_t childId);
  // The record's slot with the fields every record has (id, look, face,
  // worn codes, name, state); null when the table is full.
  template <class Record>
  TKidEntry* StoreLook(const Record& rec, int& index);
};

// Made by the scene controller for the game stage; null outside it.
extern TMorv_KidManager* qel_Kids;
