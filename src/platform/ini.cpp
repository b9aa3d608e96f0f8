#include "platform/ini.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text_lines.h"
#include "platform/text_trim.h"

namespace plat {

namespace {

// A line's blanks: a '\r' the line keeps counts as one at its end only.
std::string Trim(std::string_view s) {
  return TrimChars(s, " \t", " \t\r");
}

std::function<void(const std::string&)>& ReportLogger() {
  static std::function<void(const std::string&)> logger;
  return logger;
}

void ReportLine(const std::string& text) {
  if (ReportLogger())
    ReportLogger()(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

void SetIniReportLogger(std::function<void(const std::string&)> logger) {
  ReportLogger() = std::move(logger);
}

bool ParseIniInteger(const std::string& textIn, int32_t& value) {
  const std::string text = Trim(textIn);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * base + d;
    if (v > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{0x80000000})) return false;
  }
  if (base == 16) v = static_cast<int32_t>(static_cast<uint32_t>(v));  // $FFFFFFFF is -1
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

IniFile::IniFile(const std::string& fileName) : fileName_(fileName) {
  sections_.push_back(Section{});  // the lines before the first header
  std::string text;
  if (ReadWholeFile(fileName_, text)) SetText(text);
}

IniFile::IniFile(const std::string& fileName, const std::string& text) : fileName_(fileName) {
  SetText(text);
}

void IniFile::SetText(const std::string& text) {
  sections_.clear();
  sections_.push_back(Section{});
  size_t lineNumber = 0;
  ForEachLine(text, [&](std::string_view view) {
    ++lineNumber;
    const std::string raw(view);
    const std::string t = Trim(raw);
    if (!t.empty() && t.front() == '[') {
      const size_t close = t.find(']');
      if (close == std::string::npos)
        ReportLine(fileName_ + " line " + std::to_string(lineNumber) +
                   ": section header without ']': " + t);
      Section s;
      s.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      s.header = raw;
      sections_.push_back(std::move(s));
      return;
    }
    Line line;
    line.raw = raw;
    const size_t eq = t.find('=');
    if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string::npos && eq > 0) {
      line.isValue = true;
      line.key = Trim(t.substr(0, eq));
      line.value = Trim(t.substr(eq + 1));
    }
    sections_.back().lines.push_back(std::move(line));
  });
}

std::string IniFile::Text() const {
  std::string out;
  for (size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (i > 0) out += (s.header.empty() ? "[" + s.name + "]" : s.header) + "\r\n";
    for (const Line& l : s.lines)
      out += (l.isValue && l.raw.empty() ? l.key + "=" + l.value : l.raw) + "\r\n";
  }
  return out;
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const {
  for (size_t i = 1; i < sections_.size(); ++i)
    if (SameText(sections_[i].name, name)) return &sections_[i];
  return nullptr;
}

const IniFile::Line* IniFile::FindValue(const std::string& section, const std::string& key) const {
  // The first section and key of a name win, as with the Windows profile calls.
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  for (const Line& l : s->lines)
    if (l.isValue && SameText(l.key, key)) return &l;
  return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  const Line* l = FindValue(section, key);
  if (!l) return defaultValue;
  std::string v = l->value;
  if (v.size() >= 2 &&
      ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    v = v.substr(1, v.size() - 2);
  return v;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                             int32_t defaultValue) const {
  int32_t v;
  return ParseIniInteger(ReadString(section, key, ""), v) ? v : defaultValue;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const std::string& section) const {
  return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindValue(section, key) != nullptr;
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> out;
  for (size_t i = 1; i < sections_.size(); ++i) out.push_back(sections_[i].name);
  return out;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> out;
  if (const Section* s = FindSection(section))
    for (const Line& l : s->lines)
      if (l.isValue) out.push_back(l.key);
  return out;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  Section* s = const_cast<Section*>(FindSection(section));
  if (!s) {
    sections_.push_back(Section{section, "", {}});
    s = &sections_.back();
  }
  Line* found = nullptr;
  for (Line& l : s->lines)
    if (l.isValue && SameText(l.key, key)) {
      found = &l;
      break;
    }
  if (found) {
    found->value = value;
    found->raw = found->key + "=" + value;
  } else {
    Line l;
    l.isValue = true;
    l.key = key;
    l.value = value;
    l.raw = key + "=" + value;
    // New keys go after the section's last key, before trailing blank lines.
    auto at = s->lines.end();
    while (at != s->lines.begin() && Trim((at - 1)->raw).empty()) --at;
    s->lines.insert(at, std::move(l));
  }
  if (!WriteWholeFile(fileName_, Text())) throw EFCreateError(fileName_);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace plat
