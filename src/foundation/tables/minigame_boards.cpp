#include "foundation/tables/minigame_boards.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"

namespace {

bool ReadBoardFile(const char* name, std::string& bytes) {
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + name), bytes)) return true;
  WriteErrorLogLine(std::string("mini-game board ") + name + " cannot be read; the board is empty");
  return false;
}

}  // namespace

bool ParseFireToadField(const std::string& bytes, TFireToadField& out) {
  out = TFireToadField{};
  if (bytes.size() != kFireToadFieldBytes) return false;
  for (size_t i = 0; i < kFireToadFieldBytes; ++i) out.Hot[i] = static_cast<uint8_t>(bytes[i]);
  out.Loaded = true;
  return true;
}

TFireToadField LoadFireToadField() {
  TFireToadField field;
  std::string bytes;
  if (ReadBoardFile(kFireToadFieldFile, bytes) && !ParseFireToadField(bytes, field))
    WriteErrorLogLine(std::string("mini-game board ") + kFireToadFieldFile + " has " +
                      std::to_string(bytes.size()) + " bytes, not " +
                      std::to_string(kFireToadFieldBytes) + "; the board is empty");
  return field;
}
