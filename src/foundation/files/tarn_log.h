#pragma once
// A dated, append-only text log. The file name carries the time at which the
// file was opened (down to the millisecond), so every run and every day of a
// run gets its own file; each line is flushed at once so the log survives a
// crash up to its last line.
#include <cstdint>
#include <cstdio>
#include <string>

// Whether file names and lines carry the local time.
enum class TimeStamps : uint8_t { Off = 0, On = 1 };

class TFileLog {
 public:
  // Pauses 100 ms so that two logs made one after the other never get the
  // same millisecond in their names.
  TFileLog();
  ~TFileLog();
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;

  // With time stamps on, FileName becomes "<base>_<y>_<m>_<d>_<h>_<min>_<s>_<ms>.<ext>"
  // and the log switches files when the day of the month changes; with them
  // off, FileName is the base name itself and the log never switches.
  void SetFileName(const std::string& baseName, TimeStamps timeStamps,
                   const std::string& extension);
  // Creates FileName when missing and opens it for appending. A file that
  // cannot be opened does not stop the program: its lines go to standard
  // error instead, and that is said once.
  void OpenFile();
  void CloseFile();

  // "[y/m/d h:min:s.ms] " for now, with the trailing blank.
  std::string TimePrefix() const;
  void Log(const std::string& text, TimeStamps timeStamp);
  // The time prefix, the marker "【Error】" (GBK) and the text.
  void LogError(const std::string& text);
  // Switches to a new file on a new day, then appends the line with CR LF
  // and flushes.
  void WriteLine(const std::string& line);

  const std::string& FileName() const { return FileName_; }
  const std::string& BaseName() const { return BaseName_; }
  int32_t OpenDay() const { return OpenDay_; }
  bool RotateDaily() const { return RotateDaily_ != 0; }
  // False when lines go to standard error because the file could not be opened.
  bool IsOpen() const { return file_ != nullptr; }

 private:
  void WriteToStderr(const std::string& line);

  std::FILE* file_ = nullptr;
  std::string FileName_;
  std::string BaseName_;
  int32_t OpenDay_ = 0;
  uint8_t RotateDaily_ = 1;
  bool fallbackAnnounced_ = false;
};
