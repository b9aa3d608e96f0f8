#include "sampledata/hq_layout_writer.h"

#include "platform/le_bytes.h"

namespace sampledata {

std::string EncodeHQLayoutEntry(const FurnitureEntry& e) {
  std::string b;
  lebytes::PutU16(b, e.Model);
  lebytes::PutU16(b, static_cast<uint16_t>(e.Kind));
  lebytes::PutU16(b, e.X);
  lebytes::PutU16(b, e.Y);
  lebytes::PutU8(b, e.Blocks);
  lebytes::PutU8(b, e.State);
  lebytes::PutI32(b, e.XExtent);
  lebytes::PutI32(b, e.YExtent);
  lebytes::PutI32(b, e.DrawMargin);
  return b;
}

std::string EncodeHQLayout(const std::vector<FurnitureEntry>& entries) {
  std::string out;
  lebytes::PutI32(out, static_cast<int32_t>(entries.size()));
  for (const FurnitureEntry& e : entries) out += EncodeHQLayoutEntry(e);
  return out;
}

std::vector<FurnitureEntry> SampleHQLayout() {
  std::vector<FurnitureEntry> v(6);
  v[kHQCore] = {44005, 95, 30, 20, 1, 0, 3, 3, {}};
  v[kHQTower] = {45023, 60, 40, 12, 1, 0, 2, 2, {}};
  v[kHQBuilding] = {45001, 61, 26, 30, 1, 0, 2, 3, {}};
  v[kHQFlag] = {46001, 70, 35, 18, 0, 0, 1, 1, {}};
  v[kHQEmpty] = {};
  v[kHQFallen] = {45002, 62, 20, 8, 1, 2, 2, 2, {}};
  return v;
}

}  // namespace sampledata
