#include "gui/hobb_select_form.h"

#include "graphics/caches/qel_cache_pic_db.h"

THobb_SelectForm* qel_SelectForm = nullptr;

THobb_SelectForm::THobb_SelectForm() {
  SetBounds(300, 200, 194, 195);
  Picture = qel_CachePicDB ? qel_CachePicDB->IndexOfPic("add001") : -1;
}

THobb_SelectForm::~THobb_SelectForm() {
  if (qel_SelectForm == this) qel_SelectForm = nullptr;
}
