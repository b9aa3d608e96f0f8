#pragma once
// The six-number lotto's groups: the shared types, the group count of a
// wheel, the order in which a wheel yields its groups, and the worker that
// expands the big wheels off the frame thread. The worker never touches a
// widget: it hands its groups over under one lock and the ticket form takes
// them on the frame thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using LottoNumber = uint8_t;
using LottoGroup = std::array<uint8_t, 6>;
using LottoDrawResult = std::array<uint8_t, 7>;
using LottoNumbers = std::vector<uint8_t>;

// The wire's play kinds; the ticket form's pick mode is the kind minus 1.
enum class LottoPlayKind : uint8_t {
  OwnPick = 1,
  ComputerPick = 2,
  FullWheel = 3,
  SmartWheel = 4,
  ComposeWheel = 5
};

constexpr uint32_t kLottoGroupPrice = 2000;
// Wheels below this many groups are expanded at once on the frame thread.
constexpr uint32_t kLottoInFormLimit = 1000;
// The most groups one computer-pick request can carry (its count is 16
// bits).
constexpr int32_t kLottoComputerPickMaxCount = 65535;
// The groups a player may buy a draw, as the computer-pick prompt tells
// him; the server enforces it, the ticket form does not.
constexpr int32_t kLottoDrawGroupLimit = 1000;

// C(n, k) for n, k up to 255; 0 when n or k is 0 or k > n. Values that would
// not fit in 32 bits (never for n <= 49, k <= 6) give 0.
uint32_t CombinationCount(uint8_t n, uint8_t k);

// Every m-combination of list, by positions in lexicographic order; the
// visitor gets the m numbers and answers false to stop. Returns false when
// stopped.
bool ForEachCombination(const LottoNumbers& list, size_t m,
                        const std::function<bool(const uint8_t*)>& visit);

// The worker's kinds: 2 full wheel, 3 smart wheel, 4 compose wheel.
enum : uint8_t { kWheelFull = 2, kWheelSmart = 3, kWheelCompose = 4 };

// The groups of a wheel in order (see the worker's fields for what first,
// second and take hold by kind); the sink answers false to stop.
bool EnumerateWheel(uint8_t kind, const LottoNumbers& first, const LottoNumbers& second,
                    uint8_t take, const std::function<bool(const LottoGroup&)>& sink);

// A group as its list line: two digits each, joined by " ,".
std::string LottoGroupLine(const LottoGroup& g);

class TB_AddComposeNums {
 public:
  TB_AddComposeNums() = default;
  ~TB_AddComposeNums();
  TB_AddComposeNums(const TB_AddComposeNums&) = delete;
  TB_AddComposeNums& operator=(const TB_AddComposeNums&) = delete;

  // Runs Execute on its own thread; once only.
  void Resume();
  // Sets the terminate flag and waits for a started body to end. The lock
  // is not held while waiting: the body takes it for every hand-over.
  void Terminate();
  void Execute();

  // Groups handed over since the last call, in order; true when the body
  // has ended and every group has been taken.
  bool TakeGroups(std::vector<LottoGroup>& out);
  bool Started() const { return FStarted; }

  LottoNumbers FFirst;
  LottoNumbers FSecond;
  uint8_t FKind = kWheelFull;
  uint8_t FTake = 0;

 private:
  std::thread FThread;
  bool FStarted = false;
  std::atomic<bool> FTerminated{false};
  std::mutex FLock;
  std::vector<LottoGroup> FPending;  // under FLock
  bool FEnded = false;               // under FLock
};
