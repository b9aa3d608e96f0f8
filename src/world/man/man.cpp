#include "world/man/man.h"

#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "net/qel_commute.h"
#include "platform/errors.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "world/lists/world_helpers.h"
#include "world/man/children.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

Tqel_Man::Tqel_Man() : Tqel_MapObject(TMapObjectClass::Man) {
  FFrameTime = qel_NowTime;
}

Tqel_Man::~Tqel_Man() {
  DismountHorse();
  DetachCar();
  DetachNamedCar();
  DetachPet();
  FThirdCar.reset();
  FFourthCar.reset();
}

void Tqel_Man::BindPlayer(int32_t roleId) {
  FRoleID = roleId;
  if (qel_Players == nullptr) return;
  if (qel_Players->IndexOfPlayer(roleId) < 0) qel_Players->AddPlayer(roleId);
}

Tqel_Player* Tqel_Man::Player() const {
  if (!qel_Players) return nullptr;
  // A drawn man asks for his record several times a frame. A man without
  // a record (slot -1) goes straight to the look-up, and a look-up that
  // finds none answers without asking the list again.
  if (FPlayerSlot >= 0)
    if (Tqel_Player* p = qel_Players->GetPlayer(FPlayerSlot); p && p->FRoleId == FRoleID) return p;
  FPlayerSlot = qel_Players->IndexOfPlayer(FRoleID);
  return FPlayerSlot >= 0 ? qel_Players->GetPlayer(FPlayerSlot) : nullptr;
}

std::string Tqel_Man::GetName() const {
  const Tqel_Player* player = Player();
  return player ? player->GetName() : std::string();
}

std::string Tqel_Man::GetNickname() const {
  const Tqel_Player* player = Player();
  return player ? player->FNickname.Text() : std::string();
}

void Tqel_Man::SetName(const std::string& text) {
  if (Tqel_Player* player = Player()) player->SetName(text);
}

uint8_t Tqel_Man::GetFigureKind() const {
  const Tqel_Player* player = Player();
  return player ? player->FFigureKind : 0;
}

void Tqel_Man::SetFigureKind(uint8_t kind) {
  if (Tqel_Player* player = Player()) player->FFigureKind = kind;
}

uint8_t Tqel_Man::GetBodyFigure() const {
  const Tqel_Player* player = Player();
  return player ? player->FBodyFigure : 0;
}

void Tqel_Man::SetBodyFigure(uint8_t figure) {
  if (Tqel_Player* player = Player()) player->FBodyFigure = figure;
}

void Tqel_Man::SetAction(uint8_t state, uint8_t frame, uint16_t frameDelay, uint8_t frameCount) {
  if (state == FAction) return;
  FAction = state;
  FFrame = frame;
  FFrameDelay = frameDelay;
  FFrameCount = frameCount;
}

int Tqel_Man::FaceOf(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return DirectionTo(fromX, fromY, toX, toY);
}

void Tqel_Man::ApplyEnterMessage(const std::string& block) {
  if (block.size() < 50) throw ERangeError();
  const uint8_t* p = lebytes::Bytes(block);
  ShortString<16> name, nickname;
  name.Load(p + 4);
  nickname.Load(p + 21);
  if (Tqel_Player* player = Player()) {
    player->SetName(qel_Mans ? qel_Mans->ConvertNameText(name.Text()) : name.Text());
    player->SetNickname(nickname.Text());
  }
  FX = lebytes::U16(p, 42);
  FY = lebytes::U16(p, 46);
  NowMap = lebytes::U16(p, 38);
  if (NowMap == 3345) {  // the guest map shows every visitor in one figure
    FSpecialFigure = true;
    FSpecialFigureKind = 10102;
  }
  FDir = 4;
  SetAction(kManStanding, 0, 100, 8);
}

void Tqel_Man::MountHorse(int32_t kind) {
  // A kind outside the horse table makes no horse.
  if (kind < 0 || kind > 5) return;
  FHorse = std::make_unique<Tqel_Horse>(*this);
  FHorse->SetKind(kind);
}

void Tqel_Man::ReleaseChild() {
  if (FHasChild && !IsOwnMan && qel_Children) qel_Children->RemoveChild(ChildIdOfRole(FRoleID));
}

void Tqel_Man::DismountHorse() {
  FHorse.reset();
  FRiding = false;
}

void Tqel_Man::AttachCar(int32_t kind) {
  FEscort = std::make_unique<Tqel_Car>(*this);
  FEscort->SetKind(kind);
}

void Tqel_Man::AttachNamedCar(int32_t kind, const std::string& caption) {
  FMercenary = std::make_unique<Tqel_Car>(*this);
  FMercenary->SetKind(kind);
  FMercenary->SetCaption(caption);
}

void Tqel_Man::AttachThirdCar(int32_t kind) {
  FThirdCar = std::make_unique<Tqel_Car>(*this);
  FThirdCar->SetKind(kind);
}

void Tqel_Man::AttachFourthCar(int32_t kind) {
  FFourthCar = std::make_unique<Tqel_Car>(*this);
  FFourthCar->SetKind(kind);
}

void Tqel_Man::AttachPet(int32_t kind, const std::string& name) {
  if (!FPet) FPet = std::make_unique<Tzuvy_Pet>(this);
  FPet->SetKind(kind);
  // A pet set again without a name keeps the one it has.
  if (!name.empty()) FPet->FName = name;
  FPet->FX = FX;
  FPet->FY = FY;
  FPet->Stop();
}

namespace {
int FollowerCount(const Tqel_Man& m) {
  return (m.FEscort ? 1 : 0) + (m.FMercenary ? 1 : 0) + (m.FHorse ? 1 : 0) + (m.FThirdCar ? 1 : 0);
}
}  // namespace

void Tqel_Man::FollowerPlaceEscort(int& count, int& place) const {
  count = FollowerCount(*this);
  place = 0;
}

void Tqel_Man::FollowerPlaceMercenary(int& count, int& place) const {
  count = FollowerCount(*this);
  place = FEscort ? 1 : 0;
}

void Tqel_Man::FollowerPlaceThird(int& count, int& place) const {
  count = FollowerCount(*this);
  place = (FEscort ? 1 : 0) + (FMercenary ? 1 : 0);
}

void Tqel_Man::FollowerPlaceFourth(int& count, int& place) const {
  count = FollowerCount(*this) + (FFourthCar ? 1 : 0);
  place = (FEscort ? 1 : 0) + (FMercenary ? 1 : 0) + (FThirdCar ? 1 : 0);
}

void Tqel_Man::FollowerPlaceHorse(int& count, int& place) const {
  count = FollowerCount(*this);
  place = count - 1;
}

namespace {
struct CodeRange {
  int32_t first, last;
  int64_t limit;  // largest squared distance
};

// Items in hand and their reach (squared px).
constexpr CodeRange kItemRanges[] = {
    {16121, 16125, 3600},  {44201, 44205, 3600},  {44211, 44211, 3600},  {44218, 44222, 3600},
    {44226, 44229, 3600},  {44231, 44231, 3600},  {45014, 45014, 3600},  {45026, 45026, 3600},
    {45036, 45036, 3600},  {45040, 45040, 3600},  {45214, 45214, 3600},  {45269, 45269, 3600},
    {45321, 45321, 3600},  {45408, 45408, 3600},  {45428, 45428, 3600},  {55001, 55003, 3600},
    {55028, 55048, 3600},  {59601, 59630, 3600},  {59634, 59663, 3600},  {59667, 59696, 3600},
    {45001, 45001, 22500}, {45018, 45018, 22500}, {45033, 45033, 22500}, {45037, 45037, 22500},
    {45002, 45002, 32400}, {45405, 45405, 32400}, {45425, 45425, 32400}, {45007, 45007, 6400},
    {45010, 45010, 6400},  {45021, 45021, 6400},  {45023, 45023, 6400},  {45034, 45035, 6400},
    {45038, 45039, 6400},  {45401, 45401, 6400},  {45403, 45403, 6400},  {45421, 45421, 6400},
    {45423, 45423, 6400},
};

constexpr CodeRange kSkillRanges[] = {
    {45003, 45004, 25600}, {45009, 45009, 25600}, {45012, 45013, 25600},
    {45019, 45019, 25600}, {45022, 45022, 25600}, {45025, 45025, 25600},
};

constexpr CodeRange kCodeRanges[] = {
    {41003, 41003, 25600}, {41006, 41006, 25600}, {41027, 41027, 25600}, {41262, 41268, 25600},
    {42001, 42003, 25600}, {42115, 42116, 25600}, {45411, 45411, 25600}, {45431, 45431, 25600},
};

template <size_t N>
bool InRange(const CodeRange (&table)[N], int32_t code, const Tqel_Man& man, int32_t sx,
             int32_t sy) {
  const int64_t viewX = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int64_t viewY = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int64_t dx = sx + viewX - man.FX;
  const int64_t dy = sy + viewY - man.FY;
  const int64_t d2 = dx * dx + dy * dy;
  for (const CodeRange& r : table)
    if (code >= r.first && code <= r.last) return d2 <= r.limit;
  return false;
}
}  // namespace

bool Tqel_Man::InItemRange(int32_t sx, int32_t sy) const {
  return qel_Role1 && InRange(kItemRanges, qel_Role1->FToolCode, *this, sx, sy);
}

bool Tqel_Man::InSkillRange(int32_t sx, int32_t sy) const {
  return qel_Role1 && InRange(kSkillRanges, qel_Role1->FComposeToolCode, *this, sx, sy);
}

bool Tqel_Man::InRangeOf(int32_t code, int32_t sx, int32_t sy) const {
  return InRange(kCodeRanges, code, *this, sx, sy);
}

namespace {
bool IsOwnMan(const Tqel_Man& man) {
  return qel_Mans && qel_Mans->MyRole == &man;
}

bool IsDown(const Tqel_Man& man) {
  return man.FAction == kManDown2 || man.FAction == kManDown3;
}

// The own role id and the leader of the own man's team: a target that is
// either is no target.
bool IsOwnSide(int32_t id) {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  const int32_t ownId = qel_Role1 ? qel_Role1->FRoleId : (own ? own->FRoleID : 0);
  if (id == ownId) return true;
  return own && own->FGroup && id == own->FLeaderID;
}
}  // namespace

bool IsManActive(const Tqel_Man& man) {
  if (IsDown(man)) return false;
  return man.FGroup == nullptr || man.FIsLeader;
}

int32_t GetQueryManId(const Tqel_Man& man) {
  return StateIconKind(man) == 2 ? -1 : man.FRoleID;
}

int32_t GetPickableManId(const Tqel_Man& man) {
  if (IsOwnMan(man) || StateIconKind(man) != 0 || man.FGroup != nullptr || IsDown(man) ||
      man.FRoleID == 0)
    return -1;
  return man.FRoleID;
}

int32_t GetPickableManId2(const Tqel_Man& man) {
  return GetPickableManId(man);
}

int32_t GetAttackTargetId(const Tqel_Man& man) {
  if (man.FRoleID >= 100 && man.FRoleID <= 300) return -1;
  if (IsOwnMan(man) || StateIconKind(man) != 0 || IsDown(man)) return -1;
  const int32_t id = man.FGroup ? man.FLeaderID : man.FRoleID;
  return IsOwnSide(id) ? -1 : id;
}

int32_t GetMarkedTargetId(const Tqel_Man& man) {
  if (StateIconKind(man) != 2 || IsOwnMan(man)) return -1;
  int32_t id;
  if (man.FGroup)
    id = man.FLeaderID;
  else
    id = IsDown(man) ? -1 : man.FRoleID;
  if (id == -1) return -1;
  return IsOwnSide(id) ? -1 : id;
}
