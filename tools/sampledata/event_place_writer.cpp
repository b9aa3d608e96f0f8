#include "sampledata/event_place_writer.h"

#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace sampledata {

std::vector<TEventPlace> SampleEventPlaces() {
  static constexpr int32_t kMaps[4] = {3300, 1300, 2800, 8100};
  std::vector<TEventPlace> out;
  for (int32_t i = 0; i < static_cast<int32_t>(kEventPlaceCount); ++i)
    out.push_back({kMaps[i % 4], 400 + 40 * (i % 20), 300 + 40 * (i / 20)});
  return out;
}

std::string EncodeEventPlaces(const std::vector<TEventPlace>& places) {
  std::string out;
  for (const TEventPlace& p : places) {
    lebytes::PutI32(out, p.Map);
    lebytes::PutI32(out, p.X);
    lebytes::PutI32(out, p.Y);
  }
  return out;
}

void WriteEventPlaceFile(const std::string& root) {
  plat::CreateDir(root + "dat");
  plat::WriteWholeFile(root + "dat/EventPlace.dat", EncodeEventPlaces(SampleEventPlaces()));
}

}  // namespace sampledata
