#pragma once
// What the login-road tests through the test server share: a client (link,
// request builder and a driver that steps it and the server in turn), the
// world that the enter-world message fills, and a writer for expected bytes
// laid out as the message tables give them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "testserver/role_data.h"
#include "testserver/testserver.h"
#include "tests/support/link_driver.h"
#include "windows/chat/note_form.h"
#include "foundation/tables/item_table.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "tests/support/sample_item_table.h"
#include "tests/support/bytes.h"

namespace servertest {

// Little-endian bytes written field by field.
using testsupport::Bytes;

// One client connection to the in-process server.
struct Client {
  testserver::TestServer& server;
  Tqel_Commute link;
  testsupport::LinkDriver d{server, link};
  // The link's clock is this client's, installed before the request
  // builder reads it; a client that goes leaves its last time behind.
  bool clockInstalled = InstallClock();
  Tqel_MsgSender sender{link};
  bool connected = false;

  explicit Client(testserver::TestServer& s) : server(s) {}
  ~Client() {
    const uint32_t last = d.now;
    LinkServices().NowTime = [last] { return last; };
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  bool InstallClock() {
    LinkServices().NowTime = [this] { return d.now; };
    return true;
  }
  // Sends the login request (connecting first when needed) and returns the
  // reply's body; a success re-keys the link as the reply handler does.
  std::string Login(const std::string& account, const std::string& password) {
    if (!connected) {
      link.Connect("127.0.0.1", server.Port());
      link.SetOnConnect([this, account, password] {
        link.FConnected = true;
        connected = true;
        sender.SendLogin(account, password);
      });
    } else {
      sender.SendLogin(account, password);
    }
    std::string body = Expect(1);
    if (body.size() > 5 && body[0] != 0) link.Rekey(body.substr(1, 4));
    return body;
  }
  // The next message, which must have this code.
  std::string Expect(int code) {
    int c = -1;
    std::string body;
    EXPECT_TRUE(d.RunUntil([&] { return link.ReceivedCount() > 0; })) << "waiting for " << code;
    if (!link.TakeMessage(c, body)) return std::string();
    EXPECT_EQ(c, code);
    return body;
  }
  // Steps until the server logged this many requests in all.
  bool Sent(size_t count) {
    return d.RunUntil([&] { return server.Requests().size() >= count; });
  }
  // Steps a few frames so that an answer that should not come would have.
  void Settle() {
    for (int i = 0; i < 50; ++i) d.Frame();
  }
};

// The last logged request of a code.
inline const testserver::LoggedRequest* LastRequest(const testserver::TestServer& s, int code) {
  const auto& all = s.Requests();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->code == code) return &*it;
  return nullptr;
}

// The world of the game stage as far as the enter-world message needs it.
struct GameWorld {
  Tqel_PlayerManager players;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_NoteForm notes;
  explicit GameWorld(int32_t roleId) {
    testsupport::LoadSampleItemKinds();
    qel_Players = &players;
    mans = std::make_unique<Tqel_ManManager>(roleId);
    qel_Mans = mans.get();
    qel_NoteForm = &notes;
  }
  ~GameWorld() {
    qel_NoteForm = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
  }
};

}  // namespace servertest
