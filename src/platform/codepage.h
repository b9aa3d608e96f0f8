#pragma once
// Code-page conversion through iconv. Source files are UTF-8; the client's
// texts are GBK byte strings, converted once from UTF-8 literals.
#include <string>

namespace plat {

// Converts bytes between two iconv encodings ("UTF-8", "GBK", "BIG5", ...).
// Characters that cannot be converted become '?'. Never throws.
std::string ConvertEncoding(const std::string& text, const char* from, const char* to);

inline std::string Utf8ToGbk(const std::string& utf8) { return ConvertEncoding(utf8, "UTF-8", "GBK"); }
inline std::string GbkToUtf8(const std::string& gbk) { return ConvertEncoding(gbk, "GBK", "UTF-8"); }

}  // namespace plat
