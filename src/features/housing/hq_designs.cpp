// Saved headquarters designs: placeholder until the design file is read.
#include "features/housing/pelk_zone_forms.h"

bool TPelk_ZoneWorkForm::ChooserOpen() const {
  return false;
}

void TPelk_ZoneWorkForm::SaveDesignClick() {}

void TPelk_ZoneWorkForm::LoadDesignClick() {}
