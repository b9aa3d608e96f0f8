// Typed characters and keys reach the focused memo through the window
// manager of the game stage the program builds, as they reach an editor.
#include "gui/text/typed_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/morv_memo.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/widget_host_form.h"
#include "handlers/game_stage_fixture.h"

namespace {

class TypedCharacters : public GameStageFixture {};

TEST_F(TypedCharacters, TheFocusedMemoOrEditorTakesTypedTextAndKeys) {
  Tqel_MenuHandler& m = *qel_MenuHandler;
  auto* host = new TWidgetHostForm(100, 100, 300, 300);
  auto* mail = new TPelk_Memo(host);
  mail->SetBounds(0, 0, 280, 60);
  auto* lantern = new Tzuvy_GeneralMemo(host);
  lantern->SetBounds(0, 60, 280, 60);
  auto* line = new TMorv_Memo(host);
  line->SetBounds(0, 120, 252, 100);
  auto* editor = new Tqel_Editor(host);
  editor->SetBounds(0, 230, 200, 20);
  auto* label = new Tqel_Label(host);
  m.AddWindow(host);
  host->SetVisible(true);

  auto typeAt = [&](Tqel_GrBasic* w, const std::string& text) {
    m.SetFocus(w);
    for (char ch : text) m.KeyPress(ch);
    uint16_t enter = 13;
    m.KeyDown(enter, 0);
    m.KeyPress('z');
  };
  typeAt(mail, "ab");
  typeAt(lantern, "cd");
  typeAt(line, "ef");
  typeAt(editor, "gh");
  EXPECT_EQ(mail->Lines, (std::vector<std::string>{"ab\r", "z\r"}));
  EXPECT_EQ(lantern->Lines, (std::vector<std::string>{"cd\r", "z\r"}));
  EXPECT_EQ(line->Lines, (std::vector<std::string>{"ef", "z"}));
  EXPECT_EQ(editor->Text, "ghz");
  EXPECT_FALSE(TypeCharacterInto(*label, 'x'));
  m.RemoveWindow(host);
  delete host;
}

}  // namespace
