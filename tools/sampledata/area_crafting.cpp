// The sample files of crafting.
#include "sampledata/area_writers.h"
#include "sampledata/crystal_furnace_writer.h"
#include "sampledata/recipe_writer.h"

namespace sampledata {

void WriteCraftingArea(const std::string& base) {
  WriteRecipeFile(base);
  WriteCrystalFurnaceStrips(base);
}

}  // namespace sampledata
