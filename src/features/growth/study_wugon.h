#pragma once
// The basic-skill study window: what a teacher offers on the left (with its
// highest level), what the role has learned on the right (level and
// proficiency). A double click on an offered row studies one point, a
// right click asks how many; the server answers each request with the
// study reply (message 104), which the window applies to itself and to the
// role. Teachers: 0 an NPC, 1 a master (another player), 2 a transcript.
// One window at a time, reached through Morv_StudyWugon1, modal while open.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

// One subject of a list: its list id (8014 and 8015 exchanged), name,
// level (the offered maximum on the left) and proficiency.
struct TStudyRow {
  uint16_t Id = 0;
  std::string Name;
  int32_t Level = 0;
  int32_t Proficiency = 0;
};

class TMorv_StudyWugon : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 8;
  static constexpr int32_t kThumbMin = 177;
  static constexpr uint32_t kRequestGapMs = 500;
  static constexpr uint32_t kCloseWaitMs = 5000;
  static constexpr uint32_t kMeditationMs = 60000;
  // The quick point-spend state lasts 8 minutes and spends at least 1000.
  static constexpr uint32_t kQuickModeMs = 480000;
  static constexpr int32_t kQuickMinPoints = 1000;

  TMorv_StudyWugon();
  ~TMorv_StudyWugon() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FillSkillList(uint8_t master);
  void ApplyStudyReply(const std::string& text);
  void CloseForm();
  void StudyPoints(bool ok, int32_t points);
  void Tick();
  void ScrollOfferUp();
  void ScrollOfferDown();
  void ScrollLearnedUp();
  void ScrollLearnedDown();
  void OfferThumbMoved();
  void LearnedThumbMoved();
  void SyncOfferThumb();
  void SyncLearnedThumb();
  void SyncThumbs();
  void ScrollList(int32_t& top, size_t count, int32_t step);
  int32_t ThumbMax() const { return Height - 100; }

  // The units of n points the jing pays for: the first always, then one
  // for each further unit while the jing left reaches the threshold.
  static int32_t AffordableUnits(int32_t points, int32_t jing, uint8_t comprehension);
  // 8014 and 8015 are exchanged between the role's numbering and the lists'.
  static uint16_t ExchangeId(uint16_t id);

  int32_t FOwnX = 0, FOwnY = 0, FSceneSerial = 0;
  std::vector<TStudyRow> FOffer, FLearned;
  int32_t FOfferTop = 0, FLearnedTop = 0;
  int32_t FSelectedOffer = -1, FSelectedLearned = -1;
  bool FLastDownInOffer = false;
  uint8_t FIdle = 1;
  uint32_t FLastRequest = 0;
  uint32_t FMeditationStart = 0;
  std::string FSectName, FTeacherName;
  int32_t FRequestedPoints = 0;
  int32_t FQuickWait = 0;  // ms after the server's countdown start
  uint16_t FSendId = 0;
  uint8_t FQuickRequest = 0;
  uint8_t FMode = 0;
  int32_t FTeacherId = 0;
  int16_t FUnits = 0;
  int32_t FPicture = -1, FTeachPicture = -1;
  Tqel_Button* FClose = nullptr;
  Tqel_ScrollButton* FOfferThumb = nullptr;
  Tqel_ScrollButton* FLearnedThumb = nullptr;

 private:
  bool Moved() const;
  bool Learned(uint16_t listId, int32_t* level) const;
  // The learning check of the tables (reading has none); false after its
  // refusal's notice.
  bool CheckLearnOf(uint16_t listId);
  // The checks of a study (slots, jing, level and experience limits);
  // false after a refusal's notice.
  bool CheckSubject(uint16_t listId, bool checkJing);
  void SendStudy(uint16_t count);
  // The quick point-spend state's end after 8 minutes, and the study
  // request sent once the server has started its countdown.
  void TickQuickMode();
};

extern TMorv_StudyWugon* Morv_StudyWugon1;

// Makes the window (closing an open one first), sets the teacher and the
// offer and fills the learned list.
TMorv_StudyWugon* OpenStudyWindow(uint8_t mode, int32_t teacherId, const std::string& teacherName,
                                  const std::vector<TStudyRow>& offer);
