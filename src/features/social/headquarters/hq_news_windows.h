#pragma once
// The organisation's war news (the war it is part of, with the time the
// war ends, and its allies) and the bids placed for one headquarters: two
// read-only scrolling lists of two columns. The server opens each; the
// open window is refilled rather than a second one opened over it. Also
// the organisations' war, help, peace and alliance messages, whose
// questions go to the leader and whose answers reach both sides.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

class TMorv_TwoColumnList : public Tqel_Form {
 public:
  static constexpr int32_t kShownRows = 11;
  static constexpr int32_t kFirstRowY = 110, kRowPitch = 20;
  static constexpr int32_t kThumbFirst = 100, kThumbTravel = 205;

  TMorv_TwoColumnList();
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void AddRow(const std::string& name, const std::string& status);
  void ClearRows();
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbMoved();
  virtual void CloseClick() = 0;
  int32_t RowCount() const { return static_cast<int32_t>(FColumn1.size()); }

  std::vector<std::string> FColumn1, FColumn2;
  int32_t FOffset = 0;
  int32_t FSelected = -1;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 protected:
  // The row i (0..10) under a screen point, -1 for none.
  int32_t ShownRowAt(int32_t x, int32_t y) const;
  void PaintRows(Tqel_MenuHandler& handler, bool rightAlignStatus);
  void Front();
};

class TMorv_OrgsNews : public TMorv_TwoColumnList {
 public:
  static constexpr size_t kRecordBytes = 703;
  TMorv_OrgsNews();
  ~TMorv_OrgsNews() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The news record (a shorter body is zero-filled, a longer one cut),
  // the rows built from it; focus and modal.
  void ShowNews(const std::string& body);
  void CloseClick() override;
  static std::string FormatWarEnd(int32_t ticks);

  std::string FRecord;
  int32_t FTitlePic = -1;
};

class TMorv_OrgCompetePrice : public TMorv_TwoColumnList {
 public:
  TMorv_OrgCompetePrice();
  ~TMorv_OrgCompetePrice() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // The headquarters' bids while whole records remain; focus and modal.
  void ShowBids(uint8_t hq, const std::string& body);
  void CloseClick() override;

  std::string FTitle;
};

extern TMorv_OrgsNews* Morv_OrgsNews1;
extern TMorv_OrgCompetePrice* Morv_OrgCompetePrice1;

// Message 173, sub-codes 1..10.
void HandleOrgDiplomacy(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 180, sub-codes 1..3: the bids and the bid results.
void HandleHqBidMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterHqNewsWindows(TClientRegistry& registry);
void FreeHqNewsWindows();
