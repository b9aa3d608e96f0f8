#include "foundation/files/program_logs.h"

#include <cstdio>
#include <map>

#include "foundation/files/tarn_log.h"
#include "foundation/util/frame_clock.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/msgbox.h"

TFileLog* qel_ErrorLog = nullptr;
TFileLog* qel_WarningLog = nullptr;
TFileLog* qel_Log = nullptr;

namespace {

// What one log has taken of its limit, and what it no longer wrote.
struct TLogBudget {
  size_t Bytes = 0;
  uint64_t Unwritten = 0;
  bool Full = false;
};
TLogBudget ErrorBudget, GeneralBudget;

// A group of repeated lines: the interval that runs and what it held back.
struct TRepeatGroup {
  uint32_t Start = 0;
  uint64_t Held = 0;
};
using TRepeatGroups = std::map<std::string, TRepeatGroup>;
TRepeatGroups ErrorGroups, GeneralGroups;

// The time prefix and the line end a line adds to its text, at most.
constexpr size_t kLineOverhead = 40;

TFileLog* MakeLog(const char* baseName) {
  auto* log = new TFileLog();
  log->SetFileName(baseName, TimeStamps::On, "log");
  log->OpenFile();
  return log;
}

void FreeLog(TFileLog*& log) {
  delete log;
  log = nullptr;
}

void WriteTo(TFileLog* log, bool error, const std::string& text) {
  if (error)
    log->LogError(text);
  else
    log->Log(text, TimeStamps::On);
}

// Writes the line while the log has room; the first line that has none is
// replaced by the notice that the log is full.
void WriteBounded(TFileLog* log, TLogBudget& budget, bool error, const std::string& text) {
  if (!log) {
    std::fprintf(stderr, error ? "[Error] %s\n" : "%s\n", text.c_str());
    return;
  }
  if (budget.Full) {
    ++budget.Unwritten;
    return;
  }
  const size_t bytes = text.size() + kLineOverhead;
  if (budget.Bytes + bytes > kLogFileLimitBytes) {
    budget.Full = true;
    ++budget.Unwritten;
    WriteTo(log, error,
            "log full at " + std::to_string(budget.Bytes) + " bytes: later lines are counted");
    return;
  }
  budget.Bytes += bytes;
  WriteTo(log, error, text);
}

void WriteError(const std::string& text) {
  WriteBounded(qel_ErrorLog, ErrorBudget, true, text);
}
void WriteGeneral(const std::string& text) {
  WriteBounded(qel_Log, GeneralBudget, false, text);
}

std::string HeldLine(const std::string& group, const TRepeatGroup& g, uint32_t now) {
  return group + ": " + std::to_string(g.Held) + " more in " +
         std::to_string((now - g.Start) / 1000) + " s";
}

// Before the logs exist (and in tests without them) every line goes to
// standard error as it comes.
void WriteRepeated(const TFileLog* log, TRepeatGroups& groups, void (*write)(const std::string&),
                   const std::string& group, const std::string& text) {
  if (!log) {
    write(text);
    return;
  }
  const uint32_t now = qel_NowTime;
  auto [it, fresh] = groups.try_emplace(group);
  TRepeatGroup& g = it->second;
  if (!fresh && now - g.Start < kRepeatIntervalMs) {
    ++g.Held;
    return;
  }
  if (g.Held > 0) write(HeldLine(group, g, now));
  g.Held = 0;
  g.Start = now;
  write(text);
}

void FlushGroups(TRepeatGroups& groups, void (*write)(const std::string&)) {
  for (auto& [group, g] : groups)
    if (g.Held > 0) write(HeldLine(group, g, qel_NowTime));
  groups.clear();
}

// Past the limit, the count of what was not written closes the file.
void CloseBudget(TFileLog* log, TLogBudget& budget, bool error) {
  if (log && budget.Unwritten > 0)
    WriteTo(log, error, std::to_string(budget.Unwritten) + " lines not written: the log was full");
  budget = TLogBudget{};
}

}  // namespace

void CreateProgramLogs() {
  FreeProgramLogs();
  if (!plat::DirectoryExists("log")) plat::CreateDir("log");
  qel_ErrorLog = MakeLog("log\\ErrorLog");
  qel_WarningLog = MakeLog("log\\WarningLog");
  qel_Log = MakeLog("log\\Log");
  // A headless message box has nowhere to show its text but the error log.
  plat::SetMessageBoxLogger(&WriteErrorLogLine);
  plat::SetFileWriteFailureLogger(
      [](const std::string& path) { WriteErrorLogLine("Cannot write " + path); });
  // So does a settings file's malformed line.
  plat::SetIniReportLogger(&WriteErrorLogLine);
}

void FreeProgramLogs() {
  // The files still being written, so that a failure reaches the log.
  plat::FlushFileWrites();
  plat::SetFileWriteFailureLogger({});
  plat::SetMessageBoxLogger({});
  plat::SetIniReportLogger({});
  FlushRepeatedLogLines();
  CloseBudget(qel_ErrorLog, ErrorBudget, true);
  CloseBudget(qel_Log, GeneralBudget, false);
  FreeLog(qel_ErrorLog);
  FreeLog(qel_WarningLog);
  FreeLog(qel_Log);
}

void WriteErrorLogLine(const std::string& text) {
  WriteError(text);
}

void WriteLogLine(const std::string& text) {
  WriteGeneral(text);
}

void WriteRepeatedErrorLogLine(const std::string& group, const std::string& text) {
  WriteRepeated(qel_ErrorLog, ErrorGroups, &WriteError, group, text);
}

void WriteRepeatedLogLine(const std::string& group, const std::string& text) {
  WriteRepeated(qel_Log, GeneralGroups, &WriteGeneral, group, text);
}

void FlushRepeatedLogLines() {
  FlushGroups(ErrorGroups, &WriteError);
  FlushGroups(GeneralGroups, &WriteGeneral);
}
