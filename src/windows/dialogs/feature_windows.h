#pragma once
// The single windows of features that are opened by name from other areas
// (item use, the coach, the server's notices): the window registry makes
// the class the first time, the window manager holds it, and a second ask
// while it is open finds the same window. A class that no area registers
// yet is logged, and the caller learns that nothing opened.
#include <cstdint>
#include <initializer_list>
#include <string>

class Tqel_Form;

// A feature window that takes the caller's values when it is opened (a
// mode, a kind, an entry index); a window without them is just shown.
class TFeatureWindow {
 public:
  virtual ~TFeatureWindow() = default;
  virtual void OpenWith(const int32_t* values, size_t count) = 0;
  // A text the player typed for the window (a name it asked for).
  virtual void TakeText(const std::string&) {}
};

// The open window of the class, null when none is open.
Tqel_Form* OpenFeatureWindowOf(const std::string& className);

enum class TFeatureOpen : uint8_t {
  Always,        // a window already open is shown again with the new values
  OnlyIfAbsent,  // a window already open is left as it is
};

// Makes (when none is open) and registers the window of the class, hands
// it the values and shows it modal. Null when the class is not registered;
// with OnlyIfAbsent, null too when one is open already.
Tqel_Form* OpenFeatureWindow(const std::string& className,
                             std::initializer_list<int32_t> values = {},
                             TFeatureOpen mode = TFeatureOpen::Always);

// Frees every window opened by class name that the window manager still
// holds: they belong to the game stage and would otherwise outlive it,
// drawn and hit over the next stage. Windows their area freed already are
// skipped.
void FreeFeatureWindows();
