#pragma once
// The tournament query windows: the martial tournament (three divisions),
// the sect tournament (one per sect), their two hero boards, and the team
// tournament's query window. Each offers a short menu of queries drawn as
// clickable text; a click sends a competition request and the reply fills
// the line list under the menu. Created once, hidden by the close button,
// filled again by the next reply.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;

// A reply body read field by field: names are a length byte and their
// bytes, dates 8-byte day counts; reading past the end gives nothing.
struct TRaceReply {
  explicit TRaceReply(const std::string& body) : FBody(body) {}
  bool Name(std::string& out);
  bool Date(double& out);
  bool Byte(uint8_t& out);
  size_t Remaining() const { return FBody.size() - FAt; }
  std::string Rest();

  const std::string& FBody;
  size_t FAt = 0;
};

// A date of a reply as the windows show it.
std::string RaceDateText(double days);
// "  W 胜 L 负".
std::string RaceScoreLine(int32_t wins, int32_t losses);

class Tqel_RaceFormBase : public Tqel_Form {
 public:
  // A reply never lists more lines than this; the rest is dropped.
  static constexpr size_t kMaxLines = 200;

  Tqel_RaceFormBase();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  virtual std::vector<std::string> MenuTexts() const = 0;
  virtual void MenuChosen(int32_t item) = 0;
  virtual void DrawTitles() = 0;
  virtual int32_t MenuTop() const { return 80; }
  virtual int32_t LinesTop() const { return 170; }
  // The menu item under the screen point, -1 for none.
  int32_t ItemAt(int32_t x, int32_t y) const;
  void AddLine(const std::string& gbk);
  void AddText(const char* utf8);
  // Brings the window to the front (and shows it).
  void Front();

  std::vector<std::string> FLines;
  Tqel_CloseButton* FCloseButton = nullptr;
};

class Tqel_WugonRaceForm : public Tqel_RaceFormBase {
 public:
  std::vector<std::string> MenuTexts() const override;
  void MenuChosen(int32_t item) override;
  void DrawTitles() override;
  void ShowForDivision(uint8_t division);
  void FillOwnSchedule(const std::string& body);
  void FillPlayerSchedule(const std::string& body);
  void FillResults(const std::string& body);
  void FillTopEight(const std::string& body);
  uint8_t FDivision = 0;
};

class Tqel_WugonHistoryForm : public Tqel_RaceFormBase {
 public:
  std::vector<std::string> MenuTexts() const override;
  void MenuChosen(int32_t item) override;
  void DrawTitles() override;
  void ShowResults(uint16_t held, uint16_t shown, const std::string& names);
};

class Tqel_FactionRaceForm : public Tqel_RaceFormBase {
 public:
  std::vector<std::string> MenuTexts() const override;
  void MenuChosen(int32_t item) override;
  void DrawTitles() override;
  int32_t MenuTop() const override { return 110; }
  int32_t LinesTop() const override { return 200; }
  // False for a sect id without a name: the window stays as it was.
  bool ShowForSect(uint16_t sect);
  void FillOwnSchedule(const std::string& body);
  void FillPlayerSchedule(const std::string& body);
  void FillResults(const std::string& body);
  uint16_t FSect = 0;
  std::string FSectName;
};

class Tqel_FactionHistoryForm : public Tqel_RaceFormBase {
 public:
  std::vector<std::string> MenuTexts() const override;
  void MenuChosen(int32_t item) override;
  void DrawTitles() override;
  int32_t MenuTop() const override { return 110; }
  int32_t LinesTop() const override { return 200; }
  bool ShowResults(uint16_t sect, uint16_t held, const std::string& names, uint16_t shown);
  uint16_t FSect = 0;
  std::string FSectName;
};

class Tdosk_NpcRaceForm : public Tqel_RaceFormBase {
 public:
  std::vector<std::string> MenuTexts() const override;
  void MenuChosen(int32_t item) override;
  void DrawTitles() override;
  void ShowQuery();
  void FillOwnSchedule(const std::string& body);
  void FillOtherSchedule(const std::string& body);
  void FillTopEight(const std::string& body);
  void FillResults(const std::string& body);
  void FillTeamMembers(const std::string& body);
  void FillTeamList(const std::string& body);
};

// The sect name of a preset sect id 10..41; empty for any other id.
std::string RaceSectName(int32_t sect);

extern Tqel_WugonRaceForm* qel_WugonRaceForm;
extern Tqel_WugonHistoryForm* qel_WugonHistoryForm;
extern Tqel_FactionRaceForm* qel_FactionRaceForm;
extern Tqel_FactionHistoryForm* qel_FactionHistoryForm;
extern Tdosk_NpcRaceForm* Dosk_NpcRaceForm1;

// The openers: each window made once and kept.
void OpenWugonRaceForm(uint8_t division);
void OpenFactionRaceForm(uint16_t sect);
void OpenNpcRaceForm();
Tqel_WugonHistoryForm& WugonHistoryForm();
Tqel_FactionHistoryForm& FactionHistoryForm();
void FreeTournamentForms();
