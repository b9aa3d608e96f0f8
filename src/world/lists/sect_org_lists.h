#pragma once
// The sect list (the 42 built-in sects, the sects founded by players, the
// title holders of the 17 sects with honoured positions) and the
// organisation list (members and posts, headquarters owners) of the game
// stage, and the callbacks that finish the organisation commands. Both
// lists follow the world lists' pattern: 700 slots, a list end and a count
// of live records; an add fills the first hole or goes to the end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/short_string.h"

class TNetMsgReader;

struct Tqel_Faction {
  int16_t FSectId = 0;
  ShortString<20> FName;
  int32_t FLeader = 0;
  // Rank 1 holder 1, rank 1 holder 2, ..., rank 4 holder 2.
  std::array<int32_t, 8> FOfficers{};
  // No message fills these; the look-up finds nothing until one does.
  std::array<std::pair<int32_t, int32_t>, 5> FMemberRanks{};
  // The rank stored with the role id, -1 when absent.
  int32_t GetMemberRank(int32_t roleId) const;
};

// Title holders: 17 rows (one per entry of SectCodes) of 7 positions.
constexpr int kSectTitleRows = 17;
constexpr int kSectTitlePositions = 7;

class Tqel_FactionManager {
 public:
  static constexpr int kMaxFactions = 700;
  static constexpr int kBuiltInSects = 42;
  static constexpr size_t kRecordSize = 47;

  // The 42 built-in sects with ids 1..42 in slots 0..41.
  Tqel_FactionManager();
  ~Tqel_FactionManager();

  int IndexOfFaction(int16_t sectId) const;
  Tqel_Faction* GetFaction(int index) const;
  // A new record of the id in the first hole or at the list end (no search
  // for one of the same id); -1 when all 700 slots are in use.
  int AddFaction(int16_t sectId);
  void SetFaction(int32_t leader, int16_t sectId, const std::string& name);
  // Reads count 47-byte records (message 67 after its count): leader, sect
  // id, a 9-byte short name, eight officer ids. A count the body cannot
  // hold raises ERangeError before anything is added. Afterwards every
  // player and man takes his sect's name again.
  void ReadFactions(int count, const std::string& body);
  void RemoveFaction(int16_t sectId);
  int32_t GetFactionLeader(int16_t sectId) const;
  bool IsFactionLeader(int16_t sectId, int32_t roleId) const;
  bool IsFactionOfficer(int16_t sectId, int32_t roleId, int rank) const;
  void SetFactionOfficer(int place, int32_t roleId);
  void ClearFactionLeader(int16_t sectId);
  // The listed sect's name, empty when not listed.
  std::string FactionName(uint16_t sectId) const;

  // Message 47 sub-code 5, from the count byte after the sub-code. A row
  // takes at most 7 ids; further ids of the entry are skipped.
  void ReadTitleHolders(TNetMsgReader& body);
  std::string GetTitleName(int32_t roleId, uint8_t bodyFigure) const;
  bool IsFirstTitleHolder(int sectCode, int32_t roleId) const;
  // Message 47 sub-code 7: the switch of one of the twelve sect codes.
  void SetSectSwitch(uint16_t code, bool on);

  int32_t FListEnd = 0;
  int32_t FUsedCount = 0;
  std::vector<std::unique_ptr<Tqel_Faction>> FFactions;  // kMaxFactions slots, null = free
  // Rows 1..17 at index 0..16, positions 1..7 at index 0..6. Written by
  // ReadTitleHolders only, which keeps the index below in step.
  const std::array<std::array<int32_t, kSectTitlePositions>, kSectTitleRows>& TitleHolders() const {
    return FTitleHolders;
  }
  uint8_t FEventSwitch = 0;
  // Sect tournament sign-up is open: the tournament fights and their
  // sign-up NPCs refuse while it is closed.
  // No message of the protocol names it, so sign-up stays closed.
  bool FRegistrationOpen = false;
  std::array<uint16_t, 12> FSwitchCodes{10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};
  std::array<uint8_t, 12> FSwitches{};
  uint8_t FOwnSectMarker = 0;
  uint8_t FProbation = 0;
  uint8_t FFoundedSect = 0;
  uint8_t FSectFlag3 = 0;

 private:
  void IndexTitleHolders();

  std::array<std::array<int32_t, kSectTitlePositions>, kSectTitleRows> FTitleHolders{};
  // Every holder's id with its first position (row x 7 + position), by
  // open addressing: the title over each man's head looks its id up once
  // a frame, and most men hold none. Id 0 marks a free slot (0 holds
  // nothing).
  static constexpr size_t kTitleIndexSlots = 256;
  std::array<int32_t, kTitleIndexSlots> FTitleIndexIds{};
  std::array<uint8_t, kTitleIndexSlots> FTitleIndexAt{};
};

struct Tqel_Organization {
  static constexpr int kMembers = 15;
  int16_t FOrgId = 0;
  ShortString<20> FName;
  // Slot 1 post 1 (the leader), 2..3 post 2, 4..7 post 3, 8..15 post 4.
  std::array<int32_t, kMembers> FMembers{};
  std::array<int32_t, kMembers> FPosts{};
  // Reads 15 member ids and a short name off the front of body (the bytes
  // read are removed) and sets the posts by slot; a record cut short raises
  // ERangeError and changes nothing.
  void ReadRecord(std::string& body);
  int32_t GetMemberPost(int32_t roleId) const;
  std::string GetPostTitle(int32_t) const { return std::string(); }
};

class Tqel_OrgManager {
 public:
  static constexpr int kMaxOrgs = 700;
  static constexpr int kHeadquarters = 8;

  // An empty list; the nine headquarters pictures are looked up.
  Tqel_OrgManager();
  ~Tqel_OrgManager();

  int IndexOfOrg(int16_t orgId) const;
  // A new record of the id in the first hole or at the list end (no
  // search); -1 when all 700 slots are in use.
  int AddOrg(int16_t orgId);
  void RemoveOrg(int16_t orgId);
  Tqel_Organization* GetOrg(int index) const;
  std::string OrgName(uint16_t orgId) const;
  // The own role's post in its organisation, -1 when it is not listed or
  // the role holds no slot.
  int32_t GetOwnOrgPost() const;
  // Message 157 sub-code 6, read from the count byte after the sub-code: at
  // most 8 owners of headquarters 1..n, then the extra owner when two more
  // bytes follow. Reads only what the body holds.
  void ReadHqOwners(TNetMsgReader& body);

  // Callbacks of the organisation prompts and dialogs (ok, the text
  // entered); each checks the answer and sends its request, or shows why
  // not.
  void OnNominateName(bool ok, const std::string& text);
  void OnCreateOrgName(bool ok, const std::string& text);
  void OnHandOverName(bool ok, const std::string& text);
  void OnWithdrawAmount(bool ok, uint32_t amount);
  void OnDonateAmount(bool ok, uint32_t amount);
  void OnRecruitName(bool ok, const std::string& text);
  void OnInvitationAnswer(bool ok, const std::string& inviterName);
  void OnAppointRank(bool ok, const std::string& text);
  void OnGrantTitle(bool ok, const std::string& text);
  void OnRankListChoice(bool ok, const std::string& action);
  // The ranks window's choice: "ViewRule" asks for the rules (at most five
  // requests a second), "ChangeRank" opens the rank dialog.
  void OnRuleListChoice(bool ok, const std::string& action);
  void OnHqBidAmount(bool ok, int64_t amount);

  int32_t FListEnd = 0;
  int32_t FUsedCount = 0;
  std::vector<std::unique_ptr<Tqel_Organization>> FOrgs;  // kMaxOrgs slots, null = free
  uint16_t FFirstOrg = 0;                                 // message 47 sub-code 3
  uint8_t FSelectedHq = 0;
  std::array<int16_t, kHeadquarters> FHqOwners{};
  int16_t FExtraOwner = 0;
  // Headquarters 1..8, then the extra owner's picture; -1 when missing.
  std::array<int32_t, kHeadquarters + 1> FHqPictures{};
  // The name of a rank target who is not online, kept for the answer.
  std::string FPendingRankName;
};

// Splits an organisation dialog's answer "length@#@name" + value. False
// when the separator is missing or the length is not a number the text
// holds.
bool SplitOrgDialogAnswer(const std::string& text, std::string& name, std::string& value);

extern Tqel_FactionManager* qel_Factions;
extern Tqel_OrgManager* qel_Orgs;
