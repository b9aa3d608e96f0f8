#pragma once
// An INI settings file with the behaviour the client's settings code expects
// of the Windows profile calls: sections in brackets, key=value lines,
// sections and keys matched without regard to (ASCII) case, a default for
// whatever is missing, and writes that keep every other line of the file.
// Each write goes to disk at once; the file is created by the first write.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class IniFile {
 public:
  // Reads the file if it exists; a missing file reads as empty.
  explicit IniFile(const std::string& fileName);
  // The same from the file's text, read by the caller.
  IniFile(const std::string& fileName, const std::string& text);

  const std::string& FileName() const { return fileName_; }

  // The value without surrounding blanks (and without one pair of enclosing
  // quotes), or the default when the section or key is missing.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // A decimal integer (or hexadecimal with "0x" or "$"); the default when the
  // key is missing or its value is not an integer that fits in 32 bits.
  int32_t ReadInteger(const std::string& section, const std::string& key,
                      int32_t defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& section) const;  // key names

  // Sets a value, adding the section and key when missing, and writes the
  // file. Throws EFCreateError when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);

  // The file's text as it would be written.
  std::string Text() const;
  // Replaces the contents from a text (used by the reader and by tests).
  void SetText(const std::string& text);

 private:
  struct Line {
    std::string raw;  // the line as read, for lines that are not key=value
    std::string key;  // for key=value lines
    std::string value;
    bool isValue = false;
  };
  struct Section {
    std::string name;    // empty for lines before the first section header
    std::string header;  // the header line as read
    std::vector<Line> lines;
  };

  const Section* FindSection(const std::string& name) const;
  const Line* FindValue(const std::string& section, const std::string& key) const;

  std::string fileName_;
  std::vector<Section> sections_;
};

// Where the reader reports a malformed line of a settings file (a section
// header without its ']', which it still takes to the end of the line), one
// line each, naming the file and the line: the program's error log once the
// application sets it, standard error before; an empty function restores
// standard error.
void SetIniReportLogger(std::function<void(const std::string&)> logger);

// Parses a TIniFile-style integer; false when the text is not one.
bool ParseIniInteger(const std::string& text, int32_t& value);

}  // namespace plat
