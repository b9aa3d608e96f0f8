#pragma once
// The NPC dialogue window: a large picture frame with the partner's
// portrait, the speaker's name under it, one page of text at a time with a
// next-page arrow, and for a question up to six numbered answers. It serves
// plain talks whose pages alternate between the player and the partner,
// scripted scenes whose lines name their speaker, and questions whose
// chosen answer goes to a callback. Closing it ends the scene effect that
// waits for it (the queue's waiting head) and frees the event runner.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "scene/effect_queue.h"
#include "world/world_services.h"

class Tqel_Button;

class Tqel_TalkForm : public Tqel_Form, public TTalkWindowService {
 public:
  static constexpr int32_t kMaxLines = 64;
  static constexpr int32_t kMaxAnswers = 6;
  static constexpr size_t kMaxLineBytes = 250;
  // FPortrait and FSpriteCode without a portrait picture.
  static constexpr int32_t kDrawFigure = -1;  // draw the NPC's figure instead
  static constexpr int32_t kNotAnNpc = -2;    // the partner is not an NPC

  Tqel_TalkForm();
  ~Tqel_TalkForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Chooses the answer under the point (screen coordinates).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // --- filling
  // Empties the answers, the name and every line; keeps the answer
  // rectangles, the speaker mode, the answer callback and the portrait.
  void Clear() override;
  void SetNpcName(const std::string& name) override;
  // The partner: no object (draws nothing in the portrait box), an NPC
  // with its portrait number (0: none, its figure is drawn) and sprite, or
  // an object that is not an NPC (the player's own portrait shows).
  void SetNoPartner();
  void SetNpcPartner(uint16_t portraitNumber, int32_t spriteCode);
  void SetNonNpcPartner();
  // Portrait and figure of an NPC table record by its code; a code absent
  // from the table takes record 0.
  void SetSpeakerPortrait(int32_t code);
  // Line 0 (the first page, or a question's text).
  void SetText(const std::string& text) override;
  // Answer i (0..5): its rectangle below answer i-1, 15 pixels a row of
  // 40 bytes. Indexes outside 0..5 are ignored.
  void SetAnswer(int32_t i, const std::string& text);
  void SetAnswerCount(int32_t n);
  void SetAnswers(const std::vector<std::string>& answers) override;

  // --- showing (modal)
  void ShowLines(const std::vector<std::string>& texts);
  // Every line names its speaker (an NPC code, 0 the player); the caller
  // sets FSpeakerMode first. Shows nothing without speakers.
  void ShowSpeakers(const std::vector<int32_t>& speakers, const std::vector<std::string>& texts);
  // A question: line 0 and the answers; shows at once.
  void ShowDialog(std::function<void(int32_t)> onAnswer);

  // --- paging and answering
  void NextPage();
  void ResetPage();
  void UpdateAnswerHover(int32_t mouseX, int32_t mouseY);

  // --- what the scene effect queue asks (see scene/effect_queue.h)
  void SetSpeaker(int32_t npcCode) override;
  void SetPages(const std::vector<std::string>& pages) override;
  void SetConversation(const std::vector<int32_t>& speakers,
                       const std::vector<std::string>& lines) override;
  std::string KeptText() const override { return FLines[0]; }
  bool ShowDialog(uint32_t token, std::function<void(int32_t)> onAnswer) override;

  // Who speaks on the line shown now.
  enum class TSpeaker { Npc, Partner, Player };
  TSpeaker CurrentSpeaker() const;
  int32_t SpeakerAt(int32_t line) const;

  int32_t FPortrait = kDrawFigure;
  int32_t FSpriteCode = kDrawFigure;
  uint8_t FResetPending = 0;
  uint8_t FAnswerMode = 0;
  std::string FSpeakerName;
  std::array<std::string, kMaxAnswers> FAnswerTexts;
  std::array<TRect, kMaxAnswers> FAnswerRects{};
  std::array<uint16_t, kMaxAnswers> FAnswerColors{};
  int32_t FAnswerCount = 0;
  int32_t FLineIndex = 0;
  int32_t FLineCount = 0;
  std::function<void(int32_t)> FOnAnswer;
  int32_t FNameX = 0, FNameY = 0;
  std::array<std::string, kMaxLines> FLines;
  Tqel_Button* FUpperNextButton = nullptr;
  Tqel_Button* FLowerNextButton = nullptr;
  int32_t FChosenAnswer = -1;
  uint8_t FSpeakerMode = 0;
  std::vector<int32_t> FSpeakers;
  std::vector<std::string> FSpeakerTexts;

  // The scene effect the shown talk belongs to (0: none).
  uint32_t FToken = 0;

 private:
  enum class TPending { Question, Lines, Speakers };
  void ShowModal(bool queued);
  void CloseTalk();
  void ShowArrowFor(int32_t line);
  void DrawPortrait(TSpeaker speaker);
  void DrawOwnPortrait();
  void DrawSpeakerName(TSpeaker speaker);
  void DrawPageText(TSpeaker speaker);
  void DrawAnswers();
  TPending FPending = TPending::Question;
  std::vector<std::string> FPendingLines;
  ServiceSlot<TTalkWindowService> FSlot{qel_TalkWindowService, this};
};

// The bytes of text up to max, cut before a double-byte character that
// would not fit.
std::string CutGbkText(const std::string& text, size_t max);

extern Tqel_TalkForm* qel_TalkForm;
// The game stage's dialogue window, registered with the window manager.
void BuildTalkForm();
void FreeTalkForm();

class Tqel_StageCtrl;
class TNetMsgReader;
// Server message 94: the whole body is the dialogue window's first line.
void HandleNpcText(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
