#pragma once
// The online player list: one public record for every player heard of since
// the login (the own player, players in view, party, organisation and sect
// members, chat senders). Men on the map point at these records, so names,
// sect, organisation and party shown anywhere come from here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/flat_table.h"
#include "foundation/util/short_string.h"

// A hired mercenary: the own role keeps four, every player record a copy
// of its active one (39 bytes as the server sends it).
struct MercenaryRecord {
  ShortString<10> Name;
  int32_t Kind = 0;  // also the follower's item code on the map
  int32_t Value = 0;
  uint16_t Level = 0;
  uint16_t Words[2] = {};
  int32_t Exp = 0;
  int32_t Qi = 0;
  int32_t QiMax = 0;
  uint8_t Mode = 0;      // action mode
  uint8_t Occupied = 0;  // 0 = an empty place
};

class Tqel_Player {
 public:
  Tqel_Player();  // Create: every field 0 or empty, qi maximum 100

  // Reads a player record from the front of body and removes the bytes it
  // consumed. A body that ends inside the record raises ERangeError; the
  // fields read before stay.
  void ReadRecord(std::string& body);

  std::string GetName() const { return FName.Text(); }
  void SetName(const std::string& text) { FName.Assign(text); }
  void SetNickname(const std::string& text) { FNickname.Assign(text); }
  std::string GetFactionName() const { return FFactionName.Text(); }
  void SetFactionName(const std::string& text) { FFactionName.Assign(text); }
  std::string GetFactionTitle() const { return FFactionTitle.Text(); }
  void SetFactionTitle(const std::string& text) { FFactionTitle.Assign(text); }
  void SetOrgName(const std::string& text) { FOrgName.Assign(text); }
  // The name for drawing: the character A1 40 is drawn as A1 B7.
  std::string GetDisplayName() const;

  int32_t FRoleId = 0;
  ShortString<16> FName;
  ShortString<16> FNickname;
  uint16_t FFactionId = 0;
  ShortString<8> FFactionName;
  ShortString<8> FFactionTitle;
  uint16_t FOrgId = 0;
  ShortString<20> FOrgName;
  int16_t FPartyId = 0;
  uint8_t FFigureKind = 0;
  uint8_t FBodyFigure = 0;  // 128 or more selects the female sect titles
  int32_t FQiMax = 100;
  uint16_t FPlayerValue = 0;  // the one player value of message 150
  uint8_t FMarked = 0;
  uint8_t FChildFlag = 0;
  // The activity messages' group of the player; groups 4..10 carry a
  // sect-title picture over the man.
  uint8_t FActivityGroup = 0;
  std::string FServerName;  // the home server on the cross-server link
  MercenaryRecord FMercenary;
  uint8_t FNameColourA = 0;
  uint8_t FNameColourB = 0;
  // The title an event gives the player (up to 15 bytes).
  ShortString<15> FEventTitle;
};

constexpr int kMaxPlayers = 2800;
constexpr size_t kMaxMarkedList2 = 256;

class Tqel_PlayerManager {
 public:
  Tqel_PlayerManager();
  ~Tqel_PlayerManager();  // frees every record below the list end

  int IndexOfPlayer(int32_t roleId) const;
  int IndexOfPlayerName(const std::string& name) const;
  Tqel_Player* GetPlayer(int index) const;
  // Creates a record for the role id and returns its slot; -1 when all 2800
  // slots are in use (callers treat -1 as "no record").
  int AddPlayer(int32_t roleId);
  void ReadPlayerRecord(int index, std::string& body);
  void RemovePlayer(int32_t roleId);
  void ClearOrg(uint16_t orgId);
  void ReplaceOrg(uint16_t oldId, uint16_t newId);
  void ClearFaction(int32_t roleId, uint16_t factionId);
  void ReadFactionTitles(const std::string& body);
  void MarkPlayers(const int32_t* ids, int count);
  void UnmarkPlayers(const int32_t* ids, int count);
  void ReapplyMark(int32_t roleId);

  int32_t FUsedCount = 0;
  int32_t FListEnd = 0;
  std::vector<std::unique_ptr<Tqel_Player>> FPlayers;  // kMaxPlayers slots, null = free
  std::string FServerName;

  // The special lists the men's drawing asks: FChampions is the first
  // marked list, FFurtherIds the exclusion list, FRankHolders the costume
  // list (positions 1..4) and FHonourList1 the second marked list.
  bool IsInMarkedList1(int32_t roleId) const;
  bool IsInExclusionList(int32_t roleId) const;
  // 1..4: the id's place in the costume list; 0 when it is not there.
  int CostumeIndex(int32_t roleId) const;
  bool IsInMarkedList2(int32_t roleId) const;

  // Honour fields: plain storage for the competition and sect handlers and
  // for the man drawing.
  std::vector<int32_t> FHonourList1, FHonourList2, FHonourBoth;
  // The last event title the server handed out.
  std::string FLastEventTitle;
  uint8_t FSavedBodyFigure = 0;
  int32_t FSavedBodyFigureId = 0;
  int32_t FFirstSelfMadeMaster = 0;
  int32_t FWarGod = 0;
  // Holders A, B and C, shown with a picture over their men, and the
  // switches that run the men list's counters A, B and C.
  // No message of the protocol names them, so no holder picture shows and
  // the counters stand still.
  int32_t FHolderIds[3] = {};
  uint8_t FHolderCycles[3] = {};
  int32_t FRankHolders[4] = {};
  int32_t FChampions[3] = {};
  int32_t FFurtherIds[3] = {};
  int32_t FCompetitionValues[2] = {};
  uint8_t FCompetitionBlock1[7] = {};
  uint8_t FCompetitionBlock2[266] = {};
  uint8_t FCompetitionRecord1[14] = {};
  uint8_t FCompetitionRecord2[14] = {};

 private:
  // Role id to slot, so the men's per-frame look-ups do not walk up to 2800
  // slots; checked against the slot on each use, with the walk behind it.
  TFlatTable<int32_t> slotById_;
};

// The one player list of the game stage, nil outside it.
extern Tqel_PlayerManager* qel_Players;
