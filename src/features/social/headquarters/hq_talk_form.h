#pragma once
// The dialogue of the headquarters keeper, the siege and practice-battle
// NPCs and the inn keeper: a portrait with the speaker's name, a greeting
// and numbered answer lines. A click on an answer line acts on it (the
// siege times, joining a siege, the practice battle, resting, calling the
// merchant); a click beside the lines keeps the answer picked before,
// which the keeper's dialogue raises on each click. The window is modal
// while open and exists at most once; an opener finding it open does
// nothing (the roadside encounter refills it instead).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class Tqel_Button;

// The talk kinds of the headquarters and the inn.
enum class THqTalk : uint8_t {
  SiegeQuery = 1,      // the keeper, to an organisation's leader
  JoinSiege = 2,       // the siege has begun: attackers, defenders, watchers
  PracticeBattle = 3,  // the special sect battle runs
  Battlefield = 4,     // a notice about the practice battlefield
  InnKeeper = 5,       // the inn keeper item's merchant
  // 6..16: the roadside encounters 1..11; 17..40: the event chapters.
};

constexpr int kFirstEncounterKind = 6, kLastEncounterKind = 16;
constexpr int kFirstChapterKind = 17, kLastChapterKind = 40;
// The chapter kind of a stage of event 1..10, 0 when either is out of
// range.
int ChapterKind(uint8_t stage, uint8_t event);

class TMorv_NpcTalk : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kLineX = 203, kLineRight = 551, kHoverRight = 503;
  static constexpr int32_t kFirstLineY = 230, kLinePitch = 18;
  static constexpr uint16_t kInnMerchantNpc = 39014;
  static constexpr uint16_t kInnKeeperItem = 58204;

  TMorv_NpcTalk();
  ~TMorv_NpcTalk() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static constexpr uint32_t kEncounterMs = 300000, kChapterMs = 180000;
  static constexpr uint16_t kEncounterOpponent = 14015;

  // values: the talk kind, then the NPC that speaks (the clicked NPC).
  void OpenWith(const int32_t* values, size_t count) override;
  // Keeps the text and the value, fills the greeting and the lines by the
  // kind, sets the speaker; focus and modal.
  void ShowTalk(const std::string& text, uint8_t value);
  void CloseTalk();
  void ArrowClick();
  // The line under a window point (x, y relative to the window) within
  // x 203..right, -1 when none.
  int32_t LineAt(int32_t x, int32_t y, int32_t right) const;
  // The own organisation owns the headquarters the keeper stands for.
  static bool IsOwnHQ();
  int KindNo() const { return static_cast<int>(FKind); }
  bool IsEncounter() const {
    return KindNo() >= kFirstEncounterKind && KindNo() <= kLastEncounterKind;
  }
  bool IsChapter() const { return KindNo() >= kFirstChapterKind && KindNo() <= kLastChapterKind; }
  // The encounter's battle: the opponent's two records from the battle
  // backgrounds' archive (kept as they were when missing), then the request.
  void StartEncounterBattle();
  // Closes the window when its time ran out (the chapters' timeout request
  // first). True when it closed.
  bool CheckTimer();

  THqTalk FKind = THqTalk::SiegeQuery;
  std::string FText;
  uint8_t FValue = 0;
  std::string FGreeting;
  std::vector<std::string> FLines;
  int32_t FSelected = -1;
  int32_t FPortrait = -1;
  int32_t FFigure = 0;
  int32_t FSpeakerNpc = 0;
  std::string FSpeakerName;
  Tqel_Button* FArrow = nullptr;
  bool FTimerOn = false;
  uint32_t FTimerStart = 0;

 private:
  void SetSpeaker(int32_t npcId);
  void Answer(int32_t answer);
  void AnswerSiegeQuery(int32_t answer);
  void AnswerJoinSiege(int32_t answer);
  void AnswerPractice(int32_t answer);
  void AnswerInnKeeper(int32_t answer);
  void BuyAnswer(bool yes);
  // The encounters and chapters (hq_talk_events.cpp).
  void ShowEventTalk();
  void SetEventSpeaker();
  void AnswerEncounter(int32_t answer);
  void NextChapterLine();
  void PaintEventTalk();
};

extern TMorv_NpcTalk* Morv_NpcTalk1;
// The NPC the player last talked to about the headquarters (the keeper's
// click), whose portrait the server-opened dialogues show.
extern int32_t qel_HqTalkNpc;

// The talk of the kind unless one is open; null when none was opened.
TMorv_NpcTalk* OpenNpcTalk(THqTalk kind, int32_t npcId);
void FreeNpcTalk();
