#pragma once
// Dispatch-table entries of the account messages; each hands the body to
// the stage controller's handler.
#include <string>

#include "app/stage_ctrl.h"

inline void RouteHandleLoginReply(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleLoginReply(b);
}
inline void RouteHandleMessage5(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleMessage5(b);
}
inline void RouteHandleMessage22(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleMessage22(b);
}
inline void RouteHandleMessage37(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleMessage37(b);
}
inline void RouteHandleMessage54(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleMessage54(b);
}
inline void RouteHandleMessage148(Tqel_StageCtrl& s, int, const std::string& b) {
  s.HandleMessage148(b);
}
