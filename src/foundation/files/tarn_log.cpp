#include "foundation/files/tarn_log.h"

#include <cerrno>
#include <cstring>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"

namespace {

const std::string& ErrorMarker() {
  static const std::string marker = plat::Utf8ToGbk("【Error】");
  return marker;
}

std::string Format(const char* fmt, auto... args) {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, fmt, args...);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, args...);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

TFileLog::TFileLog() {
  plat::SleepMs(100);
}

TFileLog::~TFileLog() {
  CloseFile();
}

void TFileLog::SetFileName(const std::string& baseName, TimeStamps timeStamps,
                           const std::string& extension) {
  BaseName_ = baseName;
  if (timeStamps == TimeStamps::On) {
    const plat::LocalTimeRec t = plat::LocalTime();
    OpenDay_ = t.day;
    FileName_ = Format("%s_%d_%d_%d_%d_%d_%d_%d.%s", baseName.c_str(), t.year, t.month, t.day,
                       t.hour, t.minute, t.second, t.millisecond, extension.c_str());
  } else {
    FileName_ = baseName;
    RotateDaily_ = 0;
  }
}

void TFileLog::OpenFile() {
  CloseFile();
  // "a" creates a missing file and never truncates an existing one.
  file_ = std::fopen(plat::ResolvePath(FileName_).c_str(), "ab");
  if (!file_ && !fallbackAnnounced_) {
    fallbackAnnounced_ = true;
    std::fprintf(stderr, "cannot open log file %s (%s); its lines go to standard error\n",
                 FileName_.c_str(), std::strerror(errno));
  }
}

void TFileLog::CloseFile() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

std::string TFileLog::TimePrefix() const {
  const plat::LocalTimeRec t = plat::LocalTime();
  return Format("[%d/%d/%d %d:%d:%d.%d] ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                t.millisecond);
}

void TFileLog::Log(const std::string& text, TimeStamps timeStamp) {
  if (timeStamp == TimeStamps::On)
    WriteLine(TimePrefix() + text);
  else
    WriteLine(text);
}

void TFileLog::LogError(const std::string& text) {
  WriteLine(TimePrefix() + ErrorMarker() + text);
}

void TFileLog::WriteLine(const std::string& line) {
  const plat::LocalTimeRec t = plat::LocalTime();
  if (RotateDaily_ == 1 && t.day != OpenDay_) {
    OpenDay_ = t.day;
    CloseFile();
    SetFileName(BaseName_, TimeStamps::On, "log");
    OpenFile();
  }
  if (!file_) return WriteToStderr(line);
  const bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                  std::fwrite("\r\n", 1, 2, file_) == 2 && std::fflush(file_) == 0;
  if (!ok) {
    // A full disk or a vanished folder: keep the line rather than lose it.
    if (!fallbackAnnounced_) {
      fallbackAnnounced_ = true;
      std::fprintf(stderr, "cannot write log file %s; its lines go to standard error\n",
                   FileName_.c_str());
    }
    WriteToStderr(line);
  }
}

void TFileLog::WriteToStderr(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}
