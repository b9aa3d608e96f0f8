#pragma once
// The server's side of the town services away from town, kept per
// connection:
// - storage: the fee question 153/39 answered with the fee (185/37), a
//   store 153/37 taken from the role's items when it holds them;
// - safe box: the application 153/36 rents the box when the purse holds
//   3,000,000 and keeps the code, a withdrawal 153/38 or the end of the
//   rent 153/44 answer only with the right code (the code never reaches
//   the request log: its catalogue row masks it);
// - express: the authorisation listing 158/47 answered with the names
//   (188/53), a grant or withdrawal 158/43 changing them;
// - treasure box: store 158/65 and take-out 158/66 kept in the box;
// - wish lanterns: the request 158/63 allowed with 188/76.
// The cues open the keeper's storage (185/40), the safe box's application
// (185/34, after a bank withdrawal that fills the purse), the treasure box (188/79) and the rent's question (185/39).
// The kiosks' cue puts the player at the town's entry and sends the role's
// data again (29) with the portable bank, express and escort kiosks first
// in bag 3, so that they stand in its first three cells whatever the bag
// held before; the portable stall's cue does
// the same with the portable stall item in bag 4's first cell (the server
// then tells the stalls again); the strong role's cue sends the role's data
// with an arm strength whose load is well above what the sample role
// carries (the item mall then lets its gifts into the shopping list); the
// retreat master's cue puts the player before the retreat master (the
// server's scene change); the shark keeper's cue gives the player a shark
// (shark_answers.h) and puts him before the shark keeper; the porter's
// goods' cue puts him at the town's entry and sends the role's data with a
// stack of iron ore first in bag 4, as much as a porter carries to the
// storage at a time (request 34, which the bank's answers store).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/item_use_items_writer.h"
#include "testserver/role_data.h"
#include "testserver/shot_cues.h"

namespace testserver {

struct TServiceState {
  bool HasRole = false;
  uint32_t Money = 0;
  std::vector<RoleItem> Items;
  bool SafeBoxRented = false;
  std::string SafeBoxCode;
  std::vector<RoleItem> SafeBox;
  std::vector<std::string> Authorised;
  std::vector<std::pair<uint16_t, uint8_t>> Jewels;
};

// The storage fee of one piece and the safe box's price.
constexpr int32_t kSampleServiceFee = 15;
constexpr uint32_t kSafeBoxPrice = 3000000;
// The purse the safe box's cue leaves the player, enough for the price.
constexpr uint32_t kSafeBoxCuePurse = 3500000;
// The kiosks the kiosks' cue puts in bag 3's first cells, in this order.
inline constexpr uint16_t kCueKiosks[3] = {48012, 58519, 58518};
// The portable stall item the portable stall's cue puts in bag 4's first cell.
inline constexpr uint16_t kCuePortableStall = 37148;
// The porter's goods: a stack of iron ore, as many pieces as the porter
// carries at a time, first in bag 4.
inline constexpr uint16_t kCuePorterGoods = 44152;
inline constexpr size_t kPorterStack = 50;
// The snowballs the snowball bag's cue puts in bag 4's first cells, at the
// town's entry, for a throw with the snowball cursor.
inline constexpr uint16_t kCueSnowball = sampledata::kSampleSnowball;
inline constexpr size_t kCueSnowballCount = 3;
// The strong role's arm strength: a load of five times it and more.
inline constexpr uint8_t kCueStrongArm = 250;
// What the sample master teaches (art, level), as 185/12 tells him when he
// asks about himself (153/20 with his own id), and his introduction
// (185/15, "刀法内功，倾囊相授" in GBK).
inline constexpr std::pair<uint16_t, uint16_t> kSampleTeaching[2] = {{1005, 30}, {1007, 25}};
extern const std::string kSampleTeachingIntro;
// The treasure box's contents at the start: two kinds of the sample items.
std::vector<std::pair<uint16_t, uint8_t>> SampleJewels();

using TServiceMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsServiceRequest(const std::string& body);
TServiceMessages ServiceAnswer(const std::string& body, const SampleRole& role,
                               TServiceState& state);

enum class TServiceCue {
  KeeperStorage,
  SafeBoxApply,
  JewelBox,
  SafeBoxRent,
  Kiosks,
  RetreatMaster,
  PortableStall,
  StrongRole,
  SharkKeeper,
  PorterGoods,
  Snowballs,
  // The role's items as the sample has them again: the snowballs left over
  // go, and bag 4 is as the blocks after them expect it.
  SnowballsBack
};
TServiceMessages ServiceCueMessages(TServiceCue cue, const SampleRole& role, TServiceState& state);

// --keeper-storage-on-shot, --safe-box-on-shot, --jewel-box-on-shot,
// --safe-box-rent-on-shot, --kiosks-on-shot, --retreat-master-on-shot,
// --portable-stall-on-shot, --strong-role-on-shot, --shark-keeper-on-shot
// --porter-goods-on-shot and --snowball-bag-on-shot FILE: the cue's
// messages once FILE exists.
struct TServiceShotCues : TShotCues<TServiceCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
