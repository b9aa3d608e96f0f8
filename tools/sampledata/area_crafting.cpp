// The sample files of crafting.
#include "sampledata/area_writers.h"
#include "sampledata/recipe_writer.h"

namespace sampledata {

void WriteCraftingArea(const std::string& base) { WriteRecipeFile(base); }

}  // namespace sampledata
