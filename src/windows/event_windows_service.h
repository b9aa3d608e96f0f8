#pragma once
// What the input routing asks of the event windows, which live in the
// events area: the famous-sect war's match drop-down (which takes a left
// press wherever the mouse is) and its war window; and the quiz window
// that the end of the quiz game closes. The area installs its owner at
// registration; until then none of these windows exists.
class Tqel_GrBasic;

class TEventWindowsService {
 public:
  virtual ~TEventWindowsService() = default;
  virtual Tqel_GrBasic* MatchDropDown() const { return nullptr; }
  virtual Tqel_GrBasic* SectWarWindow() const { return nullptr; }
  // The end of the quiz game closes its quiz window when still open.
  virtual void CloseQuizWindow() {}
};

extern TEventWindowsService* qel_EventWindowsService;
