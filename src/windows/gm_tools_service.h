#pragma once
// What the stage asks of the GM tools, which live in a feature area: the
// Alt+T key's jump to the GM window's last jump target, and the monitor's
// query sent again every monitor-minutes from the frame loop. The area
// installs its owner at registration; until then neither does anything.
class TGmToolsService {
 public:
  virtual ~TGmToolsService() = default;
  // Alt+T: GM command 3 again for the GM window's jump target, while the
  // window is open and holds one.
  virtual void JumpToTarget() {}
  // Once a frame in the game stage.
  virtual void Tick() {}
};

extern TGmToolsService* qel_GmToolsService;
