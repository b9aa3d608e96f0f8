// The world road: a player's first hour in one run of the real program,
// headless against the test server on the stepped clock. The returning
// player enters the town, watches its walkers, walks round the hedge, talks
// to the town crier and picks his answer, picks up a ring, wears a blade
// and takes a medicine, chats on the world channel and whispers, looks at
// the world map, follows the waiter on the high street into the inn and
// leaves it by the innkeeper's word, clicks the penned wolf and fights it
// with a blow, a medicine and an art, finds the wolf's loot in the bag, and
// quits; on the high street the waiter's shop sells the player a bun
// before he shows him the inn. Every step's screenshot is checked on pixels, and the requests the
// server got are checked field by field, in order.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "net/ground_probe.h"
#include "platform/codepage.h"
#include "sampledata/character_files.h"
#include "sampledata/town_npcs_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/population.h"
#include "testserver/role_data.h"
#include "testserver/testserver.h"
#include "testserver/world_road.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The road's screenshots and their times, read from its script.
struct RoadShot {
  uint32_t ms;
  std::string file;
};
std::vector<RoadShot> ShotsOf(const std::string& script) {
  std::vector<RoadShot> out;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    uint32_t ms = 0;
    std::string verb, file;
    if (words >> ms >> verb >> file && verb == "shot") out.push_back({ms, file});
  }
  return out;
}

// The point of the first click that follows a screenshot in the script.
struct ScriptPoint {
  int x = -1, y = -1;
};
ScriptPoint ClickAfterShot(const std::string& script, const std::string& shot) {
  std::istringstream in(script);
  std::string line;
  bool seen = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    uint32_t ms = 0;
    std::string verb, file;
    ScriptPoint p;
    if (!(words >> ms >> verb)) continue;
    if (verb == "shot" && words >> file && file == shot) seen = true;
    if (seen && verb == "click" && words >> p.x >> p.y) return p;
  }
  return {};
}

// One run of the road, shared by the checks of its steps: the screenshots
// by name, the requests the server logged, the client's folder.
struct RoadRun {
  TempDir dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  int status = -1;
  std::map<std::string, std::string> shots;
  std::map<std::string, std::string> sampleFiles;  // prlfile before the run

  RoadRun() {
    CopySampleData(dir.path());
    InstallClient(dir.path());
    for (const auto& e : fs::directory_iterator(dir.path() / "prlfile"))
      sampleFiles[e.path().filename().string()] = ReadAll(e.path());
    const std::string script = testserver::WorldRoadScript();
    std::ofstream(dir.path() / "road.txt") << script;
    testserver::SetUpWorldRoad(server);
    // The server's clock is the road's: each screenshot moves it to the
    // shot's time, so the walkers step on the road's time.
    std::atomic<uint32_t> roadMs{0};
    server.Clock = [&roadMs] { return roadMs.load(); };
    if (!server.Start(0)) return;
    const std::vector<RoadShot> expected = ShotsOf(script);
    size_t seen = 0;
    testserver::TWorldRoadCues cues;
    const auto taken = [this](const char* shot) { return fs::exists(dir.path() / shot); };
    status =
        RunClientWithServer(dir.path(), server, "road.txt", testserver::WorldRoadFrames(), [&] {
          while (seen < expected.size() && fs::exists(dir.path() / expected[seen].file))
            roadMs = expected[seen++].ms;
          cues.Step(server, taken);
        });
    server.Clock = nullptr;
    for (const RoadShot& s : expected) {
      const std::string bmp = ReadAll(dir.path() / s.file);
      if (bmp.size() > 800u * 600u * 3u) shots[s.file] = bmp;
    }
    KeepForAPerson();
  }
  const std::string& Shot(const std::string& name) {
    static const std::string none;
    const auto it = shots.find(name);
    return it == shots.end() ? none : it->second;
  }
  // QEL_ROAD_SHOTS names a folder that gets the screenshots and the
  // requests, for a person to look at.
  void KeepForAPerson() {
    const char* keep = std::getenv("QEL_ROAD_SHOTS");
    if (!keep) return;
    for (const auto& [name, bmp] : shots) std::ofstream(fs::path(keep) / name) << bmp;
    fs::copy(dir.path() / "prlfile", fs::path(keep) / "prlfile",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream out(fs::path(keep) / "requests.txt");
    for (const auto& r : server.Requests()) out << r.fields << "\n";
  }
};

// Pixels of a patch that a predicate picks.
template <typename Pick>
int PixelsIn(const std::string& bmp, int x0, int y0, int w, int h, Pick pick) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += pick(BmpPixel(bmp, x, y));
  return n;
}
bool White(Rgb p) {
  return p.r > 200 && p.g > 200 && p.b > 200;
}
bool NameYellow(Rgb p) {
  return p.r > 230 && p.g > 230 && p.b < 40;
}

// The requests of the player's own doing, in order: what the road's
// actions send, without the keep-alives, the client's reports and the
// answer to the ground list's probe.
std::vector<const testserver::LoggedRequest*> PlayerRequests(
    const std::vector<testserver::LoggedRequest>& log) {
  static const int kCodes[] = {1,   24, 25,  114, 6,   15,  22,  21,  11,  2,  3,  122,
                               9,   10, 43,  93,  111, 48,  227, 218, 211, 215, 223, 229, 5};
  std::vector<const testserver::LoggedRequest*> out;
  for (const auto& r : log) {
    if (r.code == 6 && r.body == wire::GroundProbeAnswer()) continue;
    if (std::find(std::begin(kCodes), std::end(kCodes), r.code) != std::end(kCodes))
      out.push_back(&r);
  }
  return out;
}

// Step 1: the town at the server's point, the own man in the centre, the
// control bar below with the gauges and the town's name.
void Step1TheTownWithTheOwnManAndTheControlBar(RoadRun& road) {
  const std::string& town = road.Shot("road1-town.bmp");
  ASSERT_FALSE(town.empty());
  EXPECT_GT(ManBoxPixels(town, 400, 300, HairAndOutline), 200) << "the own man";
  // The town's ground and objects: the view above the bar is far from one
  // colour (a failed map load leaves it black).
  EXPECT_LT(CountNearColour(town, 0, 0, 750, 420, 0, 0, 0, 12), 750 * 420 / 10);
  EXPECT_GT(PixelsIn(town, 174, 470, 50, 15, White), 20) << "the place name in the bar";
  EXPECT_GT(CountNearColour(town, 14, 505, 54, 515, 40, 180, 60, 40), 300) << "the jing gauge";
}

// Step 2: the walkers have moved a second later; the ground item lies at
// its point (the jade ring, map 520, 620, a yellow pouch).
void Step2TheWalkersMoveAndTheGroundItemLies(RoadRun& road) {
  const std::string& before = road.Shot("road1-town.bmp");
  const std::string& after = road.Shot("road2-town-life.bmp");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  // The walkers' first round, which the server sends once the first
  // screenshot has moved its clock, brings a walker down the street north
  // of the plaza (screen x 470..530) in his red shirt.
  EXPECT_LT(PixelsIn(before, 470, 0, 60, 70, RedShirt), 20) << "the street before";
  EXPECT_GT(PixelsIn(after, 470, 0, 60, 70, RedShirt), 200) << "the walker on it";
  const int ringX = 520 - (testserver::kTownEntry.X - 400),
            ringY = 620 - (testserver::kTownEntry.Y - 300);
  EXPECT_GT(CountNearColour(after, ringX - 18, ringY - 18, ringX + 9, ringY + 9, 255, 230, 40, 60),
            50)
      << "the ring's pouch";
}

// Step 3: the click beyond the hedge walks the own man round by the gap to
// the clicked point, and the view follows him.
void Step3TheWalkRoundTheHedge(RoadRun& road) {
  const std::string& start = road.Shot("road2-town-life.bmp");
  const std::string& end = road.Shot("road3-walked.bmp");
  // The ground round the well is where it was, shifted by his way from the
  // entry point to map point (580, 620).
  const int dx = testserver::kTownEntry.X - 580, dy = testserver::kTownEntry.Y - 620;
  EXPECT_GT(SameShiftedPixels(start, end, 470, 290, dx, dy), 1400) << "the view moved with the man";
  EXPECT_GT(ManBoxPixels(end, 400, 300, HairAndOutline), 200) << "the own man in the centre";
}

// The talk window's text places (Left + 205 and Top + 48 or Top + 228): the
// partner's words at the top, the player's own pages and the answers below.
int PartnerWords(const std::string& shot) {
  return PixelsIn(shot, 300, 145, 340, 44, White);
}
int PlayerWords(const std::string& shot) {
  return PixelsIn(shot, 300, 326, 340, 44, White);
}

// Step 4: the crier's talk with its page, his question with three answers,
// and the chosen answer's notice in the chat log once the window is gone.
void Step4TheCriersTalkAndAChoice(RoadRun& road) {
  const std::string& walked = road.Shot("road3-walked.bmp");
  const std::string& talk = road.Shot("road4-talk.bmp");
  const std::string& question = road.Shot("road4-question.bmp");
  const std::string& choice = road.Shot("road4-choice.bmp");
  const std::string& later = road.Shot("road5-picked.bmp");
  EXPECT_GT(ChangedPixels(walked, talk, 120, 120, 550, 300), 550 * 300 / 2) << "the talk window";
  EXPECT_GT(PartnerWords(talk), 100) << "the crier's words";
  EXPECT_EQ(PlayerWords(talk), 0) << "no page of the player";
  EXPECT_GT(PixelsIn(question, 300, 330, 250, 50, White), 200) << "the three answers";
  EXPECT_GT(ChangedPixels(question, choice, 120, 120, 550, 300), 550 * 300 / 2) << "closed";
  EXPECT_GT(PixelsIn(later, 20, 72, 180, 18, White), 60) << "the news notice's line";
  EXPECT_EQ(PixelsIn(question, 20, 72, 180, 18, White), 0);
}

// The inn's red rug in front of the counter (the inn's view stands at 0, 0).
int InnRug(const std::string& shot) {
  return CountNearColour(shot, 320, 330, 480, 425, 148, 38, 32, 24);
}

// A talk's page over what the screen showed before, then its question: the
// page is the partner's, at the top of the text area; the question takes
// its place there, and its answers stand below.
void ExpectPageThenQuestion(const std::string& before, const std::string& page,
                            const std::string& question) {
  EXPECT_GT(ChangedPixels(before, page, 120, 120, 550, 300), 550 * 300 / 2) << "the talk window";
  EXPECT_GT(PartnerWords(page), 100) << "the page's words";
  EXPECT_EQ(PlayerWords(page), 0) << "no page of the player";
  EXPECT_GT(PixelsIn(question, 300, 145, 340, 25, White), 100) << "the question";
  EXPECT_GT(ChangedPixels(page, question, 300, 145, 340, 25), 100) << "in the page's place";
  EXPECT_GT(PixelsIn(question, 300, 347, 250, 15, White), 100) << "its second answer";
}

// Step 4 on the high street: the waiter's page, his question with two
// answers; the first runs the door effect into the inn, where the man walks
// onto the innkeeper's spot; his page, his question, and the first answer's
// door effect back to the town.
void Step4TheWaiterTheInnAndBack(RoadRun& road) {
  const std::string& question = road.Shot("road4-waiter-question.bmp");
  const std::string& inn = road.Shot("road4-inn.bmp");
  const std::string& back = road.Shot("road4-back.bmp");
  {
    SCOPED_TRACE("the waiter");
    ExpectPageThenQuestion(road.Shot("road7-street.bmp"), road.Shot("road4-waiter.bmp"), question);
    // Clicked as an NPC, he is the talk's partner: his portrait (the blue
    // plate of portrait 12 with its face) in the box at (150, 158) and his
    // name under it, on his page and on his question's.
    for (const std::string* shot : {&road.Shot("road4-waiter.bmp"), &question}) {
      EXPECT_GT(CountNearColour(*shot, 150, 158, 270, 278, 80, 120, 170, 12), 1000)
          << "his portrait";
      EXPECT_GT(CountNearColour(*shot, 150, 158, 270, 278, 240, 200, 160, 12), 3000)
          << "its face";
      EXPECT_GT(PixelsIn(*shot, 160, 311, 90, 20, White), 20) << "his name";
    }
  }
  EXPECT_GT(InnRug(inn), 5000) << "the inn";
  EXPECT_EQ(InnRug(question), 0);
  EXPECT_GT(ManBoxPixels(inn, 410, 390, HairAndOutline), 200) << "the own man at the inn's point";
  {
    SCOPED_TRACE("the innkeeper");
    ExpectPageThenQuestion(inn, road.Shot("road4-innkeeper.bmp"),
                           road.Shot("road4-innkeeper-question.bmp"));
  }
  EXPECT_LT(InnRug(back), 500) << "the town again";
  EXPECT_GT(ManBoxPixels(back, 400, 300, HairAndOutline), 200) << "the own man in the centre";
}

// Step 4's shop on the high street: the waiter's third answer opens his
// shop over the talk, with his four goods in the goods grid and, the bag
// grid's thumb at its end, the end of the bag; the bought bun lands there
// once the server answered (its fresh prices mark it sellable) and the
// money shows less; the close button takes the window away.
void Step4TheWaitersShop(RoadRun& road) {
  const std::string& question = road.Shot("road4-waiter-question.bmp");
  const std::string& shop = road.Shot("road4-shop.bmp");
  const std::string& bought = road.Shot("road4-bought.bmp");
  const std::string& closed = road.Shot("road4-shop-closed.bmp");
  // The slot wells of the window's picture, where no icon covers them.
  const auto wells = [](const std::string& s, int x, int y, int w, int h) {
    constexpr uint16_t c = sampledata::kShopWellColour;
    return CountNearColour(s, x, y, x + w, y + h, (c >> 11) << 3, ((c >> 5) & 63) << 2,
                           (c & 31) << 3, 10);
  };
  // The window stands at (50, 60): bag grid at (122, 188), goods grid at
  // (370, 188), picks at (622, 131), 36-pixel wells at a pitch of 40.
  EXPECT_LT(wells(question, 50, 60, 737, 408), 500);
  EXPECT_GT(wells(shop, 622, 131, 76, 236), 12 * 36 * 36 * 9 / 10) << "the empty picks";
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_LT(wells(shop, 370 + 40 * slot, 188, 36, 36), 36 * 36 / 2) << "goods icon " << slot;
  EXPECT_GT(wells(shop, 370 + 40 * 4, 188, 36, 36), 36 * 36 * 9 / 10) << "four goods only";
  // One more icon in the bag grid, less money.
  EXPECT_LT(wells(bought, 122, 188, 196, 156), wells(shop, 122, 188, 196, 156) - 36 * 36 / 2)
      << "the bought bun in the bag";
  EXPECT_GT(ChangedPixels(shop, bought, 204, 384, 100, 16), 20) << "the money label";
  EXPECT_EQ(ChangedPixels(shop, bought, 370, 188, 196, 36), 0) << "the goods as they were";
  EXPECT_LT(wells(closed, 50, 60, 737, 408), 500) << "the window closed";
}

// The control bar's jing gauge: its green pixels.
int JingGauge(const std::string& shot) {
  return CountNearColour(shot, 10, 503, 155, 520, 40, 180, 60, 40);
}

// Step 5: the ring goes from the ground, the inventory shows, the blade is
// worn, the medicine leaves its cell and the server's answer fills the jing
// gauge, the status window shows.
void Step5TheItems(RoadRun& road) {
  const std::string& choice = road.Shot("road4-choice.bmp");
  const std::string& picked = road.Shot("road5-picked.bmp");
  const std::string& open = road.Shot("road5-inventory.bmp");
  const std::string& worn = road.Shot("road5-worn.bmp");
  const std::string& bag3 = road.Shot("road5-bag3.bmp");
  const std::string& used = road.Shot("road5-used.bmp");
  const std::string& status = road.Shot("road5-status.bmp");
  // The man stands on the crier's spot (map 616, 610): the ring's pouch at
  // screen (304, 310).
  const auto pouch = [](const std::string& bmp) {
    return CountNearColour(bmp, 286, 292, 313, 319, 255, 240, 80, 40);
  };
  EXPECT_GT(pouch(choice), 150) << "the ring lies";
  EXPECT_EQ(pouch(picked), 0) << "the ring was picked up";
  EXPECT_GT(ChangedPixels(picked, open, 160, 40, 500, 440), 20000) << "the inventory";
  EXPECT_GT(ChangedPixels(open, worn, 477, 218, 36, 36), 40) << "slot 6 shows the blade";
  EXPECT_GT(ChangedPixels(bag3, used, 351, 193, 36, 36), 500) << "the medicine's cell";
  EXPECT_GT(JingGauge(used), JingGauge(bag3) + 40) << "the jing gauge filled";
  EXPECT_GT(PixelsIn(status, 360, 160, 240, 220, White), 400) << "the status window's values";
}

// Step 6: the world line's echo, the whisper's, the world map over the
// whole view and the town again once it is closed.
void Step6ChatAndTheWorldMap(RoadRun& road) {
  const std::string& status = road.Shot("road5-status.bmp");
  const std::string& chat = road.Shot("road6-chat.bmp");
  const std::string& whisper = road.Shot("road6-whisper.bmp");
  const std::string& map = road.Shot("road6-map.bmp");
  const std::string& closed = road.Shot("road6-map-closed.bmp");
  // The chat log's rows from y 96, 16 apart: the own world line on row 3
  // in the world channel's cyan, the whisper on row 6 in its green.
  EXPECT_GT(CountNearColour(chat, 20, 144, 270, 160, 0, 252, 240, 30), 200) << "the world line";
  EXPECT_EQ(CountNearColour(status, 20, 144, 270, 160, 0, 252, 240, 30), 0);
  EXPECT_GT(CountNearColour(whisper, 20, 190, 270, 206, 0, 250, 148, 30), 200) << "the whisper";
  EXPECT_EQ(CountNearColour(chat, 20, 190, 270, 206, 0, 250, 148, 30), 0);
  EXPECT_GT(ChangedPixels(whisper, map, 0, 0, 800, 600), 300000) << "the world map";
  // The town lies in the third area, whose map takes the world map's place,
  // scrolled to (300, 50): the town's place (787, 483) carries its name
  // beside its mark, where the own marker comes down, and the inn's place
  // (762, 419) beside the party member's marker carries its own.
  const int townX = 787 - 300, townY = 483 - 50, innX = 762 - 300, innY = 419 - 50;
  const int right = sampledata::kAreaPlaceMark + 2;
  EXPECT_GT(CountNearColour(map, townX + right, townY - 1, townX + right + 40, townY + 14, 255, 255,
                            255, 8),
            30)
      << "the town's name on the area map";
  EXPECT_GT(CountNearColour(map, innX + right, innY - 1, innX + right + 28, innY + 14, 255, 255,
                            255, 8),
            20)
      << "the inn's name on the area map";
  EXPECT_LT(ChangedPixels(closed, whisper, 0, 0, 800, 600) * 4,
            ChangedPixels(closed, map, 0, 0, 800, 600))
      << "the town again";
}

// Step 7: the high street with its NPCs and monsters, the penned wolf
// where it stood before the inn; the battle field; the blow, the wolf's
// answer, the medicine, the art; the result; the map.
void Step7TheBattle(RoadRun& road) {
  const std::string& street = road.Shot("road7-street.bmp");
  const std::string& again = road.Shot("road7-street-again.bmp");
  // The penned wolf's brown body standing on its point (map 1140, 480),
  // drawn up to 40 pixels above it; ten seconds later it is still there.
  using Spots = sampledata::SampleTownNpcSpots;
  const int wolfX = Spots::kPennedWolfX - 800, wolfY = Spots::kPennedWolfY - 320;
  const auto wolf = [&](const std::string& s) {
    return CountNearColour(s, wolfX - 40, wolfY - 40, wolfX + 40, wolfY + 4, 148, 101, 74, 12);
  };
  EXPECT_GT(wolf(street), 600) << "the penned wolf";
  EXPECT_LT(CountNearColour(street, wolfX - 40, wolfY - 110, wolfX + 40, wolfY - 45, 148, 101, 74,
                            12),
            20)
      << "nothing of it high above its point";
  // Its frames of standing differ in shape, not in place: a wander of its
  // 150 pixels would take it out of the box.
  EXPECT_GT(wolf(again), 600) << "it stands where it stood";
  // Every click at the wolf lands on its drawn figure, as a player aims:
  // on the street, and in the battle, where the figure stands on the cell
  // the wolf holds (centre (454, 290), a diamond 96 x 32), so the click's
  // cell is the wolf's and the blow and the art go there (the requests'
  // target cell 20, 19).
  const auto coat = [](const std::string& s, ScriptPoint p) {
    return CountNearColour(s, p.x - 2, p.y - 2, p.x + 3, p.y + 3, 148, 101, 74, 12);
  };
  const std::string script = testserver::WorldRoadScript();
  const ScriptPoint onStreet = ClickAfterShot(script, "road7-wolf-aimed.bmp");
  EXPECT_EQ(coat(road.Shot("road7-wolf-aimed.bmp"), onStreet), 25)
      << "the street's click at " << onStreet.x << ", " << onStreet.y;
  for (const char* aimed : {"road7-aim.bmp", "road7-art.bmp"}) {
    SCOPED_TRACE(aimed);
    const ScriptPoint p = ClickAfterShot(script, aimed);
    EXPECT_EQ(coat(road.Shot(aimed), p), 25) << "the click at " << p.x << ", " << p.y;
    EXPECT_LT(std::abs(p.x - 454) * 16 + std::abs(p.y - 290) * 48, 48 * 16) << "in its cell";
  }
  // The medicine's click lands on the own figure, which stands with its
  // feet on the centre of its cell (20, 18) at (406, 274), its legs over
  // the cell: something drawn there since the field first showed (the cell
  // was free) that hides the medicine's marks on the cell, which show
  // left of it (the wolf covers its right); the medicine goes to that cell
  // (the request's target).
  {
    const ScriptPoint p = ClickAfterShot(script, "road7-medicine-aimed.bmp");
    const std::string& aimed = road.Shot("road7-medicine-aimed.bmp");
    EXPECT_LT(std::abs(p.x - 406) * 16 + std::abs(p.y - 274) * 48, 48 * 16) << "in its cell";
    EXPECT_EQ(ChangedPixels(road.Shot("road7-battle.bmp"), aimed, p.x - 2, p.y - 2, 5, 5), 25)
        << "the click at " << p.x << ", " << p.y;
    const auto marks = [&](int left, int top, int right, int bottom) {
      return CountNearColour(aimed, left, top, right, bottom, 189, 28, 24, 24) +
             CountNearColour(aimed, left, top, right, bottom, 255, 182, 0, 24);
    };
    EXPECT_EQ(marks(p.x - 2, p.y - 2, p.x + 3, p.y + 3), 0) << "the figure over the marks";
    EXPECT_GT(marks(406 - 40, 274 - 3, 406 - 24, 274 + 3), 30) << "the own cell's marks";
  }
  const std::string& battle = road.Shot("road7-battle.bmp");
  const std::string& struck = road.Shot("road7-struck.bmp");
  const std::string& bag3 = road.Shot("road7-bag3.bmp");
  const std::string& healed = road.Shot("road7-healed.bmp");
  const std::string& art = road.Shot("road7-art.bmp");
  const std::string& won = road.Shot("road7-won.bmp");
  const std::string& back = road.Shot("road7-back.bmp");
  // The waiter stands at his point (map 1220, 600; the view's origin is
  // (800, 320)) in his brown robe with his yellow name over him; the
  // monsters east of the street show their names.
  const auto robe = [](Rgb p) {
    return p.r > 180 && p.r < 215 && p.g > 120 && p.g < 150 && p.b > 75 && p.b < 105;
  };
  const int wx = Spots::kWaiterX - 800, wy = Spots::kWaiterY - 320;
  EXPECT_GT(PixelsIn(street, wx - 20, wy - 90, 40, 80, robe), 150) << "the waiter";
  EXPECT_GT(PixelsIn(street, wx - 40, wy - 82, 48, 15, NameYellow), 30) << "his name";
  EXPECT_GT(PixelsIn(street, 600, 150, 156, 200, NameYellow), 150) << "the monsters' names";
  // The field's start cells of side 1 in their blue, which the town lacks.
  EXPECT_GT(CountNearColour(battle, 0, 0, 800, 420, 32, 100, 248, 24), 2000);
  EXPECT_EQ(CountNearColour(street, 0, 0, 800, 420, 32, 100, 248, 24), 0);
  // The life bars (40 x 4, 118 pixels over the feet): the wolf at
  // (454, 290) lost more than half to the blow; the own unit at (406, 274)
  // lost to the wolf's answer and got some back from the medicine.
  const auto life = [](const std::string& s, int x, int y) {
    return CountNearColour(s, x - 20, y - 118, x + 20, y - 114, 0, 252, 0, 12);
  };
  const auto lost = [](const std::string& s, int x, int y) {
    return CountNearColour(s, x - 20, y - 118, x + 20, y - 114, 106, 0, 0, 12);
  };
  EXPECT_GT(lost(struck, 454, 290), life(struck, 454, 290)) << "the wolf's life";
  EXPECT_GT(life(struck, 454, 290), 0);
  EXPECT_LT(life(struck, 406, 274), 140) << "the wolf struck back";
  // The own gauge, two rows under the own life bar: full by the time the
  // field shows (the own unit on its start cell, (310, 242)); filling again
  // just after the blow, with the own unit at (406, 274); full for the art.
  const auto gauge = [](const std::string& s, int x, int y) {
    return CountNearColour(s, x - 20, y - 113, x + 20, y - 111, 0, 226, 255, 16);
  };
  EXPECT_GT(gauge(battle, 310, 242), 50) << "the own gauge, full";
  EXPECT_GT(gauge(struck, 406, 274), 4) << "filling";
  EXPECT_LT(gauge(struck, 406, 274), 60);
  EXPECT_GT(gauge(art, 406, 274), 60) << "full again";
  EXPECT_GT(life(healed, 406, 274), life(struck, 406, 274) + 10) << "the medicine";
  EXPECT_GT(CountNearColour(bag3, 438, 305, 474, 341, 255, 250, 238, 10), 20) << "its icon";
  // The art's area on the wolf's cell, beside the wolf standing on it.
  EXPECT_GT(CountNearColourInCell(art, 454, 290, 255, 182, 0, 24), 30) << "the art's area";
  EXPECT_GT(CountNearColour(won, 300, 5, 500, 22, 0, 0, 148, 12), 1500) << "the result bar";
  EXPECT_EQ(CountNearColour(back, 300, 5, 500, 22, 0, 0, 148, 12), 0);
  EXPECT_GT(PixelsIn(back, wx - 20, wy - 90, 40, 80, robe), 150) << "the street again";
  // The wolf's loot: a medicine in bag 3's fourth cell, where the town's
  // medicine and then the spare had lain (both taken), with their icon;
  // the inventory stands where the battle left it, 127 and 112 pixels off.
  const std::string& loot = road.Shot("road7-loot.bmp");
  const std::string& townBag = road.Shot("road5-bag3.bmp");
  EXPECT_GT(SameShiftedPixels(loot, townBag, 476, 303, -127, -112), 1500) << "the loot";
}

// Step 8: the system menu's quit and its question; the character files
// hold what the play left (the battle's own button layout, the quick
// buttons' places; the rest as the sample had them); no log holds the
// password.
void Step8TheQuit(RoadRun& road) {
  const std::string& back = road.Shot("road7-back.bmp");
  const std::string& menu = road.Shot("road8-menu.bmp");
  const std::string& quit = road.Shot("road8-quit.bmp");
  EXPECT_GT(ChangedPixels(back, menu, 300, 150, 400, 300), 20000) << "the system menu";
  EXPECT_GT(ChangedPixels(menu, quit, 300, 200, 194, 133), 5000) << "the quit question";
  const fs::path prl = road.dir.path() / "prlfile";
  std::map<std::string, std::string> changed;
  for (const auto& e : fs::directory_iterator(prl)) {
    const std::string name = e.path().filename().string();
    const auto it = road.sampleFiles.find(name);
    const std::string bytes = ReadAll(e.path());
    if (it == road.sampleFiles.end() || it->second != bytes) changed[name] = bytes;
  }
  const std::string id = std::to_string(sampledata::kSampleCharacterId);
  const std::string options = "gn3" + std::string(10 - id.size(), '0') + id + ".prl";
  const std::string layout = "Btn" + id + ".prl";
  ASSERT_EQ(changed.size(), 4u);
  // The options block keeps the chat line's channel the play left: the
  // whisper (1); nothing else of it changed.
  ASSERT_EQ(changed.count(options), 1u);
  std::string expected = road.sampleFiles[options];
  ASSERT_GT(expected.size(), 2u);
  expected[2] = 1;
  EXPECT_EQ(changed[options], expected) << "the options block";
  // The battle's own button layout: 35 records of 8 bytes.
  ASSERT_EQ(changed.count(layout), 1u);
  EXPECT_EQ(changed[layout].size(), 35u * 8u);
  // The quick buttons' places, written at the entry since the sample has
  // none: both where they start, (660, 5) and (710, 5).
  const std::string buttons = "MoneyBtn" + id + ".prl";
  ASSERT_EQ(changed.count(buttons), 1u);
  EXPECT_EQ(changed[buttons], std::string("\x94\x02\0\0\x05\0\0\0\xC6\x02\0\0\x05\0\0\0", 16));
  // The login file: written empty (no account and no password in it).
  ASSERT_EQ(changed.count("login.dat"), 1u);
  EXPECT_EQ(changed["login.dat"], "");
  for (const auto& e : fs::recursive_directory_iterator(road.dir.path() / "log")) {
    if (!e.is_regular_file()) continue;
    const std::string text = ReadAll(e.path());
    EXPECT_EQ(text.find("secret2"), std::string::npos) << e.path();
    EXPECT_EQ(text.find("second2"), std::string::npos) << e.path();
  }
}

// The requests of the player's own doing, field by field, in order.
void TheRequestsInOrder(RoadRun& road) {
  const auto requests = PlayerRequests(road.server.Requests());
  std::vector<std::string> lines;
  for (const auto* r : requests) lines.push_back(r->fields);
  const std::string chat = plat::Utf8ToGbk("大家好，江湖见 hello");
  const std::string whisper = plat::Utf8ToGbk("今晚客栈见");
  // Each line as the server decoded it (the battle's orders by the battle's
  // table of order layouts); the battle request's line up to its seed.
  const std::vector<std::string> want = {
      "1/0 login account=\"veteran\" password=<7 bytes> version=\"1.0.0.0\"",
      "24 entry fixed-a=204143 entry-byte=14 fixed-b=500417 token=215807",
      "25/1 enter-game role-name=\"\"",
      "114 scene-ready",
      // Round the hedge in three legs, each as the throttle lets it go.
      // The first walk after the scene is ready carries distance 0; each
      // later one the own man's travel since the one before, truncated.
      "6 walk from-x=700 from-y=610 to-x=630 to-y=690 distance=0 check=ok",
      "6 walk from-x=630 from-y=690 to-x=610 to-y=670 distance=106 check=ok",  // 70, 80
      "6 walk from-x=589 from-y=629 to-x=580 to-y=620 distance=73 check=ok",  // 41, 61
      // Onto the crier's spot; his talk asks the server nothing.
      "6 walk from-x=580 from-y=620 to-x=616 to-y=610 distance=12 check=ok extra=2",  // 9, 9
      "15 pick-up item=23001 value=0 grade=200 x=520 y=620 check=ok",
      "22/6 unequip",
      "21/6 equip first=11001 second=1 item-byte=90",
      "11 use-item item=32201 second=0 slot=200 count=1 serial=1 check=ok target=0",
      "2/1 channel-chat links=0 text=\"" + chat + "\"",
      "3 whisper target=30002 links=0 text=\"" + whisper + "\"",
      "122 map-opened",
      "114 scene-ready",
      // The waiter's shop (store 1): one bun at its price; the goods asked
      // for again once it is bought.
      "9 open-store store=1 serial=2 check=ok",
      "10 store-trade-second items=hex:19 79 00 00 05 00 00 00",
      "43 store-refresh",
      // The waiter's door effect into the inn (cell 20, 19), the walk onto
      // the innkeeper's spot as the throttle lets it go, the inn door's
      // effect back to the town (cell 52, 30), and the server's placing on
      // the high street again.
      "93 change-map map=3309 x=410 y=390 direction=0 serial=7 check=ok",
      "114 scene-ready",
      "6 walk from-x=410 from-y=390 to-x=410 to-y=310 distance=0 check=ok",
      "6 walk from-x=410 from-y=310 to-x=430 to-y=290 distance=80 check=ok",  // 0, 80
      "6 walk from-x=430 from-y=240 to-x=430 to-y=210 distance=72 check=ok",  // 20, 70
      "6 walk from-x=400 from-y=190 to-x=400 to-y=190 distance=58 check=ok extra=2",  // 30, 50
      "93 change-map map=3300 x=1050 y=610 direction=0 serial=9 check=ok",
      "114 scene-ready",
      "114 scene-ready",
      // The penned wolf's event (24) reports its fight effect (26), whose
      // battle asks for the element scene's ground; the wolf's map object
      // is not a monster object, so no monster target. The seed (value-b)
      // is the client's random number.
      "111 event-value sum=ok map=3300 serial=11 event=24 check=ok value=26",
      "48 battle target=0 p1=1 p2=0 p3=1 p4=1 p5=0 kind=0 value-a=330000 value-b=",
      "227 start-cell seq=1 flag=0 unit=0 major=20 minor=16 check=ok",
      "218/28 unknown, 17 bytes",
      "211 own-move seq=2 flag=0 unit=0 major=20 minor=18 check=ok",
      // The blow with the blade now worn, the medicine at the own cell, the
      // blade's art from the own cell at the wolf.
      "215 action seq=3 flag=0 unit=0 actionCode=801201 artLevel=0 actionMajor=20 actionMinor=19 "
      "targetMajor=20 targetMinor=19 check=ok",
      "215 action seq=4 flag=0 unit=0 actionCode=801001 artLevel=" +
          std::to_string(testserver::MakeSampleRole(0).Attributes.Skills[9].Level) +
          " actionMajor=20 actionMinor=18 targetMajor=20 targetMinor=18 check=ok",
      "215 action seq=5 flag=0 unit=0 actionCode=" +
          std::to_string((testserver::kSampleEquippedArt0 + 11) * 100 + 1) +
          " artLevel=0 actionMajor=20 actionMinor=18 "
          "targetMajor=20 targetMinor=19 check=ok",
      "223 hit-moment seq=6 flag=0 unit=0 check=ok",
      "229 outcome-alone seq=7 flag=0 unit=0 result=222 check=ok",
      "5 logout",
  };
  ASSERT_EQ(lines.size(), want.size()) << RoadTrace(road.dir.path(), road.server);
  constexpr size_t kBattleRequest = 29;
  for (size_t i = 0; i < want.size(); ++i) {
    const bool whole = i != kBattleRequest;
    if (whole)
      EXPECT_EQ(lines[i], want[i]) << "request " << i;
    else
      EXPECT_EQ(lines[i].substr(0, want[i].size()), want[i]) << "request " << i;
  }
  EXPECT_NE(lines[kBattleRequest].find(" word-a=0 word-b=26 serial=15 check=ok"), std::string::npos)
      << lines[kBattleRequest];
  // The NPC report at the start (not in the order table: its length
  // follows its units) went out once, and the server verified its sum.
  EXPECT_EQ(road.server.NpcReportsVerified, 1);
}

}  // namespace

TEST(WorldRoadE2E, APlayersFirstHour) {
  RoadRun road;
  ASSERT_EQ(road.status, 0) << RoadTrace(road.dir.path(), road.server);
  EXPECT_EQ(ReadAll(LogFile(road.dir.path(), "ErrorLog_")), "");
  // Every request the road sends is one the server reads whole.
  for (const auto& r : road.server.Requests())
    EXPECT_EQ(r.fields.find(" malformed, "), std::string::npos) << r.fields;
  for (const RoadShot& s : ShotsOf(testserver::WorldRoadScript()))
    ASSERT_EQ(road.shots.count(s.file), 1u) << s.file << "\n"
                                            << RoadTrace(road.dir.path(), road.server);
  {
    SCOPED_TRACE("step 1");
    Step1TheTownWithTheOwnManAndTheControlBar(road);
  }
  {
    SCOPED_TRACE("step 2");
    Step2TheWalkersMoveAndTheGroundItemLies(road);
  }
  {
    SCOPED_TRACE("step 3");
    Step3TheWalkRoundTheHedge(road);
  }
  {
    SCOPED_TRACE("step 4");
    Step4TheCriersTalkAndAChoice(road);
  }
  {
    SCOPED_TRACE("step 4's shop");
    Step4TheWaitersShop(road);
  }
  {
    SCOPED_TRACE("step 4 on the high street");
    Step4TheWaiterTheInnAndBack(road);
  }
  {
    SCOPED_TRACE("step 5");
    Step5TheItems(road);
  }
  {
    SCOPED_TRACE("step 6");
    Step6ChatAndTheWorldMap(road);
  }
  {
    SCOPED_TRACE("step 7");
    Step7TheBattle(road);
  }
  {
    SCOPED_TRACE("step 8");
    Step8TheQuit(road);
  }
  {
    SCOPED_TRACE("the requests");
    TheRequestsInOrder(road);
  }
}
