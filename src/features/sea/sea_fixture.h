#pragma once
// The game stage of the handler tests with the sea's files in its data
// folder: a part table and a server ship table written by their byte
// offsets, the current map chosen by the test, and short builders of the
// sea message bodies (sub-code first).
#include <gtest/gtest.h>

#include <string>

#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "foundation/files/resource_paths.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

class SeaFixture : public GameStageFixture {
 protected:
  using Bytes = testsupport::Bytes;
  static constexpr uint8_t kSea = 186;

  void SetUp() override {
    GameStageFixture::SetUp();
    plat::CreateDir(qel_SharePath + "dat");
    // Parts: mast 12 (power 6), sail 61 (power 4), ammunition room 91
    // (power 2, capacity 30), cannon 21, food store 31 (capacity 50),
    // repair room 51.
    Bytes items;
    items.u32(6);
    items.raw(Part(12, 6, 0)).raw(Part(61, 4, 0)).raw(Part(91, 2, 30));
    items.raw(Part(21, 0, 0)).raw(Part(31, 0, 50)).raw(Part(51, 0, 0));
    plat::WriteWholeFile(qel_SharePath + "dat/ShipItem.dat", items.s);
    // Server ships: two NPC boats with home points.
    std::string ships = ServerShip(100000012, "npc-two", 12000, 5000) +
                        ServerShip(100000031, "npc-one", 3000, 4000);
    plat::WriteWholeFile(qel_SharePath + "dat/SerShip.Dat", ships);
    Map(9804);
  }
  void TearDown() override {
    TMorv_CtrlBoat::ClosePanel();
    FreeBoatManager();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }

  static std::string Part(uint8_t code, int8_t power, uint8_t load) {
    std::string r(54, '\0');
    r[0] = static_cast<char>(code);
    r[50] = static_cast<char>(power);
    r[52] = static_cast<char>(load);
    return r;
  }
  static std::string ServerShip(uint32_t id, const std::string& name, uint16_t x, uint16_t y) {
    std::string r = Bytes().u32(id).str8(name).s;
    r.resize(27, '\0');
    return r + Bytes().u16(x).u16(y).s;
  }
  void Map(uint16_t map) { qel_SceneCtrl->FMapNo = map; }
  void Sea(const std::string& body) { Dispatch(kSea, body); }

  // One record of the boat list (sub-code 60).
  static std::string BoatRecord(uint32_t id, uint8_t kind, const std::string& name,
                                uint16_t maxHp, uint16_t hp, uint16_t x, uint16_t y) {
    return Bytes().u32(id).u8(kind).str8(name).u16(maxHp).u16(hp).u16(x).u16(y).s;
  }
  static std::string Move(uint32_t id, int vx, int vy, uint16_t x, uint16_t y, uint16_t cx,
                          uint16_t cy, uint8_t facing) {
    return Bytes()
        .u8(27)
        .u32(id)
        .u16(static_cast<uint32_t>(vx + 30000))
        .u16(static_cast<uint32_t>(vy + 30000))
        .u16(0)
        .u16(x)
        .u16(y)
        .u16(cx)
        .u16(cy)
        .u8(facing)
        .s;
  }
  // The own captain boards a kind-1 ship with a mast, a sail, a cannon, an
  // ammunition room and a repair room.
  void BoardOwnShip(uint8_t kind = 1) {
    const std::string parts = Bytes()
                                  .u8(4).u8(12).u8(100)
                                  .u8(1).u8(61).u8(50)
                                  .u8(7).u8(91).u8(80)
                                  .u8(8).u8(21).u8(10)
                                  .u8(9).u8(51).u8(10)
                                  .s;
    // The own boat carries the own role's id.
    Sea(Bytes().u8(30).u32(static_cast<uint32_t>(qel_Role1->FRoleId)).u8(kind).str8("flag").raw(parts).s);
  }
  TMorv_BoatManager& Boats() { return *qel_BoatManager; }
  std::string LastNotice() const {
    const auto n = Notices();
    return n.empty() ? std::string() : plat::GbkToUtf8(n.back());
  }
  std::vector<std::string> ShipRequests() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 156) out.push_back(testsupport::Hex(b));
    return out;
  }
};
