#pragma once
// Test fixture of the own role: a small item table, the own man and player
// list, the role itself; everything is torn down with the fixture.
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/game_set.h"
#include "foundation/tables/item_table.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "windows/chat/note_form.h"

class RoleFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 10001;
  void SetUp() override {
    // A fixture set up again (a test that runs TearDown and SetUp) frees
    // the old owners before the new ones install their services, so the
    // services go back in the order they came.
    notes.reset();
    role.reset();
    mans.reset();
    players.reset();
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    for (auto& r : qel_ItemTable) r = ItemRecord{};
    qel_ItemCount = 0;
    players = std::make_unique<Tqel_PlayerManager>();
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(kOwnId);
    qel_Mans = mans.get();
    role = std::make_unique<Tqel_Role>();
    role->SetRoleId(kOwnId);
    qel_Role1 = role.get();
    notes = std::make_unique<Tqel_NoteForm>();
    qel_NoteForm = notes.get();
  }
  void TearDown() override {
    qel_Role1 = nullptr;
    qel_Mans = nullptr;
    qel_Players = nullptr;
    qel_NoteForm = nullptr;
    qel_GameSet = nullptr;
    // The log leaves the notice service as it found it: freed here, before
    // a test that runs SetUp again makes the next one (made first, the new
    // log would keep the old one, freed, as the service to give back).
    notes.reset();
  }
  // Adds an item record of a kind to the table.
  ItemRecord& Item(uint16_t code, uint8_t kind, uint8_t weight = 1, uint8_t standardGrade = 100) {
    const int index = ++qel_ItemCount;
    ItemRecord& r = qel_ItemTable[index];
    r.Code = code;
    r.Kind = kind;
    r.Weight = weight;
    r.StandardGrade = standardGrade;
    qel_ItemCodeIndex[code] = static_cast<uint16_t>(index);
    return r;
  }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }

  std::unique_ptr<Tqel_PlayerManager> players;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_Role> role;
  std::unique_ptr<Tqel_NoteForm> notes;
};
