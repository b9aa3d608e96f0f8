#pragma once
// The game stage of the list-choice tests with a few item records of the
// test's own (freed again at the end), the shared list dialog and the
// requests read back as hex.
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "windows/dialogs/morv_form.h"
#include "world/role/role.h"

class ChoiceListsFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->SetRoleId(kOwnId);
    TakeNotices();
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, const char* name, uint8_t weight = 0, uint8_t kind = 20) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.Weight = weight;
    r.Name.Assign(name);
  }
  void Carry(uint16_t code, int n = 1) {
    for (int i = 0; i < n; ++i) qel_Role1->AddItem(code, 0, 0, 0);
  }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(testsupport::Hex(b));
    return out;
  }
  TMorv_Form& List() { return *qel_MorvForm; }
  // The notices added since the last call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }

 private:
  testsupport::TestItems items_;
};
