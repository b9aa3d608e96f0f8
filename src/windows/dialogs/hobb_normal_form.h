#pragma once
// The multi-mode panel: one small window for five features, picked by the
// mode it is made with. Mode 0 shows a tip page; mode 1 the quiz's
// question banner, which counts down, is not modal and closes by itself;
// mode 2 a row of an equipment set in the equipment slots' places; modes 3
// and 4 the inner core with four or six actions (mode 4 adds the bead
// enhancement and its level pips). Every mode but 1 is modal. One panel is
// open at a time; a new one replaces it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;
class THobb_ItemImage;
class TMorv_CartButton;

// The inner core as the server last reported it: a 29-byte record copied
// whole and patched field by field by the status message; the panel reads
// its fields by offset.
struct TInnerCoreStatus {
  static constexpr size_t kSize = 29;
  std::array<uint8_t, kSize> Bytes{};
  // 0 none, 1..5 metal, wood, earth, water, fire (anything above reads as 5).
  uint8_t Element() const;
  // Whole levels x 100 + percent of the next; 1000 is the cap.
  uint16_t Level() const;
  uint8_t AttackBonus() const { return Bytes[7]; }
  int32_t CoreValue() const;
  // 0 released, 1 gathered.
  uint8_t ForceState() const { return Bytes[12]; }
  // 0..12 (anything above reads as 12).
  uint8_t Enhancement() const;
  void SetLevel(uint16_t level);
  void SetCoreValue(int32_t value);
};
extern TInnerCoreStatus qel_InnerCoreStatus;

class THobb_NormalForm : public Tqel_Form {
 public:
  explicit THobb_NormalForm(int32_t mode);
  ~THobb_NormalForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void SetPicture(const std::string& name);
  // The tip page's text: it is the question line, at (x, y); its font sets
  // the line height and the wrap, which ends at the close button. The gap
  // is the line's adjustment and stays what it was set to.
  void SetTipText(const std::string& text, uint16_t colour, uint8_t font, int32_t x, int32_t y);
  void SetTipFont(uint8_t font);
  void SetTipLineGap(int32_t gap);
  // Mode 1 fills the question and countdown lines from the text, starts
  // the countdown and takes the focus, not modal; every other mode takes
  // the panel in front and modal.
  void Display(const std::string& text = std::string());
  // Closes and frees the open panel, if any.
  static void CloseWindow();

  // One line of the banner: its text (GBK), place, wrap width, line height,
  // colour and font (0 small, 2 large); the adjustment follows from how
  // many lines the text takes.
  struct PanelTextLine {
    std::string Text;
    int32_t X = 0, Y = 0, Wrap = 0, LineHeight = 0;
    int32_t BackColour = 0;  // always 0: the lines are drawn without a back colour
    uint16_t Colour = 0;
    uint8_t Font = 0;
    uint8_t LineCount = 0;
    int32_t Adjust = 0;
  };
  enum : int { kQuestionNumber, kQuestion, kCountdown, kDoubled, kReward };
  void SetTextLine(int line, const std::string& text, int32_t x, int32_t y, int32_t wrap,
                   int32_t lineHeight, int32_t backColour, uint16_t colour, uint8_t font);
  // The quiz banner's number and whether its reward is doubled.
  void SetQuestionInfo(uint16_t number, bool doubled);
  void StartCountdown(int32_t seconds);
  // The equipment preview: row 1..3 of the set in the eight slots.
  void ShowEquipmentRow(int32_t row);
  // The inner core's lines from the kept status: four in mode 3, six in
  // mode 4; RefreshPage runs the one of the panel's mode.
  void ShowCoreInfo();
  void ShowCoreInfoEx();
  void RefreshPage();
  // The inner core's actions, buttons 1..6 (modes 3 and 4 only).
  void ButtonClick(int32_t tag);
  void OnCultivateAmount(bool ok, int32_t amount);
  void OnStoreAmount(bool ok, int32_t amount);
  void OnEnhanceConfirmed(bool ok, int32_t tag);

  std::array<PanelTextLine, 5> FLines;
  bool FDoubledShown = false, FRewardShown = false;
  bool FCountdownActive = false;
  int32_t FCountdown = 0;
  uint32_t FCountdownStart = 0;

  int32_t FMode = 0;
  Tqel_CloseButton* FCloseButton = nullptr;

  std::array<int32_t, 4> FTabPics{-1, -1, -1, -1};  // mode 2
  std::vector<THobb_ItemImage*> FItemSlots;         // 8 in mode 2, 1 in modes 3 and 4
  std::vector<TMorv_CartButton*> FButtons;          // 4 in mode 3, 6 in mode 4
  std::vector<PanelTextLine> FCoreLines;
  bool FCoreLinesFilled = false, FCoreLinesExFilled = false;
  int32_t FPipPic = -1;  // mode 4
};

// The one open panel, null when none is.
extern THobb_NormalForm* NormalPanel;
// Makes the panel that replaces an open one; the caller fills and shows it.
THobb_NormalForm& NewHobbNormalForm(int32_t mode);
// The equipment set's item codes of row 1..3, in slot order.
const std::array<uint16_t, 8>& EquipmentPreviewRow(int32_t row);
// The champion statue's equipment preview, row 1..3.
void OpenEquipmentPreview(int32_t row);
// The inner-core items' right click: the panel in mode 4 (six actions)
// when the inventory window saw the enhancement token on its last opening,
// else in mode 3, then the status query. Nothing happens on the
// cross-server link.
void OpenInnerCorePanel(bool sixActions);
