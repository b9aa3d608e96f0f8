#pragma once
// Files and folders. The client names its files the Windows way ("pic\menu.mrg",
// "Dat\DirtyWord.Dat") and its data was written by tools that did not care
// about case, so every path goes through ResolvePath: backslashes become
// slashes and each component is matched without regard to (ASCII) case
// against what exists. Components that do not exist keep the spelling given,
// so new files are created as named.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

std::string ResolvePath(const std::string& path);

// The folder of the running executable, ending with '/'. Tests may replace it.
std::string ExeFolder();
void SetExeFolderForTest(const std::string& folder);

bool FileExists(const std::string& path);       // a regular file
bool DirectoryExists(const std::string& path);  // a folder
bool CreateDir(const std::string& path);        // one level; true when it exists afterwards
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
bool DeleteFileAt(const std::string& path);
bool RemoveDir(const std::string& path);  // only an empty folder
// Names of every entry of a folder (files, folders, hidden ones), without "." and "..".
std::vector<std::string> ListDir(const std::string& path);
// Size in bytes, -1 when the file does not exist.
int64_t FileSize(const std::string& path);

// Whole-file helpers for small files. ReadWholeFile returns false when the
// file cannot be read; WriteWholeFile writes to a temporary name and renames
// it, so that a crash never leaves a half-written file in place.
bool ReadWholeFile(const std::string& path, std::string& out);
bool WriteWholeFile(const std::string& path, const std::string& data);

// The same crash-safe write (temporary name, flushed to the disk, renamed)
// done by a writer thread, so that a save made during a frame never waits
// for the disk. Of several writes of one path still waiting, the last one
// wins. Until its write is done, ReadWholeFile, ReadFileStart, FileExists
// and FileSize answer with the waiting content; WriteWholeFile, DeleteFileAt
// and CopyFileTo onto the path drop a waiting write and wait for one under
// way, so that they come after it. FlushFileWrites waits until every write
// is done (the program calls it before it ends; the writer also finishes at
// exit). A failed write is told on the next call of either from the
// program's thread: by onFailure when the save that failed gave one (a
// caller's own message), else to the failure logger.
void WriteWholeFileSoon(const std::string& path, std::string data,
                        std::function<void()> onFailure = {});
void FlushFileWrites();
// Tells the failures the writer thread met since the last telling, without
// waiting for anything (the frame loop calls it once a frame).
void ReportFileWriteFailures();
void SetFileWriteFailureLogger(std::function<void(const std::string& path)> logger);
// Replaces fsync in the writer thread (nullptr: fsync again).
void SetFileSyncForTest(std::function<int(int fd)> sync);

}  // namespace plat
