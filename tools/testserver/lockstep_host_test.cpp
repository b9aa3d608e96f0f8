// The lockstep between a client's stepped clock and the test server, over
// a real Unix socket: the server's clock moves by the first client's
// reports, each report waits for the server's acknowledgement, and a client
// whose server is gone is told so at once instead of waiting.
#include "testserver/lockstep_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/lockstep.h"
#include "tests/support/temp_dir.h"

namespace {

using testserver::TLockstepHost;

// Reads on the host's side until a report waits for its acknowledgement.
void ReadUntilPending(TLockstepHost& host) {
  while (!host.Pending()) {
    std::vector<pollfd> fds;
    host.AddPollFds(fds);
    ::poll(fds.data(), fds.size(), 1000);
    host.Read();
  }
}

// One report of the link on a thread of its own, since it waits for the
// host; answers what Sync answered.
bool SyncAcknowledged(plat::LockstepLink& link, TLockstepHost& host, uint32_t ms,
                      uint64_t* advancedBeforeAck = nullptr) {
  std::atomic<bool> result{false};
  std::thread client([&] { result = link.Sync(ms); });
  ReadUntilPending(host);
  if (advancedBeforeAck) *advancedBeforeAck = host.AdvancedMs();
  host.Ack();
  client.join();
  return result;
}

}  // namespace

TEST(Lockstep, TheFirstClientsReportsMoveTheServersClockEachOnceAcknowledged) {
  testsupport::TempDir dir;
  TLockstepHost host;
  ASSERT_TRUE(host.Listen(dir / "lock.sock"));
  plat::LockstepLink first, second;
  std::string error;
  ASSERT_TRUE(first.Connect(dir / "lock.sock", error)) << error;

  // The first report sets where the client's clock starts; the next ones
  // move the server's by their differences, read before the acknowledgement.
  uint64_t seen = 99;
  EXPECT_TRUE(SyncAcknowledged(first, host, 5000, &seen));
  EXPECT_EQ(seen, 0u);
  EXPECT_TRUE(SyncAcknowledged(first, host, 5020, &seen));
  EXPECT_EQ(seen, 20u);
  EXPECT_FALSE(host.Pending());

  // A second client (the GM's, after the first) neither doubles the pace
  // nor turns the clock back to its own start.
  ASSERT_TRUE(second.Connect(dir / "lock.sock", error)) << error;
  EXPECT_TRUE(SyncAcknowledged(second, host, 100));
  EXPECT_TRUE(SyncAcknowledged(second, host, 900));
  EXPECT_EQ(host.AdvancedMs(), 20u);
  EXPECT_TRUE(SyncAcknowledged(first, host, 5060));
  EXPECT_EQ(host.AdvancedMs(), 60u);

  // Once the first has gone, the second drives, from its own last report;
  // its clock wrapping at 2^32 moves the server's on by the difference.
  first.Close();
  EXPECT_TRUE(SyncAcknowledged(second, host, 940));
  EXPECT_EQ(host.AdvancedMs(), 100u);
  EXPECT_EQ(host.Clients(), 1u);
  EXPECT_TRUE(SyncAcknowledged(second, host, 0xFFFFFFF0u));
  EXPECT_TRUE(SyncAcknowledged(second, host, 0x10u));
  EXPECT_EQ(host.AdvancedMs(), 100u + (0xFFFFFFF0u - 940u) + 0x20u);
}

TEST(Lockstep, AClientWhoseServerIsGoneIsToldAtOnce) {
  testsupport::TempDir dir;
  plat::LockstepLink link;
  std::string error;
  EXPECT_FALSE(link.Connect(dir / "nobody.sock", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(link.Sync(20));
  EXPECT_FALSE(link.Connect(std::string(200, 'x'), error)) << "longer than a socket path";

  {
    TLockstepHost host;
    ASSERT_TRUE(host.Listen(dir / "lock.sock"));
    ASSERT_TRUE(link.Connect(dir / "lock.sock", error)) << error;
    EXPECT_TRUE(SyncAcknowledged(link, host, 20));
  }
  // The host closed with the report unread: no acknowledgement comes, the
  // link closes and stays closed.
  EXPECT_FALSE(link.Sync(40));
  EXPECT_FALSE(link.Connected());
  EXPECT_FALSE(link.Sync(60));
  // The host took its socket file with it.
  EXPECT_FALSE(std::filesystem::exists(dir / "lock.sock"));
}

// In step, the client ahead since its first report waits for the other:
// its report stays unacknowledged until the other's clock is within the
// slack, and a client gone holds nobody.
TEST(Lockstep, InStepTheClientAheadWaitsUntilTheOtherHasCaughtUp) {
  testsupport::TempDir dir;
  TLockstepHost host;
  host.InStep = true;
  ASSERT_TRUE(host.Listen(dir / "lock.sock"));
  plat::LockstepLink ahead, behind;
  std::string error;
  ASSERT_TRUE(ahead.Connect(dir / "lock.sock", error)) << error;
  ASSERT_TRUE(behind.Connect(dir / "lock.sock", error)) << error;
  // Each clock counts from its own first report.
  EXPECT_TRUE(SyncAcknowledged(ahead, host, 5000));
  EXPECT_TRUE(SyncAcknowledged(behind, host, 20));
  EXPECT_TRUE(SyncAcknowledged(ahead, host, 5000 + TLockstepHost::kInStepSlackMs));

  std::atomic<bool> aheadDone{false}, behindDone{false};
  std::thread aheadRun([&] {
    EXPECT_TRUE(ahead.Sync(5000 + TLockstepHost::kInStepSlackMs + 20, 10000));
    aheadDone = true;
  });
  ReadUntilPending(host);
  host.Ack();
  EXPECT_TRUE(host.Pending()) << "acknowledged while the other lags";
  EXPECT_FALSE(aheadDone);

  // The other one frame on: both go on.
  std::thread behindRun([&] {
    EXPECT_TRUE(behind.Sync(40, 10000));
    behindDone = true;
  });
  for (int i = 0; i < 1000 && !(aheadDone && behindDone); ++i) {
    std::vector<pollfd> fds;
    host.AddPollFds(fds);
    ::poll(fds.data(), fds.size(), 10);
    host.Read();
    host.Ack();
  }
  behindRun.join();
  aheadRun.join();
  EXPECT_TRUE(aheadDone && behindDone);

  // Far ahead again, and the other gone: nobody holds it.
  std::thread alone([&] { EXPECT_TRUE(ahead.Sync(9000, 10000)); });
  behind.Close();
  for (int i = 0; i < 1000 && host.Clients() != 1; ++i) {
    std::vector<pollfd> fds;
    host.AddPollFds(fds);
    ::poll(fds.data(), fds.size(), 10);
    host.Read();
  }
  ReadUntilPending(host);
  host.Ack();
  alone.join();
  EXPECT_FALSE(host.Pending());
}
