#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/tables/wire_tables.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/wire_scramble.h"
#include "platform/errors.h"
#include "testserver/server_wire.h"

namespace {

struct SendFixture : ::testing::Test {
  uint32_t now = 1000;
  Tqel_Commute link;
  void SetUp() override {
    ResetLinkServices();
    LinkServices().NowTime = [this] { return now; };
  }
  void TearDown() override { ResetLinkServices(); }

  // The codes of the blocks built into the send buffer since the last call.
  std::vector<int> TakeSentCodes() {
    std::vector<int> codes;
    std::string& b = link.FSendBuffer;
    while (b.size() >= 2) {
      const size_t k = static_cast<uint8_t>(b[0]) + 256u * static_cast<uint8_t>(b[1]);
      auto m = testserver::DecodeClientBlock(b.substr(2, k), link.KeySchedule());
      codes.push_back(m ? m->code : -1);
      b.erase(0, 2 + k);
    }
    return codes;
  }
  void Frame() {
    link.PumpSendQueue();
    now += 20;
  }
};

std::string Body(int code, int second = 0, size_t size = 2) {
  std::string s(size, '\0');
  s[0] = static_cast<char>(code);
  if (size > 1) s[1] = static_cast<char>(second);
  return s;
}

}  // namespace

TEST_F(SendFixture, ChatGoesFirstOnePerFrame) {
  link.Send(Body(2, 1));
  link.Send(Body(3));
  for (int i = 0; i < 3; ++i) link.Send(Body(6));
  Frame();
  EXPECT_EQ(TakeSentCodes(), (std::vector<int>{2, 6}));
  Frame();
  EXPECT_EQ(TakeSentCodes(), (std::vector<int>{3, 6}));
  Frame();
  EXPECT_EQ(TakeSentCodes(), (std::vector<int>{6}));
}

TEST_F(SendFixture, BucketLetsSixThroughThenWaits) {
  for (int i = 0; i < 7; ++i) link.Send(Body(9));
  for (int i = 0; i < 6; ++i) {
    Frame();
    EXPECT_EQ(TakeSentCodes().size(), 1u) << "frame " << i;
  }
  Frame();  // the seventh waits
  EXPECT_TRUE(TakeSentCodes().empty());
  for (int i = 0; i < 8 && link.FNormalQueue.size() == 1; ++i) Frame();
  EXPECT_TRUE(link.FNormalQueue.empty());
  EXPECT_LE(now, 1000u + 7 * 20 + 180);
}

TEST_F(SendFixture, CostsByCode) {
  struct Case {
    int code, second;
    bool free;
  } cases[] = {{7, 1, true},   {26, 0, true},  {36, 5, true},  {46, 0, true},   {47, 0, true},
               {114, 0, true}, {21, 55, true}, {21, 3, false}, {201, 0, false}, {9, 0, false}};
  for (const auto& c : cases) {
    link.FNormalQueue.clear();
    link.FSendClock = 1000;  // a full bucket
    link.FLastSendTime = now;
    link.Send(Body(c.code, c.second));
    link.PumpSendQueue();
    EXPECT_EQ(link.FNormalQueue.empty(), c.free) << c.code << "/" << c.second;
    TakeSentCodes();
  }
  // A code above 200 costs 60.
  link.FNormalQueue.clear();
  link.FSendClock = 940;
  link.FLastSendTime = now;
  link.Send(Body(201));
  link.PumpSendQueue();
  EXPECT_TRUE(link.FNormalQueue.empty());
  EXPECT_EQ(link.FSendClock, 1000);
}

TEST_F(SendFixture, FreeRequestWaitsBehindARefusedOne) {
  link.FSendClock = 1000;
  link.FLastSendTime = now;
  link.Send(Body(9));
  link.Send(Body(7, 1));
  link.PumpSendQueue();
  EXPECT_EQ(link.FNormalQueue.size(), 2u);
}

TEST_F(SendFixture, BattleAndBoatFlushTheWholeQueue) {
  LinkServices().AboardBoat = [] { return true; };
  link.FSendClock = 1000;
  link.FLastSendTime = now;
  for (int i = 0; i < 4; ++i) link.Send(Body(9 + i));
  link.PumpSendQueue();
  EXPECT_EQ(TakeSentCodes(), (std::vector<int>{9, 10, 11, 12}));
  EXPECT_EQ(link.FSendClock, 1000);
}

TEST_F(SendFixture, EmptyBodyIsRefused) {
  EXPECT_THROW(link.Send(""), ERangeError);
  EXPECT_TRUE(link.FNormalQueue.empty());
}

// Frame layouts read straight from the bytes: header of table A or B at the
// key schedule's place, length byte(s), permuted code.
TEST_F(SendFixture, FrameForms) {
  const std::string& a = WireHeaderTableA[0];
  const std::string& b = WireHeaderTableB[0];
  std::string m = Body(6, 9, 250);
  link.FrameMessage(m);
  ASSERT_EQ(m.size(), 2u + 1 + 250);
  EXPECT_EQ(m.substr(0, 2), a);
  EXPECT_EQ(static_cast<uint8_t>(m[2]), 253);
  EXPECT_EQ(static_cast<uint8_t>(m[3]), WireCodePermutation[5]);
  EXPECT_EQ(m[4], 9);

  m = Body(6, 9, 251);
  link.FrameMessage(m);
  EXPECT_EQ(m.substr(0, 2), b);
  EXPECT_EQ(static_cast<uint8_t>(m[2]) + 256 * static_cast<uint8_t>(m[3]), 2 + 2 + 251);

  m = Body(0, 9, 3);
  link.FrameMessage(m);
  EXPECT_EQ(m[3], 0);  // code 0 is not permuted

  // A 250-byte body under a 6-byte header would overflow the length byte:
  // it takes the long form.
  uint32_t seed = 0;
  for (;; ++seed) {
    link.KeySchedule().Seed(seed);
    const size_t i = static_cast<size_t>(link.KeySchedule().HeaderRow() * kWireHeaderColumns +
                                         link.KeySchedule().HeaderColumn());
    if (WireHeaderTableA[i].size() == 6) break;
  }
  const size_t i = static_cast<size_t>(link.KeySchedule().HeaderRow() * kWireHeaderColumns +
                                       link.KeySchedule().HeaderColumn());
  m = Body(6, 9, 250);
  link.FrameMessage(m);
  EXPECT_EQ(m.substr(0, 6), WireHeaderTableB[i]);
  EXPECT_EQ(m.size(), 6u + 2 + 250);

  // The block: 2-byte length, then the frame scrambled with the variant.
  std::string frame = "abcdef";
  std::string block = frame;
  link.ScrambleBlock(block);
  ASSERT_EQ(block.size(), 8u);
  EXPECT_EQ(block.substr(0, 2), std::string("\x06\x00", 2));
  std::string back = block.substr(2);
  wire::DescrambleString(back, link.KeySchedule().Variant());
  EXPECT_EQ(back, frame);
}

// Partial sends over a real loopback connection whose peer does not read:
// what the socket leaves stays in the buffer, in order, and goes out later.
TEST_F(SendFixture, PartialSendsKeepOrder) {
  const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
  ASSERT_EQ(::listen(lfd, 1), 0);
  socklen_t len = sizeof sa;
  ::getsockname(lfd, reinterpret_cast<sockaddr*>(&sa), &len);
  link.Connect("127.0.0.1", ntohs(sa.sin_port));
  for (int i = 0; i < 1000 && !link.FConnected; ++i) link.PollSockets();
  ASSERT_TRUE(link.FConnected);
  const int peer = ::accept(lfd, nullptr, nullptr);
  ASSERT_GE(peer, 0);

  std::string all(16 << 20, '\0');
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<char>(i * 131 / 7);
  link.FSendBuffer = all;
  link.FlushSendBuffer();
  ASSERT_GT(link.FSendBuffer.size(), 0u);
  ASSERT_LT(link.FSendBuffer.size(), all.size());
  EXPECT_EQ(link.FSendBuffer, all.substr(all.size() - link.FSendBuffer.size()));

  std::string got;
  char buf[65536];
  for (int round = 0; round < 100000 && got.size() < all.size(); ++round) {
    const ssize_t n = ::recv(peer, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) got.append(buf, static_cast<size_t>(n));
    link.FlushSendBuffer();
  }
  EXPECT_TRUE(link.FSendBuffer.empty());
  EXPECT_TRUE(got == all);
  ::close(peer);
  ::close(lfd);
}

TEST_F(SendFixture, DisconnectWhileNotConnectedKeepsTheBuffer) {
  link.FSendBuffer = "pending";
  link.Disconnect();
  EXPECT_EQ(link.FSendBuffer, "pending");
  std::string address = "x";
  link.GetRemoteAddress(address);
  EXPECT_EQ(address, "");
}

namespace {

TEST_F(SendFixture, ARequestTooLongForTheWireIsDroppedAndTheNextGoesOutWhole) {
  // Code 2 travels in the priority queue, code 7 in the normal one.
  for (int big : {7, 2}) {
    const std::string normal = Body(7, 5, 40);
    link.Send(Body(big, 1, 70000));
    link.Send(normal);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(link.FNormalQueue.empty());
    EXPECT_TRUE(link.FPriorityQueue.empty());
    std::string& b = link.FSendBuffer;
    ASSERT_GE(b.size(), 2u) << big;
    const size_t k = static_cast<uint8_t>(b[0]) + 256u * static_cast<uint8_t>(b[1]);
    ASSERT_EQ(b.size(), 2 + k) << big;  // one block only
    auto m = testserver::DecodeClientBlock(b.substr(2, k), link.KeySchedule());
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->code, 7);
    EXPECT_EQ(m->body, normal);
    b.clear();
  }
}

}  // namespace
