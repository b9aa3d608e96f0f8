// The client's link against the local test server over loopback: connect,
// log in, take the reply, switch keys, keep the connection alive. A small
// driver stands in for the stage controller: it polls both sides in turn,
// pumps the send queue and seeds the keys from the login reply.
#include <gtest/gtest.h>

#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"

namespace {

using testsupport::LinkDriver;

}  // namespace

TEST(NetLoginE2E, HandshakeLoginReplyAndKeepAlive) {
  ResetLinkServices();
  testserver::TestServer server;
  ASSERT_TRUE(server.Start(0));
  Tqel_Commute link;
  LinkDriver d{server, link};
  LinkServices().NowTime = [&] { return d.now; };
  Tqel_MsgSender sender(link);

  bool connected = false;
  link.Connect("127.0.0.1", server.Port());
  link.SetOnConnect([&] {
    // What the stage's connected handler does: fresh queues, then login.
    link.FNormalQueue.clear();
    link.FPriorityQueue.clear();
    link.FConnected = true;
    connected = true;
    sender.SendLogin("Player 7", "Secret Word");
  });
  ASSERT_TRUE(d.RunUntil([&] { return connected; }));
  std::string address;
  link.GetRemoteAddress(address);
  EXPECT_EQ(address, "127.0.0.1");

  // The server decodes the login request field by field.
  ASSERT_TRUE(d.RunUntil([&] { return !server.Requests().empty(); }));
  const testserver::LoggedRequest& login = server.Requests()[0];
  EXPECT_EQ(login.code, 1);
  EXPECT_EQ(login.sub, 0);
  TNetMsgReader r(login.body, 2);
  EXPECT_EQ(r.ReadString(), "player00000007");
  EXPECT_EQ(r.ReadString(), "secretword");
  EXPECT_EQ(r.ReadString(), "1.0.0.0");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(login.fields.find("secret"), std::string::npos);  // never logged

  // The reply arrives in the handshake form and ends the handshake.
  ASSERT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; }));
  int code = 0;
  std::string body;
  ASSERT_TRUE(link.TakeMessage(code, body));
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(link.FHandshake);
  TNetMsgReader reply(body);
  EXPECT_NE(reply.ReadByte(), 0);
  const std::string seed = reply.ReadBytes(4);
  EXPECT_EQ(UnpackLittleEndian(seed), static_cast<int32_t>(server.LoginSeed));
  EXPECT_EQ(reply.ReadString8(), "%&wen!elor*2");

  // The login-reply handler seeds the link; the keep-alive then travels
  // under the new keys.
  link.Rekey(seed);
  link.Send(std::string(1, static_cast<char>(170)));
  ASSERT_TRUE(d.RunUntil([&] { return server.Requests().size() >= 2; }));
  EXPECT_EQ(server.Requests()[1].code, 170);

  // A re-key from the server: both sides move on together.
  server.SendToClient(153, std::string("\x04\x10\x20\x30\x40", 5));
  ASSERT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; }));
  ASSERT_TRUE(link.TakeMessage(code, body));
  EXPECT_EQ(code, 153);
  server.SendToClient(4, "chat line");
  sender.SendLogout();
  ASSERT_TRUE(
      d.RunUntil([&] { return link.ReceivedCount() > 0 && server.Requests().size() >= 3; }));
  ASSERT_TRUE(link.TakeMessage(code, body));
  EXPECT_EQ(code, 4);
  EXPECT_EQ(body, "chat line");
  EXPECT_EQ(server.Requests()[2].code, 5);

  // The server goes away: the link hears the disconnect.
  bool dropped = false;
  link.SetOnDisconnect([&] { dropped = true; });
  server.DisconnectClient();
  EXPECT_TRUE(d.RunUntil([&] { return dropped; }));
  ResetLinkServices();
}

TEST(NetLoginE2E, RefusedLoginStaysInHandshakeAndReconnectStartsClean) {
  ResetLinkServices();
  testserver::TestServer server(testserver::Scenario::LoginRefused);
  ASSERT_TRUE(server.Start(0));
  Tqel_Commute link;
  LinkDriver d{server, link};
  LinkServices().NowTime = [&] { return d.now; };
  Tqel_MsgSender sender(link);
  link.Connect("127.0.0.1", server.Port());
  link.SetOnConnect([&] {
    link.FConnected = true;
    sender.SendLogin("a", "b");
  });
  ASSERT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; }));
  int code;
  std::string body;
  link.TakeMessage(code, body);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(body, std::string("\x00\x08", 2));
  EXPECT_TRUE(link.FHandshake);

  // Half a block of the old connection is pending when the switch happens.
  server.SendRaw(std::string("\x20\x00\x01\x02", 4));
  ASSERT_TRUE(d.RunUntil([&] { return !link.FRawBuffer.empty(); }));
  link.Disconnect();
  link.FUseReconnectSocket = true;
  link.ResetLink();
  EXPECT_TRUE(link.FRawBuffer.empty());
  bool again = false;
  link.Connect("127.0.0.1", server.Port());
  link.SetOnConnect([&] {
    link.FConnected = true;
    again = true;
    sender.SendLogin("a", "b");
  });
  ASSERT_TRUE(d.RunUntil([&] { return again && link.ReceivedCount() > 0; }));
  link.TakeMessage(code, body);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(server.Requests().back().code, 1);
  ResetLinkServices();
}

// A second client (a test beside a player) is served beside the first: the
// first keeps its connection, its keys and its login.
TEST(NetLoginE2E, TwoClientsAreServedSideBySide) {
  ResetLinkServices();
  testserver::TestServer server;
  ASSERT_TRUE(server.Start(0));
  Tqel_Commute first, second;
  LinkDriver a{server, first}, b{server, second};
  LinkServices().NowTime = [&] { return a.now; };
  Tqel_MsgSender firstSender(first), secondSender(second);
  bool firstDropped = false;
  first.SetOnDisconnect([&] { firstDropped = true; });

  // Logs one link in and seeds it with the reply's keys.
  auto login = [&](LinkDriver& d, Tqel_MsgSender& sender, const char* account) {
    bool up = false;
    d.link.SetOnConnect([&] {
      d.link.FConnected = true;
      up = true;
      sender.SendLogin(account, "password");
    });
    d.link.Connect("127.0.0.1", server.Port());
    if (!d.RunUntil([&] { return up && d.link.ReceivedCount() > 0; })) return false;
    int code = 0;
    std::string body;
    if (!d.link.TakeMessage(code, body) || code != 1) return false;
    TNetMsgReader reply(body);
    reply.ReadByte();
    d.link.Rekey(reply.ReadBytes(4));
    return true;
  };
  ASSERT_TRUE(login(a, firstSender, "first"));
  ASSERT_TRUE(login(b, secondSender, "second"));
  EXPECT_FALSE(firstDropped);

  // Both speak under their own new keys, in turn; the server decodes each.
  for (Tqel_Commute* link : {&first, &second, &first}) {
    const size_t before = server.Requests().size();
    link->Send(std::string(1, static_cast<char>(170)));
    ASSERT_TRUE(a.RunUntil([&] {
      b.Frame();
      return server.Requests().size() > before;
    }));
    EXPECT_EQ(server.Requests().back().code, 170);
  }
  EXPECT_FALSE(firstDropped);
  EXPECT_TRUE(server.ClientConnected());
  ResetLinkServices();
}
