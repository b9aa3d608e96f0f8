#pragma once
// The stage controller as the options store and the per-character files use
// it: the remembered login, the automatic-connect switch and the name
// character fix. The stages, the dispatcher and the handlers come with the
// application shell's stage Parts.
#include <string>

class Tqel_StageCtrl {
 public:
  // The name with certain double-byte characters converted; the character
  // table is added with the name rules.
  std::string FixNameChars(const std::string& name) const { return name; }

  std::string FRememberedLogin;  // up to 16 bytes; non-empty = special switch 21 on
  bool FAutoConnect = false;
};

// The stage controller, nil before the main window creates it.
extern Tqel_StageCtrl* qel_StageCtrl;
