// The local test server. Listens on 127.0.0.1 only and runs until it is
// killed; every request it gets is printed field by field (secrets by
// length only).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/wire_constants.h"
#include "platform/clock.h"
#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/item_use_items_writer.h"
#include "sampledata/land_map_events.h"
#include "sampledata/role_action_items.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/gm_tools.h"
#include "testserver/hand_shots.h"
#include "testserver/headquarters.h"
#include "testserver/item_use_script.h"
#include "testserver/lockstep_host.h"
#include "testserver/org_answers.h"
#include "testserver/testserver.h"
#include "testserver/world_notices.h"
#include "testserver/world_road.h"
#include "testserver/family184.h"
#include "testserver/competitions.h"
#include "testserver/housing_cues.h"
#include "testserver/families.h"
#include "testserver/small_families.h"
#include "testserver/soak.h"

namespace {

const char* const kUsage =
    "usage: qel_testserver [--port N] [--scenario NAME] [--account NAME:PASSWORD[:flags]]...\n"
    "                      [--reconnect-password TEXT]\n"
    "\n"
    "  --port N        listen on 127.0.0.1:N (default 17001)\n"
    "  --scenario NAME accounts (default): the login road against the account table;\n"
    "                  server-switch: as accounts, and a role's first entry into the game\n"
    "                  is followed by a server switch back to this server;\n"
    "                  login-ok, login-refused, login-role: fixed answers for link tests\n"
    "  --account ...   replaces the default table (repeat for more accounts); flags is a\n"
    "                  comma list of: first (must set password and second password),\n"
    "                  role (has a role), realname (real-name registration first),\n"
    "                  locked (refused as locked out), second=TEXT (second password),\n"
    "                  gm (may send GM commands)\n"
    "  --reconnect-password TEXT  the password of the re-login after a server switch\n"
    "                  (default 470958)\n"
    "  --battle-after MS  a battle of the sample battle map opens MS ms after the entry\n"
    "                  into the game, which lasts until won, lost, fled or timed out\n"
    "                  (request 48 always opens one)\n"
    "  --battle-on-shot FILE, --battle-end-on-shot FILE, --orchard-on-shot FILE\n"
    "                  the battle opens, ends, and the role is moved to the orchard\n"
    "                  once FILE exists (a screenshot of the client) instead of after a time\n"
    "  --orchard-after MS  the own role is moved beside the sample map's orchard MS ms\n"
    "                  after the entry into the game (once out of any battle)\n"
    "  --tool-steps N  a work tool breaks after N steps of work (default: never)\n"
    "  --waist-pouch    the role holds the waist pouch item: the inventory shows its slots\n"
    "  --coaches-after MS  the own role is moved beside the coach stop of map 2000 MS\n"
    "                  ms after the entry; a coach waits there and leaves 30 s later\n"
    "  --door-after MS  the own role is put on the sample town's inn door MS ms after\n"
    "                  the entry; the door's event takes him into the inn\n"
    "  --jar-after MS   the own role is put on the sample town's wine jar MS ms after\n"
    "                  the entry; the jar's event starts the wine game\n"
    "  --announcements-after-shot FILE  the second message box's announcements come\n"
    "                  once more when the client has written the screenshot FILE\n"
    "  --coach-arrive-on-shot FILE, --coach-depart-on-shot FILE  the coach comes\n"
    "                  and leaves once FILE exists instead of after a time\n"
    "  --stop-effects-on-shot FILE  the stop's lightness art and fireworks once FILE exists\n"
    "  --art-strike-on-shot FILE  the battle's opponent strikes with its art once FILE exists\n"
    "  --rebirth-on-shot FILE  once FILE exists, the attribute re-allocation\n"
    "                  window opens (message 176 sub-code 1)\n"
    "  --self-made-on-shot FILE  once FILE exists the role grows to meet the first\n"
    "                  self-created art set and a new set may begin (182/18);\n"
    "                  given again, each FILE lets one more creation begin\n"
    "  --art-record-on-shot FILE  once FILE exists the record of arts comes (184/5)\n"
    "  --door-on-shot FILE, --jar-on-shot FILE  the same once FILE exists (a\n"
    "                  screenshot of the client) instead of after a time\n"
    "  --events-on-shot FILE  once FILE exists the island list is pushed and\n"
    "                  begging brings the maze map and a greeting card\n"
    "  --quiz-on-shot FILE  once FILE exists the event quiz asks its first question\n"
    "  --shrine-on-shot FILE  once FILE exists the role stands before the town's\n"
    "                  shrine keeper, its guardian gods told again\n"
    "  --begging-on-shot FILE  once FILE exists the role joins the beggars' sect\n"
    "                  beside the inn's waiter; its beg is answered with an item\n"
    "  --notices-on-shot FILE  once FILE exists the entry's numbered notices,\n"
    "                  short-message result and chat ban come again\n"
    "  --poke-prizes-on-shot FILE  once FILE exists the poke board's top prizes are\n"
    "                  offered (50/100)\n"
    "  --rewards-on-shot FILE  once FILE exists the role gets exchange materials, a\n"
    "                  purse, the card album with two cards, and a daily-login run\n"
    "                  claimed yesterday\n"
    "  --new-day-on-shot FILE  once FILE exists a new day starts: the daily-login\n"
    "                  run's next day comes, its reward waiting (93/4/1)\n"
    "  --sect-war-on-shot FILE  once FILE exists the famous-sect war's match list\n"
    "                  comes, with match 1 opened\n"
    "  --poke-on-shot FILE, --wheel-on-shot FILE  once FILE exists the poke-a-prize\n"
    "                  board or the online prize wheel is offered\n"
    "  --cake-on-shot FILE  once FILE exists the role is put on the town's cake\n"
    "                  stall, whose event starts the cake token search\n"
    "  --paper-on-shot FILE  once FILE exists the role is put on the town's\n"
    "                  paper-cutting stall, whose event starts the paper cutting\n"
    "  --needle-on-shot FILE, --toad-on-shot FILE  once FILE exists the role is\n"
    "                  put on the town's needle stall or in its fire-toad cave\n"
    "  --raft-on-shot FILE, --pond-on-shot FILE, --lottery-on-shot FILE  once\n"
    "                  FILE exists the role is put on the town's river raft (the\n"
    "                  river crossing), fish pond (fish catching) or lottery counter\n"
    "  --housing-on-shot FILE, --housing-leave-on-shot FILE  once FILE exists the\n"
    "      role is put on the sample village's land map, or back at the town's entry\n"
    "  --pet-on-shot FILE, --pet-away-on-shot FILE  once FILE exists the role's\n"
    "      Q-pet comes with pet food in bag 3, or goes into care\n"
    "  --stable-on-shot FILE  once FILE exists the role's stable list comes\n"
    "  --birth-on-shot FILE  once FILE exists the role, expecting, bears a son and\n"
    "      is asked to name him\n"
    "  --lotto-on-shot FILE, --lotto-again-on-shot FILE, --lotto-draw-on-shot FILE,\n"
    "  --lotto-draw-again-on-shot FILE,\n"
    "  --word-trade-on-shot FILE  once FILE exists the role is put on the town's\n"
    "                  lotto counter (each file once),\n"
    "                  the demo's lotto draw runs (again, to be watched to its end),\n"
    "                  or the town's trader asks the\n"
    "                  role to trade word cards\n"
    "  --child-windows-on-shot FILE, --nursery-on-shot FILE  once FILE exists the\n"
    "                  role is put at the town's entry with his son beside him, or the\n"
    "                  nursery's children come as if their visit were asked\n"
    "  --word-cards-on-shot FILE  once FILE exists the role's word counts come,\n"
    "                  which show the word-card gift window\n"
    "  --ticket-on-shot FILE, --timetable-on-shot FILE  once FILE exists the role\n"
    "                  is put on the town's ticket counter, or its timetable board\n"
    "  --bank-on-shot FILE, --bank-store-on-shot FILE  once FILE exists the role\n"
    "                  is put at the town bank's counter, or at its store counter\n"
    "  --deposit-on-shot FILE, --withdraw-on-shot FILE  once FILE exists the role\n"
    "                  is put at the bank's deposit, or withdrawal, counter\n"
    "  --teacher-on-shot FILE  once FILE exists the role is put at the town's\n"
    "                  reading teacher, whose desk opens the study window\n"
    "  --board-on-shot FILE  once FILE exists the role stands at the coach stop\n"
    "                  again, where the line 1 coach stands waiting\n"
    "  --wedding-on-shot FILE, --wedding-guest-on-shot FILE, --proposal-on-shot FILE,\n"
    "  --tournament-on-shot FILE, --role-pick-on-shot FILE  once FILE exists the role is\n"
    "                  put in the wedding hall, the suitor's card comes, he proposes,\n"
    "                  the role is put at the tournament board, the role pick opens\n"
    "  --bag-on-shot FILE  the hundred-patch bag is handed to the role once FILE exists\n"
    "  --flower-on-shot FILE  a rose for the role, its friend online and the town sect's news once "
    "FILE exists\n"
    "  --sect-on-shot FILE    the apprentices agree to the player's sect once FILE exists\n"
    "  --growth-items-on-shot FILE  a point-allocation pill and the first guardian\n"
    "                  god's altar item for the role once FILE exists\n"
    "  --families-on-shot FILE  the sect's warning blacklist once FILE exists (its vote\n"
    "                  is answered with a ship for sale)\n"
    "  --trade-on-shot FILE  the town's blacksmith asks the player to trade once FILE\n"
    "                  exists: the trade window opens with his offers\n"
    "  --stalls-on-shot FILE  the player at the town's entry, his commerce level,\n"
    "                  portable stall term and cash box, the two stall items (the\n"
    "                  first time) and the blacksmith's stall, once FILE exists\n"
    "  --pouch-on-shot FILE  the waist pouch likewise: the inventory shows its slots\n"
    "  --lifewin-on-shot FILE  once FILE exists, the own role stands at the town's\n"
    "                  entry beside a campfire with fish on its grill\n"
    "  --post-office-on-shot FILE, --prison-on-shot FILE, --receiver-on-shot FILE\n"
    "                  once FILE exists the role is put at the town's post office,\n"
    "                  its prison keeper, or (with a job's letter) the letter receiver\n"
    "  --lanterns-on-shot FILE, --lanterns-back-on-shot FILE  once FILE exists the\n"
    "                  role is taken among the wish lanterns of map 2808 (one holds a\n"
    "                  wish), or back to the town\n"
    "  --campfire-grill-on-shot FILE, --skill-removal-on-shot FILE  once FILE\n"
    "                  exists the role stands at the town's entry beside a campfire\n"
    "                  with fish on its grill and is handed a sun repair box, or\n"
    "                  before the town's skill master\n"
    "  --item-npcs-on-shot FILE  once FILE exists, the own role stands at the town's\n"
    "                  entry among campfires, a sand castle and resource areas\n"
    "  --life-skill-levels-on-shot FILE, --life-skill-picks-on-shot FILE,\n"
    "  --life-skill-mine-closed-on-shot FILE,\n"
    "  --life-skill-levels-end-on-shot FILE  once FILE exists: as --item-npcs-on-shot\n"
    "                  with the role's sample data again, its advanced skills and an\n"
    "                  own mine; mining picks;\n"
    "                  the mine closed (work there ends); skills, picks and ore taken back\n"
    "  --weather-on-shot FILE  the weather switch (184/164) once FILE exists: the\n"
    "                  outdoor maps' snow falls in its hours\n"
    "  --hq-times-on-shot FILE, --hq-booking-on-shot FILE, --hq-ranking-on-shot FILE,\n"
    "  --war-news-on-shot FILE, --hq-bids-on-shot FILE, --war-declared-on-shot FILE\n"
    "                  once FILE exists: the headquarters' siege times, the leader's\n"
    "                  booking list, the headquarters ranking, the war news, the\n"
    "                  bids for the sixth headquarters, or the rival's declaration\n"
    "  --hq-keeper-on-shot FILE  once FILE exists, the role stands before the town's\n"
    "                  headquarters keeper, whose talk opens\n"
    "  --pet-keeper-on-shot FILE  once FILE exists, the role stands before the town's\n"
    "                  pet keeper, whose pet shop opens\n"
    "  --pet-trade-on-shot FILE  once FILE exists, the role stands at the town's entry\n"
    "                  with its Q-pet; the blacksmith buys it in a pet trade\n"
    "  --zodiac-on-shot FILE  once FILE exists the role is put at the town's zodiac\n"
    "                  stall, whose sign window opens\n"
    "  --encounter-on-shot FILE  a roadside encounter once FILE exists\n"
    "  --hq-donation-on-shot FILE  once FILE exists, two pine logs and a charcoal\n"
    "                  for the role and the headquarters' material stock, which\n"
    "                  opens the donation window\n"
    "  --sea-supplies-on-shot FILE  once FILE exists the role boards a ship where he\n"
    "                  stands and its supplies window opens\n"
    "  --sea-battle-on-shot FILE  once FILE exists, at sea, the other warship fires at\n"
    "                  the own ship and the own gun fires back\n"
    "  --sea-land-on-shot FILE  once FILE exists the captain leaves his ship and is\n"
    "                  put back in town\n"
    "  --sea-sail-on-shot FILE  once FILE exists the role boards a ship where he\n"
    "                  stands, mans its first gun and sets out\n"
    "  --sea-fight-on-shot FILE  once FILE exists, at sea, the other warship and an\n"
    "                  NPC boat fire at the own ship and the own gun fires back\n"
    "  --sea-ashore-on-shot FILE  as --sea-land-on-shot, for a second outing\n"
    "  --sea-crew-on-shot FILE  once FILE exists the player boards a ship that takes\n"
    "                  guests where he stands; a crew member comes aboard when the\n"
    "                  supplies are bought\n"
    "  --sea-crew-land-on-shot FILE  as --sea-land-on-shot, for the crew's outing\n"
    "  --sea-zone-on-shot FILE  once FILE exists the role boards a ship and sails into\n"
    "                  the sea headquarters' waters (map 9857) with a raider\n"
    "  --sea-zone-war-on-shot FILE  once FILE exists the headquarters' battery fires at\n"
    "                  the raider and its balls strike a fort and a sluice gate\n"
    "  --sea-zone-leave-on-shot FILE  once FILE exists the captain leaves his ship and\n"
    "                  is back in town\n"
    "  --sea-hq-keeper-on-shot FILE  once FILE exists the role's organisation holds the\n"
    "                  sea headquarters and he stands before its keeper in town\n"
    "  --snowball-on-shot FILE  once FILE exists the player, back in town, throws a\n"
    "                  snowball\n"
    "  --wine-event-on-shot FILE, --paper-event-on-shot FILE, --bird-event-on-shot\n"
    "      FILE  once FILE exists the event counter turns to kind 3 and the event\n"
    "      game message starts the event drinking duel (62), paper cutting (63) or\n"
    "      bird catching (64)\n"
    "  --jar-side-on-shot FILE  once FILE exists the role is put back in the town\n"
    "                  beside the wine jar, off the spot whose event starts the duel\n"
    "  --trials-on-shot FILE  once FILE exists the role is put on the town's game-trials\n"
    "                  booth, whose menu starts the jigsaw, birds, stones, eagle,\n"
    "                  poison pot, doctor and falling-ball games (may be given\n"
    "                  more than once)\n"
    "  --shipyard-on-shot FILE  once FILE exists the role stands before the town's\n"
    "                  shipwright, whose menu leads to the shipyard or the harbour;\n"
    "                  the first time he is handed twenty fish to build a ship with\n"
    "                  (may be given more than once)\n"
    "  --pet-errand-on-shot FILE  once FILE exists the role's Q-pet comes back with\n"
    "                  its life skills, money and a bag for errands\n"
    "  --pet-errand-done-on-shot FILE  once FILE exists that pet goes into care\n"
    "  --world-road DIR  the world road's town instead of the demo's extras; the\n"
    "                  server's moves along the road follow the screenshots the\n"
    "                  client writes into DIR (none in a window: the player walks)\n"
    "  --foes-decided-by-client  with --world-road: the client is named the\n"
    "                  battle's AI host, so the opponents move and strike\n"
    "  --shots-by-hand SCRIPT  a feature road played by hand: the player's own\n"
    "                  screenshots (Alt+P, bmpNNNNN.bmp beside SCRIPT) stand for the cue\n"
    "                  shots of the road's input script SCRIPT (its shot lines whose file\n"
    "                  some --X-on-shot or --X-after-shot option names) in its time order:\n"
    "                  the k-th new one is linked as the k-th cue shot's file, so its cue\n"
    "                  falls due; the script's own Alt+P is a screenshot too\n"
    "  --hand-entry-shot NAME  with --shots-by-hand: the script's first shot in the\n"
    "                  game; its cue shots before it fall due when a role enters the game\n"
    "  --world-road-script  prints the world road's input script and ends\n"
    "  --soak N        once a role is in the game (and the --soak-on-shot FILE exists),\n"
    "                  N bad messages in bursts (tools/soak), from --soak-seed S (default 1)\n"
    "  --lockstep SOCKET  a client started with --stepped-clock --lockstep SOCKET\n"
    "                  sets the server's clock: it moves by the client's frames, not\n"
    "                  the wall clock, and each frame waits for the server's pass\n"
    "\n"
    "Default accounts (account / password / what happens):\n"
    "  newbie  / first1   first login: sets a new password and second password, then\n"
    "                     creates a role\n"
    "  rookie  / secret1  no role: role creation (second password second1)\n"
    "  veteran / secret2  has a role and enters the game with it (second password second2)\n"
    "  idcheck / secret3  real-name registration first, then role creation\n"
    "  banned  / secret4  refused: the account is locked\n"
    "  partner / secret5  a second role in the game (second password second5): log in\n"
    "                     from a second client to trade with the first\n"
    "  warden  / secret6  a game master (巡察使, role id 300, second password second6):\n"
    "                     F9 opens the GM command window\n"
    "In the town, the blacksmith takes any safe trade, offers a roast chicken and\n"
    "300 money, and confirms and agrees as soon as the player does.\n"
    "Passwords compare as the client sends them (spaces removed, lower case).\n"
    "After an entry into the game: the town's men, ground and chat, then server notices,\n"
    "a sale line, the online lists and one link probe each of chat, steps and places.\n"
    "Role names refused as taken: the roles of the table and the sample name.\n";

}  // namespace

int main(int argc, char** argv) {
  int port = 17001;
  testserver::Scenario scenario = testserver::Scenario::Accounts;
  std::vector<testserver::Account> accounts;
  std::string reconnectPassword;
  int battleAfter = 0;
  uint64_t soakMessages = 0;
  uint32_t soakSeed = 1;
  std::string soakShot;
  int orchardAfter = 0;
  int doorAfter = 0;
  int jarAfter = 0;
  // The screenshot after which the announcements come again (the demo's
  // cleared box), so that they follow the client's clear however late.
  std::string announcementsShot;
  std::string pokeShot, wheelShot;
  // The headquarters' messages, each once its screenshot exists.
  struct THqShot {
    const char* Option;
    testserver::THqMessages (*Messages)();
    std::string File;
  };
  std::string hqKeeperShot;
  std::string petKeeperShot;
  std::vector<THqShot> hqShots = {
      {"--hq-times-on-shot", &testserver::SiegeTimesMessages, {}},
      {"--hq-booking-on-shot", &testserver::SiegeBookingMessages, {}},
      {"--hq-ranking-on-shot", &testserver::HqRankingMessages, {}},
      {"--war-news-on-shot", &testserver::WarNewsMessages, {}},
      {"--hq-bids-on-shot", &testserver::HqBidMessages, {}},
      {"--war-declared-on-shot", &testserver::WarDeclarationMessages, {}},
      {"--encounter-on-shot", &testserver::EncounterMessages, {}},
      {"--hq-donation-on-shot", &testserver::HqDonationMessages, {}},
  };
  const auto takeHqShot = [&hqShots](const char* option, const char* file) {
    for (THqShot& s : hqShots)
      if (std::strcmp(option, s.Option) == 0) {
        s.File = file;
        return true;
      }
    return false;
  };
  std::string childWindowsShot, nurseryShot;
  std::string rebirthShot;
  std::string artRecordShot;
  // Each cue lets one more creation begin.
  std::vector<std::string> selfMadeShots;
  std::string cakeShot;
  std::string eventsShot, quizShot;
  std::string shrineShot, beggingShot, noticesShot, pokePrizesShot;
  std::string sectWarShot;
  std::string rewardsShot;
  std::string newDayShot;
  std::string paperShot;
  std::string needleShot, toadShot;
  std::string raftShot, pondShot, lotteryShot;
  std::string ticketShot, timetableShot, boardShot, bankShot, bankStoreShot;
  std::string depositShot, withdrawShot, teacherShot;
  std::string weddingShot, weddingGuestShot, proposalShot, tournamentShot, rolePickShot;
  std::string lottoShot, lottoAgainShot, lottoDrawShot, lottoDrawAgainShot, wordTradeShot, wordCardsShot;
  std::string housingShot, housingLeaveShot;
  std::string petShot, petAwayShot, stableShot, birthShot, petTradeShot;
  std::string doorShot, jarShot, coachArriveShot, coachDepartShot, stopEffectsShot;
  std::string artStrikeShot;
  std::string battleStartShot, battleEndShot, orchardShot;
  // The screenshot after which the role is handed the hundred-patch bag.
  std::string bagShot, pouchShot, weatherShot, familiesShot, tradeShot, stallsShot;
  std::string itemNpcsShot, lifeLevelsShot, lifePicksShot, lifeMineClosedShot, lifeLevelsEndShot;
  std::string lifeWindowsShot;
  std::string postOfficeShot, prisonShot, receiverShot, lanternsShot, lanternsBackShot;
  std::string campfireGrillShot, skillRemovalShot;
  std::string flowerShot;
  std::string sectShot;
  std::string growthItemsShot;
  std::string zodiacShot;
  // The games of chance: the town's token-games counter.
  testserver::TChanceShotCues chanceCues;
  testserver::TDiceShotCues diceCues;
  // The festival quizzes and the treasure prompt.
  testserver::TFamily184ShotCues family184Cues;
  testserver::TServiceShotCues serviceCues;
  testserver::THeroBattleShotCues heroBattleCues;
  testserver::TLittleGhostShotCues ghostCues;
  // The small families: a rider and a stall above the market, mercenary
  // answers and a prison rescue.
  testserver::TSmallFamilyShotCues smallFamilyCues;
  // The champion-king herald, a spar invitation, the storage and prize
  // boxes and the rankings board.
  testserver::TCompetitionShotCues competitionCues;
  // The social area's: the own organisation, the sky lantern.
  testserver::TSocialShotCues socialCues;
  testserver::TEscortShotCues escortCues;
  testserver::TEventWarShotCues eventWarCues;
  testserver::TEventBattleShotCues eventBattleCues;
  // The sea: the captain boards in town and is offered the supplies; at
  // sea two ships fire; the captain lands back in town.
  std::string seaSuppliesShot, seaBattleShot, seaLandShot;
  // A second outing: set out at once, a fight with hits, and ashore.
  std::string seaSailShot, seaFightShot, seaAshoreShot, seaCrewShot, seaCrewLandShot;
  std::string snowballShot;
  // The event drinking duel, the town beside the wine jar, the game-trials
  // booth.
  std::vector<std::string> shipyardShots;
  bool shipyardFishGiven = false;
  std::string wineEventShot, paperEventShot, birdEventShot, jarSideShot;
  std::vector<std::string> trialsShots;
  // The Q-pet back for its errand window.
  std::string petErrandShot, petErrandDoneShot;
  testserver::THomeShotCues homeCues;
  testserver::THQShotCues hqCues;
  testserver::TSeaZoneShotCues seaZoneCues;
  testserver::TDeviceShotCues deviceCues;
  testserver::THousingShotCues housingCues;
  int coachesAfter = -1;
  std::string roadFolder;
  std::string lockstepPath;
  bool foesByClient = false;
  std::string handScript, handEntryShot;
  int toolSteps = 0;
  bool waistPouch = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
      port = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--scenario") == 0 && hasValue) {
      if (!testserver::ParseScenario(argv[++i], scenario)) {
        std::fprintf(stderr, "unknown scenario %s\n%s", argv[i], kUsage);
        return 2;
      }
    } else if (std::strcmp(argv[i], "--account") == 0 && hasValue) {
      testserver::Account a;
      std::string error;
      if (!testserver::ParseAccountOption(argv[++i], a, error)) {
        // The option holds a password, so only the reason is printed.
        std::fprintf(stderr, "bad --account: %s\n", error.c_str());
        return 2;
      }
      accounts.push_back(a);
    } else if (std::strcmp(argv[i], "--battle-after") == 0 && hasValue) {
      battleAfter = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--battle-on-shot") == 0 && hasValue) {
      battleStartShot = argv[++i];
    } else if (std::strcmp(argv[i], "--battle-end-on-shot") == 0 && hasValue) {
      battleEndShot = argv[++i];
    } else if (std::strcmp(argv[i], "--orchard-on-shot") == 0 && hasValue) {
      orchardShot = argv[++i];
    } else if (std::strcmp(argv[i], "--orchard-after") == 0 && hasValue) {
      orchardAfter = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--tool-steps") == 0 && hasValue) {
      toolSteps = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--soak") == 0 && hasValue) {
      soakMessages = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--soak-seed") == 0 && hasValue) {
      soakSeed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (std::strcmp(argv[i], "--soak-on-shot") == 0 && hasValue) {
      soakShot = argv[++i];
    } else if (std::strcmp(argv[i], "--waist-pouch") == 0) {
      waistPouch = true;
    } else if (std::strcmp(argv[i], "--door-after") == 0 && hasValue) {
      doorAfter = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--jar-after") == 0 && hasValue) {
      jarAfter = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--poke-on-shot") == 0 && hasValue) {
      pokeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--wheel-on-shot") == 0 && hasValue) {
      wheelShot = argv[++i];
    } else if (hasValue && takeHqShot(argv[i], argv[i + 1])) {
      ++i;
    } else if (std::strcmp(argv[i], "--hq-keeper-on-shot") == 0 && hasValue) {
      hqKeeperShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pet-keeper-on-shot") == 0 && hasValue) {
      petKeeperShot = argv[++i];
    } else if (std::strcmp(argv[i], "--child-windows-on-shot") == 0 && hasValue) {
      childWindowsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--nursery-on-shot") == 0 && hasValue) {
      nurseryShot = argv[++i];
    } else if (std::strcmp(argv[i], "--announcements-after-shot") == 0 && hasValue) {
      announcementsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--trade-on-shot") == 0 && hasValue) {
      tradeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sect-on-shot") == 0 && hasValue) {
      sectShot = argv[++i];
    } else if (std::strcmp(argv[i], "--flower-on-shot") == 0 && hasValue) {
      flowerShot = argv[++i];
    } else if (std::strcmp(argv[i], "--stalls-on-shot") == 0 && hasValue) {
      stallsShot = argv[++i];

    } else if (std::strcmp(argv[i], "--families-on-shot") == 0 && hasValue) {
      familiesShot = argv[++i];
    } else if (std::strcmp(argv[i], "--bag-on-shot") == 0 && hasValue) {
      bagShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pouch-on-shot") == 0 && hasValue) {
      pouchShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lifewin-on-shot") == 0 && hasValue) {
      lifeWindowsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--post-office-on-shot") == 0 && hasValue) {
      postOfficeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--prison-on-shot") == 0 && hasValue) {
      prisonShot = argv[++i];
    } else if (std::strcmp(argv[i], "--receiver-on-shot") == 0 && hasValue) {
      receiverShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lanterns-on-shot") == 0 && hasValue) {
      lanternsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lanterns-back-on-shot") == 0 && hasValue) {
      lanternsBackShot = argv[++i];
    } else if (std::strcmp(argv[i], "--campfire-grill-on-shot") == 0 && hasValue) {
      campfireGrillShot = argv[++i];
    } else if (std::strcmp(argv[i], "--skill-removal-on-shot") == 0 && hasValue) {
      skillRemovalShot = argv[++i];
    } else if (std::strcmp(argv[i], "--item-npcs-on-shot") == 0 && hasValue) {
      itemNpcsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--life-skill-levels-on-shot") == 0 && hasValue) {
      lifeLevelsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--life-skill-mine-closed-on-shot") == 0 && hasValue) {
      lifeMineClosedShot = argv[++i];
    } else if (std::strcmp(argv[i], "--life-skill-picks-on-shot") == 0 && hasValue) {
      lifePicksShot = argv[++i];
    } else if (std::strcmp(argv[i], "--life-skill-levels-end-on-shot") == 0 && hasValue) {
      lifeLevelsEndShot = argv[++i];
    } else if (std::strcmp(argv[i], "--weather-on-shot") == 0 && hasValue) {
      weatherShot = argv[++i];
    } else if (std::strcmp(argv[i], "--door-on-shot") == 0 && hasValue) {
      doorShot = argv[++i];
    } else if (std::strcmp(argv[i], "--zodiac-on-shot") == 0 && hasValue) {
      zodiacShot = argv[++i];
    } else if (hasValue && chanceCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && diceCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && family184Cues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && serviceCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && housingCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && heroBattleCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && ghostCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && smallFamilyCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (std::strcmp(argv[i], "--shipyard-on-shot") == 0 && hasValue) {
      shipyardShots.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--sea-supplies-on-shot") == 0 && hasValue) {
      seaSuppliesShot = argv[++i];
    } else if (hasValue && competitionCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && socialCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && escortCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && eventWarCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && eventBattleCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (std::strcmp(argv[i], "--sea-battle-on-shot") == 0 && hasValue) {
      seaBattleShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-land-on-shot") == 0 && hasValue) {
      seaLandShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-sail-on-shot") == 0 && hasValue) {
      seaSailShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-fight-on-shot") == 0 && hasValue) {
      seaFightShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-ashore-on-shot") == 0 && hasValue) {
      seaAshoreShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-crew-on-shot") == 0 && hasValue) {
      seaCrewShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sea-crew-land-on-shot") == 0 && hasValue) {
      seaCrewLandShot = argv[++i];
    } else if (std::strcmp(argv[i], "--snowball-on-shot") == 0 && hasValue) {
      snowballShot = argv[++i];
    } else if (hasValue && homeCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && hqCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && seaZoneCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (hasValue && deviceCues.Parse(argv[i], argv[i + 1])) {
      ++i;
    } else if (std::strcmp(argv[i], "--growth-items-on-shot") == 0 && hasValue) {
      growthItemsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--rebirth-on-shot") == 0 && hasValue) {
      rebirthShot = argv[++i];
    } else if (std::strcmp(argv[i], "--self-made-on-shot") == 0 && hasValue) {
      selfMadeShots.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--art-record-on-shot") == 0 && hasValue) {
      artRecordShot = argv[++i];
    } else if (std::strcmp(argv[i], "--events-on-shot") == 0 && hasValue) {
      eventsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--rewards-on-shot") == 0 && hasValue) {
      rewardsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--new-day-on-shot") == 0 && hasValue) {
      newDayShot = argv[++i];
    } else if (std::strcmp(argv[i], "--sect-war-on-shot") == 0 && hasValue) {
      sectWarShot = argv[++i];
    } else if (std::strcmp(argv[i], "--quiz-on-shot") == 0 && hasValue) {
      quizShot = argv[++i];
    } else if (std::strcmp(argv[i], "--shrine-on-shot") == 0 && hasValue) {
      shrineShot = argv[++i];
    } else if (std::strcmp(argv[i], "--begging-on-shot") == 0 && hasValue) {
      beggingShot = argv[++i];
    } else if (std::strcmp(argv[i], "--notices-on-shot") == 0 && hasValue) {
      noticesShot = argv[++i];
    } else if (std::strcmp(argv[i], "--poke-prizes-on-shot") == 0 && hasValue) {
      pokePrizesShot = argv[++i];
    } else if (std::strcmp(argv[i], "--cake-on-shot") == 0 && hasValue) {
      cakeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--paper-on-shot") == 0 && hasValue) {
      paperShot = argv[++i];
    } else if (std::strcmp(argv[i], "--needle-on-shot") == 0 && hasValue) {
      needleShot = argv[++i];
    } else if (std::strcmp(argv[i], "--toad-on-shot") == 0 && hasValue) {
      toadShot = argv[++i];
    } else if (std::strcmp(argv[i], "--raft-on-shot") == 0 && hasValue) {
      raftShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pond-on-shot") == 0 && hasValue) {
      pondShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lottery-on-shot") == 0 && hasValue) {
      lotteryShot = argv[++i];
    } else if (std::strcmp(argv[i], "--housing-on-shot") == 0 && hasValue) {
      housingShot = argv[++i];
    } else if (std::strcmp(argv[i], "--housing-leave-on-shot") == 0 && hasValue) {
      housingLeaveShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pet-on-shot") == 0 && hasValue) {
      petShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pet-away-on-shot") == 0 && hasValue) {
      petAwayShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pet-trade-on-shot") == 0 && hasValue) {
      petTradeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--stable-on-shot") == 0 && hasValue) {
      stableShot = argv[++i];
    } else if (std::strcmp(argv[i], "--birth-on-shot") == 0 && hasValue) {
      birthShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lotto-on-shot") == 0 && hasValue) {
      lottoShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lotto-again-on-shot") == 0 && hasValue) {
      lottoAgainShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lotto-draw-on-shot") == 0 && hasValue) {
      lottoDrawShot = argv[++i];
    } else if (std::strcmp(argv[i], "--lotto-draw-again-on-shot") == 0 && hasValue) {
      lottoDrawAgainShot = argv[++i];
    } else if (std::strcmp(argv[i], "--word-cards-on-shot") == 0 && hasValue) {
      wordCardsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--word-trade-on-shot") == 0 && hasValue) {
      wordTradeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--ticket-on-shot") == 0 && hasValue) {
      ticketShot = argv[++i];
    } else if (std::strcmp(argv[i], "--timetable-on-shot") == 0 && hasValue) {
      timetableShot = argv[++i];
    } else if (std::strcmp(argv[i], "--board-on-shot") == 0 && hasValue) {
      boardShot = argv[++i];
    } else if (std::strcmp(argv[i], "--wedding-on-shot") == 0 && hasValue) {
      weddingShot = argv[++i];
    } else if (std::strcmp(argv[i], "--wedding-guest-on-shot") == 0 && hasValue) {
      weddingGuestShot = argv[++i];
    } else if (std::strcmp(argv[i], "--proposal-on-shot") == 0 && hasValue) {
      proposalShot = argv[++i];
    } else if (std::strcmp(argv[i], "--tournament-on-shot") == 0 && hasValue) {
      tournamentShot = argv[++i];
    } else if (std::strcmp(argv[i], "--role-pick-on-shot") == 0 && hasValue) {
      rolePickShot = argv[++i];
    } else if (std::strcmp(argv[i], "--bank-on-shot") == 0 && hasValue) {
      bankShot = argv[++i];
    } else if (std::strcmp(argv[i], "--bank-store-on-shot") == 0 && hasValue) {
      bankStoreShot = argv[++i];
    } else if (std::strcmp(argv[i], "--deposit-on-shot") == 0 && hasValue) {
      depositShot = argv[++i];
    } else if (std::strcmp(argv[i], "--withdraw-on-shot") == 0 && hasValue) {
      withdrawShot = argv[++i];
    } else if (std::strcmp(argv[i], "--teacher-on-shot") == 0 && hasValue) {
      teacherShot = argv[++i];
    } else if (std::strcmp(argv[i], "--jar-on-shot") == 0 && hasValue) {
      jarShot = argv[++i];
    } else if (std::strcmp(argv[i], "--coach-arrive-on-shot") == 0 && hasValue) {
      coachArriveShot = argv[++i];
    } else if (std::strcmp(argv[i], "--coach-depart-on-shot") == 0 && hasValue) {
      coachDepartShot = argv[++i];
    } else if (std::strcmp(argv[i], "--art-strike-on-shot") == 0 && hasValue) {
      artStrikeShot = argv[++i];
    } else if (std::strcmp(argv[i], "--stop-effects-on-shot") == 0 && hasValue) {
      stopEffectsShot = argv[++i];
    } else if (std::strcmp(argv[i], "--wine-event-on-shot") == 0 && hasValue) {
      wineEventShot = argv[++i];
    } else if (std::strcmp(argv[i], "--paper-event-on-shot") == 0 && hasValue) {
      paperEventShot = argv[++i];
    } else if (std::strcmp(argv[i], "--bird-event-on-shot") == 0 && hasValue) {
      birdEventShot = argv[++i];
    } else if (std::strcmp(argv[i], "--jar-side-on-shot") == 0 && hasValue) {
      jarSideShot = argv[++i];
    } else if (std::strcmp(argv[i], "--trials-on-shot") == 0 && hasValue) {
      trialsShots.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--coaches-after") == 0 && hasValue) {
      coachesAfter = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--pet-errand-on-shot") == 0 && hasValue) {
      petErrandShot = argv[++i];
    } else if (std::strcmp(argv[i], "--pet-errand-done-on-shot") == 0 && hasValue) {
      petErrandDoneShot = argv[++i];
    } else if (std::strcmp(argv[i], "--world-road") == 0 && hasValue) {
      roadFolder = argv[++i];
    } else if (std::strcmp(argv[i], "--foes-decided-by-client") == 0) {
      foesByClient = true;
    } else if (std::strcmp(argv[i], "--lockstep") == 0 && hasValue) {
      lockstepPath = argv[++i];
    } else if (std::strcmp(argv[i], "--shots-by-hand") == 0 && hasValue) {
      handScript = argv[++i];
    } else if (std::strcmp(argv[i], "--hand-entry-shot") == 0 && hasValue) {
      handEntryShot = argv[++i];
    } else if (std::strcmp(argv[i], "--world-road-script") == 0) {
      std::fputs(testserver::WorldRoadScript().c_str(), stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--reconnect-password") == 0 && hasValue) {
      reconnectPassword = argv[++i];
    } else {
      std::fprintf(stderr, "%s%s%s%s%s%s%s%s%s", kUsage, testserver::TDiceShotCues::Usage(),
                   testserver::TFamily184ShotCues::Usage(), testserver::TServiceShotCues::Usage(),
                   testserver::THeroBattleShotCues::Usage(),
                   testserver::TCompetitionShotCues::Usage(), testserver::TEscortShotCues::Usage(),
                   testserver::THomeShotCues::Usage(), testserver::THQShotCues::Usage());
      std::fputs(testserver::TSocialShotCues::Usage(), stderr);
      std::fputs(testserver::TChanceShotCues::Usage(), stderr);
      std::fputs(testserver::TDeviceShotCues::Usage(), stderr);
      std::fputs(testserver::TLittleGhostShotCues::Usage(), stderr);
      std::fputs(testserver::TSmallFamilyShotCues::Usage(), stderr);
      std::fputs(testserver::TEventWarShotCues::Usage(), stderr);
      std::fputs(testserver::TEventBattleShotCues::Usage(), stderr);
      std::fputs(testserver::THousingShotCues::Usage(), stderr);
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  if (port < 0 || port > 65535) {
    std::fprintf(stderr, "bad port %d\n", port);
    return 2;
  }
  testserver::TestServer server(scenario);
  if (!accounts.empty()) {
    testserver::AssignRoleIds(accounts, static_cast<int32_t>(server.RoleId));
    server.SetAccounts(accounts);
  }
  if (!reconnectPassword.empty()) server.ReconnectPassword = reconnectPassword;
  // The world road's town is the road's alone; the demo's own run gets the
  // extras of every later feature.
  if (!roadFolder.empty()) {
    testserver::SetUpWorldRoad(server);
    // Played by hand, the wolf moves and strikes as the client's AI
    // decides for it; the scripted road's fixed clicks need it to stay.
    if (foesByClient) server.NpcAiHost = true;
  } else {
    server.WorldNotices = true;
    server.Notices = true;
    server.Burst = true;
    // Result notices and a night's rest right after the entry.
    server.StageResults = true;
    server.WearScript = true;
    server.ItemUseScript = true;
    // A marked townsman and one in costume.
    server.ManOverlays = true;
    server.Lanterns = true;
    server.Mall = true;
    // The demo's own role leads a team of two townsmen.
    server.Team = true;
    // The little ghost's item and food, and the assistant panel enabled.
    server.AssistantAids = true;
    if (battleAfter > 0) server.BattleAfterEntryMs = static_cast<uint32_t>(battleAfter);
    if (doorAfter > 0) server.DoorAfterEntryMs = static_cast<uint32_t>(doorAfter);
    if (jarAfter > 0) server.JarAfterEntryMs = static_cast<uint32_t>(jarAfter);
    server.DoorAfterShot = doorShot;
    server.JarAfterShot = jarShot;
    server.CakeAfterShot = cakeShot;
    server.PaperAfterShot = paperShot;
    server.NeedleAfterShot = needleShot;
    server.ToadAfterShot = toadShot;
    server.RaftAfterShot = raftShot;
    server.PondAfterShot = pondShot;
    server.LotteryAfterShot = lotteryShot;
    server.ChildWindowsAfterShot = childWindowsShot;
    server.NurseryAfterShot = nurseryShot;
    server.TicketAfterShot = ticketShot;
    server.LottoAfterShot = lottoShot;
    server.HousingAfterShot = housingShot;
    server.HousingLeaveAfterShot = housingLeaveShot;
    server.PetAfterShot = petShot;
    server.PetAwayAfterShot = petAwayShot;
    server.PetTradeAfterShot = petTradeShot;
    server.StableAfterShot = stableShot;
    server.BirthAfterShot = birthShot;
    server.LottoAgainAfterShot = lottoAgainShot;
    server.LottoDrawAfterShot = lottoDrawShot;
    server.LottoDrawAgainAfterShot = lottoDrawAgainShot;
    server.WordTradeAfterShot = wordTradeShot;
    server.WordCardsAfterShot = wordCardsShot;
    server.TimetableAfterShot = timetableShot;
    server.BoardAfterShot = boardShot;
    server.BankAfterShot = bankShot;
    server.BankStoreAfterShot = bankStoreShot;
    server.DepositAfterShot = depositShot;
    server.WithdrawAfterShot = withdrawShot;
    server.TeacherAfterShot = teacherShot;
    server.WeddingAfterShot = weddingShot;
    server.WeddingGuestAfterShot = weddingGuestShot;
    server.ProposalAfterShot = proposalShot;
    server.TournamentAfterShot = tournamentShot;
    server.RolePickAfterShot = rolePickShot;
    server.PostOfficeAfterShot = postOfficeShot;
    server.PrisonAfterShot = prisonShot;
    server.ReceiverAfterShot = receiverShot;
    server.LanternsAfterShot = lanternsShot;
    server.LanternsBackAfterShot = lanternsBackShot;
    server.WineEventAfterShot = wineEventShot;
    server.PaperEventAfterShot = paperEventShot;
    server.BirdEventAfterShot = birdEventShot;
    server.JarSideAfterShot = jarSideShot;
    server.CampfireGrillAfterShot = campfireGrillShot;
    server.SkillRemovalAfterShot = skillRemovalShot;
    server.PetErrandAfterShot = petErrandShot;
    server.PetErrandDoneAfterShot = petErrandDoneShot;
    if (orchardAfter > 0) server.OrchardAfterEntryMs = static_cast<uint32_t>(orchardAfter);
    server.BattleStartShot = battleStartShot;
    server.BattleEndShot = battleEndShot;
    server.OrchardShot = orchardShot;
    if (coachesAfter >= 0) {
      server.Coaches = true;
      server.CoachesAfterEntryMs = static_cast<uint32_t>(coachesAfter);
      server.CoachArriveShot = coachArriveShot;
      server.CoachDepartShot = coachDepartShot;
      server.StopEffectsShot = stopEffectsShot;
    }
    // The demo's client decides for the opponents, so the monster fights
    // back.
    server.NpcAiHost = true;
  }
  server.ArtStrikeShot = artStrikeShot;
  server.ToolSteps = toolSteps;
  server.WaistPack = waistPouch;
  server.OnRequest = [](const testserver::LoggedRequest& r) {
    std::printf("request %d sub %d: %s\n", r.code, r.sub, r.fields.c_str());
    std::fflush(stdout);
  };
  server.OnMiniGameLog = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  server.OnBattleLog = [](const std::string& line) {
    std::printf("battle: %s\n", line.c_str());
    std::fflush(stdout);
  };
  if (!server.Start(static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  // In lockstep the server's two clocks (the program's and the one its
  // answers stamp) move only as the client's frames report.
  testserver::TLockstepHost lockstep;
  if (!lockstepPath.empty()) {
    if (!lockstep.Listen(lockstepPath)) {
      std::fprintf(stderr, "cannot listen on the lockstep socket %s\n", lockstepPath.c_str());
      return 1;
    }
    server.Lockstep = &lockstep;
    const uint32_t tickAtStart = server.Clock ? server.Clock() : plat::TickMs();
    server.Clock = [&lockstep, tickAtStart] {
      return tickAtStart + static_cast<uint32_t>(lockstep.AdvancedMs());
    };
  }
  std::printf("listening on 127.0.0.1:%u\n", server.Port());
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  testserver::TWorldRoadCues cues;
  const auto shotTaken = [&roadFolder](const char* shot) {
    return std::filesystem::exists(std::filesystem::path(roadFolder) / shot);
  };
  // Every option's screenshot file is a cue the player's own may stand for.
  std::vector<std::string> cueFiles;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string option = argv[i];
    for (const std::string end : {"-on-shot", "-after-shot"})
      if (option.size() > end.size() &&
          option.compare(option.size() - end.size(), end.size(), end) == 0)
        cueFiles.push_back(argv[i + 1]);
  }
  std::optional<testserver::THandShots> handShots;
  if (!handScript.empty()) handShots.emplace(handScript, cueFiles, handEntryShot);
  std::optional<testserver::TSoakRun> soak;
  if (soakMessages > 0) soak.emplace(server, soakMessages, soakSeed, soakShot);
  for (;;) {
    server.Poll(50);
    if (soak) soak->Step();
    // Before every cue's check: the screenshot linked in this pass moves
    // the server in it, as a scripted shot does.
    if (handShots)
      for (const std::string& line : handShots->Step(server.AnyRoleInGame())) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
      }
    if (!roadFolder.empty()) cues.Step(server, shotTaken);
    // A second into the lockstep clock at the start: a timer armed at 0 ms
    // after an entry at 0 would read as unarmed.
    const auto now = lockstep.Listening()
                         ? 1000 + lockstep.AdvancedMs()
                         : static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::steady_clock::now() - start)
                                                     .count());
    server.StepTown(now);
    server.StepBattle(now);
    server.StepOrchard(now);
    server.StepResults(now);
    server.StepCoaches(now);
    server.StepDoor(now);
    server.StepMiniGames();
    server.StepTravel();
    server.StepWedding();
    server.StepLifeSpots();
    server.StepLotto();
    if (!hqKeeperShot.empty() && std::filesystem::exists(hqKeeperShot)) {
      hqKeeperShot.clear();
      using Hq = sampledata::SampleTownHqSpot;
      server.SendSceneChange(3300, Hq::kX + 10, Hq::kY + 10, 4);
    }
    if (!petKeeperShot.empty() && std::filesystem::exists(petKeeperShot)) {
      petKeeperShot.clear();
      using Pk = sampledata::SampleTownPetKeeperSpot;
      server.SendSceneChange(3300, Pk::kX + 10, Pk::kY + 10, 4);
    }
    for (auto& hq : hqShots) {
      if (hq.File.empty() || !std::filesystem::exists(hq.File)) continue;
      hq.File.clear();
      for (const auto& [code, body] : hq.Messages()) server.SendToClient(code, body);
    }
    server.StepHousing();
    server.StepChildWindows();
    server.StepPets();
    server.StepBirth();
    for (auto [shot, offer] : {std::pair{&pokeShot, &testserver::PokeBoardMessages},
                               std::pair{&wheelShot, &testserver::OnlineWheelMessages}}) {
      if (shot->empty() || !std::filesystem::exists(*shot)) continue;
      shot->clear();
      for (const auto& [code, body] : offer()) server.SendToClient(code, body);
    }
    if (!announcementsShot.empty() && std::filesystem::exists(announcementsShot)) {
      announcementsShot.clear();
      for (const auto& [code, body] : testserver::AnnouncementMessages())
        server.SendToClient(code, body);
    }
    if (!eventsShot.empty() && std::filesystem::exists(eventsShot)) {
      eventsShot.clear();
      for (const auto& [code, body] : testserver::EventStartMessages()) server.SendToClient(code, body);
    }
    if (!rewardsShot.empty() && std::filesystem::exists(rewardsShot)) {
      rewardsShot.clear();
      server.SendToRolesInGame(testserver::RewardWindowMessages(testserver::TodayNumber()));
      server.DailyRun = testserver::YesterdaysDailyRun(testserver::TodayNumber());
    }
    if (!newDayShot.empty() && std::filesystem::exists(newDayShot)) {
      newDayShot.clear();
      testserver::StartNewDay(server.DailyRun, testserver::TodayNumber(),
                              testserver::DailyLoginMaxDay());
      server.SendToRolesInGame(testserver::NewDayMessages(server.DailyRun));
    }
    if (!sectWarShot.empty() && std::filesystem::exists(sectWarShot)) {
      sectWarShot.clear();
      for (const auto& [code, body] : testserver::SectWarListMessages()) server.SendToClient(code, body);
    }
    for (auto [shot, cue] : {std::pair{&shrineShot, testserver::TEventCue::Shrine},
                             std::pair{&beggingShot, testserver::TEventCue::Beggar},
                             std::pair{&noticesShot, testserver::TEventCue::Notices},
                             std::pair{&pokePrizesShot, testserver::TEventCue::PokePrizes}}) {
      if (shot->empty() || !std::filesystem::exists(*shot)) continue;
      shot->clear();
      server.SendEventCue(cue);
    }
    if (!quizShot.empty() && std::filesystem::exists(quizShot)) {
      quizShot.clear();
      for (const auto& [code, body] : testserver::QuizStartMessages()) server.SendToClient(code, body);
    }
    if (!bagShot.empty() && std::filesystem::exists(bagShot)) {
      bagShot.clear();
      server.SendToClient(119, testserver::ItemGiftBody(testserver::kHundredBag));
    }
    if (!pouchShot.empty() && std::filesystem::exists(pouchShot)) {
      pouchShot.clear();
      server.SendToClient(119, testserver::ItemGiftBody(sampledata::kWaistPouch));
    }
    if (!flowerShot.empty() && std::filesystem::exists(flowerShot)) {
      flowerShot.clear();
      server.SendToClient(119, testserver::ItemGiftBody(sampledata::kSampleFlower));
      // The friend the rose is given to comes online.
      server.SendToClient(testserver::FriendOnlineMessage().first, testserver::FriendOnlineMessage().second);
      for (const auto& [code, body] : testserver::SectStoryMessages()) server.SendToClient(code, body);
    }
    if (!sectShot.empty() && std::filesystem::exists(sectShot)) {
      sectShot.clear();
      server.SendToClient(191, testserver::SectFoundingVotesBody());
    }
    if (!familiesShot.empty() && std::filesystem::exists(familiesShot)) {
      familiesShot.clear();
      // The blacklist alone: the families' broken bodies are the end-to-end
      // test's, and the demo's error log keeps no line of them.
      server.SendToClient(191, testserver::WarningBlacklistBody());
      server.FamiliesSent = true;
    }
    if (!stallsShot.empty() && std::filesystem::exists(stallsShot)) {
      stallsShot.clear();
      server.SendStallsAt(testserver::kTownEntry);

    }
    if (!tradeShot.empty() && std::filesystem::exists(tradeShot)) {
      tradeShot.clear();
      server.SendTownTrade();
    }
    for (testserver::TDiceCue cue : diceCues.Due()) server.SendDiceCue(cue);
    for (testserver::TChanceCue cue : chanceCues.Due()) testserver::SendChanceCue(server, cue);
    for (testserver::TFamily184Cue cue : family184Cues.Due()) {
      if (cue == testserver::TFamily184Cue::CashGifts)
        server.SendSceneChange(testserver::kTownMap, testserver::kShowerX, testserver::kShowerY, 4);
      if (cue == testserver::TFamily184Cue::TownLanterns)
        server.SendSceneChange(testserver::kTownMap, testserver::kTownEntry.X,
                               testserver::kTownEntry.Y, 4);
      for (const auto& [code, body] : testserver::Family184CueMessages(cue))
        server.SendToClient(code, body);
    }
    for (testserver::TServiceCue cue : serviceCues.Due()) server.SendServiceCue(cue);
    for (testserver::THousingCue cue : housingCues.Due()) {
      if (cue == testserver::THousingCue::VillageEnter)
        server.SendSceneChange(testserver::kVillageMap, testserver::kVillageX,
                               testserver::kVillageY, 4);
      if (cue == testserver::THousingCue::VillageLeave)
        server.SendSceneChange(testserver::kTownMap, testserver::kTownEntry.X,
                               testserver::kTownEntry.Y, 4);
      if (cue == testserver::THousingCue::HeroShop)
        server.SendSceneChange(sampledata::SampleHeroShopSpot::kMap,
                               sampledata::SampleHeroShopSpot::kX,
                               sampledata::SampleHeroShopSpot::kY, 4);
      for (const auto& [code, body] : testserver::HousingCueMessages(cue, server.CurrentRoleId()))
        server.SendToClient(code, body);
    }
    for (testserver::THeroBattleCue cue : heroBattleCues.Due()) server.SendHeroBattleCue(cue);
    for (testserver::TLittleGhostCue cue : ghostCues.Due())
      for (const auto& [code, body] : testserver::LittleGhostCueMessages(cue))
        server.SendToClient(code, body);
    for (testserver::TSmallFamilyCue cue : smallFamilyCues.Due()) {
      if (cue == testserver::TSmallFamilyCue::PasserBy) {
        server.SendSceneChange(testserver::kTownMap, testserver::kLaneWatchX, testserver::kLaneWatchY,
                               4);
        server.StallDesk().OpenStall(testserver::kLaneKeeperId, testserver::LaneStallGoods());
      }
      if (cue == testserver::TSmallFamilyCue::Leave)
        server.StallDesk().CloseStall(testserver::kLaneKeeperId);
      for (const auto& [code, body] : testserver::SmallFamilyCueMessages(cue))
        server.SendToClient(code, body);
    }
    for (auto [file, cue] : {std::pair{&seaSuppliesShot, testserver::TSeaCue::Supplies},
                             std::pair{&seaBattleShot, testserver::TSeaCue::Battle},
                             std::pair{&seaLandShot, testserver::TSeaCue::Land},
                             std::pair{&seaSailShot, testserver::TSeaCue::Sail},
                             std::pair{&seaFightShot, testserver::TSeaCue::Fight},
                             std::pair{&seaAshoreShot, testserver::TSeaCue::Land},
                             std::pair{&seaCrewShot, testserver::TSeaCue::Crew},
                             std::pair{&seaCrewLandShot, testserver::TSeaCue::Land}}) {
      if (file->empty() || !std::filesystem::exists(*file)) continue;
      file->clear();
      server.SendSeaCue(cue, testserver::kTownMap, 1020, 1080);
    }
    if (!snowballShot.empty() && std::filesystem::exists(snowballShot)) {
      snowballShot.clear();
      // From where the sea cues put the player ashore, up and to the right.
      server.SendSnowballCue(1020 + 160, 1080 - 90);
    }
    for (std::string& shot : trialsShots) {
      if (shot.empty() || !std::filesystem::exists(shot)) continue;
      shot.clear();
      using Tr = sampledata::SampleTownTrialSpot;
      server.SendSceneChange(testserver::kTownMap, Tr::kX + 10, Tr::kY + 10, 4);
    }
    for (std::string& shot : shipyardShots) {
      if (shot.empty() || !std::filesystem::exists(shot)) continue;
      shot.clear();
      // Twenty fish, what a kind-2 ship takes besides its money.
      if (!shipyardFishGiven) {
        shipyardFishGiven = true;
        std::string fish = testserver::ItemGiftBody(44154);
        fish.back() = 20;
        server.SendToClient(119, fish);
        // The purse as the shipyard keeps it (message 123, attribute 60).
        std::string purse{60, 1};
        lebytes::PutU32(purse, server.Yard.Money);
        server.SendToClient(123, purse);
      }
      using Sy = sampledata::SampleTownShipyardSpot;
      server.SendSceneChange(testserver::kTownMap, Sy::kX + 20, Sy::kY + 10, 4);
    }
    for (testserver::TCompetitionCue cue : competitionCues.Due()) server.SendCompetitionCue(cue);
    for (testserver::TSocialCue cue : socialCues.Due()) server.SendSocialCue(cue);
    for (testserver::TEscortCue cue : escortCues.Due()) server.SendEscortCue(cue);
    for (testserver::TEventWarCue cue : eventWarCues.Due()) server.SendEventWarCue(cue);
    for (testserver::TEventBattleCue cue : eventBattleCues.Due()) server.SendEventBattleCue(cue);
    for (testserver::THomeCue cue : homeCues.Due()) server.SendHomeCue(cue);
    for (testserver::THQCue cue : hqCues.Due()) server.SendHQCue(cue);
    for (testserver::TSeaZoneCue cue : seaZoneCues.Due())
      server.SendSeaZoneCue(cue, testserver::kTownMap, 1020, 1080);
    for (testserver::TDeviceCue cue : deviceCues.Due()) server.SendDeviceCue(cue);
    if (!growthItemsShot.empty() && std::filesystem::exists(growthItemsShot)) {
      growthItemsShot.clear();
      server.SendToClient(119, testserver::ItemGiftBody(sampledata::kSampleDrillPill));
      server.SendToClient(119, testserver::ItemGiftBody(sampledata::kSampleGodAltar));
    }
    for (std::string& shot : selfMadeShots) {
      if (shot.empty() || !std::filesystem::exists(shot)) continue;
      shot.clear();
      server.SendSelfMadeStart();
    }
    if (!artRecordShot.empty() && std::filesystem::exists(artRecordShot)) {
      artRecordShot.clear();
      server.SendToClient(184, testserver::ArtRecordBody());
    }
    if (!rebirthShot.empty() && std::filesystem::exists(rebirthShot)) {
      rebirthShot.clear();
      server.SendToClient(176, testserver::RebirthOpenBody());
    }
    if (!lifeWindowsShot.empty() && std::filesystem::exists(lifeWindowsShot)) {
      lifeWindowsShot.clear();
      server.SendRoastCampfire();
    }
    if (!itemNpcsShot.empty() && std::filesystem::exists(itemNpcsShot)) {
      itemNpcsShot.clear();
      server.SendItemNpcs();
    }
    if (!lifeLevelsShot.empty() && std::filesystem::exists(lifeLevelsShot)) {
      lifeLevelsShot.clear();
      server.SendLifeSkillLevels();
    }
    if (!lifePicksShot.empty() && std::filesystem::exists(lifePicksShot)) {
      lifePicksShot.clear();
      server.SendLifeSkillPicks();
    }
    if (!lifeMineClosedShot.empty() && std::filesystem::exists(lifeMineClosedShot)) {
      lifeMineClosedShot.clear();
      server.CloseOwnMine();
    }
    if (!lifeLevelsEndShot.empty() && std::filesystem::exists(lifeLevelsEndShot)) {
      lifeLevelsEndShot.clear();
      server.EndLifeSkillLevels();
    }
    if (!weatherShot.empty() && std::filesystem::exists(weatherShot)) {
      weatherShot.clear();
      server.SendToClient(184, std::string(1, static_cast<char>(wire::kWeatherSwitchSubCode)));
    }
    if (!zodiacShot.empty() && std::filesystem::exists(zodiacShot)) {
      zodiacShot.clear();
      using Z = sampledata::SampleTownZodiacSpot;
      server.SendSceneChange(3300, Z::kX + 20, Z::kY + 20, 4);
    }
    // The pass is done: every answer and cue of it is on its way.
    lockstep.Ack();
  }
}
