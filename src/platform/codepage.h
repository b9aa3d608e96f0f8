#pragma once
// Code-page conversion through iconv. Source files are UTF-8; the client's
// texts are GBK byte strings, converted once from UTF-8 literals.
//
// The Windows code-page calls the client was written against stand here as
// small functions of the same meaning: MultiByteToWideChar and
// WideCharToMultiByte for code pages 936 (GBK) and 950 (Big5), LCMapString's
// script mapping for GB text, and the system locale.
#include <cstdint>
#include <string>

namespace plat {

// Converts bytes between two iconv encodings ("UTF-8", "GBK", "BIG5", ...).
// Characters that cannot be converted become '?'. Never throws.
std::string ConvertEncoding(const std::string& text, const char* from, const char* to);

inline std::string Utf8ToGbk(const std::string& utf8) {
  return ConvertEncoding(utf8, "UTF-8", "GBK");
}
inline std::string GbkToUtf8(const std::string& gbk) {
  return ConvertEncoding(gbk, "GBK", "UTF-8");
}

constexpr int kCodePageGBK = 936;
constexpr int kCodePageBig5 = 950;

// Bytes of a code page to UTF-16 and back. A byte sequence or character the
// code page lacks becomes '?', the code pages' default character.
std::u16string MultiByteToWideChar(int codePage, const std::string& text);
std::string WideCharToMultiByte(int codePage, const std::u16string& text);

constexpr uint32_t kLocaleChinesePRC = 0x0804;
constexpr uint32_t LCMAP_SIMPLIFIED_CHINESE = 0x02000000;
constexpr uint32_t LCMAP_TRADITIONAL_CHINESE = 0x04000000;

// Maps the script of a GB (code page 936) text: traditional characters to
// simplified ones, or the reverse, one character at a time. Other flags and
// characters without a counterpart leave the text as it is. Only the PRC
// locale's mapping exists.
std::string LCMapStringA(uint32_t locale, uint32_t flags, const std::string& gbText);

// The system locale as a Windows locale identifier, from LC_ALL, LC_CTYPE or
// LANG (the first one set): zh_CN 0x0804, zh_TW 0x0404, zh_HK 0x0C04,
// zh_SG 0x1004, en_US 0x0409 and a few more; 0 when none is set or the
// language is unknown.
uint32_t SystemLocaleId();
// The same reading of one locale name ("zh_CN.UTF-8", "C").
uint32_t LocaleIdFromName(const std::string& name);

}  // namespace plat
