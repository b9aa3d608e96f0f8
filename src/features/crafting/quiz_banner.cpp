// The quiz's question banner: message 189 sub-code 66 (u16 question
// number, byte doubled flag, then the question's text to the end) replaces
// whatever panel is open with the banner, which counts five seconds down
// and closes by itself.
#include "features/crafting/quiz_banner.h"

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "windows/dialogs/hobb_normal_form.h"

namespace {

void HandleQuizQuestion(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t number = body.ReadWord();
  const uint8_t doubled = body.ReadByte();
  const std::string text = body.ReadRest();
  THobb_NormalForm& panel = NewHobbNormalForm(1);
  panel.Display(text);
  panel.SetQuestionInfo(number, doubled == 1);
}

}  // namespace

void RegisterQuizBanner(TClientRegistry& registry) {
  registry.AddSubRoute(189, 66, 66, &HandleQuizQuestion, "HandleQuizQuestion");
}
