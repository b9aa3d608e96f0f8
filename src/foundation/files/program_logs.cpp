#include "foundation/files/program_logs.h"

#include <cstdio>

#include "foundation/files/tarn_log.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/msgbox.h"

TFileLog* qel_ErrorLog = nullptr;
TFileLog* qel_WarningLog = nullptr;
TFileLog* qel_Log = nullptr;

namespace {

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
  FreeLog(qel_ErrorLog);
  FreeLog(qel_WarningLog);
  FreeLog(qel_Log);
}

void WriteErrorLogLine(const std::string& text) {
  if (qel_ErrorLog)
    qel_ErrorLog->LogError(text);
  else
    std::fprintf(stderr, "[Error] %s\n", text.c_str());
}

void WriteLogLine(const std::string& text) {
  if (qel_Log)
    qel_Log->Log(text, TimeStamps::On);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}
