#pragma once
// The profession chooser of the role creation: a small modal pop-up over
// the creation form that offers the martial path and the merchant path. The
// choice goes into the form; the merchant path also presets the form's look
// to the merchant figures. One chooser at most is open.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_NewRoleForm;

class Tdosk_SelectJob_Pop : public Tqel_Form {
 public:
  explicit Tdosk_SelectJob_Pop(Tqel_NewRoleForm* roleForm = nullptr);
  ~Tdosk_SelectJob_Pop() override;

  void ShowModal();
  // Out of the window manager and freed (through its deferred queue).
  void CloseForm();
  // The option (0 martial path, 1 merchant path) under a screen point, -1
  // for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The creation form the choice is written into; none for a chooser made
  // without one (it then only closes).
  Tqel_NewRoleForm* FRoleForm = nullptr;

 private:
  void LetGoOfForm();
};

extern Tdosk_SelectJob_Pop* dosk_SelectJob_Pop;

// The creation form's profession step: makes the chooser and adds it to the
// window manager, unless one is open already.
void OpenProfessionChooser(Tqel_NewRoleForm& form);
