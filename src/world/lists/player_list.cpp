#include "world/lists/player_list.h"

#include <algorithm>

#include "platform/errors.h"
#include "world/world_services.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/man/man_manager.h"

Tqel_PlayerManager* qel_Players = nullptr;

namespace {

// A cursor over the front of a message body; reads past the end raise.
class BodyReader {
 public:
  explicit BodyReader(const std::string& body) : body_(body) {}
  uint8_t Byte() {
    Need(1);
    return static_cast<uint8_t>(body_[pos_++]);
  }
  uint16_t Word() {
    uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
  }
  std::string Bytes(size_t n) {
    Need(n);
    std::string s = body_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  size_t Pos() const { return pos_; }

 private:
  void Need(size_t n) const {
    if (body_.size() - pos_ < n) throw ERangeError();
  }
  const std::string& body_;
  size_t pos_ = 0;
};

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

Tqel_Player::Tqel_Player() = default;

void Tqel_Player::ReadRecord(std::string& body) {
  BodyReader in(body);
  // Whatever is read before a short body ends stays stored, and the bytes
  // consumed are removed either way.
  try {
    std::string name = in.Bytes(in.Byte());
    FName.Assign(name);
    if (qel_Mans) FName.Assign(qel_Mans->ConvertNameText(FName.Text()));
    FNickname.Assign(in.Bytes(in.Byte()));
    FFigureKind = in.Byte();
    FBodyFigure = in.Byte();
    FFactionId = in.Word();
    FOrgId = in.Word();
    FPartyId = static_cast<int16_t>(in.Word());
  } catch (const ERangeError&) {
    body.erase(0, in.Pos());
    throw;
  }
  body.erase(0, in.Pos());
  if (qel_Mans) {
    FFactionName.Assign(qel_Mans->GetFactionName(FFactionId));
    FOrgName.Assign(qel_Mans->GetOrgName(FOrgId));
  }
}

std::string Tqel_Player::GetDisplayName() const {
  std::string s = FName.Text();
  for (size_t i = 0; i < s.size(); ++i) {
    if (static_cast<uint8_t>(s[i]) < 0x80) continue;
    if (i + 1 < s.size() && static_cast<uint8_t>(s[i]) == 0xA1 &&
        static_cast<uint8_t>(s[i + 1]) == 0x40)
      s[i + 1] = static_cast<char>(0xB7);
    ++i;  // the trail byte
  }
  return s;
}

namespace {
uint64_t RoleKey(int32_t roleId) {
  return static_cast<uint32_t>(roleId);
}
}  // namespace

Tqel_PlayerManager::Tqel_PlayerManager() : FPlayers(kMaxPlayers) {}

Tqel_PlayerManager::~Tqel_PlayerManager() = default;

int Tqel_PlayerManager::IndexOfPlayer(int32_t roleId) const {
  if (const int32_t* slot = slotById_.Find(RoleKey(roleId))) {
    const int i = *slot;
    if (i < FListEnd && FPlayers[i] && FPlayers[i]->FRoleId == roleId) return i;
  }
  for (int i = 0; i < FListEnd; ++i)
    if (FPlayers[i] && FPlayers[i]->FRoleId == roleId) return i;
  return -1;
}

int Tqel_PlayerManager::IndexOfPlayerName(const std::string& name) const {
  // An empty name is nobody's: players listed from short records carry
  // none, and a gift given to "" must not reach one of them.
  if (name.empty()) return -1;
  std::string wanted = UpperAscii(name);
  for (int i = 0; i < FListEnd; ++i)
    if (FPlayers[i] && UpperAscii(FPlayers[i]->GetName()) == wanted) return i;
  return -1;
}

Tqel_Player* Tqel_PlayerManager::GetPlayer(int index) const {
  if (index < 0 || index >= FListEnd) return nullptr;
  return FPlayers[index].get();
}

int Tqel_PlayerManager::AddPlayer(int32_t roleId) {
  int slot = -1;
  if (FListEnd == FUsedCount) {
    if (FListEnd >= kMaxPlayers) return -1;  // every slot is live
    slot = FListEnd++;
  } else {
    for (int i = 0; i < FListEnd; ++i)
      if (!FPlayers[i]) {
        slot = i;
        break;
      }
    if (slot < 0) return -1;  // counts out of step; never write past the slots
  }
  FPlayers[slot] = std::make_unique<Tqel_Player>();
  FPlayers[slot]->FRoleId = roleId;
  // The map names the first slot of an id, as the walk finds it.
  if (const int32_t* first = slotById_.Find(RoleKey(roleId)); !first || slot < *first)
    slotById_.FindOrAdd(RoleKey(roleId)) = slot;
  ++FUsedCount;
  return slot;
}

void Tqel_PlayerManager::ReadPlayerRecord(int index, std::string& body) {
  if (Tqel_Player* p = GetPlayer(index)) p->ReadRecord(body);
}

void Tqel_PlayerManager::RemovePlayer(int32_t roleId) {
  int index = IndexOfPlayer(roleId);
  if (index < 0) return;
  if (qel_NoticeLogService) qel_NoticeLogService->NotifyFriendOnline(roleId, 2);
  --FUsedCount;
  FPlayers[index].reset();
  slotById_.Erase(RoleKey(roleId));
  if (const int next = IndexOfPlayer(roleId); next >= 0) slotById_.FindOrAdd(RoleKey(roleId)) = next;
  while (FListEnd > 0 && !FPlayers[FListEnd - 1]) --FListEnd;
  // The player's child goes with him, shown or only remembered, whether or
  // not his man was in view.
  const int32_t childId = ChildIdOfRole(roleId);
  if (qel_Children) {
    if (TMorv_ChildMan* child = qel_Children->GetChild(qel_Children->IndexOfChild(childId))) {
      child->FShown = 0;
      qel_Children->RemoveChild(childId);
    }
  }
  if (qel_Kids) qel_Kids->RemoveKid(childId);
}

void Tqel_PlayerManager::ClearOrg(uint16_t orgId) {
  for (int i = 0; i < FListEnd; ++i)
    if (FPlayers[i] && FPlayers[i]->FOrgId == orgId) FPlayers[i]->FOrgId = 0;
}

void Tqel_PlayerManager::ReplaceOrg(uint16_t oldId, uint16_t newId) {
  for (int i = 0; i < FListEnd; ++i)
    if (FPlayers[i] && FPlayers[i]->FOrgId == oldId) FPlayers[i]->FOrgId = newId;
}

void Tqel_PlayerManager::ClearFaction(int32_t roleId, uint16_t factionId) {
  auto clear = [](Tqel_Player& p) {
    p.FFactionId = 0;
    p.SetFactionName("");
    p.SetFactionTitle("");
  };
  if (roleId != 0)
    if (Tqel_Player* p = GetPlayer(IndexOfPlayer(roleId))) clear(*p);
  if (factionId != 0)
    for (int i = 0; i < FListEnd; ++i)
      if (FPlayers[i] && FPlayers[i]->FFactionId == factionId) clear(*FPlayers[i]);
}

void Tqel_PlayerManager::ReadFactionTitles(const std::string& body) {
  constexpr size_t kEntry = 13;
  for (size_t at = 2; at + kEntry <= body.size(); at += kEntry) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(body[at + i])); };
    int32_t roleId = static_cast<int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
    size_t len = std::min<size_t>(b(4), 8);
    if (Tqel_Player* p = GetPlayer(IndexOfPlayer(roleId)))
      p->SetFactionTitle(body.substr(at + 5, len));
  }
}

void Tqel_PlayerManager::MarkPlayers(const int32_t* ids, int count) {
  for (int i = 0; i < count; ++i) {
    if (Tqel_Player* p = GetPlayer(IndexOfPlayer(ids[i]))) p->FMarked = 1;
    if (qel_Mans) qel_Mans->SetManMark(ids[i]);
  }
}

void Tqel_PlayerManager::UnmarkPlayers(const int32_t* ids, int count) {
  for (int i = 0; i < count; ++i) {
    if (Tqel_Player* p = GetPlayer(IndexOfPlayer(ids[i]))) p->FMarked = 0;
    if (qel_Mans) {
      int man = qel_Mans->IndexOfMan(ids[i]);
      if (man >= 0) qel_Mans->ClearManMark(man);
    }
  }
}

void Tqel_PlayerManager::ReapplyMark(int32_t roleId) {
  Tqel_Player* p = GetPlayer(IndexOfPlayer(roleId));
  if (p && p->FMarked && qel_Mans) qel_Mans->SetManMark(roleId);
}

namespace {

template <size_t N>
bool HoldsId(const int32_t (&ids)[N], int32_t roleId) {
  return std::find(std::begin(ids), std::end(ids), roleId) != std::end(ids);
}

}  // namespace

bool Tqel_PlayerManager::IsInMarkedList1(int32_t roleId) const {
  return HoldsId(FChampions, roleId);
}

bool Tqel_PlayerManager::IsInExclusionList(int32_t roleId) const {
  return HoldsId(FFurtherIds, roleId);
}

int Tqel_PlayerManager::CostumeIndex(int32_t roleId) const {
  for (int i = 0; i < 4; ++i)
    if (FRankHolders[i] == roleId) return i + 1;
  return 0;
}

bool Tqel_PlayerManager::IsInMarkedList2(int32_t roleId) const {
  // The list keeps at most 256 ids; a longer one the server sent is read
  // only that far.
  const size_t n = std::min<size_t>(FHonourList1.size(), kMaxMarkedList2);
  return std::find(FHonourList1.begin(), FHonourList1.begin() + static_cast<ptrdiff_t>(n),
                   roleId) != FHonourList1.begin() + static_cast<ptrdiff_t>(n);
}
