#include "foundation/files/resource_paths.h"

#include "platform/fs.h"

std::string qel_SharePath;
std::string qel_VevivPath;

const char* const kResourceFolderNames[11] = {"cursor", "dat",     "FightDat", "FightPic",
                                              "font",   "mainpic", "pic",      "prlfile",
                                              "rol",    "role",    "sound"};

namespace {

// ASCII-only, like the folder names it is compared with; bytes of other
// scripts are left alone.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

}  // namespace

void InitResourcePaths() {
  std::string folder = plat::ExeFolder();
  if (folder.empty()) folder = "./";
  if (!IsSeparator(folder.back())) folder += '/';
  // New folder names end with the separator the executable's folder uses.
  const char sep = folder.back();

  const size_t p = UpperAscii(folder).find("VEVIV");
  if (p == std::string::npos) {
    qel_SharePath = folder;
    qel_VevivPath = folder;
    return;
  }
  const std::string base = folder.substr(0, p);
  qel_SharePath = base + "share" + sep;
  qel_VevivPath = base + "veviv" + sep;
}

void MigrateResourceFolders() {
  if (UpperAscii(qel_VevivPath).find("VEVIV") == std::string::npos) return;
  for (const char* name : kResourceFolderNames) {
    const std::string folderPath = qel_VevivPath + name;
    if (plat::DirectoryExists(folderPath)) MoveFolderToShare(folderPath, name);
  }
}

void MoveFolderToShare(const std::string& folderPath, const std::string& folderName) {
  const std::string target = qel_SharePath + folderName;
  bool targetMade = false;
  for (const std::string& name : plat::ListDir(folderPath)) {
    // Names of one or two characters are passed over, as "." and ".." are.
    if (name.size() < 3) continue;
    const std::string from = folderPath + "/" + name;
    // Only plain files move: subfolders are not descended into and stay (and
    // so does the folder); pipes and devices are never read.
    if (!plat::FileExists(from)) continue;
    if (!targetMade) {
      // A copy into a missing folder would fail; make it (and the share
      // folder itself) first.
      plat::CreateDir(qel_SharePath);
      plat::CreateDir(target);
      targetMade = true;
    }
    // The file is deleted only once its copy is in place, so a failed copy
    // never loses it: it stays where it was.
    if (plat::CopyFileTo(from, target + "/" + name, false)) plat::DeleteFileAt(from);
  }
  plat::RemoveDir(folderPath);
}
