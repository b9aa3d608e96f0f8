#pragma once
// The portable service kiosks: the bank, express and escort menus that a
// kiosk item opens away from the service's NPC. The three are one menu
// that differs in title, rows and what each row starts; a row that ran
// closes the menu, a rate-limited row that the action slots refuse keeps
// it open.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

class TServiceKiosk : public Tqel_Form {
 public:
  static constexpr int32_t kOptionX = 80, kOptionY = 100, kOptionPitch = 28, kOptionHeight = 13;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The option under a screen point, -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;
  int32_t OptionCount() const { return static_cast<int32_t>(FOptions.size()); }
  void Close();

  int32_t PicIndex = -1;

 protected:
  TServiceKiosk(const char* title, std::initializer_list<const char*> options);
  // Rows that share the role's action slots with other quick actions.
  virtual bool RateLimited(int32_t row) const = 0;
  // The last row only closes.
  virtual void RunOption(int32_t row) = 0;

 private:
  std::string FTitle;                 // GBK
  std::vector<std::string> FOptions;  // GBK
};

class Tquov_VIBank : public TServiceKiosk {
 public:
  Tquov_VIBank();

 protected:
  bool RateLimited(int32_t row) const override { return row == 2 || row == 3; }
  void RunOption(int32_t row) override;
};

class Tquov_VIExpress : public TServiceKiosk {
 public:
  Tquov_VIExpress();

 protected:
  bool RateLimited(int32_t) const override { return false; }
  void RunOption(int32_t row) override;
};

class Tquov_VIBodyGuard : public TServiceKiosk {
 public:
  Tquov_VIBodyGuard();

 protected:
  bool RateLimited(int32_t row) const override { return row == 0 || row == 1; }
  void RunOption(int32_t row) override;
};

// What the express listing (188/53) that the next answer brings is for:
// 1 authorise a name, 2 withdraw a name, 3 show the authorised names.
extern uint8_t qel_ExpressViewMode;

void RegisterServiceKiosks(TClientRegistry& registry);
