#pragma once
// A memo of the folders ResolvePath (platform/fs.h) found missing.
#include <string>
#include <vector>

namespace plat {

// While one lives, this thread's ResolvePath remembers the folders it found
// missing and does not look for them again: a scene entry probes a dozen
// archives of one folder, which a bare data folder lacks. The next memo looks
// afresh, so a folder made later is found then; CreateDir forgets at once.
class MissingFolderMemo {
 public:
  MissingFolderMemo();
  ~MissingFolderMemo();
  MissingFolderMemo(const MissingFolderMemo&) = delete;
  MissingFolderMemo& operator=(const MissingFolderMemo&) = delete;

  struct Folder {
    std::string spelled;   // the path's own prefix, slashes turned
    std::string resolved;  // what ResolvePath made of it
  };
  std::vector<Folder> folders;

 private:
  MissingFolderMemo* outer_;
};

}  // namespace plat
