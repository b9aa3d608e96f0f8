// The looks of the hero battle's structures: the halls and towers of the
// bases are battle units of the second list whose map pictures (scene
// elements) change as they lose life.
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/warkind19_form.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/element_scene/scene_elm_unit.h"

namespace {

constexpr int32_t kElementLayers[10] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
// The ten elements of structure types 2..5.
constexpr int32_t kElementIndices[4][10] = {
    {2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
    {7, 6, 9, 8, 3, 15, 16, 19, 18, 20},
    {2, 3, 5, 4, 0, 19, 14, 9, 7, 8},
    {6, 7, 9, 8, 1, 31, 27, 23, 18, 22},
};
// The state byte of an element whose structure has fallen: not drawn.
constexpr uint8_t kFallenElementState = 5;

TElmHandle* SceneElement(int32_t layer, int32_t index) {
  return qel_SceneHandle ? qel_SceneHandle->Element(layer, index) : nullptr;
}

void ShowPicture(TElmHandle* e, const std::string& name) {
  if (!e || name.empty()) return;
  e->FName = name.substr(0, 50);
  e->LoadPicture(e->FName);
}

}  // namespace

std::string Warkind19StructurePicture(int type, int32_t life, int32_t max, int element) {
  // 0 worst, 1 damaged, 2 whole; the thresholds in integer division.
  const int state = life >= 2 * max / 3 ? 2 : life >= max / 3 ? 1 : 0;
  switch (type) {
    case 6:
      return std::to_string(life == 0 ? 1734028 : 1734028 - state);
    case 7:
      return std::to_string(life == 0 ? 1734031 : 1734031 - state);
    case 1:
      return std::to_string(1700103 - state);
    case 2:
    case 3:
    case 4:
    case 5:
      if (element < 1 || element > 10) return std::string();
      return std::to_string((state == 0 ? 1700225 : state == 1 ? 1700215 : 1700205) + element);
    default:
      return std::string();
  }
}

void Tdosk_Warkind_19_Form::UpdateStructureLook(int unit, int32_t life, int type) {
  if (!ZarnFight || unit < 0 || unit >= kBattleUnitSlots) return;
  const Human& u = ZarnFight->FSide2Units[unit];
  const int32_t max = u.MaxLife, kind = u.Kind;
  if (kind == 60880 || type == 6)
    ShowPicture(SceneElement(3, 0), Warkind19StructurePicture(6, life, max, 0));
  if (kind == 60881 || type == 7)
    ShowPicture(SceneElement(3, 8), Warkind19StructurePicture(7, life, max, 0));
  int row = 0;
  for (int t = 1; t <= 5 && row == 0; ++t)
    if (kind == 60327 + t || type == t) row = t;
  if (row == 1) {
    ShowPicture(SceneElement(3, 0), Warkind19StructurePicture(1, life, max, 0));
    return;
  }
  if (row == 0) return;
  for (int i = 1; i <= 10; ++i) {
    TElmHandle* e = SceneElement(kElementLayers[i - 1], kElementIndices[row - 2][i - 1]);
    if (!e) continue;
    if (life == 0)
      e->FState = kFallenElementState;
    else
      ShowPicture(e, Warkind19StructurePicture(row, life, max, i));
  }
}

void Tdosk_Warkind_19_Form::FieldBuilt() {
  if (!ZarnFight) return;
  const TZarn& view = Zarn();
  for (int k = 1; k <= 7; ++k) {
    const int32_t n = view.FStructureMarks[static_cast<size_t>(k)];
    if (n >= 0 && n < kBattleUnitSlots) UpdateStructureLook(n, ZarnFight->FSide2Units[n].Life, k);
  }
}
