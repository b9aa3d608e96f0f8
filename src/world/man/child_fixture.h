#pragma once
// A world with children in it: the walk world of the path tests, the list
// of children installed, an item table the test fills, and record builders
// laid out as the messages' tables say.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "world/man/children.h"
#include "world/man/city_kids.h"
#include "world/path/ground_view.h"
#include "world/path/walk_fixture.h"

namespace childfixture {

using walkfixture::kOwnId;
using walkfixture::WalkWorld;

inline std::string KidU16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
inline std::string KidI32(int32_t v) {
  return KidU16(static_cast<uint16_t>(v & 0xFFFF)) +
         KidU16(static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16));
}

// A child list record laid out as the table of the message says: id, look,
// face, three worn codes, name (length byte + 16), state, tool, slot, x, y,
// creature figure.
inline std::string KidRecord(int32_t id, uint8_t look, uint8_t face, const std::string& name,
                             uint8_t state, uint16_t x, uint16_t y, uint16_t worn1 = 0) {
  std::string r = KidI32(id) + std::string(1, static_cast<char>(look)) +
                  std::string(1, static_cast<char>(face)) + KidU16(worn1) + KidU16(0) + KidU16(0);
  std::string n(17, '\0');
  n[0] = static_cast<char>(name.size());
  n.replace(1, name.size(), name);
  r += n + std::string(1, static_cast<char>(state)) + KidU16(0) + std::string(1, '\0') + KidU16(x) +
       KidU16(y) + KidU16(0);
  return r;
}

// The walk world's scene with a map number: the city kids go by it.
class MapScene : public TSceneService {
 public:
  explicit MapScene(const walkfixture::FakeScene& kindOf) : FKindOf(kindOf) {}
  uint16_t map = 0;
  uint16_t CurrentMap() const override { return map; }
  uint8_t SceneKind() const override { return FKindOf.kind; }

 private:
  const walkfixture::FakeScene& FKindOf;
};

class ChildWorld : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    scene.kind = 1;
    sceneView.cells.rows.assign(200, std::string(200, '.'));
    drawer.world.rows.assign(400, std::string(400, '.'));
    savedKids = qel_Children;
    qel_Children = &kids;
    savedKidTable = qel_Kids;
    qel_Kids = &kidTable;
    savedRoutes = qel_ChildRoute;
    qel_ChildRoute = &routes;
    savedCommute = qel_Commute;
    qel_Commute = &link;
    savedSender = qel_MsgSender;
    sender = std::make_unique<Tqel_MsgSender>(link);
    qel_MsgSender = sender.get();
    savedGround = qel_GroundView;
    qel_GroundView = nullptr;
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    qel_ItemCount = 0;
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    for (uint16_t code : itemCodes) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    qel_ItemCount = 0;
    qel_GroundView = savedGround;
    qel_MsgSender = savedSender;
    sender.reset();
    qel_Commute = savedCommute;
    qel_ChildRoute = savedRoutes;
    qel_Kids = savedKidTable;
    qel_Children = savedKids;
    WalkWorld::TearDown();
  }
  void Item(uint16_t code, uint8_t kind, uint8_t weight = 1, uint8_t grade = 100) {
    const int index = ++qel_ItemCount;
    ItemRecord& r = qel_ItemTable[static_cast<size_t>(index)];
    r.Code = code;
    r.Kind = kind;
    r.Weight = weight;
    r.StandardGrade = grade;
    qel_ItemCodeIndex[code] = static_cast<uint16_t>(index);
    itemCodes.push_back(code);
  }
  void Frames(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      qel_NowTime += 20;
      kids.Tick();
    }
  }
  // The child requests (164) queued since the last call: sub-code and
  // payload.
  std::vector<std::string> ChildRequests() {
    std::vector<std::string> out;
    for (auto* q : {&link.FPriorityQueue, &link.FNormalQueue}) {
      for (auto& b : *q)
        if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 164) out.push_back(b.substr(1));
      q->clear();
    }
    return out;
  }
  TMorv_ChildMan& Kid(int32_t id) { return *kids.GetChild(kids.IndexOfChild(id)); }

  MapScene mapScene{scene};
  ServiceSlot<TSceneService> mapSceneSlot{qel_SceneService, &mapScene};
  TMorv_ChildManager kids;
  TMorv_KidManager kidTable;
  TChild_Route routes;
  Tqel_Commute link;
  std::unique_ptr<Tqel_MsgSender> sender;
  std::vector<uint16_t> itemCodes;

 private:
  TMorv_ChildManager* savedKids = nullptr;
  TMorv_KidManager* savedKidTable = nullptr;
  TChild_Route* savedRoutes = nullptr;
  Tqel_Commute* savedCommute = nullptr;
  Tqel_MsgSender* savedSender = nullptr;
  TGroundView* savedGround = nullptr;
};

}  // namespace childfixture
