#pragma once
// The two folders every file of the client is found in: qel_SharePath holds
// the resources and data (pictures, sounds, fonts, tables, per-character
// files), qel_VevivPath the installation's own files (server list, settings,
// agreement texts, login backgrounds, self-update files). Both end with a
// path separator.
//
// Normally both are the executable's folder. An executable inside a folder
// named "VEVIV" (in any case, also inside a longer name) belongs to a split
// installation: everything before that name is the base, the resources lie in
// base "share", the installation's files in base "veviv".
#include <string>

extern std::string qel_SharePath;
extern std::string qel_VevivPath;

// The resource folders that may be left in the "veviv" folder by an older
// installation, in the order they are moved.
extern const char* const kResourceFolderNames[11];

// Sets both paths from the executable's folder (plat::ExeFolder).
void InitResourcePaths();
// Moves stray resource folders from the "veviv" folder to the "share" folder.
void MigrateResourceFolders();
// Moves every file of one folder into the same-named folder under qel_SharePath.
void MoveFolderToShare(const std::string& folderPath, const std::string& folderName);
