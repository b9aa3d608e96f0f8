#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "net/qel_commute.h"
#include "net/wire_scramble.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "testserver/server_wire.h"

using testserver::EncodeHandshakeBlock;
using testserver::EncodeServerBlock;
using testserver::WrapFrame;

namespace {

struct RecvFixture : ::testing::Test {
  Tqel_Commute link;
  std::vector<std::pair<int, std::string>> Drain() {
    std::vector<std::pair<int, std::string>> out;
    int code;
    std::string body;
    while (link.TakeMessage(code, body)) out.emplace_back(code, body);
    return out;
  }
  void Feed(const std::string& bytes) {
    link.FRawBuffer += bytes;
    link.ProcessRawBuffer();
  }
  std::string Block(int code, const std::string& body) {
    return EncodeServerBlock(static_cast<uint8_t>(code), body, link.KeySchedule());
  }
};

using Messages = std::vector<std::pair<int, std::string>>;

}  // namespace

TEST_F(RecvFixture, NormalPhaseBlocks) {
  link.FHandshake = false;
  Feed(Block(4, "one") + Block(6, std::string(300, 'x')));
  EXPECT_EQ(Drain(), (Messages{{4, "one"}, {6, std::string(300, 'x')}}));

  // A block split over two reads waits for its second half.
  const std::string b = Block(9, "split");
  Feed(b.substr(0, 4));
  EXPECT_EQ(link.ReceivedCount(), 0u);
  Feed(b.substr(4));
  EXPECT_EQ(Drain(), (Messages{{9, "split"}}));

  // A frame spread over two blocks: the descrambled first part waits in the
  // carry and the second block's bytes join it.
  const std::string frame = std::string("\x8E\x63\x0A\x0B", 4) + "abcdef";
  Feed(WrapFrame(frame.substr(0, 6), link.KeySchedule()));
  EXPECT_EQ(link.ReceivedCount(), 0u);
  Feed(WrapFrame(frame.substr(6), link.KeySchedule()));
  EXPECT_EQ(Drain(), (Messages{{11, "abcdef"}}));

  // Bytes behind a frame in the same block are dropped.
  Feed(WrapFrame(std::string("\x8E\x63\x05\x0C", 4) + "q" + "trailing", link.KeySchedule()));
  EXPECT_EQ(Drain(), (Messages{{12, "q"}}));
  EXPECT_TRUE(link.FReceiveCarry.empty());

  // A long frame with a length of 0 carries no code: dropped, nothing queued.
  Feed(WrapFrame(std::string("\xFB\x93\x00\x00\x01", 5), link.KeySchedule()));
  EXPECT_TRUE(Drain().empty());
}

TEST_F(RecvFixture, RekeyOn153Sub4) {
  link.FHandshake = false;
  const int before = link.KeySchedule().Variant();
  const std::string seed("\x11\x22\x33\x44", 4);
  Feed(Block(153, std::string(1, '\x04') + seed));
  EXPECT_EQ(Drain(), (Messages{{153, std::string(1, '\x04') + seed}}));
  wire::TWireKeySchedule expected;
  expected.Seed(seed);
  EXPECT_EQ(link.KeySchedule().Variant(), expected.Variant());
  EXPECT_EQ(link.KeySchedule().HeaderColumn(), expected.HeaderColumn());
  (void)before;
  // The next block is read with the new keys.
  Feed(EncodeServerBlock(4, "after", expected));
  EXPECT_EQ(Drain(), (Messages{{4, "after"}}));

  // Any other first byte does not re-key.
  const int variant = link.KeySchedule().Variant();
  const int column = link.KeySchedule().HeaderColumn();
  Feed(Block(153, std::string("\x03\x99\x99\x99\x99", 5)));
  EXPECT_EQ(Drain().size(), 1u);
  EXPECT_EQ(link.KeySchedule().Variant(), variant);
  EXPECT_EQ(link.KeySchedule().HeaderColumn(), column);
}

TEST_F(RecvFixture, JunkIsKeptUpToItsLimit) {
  link.FHandshake = false;
  std::string junk(20, '\x01');
  link.FReceiveCarry = junk;
  link.ParseReceived(link.FReceiveCarry);
  EXPECT_EQ(link.FReceiveCarry, junk);

  link.FReceiveCarry = std::string(30, '\x01') + "\x44";
  link.ParseReceived(link.FReceiveCarry);
  EXPECT_TRUE(link.FReceiveCarry.empty());

  link.FReceiveCarry = std::string(10001, '\x01');
  try {
    link.ParseReceived(link.FReceiveCarry);
    FAIL() << "no error";
  } catch (const EQelError& e) {
    EXPECT_EQ(std::string(e.what()), plat::Utf8ToGbk("网路资料接收错误！！"));
  }
  // The buffer does not keep growing past the limit.
  EXPECT_TRUE(link.FReceiveCarry.empty());

  // More than 10000 bytes behind a frame raise the same error, after the
  // frame has been queued.
  const std::string frame = std::string("\x8E\x63\x07\x0C", 4) + "abc";
  try {
    Feed(WrapFrame(frame + std::string(10001, '\x01'), link.KeySchedule()));
    FAIL() << "no error";
  } catch (const EQelError& e) {
    EXPECT_EQ(std::string(e.what()), plat::Utf8ToGbk("网路资料接收错误！！"));
  }
  EXPECT_EQ(Drain(), (Messages{{12, "abc"}}));
  EXPECT_TRUE(link.FReceiveCarry.empty());
}

TEST_F(RecvFixture, HandshakePhase) {
  ASSERT_TRUE(link.FHandshake);
  // A code-5 frame is queued and the phase goes on; so does a failed login.
  Feed(Block(5, "bye!!"));
  EXPECT_TRUE(link.FHandshake);
  Feed(Block(1, std::string("\x00\x08\x00", 3)));
  EXPECT_TRUE(link.FHandshake);
  EXPECT_EQ(Drain(), (Messages{{5, "bye!!"}, {1, std::string("\x00\x08\x00", 3)}}));

  // A 6-byte block is read like a normal-phase block; the phase goes on.
  Feed(Block(30, "ab"));
  EXPECT_EQ(Drain(), (Messages{{30, "ab"}}));
  EXPECT_TRUE(link.FHandshake);

  // Three blocks in one read: only the first is handled in that event.
  const std::string body = "\x01seed and more";
  Feed(EncodeHandshakeBlock(1, body, link.KeySchedule()) + Block(4, "x1") + Block(4, "x2"));
  EXPECT_FALSE(link.FHandshake);
  EXPECT_EQ(Drain(), (Messages{{1, body}}));
  link.ProcessRawBuffer();  // the next event handles the rest
  EXPECT_EQ(Drain(), (Messages{{4, "x1"}, {4, "x2"}}));
}

TEST_F(RecvFixture, HandshakeFrameSplitOverBlocksLeavesNoCarry) {
  const std::string body(40, 'r');
  std::string frame =
      std::string("\x8E\x63", 2) + static_cast<char>(body.size() + 4) + '\x1E' + body;
  // The handshake descrambles the carried bytes and the block as one, so
  // the frame is scrambled whole and cut afterwards.
  wire::ScrambleString(frame, link.KeySchedule().Variant());
  auto raw = [](const std::string& part) {
    return std::string{static_cast<char>(part.size()), '\0'} + part;
  };
  Feed(raw(frame.substr(0, 3)));
  EXPECT_EQ(link.FReceiveCarry.size(), 3u);
  Feed(raw(frame.substr(3)));
  EXPECT_EQ(Drain(), (Messages{{30, body}}));
  EXPECT_FALSE(link.FHandshake);
  EXPECT_TRUE(link.FReceiveCarry.empty());
}

TEST_F(RecvFixture, HandshakeRejectsAnUnknownMarker) {
  std::string frame("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
  try {
    Feed(WrapFrame(frame, link.KeySchedule()));
    FAIL() << "no error";
  } catch (const EQelError& e) {
    EXPECT_STREQ(e.what(), "message receive error !");
  }
  EXPECT_TRUE(link.FRawBuffer.empty());
  EXPECT_TRUE(link.FReceiveCarry.empty());
}

TEST_F(RecvFixture, ResetLinkEmptiesReceiveBuffers) {
  link.FHandshake = false;
  link.FRawBuffer = "\x09\x00partial";
  link.FReceiveCarry = "carry";
  link.FSendBuffer = "send";
  link.FReconnectArmed = true;
  link.KeySchedule().Seed(99);
  link.ResetLink();
  EXPECT_TRUE(link.FRawBuffer.empty());
  EXPECT_TRUE(link.FReceiveCarry.empty());
  EXPECT_TRUE(link.FSendBuffer.empty());
  EXPECT_TRUE(link.FHandshake);
  EXPECT_FALSE(link.FReconnectArmed);
  EXPECT_EQ(link.KeySchedule().Variant(), 0);
}

namespace {

// A listening socket on a free port of 127.0.0.1 and the one peer it takes.
struct LoopbackPeer {
  int listener = -1, peer = -1;
  uint16_t port = 0;
  LoopbackPeer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener, 1);
    socklen_t n = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
  }
  ~LoopbackPeer() {
    if (peer >= 0) close(peer);
    if (listener >= 0) close(listener);
  }
  void Accept() { peer = accept(listener, nullptr, nullptr); }
};

}  // namespace

// The server of the main socket floods a link that is still in its
// handshake, which takes one block an event: the bytes waiting pass the
// receive limit, and that socket is closed, not the reconnect socket the
// link has moved to, which goes on receiving.
TEST(LinkOverrun, ClosesTheSocketWhoseBytesOverranNotTheActiveOne) {
  Tqel_Commute link;
  LoopbackPeer first, second;
  link.Connect("127.0.0.1", first.port);
  first.Accept();
  // The link has moved to the reconnect socket (as messages 50 and 66 do)
  // while the first server still sends.
  link.FUseReconnectSocket = true;
  link.Connect("127.0.0.1", second.port);
  second.Accept();
  ASSERT_GE(first.peer, 0);
  ASSERT_GE(second.peer, 0);
  for (int i = 0; i < 100 && !(link.FMainSocket.Connected() && link.FReconnectSocket.Connected());
       ++i)
    link.PollSockets();
  ASSERT_TRUE(link.FMainSocket.Connected());
  ASSERT_TRUE(link.FReconnectSocket.Connected());
  ASSERT_TRUE(link.FHandshake);

  // Whole blocks of a frame that keeps the handshake going: each event takes
  // one, the rest wait in the receive buffer.
  const std::string block = EncodeServerBlock(5, "flood", link.KeySchedule());
  std::string flood;
  while (flood.size() < 64 * 1024) flood += block;
  size_t sent = 0;
  int polls = 0;
  for (; polls < 10000 && link.FMainSocket.IsOpen(); ++polls) {
    const ssize_t n = send(first.peer, flood.data(), flood.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) sent += static_cast<size_t>(n);
    link.PollSockets();
  }
  EXPECT_FALSE(link.FMainSocket.IsOpen());
  EXPECT_GT(sent, Tqel_Commute::kMaxRawBuffer);
  EXPECT_TRUE(link.FRawBuffer.empty());
  ASSERT_TRUE(link.FReconnectSocket.Connected());
  // The blocks taken before the drop were queued whole.
  std::vector<std::pair<int, std::string>> got;
  int code;
  std::string body;
  while (link.TakeMessage(code, body)) got.emplace_back(code, body);
  ASSERT_FALSE(got.empty());
  EXPECT_LE(got.size(), static_cast<size_t>(2 * polls));
  for (const auto& m : got) EXPECT_EQ(m, (std::pair<int, std::string>{5, "flood"}));

  // The reconnect socket's server is still heard.
  const std::string after = EncodeServerBlock(5, "after", link.KeySchedule());
  ASSERT_EQ(send(second.peer, after.data(), after.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(after.size()));
  for (int i = 0; i < 200 && link.ReceivedCount() == 0; ++i) link.PollSockets();
  ASSERT_TRUE(link.TakeMessage(code, body));
  EXPECT_EQ(code, 5);
  EXPECT_EQ(body, "after");
}

// A block holding a frame and more than 10000 bytes behind it: the frame is
// queued, the bytes behind it are dropped with the receive error (written to
// the error log by the socket poll), and the connection stays up and goes
// on receiving.
TEST(LinkOverrun, TooManyBytesBehindAFrameRaiseButKeepTheConnection) {
  Tqel_Commute link;
  LoopbackPeer server;
  link.Connect("127.0.0.1", server.port);
  server.Accept();
  ASSERT_GE(server.peer, 0);
  for (int i = 0; i < 100 && !link.FMainSocket.Connected(); ++i) link.PollSockets();
  ASSERT_TRUE(link.FMainSocket.Connected());
  link.FHandshake = false;

  const std::string frame = std::string("\x8E\x63\x07\x0C", 4) + "abc";
  for (size_t behind : {size_t{10000}, size_t{10001}}) {
    const std::string block = WrapFrame(frame + std::string(behind, '\x01'), link.KeySchedule());
    ASSERT_EQ(send(server.peer, block.data(), block.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(block.size()));
    for (int i = 0; i < 200 && link.ReceivedCount() == 0; ++i) link.PollSockets();
    int code;
    std::string body;
    ASSERT_TRUE(link.TakeMessage(code, body)) << behind;
    EXPECT_EQ(code, 12);
    EXPECT_EQ(body, "abc");
    EXPECT_TRUE(link.FReceiveCarry.empty());
    EXPECT_TRUE(link.FMainSocket.Connected()) << behind;
  }
  const std::string after = WrapFrame(frame, link.KeySchedule());
  ASSERT_EQ(send(server.peer, after.data(), after.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(after.size()));
  for (int i = 0; i < 200 && link.ReceivedCount() == 0; ++i) link.PollSockets();
  EXPECT_EQ(link.ReceivedCount(), 1u);
}
