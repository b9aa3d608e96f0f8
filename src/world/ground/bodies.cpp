#include "world/ground/bodies.h"

#include "foundation/tables/item_table.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/pictures/hover_state.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/ground/ground_items.h"
#include "world/lists/player_list.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tqel_BodyManager* qel_BodyManager = nullptr;

namespace {

constexpr uint16_t kBodyNameGreen = 2016;

uint8_t BodySceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

}  // namespace

void Tqel_Body::Init(int32_t owner, uint16_t code, uint16_t value, uint16_t x, uint16_t y) {
  FOwnerID = owner;
  FCode = code;
  FValue = value;
  FX = x;
  FY = y;
  const int p = qel_Players ? qel_Players->IndexOfPlayer(owner) : -1;
  const Tqel_Player* player = p >= 0 ? qel_Players->GetPlayer(p) : nullptr;
  if (player)
    FName = player->GetName() + plat::Utf8ToGbk("的骸骨");
  else if (owner != 0)
    FName = plat::Utf8ToGbk("某人的骸骨");
  else
    FName = plat::Utf8ToGbk("无名骸骨");
}

void Tqel_Body::DrawBones(int32_t viewX, int32_t viewY) {
  const int32_t c = FCode % 4;
  const uint8_t kind = BodySceneKind();
  if (kind == 0) {
    if (!qel_BonePicSmall) return;
    const plat::TRect src{120 * c, 0, 120 * c + 120, 54};
    qel_FrameBuffer.DrawRect(FX - viewX - 60, FY - viewY - 28, *qel_BonePicSmall, src, Keying::On);
  } else if (kind == 1 || kind == 6 || kind == 8) {
    if (!qel_BonePic) return;
    const plat::TRect src{160 * c, 0, 160 * c + 160, 72};
    qel_FrameBuffer.DrawRect(FX - viewX - 80, FY - viewY - 36, *qel_BonePic, src, Keying::On);
  }
}

void Tqel_Body::DrawIcon(int32_t viewX, int32_t viewY) {
  if (FCarried || FPending || !qel_ItemPicDB) return;
  const uint8_t kind = BodySceneKind();
  const int32_t mouseX = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t mouseY = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  const int32_t x = FX - 18 - viewX, y = FY - 18 - viewY;
  bool missed;
  if (kind == 0)
    missed = qel_ItemPicDB->DrawSmallMapItem(mouseX, mouseY, x, y, kBodyIconItem);
  else if (kind == 1 || kind == 6 || kind == 8)
    missed = qel_ItemPicDB->DrawMapItem(mouseX, mouseY, x, y, kBodyIconItem);
  else
    return;
  if (!missed) qel_HoverState.FHoveredControl = this;
}

void Tqel_Body::DrawName(int32_t viewX, int32_t viewY) {
  if (!qel_Chinese || !qel_BackSurface || FName.empty()) return;
  qel_Chinese->DrawText(FX - viewX - 4 * static_cast<int32_t>(FName.size()), FY - viewY - 8, 0,
                        kBodyNameGreen, 0, 180, 18, FName, *qel_BackSurface, true);
}

void Tqel_Body::BeginCarry() {
  if (FPending || !qel_Cursor) return;
  FCarried = 1;
  qel_Cursor->SetCarrying(true);
  qel_Cursor->ShowCarriedIcon = true;
  qel_Cursor->CarriedObject = this;
  if (qel_ItemPicDB) qel_ItemPicDB->SetCursorIcon(kBodyIconItem);
}

void Tqel_Body::EndCarry(int32_t, int32_t) {
  FCarried = 0;
  ForgetCarriedObject(this);
  const Tqel_MapObject* target = qel_MenuHandler ? qel_MenuHandler->HoveredMapObject() : nullptr;
  if (!target || !target->IsOwnMan) return;
  if (qel_MsgSender) qel_MsgSender->SendPickUp(FCode, FValue, 0, FX, FY);
  if (qel_BodyManager) qel_BodyManager->MarkPending(this);
}

Tqel_BodyManager::Tqel_BodyManager() = default;

Tqel_BodyManager::~Tqel_BodyManager() {
  for (int32_t i = 0; i < FHighCount; ++i)
    ForgetCarriedObject(FBodies[static_cast<size_t>(i)].get());
}

void Tqel_BodyManager::Clear() {
  for (int32_t i = 0; i < FHighCount; ++i) {
    ForgetCarriedObject(FBodies[static_cast<size_t>(i)].get());
    FBodies[static_cast<size_t>(i)].reset();
  }
  FHighCount = 0;
  FLiveCount = 0;
}

int32_t Tqel_BodyManager::AddBody(int32_t owner, uint16_t code, uint16_t value, uint16_t x,
                                  uint16_t y) {
  int32_t slot = -1;
  if (FHighCount == FLiveCount) {
    if (FHighCount >= kMaxBodies) return -1;
    slot = FHighCount++;
  } else {
    for (int32_t i = 0; i < FHighCount; ++i)
      if (!FBodies[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
    if (slot < 0) return -1;
  }
  auto body = std::make_unique<Tqel_Body>();
  body->Init(owner, code, value, x, y);
  FBodies[static_cast<size_t>(slot)] = std::move(body);
  ++FLiveCount;
  return slot;
}

void Tqel_BodyManager::RemoveAtPlace(uint16_t code, uint16_t value, uint16_t x, uint16_t y) {
  int32_t i = IndexOfPlace(code, value, x, y, 0);
  if (i < 0) i = IndexOfPlace(code, value, x, y, 1);
  if (i >= 0) RemoveAt(i);
}

void Tqel_BodyManager::RefusePickUp(uint16_t code, uint16_t value) {
  // The pending corpse is the one refused; the first match in slot order
  // only when none of them waits (another would stay hidden for good).
  Tqel_Body* found = nullptr;
  for (int32_t i = 0; i < FHighCount && !found; ++i) {
    Tqel_Body* b = FBodies[static_cast<size_t>(i)].get();
    if (b && b->FCode == code && b->FValue == value && b->FPending) found = b;
  }
  for (int32_t i = 0; i < FHighCount && !found; ++i) {
    Tqel_Body* b = FBodies[static_cast<size_t>(i)].get();
    if (b && b->FCode == code && b->FValue == value) found = b;
  }
  if (!found) return;
  found->FPending = 0;
  const bool own = qel_Role1 && found->FOwnerID == qel_Role1->FRoleId;
      PostNoticeUtf8(own ? "负重不足无法捡取" : "你无权捡取此尸体");
}

void Tqel_BodyManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl) return;
  const uint8_t kind = BodySceneKind();
  int32_t left, top, right, bottom;
  if (kind == 0) {
    left = viewX - 39, top = viewY - 15, right = viewX + 839, bottom = viewY + 555;
  } else if (kind == 1 || kind == 6 || kind == 8) {
    left = viewX - 53, top = viewY - 20, right = viewX + 853, bottom = viewY + 560;
  } else {
    return;
  }
  for (int32_t i = 0; i < FHighCount; ++i) {
    Tqel_Body* b = FBodies[static_cast<size_t>(i)].get();
    if (!b || b->FPending) continue;
    if (b->FX >= left && b->FX < right && b->FY >= top && b->FY < bottom)
      qel_MapCtrl->AddDrawItem(b, 0, b->FX, b->FY);
  }
}

void Tqel_BodyManager::MarkPending(Tqel_Body* body) {
  if (IndexOf(body) >= 0 && !body->FPending) body->FPending = 1;
}

int32_t Tqel_BodyManager::IndexOf(const Tqel_Body* body) const {
  if (!body) return -1;
  for (int32_t i = 0; i < FHighCount; ++i)
    if (FBodies[static_cast<size_t>(i)].get() == body) return i;
  return -1;
}

int32_t Tqel_BodyManager::IndexOfPlace(uint16_t code, uint16_t value, uint16_t x, uint16_t y,
                                       uint8_t pending) const {
  for (int32_t i = 0; i < FHighCount; ++i) {
    const Tqel_Body* b = FBodies[static_cast<size_t>(i)].get();
    if (b && b->FCode == code && b->FValue == value && b->FX == x && b->FY == y &&
        b->FPending == pending)
      return i;
  }
  return -1;
}

void Tqel_BodyManager::RemoveAt(int32_t index) {
  Tqel_Body* b = BodyAt(index);
  if (!b) return;
  LoseCarriedObject(b);
  FBodies[static_cast<size_t>(index)].reset();
  --FLiveCount;
  if (index == FHighCount - 1)
    while (FHighCount > 0 && !FBodies[static_cast<size_t>(FHighCount - 1)]) --FHighCount;
}
