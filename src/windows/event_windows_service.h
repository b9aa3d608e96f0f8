#pragma once
// What the input routing asks of the event windows, which live in the
// events area: the famous-sect war's match drop-down (which takes a left
// press wherever the mouse is) and its war window. The area installs its
// owner at registration; until then neither window exists.
class Tqel_GrBasic;

class TEventWindowsService {
 public:
  virtual ~TEventWindowsService() = default;
  virtual Tqel_GrBasic* MatchDropDown() const { return nullptr; }
  virtual Tqel_GrBasic* SectWarWindow() const { return nullptr; }
};

extern TEventWindowsService* qel_EventWindowsService;
