#pragma once
// The escort agency: paid jobs (a parcel, an escort cart, a guard job and,
// with enough standing, the valuable cart and guard jobs), consignments of
// bag items to another player for a fee, and the collection of goods sent
// to the player. The controller checks what the client can see and sends
// the requests; the server decides, answering with the job list (77), the
// goods waiting (73), the job item (71, 76) and result notices (26).
#include <cstdint>
#include <string>
#include <vector>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

// One item waiting at the agency for the player.
struct TLorn_BodyGaurdSelfBoj {
  std::string Sender;  // GBK, as sent
  uint16_t ItemCode = 0;
  uint16_t ItemValue = 0;
  uint8_t Grade = 0;
};

// The consignment batch: one entry per piece picked, lowest grade first.
struct TEscortBatch {
  std::vector<uint16_t> Codes;
  std::vector<uint16_t> Values;
  std::vector<uint8_t> Grades;
  size_t size() const { return Grades.size(); }
  void Clear() {
    Codes.clear();
    Values.clear();
    Grades.clear();
  }
};

// What the controller was made for.
enum : uint8_t { kEscortConsign = 1, kEscortCollect = 2, kEscortJobs = 3, kEscortDeliver = 4 };
// The job kinds the agency offers.
enum : uint8_t {
  kJobParcel = 2,
  kJobCart = 3,
  kJobGuard = 4,
  kJobValuableGuard = 5,
  kJobValuableCart = 6
};
// The selection flags and the rows a list keeps.
constexpr int32_t kEscortMaxRows = 240;
// The standing a valuable escort needs.
constexpr uint32_t kValuableCombatExp = 100000, kValuableFame = 100, kValuableJianghuExp = 100;
// The NPC whose portrait asks the consignment fee.
constexpr int32_t kAgencyPortraitNpc = 39009;

class TLorn_BodyGaurdHandle {
 public:
  explicit TLorn_BodyGaurdHandle(uint8_t kind);
  ~TLorn_BodyGaurdHandle();
  TLorn_BodyGaurdHandle(const TLorn_BodyGaurdHandle&) = delete;
  TLorn_BodyGaurdHandle& operator=(const TLorn_BodyGaurdHandle&) = delete;

  bool FindWorkGoods();
  static bool HasCombatExp(uint32_t n);
  static bool HasFame(uint32_t n);
  static bool HasJianghuExp(uint32_t n);
  // The valuable goods carried, the first found in bag 3, then bag 5:
  // 2 the goods a valuable escort starts from, 1 the goods of one already
  // under way, 0 none. (The attack command asks its own cart test.)
  static int32_t ValuableGoodsState();
  bool CheckValuableEscort();
  void ShowJobMenu();
  void ShowValuableJobMenu();
  void JobChosen(int32_t answer);
  void ValuableJobChosen(int32_t answer);
  void ChooseParcelJob();
  void ChooseCartJob();
  void ChooseGuardJob();
  void ChooseValuableGuardJob();
  void ChooseValuableCartJob();
  void ShowJobList();
  void DeliverGoods();
  void RequestReceivedList();
  void OpenEntrustWindow();
  void SelectItem(int32_t bag, uint16_t code, uint8_t grade, uint16_t value);
  void CollectMatching(int32_t bag);
  void CountEntered(bool ok, int32_t n);
  void ShowFee();
  void FeeAnswered(int32_t answer);
  void NameEntered(bool ok, const std::string& name);
  void Consign(const std::string& name);
  // Puts a piece into the batch: an empty batch takes it, otherwise it goes
  // first when its grade is lower than the first piece's and second when it
  // is not, so that the first piece always holds the lowest grade.
  static void InsertBatchEntry(uint16_t code, uint16_t value, uint8_t grade);
  // The end of the agency business: the window of the controller's kind
  // closes and the controller goes (a delivery controller stays).
  void CloseAll();

  uint8_t FCount = 0;
  uint8_t FKind = 0;
  uint16_t FItemCode = 0;
  uint16_t FItemValue = 0;
  uint8_t FItemGrade = 0;
  int16_t FGoodsCode = 0;
  int16_t FGoodsValue = 0;
  uint8_t FGoodsGrade = 0;
  uint8_t FJobKind = 0;
  std::vector<TLorn_BodyGaurdSelfBoj> FWaiting;
  std::vector<int32_t> FJobValues;

 private:
  void ChooseJob(uint8_t jobKind);
};

// The controller, null while no agency business runs.
extern TLorn_BodyGaurdHandle* qel_BodyGaurdHandle;
extern TEscortBatch qel_EscortBatch;
// 1 after a left click in the consignment window, 2 after a right click.
extern uint8_t qel_EscortClickMode;

bool IsWorkGoods(uint16_t code);
// The consignment fee of one piece: 5 % of the item's price, at least 100.
int64_t EscortFee(uint16_t code);
// A job list row: "报酬", a space below 1001, the pay, " 元的工作".
std::string EscortJobLine(int32_t pay);
// A received-goods row: the item name padded to 25 bytes, then the sender
// (cut to 10 bytes and ".." when longer).
std::string EscortGoodsLine(uint16_t code, const std::string& sender);

// Creates the controller of that kind when none exists; an existing one is
// kept as it is.
TLorn_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t kind);
// Frees any controller and makes a new one.
TLorn_BodyGaurdHandle& NewBodyGaurdHandle(uint8_t kind);
// Frees the controller alone (global null); its windows go with CloseAll.
void FreeBodyGaurdHandle();
// What the agency windows' buttons end their business with: the
// controller's CloseAll, and then the agency windows still open close too.
void CloseEscortAll();
// The game stage ends: the controller and every agency window go.
void FreeEscortAll();
// The NPC service's asks: 1 consign, 2 collect, 3 jobs (with 1 after it:
// the valuable jobs), 4 deliver.
void RunEscortService(int32_t kind, int32_t valuable);

void HandleJobItem(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleJobItemPaid(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleJobOffers(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleAgencyGoods(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterEscort(TClientRegistry& registry);
