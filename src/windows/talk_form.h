#pragma once
// The NPC dialogue window: the pages of a talk text, a question with
// numbered answers, or lines of a conversation, with the speaker's name
// above them. The scene effect queue fills it and waits; paging past the
// last page or choosing an answer ends the wait (it drops the queue's
// waiting head).
//
// SEAM: the portrait, the framed look and the keyboard choice come with the
// shared game dialogs; this window shows the texts on a plain panel and
// takes clicks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/qel_form.h"
#include "scene/effect_queue.h"
#include "world/world_services.h"

class Tqel_TalkForm : public Tqel_Form, public TTalkWindowService {
 public:
  Tqel_TalkForm();
  ~Tqel_TalkForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // A click on an answer chooses it; anywhere else it turns the page.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // --- TTalkWindowService
  void Clear() override;
  void SetNpcName(const std::string& name) override { FName = name; }
  void SetSpeaker(int32_t npcKind) override { FSpeakerKind = npcKind; }
  void SetPages(const std::vector<std::string>& pages) override;
  void SetText(const std::string& text) override;
  void SetAnswers(const std::vector<std::string>& answers) override { FAnswers = answers; }
  void SetConversation(const std::vector<int32_t>& speakers,
                       const std::vector<std::string>& lines) override;
  std::string KeptText() const override { return FKeptText; }
  bool ShowDialog(uint32_t token, std::function<void(int32_t)> onAnswer) override;

  // The answer a click at screen row y chooses; -1 for none.
  int32_t AnswerAt(int32_t y) const;
  void Choose(int32_t index);
  void NextPage();

  std::string FName;
  int32_t FSpeakerKind = 0;
  std::vector<std::string> FPages;
  std::vector<int32_t> FSpeakers;
  size_t FPage = 0;
  std::vector<std::string> FAnswers;
  std::string FKeptText;
  uint32_t FToken = 0;
  bool FShowing = false;
  std::function<void(int32_t)> FOnAnswer;

 private:
  void Finish();
  ServiceSlot<TTalkWindowService> FSlot{qel_TalkWindowService, this};
};

extern Tqel_TalkForm* qel_TalkForm;
// The game stage's dialogue window, registered with the window manager.
void BuildTalkForm();
void FreeTalkForm();
