#include "foundation/tables/minigame_boards.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

bool ReadBoardFile(const char* name, std::string& bytes) {
  if (plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + name), bytes)) return true;
  WriteErrorLogLine(std::string("mini-game board ") + name + " cannot be read; the board is empty");
  return false;
}

TRect ReadBoardRect(const std::string& bytes, size_t at) {
  const uint8_t* p = lebytes::Bytes(bytes);
  return TRect{lebytes::I32(p, at), lebytes::I32(p, at + 4), lebytes::I32(p, at + 8),
               lebytes::I32(p, at + 12)};
}

}  // namespace

bool ParseCarveCourse(const std::string& bytes, TCarveCourse& out) {
  out = TCarveCourse{};
  if (bytes.size() != kCarveCourseBytes) return false;
  out.Path.reserve(kCarvePathRects);
  for (int i = 0; i < kCarvePathRects; ++i)
    out.Path.push_back(ReadBoardRect(bytes, static_cast<size_t>(i) * 16));
  for (int i = 0; i < kCarveCheckpoints; ++i)
    out.Checkpoints[static_cast<size_t>(i)] =
        ReadBoardRect(bytes, static_cast<size_t>(kCarvePathRects + i) * 16);
  return true;
}

bool ParseFireToadField(const std::string& bytes, TFireToadField& out) {
  out = TFireToadField{};
  if (bytes.size() != kFireToadFieldBytes) return false;
  for (size_t i = 0; i < kFireToadFieldBytes; ++i) out.Hot[i] = static_cast<uint8_t>(bytes[i]);
  out.Loaded = true;
  return true;
}

bool ParseFindErrorSpots(const std::string& bytes, TFindErrorSpots& out) {
  out = TFindErrorSpots{};
  if (bytes.size() != kFindErrorSpotsBytes) return false;
  const uint8_t* p = lebytes::Bytes(bytes);
  size_t at = 0;
  for (auto& puzzle : out.Spots)
    for (TSpotPoint& s : puzzle) {
      s.X = lebytes::I32(p, at);
      s.Y = lebytes::I32(p, at + 4);
      at += 8;
    }
  out.Loaded = true;
  return true;
}

TCarveCourse LoadCarveCourse() {
  TCarveCourse course;
  std::string bytes;
  if (ReadBoardFile(kCarveCourseFile, bytes) && !ParseCarveCourse(bytes, course))
    WriteErrorLogLine(std::string("mini-game board ") + kCarveCourseFile + " has " +
                      std::to_string(bytes.size()) + " bytes, not " +
                      std::to_string(kCarveCourseBytes) + "; the board is empty");
  return course;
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

TFindErrorSpots LoadFindErrorSpots() {
  TFindErrorSpots spots;
  std::string bytes;
  if (ReadBoardFile(kFindErrorSpotsFile, bytes) && !ParseFindErrorSpots(bytes, spots))
    WriteErrorLogLine(std::string("mini-game board ") + kFindErrorSpotsFile + " has " +
                      std::to_string(bytes.size()) + " bytes, not " +
                      std::to_string(kFindErrorSpotsBytes) + "; the board is empty");
  return spots;
}
