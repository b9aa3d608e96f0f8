#include "foundation/text/gb_big5_convert.h"

#include "platform/codepage.h"

namespace {

std::string UpToZero(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::string TGBBIG5Convert::Big5ToSimplifiedGB(const std::string& text) {
  // The script mapping works on GB text, so it runs last here.
  const std::u16string wide = plat::MultiByteToWideChar(plat::kCodePageBig5, UpToZero(text));
  const std::string gb = plat::WideCharToMultiByte(plat::kCodePageGBK, wide);
  return UpToZero(plat::LCMapStringA(plat::kLocaleChinesePRC, plat::LCMAP_SIMPLIFIED_CHINESE, gb));
}

std::string TGBBIG5Convert::GBToTraditionalBig5(const std::string& text) {
  // ... and first here, while the text is still GB.
  const std::string mapped =
      plat::LCMapStringA(plat::kLocaleChinesePRC, plat::LCMAP_TRADITIONAL_CHINESE, UpToZero(text));
  const std::u16string wide = plat::MultiByteToWideChar(plat::kCodePageGBK, mapped);
  return UpToZero(plat::WideCharToMultiByte(plat::kCodePageBig5, wide));
}
