#include "testserver/mini_games.h"
#include "testserver/lockstep_host.h"
#include "testserver/soak.h"
#include "testserver/testserver.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/birth_answers.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/battle_wire.h"
#include "platform/le_bytes.h"
#include "net/net_common.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "foundation/tables/home_tables.h"
#include "net/ground_probe.h"
#include "sampledata/cart_files_writer.h"
#include "sampledata/server_ini_writer.h"
#include "sampledata/town_npcs_writer.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/art_list_script.h"
#include "testserver/battle_script.h"
#include "testserver/guess_lights.h"
#include "testserver/challenges.h"
#include "testserver/choice_answers.h"
#include "testserver/notices.h"
#include "testserver/coaches.h"
#include "testserver/ground_lists.h"
#include "testserver/man_overlays.h"
#include "testserver/item_answers.h"
#include "testserver/headquarters.h"
#include "testserver/org_answers.h"
#include "testserver/tournament_answers.h"
#include "testserver/wedding_answers.h"
#include "testserver/party_places.h"
#include "testserver/town_monsters.h"
#include "testserver/population.h"
#include "testserver/role_data.h"
#include "testserver/world_road.h"
#include "testserver/families.h"
#include "testserver/sect_lists.h"
#include "testserver/server_wire.h"
#include "testserver/sync_answers.h"
#include "testserver/stage_results.h"
#include "testserver/weapon_answers.h"
#include "testserver/family184.h"
#include "testserver/competitions.h"
#include "testserver/life_skill_windows.h"
#include "testserver/item_npc_answers.h"
#include "testserver/work_answers.h"
#include "testserver/mall_answers.h"
#include "testserver/lottery_answers.h"
#include "testserver/child_window_answers.h"
#include "scene/work/work_spot_table.h"

namespace testserver {

bool ParseScenario(const std::string& name, Scenario& out) {
  if (name == "login-ok") {
    out = Scenario::LoginOk;
    return true;
  }
  if (name == "login-refused") {
    out = Scenario::LoginRefused;
    return true;
  }
  if (name == "login-role") {
    out = Scenario::LoginWithRole;
    return true;
  }
  if (name == "accounts") {
    out = Scenario::Accounts;
    return true;
  }
  if (name == "server-switch") {
    out = Scenario::ServerSwitch;
    return true;
  }
  return false;
}

TestServer::TestServer(Scenario scenario)
    : TakenNames{plat::Utf8ToGbk("张三")}, FScenario(scenario), FAccounts(DefaultAccounts()) {}

TestServer::~TestServer() {
  Stop();
}

bool TestServer::Start(uint16_t port) {
  FListen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FListen < 0) return false;
  int one = 1;
  ::setsockopt(FListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
  if (::bind(FListen, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
      ::listen(FListen, 4) != 0) {
    Stop();
    return false;
  }
  socklen_t len = sizeof sa;
  ::getsockname(FListen, reinterpret_cast<sockaddr*>(&sa), &len);
  FPort = ntohs(sa.sin_port);
  return true;
}

void TestServer::Stop() {
  DisconnectClient();
  if (FListen >= 0) ::close(FListen);
  FListen = -1;
}

bool TestServer::ClientConnected() const {
  for (const auto& c : FConnections)
    if (c->Fd >= 0) return true;
  return false;
}

void TestServer::DisconnectClient() {
  for (auto& c : FConnections) Close(*c);
  FConnections.clear();
  FServing = nullptr;
}

void TestServer::Close(Connection& c) {
  // A trade the role ran ends for its partner.
  if (c.Fd >= 0 && c.OwnRoleId != 0) {
    const int32_t role = c.OwnRoleId;
    c.OwnRoleId = 0;
    SendTrade(FTrade.Leave(role));
    SendTrade(FPetTrade.Leave(role));
    // So does its seat at a game table.
    if (TablePairs) SendTrade(FTablePairs.Leave(role));
  }
  if (c.Fd >= 0) ::close(c.Fd);
  c.Fd = -1;
  c.In.clear();
  c.Out.clear();
}

TestServer::Connection* TestServer::InGame(int32_t roleId) {
  for (const auto& c : FConnections)
    if (c->Fd >= 0 && roleId != 0 && c->OwnRoleId == roleId) return c.get();
  return nullptr;
}

void TestServer::SendTrade(const TTradeMessages& messages) {
  Connection* serving = FServing;
  for (const TTradeOut& m : messages) {
    Connection* to = InGame(m.To);
    if (!to) continue;
    FServing = to;
    SendToClient(m.Code, m.Body);
  }
  FServing = serving;
}

void TestServer::SendStalls() {
  SendTrade(FStallDesk.Entered(Cur().OwnRoleId));
}

void TestServer::SendStallsAt(TownPoint at) {
  SendSceneChange(kTownMap, at.X, at.Y, 4);
  Cur().ShownAt = at;
  // The scene change leaves the client without the men of the town: they
  // come again first, so that a personal stall finds its owner in view.
  SendPopulation(Cur().OwnRoleId, at);
  SendStalls();
}

void TestServer::SendTownTrade() {
  SendTrade(FTrade.TraderAsks(Cur().OwnRoleId));
}

void TestServer::SendItemNpcs() {
  SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, body] : ItemNpcMessages(own, kTownEntry.X, kTownEntry.Y))
    SendToClient(code, body);
}

void TestServer::SendLifeSkillLevels() {
  SendItemNpcs();
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  // The role's data as the sample has it first: work asks for energy, which
  // what the player did before (an art created and trained) may have spent,
  // and the bags come without what earlier rounds left in them.
  for (const auto& [code, body] :
       ServiceCueMessages(TServiceCue::SnowballsBack, OwnSampleRecord(), Cur().Services))
    SendToClient(code, body);
  Cur().AdvancedSkills = SampleAdvancedSkills();
  SendToClient(189, AdvancedSkillSlotsBody(Cur().AdvancedSkills));
  for (const auto& [code, body] : OwnMineMessages(own, kTownEntry.X, kTownEntry.Y)) SendToClient(code, body);
}

void TestServer::SendLifeSkillPicks() {
  SendToClient(119, MiningPicksRecord());
}

void TestServer::CloseOwnMine() {
  std::string gone = OwnMineMessages(0, kTownEntry.X, kTownEntry.Y).front().second;
  gone.back() = 2;
  SendToClient(189, gone);
}

void TestServer::EndLifeSkillLevels() {
  // The role leaves as the earlier blocks found it: no advanced skills, no
  // picks, no ore.
  Cur().AdvancedSkills.clear();
  SendToClient(189, EmptyAdvancedSkillSlotsBody());
  SendToClient(107, MiningPicksRecord());
  if (Cur().OreGiven != 0) SendToClient(107, OreTakenBackRecord(Cur().OreGiven));
  Cur().OreGiven = 0;
}

void TestServer::SendRoastCampfire() {
  SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  for (const auto& [code, body] : RoastCampfireMessages(kTownEntry.X, kTownEntry.Y)) SendToClient(code, body);
}

void TestServer::SendOtherPlayers(Connection& entered) {
  // Each stands two tiles east of the town's entry, where the own man of
  // every client stands.
  const auto man = [](const Connection& c) {
    const TownPoint at =
        c.ShownAt.value_or(TownPoint{static_cast<uint16_t>(kTownEntry.X + 64), kTownEntry.Y});
    TownMan m{c.OwnRoleId, "", at, {}, 1, 1};
    return m;
  };
  Connection* serving = FServing;
  for (const auto& other : FConnections) {
    if (other.get() == &entered || other->Fd < 0 || other->OwnRoleId == 0) continue;
    const std::string otherName = plat::GbkToUtf8(other->OwnName);
    const std::string enteredName = plat::GbkToUtf8(entered.OwnName);
    TownMan seen = man(*other);
    seen.Name = otherName.c_str();
    FServing = &entered;
    SendToClient(2, TownManEnterBody(seen));
    TownMan arriving = man(entered);
    arriving.Name = enteredName.c_str();
    FServing = other.get();
    SendToClient(2, TownManEnterBody(arriving));
  }
  FServing = serving;
}

TestServer::Connection& TestServer::Cur() {
  if (FServing) return *FServing;
  for (auto it = FConnections.rbegin(); it != FConnections.rend(); ++it)
    if ((*it)->Fd >= 0) return **it;
  FNowhere = Connection{};
  return FNowhere;
}

void TestServer::Poll(int timeoutMs) {
  std::vector<pollfd> fds;
  if (FListen >= 0) fds.push_back({FListen, POLLIN, 0});
  for (const auto& c : FConnections)
    fds.push_back({c->Fd, static_cast<short>(POLLIN | (c->Out.empty() ? 0 : POLLOUT)), 0});
  if (Lockstep) Lockstep->AddPollFds(fds);
  if (fds.empty() || ::poll(fds.data(), fds.size(), timeoutMs) < 0) return;
  Accept();
  if (Lockstep) Lockstep->Read();
  // Served by index: an answer may not open connections, but keeps the
  // loop safe if one ever does.
  for (size_t i = 0; i < FConnections.size(); ++i) {
    Connection& c = *FConnections[i];
    FServing = &c;
    Serve(c);
    Flush(c);
    FServing = nullptr;
  }
  StepWalkers();
  std::erase_if(FConnections, [](const auto& c) { return c->Fd < 0; });
}

uint32_t TestServer::Now() const {
  return Clock ? Clock() : plat::TickMs();
}

void TestServer::StepWalkers() {
  if (!Walkers) return;
  const uint32_t now = Now();
  for (const auto& conn : FConnections) {
    Connection& c = *conn;
    if (c.Fd < 0 || !c.Walking || now - c.WalkStamp < kTownWalkPeriodMs) continue;
    c.WalkStamp = now;
    ++c.WalkRound;
    FServing = &c;
    SendToClient(6, TownWalkBody(c.WalkRound));
    if (c.WalkRound == 1 && c.OwnRoleId != 0)
      SendToClient(7, TownPlaceBody(c.OwnRoleId, kTownEntry, 4));
    // Every fourth round the first walker is placed where his step ends.
    if (c.WalkRound % 4 == 0)
      for (const TownMan& m : TownPopulation())
        if (!m.Route.empty()) {
          SendToClient(7, TownPlaceBody(m.RoleId, TownWalkerPoint(m, c.WalkRound), 4));
          break;
        }
    Flush(c);
    FServing = nullptr;
  }
}

void TestServer::Accept() {
  if (FListen < 0) return;
  while (true) {
    const int fd = ::accept4(FListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    // Answers often go out as a large message and a small one right behind
    // it; without this the small one waits for the client's delayed
    // acknowledgement, which a test stepping frames without sleeping never
    // gives time for.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    auto c = std::make_unique<Connection>();
    c->Fd = fd;
    FConnections.push_back(std::move(c));
  }
}

void TestServer::Serve(Connection& c) {
  if (c.Fd < 0) return;
  char buf[16384];
  bool ended = false;
  while (true) {
    const ssize_t n = ::recv(c.Fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      c.In.append(buf, static_cast<size_t>(n));
      continue;
    }
    ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    break;
  }
  // What a client sent just before it closed (its logout) is still read.
  while (c.In.size() >= 2) {
    const size_t k = static_cast<uint8_t>(c.In[0]) + 256u * static_cast<uint8_t>(c.In[1]);
    if (c.In.size() < 2 + k) break;
    const std::string block = c.In.substr(2, k);
    c.In.erase(0, 2 + k);
    HandleBlock(block);
    if (c.Fd < 0) return;
  }
  if (ended) Close(c);
}

void TestServer::HandleBlock(const std::string& block) {
  // Blocks built before the client took a new seed still carry the old keys.
  Connection& c = Cur();
  std::optional<ClientMessage> m = DecodeClientBlock(block, c.Keys);
  const wire::TWireKeySchedule* keys = &c.Keys;
  if (!m && c.HavePrevious) {
    m = DecodeClientBlock(block, c.PreviousKeys);
    keys = &c.PreviousKeys;
  }
  LoggedRequest r;
  r.time = Now();
  r.role = c.OwnRoleId;
  if (!m) {
    r.code = -1;
    r.fields = "undecodable block of " + std::to_string(block.size()) + " bytes";
  } else {
    r.code = m->code;
    r.sub = m->body.size() > 1 ? static_cast<uint8_t>(m->body[1]) : -1;
    r.body = m->body;
    r.fields = DescribeRequest(m->body, keys);
    // GM commands are the server's to allow, whatever the client checked.
    if (IsGmRequest(m->body) && !SessionIsGm()) r.fields += " (refused: not a GM account)";
  }
  FRequests.push_back(r);
  if (OnRequest) OnRequest(r);
  if (m) Answer(r);
}

bool IsGmRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  return code == 115 || code == 149 || (code == 150 && body.size() > 1 && body[1] == 3);
}

bool TestServer::SessionIsGm() {
  const int i = Cur().Sess.AccountIndex;
  return i >= 0 && static_cast<size_t>(i) < FAccounts.size() && FAccounts[i].Gm;
}

void TestServer::Answer(const LoggedRequest& r) {
  if (IsMiniGameRequest(r.body)) {
    if (!MiniGames) MiniGames = std::make_unique<TMiniGameLedger>();
    const std::string line = MiniGames->Note(r, r.time);
    if (OnMiniGameLog) OnMiniGameLog(line);
  }
  // The town's leaver goes with the first keep-alive after the entry.
  if (r.code == 170 && Cur().LeaverDue) SendPopulationLeave();
  if (r.code == 5) {
    // The player logs out: the server ends the session by closing.
    Close(Cur());
    return;
  }
  if (IsChildNameRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : ChildNameAnswer(r.body, own)) SendToClient(code, body);
    return;
  }
  if (IsSharkRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SharkAnswer(r.body, own, Cur().Shark)) SendToClient(code, body);
    return;
  }
  if (IsStableRequest(r.body)) {
    for (const auto& [code, body] : StableAnswer(r.body, Cur().Stable)) SendToClient(code, body);
    return;
  }
  if (TPetTradeDesk::IsRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    TPetTradeDesk::TRoles roles;
    roles.PetOf = [this](int32_t id) -> TPetState* {
      Connection* c = InGame(id);
      return c ? &c->Pet : nullptr;
    };
    roles.MoneyOf = [](int32_t id) { return MakeSampleRole(id).Attributes.Money; };
    SendTrade(FPetTrade.Answer(own, r.body, roles));
    return;
  }
  if (IsPetRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const uint32_t money = MakeSampleRole(own).Attributes.Money;
    for (const auto& [code, body] : PetAnswer(r.body, Cur().Pet, money)) SendToClient(code, body);
    return;
  }
  if (TMercenaryDesk::IsMercenaryRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const uint32_t money = MakeSampleRole(own).Attributes.Money;
    for (const auto& [code, body] : FMercenaries.Answer(r.body, money)) SendToClient(code, body);
    return;
  }
  if (IsPetShopRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const uint32_t money = MakeSampleRole(own).Attributes.Money;
    for (const auto& [code, body] : PetShopAnswer(r.body, Cur().Pet, money)) SendToClient(code, body);
    return;
  }
  if (IsBankRequest(r.body)) {
    Connection& c = Cur();
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : BankAnswer(r.body, MakeSampleRole(own), own, c.Bank))
      SendToClient(code, body);
    return;
  }
  if (IsServiceRequest(r.body)) {
    Connection& c = Cur();
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : ServiceAnswer(r.body, MakeSampleRole(own), c.Services))
      SendToClient(code, body);
    return;
  }
  if (TEscortDesk::IsEscortRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const SampleRole role = MakeSampleRole(own);
    for (const auto& [code, body] : FEscort.Answer(own, role.Name, role.Attributes.Money, r.body))
      SendToClient(code, body);
    return;
  }
  if (TStallDesk::IsStallRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    std::vector<int32_t> inGame;
    for (const auto& c : FConnections)
      if (c->Fd >= 0 && c->OwnRoleId != 0) inGame.push_back(c->OwnRoleId);
    SendTrade(FStallDesk.Answer(own, r.body, inGame));
    return;
  }
  // The coupon machine's pull shares request 162 with the lotto: it is
  // answered first.
  if (IsChanceGameRequest(r.body)) {
    for (const auto& [code, body] : ChanceGameAnswer(r.body, Cur().Chance)) SendToClient(code, body);
    return;
  }
  if (THomeLayouts::IsLayoutRequest(r.body)) {
    for (const auto& [code, body] : FHomeLayouts.Answer(FLastMap, r.body)) SendToClient(code, body);
    return;
  }
  if (THQLayouts::IsLayoutRequest(r.body)) {
    for (const auto& [code, body] : FHQLayouts.Answer(FLastMap, r.body)) SendToClient(code, body);
    return;
  }
  if (THousingDesk::IsHousingRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : FHousing.Answer(own, MakeSampleRole(own).Attributes.Money, r.body))
      SendToClient(code, body);
    return;
  }
  // The little ghost's requests share code 151 with the lotto's.
  if (AssistantAids && IsLittleGhostRequest(r.body)) {
    for (const auto& [code, body] : LittleGhostAnswer(r.body, Ghost)) SendToClient(code, body);
    return;
  }
  if (TLottoDesk::IsLottoRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    SendTrade(FLotto.Answer(own, r.body, MakeSampleRole(own).Attributes.Money,
                            [this](int32_t id) { return InGame(id) != nullptr; }));
    return;
  }
  if (r.code == 28 && r.sub == 1) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    SendTrade(FTrade.Answer(own, r.body, [this](int32_t id) { return InGame(id) != nullptr; }));
    return;
  }
  if (r.code == 93 || r.code == 8) {
    AnswerSceneChange(r);
    return;
  }
  if (r.code == 107) {
    AnswerEventRun(r);
    return;
  }
  if (r.code == 156) {
    AnswerSeaRequest(r.body);
    return;
  }
  // The sea headquarters' fort entries.
  if (IsSeaZoneRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SeaZoneAnswer(r.body, own, SeaZone)) SendToClient(code, body);
    return;
  }
  // The lantern riddles: a clicked lantern's riddle and the answer's verdict.
  if (IsGuessLightRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : GuessLightAnswer(r.body, own)) SendToClient(code, body);
    return;
  }
  if (IsQuizAnswerRequest(r.body)) {
    for (const auto& [code, body] : QuizAnswerReply(r.body)) SendToClient(code, body);
    return;
  }
  if (IsDiceTableRequest(r.body)) {
    Connection& c = Cur();
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : DiceTableAnswer(r.body, own, MakeSampleRole(own), c.Shop, c.Dice))
      SendToClient(code, body);
    DicePurse = c.Shop.Money;
    return;
  }
  if (TablePairs && TTablePairs::IsRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    SendTrade(FTablePairs.Answer(own, r.body));
    return;
  }
  if (IsTableGameRequest(r.body)) {
    Connection& c = Cur();
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : TableGameAnswer(r.body, own, c.Tables)) SendToClient(code, body);
    return;
  }
  if (r.code == 87 && r.sub == 3) {
    // An accepted offer: the server is done with it, and the effect that
    // waits on the answer goes (the competition family's sub-code 113).
    SendToClient(169, std::string(1, char(113)));
    return;
  }
  if (r.code == 130 || r.code == 131) {
    const auto answer = WorldRoad && r.code == 130 ? WorldRoadMonsterAnswer(r.body)
                                                   : MonsterAnswer(r.body);
    for (const auto& [code, body] : answer) SendToClient(code, body);
    return;
  }
  if (r.code == 15) {
    for (const auto& [code, body] : PickUpAnswer(r.body, RefusePickUps)) SendToClient(code, body);
    return;
  }
  if (r.code == 152 && (r.sub == 160 || r.sub == 161)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SnowballAnswer(r.body, own, SnowSerial)) SendToClient(code, body);
    return;
  }
  if (r.code == 11 || r.code == 13 || r.code == 21 || r.code == 22 ||
      (r.code == 152 && (r.sub == kPouchPutSub || r.sub == kPouchTakeSub))) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : ItemAnswer(r.body, own, RefuseEquips))
      SendToClient(code, body);
    for (const auto& [code, body] : ChanceCouponUseAnswer(r.body, Cur().Chance))
      SendToClient(code, body);
    if (WorldRoad)
      for (const auto& [code, body] : WorldRoadUseAnswer(r.body, MakeSampleRole(own).Attributes))
        SendToClient(code, body);
    return;
  }
  if (r.code == 97 && r.body.size() >= 4) {
    // The art chosen for a category is put into use as asked.
    SendToClient(110, r.body.substr(1, 3));
    return;
  }
  if (r.code == 6 && r.body == wire::GroundProbeAnswer()) ++GroundProbeAnswers;
  if (r.code == 46) {
    // Only the leader's follow points, and only for his members.
    const std::string walk = TownTeamWalkBody(r.body, Cur().TeamAt);
    if (!walk.empty()) {
      ++TeamWalks;
      SendToClient(6, walk);
    }
    return;
  }
  if (r.code == 48) {
    // The self-challenge before a self-created art is won without its
    // battle.
    if (Cur().SelfMade.ChallengePending) {
      Cur().SelfMade.ChallengePending = false;
      SendToClient(182, SelfChallengeWonBody());
      return;
    }
    StartBattle();
    return;
  }
  if (IsSelfMadeArtRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SelfMadeArtAnswer(r.body, own, Cur().SelfMade))
      SendToClient(code, body);
    return;
  }
  if (r.code == 153) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const TCoachMessages answer = CoachAnswer(r.body, own);
    for (const auto& [code, body] : answer) SendToClient(code, body);
    if (!answer.empty()) return;
  }
  {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const TLifeWindowMessages answer = LifeWindowAnswer(r.body, own);
    for (const auto& [code, body] : answer) SendToClient(code, body);
    if (!answer.empty()) return;
  }
  if (IsDeviceRequest(r.body)) {
    // An area the radar led to is placed for the asking role.
    Cur().Devices.Owner = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : DeviceAnswer(r.body, Cur().Devices)) SendToClient(code, body);
    return;
  }
  if (TRepairDesk::IsRepairRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    SendTrade(FRepairDesk.Answer(own, r.body));
    return;
  }
  if (r.code == 160) {
    const TItemNpcMessages answer = ItemNpcWorkAnswer(r.body, Cur().AdvancedSkills);
    for (const auto& [code, body] : answer)
      if (IsOreResult(code, body)) ++Cur().OreGiven;
    for (const auto& [code, body] : answer) SendToClient(code, body);
    if (!answer.empty()) return;
  }
  if (r.code == 90) {
    for (const auto& [code, body] : WorkAnswer(r.body, ToolSteps, Cur().ToolStepsDone))
      SendToClient(code, body);
    return;
  }
  if (IsCraftingRequest(r.body)) {
    Connection& c = Cur();
    if (!c.Crafting.HasRole) {
      c.Crafting.Role = MakeSampleRole(c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId));
      c.Crafting.HasRole = true;
    }
    if (c.Crafting.Grants < 0 && ComposeGrants >= 0) c.Crafting.Grants = ComposeGrants;
    for (const auto& [code, body] : CraftingAnswer(r.body, c.Keys, c.Crafting)) SendToClient(code, body);
    return;
  }
  if (IsGrowthRequest(r.body)) {
    Connection& c = Cur();
    if (!c.Growth.HasRole)
      c.Growth = SampleGrowthState(c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId));
    for (const auto& [code, body] : GrowthAnswer(r.body, c.Keys, c.Growth)) SendToClient(code, body);
    return;
  }
  if (IsGmToolsRequest(r.body)) {
    for (const auto& [code, body] : GmToolsAnswer(r.body, SessionIsGm())) SendToClient(code, body);
    if (IsDailyLoginClaim(r.body)) {
      // The credited day comes back at once, so the ladder marks it taken.
      CreditDailyClaim(DailyRun, TodayNumber(), DailyLoginMaxDay());
      const auto [code, body] = DailyLoginState(DailyRun);
      SendToClient(code, body);
    }
    return;
  }
  if (IsBlockListRequest(r.body)) {
    for (const auto& [code, body] : BlockListAnswer(r.body, Cur().BlockList)) SendToClient(code, body);
    return;
  }
  if (IsMailRequest(r.body)) {
    for (const auto& [code, body] : MailAnswer(r.body, Cur().Mail)) SendToClient(code, body);
    // Once the player has written, the smith invites him to his
    // organisation.
    if (r.code == 55 && !Cur().Mail.Invited) {
      Cur().Mail.Invited = true;
      SendToClient(84, OrgInvitationBody());
    }
    return;
  }
  if (IsWeddingRequest(r.body) || IsTournamentRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : WeddingAnswer(r.body, own)) SendToClient(code, body);
    for (const auto& [code, body] : TournamentAnswer(r.body, own)) SendToClient(code, body);
    return;
  }
  // The competitions: the champion-king teams, spar, ring and summons
  // answers, the storage box's take-out and the top-ten boards.
  if (IsCompetitionRequest(r.body)) {
    Connection& c = Cur();
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    const std::string name = !c.OwnName.empty() ? c.OwnName : MakeSampleRole(own).Name;
    for (const auto& [code, body] : CompetitionAnswer(r.body, name)) SendToClient(code, body);
    return;
  }
  if (IsOrgRequest(r.body)) {
    for (const auto& [code, body] : OrgAnswer(r.body)) SendToClient(code, body);
    return;
  }
  if (IsOrgMembershipRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : OrgMembershipAnswer(r.body, own)) SendToClient(code, body);
    return;
  }
  if (IsExpelRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : ExpelAnswer(r.body, own, FOwnOrgHead)) SendToClient(code, body);
    return;
  }
  // A sky lantern given rises over the social spot, where the demo gives it.
  if (IsLanternWishRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    const std::string name = !Cur().OwnName.empty() ? Cur().OwnName : MakeSampleRole(own).Name;
    using Spot = sampledata::SampleTownSocialSpot;
    SendToClient(184, LanternRiseBody(r.body, kTownMap, own, Spot::kX - 60, Spot::kY - 40, name));
    return;
  }
  if (IsHeadquartersRequest(r.body)) {
    for (const auto& [code, body] : HeadquartersAnswer(r.body)) SendToClient(code, body);
    return;
  }
  // A donation to the headquarters: the stock comes back raised.
  if (IsHqDonationRequest(r.body)) {
    for (const auto& [code, body] : HqDonationAnswer(r.body)) SendToClient(code, body);
    return;
  }
  // The holy beast's upgrade, look, unit amount and feeding.
  if (IsHolyBeastRequest(r.body)) {
    for (const auto& [code, body] : HolyBeastAnswer(FHolyBeast, r.body)) SendToClient(code, body);
    return;
  }
  if (IsMallRequest(r.body)) {
    for (const auto& [code, body] : MallAnswer(r.body)) SendToClient(code, body);
    return;
  }
  if (IsLotteryRequest(r.body)) {
    Connection& c = Cur();
    const SampleRole role = MakeSampleRole(c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId));
    for (const auto& [code, body] : LotteryAnswer(r.body, role, c.Shop)) SendToClient(code, body);
    return;
  }
  if (IsShopRequest(r.body)) {
    Connection& c = Cur();
    const SampleRole role = MakeSampleRole(c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId));
    for (const auto& [code, body] : ShopAnswer(r.body, role, c.Shop)) SendToClient(code, body);
    return;
  }
  if (IsHeroBattleRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : HeroBattleAnswer(r.body, own, Cur().HeroBattle))
      SendToClient(code, body);
    return;
  }
  if (Cur().HeroBattle.Running && !Cur().InBattle) {
    const THeroMessages grant =
        HeroBattleOrderAnswer(static_cast<uint8_t>(r.code), Cur().HeroBattle);
    for (const auto& [code, body] : grant) SendToClient(code, body);
    if (!grant.empty()) return;
  }
  if (r.code == 49 && IsWcgRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : WcgAnswer(r.body, own, Cur().Wcg)) SendToClient(code, body);
    return;
  }
  if (r.code == 49 && IsSectWarRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SectWarAnswer(r.body, own, Cur().SectWar)) SendToClient(code, body);
    return;
  }
  if (Challenges && r.code == 49 && IsAcceptedChallenge(r.body)) {
    for (const auto& [code, body] : InvitationMessages()) SendToClient(code, body);
    return;
  }
  if (r.code == kBegRequest && BeggarArmed) {
    BeggarArmed = false;
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : BegAnswerMessages(own)) SendToClient(code, body);
    return;
  }
  if (r.code == 49)
    for (const auto& [code, body] : EventPromptAnswer(r.body, Cur().Quiz)) SendToClient(code, body);
  if (r.code == 49 || r.code == 80) {
    TChoiceContext context;
    context.OwnRoleId = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    context.OrgLeaderId = kTownOrgLeader;
    context.ServerKeys = {sampledata::kSampleServerAddress};
    for (const auto& other : sampledata::kSampleOtherServers) context.ServerKeys.push_back(other[1]);
    context.CurrentKey = sampledata::kSampleServerAddress;
    context.ExchangeEntries = std::size(kSampleExchangePoints);
    for (const auto& [code, body] : ChoiceAnswer(r.body, context, ChoiceVerdicts)) SendToClient(code, body);
    for (const auto& [code, body] : WeaponAttributeAnswer(r.body, Cur().GrowthFreePoints))
      SendToClient(code, body);
  }
  if (FamiliesSent && r.code == 161 && r.sub == 35) {
    // A vote on the blacklist: the next list is a ship for sale. The
    // blacklist stays open after the vote, so it is closed first (191/96):
    // the ship's list takes the window in its place instead of being
    // poured into the open one.
    SendToClient(191, std::string(1, static_cast<char>(96)));
    SendToClient(186, ShipEquipmentBody());
    return;
  }
  if (IsSectRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : SectAnswer(r.body, own, Sect)) SendToClient(code, body);
    return;
  }
  if (r.code == 161 && r.sub == 19) {
    SendToClient(191, SectStockBody());
    return;
  }
  if (r.code == 164 && r.sub == 3) {
    SendToClient(191, PregnancyDatesBody());
    return;
  }
  // The own child's windows: equipment, items and skills.
  if (IsChildWindowRequest(r.body)) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    for (const auto& [code, body] : ChildWindowAnswer(r.body, own)) SendToClient(code, body);
    return;
  }
  if (r.code == 122) {
    // The world map was opened: where the party stands.
    SendToClient(149, PartyPlacesBody());
    return;
  }
  if (r.code == 139 && r.sub == 3) {
    // Every arrest is accepted: the prison family's answer, success 1.
    SendToClient(175, std::string{char(3), char(1)});
    return;
  }
  if (Cur().InBattle && r.code == battlewire::kOrderFormationId) {
    for (const auto& [code, body] : AnswerFormationRequest(r.body)) SendToClient(code, body);
    return;
  }
  if (Cur().InBattle && r.code == battlewire::kOrderNpcReport) {
    int units = 0;
    if (CheckNpcReport(r.body.substr(std::min<size_t>(r.body.size(), 1)), units)) {
      ++Cur().Battle.NpcReports;
      ++NpcReportsVerified;
    }
    return;
  }
  if (Cur().InBattle && battlewire::OrderLayout(static_cast<uint8_t>(r.code))) {
    ++BattleOrders;
    Connection& c = Cur();
    TBattleMessages answer = AnswerBattleOrder(c.Battle, c.Keys, r.body);
    if (answer.empty() && c.HavePrevious)
      answer = AnswerBattleOrder(c.Battle, c.PreviousKeys, r.body);
    for (const auto& [code, body] : answer) SendToClient(code, body);
    if (Notices && !c.Battle.Over) {
      const auto& [countCode, countBody] = DuelCountdownMessage(++c.DuelOrders);
      SendToClient(countCode, countBody);
    }
    NoteNpcOrders(c);
    if (c.Battle.Over && c.InBattle && WorldRoad && c.Battle.Won())
      for (const auto& [code, body] : WorldRoadBattleRewards(MakeSampleRole(c.OwnRoleId).Attributes))
        SendToClient(code, body);
    if (c.Battle.Over) c.InBattle = false;
    if (r.code == battlewire::kOrderFlee) EndBattle();
    return;
  }
  if (r.code == 193) {
    // 193 3 2 (travel) is only read and logged: this server has no travel.
    const std::string answer = SyncAnswer(r.body);
    if (!answer.empty()) SendToClient(93, answer);
    return;
  }
  if (FScenario == Scenario::Accounts || FScenario == Scenario::ServerSwitch) {
    AnswerAccountRoad(r);
    return;
  }
  Connection& c = Cur();
  if (r.code == 1 && r.sub == 0) {
    if (FScenario == Scenario::LoginRefused) {
      // A refusal keeps the client in its handshake phase.
      c.Out += EncodeServerBlock(1, std::string{char(0), char(8)}, c.Keys);
      return;
    }
    // Success: the new key seed, the "no role yet" marker, then the rest:
    // an unused text, seven base attributes, the role id, a spare byte and
    // the server kind.
    const std::string marker = "%&wen!elor*2";
    std::string body(1, char(1));
    body += PackInt32(static_cast<int32_t>(LoginSeed));
    body += static_cast<char>(marker.size());
    body += marker;
    body += char(0);
    body += std::string{char(5), char(5), char(5), char(5), char(5), char(5), char(5)};
    body += PackInt32(static_cast<int32_t>(RoleId));
    body += char(0);
    body += char(1);
    c.Out += EncodeHandshakeBlock(1, body, c.Keys);
    c.PreviousKeys = c.Keys;
    c.HavePrevious = true;
    c.Keys.Seed(LoginSeed);
    c.LoggedIn = true;
    c.RoleDataSent = false;
    return;
  }
  // The role data goes out once the client speaks under the new keys, so it
  // is never decoded with the keys of the handshake.
  if (FScenario == Scenario::LoginWithRole && c.LoggedIn && !c.RoleDataSent) {
    c.RoleDataSent = true;
    SendRoleData();
    return;
  }
  // The keep-alive (170) needs no answer; it only keeps the connection up.
}

namespace {

// Frames a message onto the connection's output; a new key seed (153, 4)
// takes effect after it, as the client applies it.
template <typename TConnection>
void QueueBlock(TConnection& c, uint8_t code, const std::string& body) {
  c.Out += EncodeServerBlock(code, body, c.Keys);
  if (code == 153 && body.size() >= 5 && body[0] == 4) {
    c.PreviousKeys = c.Keys;
    c.HavePrevious = true;
    c.Keys.Seed(body.substr(1, 4));
  }
  // A scene change (8) names the map the role goes to first.
  if (code == 8 && body.size() >= 2)
    c.Map = static_cast<uint16_t>(static_cast<uint8_t>(body[0]) | static_cast<uint8_t>(body[1]) << 8);
}

}  // namespace

void TestServer::SendToClient(uint8_t code, const std::string& body) {
  if (OnSend) OnSend(code, body);
  Connection& c = Cur();
  QueueBlock(c, code, body);
  Flush(c);
}

void TestServer::SendBurst(const std::vector<std::pair<uint8_t, std::string>>& messages) {
  Connection& c = Cur();
  for (const auto& [code, body] : messages) QueueBlock(c, code, body);
  Flush(c);
}

bool TestServer::OutputPending() {
  Connection& c = Cur();
  Flush(c);
  return c.Fd >= 0 && (!c.Out.empty() || PeerUnreadBytes(c.Fd) > 0);
}

void TestServer::SendToRolesInGame(const std::vector<std::pair<uint8_t, std::string>>& messages) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0) continue;
    FServing = c.get();
    for (const auto& [code, body] : messages) SendToClient(code, body);
  }
  FServing = nullptr;
}

void TestServer::SendPopulation(int32_t ownRoleId, TownPoint at) {
  if (!Population) return;
  for (const auto& [code, body] : TownEntryMessages(at)) SendToClient(code, body);
  for (const auto& [code, body] : TownGroundMessages()) SendToClient(code, body);
  SendToClient(191, TownChildListBody());
  if (ownRoleId != 0) SendToClient(191, TownOwnChildBody(ownRoleId));
  SendToClient(191, TownKidListBody());
  if (ManOverlays)
    for (const auto& [code, body] : TownOverlayMessages()) SendToClient(code, body);
  Connection& c = Cur();
  if (Team && ownRoleId != 0) {
    for (const auto& [code, body] : TownTeamMessages(ownRoleId)) SendToClient(code, body);
    c.TeamAt = TownTeamStart();
  }
  c.LeaverDue = true;
  c.Walking = true;
  c.WalkStamp = Now();
  c.WalkRound = 0;
  c.TownLive = true;
  c.TownOwnRoleId = ownRoleId != 0 ? ownRoleId : static_cast<int32_t>(RoleId);
  c.TownTalkNext = 0;
}

void TestServer::StartBattle(int32_t firstFoeKind) {
  Connection& c = Cur();
  c.InBattle = true;
  const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
  const RoleAttributes& a = MakeSampleRole(own).Attributes;
  for (const auto& [code, body] :
       OpenBattle(c.Battle, own, BattleOpponents, a.Qi, a.QiMax, NpcAiHost, BattleMap, BattleKind,
                  firstFoeKind))
    SendToClient(code, body);
  if (Notices) {
    const auto& [code, body] = BattleKillListMessage(own);
    SendToClient(code, body);
    c.DuelOrders = 0;
    const auto& [countCode, countBody] = DuelCountdownMessage(0);
    SendToClient(countCode, countBody);
  }
}

void TestServer::NoteNpcOrders(Connection& c) {
  TServerBattle& b = c.Battle;
  NpcMoves += b.NpcMoves;
  NpcAttacks += b.NpcAttacks;
  NpcRests += b.NpcRests;
  NpcOrdersDropped += b.NpcOrdersDropped;
  if (RoleQiInBattle && b.NpcAttacks > 0) {
    std::string qi{static_cast<char>(24), static_cast<char>(1)};
    lebytes::PutU32(qi, static_cast<uint32_t>(b.OwnLife));
    Connection* before = FServing;
    FServing = &c;
    SendToClient(123, qi);
    FServing = before;
  }
  b.NpcMoves = b.NpcAttacks = b.NpcRests = b.NpcOrdersDropped = 0;
  for (std::string& line : b.Log) {
    if (OnBattleLog) OnBattleLog(line);
    BattleLog.push_back(std::move(line));
  }
  b.Log.clear();
  // Accepted NPC moves go to the other clients in a battle.
  TBattleMessages relay = std::move(b.ToOthers);
  b.ToOthers.clear();
  Connection* serving = FServing;
  for (const auto& other : FConnections) {
    if (other.get() == &c || other->Fd < 0 || !other->InBattle) continue;
    FServing = other.get();
    for (const auto& [code, body] : relay) SendToClient(code, body);
  }
  FServing = serving;
}

void TestServer::SetOwnStatus(uint8_t index, uint32_t value) {
  // One flagged 32-bit status value, as the battle's opening clears them.
  std::string body;
  lebytes::PutU8(body, 62);
  lebytes::PutU8(body, index);
  lebytes::PutU8(body, 1);
  lebytes::PutU32(body, value);
  SendToClient(114, body);
}

void TestServer::SetOpponent(int slot, int32_t life, int preset) {
  Connection& c = Cur();
  if (!c.InBattle || slot < 0 || slot >= static_cast<int>(c.Battle.Foes.size())) return;
  TServerBattle::Foe& f = c.Battle.Foes[static_cast<size_t>(slot)];
  f.Life = life;
  SendToClient(battlewire::kLife, EncodeBattleMessage(battlewire::kLife, {2, slot, life}));
  if (preset >= 0 && preset <= 255) {
    const int64_t id = 100000000 + int64_t{slot} * 100000 + f.Kind;
    SendToClient(battlewire::kPreset, EncodeBattleMessage(battlewire::kPreset, {id, preset}));
  }
}

void TestServer::EndBattle(uint8_t result) {
  Cur().InBattle = false;
  const auto [code, body] = BattleOverMessage(result);
  SendToClient(code, body);
}

namespace {

// A step due at its time, or, when a file is named instead, once it exists.
bool StepDue(uint64_t at, uint64_t nowMs, const std::string& shot) {
  return at != 0 && (shot.empty() ? nowMs >= at : std::filesystem::exists(shot));
}

}  // namespace

void TestServer::StepBattle(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (c->BattleArmed) {
      c->BattleArmed = false;
      c->BattleStartAt = std::max<uint64_t>(nowMs + BattleAfterEntryMs, 1);
    }
    if (StepDue(c->BattleStartAt, nowMs, BattleStartShot)) {
      c->BattleStartAt = 0;
      // Only a script's shot ends a battle from outside.
      c->BattleEndAt = BattleEndShot.empty() ? 0 : std::max<uint64_t>(nowMs, 1);
      StartBattle();
    }
    if (StepDue(c->BattleEndAt, nowMs, BattleEndShot)) {
      c->BattleEndAt = 0;
      EndBattle();
    }
    if (c->InBattle && !ArtStrikeShot.empty() && !c->Battle.StruckBack &&
        std::filesystem::exists(ArtStrikeShot))
      for (const auto& [code, body] : ArtStrike(c->Battle)) SendToClient(code, body);
    FServing = nullptr;
  }
}

void TestServer::StepOrchard(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (c->OrchardArmed) {
      c->OrchardArmed = false;
      c->OrchardAt = std::max<uint64_t>(nowMs + OrchardAfterEntryMs, 1);
    }
    if (StepDue(c->OrchardAt, nowMs, OrchardShot) && !c->InBattle) {
      c->OrchardAt = 0;
      SendSceneChange(kSampleWorkMap, kOrchardStand.X, kOrchardStand.Y, kOrchardStandDir);
    }
    FServing = nullptr;
  }
}

void TestServer::StepResults(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (c->RestEndArmed) {
      c->RestEndArmed = false;
      c->RestEndAt = nowMs + RestLengthMs;
    }
    if (c->RestEndAt != 0 && nowMs >= c->RestEndAt) {
      c->RestEndAt = 0;
      SendToClient(95, RestEndBody());
    }
    FServing = nullptr;
  }
}

void TestServer::StepCoaches(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (c->CoachArmed) {
      c->CoachArmed = false;
      c->CoachAt = nowMs + CoachesAfterEntryMs;
    }
    auto send = [this](const TCoachMessages& messages) {
      for (const auto& [code, body] : messages) SendToClient(code, body);
    };
    const auto due = [nowMs](uint64_t at, const std::string& shot) {
      return StepDue(at, nowMs, shot);
    };
    if (due(c->CoachAt, CoachArriveShot) && !c->InBattle) {
      c->CoachAt = 0;
      const CoachStand at = CoachOwnStand();
      SendSceneChange(sampledata::kCoachMap, at.X, at.Y, at.Dir);
      send(CoachArrivalMessages());
      c->CoachDepartAt = nowMs + kCoachDepartMs;
      c->StopEffectsAt = nowMs + kStopEffectsMs;
      c->StopFireworksSent = 0;
    } else if (c->StopFireworksSent == 0 ? due(c->StopEffectsAt, StopEffectsShot)
                                         : c->StopEffectsAt != 0 && nowMs >= c->StopEffectsAt) {
      if (c->StopFireworksSent == 0) {
        // The later shows follow the first one, whenever it went.
        c->StopEffectsAt = nowMs;
        send(StopLightnessMessages());
      }
      send(StopFireworkMessages(c->StopFireworksSent++));
      c->StopEffectsAt =
          c->StopFireworksSent < kStopFireworks ? c->StopEffectsAt + kStopFireworkGapMs : 0;
    } else if (due(c->CoachDepartAt, CoachDepartShot)) {
      c->CoachDepartAt = 0;
      send(CoachDepartureMessages());
      c->CoachGoneAt = nowMs + kCoachGoneMs;
    } else if (c->CoachGoneAt != 0 && nowMs >= c->CoachGoneAt) {
      c->CoachGoneAt = 0;
      send(CoachGoneMessages());
    }
    FServing = nullptr;
  }
}

void TestServer::StepTown(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || !c->TownLive) continue;
    if (c->TownTalkNext == 0) c->TownTalkNext = nowMs + kTownTalkPeriod;
    FServing = c.get();
    while (nowMs >= c->TownTalkNext) {
      // The townsmen talk where they stand: a role sent to another map
      // hears none of it, and they go on where they were when it is back.
      if (c->Map == 0 || c->Map == kTownMap) {
        const auto [code, body] = TownTalk(c->TownTalkStep++, c->TownOwnRoleId);
        SendToClient(code, body);
      }
      c->TownTalkNext += kTownTalkPeriod;
    }
    FServing = nullptr;
  }
}

void TestServer::AnswerSeaRequest(const std::string& body) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  TSeaMessages answers = SeaAnswer(body, own, Sea);
  // A ship of the role's taken out at the town's harbour (the ship choice
  // list of "领船出海"): the captain boards it before the shipwright.
  if (body.size() >= 3 && static_cast<uint8_t>(body[0]) == 156 && static_cast<uint8_t>(body[1]) == 12) {
    using Sy = sampledata::SampleTownShipyardSpot;
    for (const YardShip& ship : Yard.Ships)
      if (ship.Number == static_cast<uint8_t>(body[2]))
        answers = BoardAtHarbour(own, Sea, ship.Kind, ship.Name.substr(0, ship.Name.find('\0')), kTownMap,
                                 Sy::kX + 120, Sy::kY + 10);
  }
  if (answers.empty()) answers = ShipyardAnswer(body, own, Yard);
  for (const auto& [code, answer] : answers) SendToClient(code, answer);
}

void TestServer::SendSnowballCue(uint16_t x, uint16_t y) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, body] : SnowballThrow(own, SnowSerial, x, y)) SendToClient(code, body);
}

void TestServer::SendSeaCue(TSeaCue cue, uint16_t townMap, uint16_t townX, uint16_t townY) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, answer] : SeaCueMessages(cue, own, Sea, townMap, townX, townY))
    SendToClient(code, answer);
}

void TestServer::SendSeaZoneCue(TSeaZoneCue cue, uint16_t townMap, uint16_t townX,
                                uint16_t townY) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, body] : SeaZoneCueMessages(cue, own, SeaZone, townMap, townX, townY))
    SendToClient(code, body);
  if (cue == TSeaZoneCue::Keeper) {
    using Sq = sampledata::SampleTownSeaHqSpot;
    SendSceneChange(kTownMap, Sq::kX + 10, Sq::kY + 10, 4);
  }
}

void TestServer::AnswerSceneChange(const LoggedRequest& r) {
  // 93: code, map, x, y, direction, serial, check; 8: code, serial, map, x,
  // y, direction.
  const size_t at = r.code == 93 ? 1 : 5;
  if (r.body.size() < at + 7) return;
  const auto word = [&](size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(r.body[i]) |
                                 static_cast<uint8_t>(r.body[i + 1]) << 8);
  };
  ++SceneChangeRequests;
  if (WithholdScene) return;
  SendSceneChange(word(at), word(at + 2), word(at + 4), static_cast<uint8_t>(r.body[at + 6]));
}

void TestServer::SendSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t dir) {
  SendToClient(8, std::string{char(map & 0xFF), char(map >> 8), char(x & 0xFF), char(x >> 8),
                              char(y & 0xFF), char(y >> 8), static_cast<char>(dir)});
  if (const std::string stock = WorkSpotStockBody(map); !stock.empty()) SendToClient(109, stock);
  if (const std::string lots = FHousing.LotListBody(map); !lots.empty()) SendToClient(188, lots);
  FLastMap = map;
  if (const std::string furniture = FHomeLayouts.FurnitureBody(map); !furniture.empty())
    SendToClient(187, furniture);
  if (const std::string layout = FHQLayouts.LayoutBody(map); !layout.empty())
    SendToClient(180, layout);
  SendSceneReady();
}

SampleRole TestServer::OwnSampleRecord() {
  const Connection& c = Cur();
  const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
  if (!c.Crafting.HasRole || c.Crafting.Role.RoleId != own) return MakeSampleRole(own);
  return SampleRecordOf(c.Crafting.Role);
}

void TestServer::SendGameClock() {
  SendToClient(51, PackInt32(kTownClock) + PackInt32(kTownOnlineTime));
}

void TestServer::SendPopulationLeave() {
  Cur().LeaverDue = false;
  SendToClient(98, TownLeaveBody());
}

void TestServer::SendRoleData() {
  SendToClient(30, BuildEnterWorldBody(MakeSampleRole(static_cast<int32_t>(RoleId))));
  for (const auto& [code, body] : SampleArtListMessages()) SendToClient(code, body);
}

void TestServer::SendRaw(const std::string& bytes) {
  Connection& c = Cur();
  c.Out += bytes;
  Flush(c);
}

void TestServer::Flush(Connection& c) {
  while (c.Fd >= 0 && !c.Out.empty()) {
    const ssize_t n = ::send(c.Fd, c.Out.data(), c.Out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      c.Out.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Close(c);
    break;
  }
  if (c.Fd < 0) c.Out.clear();
}

bool TestServer::AnyRoleInGame() const {
  for (const auto& c : FConnections)
    if (c->Fd >= 0 && c->OwnRoleId != 0) return true;
  return false;
}

int32_t TestServer::CurrentRoleId() {
  Connection& c = Cur();
  return c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
}

void TestServer::SendServiceCue(TServiceCue cue) {
  Connection& c = Cur();
  if (cue == TServiceCue::RetreatMaster) {
    using Rt = sampledata::SampleTownRetreatSpot;
    SendSceneChange(kTownMap, Rt::kX + 10, Rt::kY + 10, 4);
    return;
  }
  // The shark keeper's cue: a shark first, then the player before him.
  if (cue == TServiceCue::SharkKeeper) {
    SendToClient(172, GiveSampleShark(c.Shark));
    using Sk = sampledata::SampleTownSharkSpot;
    SendSceneChange(kTownMap, Sk::kX + 10, Sk::kY + 10, 4);
    return;
  }
  // The kiosks are used in the town, wherever the player was before.
  if (cue == TServiceCue::Kiosks || cue == TServiceCue::PorterGoods ||
      cue == TServiceCue::Snowballs)
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  for (const auto& [code, body] : ServiceCueMessages(cue, OwnSampleRecord(), c.Services))
    SendToClient(code, body);
  // The commerce level, the portable stall's term and its cash box come
  // again, as after an entry.
  if (cue == TServiceCue::PortableStall) SendStalls();
}

void TestServer::SendCompetitionCue(TCompetitionCue cue) {
  Connection& c = Cur();
  const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
  using Cp = sampledata::SampleTownCompetitionSpots;
  if (cue == TCompetitionCue::KingTable)
    SendSceneChange(kTownMap, Cp::kKingX + 50, Cp::kKingY + 20, 4);
  if (cue == TCompetitionCue::RankingsBoard)
    SendSceneChange(kTownMap, Cp::kBoardX + 10, Cp::kBoardY + 10, 4);
  for (const auto& [code, body] : CompetitionCueMessages(cue, own)) SendToClient(code, body);
}

void TestServer::SendSocialCue(TSocialCue cue) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  using Spot = sampledata::SampleTownSocialSpot;
  if (cue == TSocialCue::SkyLantern) SendSceneChange(kTownMap, Spot::kX, Spot::kY, 4);
  using Mc = sampledata::SampleTownMercenarySpot;
  if (cue == TSocialCue::Mercenary) SendSceneChange(kTownMap, Mc::kX + 10, Mc::kY + 10, 4);
  if (cue == TSocialCue::HolyBeast || cue == TSocialCue::HolyBeastDone)
    FOwnOrgHead = cue == TSocialCue::HolyBeast;
  if (cue == TSocialCue::OrgInvite) {
    // The smith invites in person: the player stands at the town's entry,
    // where the smith is in view, so his answer can name him.
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
    Cur().ShownAt = kTownEntry;
    SendPopulation(own, kTownEntry);
  }
  for (const auto& [code, body] : SocialCueMessages(cue, own)) SendToClient(code, body);
}

void TestServer::SendEscortCue(TEscortCue cue) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  if (cue == TEscortCue::CardMarket) SendToClient(169, CardMarketBody(own));
  if (cue == TEscortCue::GoodsArrive) AddSampleConsignments(FEscort, MakeSampleRole(own).Name);
  using Es = sampledata::SampleTownEscortSpots;
  if (cue == TEscortCue::AgencyVisit) SendSceneChange(3300, Es::kAgencyX + 10, Es::kAgencyY + 10, 4);
}

void TestServer::SendDeviceCue(TDeviceCue cue) {
  using Spot = sampledata::SampleTownDeviceSpot;
  if (cue == TDeviceCue::InlayMaster) SendSceneChange(kTownMap, Spot::kX + 10, Spot::kY + 10, 4);
  if (cue == TDeviceCue::RadarSearch) {
    SendSceneChange(kTownMap, Spot::kRadarX + 10, Spot::kRadarY + 10, 4);
    // The resource lies east of the spot, a few steps away.
    SendToClient(189, RadarReportBody(3, 3));
  }
  if (cue == TDeviceCue::RadarNear) SendToClient(189, RadarLevelBody(0));
  for (const auto& [code, body] : DeviceCueMessages(cue)) SendToClient(code, body);
}

void TestServer::SendEventWarCue(TEventWarCue cue) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  for (const auto& [code, body] : EventWarCueMessages(cue, own, Cur().SectWar, Cur().Wcg)) SendToClient(code, body);
  using Wh = sampledata::SampleTownWarHeraldSpot;
  if (cue == TEventWarCue::Herald) SendSceneChange(3300, Wh::kX + 10, Wh::kY + 10, 4);
  if (cue == TEventWarCue::WcgHall) {
    // The battle server is this server again: the re-login after the switch
    // enters its hall.
    FWcgHall = true;
    SendServerSwitch();
  }
  if (cue == TEventWarCue::WcgHallLeave) {
    FWcgHall = false;
    SendToClient(50, std::string(1, char(69)));
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  }
}

void TestServer::EnterWcgHall(SampleRole role) {
  using H = sampledata::SampleWcgHall;
  role.Map = H::kMap;
  role.X = H::kArriveX;
  role.Y = H::kArriveY;
  SendToClient(30, BuildEnterWorldBody(role));
  Cur().OwnRoleId = role.RoleId;
  Cur().OwnName = role.Name;
  Cur().Crafting.Role = role;
  Cur().Crafting.HasRole = true;
  // The hall has no townsfolk: the own man alone, then the games waiting.
  SendSceneChange(H::kMap, H::kArriveX, H::kArriveY, H::kArriveDir);
  SendGameClock();
  for (const auto& [code, body] : WcgHallLobbyMessages()) SendToClient(code, body);
}

void TestServer::SendEventBattleCue(TEventBattleCue cue) {
  const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
  if (cue == TEventBattleCue::EventBattle) {
    StartBattle(kEventBossKind);
    const auto& foes = Cur().Battle.Foes;
    const int major = foes.empty() ? 0 : foes.front().Major;
    const int minor = foes.empty() ? 0 : foes.front().Minor;
    for (const auto& [code, body] : EventBattleUpdates(own, major, minor)) SendToClient(code, body);
    return;
  }
  if (cue == TEventBattleCue::SiegeBuildings) {
    std::vector<uint8_t> kinds;
    for (const THQObject& o : FHQLayouts.Objects(sampledata::kSampleSiegeMap)) kinds.push_back(o.Kind);
    for (const auto& [code, body] : SiegeBuildingMessages(kinds)) SendToClient(code, body);
    return;
  }
  // The scene change ends every map event, so the riddles start after it.
  if (cue == TEventBattleCue::RiddleLanterns)
    SendSceneChange(kRiddleLanternMap, kRiddleStandX, kRiddleStandY, 4);
  for (const auto& [code, body] : EventBattleCueMessages(cue, own)) SendToClient(code, body);
  if (cue == TEventBattleCue::RiddleLanternsLeave)
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  if (cue == TEventBattleCue::EventBattleEnd) EndBattle(1);
}

void TestServer::SendHomeCue(THomeCue cue) {
  if (cue == THomeCue::EnterHouse) {
    SendSceneChange(kSampleHouseMap, kSampleHouseX, kSampleHouseY, 4);
    return;
  }
  if (cue == THomeCue::LeaveHouse) {
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
    return;
  }
  // The house built on the sample village's lot 20, and the visit of the
  // stall house on lot 21.
  constexpr uint16_t kBuildLand = 21000;
  constexpr uint8_t kBuildLot = 20;
  if (cue == THomeCue::BuildLot) {
    const int32_t own = Cur().OwnRoleId != 0 ? Cur().OwnRoleId : static_cast<int32_t>(RoleId);
    FHousing.GrantLot(own, kBuildLand, kBuildLot);
    // The entry's night of rest leaves the purse a few thousand: the lot's
    // owner comes with the money the housing desk keeps for him (message
    // 123, attribute 60), which pays a house's down payment.
    constexpr uint8_t kMoneyAttribute = 60;
    std::string purse{static_cast<char>(kMoneyAttribute), 1};
    lebytes::PutU32(purse, FHousing.Purse(own, MakeSampleRole(own).Attributes.Money));
    SendToClient(123, purse);
    SendSceneChange(kBuildLand, kLandDemoX, kLandDemoY, 4);
    return;
  }
  if (cue == THomeCue::EnterBuilt) {
    SendSceneChange(HouseMapOfLot(kBuildLand, kBuildLot), kSampleHouseX, kSampleHouseY, 4);
    return;
  }
  if (cue == THomeCue::VisitStall) {
    SendSceneChange(kSampleStallHouseMap, kSampleHouseX, kSampleHouseY, 4);
    return;
  }
  SendToClient(187, FHomeLayouts.EditStartBody(FLastMap));
}

void TestServer::SendHQCue(THQCue cue) {
  if (cue == THQCue::EnterGround) {
    SendSceneChange(kSampleHQMap, kSampleHQX, kSampleHQY, 4);
    return;
  }
  if (cue == THQCue::LeaveGround || cue == THQCue::SiegeLeave) {
    SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
    return;
  }
  if (cue == THQCue::SiegeGround) {
    SendSceneChange(sampledata::kSampleSiegeMap, kSiegeGroundX, kSiegeGroundY, 4);
    return;
  }
  if (cue == THQCue::Siege) {
    Connection& c = Cur();
    c.InBattle = true;
    const int32_t own = c.OwnRoleId != 0 ? c.OwnRoleId : static_cast<int32_t>(RoleId);
    const RoleAttributes& a = MakeSampleRole(own).Attributes;
    for (const auto& [code, body] : OpenBattle(c.Battle, own, BattleOpponents, a.Qi, a.QiMax,
                                               false, sampledata::kSampleSiegeMap, 5))
      SendToClient(code, body);
    return;
  }
  if (cue == THQCue::SiegeHits) {
    for (const auto& [code, body] : FHQLayouts.SiegeHits()) SendToClient(code, body);
    return;
  }
  if (cue == THQCue::SiegeEnd) {
    EndBattle();
    return;
  }
  SendToClient(180, FHQLayouts.EditStartBody(FLastMap));
}

}  // namespace testserver
