#pragma once
// The pictures of the world's ground and items: the ground archives and the
// item picture archives, written together.
#include <string>

namespace sampledata {

void WriteGroundAndItemPictures(const std::string& root);

}  // namespace sampledata
