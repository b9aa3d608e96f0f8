// The client's own start-up, stage changes and shutdown in this process, on
// a headless display and a stepped clock, against the in-process test
// server: the game stage it enters answers the cursor questions of the
// input routing, applies the enter record and keeps its notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/fs.h"
#include "tests/support/sample_data.h"
#include "scene/scene_ctrl.h"
#include "testserver/population.h"
#include "testserver/testserver.h"
#include "testserver/wear_script.h"
#include "tests/support/temp_dir.h"
#include "windows/chat/note_form.h"
#include "world/man/children.h"
#include "world/man/man.h"
#include "world/man/man_labels.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

class RunningClient : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::CopySampleData(dir_.path());
    plat::SetExeFolderForTest(dir_.str());
    InitResourcePaths();
    qel_FullScreen = false;
    qel_GMMode = false;
    qel_ShowContract = false;
    ASSERT_TRUE(server_.Start(0));
    form_ = std::make_unique<TForm1>(
        [this](plat::WindowMode, std::string&) {
          auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
          display_ = d.get();
          return d;
        },
        [this] { return clock_; });
    ASSERT_EQ(
        form_->FormCreate({"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server_.Port())}),
        TStartResult::Running);
  }
  void TearDown() override {
    // A set-up that failed part way (a full disk, a busy port) leaves no form.
    if (form_) form_->FormDestroy();
    form_.reset();
    plat::SetExeFolderForTest("");
  }
  void Frame() {
    server_.Poll(0);
    std::vector<plat::InputEvent> events;
    display_->PumpEvents(events);
    form_->DXTimer1Timer(events);
    server_.Poll(0);
    clock_ += 20;
  }
  template <typename Pred>
  bool RunUntil(Pred done, int frames = 2000) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  void Mouse(plat::InputEvent::Kind kind, int x, int y) {
    plat::InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = 1;  // left
    display_->QueueEvent(e);
  }
  // The returning player's road into the game stage: a key past the news
  // picture, then the login form's account and password.
  void EnterTheGame() {
    plat::InputEvent key;
    key.kind = plat::InputEvent::Kind::KeyDown;
    key.key = ' ';
    display_->QueueEvent(key);
    ASSERT_TRUE(RunUntil([] { return qel_StageCtrl->Stage() == kStageLogin; }));
    qel_StageCtrl->ConnectServer("veteran", "secret2");
    ASSERT_TRUE(RunUntil([] { return qel_StageCtrl->Stage() == kStageGame && qel_Mans; }));
    ASSERT_TRUE(RunUntil([] { return !qel_Mans->MyRole->GetName().empty(); }));
  }

  testsupport::TempDir dir_;
  testserver::TestServer server_{testserver::Scenario::Accounts};
  std::unique_ptr<TForm1> form_;
  plat::HeadlessDisplay* display_ = nullptr;
  uint32_t clock_ = 432000;
};

TEST_F(RunningClient, TheGameStageAppliesTheEnterRecordAndAPickEndsWithALeftPress) {
  EnterTheGame();
  // The enter record reached the own man and the scene.
  EXPECT_EQ(qel_Mans->MyRole->GetName(), plat::Utf8ToGbk("云中客"));
  ASSERT_NE(qel_SceneCtrl, nullptr);
  EXPECT_NE(qel_SceneCtrl->FMapNo, 0);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, qel_Mans->MyRole->NowMap);

  // A feature arms a pick; the player's left press on the map completes it.
  ASSERT_NE(qel_Cursor, nullptr);
  ASSERT_NE(qel_Cursor->Host, nullptr);
  int picked = 0;
  qel_Cursor->BeginPickTarget([&] { ++picked; });
  Mouse(plat::InputEvent::Kind::MouseMove, 400, 300);
  Mouse(plat::InputEvent::Kind::MouseDown, 400, 300);
  Mouse(plat::InputEvent::Kind::MouseUp, 400, 300);
  Frame();
  EXPECT_EQ(picked, 1);
  EXPECT_FALSE(qel_Cursor->PickArmed);
}

TEST_F(RunningClient, ARefusedPasswordChangeShowsItsNotice) {
  EnterTheGame();
  server_.SendToClient(22, std::string(1, '\0'));
  const std::string refused = plat::Utf8ToGbk("更改密码失败");
  auto shown = [&] {
    for (const auto& n : qel_NoteForm->FNotices)
      if (n.first == refused) return true;
    return false;
  };
  ASSERT_NE(qel_NoteForm, nullptr);
  EXPECT_TRUE(RunUntil(shown, 50));
}

// The test server's ageing and wear script: the tonic it hands over expires
// on the third day, the worn weapon warns at grade 3 and breaks, and the
// weapon's slot is empty afterwards.
TEST_F(RunningClient, TheServersAgeingScriptExpiresTheTonicAndBreaksTheWeapon) {
  server_.WearScript = true;
  EnterTheGame();
  ASSERT_NE(qel_NoteForm, nullptr);
  const std::string expected[] = {plat::Utf8ToGbk("人参汤损坏"), plat::Utf8ToGbk("!$*!"),
                                  plat::Utf8ToGbk(" 快要损坏")};
  std::vector<std::string> seen;
  auto allSeen = [&] {
    for (const auto& n : qel_NoteForm->FNotices) seen.push_back(n.first);
    for (const std::string& e : expected) {
      bool found = false;
      for (const std::string& s : seen) found = found || s.find(e) != std::string::npos;
      if (!found) return false;
    }
    return true;
  };
  EXPECT_TRUE(RunUntil(allSeen, 200));
  ASSERT_NE(qel_Role1, nullptr);
  EXPECT_EQ(qel_Role1->FWorn[6].ItemCode, 0) << "the weapon broke";
  // The chat log has the warning and the break outside battle.
  int chatLines = 0;
  for (const std::string& m : qel_NoteForm->FMessages)
    chatLines += m.find(plat::Utf8ToGbk(" 快要损坏")) != std::string::npos ||
                 m.ends_with(plat::Utf8ToGbk("损坏"));
  EXPECT_GE(chatLines, 2);
}

// The test server's sect-home script: in the town the server has the
// client end what the role is doing (request 160/25 comes back), turns the
// switch of the role's sect 15 on and sends the role to the sect's home
// grounds, where scene ready asks for the sect's equipment, once.
TEST_F(RunningClient, OnTheSectsHomeGroundsTheClientAsksForTheSectsEquipment) {
  server_.SectHome = true;
  EnterTheGame();
  auto times = [&](const std::string& body) {
    int n = 0;
    for (const testserver::LoggedRequest& r : server_.Requests()) n += r.body == body;
    return n;
  };
  const std::string cancelled{'\xA0', '\x19'};
  const std::string lend{'\x9B', '\x09', '\x0F', '\x00'};
  EXPECT_TRUE(RunUntil([&] { return times(lend) > 0; }, 300));
  ASSERT_NE(qel_SceneCtrl, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, testserver::kSectHomeMap);
  EXPECT_EQ(times(cancelled), 1);
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(times(lend), 1) << "one scene ready, one request";
}

// The names over the town's plaza at a returning player's entry: his
// settings show every man's labels, and each figure in view (the men with
// their label stacks, the children with their names, the NPCs) keeps its
// texts clear of every other figure's, so that a player can read them.
struct LabelBox {
  std::string Owner;  // UTF-8, for the failure message
  int32_t Left, Top, Right, Bottom;
  std::string Text;
};

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

LabelBox TextBox(const std::string& owner, int32_t x, int32_t y, const std::string& text,
                 uint8_t style) {
  return {
      owner, x, y, x + Tqel_Chinese::TextWidthSmall(text, style), y + 15, plat::GbkToUtf8(text)};
}

// Every label drawn over a figure of the frame's draw list, by figure.
std::vector<std::vector<LabelBox>> LabelsOfTheDrawList() {
  std::vector<std::vector<LabelBox>> figures;
  const int32_t vx = qel_MapCtrl->FViewX, vy = qel_MapCtrl->FViewY;
  for (int k = 0; k < qel_MapCtrl->FDrawCount; ++k) {
    const DrawItem& d = qel_MapCtrl->FDrawItems[k];
    std::vector<LabelBox> boxes;
    if (d.objectClass == TMapObjectClass::Man) {
      const Tqel_Man& m = *static_cast<const Tqel_Man*>(d.object);
      if (m.FHidden || m.FCartID != 0 || m.FBoatID != 0 || m.FState == 14) continue;
      const std::string owner = plat::GbkToUtf8(m.GetName());
      for (const TManLabelLine& line : BuildLabelLines(m, m.FX - vx, m.FY - vy)) {
        if (line.Picture < 0) {
          if (!line.Text.empty())
            boxes.push_back(TextBox(owner, line.X, line.Y, line.Text, line.Style));
          continue;
        }
        const int32_t slot = qel_CachePicDB ? qel_CachePicDB->Touch(line.Picture) : -1;
        if (slot < 0) continue;
        const UiPicSlot& pic = qel_CachePicDB->FSlots[static_cast<size_t>(slot)];
        boxes.push_back(
            {owner, line.X, line.Y, line.X + pic.Width, line.Y + pic.Height, "(picture)"});
      }
    } else if (d.objectClass == TMapObjectClass::ChildMan) {
      const TMorv_ChildMan& c = *static_cast<const TMorv_ChildMan*>(d.object);
      if (c.FCartID != 0) continue;
      const std::string owner = plat::GbkToUtf8(c.FName);
      const std::string title = c.FTitle != 0 ? LifeSkillTitleText(c.FTitle) : std::string();
      if (!title.empty())
        boxes.push_back(TextBox(owner, c.FX - vx - 40, c.FY - vy - 118, title, 0));
      boxes.push_back(
          TextBox(owner, c.FX - vx - 40, c.FY - vy - (title.empty() ? 90 : 72), c.FName, 0));
    } else if (d.objectClass == TMapObjectClass::Npc) {
      const Tqel_NPC& n = *static_cast<const Tqel_NPC*>(d.object);
      const std::string owner = plat::GbkToUtf8(n.FName);
      boxes.push_back(TextBox(owner, n.FX - vx - 40, n.FY - vy - 82, n.FName, 0));
    }
    if (!boxes.empty()) figures.push_back(std::move(boxes));
  }
  return figures;
}

TEST_F(RunningClient, AtTheEntryTheNamesOverThePlazaDoNotOverlap) {
  server_.Walkers = false;  // the walkers stand at their entry points
  // As in the demo: a marked townsman, one in costume, and two townsmen in
  // the own role's team.
  server_.ManOverlays = true;
  server_.Team = true;
  EnterTheGame();
  ASSERT_NE(qel_MapViewOptions, nullptr);
  ASSERT_NE(qel_MapViewOptions->OptionByte(kOptionNameLabels), 0)
      << "the returning player's settings show the names";
  // The town's men, its children and the own son have all come in view.
  const size_t expected = testserver::TownPopulation().size() + 1;
  auto inView = [](TMapObjectClass kind) {
    size_t n = 0;
    for (int k = 0; k < qel_MapCtrl->FDrawCount; ++k)
      n += qel_MapCtrl->FDrawItems[k].objectClass == kind;
    return n;
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        return qel_MapCtrl && inView(TMapObjectClass::Man) >= expected &&
               inView(TMapObjectClass::ChildMan) >= testserver::TownChildren().size() + 1;
      },
      400));
  auto check = [](const char* when) {
    const auto figures = LabelsOfTheDrawList();
    // The stacks that crowd the plaza are all there.
    for (const char* name : {"云中客", "小宝", "铁匠王五", "李小萍", "王小花", "说书张三"}) {
      bool seen = false;
      for (const auto& f : figures) seen = seen || f.front().Owner == name;
      EXPECT_TRUE(seen) << name << " has labels in view " << when;
    }
    for (size_t i = 0; i < figures.size(); ++i)
      for (size_t j = i + 1; j < figures.size(); ++j)
        for (const LabelBox& a : figures[i])
          for (const LabelBox& b : figures[j])
            EXPECT_FALSE(Overlap(a, b))
                << when << ": " << a.Owner << " \"" << a.Text << "\" (" << a.Left << ", " << a.Top
                << ") runs into " << b.Owner << " \"" << b.Text << "\" (" << b.Left << ", " << b.Top
                << ")";
  };
  check("as the figures come in");
  // The titles and ranks that later lists add widen the stacks.
  RunUntil([] { return false; }, 150);
  check("three seconds later");
}

}  // namespace
