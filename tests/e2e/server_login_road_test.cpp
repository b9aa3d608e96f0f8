// The login road through the in-process test server over loopback, one
// branch at a time: refusals, first passwords, role creation, an existing
// role, real-name registration, role deletion and the forced end. Every
// request the server got is checked against the request tables, every
// answer against the message tables.
#include <gtest/gtest.h>

#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "testserver/ground_lists.h"
#include "testserver/population.h"
#include "tests/e2e/server_test_world.h"
#include "world/role/role_data_messages.h"

namespace {

using servertest::Bytes;
using servertest::Client;
using servertest::LastRequest;

constexpr uint32_t kSeed = 0x5EED1234u;
// Role ids of the default table, in table order from 10001.
constexpr uint32_t kNewbieId = 10001, kRookieId = 10002, kVeteranId = 10003;

class ServerLoginRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLinkServices();
    ASSERT_TRUE(server.Start(0));
  }
  void TearDown() override { ResetLinkServices(); }

  // The reply to an account without a role (first table of the reply).
  static std::string NewRoleReply(const std::string& marker, uint32_t roleId) {
    return Bytes()
        .u8(1)
        .u32(kSeed)
        .str8(marker)
        .u8(0)  // unused text
        .u8(5)
        .u8(5)
        .u8(5)
        .u8(5)
        .u8(5)
        .u8(5)
        .u8(5)
        .u32(roleId)
        .u8(0)
        .u8(1)  // server kind
        .s;
  }
  // The login request as the request table lays it out, up to the version.
  static std::string LoginHead(const std::string& account, const std::string& password) {
    return Bytes().u8(1).u8(0).str16(account).str16(password).s;
  }
  static void ExpectLoginRequest(const testserver::LoggedRequest& r, const std::string& account,
                                 const std::string& password) {
    const std::string head = LoginHead(account, password);
    ASSERT_GE(r.body.size(), head.size());
    EXPECT_EQ(r.body.substr(0, head.size()), head);
    TNetMsgReader rest(r.body, head.size());
    EXPECT_EQ(rest.ReadString(), "1.0.0.0");
    EXPECT_TRUE(rest.AtEnd());
    EXPECT_EQ(r.fields.find(password), std::string::npos) << r.fields;
  }
  static std::string CreateBody(uint16_t birthplace, const std::string& name,
                                const std::string& nickname, std::initializer_list<int> attrs,
                                int face, int figure, int month, int day) {
    Bytes b;
    b.u16(birthplace).str8(name).str8(nickname);
    for (int a : attrs) b.u8(a);
    return b.u8(face).u8(figure).u8(month).u8(day).s;
  }

  testserver::TestServer server{testserver::Scenario::Accounts};
};

TEST_F(ServerLoginRoad, RefusalsFollowTheAccountTableAndTheClientsNormalisedForm) {
  struct Case {
    const char* account;
    const char* password;
    const char* sentAccount;  // as the login request carries it
    const char* sentPassword;
    int code;
  } cases[] = {
      {"nobody", "secret1", "nobody", "secret1", 2},
      {"veteran", "secret9", "veteran", "secret9", 8},
      {"banned", "secret4", "banned", "secret4", 16},
      {"idcheck", "secret3", "idcheck", "secret3", 7},
      {"Newbie 3", "First1", "newbie00000003", "first1", 2},  // digits are padded
  };
  Client c(server);
  size_t logged = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.account);
    EXPECT_EQ(c.Login(k.account, k.password), Bytes().u8(0).u8(k.code).s);
    ASSERT_TRUE(c.Sent(++logged));
    ExpectLoginRequest(server.Requests().back(), k.sentAccount, k.sentPassword);
  }
  // Case and blanks do not matter: the client sends the lower-cased,
  // blank-free form, and so does the table compare.
  const std::string reply = c.Login("VeTeRan", "Secret 2");
  ASSERT_GT(reply.size(), 6u);
  EXPECT_EQ(reply[0], 1);
  TNetMsgReader r(reply, 5);
  EXPECT_EQ(r.ReadString8(), plat::Utf8ToGbk("云中客"));
  ExpectLoginRequest(server.Requests().back(), "veteran", "secret2");
}

TEST_F(ServerLoginRoad, FirstLoginSetsBothPasswordsAndTheNewPasswordLogsInNext) {
  {
    Client c(server);
    EXPECT_EQ(c.Login("newbie", "first1"), NewRoleReply("%&wen!elor*#", kNewbieId));
    c.sender.SendCode88("NEWPASS1", "Dark 1234");
    EXPECT_EQ(c.Expect(22), "\x01");
    const testserver::LoggedRequest* r = LastRequest(server, 88);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->body, Bytes().u8(88).str16("newpass1").str16("dark1234").s);
    EXPECT_EQ(r->fields.find("newpass1"), std::string::npos) << r->fields;
    EXPECT_EQ(r->fields.find("dark1234"), std::string::npos) << r->fields;
  }
  Client again(server);
  EXPECT_EQ(again.Login("newbie", "first1"), Bytes().u8(0).u8(8).s);
  // The passwords are set: the account goes on as one without a role.
  EXPECT_EQ(again.Login("newbie", "newpass1"), NewRoleReply("%&wen!elor*2", kNewbieId));
}

TEST_F(ServerLoginRoad, PasswordRequestsAreRefusedWithTheirResultCodes) {
  struct Case {
    const char* what;
    const char* account;
    const char* password;
    std::string body;
    int result;
  } cases[] = {
      {"short new password", "newbie", "first1", Bytes().u8(88).str16("abc").str16("dark1234").s,
       0},
      {"short second password", "newbie", "first1", Bytes().u8(88).str16("newpass1").str16("abc").s,
       3},
      {"new password as before", "newbie", "first1",
       Bytes().u8(88).str16("first1").str16("dark1234").s, 5},
      {"length past the end", "newbie", "first1", Bytes().u8(88).u16(50).raw("newpass1").s, 0},
      {"trailing byte", "newbie", "first1",
       Bytes().u8(88).str16("newpass1").str16("dark1234").u8(0).s, 0},
      {"not a first login", "rookie", "secret1",
       Bytes().u8(88).str16("newpass1").str16("dark1234").s, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testserver::TestServer s(testserver::Scenario::Accounts);
    ASSERT_TRUE(s.Start(0));
    Client c(s);
    ASSERT_EQ(c.Login(k.account, k.password)[0], 1);
    c.link.Send(k.body);
    EXPECT_EQ(c.Expect(22), std::string(1, static_cast<char>(k.result)));
    // A refused request changes nothing: the old password still logs in.
    Client next(s);
    EXPECT_EQ(next.Login(k.account, k.password)[0], 1);
  }
}

TEST_F(ServerLoginRoad, RoleCreationEntersTheGameWithTheCreatedRole) {
  const std::string taken = plat::Utf8ToGbk("张三");
  const std::string name = plat::Utf8ToGbk("林风");
  const std::string body = CreateBody(3304, name, "Breeze", {7, 7, 7, 7, 7, 6, 6}, 3, 4, 7, 15);
  ASSERT_EQ(body.size(), 25u);  // 2 + 1 + 4 + 1 + 6 + 7 + 4
  {
    Client c(server);
    EXPECT_EQ(c.Login("rookie", "secret1"), NewRoleReply("%&wen!elor*2", kRookieId));
    c.sender.SendCode32(1, taken);
    EXPECT_EQ(c.Expect(37), "\x01");
    c.sender.SendCode32(1, name);
    EXPECT_EQ(c.Expect(37), std::string(1, '\0'));
    EXPECT_EQ(LastRequest(server, 32)->body, Bytes().u8(32).u8(1).raw(name).s);

    c.sender.SendCode24();
    c.sender.SendCode25(1, body);
    const std::string enter = c.Expect(30);
    // The entry point in the town, the men and children around it come
    // before the scene is ready.
    for (const auto& [code, body] : testserver::TownEntryMessages())
      EXPECT_EQ(c.Expect(code), body);
    for (const auto& [code, body] : testserver::TownGroundMessages())
      EXPECT_EQ(c.Expect(code), body);
    // The town's children, the role's own son, then the kid walking the
    // town on its own.
    EXPECT_EQ(c.Expect(191), testserver::TownChildListBody());
    EXPECT_EQ(c.Expect(191), testserver::TownOwnChildBody(kRookieId));
    EXPECT_EQ(c.Expect(191), testserver::TownKidListBody());
    EXPECT_EQ(c.Expect(49), "");
    const testserver::LoggedRequest* entry = LastRequest(server, 24);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->body,
              Bytes()
                  .u8(24)
                  .u32(wire::kEntryFixedA)
                  .u8(static_cast<int>(c.link.KeySchedule().EntryValue() % wire::kEntryDivisor))
                  .u32(wire::kEntryFixedB)
                  .u32(static_cast<uint32_t>(wire::kNoReconnectToken))
                  .s);
    EXPECT_EQ(LastRequest(server, 25)->body, Bytes().u8(25).u8(1).raw(body).s);
    EXPECT_NE(LastRequest(server, 25)->fields.find("birthplace=3304"), std::string::npos);

    // The enter-world message fills the own role with what was created.
    servertest::GameWorld world(static_cast<int32_t>(kRookieId));
    Tqel_SceneCtrl scene;
    qel_SceneCtrl = &scene;
    scene.CreateOwnRole(static_cast<int32_t>(kRookieId));
    HandleEnterWorldMessage(enter);
    const Tqel_Man& own = *qel_Mans->MyRole;
    EXPECT_EQ(own.GetName(), name);
    // Every birthplace enters the sample world's one town.
    EXPECT_EQ(own.NowMap, testserver::kTownMap);
    const Tqel_Role& r = *qel_Role1;
    const uint8_t attrs[7] = {r.FArmStrength, r.FCourage, r.FComprehension, r.FLuck,
                              r.FComposure,   r.FAgility, r.FConstitution};
    const uint8_t want[7] = {7, 7, 7, 7, 7, 6, 6};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(attrs[i], want[i]) << i;
    EXPECT_EQ(r.FBodyFigure, 4);
    scene.FreeOwnRole();
    qel_SceneCtrl = nullptr;
  }
  // The role stays with the account.
  Client again(server);
  const std::string reply = again.Login("rookie", "secret1");
  TNetMsgReader r(reply, 5);
  EXPECT_EQ(r.ReadString8(), name);
}

TEST_F(ServerLoginRoad, MalformedCreationBodiesAreAnsweredAsATakenNameAndStoreNothing) {
  const std::string name = "Wind";
  const std::string good = CreateBody(1305, name, "Gale", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 1);
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"short", good.substr(0, good.size() - 1)},
      {"trailing byte", good + std::string(1, '\0')},
      {"name length past the end", Bytes().u16(1305).u8(200).raw("Wind").s},
      {"unknown birthplace", CreateBody(1000, name, "Gale", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 1)},
      {"month 13", CreateBody(1305, name, "Gale", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 13, 1)},
      {"day 0", CreateBody(1305, name, "Gale", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 0)},
      {"more points than given", CreateBody(1305, name, "Gale", {9, 9, 7, 7, 7, 6, 6}, 1, 2, 1, 1)},
      {"below the base", CreateBody(1305, name, "Gale", {4, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 1)},
      {"empty nickname", CreateBody(1305, name, "", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 1)},
      {"another name", CreateBody(1305, "Rain", "Gale", {7, 7, 7, 7, 7, 6, 6}, 1, 2, 1, 1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testserver::TestServer s(testserver::Scenario::Accounts);
    ASSERT_TRUE(s.Start(0));
    Client c(s);
    ASSERT_EQ(c.Login("rookie", "secret1")[0], 1);
    c.sender.SendCode32(1, name);
    ASSERT_EQ(c.Expect(37), std::string(1, '\0'));
    c.sender.SendCode24();
    c.sender.SendCode25(1, k.body);
    EXPECT_EQ(c.Expect(37), "\x01");
    EXPECT_FALSE(s.Accounts()[1].Role.has_value());
  }
}

TEST_F(ServerLoginRoad, ExistingRoleEntersWithAnEmptyBodyOnlyAfterTheEntryRequest) {
  Client c(server);
  const std::string reply = c.Login("veteran", "secret2");
  const testserver::SampleRole& role = *server.Accounts()[2].Role;
  Bytes want;
  want.u8(1).u32(kSeed).str8(plat::Utf8ToGbk("云中客")).u8(0);  // no second account text
  for (int i = 0; i < 7; ++i) want.u8(role.Attributes.Base[i]);
  want.u32(kVeteranId).u8(1).u8(0);  // kind 1, then a byte so that the kind is read
  EXPECT_EQ(reply, want.s);

  // Without request 24 first, request 25 enters nothing.
  c.sender.SendCode25(1, "");
  ASSERT_TRUE(c.Sent(2));
  c.Settle();
  EXPECT_EQ(c.link.ReceivedCount(), 0u);

  c.sender.SendCode24();
  c.sender.SendCode25(1, "");
  const std::string enter = c.Expect(30);
  EXPECT_EQ(LastRequest(server, 25)->body, Bytes().u8(25).u8(1).s);
  servertest::GameWorld world(static_cast<int32_t>(kVeteranId));
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateOwnRole(static_cast<int32_t>(kVeteranId));
  HandleEnterWorldMessage(enter);
  EXPECT_EQ(qel_Mans->MyRole->GetName(), plat::Utf8ToGbk("云中客"));
  EXPECT_EQ(qel_Mans->MyRole->NowMap, role.Map);
  scene.FreeOwnRole();
  qel_SceneCtrl = nullptr;
}

TEST_F(ServerLoginRoad, RealNameRegistrationThenTheNormalReply) {
  Client c(server);
  EXPECT_EQ(c.Login("idcheck", "secret3"), Bytes().u8(0).u8(7).s);
  struct Case {
    const char* what;
    std::string body;
  } refused[] = {
      {"17 characters", Bytes().u8(1).u8(1).str16("zhangsan").str16("11010519491231002").s},
      {"letter inside", Bytes().u8(1).u8(1).str16("zhangsan").str16("1101051949123100a2").s},
      {"short name", Bytes().u8(1).u8(1).str16("li").str16("11010519491231002x").s},
      {"length past the end", Bytes().u8(1).u8(1).u16(40).raw("zhangsan").s},
  };
  for (const Case& k : refused) {
    SCOPED_TRACE(k.what);
    c.link.Send(k.body);
    EXPECT_EQ(c.Expect(1), Bytes().u8(0).u8(51).s);
  }
  c.link.Send(Bytes().u8(1).u8(1).str16("zhangsan").str16("11010519491231002x").s);
  EXPECT_EQ(c.Expect(1), Bytes().u8(0).u8(50).s);
  const std::string reply = c.Expect(1);
  EXPECT_EQ(reply, NewRoleReply("%&wen!elor*2", 10004));
  for (const auto& r : server.Requests()) {
    EXPECT_EQ(r.fields.find("zhangsan"), std::string::npos) << r.fields;
    EXPECT_EQ(r.fields.find("1101051949"), std::string::npos) << r.fields;
  }
  // Registered once, the account logs in without the question next time.
  Client next(server);
  EXPECT_EQ(next.Login("idcheck", "secret3"), NewRoleReply("%&wen!elor*2", 10004));
}

TEST_F(ServerLoginRoad, RoleDeletionChecksBothPasswords) {
  Client c(server);
  ASSERT_EQ(c.Login("veteran", "secret2")[0], 1);
  // Password with its length byte, then the second password to the end,
  // both upper-cased as the deletion form sends them.
  const struct {
    const char* what;
    std::string body;
    int result;
  } cases[] = {
      {"wrong second password", Bytes().u8(51).u8(1).str8("SECRET2").raw("WRONG99").s, 2},
      {"wrong password", Bytes().u8(51).u8(1).str8("SECRET9").raw("SECOND2").s, 2},
      {"length past the end", Bytes().u8(51).u8(1).u8(40).raw("SECRET2").s, 2},
      {"both right", Bytes().u8(51).u8(1).str8("SECRET2").raw("SECOND2").s, 1},
      {"no role left", Bytes().u8(51).u8(1).str8("SECRET2").raw("SECOND2").s, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    c.link.Send(k.body);
    EXPECT_EQ(c.Expect(54), std::string(1, static_cast<char>(k.result)));
    const testserver::LoggedRequest* r = LastRequest(server, 51);
    EXPECT_EQ(r->fields.find("SECRET"), std::string::npos) << r->fields;
    EXPECT_EQ(r->fields.find("SECOND"), std::string::npos) << r->fields;
  }
  Client next(server);
  EXPECT_EQ(next.Login("veteran", "secret2"), NewRoleReply("%&wen!elor*2", kVeteranId));
}

TEST_F(ServerLoginRoad, ForcedEndOnDemand) {
  Client c(server);
  ASSERT_EQ(c.Login("veteran", "secret2")[0], 1);
  server.SendForcedEnd(kVeteranId, 5, 30);
  EXPECT_EQ(c.Expect(5), Bytes().u32(kVeteranId).u8(5).u16(30).s);
  server.SendForcedEnd(kVeteranId, 10);
  EXPECT_EQ(c.Expect(5), Bytes().u32(kVeteranId).u8(10).s);
}

}  // namespace
