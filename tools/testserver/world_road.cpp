// The world road's server set-up, input script and server moves. The
// script's points are screen points of the 800 x 600 frame; where a step
// clicks the map, the comment gives the map point.
#include "testserver/world_road.h"

#include <algorithm>
#include <string>

#include "platform/le_bytes.h"
#include "sampledata/battle_writer.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

// The returning player of the account table logs in; the game stage comes
// about a second later.
constexpr const char* kLogin =
    "300 key Space\n"
    "500 text veteran\n"
    "600 key Tab\n"
    "700 text secret2\n"
    "800 key Return\n";

// Steps 1 and 2: the town at the entry, then a second later with its
// walkers moved.
constexpr const char* kTown =
    "2500 shot road1-town.bmp\n"
    "3500 shot road2-town-life.bmp\n";

// Step 3: a click beyond the hedge west of the plaza (map point 580, 620);
// the own man walks round by the gap.
constexpr const char* kWalk =
    "3600 click 280 310\n"
    "6000 shot road3-walked.bmp\n";

// Step 4: a click on the town crier's spot (map 615, 610); the man walks
// onto it and the crier's talk opens: two pages, then his question, whose
// second answer runs the news notice. The partner's pages stand at the top
// of the text area with their next-page arrow beside them (607, 300); the
// lower arrow (607, 410) serves the player's own pages.
constexpr const char* kCrier =
    "6100 move 435 290\n"
    "6200 click 435 290\n"
    "7000 shot road4-talk.bmp\n"
    "7100 move 607 300\n"
    "7200 click 607 300\n"  // the next page's arrow beside the first page
    "7550 move 607 300\n"
    "7600 click 607 300\n"  // and beside the second
    "8000 shot road4-question.bmp\n"
    "8100 move 380 354\n"
    "8200 click 380 354\n"  // "最近有什么新鲜事？"
    "8800 shot road4-choice.bmp\n";

// Step 5: the jade ring on the ground (map 520, 620) dragged onto the own
// man; the inventory opened, the blade of bag 1 dragged onto the weapon's
// slot, the medicine of bag 3's fourth cell taken with a right click (the
// spare beside it is kept for the battle), the status window opened and
// closed.
constexpr const char* kItems =
    "9000 move 299 305\n"
    "9050 down 299 305\n"
    "9150 move 350 270\n"
    "9250 move 400 265\n"
    "9350 up 400 265\n"
    "10000 shot road5-picked.bmp\n"
    "10100 move 778 150\n"
    "10150 click 778 150\n"
    "10500 shot road5-inventory.bmp\n"
    "10550 move 249 211\n"
    "10600 down 249 211\n"
    "10650 move 400 230\n"
    "10700 move 495 236\n"
    "10750 up 495 236\n"
    "11200 shot road5-worn.bmp\n"
    "11300 move 350 179\n"
    "11350 click 350 179\n"
    "11700 shot road5-bag3.bmp\n"
    "11800 move 369 211\n"
    "11850 click 369 211 3\n"
    "12400 shot road5-used.bmp\n"
    "12500 move 778 91\n"
    "12550 click 778 91\n"
    "13000 shot road5-status.bmp\n"
    "13100 move 590 108\n"
    "13150 click 590 108\n";

// Step 6: a line on the world channel, a whisper, the world map.
constexpr const char* kChat =
    "13300 move 172 589\n"
    "13350 click 172 589\n"
    "13600 shot c1.bmp\n"
    "13650 move 180 430\n"
    "13700 click 180 430\n"
    "13900 text 大家好，江湖见 hello\n"
    "14100 key Return\n"
    "14600 shot road6-chat.bmp\n"
    "14700 move 172 589\n"
    "14750 click 172 589\n"
    "15000 move 200 449\n"
    "15050 click 200 449\n"  // "传音入密": the whisper's name dialog
    "15400 shot c2.bmp\n"
    "15500 text 李小萍\n"
    "15700 key Return\n"
    "16000 shot c3.bmp\n"
    "16100 text 今晚客栈见\n"
    "16300 key Return\n"
    "16800 shot road6-whisper.bmp\n"
    "16900 key Ctrl+m\n"
    "17400 shot road6-map.bmp\n"
    "17600 key a\n"
    "18000 shot road6-map-closed.bmp\n";

// Step 4 again on the high street, where the server puts the player once
// the world map is closed (the view's origin is then 800, 320): a click on
// the waiter's name opens his page, then his question, whose third answer
// opens his shop (the window at 50, 60). The bag grid's thumb is dragged to
// its end, where a bought item lands; a bun of the goods grid's first slot
// is picked and bought with the confirm button; the server's answer puts
// it into the bag, and its fresh prices show it in the bag grid among the
// things the waiter buys; the close button ends the visit.
constexpr const char* kShop =
    "19500 shot road7-street.bmp\n"
    "19600 move 395 205\n"
    "19700 click 395 205\n"  // the waiter's name
    "20400 shot road4-waiter.bmp\n"
    "20500 move 607 300\n"
    "20600 click 607 300\n"  // past his page
    "21000 shot road4-waiter-question.bmp\n"
    "21100 move 380 371\n"
    "21200 click 380 371\n"  // "买些吃的带在路上。"
    "21700 move 335 222\n"
    "21750 down 335 222\n"  // the bag grid's thumb
    "21800 move 335 280\n"
    "21850 move 335 330\n"
    "21900 up 335 330\n"
    "22000 shot road4-shop.bmp\n"
    "22100 move 388 206\n"
    "22200 click 388 206\n"  // the bun
    "22400 move 624 402\n"
    "22500 click 624 402\n"  // confirm
    "23200 shot road4-bought.bmp\n"
    "23300 move 724 114\n"
    "23400 click 724 114\n"  // close
    "23900 shot road4-shop-closed.bmp\n";
constexpr uint32_t kShopTime = 4500;

// Then the waiter's talk once more: his question's first answer runs a door
// effect into the inn. There the man walks onto the innkeeper's spot (map
// 400, 190; the inn's view stands at 0, 0); his question's first answer
// runs the inn door's effect back to the town, and the server puts the
// player on the high street again.
constexpr const char* kInn =
    "19600 move 395 205\n"
    "19700 click 395 205\n"  // the waiter's name
    "20500 move 607 300\n"
    "20600 click 607 300\n"  // past his page
    "21100 move 380 337\n"
    "21200 click 380 337\n"  // "住店，带我去客栈。"
    "22500 shot road4-inn.bmp\n"
    "22600 move 400 190\n"
    "22700 click 400 190\n"
    "25500 shot road4-innkeeper.bmp\n"
    "25600 move 607 300\n"
    "25700 click 607 300\n"  // past his page
    "26100 shot road4-innkeeper-question.bmp\n"
    "26200 move 380 337\n"
    "26300 click 380 337\n"  // "告辞，回大街上去。"
    "27500 shot road4-back.bmp\n";

// Step 7 on the high street again: the command panel's attack, then a
// click on the penned wolf's figure north of the street (it stands on map
// point 1140, 480), which runs its map object's fight; the server opens
// the battle against the wolf. The own unit walks two cells, strikes the
// wolf (a click on its figure, which stands on its cell), takes the
// medicine from the inventory, and fells the wolf with the role's art; the
// result bar, then the map, where bag 3 shows the wolf's loot (a medicine,
// in the fourth cell again). A shot before each click on the wolf and
// before the medicine's click on the own figure (which stands with its
// feet on its cell's centre, its legs over the cell) shows what the click
// lands on.
constexpr const char* kBattle =
    "19500 shot road7-street-again.bmp\n"
    "19600 move 778 213\n"
    "19650 click 778 213\n"  // the command panel
    "19900 move 311 193\n"
    "19950 click 311 193\n"  // its action page
    "20100 move 265 235\n"
    "20150 click 265 235\n"  // attack
    "20500 move 338 152\n"
    "20550 shot road7-wolf-aimed.bmp\n"
    "20600 click 338 152\n"  // the penned wolf
    "21900 shot road7-battle.bmp\n"
    "22200 click 544 54\n"   // move
    "22600 click 406 274\n"  // two cells on
    "23700 click 544 102\n"  // attack
    "23800 move 454 282\n"
    "23900 shot road7-aim.bmp\n"
    "24000 click 454 282\n"  // the wolf's body
    "24600 shot road7-struck.bmp\n"
    "26600 move 638 198\n"
    "26650 click 638 198\n"  // the equipment button: the inventory
    "27100 move 477 291\n"
    "27150 click 477 291\n"  // bag 3, the window's corner at (277, 142)
    "27500 shot road7-bag3.bmp\n"
    "27600 move 496 323\n"
    "27650 click 496 323 3\n"  // the spare medicine ...
    "28100 move 402 266\n"
    "28150 shot road7-medicine-aimed.bmp\n"
    "28200 click 402 266\n"  // ... given to the own unit: its figure's legs
    "28900 shot road7-healed.bmp\n"
    "31400 move 544 150\n"
    "31450 click 544 150\n"  // the special attack: the role's art
    "32000 move 454 282\n"
    "32100 shot road7-art.bmp\n"
    "32200 click 454 282\n"
    "33600 shot road7-won.bmp\n"
    "33700 click 400 12\n"  // the result bar: back to the map
    "35700 shot road7-back.bmp\n"
    "35800 move 778 150\n"
    "35850 click 778 150\n"  // the inventory, where the battle left it ...
    "36200 move 477 291\n"
    "36250 click 477 291\n"  // ... at bag 3
    "36700 shot road7-loot.bmp\n"
    "36800 move 717 220\n"
    "36850 click 717 220\n";

// Step 8: the quit through the system menu and its question, once the
// inventory, whose battle place covers the system button, has gone.
constexpr const char* kQuit =
    "37300 move 778 276\n"
    "37400 click 778 276\n"
    "37900 shot road8-menu.bmp\n"
    "38000 move 502 376\n"
    "38100 click 502 376\n"
    "38600 shot road8-quit.bmp\n"
    "38700 move 360 307\n"
    "38800 click 360 307\n";

constexpr const char* kEnd = "40500 close\n";
// The shop's and the inn's steps come between the world map and the
// battle: the inn's times count from the end of the shop's, the battle's
// and the quit's from the end of the inn's.
constexpr uint32_t kInnTime = 10000;
constexpr int kFrames = 2035 + (kShopTime + kInnTime) / 20;

// The high street, where the server puts the player for step 7.
constexpr uint16_t kStreetX = 1260, kStreetY = 620;

}  // namespace

void SetUpWorldRoad(TestServer& server) {
  server.BattleOpponents = 1;
  server.WorldRoad = true;
}

namespace {

constexpr uint8_t kJingCode = 22, kCombatExpCode = 43;

// One entry of the value updates (123): the code, a flag byte (0: signed,
// 1: unsigned) and 32 bits.
void PutUpdate(std::string& out, uint8_t code, uint8_t flag, uint32_t value) {
  lebytes::PutU8(out, code);
  lebytes::PutU8(out, flag);
  lebytes::PutU32(out, value);
}

}  // namespace

void AddWorldRoadItems(std::vector<RoleItem>& items) {
  // Beside the first, so that the bag's later cells hold what they hold
  // without the spare.
  const RoleItem spare{sampledata::kSampleBattleMedicine, 0, 200};
  auto at = std::find_if(items.begin(), items.end(),
                         [](const RoleItem& i) { return i.Code == sampledata::kSampleBattleMedicine; });
  items.insert(at == items.end() ? at : at + 1, spare);
}

TRoadMessages WorldRoadUseAnswer(const std::string& request, const RoleAttributes& role) {
  if (request.size() < 3 || static_cast<uint8_t>(request[0]) != 11) return {};
  const auto* p = reinterpret_cast<const uint8_t*>(request.data());
  if (lebytes::U16(p, 1) != sampledata::kSampleBattleMedicine) return {};
  std::string jing;
  PutUpdate(jing, kJingCode, 0, role.JingMax);
  return {{123, jing}};
}

TRoadMessages WorldRoadBattleRewards(const RoleAttributes& role) {
  std::string loot;  // code, value, grade, count
  lebytes::PutU16(loot, sampledata::kSampleBattleMedicine);
  lebytes::PutU16(loot, 0);
  lebytes::PutU8(loot, 200);
  lebytes::PutU8(loot, 1);
  std::string experience;
  PutUpdate(experience, kCombatExpCode, 1, role.CombatExp + kRoadExperienceReward);
  return {{119, loot}, {123, experience}};
}

// The steps' times above count as if the game stage came at once; on a
// loaded machine the server's answers to the login and the entry can take
// seconds of the client's frames, so every step after the login comes this
// much later.
constexpr uint32_t kEntryMargin = 1500;

// Lines of a script, each moved on by ms.
std::string Later(const std::string& lines, uint32_t ms) {
  std::string out;
  size_t at = 0;
  while (at < lines.size()) {
    const size_t end = lines.find('\n', at);
    const size_t space = lines.find(' ', at);
    out += std::to_string(std::stoul(lines.substr(at, space - at)) + ms);
    out += lines.substr(space, end - space + 1);
    at = end + 1;
  }
  return out;
}

std::string WorldRoadScript() {
  const std::string steps = std::string(kTown) + kWalk + kCrier + kItems + kChat + kShop +
                            Later(kInn, kShopTime) +
                            Later(std::string(kBattle) + kQuit + kEnd, kShopTime + kInnTime);
  return kLogin + Later(steps, kEntryMargin);
}

int WorldRoadFrames() {
  return kFrames + static_cast<int>(kEntryMargin / 20);
}

void TWorldRoadCues::Step(TestServer& server, const std::function<bool(const char*)>& shotTaken) {
  // Onto the high street after the world map, and back there after the
  // inn (whose door lets out by the inn's own door, west of the street).
  static const char* const kOntoTheStreet[] = {"road6-map-closed.bmp", "road4-back.bmp"};
  if (FDone < 2 && shotTaken && shotTaken(kOntoTheStreet[FDone])) {
    ++FDone;
    server.SendSceneChange(kTownMap, kStreetX, kStreetY, 4);
  }
}

TRoadMessages WorldRoadMonsterAnswer(const std::string& request) {
  if (request.size() < 3 || static_cast<uint8_t>(request[0]) != 130) return {};
  std::string rest;  // per monster: its number, kind 3 (rest) and a value
  for (size_t i = 1; i + 1 < request.size(); i += 2) {
    rest += request.substr(i, 2);
    lebytes::PutU8(rest, 3);
    lebytes::PutU32(rest, 0);
  }
  return {{161, rest}};
}

}  // namespace testserver
