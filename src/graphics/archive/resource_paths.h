#pragma once
// The two folders every file of the client is found in: qel_SharePath holds
// the resources and data (pictures, sounds, fonts, tables, per-character
// files), qel_VevivPath the installation's own files (server list, settings,
// agreement texts, login backgrounds, self-update files). Both end with a
// path separator.
#include <string>

extern std::string qel_SharePath;
extern std::string qel_VevivPath;

// Sets both paths from the executable's folder.
void InitResourcePaths();
// Moves stray resource folders from the "veviv" folder to the "share" folder.
void MigrateResourceFolders();
// Moves every file of one folder into the same-named folder under qel_SharePath.
void MoveFolderToShare(const std::string& folderPath, const std::string& folderName);
