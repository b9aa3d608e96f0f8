#include "testserver/crafting_answers.h"

#include <algorithm>

#include "features/crafting/recipe_table.h"
#include "platform/le_bytes.h"
#include "sampledata/recipe_writer.h"

namespace testserver {

using namespace lebytes;

namespace {

const TPelk_ComPos& ServerRecipes() {
  static const TPelk_ComPos table(sampledata::EncodeRecipeFile(sampledata::SampleRecipes()));
  return table;
}

std::pair<uint8_t, std::string> Refusal() {
  return {26, std::string(1, char(41))};
}

int32_t Held(const SampleRole& role, uint16_t code) {
  return static_cast<int32_t>(
      std::count_if(role.Items.begin(), role.Items.end(), [&](const RoleItem& i) { return i.Code == code; }));
}

// Takes the materials and gives the product; false when the role lacks a
// material (resources are the server's own and always there).
bool Craft(SampleRole& role, uint16_t product, const RecipeRecord& r) {
  const bool resources = product >= 49001 && product <= 49499;
  if (!resources)
    for (const RecipeMaterial& m : r.Materials) {
      if (m.Count == 0) break;
      if (Held(role, m.Item) < m.Count) return false;
    }
  if (!resources)
    for (const RecipeMaterial& m : r.Materials) {
      if (m.Count == 0) break;
      for (int32_t k = 0; k < m.Count; ++k) {
        auto it = std::find_if(role.Items.begin(), role.Items.end(),
                               [&](const RoleItem& i) { return i.Code == m.Item; });
        role.Items.erase(it);
      }
    }
  role.Items.push_back({product, 0, 100});
  return true;
}

}  // namespace

bool IsCraftingRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  const int sub = body.size() > 1 ? static_cast<uint8_t>(body[1]) : -1;
  return code == 27 || code == 95 || (code == 147 && sub == 3) || (code == 158 && sub == 57) ||
         (code == 150 && sub == 201);
}

TCraftingMessages CraftingAnswer(const std::string& body, const wire::TWireKeySchedule& keys,
                                 TCraftingState& state) {
  TCraftingMessages out;
  const auto* p = Bytes(body);
  const uint8_t code = p[0];
  if (code == 95) {
    // Two 16-bit values and a byte the client does not read, then the
    // result: 1, the tool works.
    out.emplace_back(106, std::string("\0\0\0\0\0\x01", 6));
    return out;
  }
  const bool resource = code == 147;
  const size_t at = resource ? 2 : 1;
  if ((code != 27 && !resource) || body.size() < at + 7) return out;
  const uint16_t record = U16(p, at);
  const uint32_t serial = U32(p, at + 2);
  // A compose whose check byte is wrong is not answered.
  if (keys.CheckByte(code, uint64_t{record} + serial) != p[at + 6]) return out;
  const RecipeRecord& r = ServerRecipes().Record(record);
  if (r.Product == 0 || state.Grants == 0 || !state.HasRole ||
      !Craft(state.Role, r.Product, r)) {
    out.push_back(Refusal());
    return out;
  }
  if (state.Grants > 0) --state.Grants;
  out.emplace_back(29, BuildRoleDataBody(state.Role));
  return out;
}

}  // namespace testserver
