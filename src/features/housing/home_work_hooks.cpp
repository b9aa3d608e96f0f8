#include "features/housing/home_work_hooks.h"

THomeWorkHooks& HomeWorkHooks() {
  static THomeWorkHooks hooks;
  return hooks;
}
