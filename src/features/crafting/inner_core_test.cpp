#include "features/crafting/inner_core.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include <functional>
#include <string>
#include <vector>

#include "gui/kits/kit_hobb_controls.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "net/qel_commute.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/hobb_normal_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"
#include "world/npcs/npcs.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kEarthPill = 37311;
constexpr uint16_t kToken = 62803;
constexpr uint16_t kFixingBead = 37534, kBodhiBead = 37535;
const std::string kStatusQuery{0x31, static_cast<char>(0xAF), 0x02};

// A status record as the server sends it: element, level, bonus, value,
// force state and enhancement at their offsets, the rest left 0.
std::string StatusRecord(uint8_t element, uint16_t level, uint8_t bonus, int32_t value,
                         uint8_t state, uint8_t enhancement) {
  std::string r = Bytes().u32(0).u8(element).u16(level).u8(bonus).u32(static_cast<uint32_t>(value))
                      .u8(state).u32(0).u8(enhancement).s;
  r.resize(TInnerCoreStatus::kSize, '\0');
  return r;
}

class InnerCoreTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_InnerCoreStatus = TInnerCoreStatus{};
    Item(kEarthPill, 30, 0, "土内丹");
    Item(kToken, 30);
    Item(kFixingBead, 30);
    Item(kBodhiBead, 30);
    qel_Role1->ClearInventory();
    Give(kEarthPill);
  }
  void TearDown() override {
    THobb_NormalForm::CloseWindow();
    qel_MenuHandler->ProcessQueues();
    qel_Commute->FCrossServer = false;
    qel_InnerCoreStatus = TInnerCoreStatus{};
    ItemUseFixture::TearDown();
  }
  THobb_NormalForm& OpenPanel(bool token) {
    if (token) Give(kToken);
    // The inventory notes the token as it opens.
    Form().Open();
    UseFromCell(kEarthPill);
    EXPECT_NE(NormalPanel, nullptr);
    Sent();
    return *NormalPanel;
  }
  void Status(const std::string& record) { Dispatch(189, Bytes().u8(69).u8(2).s + record); }
  void Core(const std::string& rest) { Dispatch(189, Bytes().u8(69).s + rest); }
  std::vector<std::string> LineTexts(const THobb_NormalForm& p) {
    std::vector<std::string> out;
    for (const auto& l : p.FCoreLines) out.push_back(l.Text);
    return out;
  }
  void Click(THobb_NormalForm& p, int32_t tag) {
    p.FButtons[static_cast<size_t>(tag - 1)]->MouseDown(0, 0, 0);
  }
  void TypeAmount(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
};

// The right click on a five-element pill, in the bag or in a shortcut
// slot, opens the core's panel (six actions with the enhancement token)
// and asks for the status; on the cross-server link nothing happens.
TEST_F(InnerCoreTest, ThePillOpensTheCorePanelByTheTokenAndAsksForTheStatus) {
  struct Case {
    const char* what;
    bool token, fromSlot, cross;
    int32_t mode;
  } cases[] = {{"bag, no token", false, false, false, 3},
               {"bag, token", true, false, false, 4},
               {"shortcut slot", false, true, false, 3},
               {"cross-server link", false, false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qel_Role1->ClearInventory();
    if (c.fromSlot) {
      Bind(kEarthPill);
    } else {
      Give(kEarthPill);
    }
    if (c.token) Give(kToken);
    // The inventory notes the token as it opens.
    Form().Open();
    qel_Commute->FCrossServer = c.cross;
    if (c.fromSlot)
      Slot(0).RightMouseDown(0, 0, 0);
    else
      UseFromCell(kEarthPill);
    if (c.mode == 0) {
      EXPECT_EQ(NormalPanel, nullptr);
      EXPECT_TRUE(Sent().empty());
      continue;
    }
    ASSERT_NE(NormalPanel, nullptr);
    THobb_NormalForm& p = *NormalPanel;
    EXPECT_EQ(p.FMode, c.mode);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &p);
    EXPECT_EQ(p.FButtons.size(), c.mode == 4 ? 6u : 4u);
    EXPECT_EQ(Sent(), std::vector<std::string>{kStatusQuery});
    EXPECT_EQ(qel_Role1->CountItemEntries(kEarthPill), 1) << "the pill stays";
    THobb_NormalForm::CloseWindow();
    qel_MenuHandler->ProcessQueues();
  }
}

// The kept status fills the open page: four lines on the four-action
// page, six with the enhancement on the six-action page, and the element's
// pill in the slot.
TEST_F(InnerCoreTest, TheStatusFillsThePageOfThePanelsMode) {
  THobb_NormalForm& four = OpenPanel(false);
  Status(StatusRecord(3, 745, 47, 123456, 0, 9));
  EXPECT_EQ(LineTexts(four), (std::vector<std::string>{G("内丹属性:土"), G("内丹等级:7级45%"),
                                                       G("内丹效果:增加攻击威力47%"),
                                                       G("内丹值:123456")}));
  EXPECT_EQ(four.FCoreLines[3].Y, 55 + 90);
  EXPECT_EQ(four.FItemSlots[0]->Picture, kEarthPill);

  THobb_NormalForm& six = OpenPanel(true);
  EXPECT_EQ(six.FMode, 4);
  Status(StatusRecord(0, 1000, 65, 5000000, 1, 9));
  const std::string effect = G("内丹效果:增加攻击威力65%");
  EXPECT_EQ(LineTexts(six),
            (std::vector<std::string>{G("内丹属性:无"), G("内丹等级:10级0%"), effect,
                                      G("增加攻130"), G("内丹值:5000000"), "(+12%)"}));
  EXPECT_EQ(six.FCoreLines[3].X, 236);
  EXPECT_EQ(six.FCoreLines[3].Colour, 0xFFE0);
  EXPECT_EQ(six.FCoreLines[5].X, 164 + 8 * static_cast<int32_t>(effect.size()));
  EXPECT_EQ(six.FCoreLines[5].Y, 97);
  EXPECT_EQ(six.FItemSlots[0]->Picture, 0) << "no element, no pill";
}

// The enhancement's value and bonus by level; a level past the table, or
// an element past fire, reads as the table's end.
TEST_F(InnerCoreTest, TheEnhancementValueAndBonusByLevel) {
  THobb_NormalForm& p = OpenPanel(true);
  struct Case {
    uint8_t level;
    const char* value;
    const char* bonus;
  } cases[] = {{0, "增加攻0", ""},       {4, "增加攻40", ""},       {5, "增加攻50", "(+6%)"},
               {8, "增加攻110", "(+6%)"}, {9, "增加攻130", "(+12%)"}, {11, "增加攻210", "(+12%)"},
               {12, "增加攻250", "(+18%)"}, {200, "增加攻250", "(+18%)"}};
  for (const Case& c : cases) {
    Status(StatusRecord(9, 0, 5, 0, 0, c.level));
    EXPECT_EQ(p.FCoreLines[3].Text, G(c.value)) << int(c.level);
    EXPECT_EQ(p.FCoreLines[5].Text, c.bonus) << int(c.level);
    EXPECT_EQ(p.FCoreLines[0].Text, G("内丹属性:火"));
  }
}

// The status's sub-kinds: patches of the record, their notices and the
// conversion's new query.
TEST_F(InnerCoreTest, TheStatusPatchesAndResults) {
  THobb_NormalForm& p = OpenPanel(true);
  Status(StatusRecord(1, 100, 11, 500, 0, 3));
  Core(Bytes().u8(3).u16(650).s);
  EXPECT_EQ(qel_InnerCoreStatus.Level(), 650);
  EXPECT_EQ(qel_InnerCoreStatus.AttackBonus(), 6 * 6 + 5);
  EXPECT_EQ(p.FCoreLines[1].Text, G("内丹等级:6级50%"));
  // A level whose bonus passes a byte is kept, but the bonus and the page
  // stay as they were.
  Core(Bytes().u8(3).u16(4200).s);
  EXPECT_EQ(qel_InnerCoreStatus.Level(), 4200);
  EXPECT_EQ(qel_InnerCoreStatus.AttackBonus(), 41);
  EXPECT_EQ(p.FCoreLines[1].Text, G("内丹等级:6级50%"));
  Core(Bytes().u8(4).u32(777).s);
  EXPECT_EQ(p.FCoreLines[4].Text, G("内丹值:777"));
  Core(Bytes().u8(8).u8(1).u8(7).s);
  EXPECT_EQ(p.FCoreLines[3].Text, G("增加攻90"));
  Core(Bytes().u8(8).u8(0).u8(243).s);
  EXPECT_EQ(qel_InnerCoreStatus.Bytes[17], 0);
  EXPECT_EQ(p.FCoreLines[3].Text, G("增加攻0"));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("强化成功"), G("强化失败")}));

  Core(Bytes().u8(6).u8(1).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{kStatusQuery});
  Core(Bytes().u8(6).u8(0).s);
  Core(Bytes().u8(1).u8(1).s);
  Core(Bytes().u8(1).u8(2).s);
  Core(Bytes().u8(1).u8(3).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("转换成功"), G("转换失败"),
                                                     G("获得一颗五行内丹"), G("选择失败")}));
  EXPECT_TRUE(Sent().empty());

  // A record cut short changes nothing.
  const TInnerCoreStatus before = qel_InnerCoreStatus;
  Status(StatusRecord(5, 1, 1, 1, 1, 1).substr(0, 28));
  EXPECT_EQ(qel_InnerCoreStatus.Bytes, before.Bytes);
  // The exchange results change nothing either.
  Dispatch(189, Bytes().u8(68).u8(1).u8(2).s);
  EXPECT_EQ(NormalPanel, &p);
  EXPECT_TRUE(Sent().empty());
}

// A new level with no panel open still sets the attack bonus it brings:
// the panel opened later shows it with the next status patch.
TEST_F(InnerCoreTest, TheLevelSetsTheBonusWithNoPanelOpen) {
  Status(StatusRecord(1, 100, 11, 500, 0, 3));
  Core(Bytes().u8(3).u16(745).s);
  EXPECT_EQ(qel_InnerCoreStatus.AttackBonus(), 7 * 6 + 5);
  THobb_NormalForm& p = OpenPanel(false);
  Core(Bytes().u8(4).u32(600).s);
  EXPECT_EQ(p.FCoreLines[2].Text, G("内丹效果:增加攻击威力47%"));
}

TEST_F(InnerCoreTest, OverheadSlotsOfTheMenInViewGoOnAndOff) {
  Tqel_Man* a = AddMan(3001, "A");
  Tqel_Man* b = AddMan(3002, "B");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const auto slots = [](std::initializer_list<uint8_t> on) {
    std::array<uint8_t, 7> out{};
    for (uint8_t i : on) out[i] = 1;
    return out;
  };
  // Slot byte s switches slot s + 1; an id not in view is passed over.
  Core(Bytes().u8(5).u32(3001).u8(0).u8(1).u32(9999).u8(1).u8(1).u32(3001).u8(6).u8(5)
           .u32(3002).u8(3).u8(1).s);
  EXPECT_EQ(a->FOverheadSlots, slots({0, 6}));
  EXPECT_EQ(b->FOverheadSlots, slots({3}));
  Core(Bytes().u8(5).u32(3001).u8(6).u8(0).s);
  EXPECT_EQ(a->FOverheadSlots, slots({0}));
  // A slot above 6 or a negative id ends the list there.
  Core(Bytes().u8(5).u32(3002).u8(7).u8(1).u32(3002).u8(1).u8(1).s);
  EXPECT_EQ(b->FOverheadSlots, slots({3}));
  Core(Bytes().u8(5).u32(0xFFFFFFFFu).u8(1).u8(1).u32(3002).u8(2).u8(1).s);
  EXPECT_EQ(b->FOverheadSlots, slots({3}));
  // Sub-kind 7 turns slot 1 on for each listed man in view.
  Core(Bytes().u8(7).u32(3002).u32(9999).s);
  EXPECT_EQ(b->FOverheadSlots, slots({0, 3}));
}

// Each action's refusals in their order, the amounts asked and cut, and
// the requests.
TEST_F(InnerCoreTest, TheActionsRefuseCutAndSend) {
  const auto amount16 = [](uint8_t action, uint16_t n) {
    return std::string{0x31, static_cast<char>(0xAF), static_cast<char>(action)} +
           Bytes().u16(n).s;
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    int32_t button;
    const char* typed;  // the amount typed when asked, or yes to the question
    std::vector<const char*> notices;
    std::vector<std::string> sent;
    bool closes;
  } cases[] = {
      {"cultivate at the cap", [] { qel_InnerCoreStatus.SetLevel(1000); }, 1, nullptr,
       {"等级已达上限"}, {}, false},
      {"cultivate without knowledge", [] { qel_Role1->FKnowledgePoints = 0; }, 1, nullptr,
       {"学识点数不足"}, {}, false},
      {"cultivate more than known", [] { qel_Role1->FKnowledgePoints = 100; }, 1, "101",
       {"学识点数不足"}, {}, false},
      {"cultivate cut to the cap",
       [] {
         qel_InnerCoreStatus.SetLevel(700);
         qel_Role1->FKnowledgePoints = 900;
       },
       1, "500", {}, {amount16(3, 300)}, false},
      {"store at the cap", [] { qel_InnerCoreStatus.SetCoreValue(5000000); }, 2, nullptr,
       {"内丹值已满"}, {}, false},
      {"store without points", [] { qel_Role1->FLearnPoints = 0; }, 2, nullptr, {"学点不足"}, {},
       false},
      {"store cut to the cap",
       [] {
         qel_InnerCoreStatus.SetCoreValue(4999000);
         qel_Role1->FLearnPoints = 5000;
       },
       2, "3000", {}, {amount16(4, 1000)}, false},
      {"gather", [] {}, 3, nullptr, {}, {std::string{0x31, static_cast<char>(0xAF), 0x05}}, true},
      {"gather when gathered", [] { qel_InnerCoreStatus.Bytes[12] = 1; }, 3, nullptr, {}, {},
       true},
      {"release", [] { qel_InnerCoreStatus.Bytes[12] = 1; }, 4, nullptr, {},
       {std::string{0x31, static_cast<char>(0xAF), 0x06}}, true},
      {"release when released", [] {}, 4, nullptr, {}, {}, true},
      {"enhance while gathered, at the top",
       [] {
         qel_InnerCoreStatus.Bytes[12] = 1;
         qel_InnerCoreStatus.Bytes[17] = 12;
       },
       5, nullptr, {"卸劲状态下才可强化"}, {}, false},
      {"enhance at the top, beads carried",
       [] {
         qel_InnerCoreStatus.Bytes[17] = 12;
         qel_Role1->AddItem(kBodhiBead, 0, 100, 0);
       },
       6, nullptr, {"已达最大上限"}, {}, false},
      {"enhance without a fixing bead", [] {}, 5, nullptr, {"无足够定性珠"}, {}, false},
      {"enhance without a bodhi bead", [] {}, 6, nullptr, {"无足够菩提珠"}, {}, false},
      {"enhance with a bodhi bead", [] { qel_Role1->AddItem(kBodhiBead, 0, 100, 0); }, 6, "yes",
       {}, {amount16(8, kBodhiBead)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    THobb_NormalForm& p = OpenPanel(true);
    qel_InnerCoreStatus = TInnerCoreStatus{};
    qel_Role1->FKnowledgePoints = 50;
    qel_Role1->FLearnPoints = 50;
    c.set();
    Click(p, c.button);
    if (c.typed && std::string(c.typed) == "yes") {
      EXPECT_EQ(Question(), G("是否要用菩提珠精化"));
      Yes();
    } else if (c.typed) {
      TypeAmount(c.typed);
    }
    std::vector<std::string> notices;
    for (const char* n : c.notices) notices.push_back(G(n));
    EXPECT_EQ(TakeNotices(), notices);
    EXPECT_EQ(Sent(), c.sent);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(NormalPanel == nullptr, c.closes);
    qel_Role1->ClearInventory();
    Give(kEarthPill);
  }
}

// The champion statue of map 2800 shows the row of its picture's set.
TEST_F(InnerCoreTest, TheChampionStatueShowsItsEquipmentRow) {
  OwnMan()->NowMap = 2800;
  Item(34744, 34);
  struct Case {
    uint16_t sprite;
    int32_t row;
  } cases[] = {{41379, 1}, {41380, 2}, {41384, 3}, {41390, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    Tqel_NPC npc;
    npc.FCode = 41288;
    npc.FNpcNo = 38;
    npc.FSprite = c.sprite;
    npc.DoSelect();
    ASSERT_NE(NormalPanel, nullptr);
    THobb_NormalForm& p = *NormalPanel;
    EXPECT_EQ(p.FMode, 2);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &p);
    ASSERT_EQ(p.FItemSlots.size(), 8u);
    const auto& items = EquipmentPreviewRow(c.row);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(p.FItemSlots[i]->Picture, items[i]) << i;
  }
  EXPECT_EQ(EquipmentPreviewRow(2)[0], 34744);
  EXPECT_EQ(NormalPanel->FItemSlots[0]->InfoKind, 0);
}

// The six-action page's twelve pips: the lit half up to the level.
TEST_F(InnerCoreTest, TheLevelPipsShowTheEnhancement) {
  constexpr uint16_t kBack = 0x0841, kDark = 0x001F, kLit = 0xF800;
  sampledata::UiPicture pip{"Suit002", 38, 20, std::vector<uint16_t>(38 * 20, kDark)};
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 19; x < 38; ++x) pip.pixels[static_cast<size_t>(y * 38 + x)] = kLit;
  testsupport::UiPicCache pictures{{sampledata::SolidPicture("Back002", 450, 300, kBack), pip},
                                   400000};
  plat::Surface frame(800, 600);
  plat::Surface* const saved = qel_BackSurface;
  qel_BackSurface = &frame;
  THobb_NormalForm& p = OpenPanel(true);
  Status(StatusRecord(2, 300, 23, 10, 0, 5));
  p.Paint();
  const plat::SurfaceLock lock = frame.Lock();
  auto at = [&](int32_t x, int32_t y) {
    return lock.Bits[(p.Top + y) * lock.Pitch / 2 + p.Left + x];
  };
  for (int32_t i = 1; i <= 12; ++i)
    EXPECT_EQ(at(39 + 32 * (i - 1) + 5, 190), i <= 5 ? kLit : kDark) << i;
  EXPECT_EQ(at(39 + 32 * 11 + 25, 190), kBack);
  frame.Unlock();
  qel_BackSurface = saved;
}

}  // namespace
