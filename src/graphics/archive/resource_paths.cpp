#include "graphics/archive/resource_paths.h"

#include "platform/fs.h"

std::string qel_SharePath;
std::string qel_VevivPath;

void InitResourcePaths() {
  qel_SharePath = plat::ExeFolder();
  qel_VevivPath = qel_SharePath;
}

void MigrateResourceFolders() {}

void MoveFolderToShare(const std::string&, const std::string&) {}
