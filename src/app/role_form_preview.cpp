#include "app/role_form_preview.h"

#include <array>

#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"

namespace {

// The preview faces the player.
constexpr int32_t kFacingDown = 4;

}  // namespace

void DrawRolePreview(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                     int32_t frame) {
  if (!qel_MainRole || !qel_BackSurface) return;
  std::array<uint16_t, 3> parts{};
  qel_MainRole->DrawRoleOnSurface(x, y, owner, figure, action, kFacingDown, frame, parts,
                                  *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0, 0);
}
