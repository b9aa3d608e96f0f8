#pragma once
// The game stage of the list-choice tests with a few item records of the
// test's own (freed again at the end), the shared list dialog and the
// requests read back as hex.
#include <string>
#include <vector>

#include "foundation/tables/item_table.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "windows/morv_form.h"
#include "world/role/role.h"

class ChoiceListsFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->SetRoleId(kOwnId);
    TakeNotices();
  }
  void TearDown() override {
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    if (!codes_.empty()) qel_ItemCount = savedCount_;
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, const char* name, uint8_t weight = 0, uint8_t kind = 20) {
    if (codes_.empty()) savedCount_ = qel_ItemCount;
    const auto index = static_cast<uint16_t>(qel_ItemCount + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    r.Weight = weight;
    r.Name.Assign(name);
    qel_ItemCodeIndex[code] = index;
    codes_.push_back(code);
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
  std::vector<uint16_t> codes_;
  uint16_t savedCount_ = 0;
};
