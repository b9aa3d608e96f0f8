#include "foundation/text/locale_text.h"

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5_convert.h"
#include "platform/msgbox.h"

std::string GBToLocale(const std::string& text) {
  return IsSimplifiedChinese(true) ? text : TGBBIG5Convert::GBToTraditionalBig5(text);
}

void ShowLocaleMessage(const std::string& text) {
  plat::MessageBox(GBToLocale(text), "Vestrand");
}
