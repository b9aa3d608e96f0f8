#include "sampledata/recipe_writer.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace sampledata {

using namespace lebytes;

std::string EncodeRecipeRecord(const RecipeRecord& r) {
  std::string out;
  PutU16(out, r.Product);                  // 0
  for (const RecipeMaterial& m : r.Materials) {
    PutU16(out, m.Item);                   // 2, 8, 14, 20, 26
    PutI32(out, m.Count);                  // 4, 10, 16, 22, 28
  }
  PutU8(out, r.Level);                     // 32
  PutU8(out, 0);                           // 33: padding
  PutI32(out, r.Skills[0].Id);             // 34
  PutU16(out, r.Skills[0].Level);          // 38
  PutI32(out, r.Skills[1].Id);             // 40
  PutU16(out, r.Skills[1].Level);          // 44
  PutI32(out, r.OrgId);                    // 46
  PutU16(out, r.OrgRank);                  // 50
  PutU8(out, r.NoCharmQuestion);           // 52
  PutU8(out, 0);                           // 53, 54: reserved
  PutU8(out, 0);
  return out;
}

std::string EncodeRecipeFile(const std::vector<PlacedRecipe>& recipes) {
  int32_t last = 0;
  for (const PlacedRecipe& p : recipes) last = std::max(last, p.RecordNo);
  std::string out(static_cast<size_t>(last) * RecipeRecord::kSize, '\0');
  for (const PlacedRecipe& p : recipes)
    if (p.RecordNo >= 1)
      out.replace(static_cast<size_t>(p.RecordNo - 1) * RecipeRecord::kSize, RecipeRecord::kSize,
                  EncodeRecipeRecord(p.Recipe));
  return out;
}

RecipeRecord MakeRecipe(uint16_t product, uint8_t level,
                        std::vector<std::pair<uint16_t, int32_t>> materials, int32_t skillId,
                        uint16_t skillLevel) {
  RecipeRecord r;
  r.Product = product;
  r.Level = level;
  for (size_t i = 0; i < materials.size() && i < r.Materials.size(); ++i)
    r.Materials[i] = {materials[i].first, materials[i].second};
  r.Skills[0] = {skillId, skillLevel};
  return r;
}

std::vector<PlacedRecipe> SampleRecipes() {
  using C = SampleCraft;
  std::vector<PlacedRecipe> out;
  out.push_back({1, MakeRecipe(C::kCharcoal, 1, {{C::kPineWood, 2}})});
  out.push_back({2, MakeRecipe(C::kSword, 3, {{44152, 2}, {C::kPineWood, 1}})});
  // Tool 45205 makes 59101..59130 for an advanced sword smith.
  out.push_back({3, MakeRecipe(59101, 2, {{44152, 3}}, 200070, 1)});
  out.push_back({4, MakeRecipe(59102, 4, {{44152, 5}}, 200070, 10)});
  // A resource of the organisations: money and steel.
  out.push_back({5, MakeRecipe(49010, 1, {{36001, 500}, {44014, 5}})});
  // The hat of the first armour category.
  out.push_back({6, MakeRecipe(C::kHat, 1, {{C::kPineWood, 2}})});
  // The practice group of 61292: levels rising by five.
  for (int32_t o = 0; o < 30; ++o)
    out.push_back({10 + o, MakeRecipe(static_cast<uint16_t>(61292 + o), 1, {{C::kPineWood, 1}},
                                      220080, static_cast<uint16_t>(5 * o))});
  // Pouch recipe 1100 and a plain one at 1000.
  out.push_back({1000, MakeRecipe(44158, 1, {{C::kPineWood, 3}})});
  out.push_back({1100, MakeRecipe(44159, 1, {{C::kPineWood, 3}})});
  return out;
}

std::vector<ItemSpec> CraftingSampleItems() {
  std::vector<ItemSpec> v;
  v.push_back(SampleItemSpec("木炭", SampleCraft::kCharcoal, 34, 20, 1, 200, "烧制而成的木炭", "g4401"));
  v.push_back(SampleItemSpec("焦炭", 44158, 34, 30, 1, 200, "烧得更透的炭", "g4401"));
  v.push_back(SampleItemSpec("黑炭", 44159, 34, 30, 1, 200, "乌黑的炭", "g4401"));
  ItemSpec sword = SampleItemSpec("青铜剑", SampleCraft::kSword, 1, 600, 6, 100, "新铸的剑", "g1101");
  sword.WornSlot = 6;
  v.push_back(sword);
  ItemSpec hat = SampleItemSpec("布帽", SampleCraft::kHat, 11, 300, 1, 100, "新缝的布帽", "g2101");
  hat.WornSlot = 5;  // as the first set's piece of the same thousand
  v.push_back(hat);
  v.push_back(SampleItemSpec("裁缝剪", SampleCraft::kTailorTool, 35, 300, 2, 100, "裁衣缝帽的工具",
                             "g4001"));
  v.push_back(SampleItemSpec("精铁剑胚", 59101, 34, 300, 2, 200, "待打磨的剑胚", "g4401"));
  v.push_back(SampleItemSpec("寒铁剑胚", 59102, 34, 500, 2, 200, "待打磨的剑胚", "g4401"));
  // The portable crystal furnace and one material of each of its two
  // required slots, all carried in the third bag.
  v.push_back(SampleItemSpec("晶炼炉", SampleCraft::kCrystalFurnace, 20, 3000, 3, 200,
                             "可随身携带的晶炼炉", "g4803"));
  v.push_back(SampleItemSpec("赤晶砂", SampleCraft::kCrystalSand, 20, 200, 1, 200, "晶炼的主料",
                             "g4407"));
  v.push_back(SampleItemSpec("蓝晶砂", SampleCraft::kCrystalFlux, 20, 200, 1, 200, "晶炼的辅料",
                             "g4407"));
  return v;
}

void WriteRecipeFile(const std::string& root) {
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  plat::WriteWholeFile(base + "dat/cmpnent.dat", EncodeRecipeFile(SampleRecipes()));
}

}  // namespace sampledata
