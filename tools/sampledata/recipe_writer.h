#pragma once
// Writer of the recipe table "dat\cmpnent.dat": fixed 55-byte records, no
// header, written field by field in little-endian order. The sample table
// holds the demo's recipes at the record numbers the compose requests name.
#include <cstdint>
#include <string>
#include <vector>

#include "features/crafting/recipe_table.h"
#include "sampledata/item_files.h"

namespace sampledata {

// One 55-byte record.
std::string EncodeRecipeRecord(const RecipeRecord& r);
// A whole file: record n at position n (1-based); missing positions are
// empty records (product 0).
struct PlacedRecipe {
  int32_t RecordNo = 0;
  RecipeRecord Recipe;
};
std::string EncodeRecipeFile(const std::vector<PlacedRecipe>& recipes);

// A recipe with up to two materials and one skill, for fixtures.
RecipeRecord MakeRecipe(uint16_t product, uint8_t level,
                        std::vector<std::pair<uint16_t, int32_t>> materials, int32_t skillId = 0,
                        uint16_t skillLevel = 0);

// The demo's recipes: the charcoal of the kiln master (record 1), a sword
// of the weapon category, products of tool 45205, pouch records 1000 and
// 1100, a practice group, a resource product and a hat of the armour
// categories, which the tailor's tool (carried by the sample role) lists.
struct SampleCraft {
  static constexpr uint16_t kCharcoal = 44157;
  static constexpr uint16_t kPineWood = 44151;  // the charcoal's material, 2 a piece
  static constexpr uint16_t kSword = 12101;
  static constexpr uint16_t kKilnNpc = 42001;
  static constexpr uint16_t kHat = 25101;
  static constexpr uint16_t kTailorTool = 45006;
  // The portable crystal furnace and a material for each required slot.
  static constexpr uint16_t kCrystalFurnace = 45032;
  static constexpr uint16_t kCrystalSand = 36031;
  static constexpr uint16_t kCrystalFlux = 36051;
};
std::vector<PlacedRecipe> SampleRecipes();

void WriteRecipeFile(const std::string& root);

// The item records of the demo's products.
std::vector<ItemSpec> CraftingSampleItems();

}  // namespace sampledata
