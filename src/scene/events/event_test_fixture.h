#pragma once
// The map events on a small real game scene: the sample town's archives in a
// temporary data folder, a scene controller with its managers, the own man
// on the town, the requests the runner queues, the notices it adds, the talk
// window it fills and the log lines it writes.
#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/fixture_sets.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "scene/effect_queue.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace eventtest {

constexpr uint32_t kEventTestNow = 9000000;
constexpr int32_t kEventOwnId = 54321;

class EventStageHost : public TSceneStageHost {
 public:
  std::string AccountName() const override { return "tester"; }
};

class EventNotices : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t kind) override {
    lines.push_back(text);
    kinds.push_back(kind);
  }
  // A log that shows nothing: every line it was given still waits.
  bool NoticeWaiting(const std::string& text) const override {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  std::vector<std::string> lines;
  std::vector<uint8_t> kinds;

 private:
  ServiceSlot<TNoticeLogService> FSlot{qel_NoticeLogService, this};
};

// A talk window that keeps what it was given and answers when told.
class EventTalkWindow : public TTalkWindowService {
 public:
  void Clear() override {
    ++clears;
    pages.clear();
    answers.clear();
    text.clear();
  }
  void SetNpcName(const std::string& n) override { name = n; }
  void SetSpeaker(int32_t npcKind) override { speaker = npcKind; }
  void SetPages(const std::vector<std::string>& p) override { pages = p; }
  void SetText(const std::string& t) override { text = t; }
  void SetAnswers(const std::vector<std::string>& a) override { answers = a; }
  void SetConversation(const std::vector<int32_t>& s, const std::vector<std::string>& l) override {
    speakers = s;
    pages = l;
  }
  std::string KeptText() const override { return kept; }
  bool ShowDialog(uint32_t t, std::function<void(int32_t)> a) override {
    token = t;
    onAnswer = std::move(a);
    ++shows;
    return true;
  }
  // The window's two ends: an answer (callback first), or the last page.
  void Answer(int32_t index) {
    auto a = std::move(onAnswer);
    onAnswer = nullptr;
    if (a) a(index);
    Close();
  }
  void Close() {
    if (Pelk_Event) Pelk_Event->CloseFight = false;
    if (qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
  }
  int clears = 0, shows = 0;
  int32_t speaker = -1;
  std::string name, text, kept;
  std::vector<std::string> pages, answers;
  std::vector<int32_t> speakers;
  uint32_t token = 0;
  std::function<void(int32_t)> onAnswer;

 private:
  ServiceSlot<TTalkWindowService> FSlot{qel_TalkWindowService, this};
};

class EventFixture : public ::testing::Test {
 public:
  void SetUp() override {
    savedNow = qel_NowTime;
    qel_NowTime = kEventTestNow;
    savedPath = qel_SharePath;
    qel_SharePath = dir.str();
    plat::CreateDir(dir.str() + "pic");
    plat::CreateDir(dir.str() + "dat");
    WriteArchives();
    savedMenu = qel_MenuHandler;
    qel_MenuHandler = &menu;
    stage = std::make_unique<Tqel_StageCtrl>();
    savedSender = qel_MsgSender;
    qel_MsgSender = &sender;
    savedScene = qel_SceneCtrl;
    scene = std::make_unique<Tqel_SceneCtrl>();
    qel_SceneCtrl = scene.get();
    scene->FStageHost = std::make_unique<EventStageHost>();
    scene->CreateManagers(kEventOwnId);
    Own().NowMap = 3300;
    scene->EnterScene(3300);
    scene->FWaitSceneReady = false;
    Sent();
  }
  void TearDown() override {
    scene->FreeManagers();
    scene.reset();
    qel_SceneCtrl = savedScene;
    // The stage frees the request builder it finds: not the test's.
    qel_MsgSender = nullptr;
    stage.reset();
    qel_MenuHandler = savedMenu;
    qel_MsgSender = savedSender;
    qel_SharePath = savedPath;
    qel_NowTime = savedNow;
  }
  // The sample archives; a test may write its own afterwards.
  // The archives come from one copy written for the whole test program
  // (tests/support/sample_data.h): written for each test they took most of
  // its time under the sanitizers.
  virtual void WriteArchives() {
    testsupport::CopyWrittenSet("event_scene", &sampledata::WriteEventSceneSet, dir.path());
  }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }
  TPelk_EventPack& Pack() { return *Pelk_Event; }
  TPelk_objArray& Objects() { return *Pelk_ObjArray; }
  void StandAt(int32_t x, int32_t y) {
    Own().SetX(x);
    Own().SetY(y);
  }
  // Requests queued since the last call, their code bytes only.
  std::vector<int> SentCodes() {
    std::vector<int> out;
    for (const std::string& b : Sent()) out.push_back(static_cast<uint8_t>(b[0]));
    return out;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out(link.FPriorityQueue.begin(), link.FPriorityQueue.end());
    out.insert(out.end(), link.FNormalQueue.begin(), link.FNormalQueue.end());
    link.FNormalQueue.clear();
    link.FPriorityQueue.clear();
    return out;
  }
  // Runs f and returns what it wrote to the logs (standard error before the
  // program's logs exist).
  template <typename F>
  std::string Logged(F f) {
    TFileLog* savedLog = qel_Log;
    TFileLog* savedErrors = qel_ErrorLog;
    qel_Log = nullptr;
    qel_ErrorLog = nullptr;
    ::testing::internal::CaptureStderr();
    f();
    std::string out = ::testing::internal::GetCapturedStderr();
    qel_Log = savedLog;
    qel_ErrorLog = savedErrors;
    return out;
  }

  testsupport::TempDir dir;
  std::string savedPath;
  uint32_t savedNow = 0;
  Tqel_Commute link;
  Tqel_MsgSender sender{link};
  Tqel_MsgSender* savedSender = nullptr;
  Tqel_SceneCtrl* savedScene = nullptr;
  Tqel_MenuHandler menu;
  Tqel_MenuHandler* savedMenu = nullptr;
  std::unique_ptr<Tqel_StageCtrl> stage;
  std::unique_ptr<Tqel_SceneCtrl> scene;
  EventNotices notices;
  EventTalkWindow talk;
};

}  // namespace eventtest
