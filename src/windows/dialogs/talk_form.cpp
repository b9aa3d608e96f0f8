#include "windows/dialogs/talk_form.h"

#include <algorithm>
#include <memory>

#include "foundation/files/program_logs.h"
#include "foundation/tables/npc_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/surface.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tqel_TalkForm* qel_TalkForm = nullptr;

namespace {
constexpr int32_t kTalkLeft = 100, kTalkTop = 100, kTalkWidth = 591, kTalkHeight = 339;
// Places inside the window.
constexpr int32_t kPortraitX = 50, kPortraitY = 58;
constexpr int32_t kFigureX = 110, kFigureY = 158;
constexpr int32_t kFigureClipRight = 170, kFigureClipBottom = 178;
constexpr int32_t kNameCentre = 102, kNameY = 211;
constexpr int32_t kNpcTextX = 205, kNpcTextY = 48, kTextWrap = 335;
constexpr int32_t kAnswerLeft = 205, kAnswerRight = 520, kAnswerTop = 230;
constexpr int32_t kFirstAnswerTop = 228, kCreatedAnswerRight = 400, kCreatedAnswerHeight = 17;
constexpr int32_t kAnswerRowBytes = 40, kAnswerRowHeight = 15, kAnswerGap = 2;
constexpr uint16_t kTalkWhite = 0xFFFF, kAnswerHover = 0xF800;

std::unique_ptr<Tqel_TalkForm>& StageTalkForm() {
  static std::unique_ptr<Tqel_TalkForm> form;
  return form;
}

// A name centred on x by the window's rule of 3.4 pixels a byte.
int32_t NameLeft(int32_t centre, const std::string& name) {
  return centre - static_cast<int32_t>(3.4 * static_cast<double>(name.size()));
}

bool Inside(const TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// The own role's face number reaches the client by no message the protocol
// names (the role data carries none), so the first face of the portrait
// set stands for it.
constexpr int32_t kOwnFaceNumber = 1;
}  // namespace

std::string CutGbkText(const std::string& text, size_t max) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    if (i + step > max) break;
    i += step;
  }
  return text.substr(0, i);
}

Tqel_TalkForm::Tqel_TalkForm() {
  SetBounds(kTalkLeft, kTalkTop, kTalkWidth, kTalkHeight);
  Picture = UiPicIndex("tlk002");
  const int32_t arrow = UiPicIndex("arr202");
  FUpperNextButton = new Tqel_Button(this);
  FUpperNextButton->SetBounds(490, 190, 36, 20);
  FLowerNextButton = new Tqel_Button(this);
  FLowerNextButton->SetBounds(490, 300, 36, 20);
  for (Tqel_Button* b : {FUpperNextButton, FLowerNextButton}) {
    b->Picture = arrow;
    b->OnPress = [this] { NextPage(); };
  }
  for (int32_t i = 0; i < kMaxAnswers; ++i) {
    const int32_t top = Top + kFirstAnswerTop + kCreatedAnswerHeight * i;
    FAnswerRects[i] =
        TRect{Left + kAnswerLeft, top, Left + kCreatedAnswerRight, top + kCreatedAnswerHeight};
    FAnswerColors[i] = kTalkWhite;
  }
  FNameX = Left + kNameCentre;
  FNameY = Top + kNameY;
  SetVisible(false);
}

Tqel_TalkForm::~Tqel_TalkForm() {
  if (qel_TalkForm == this) qel_TalkForm = nullptr;
}

// ------------------------------------------------------------------ filling

void Tqel_TalkForm::Clear() {
  for (auto& a : FAnswerTexts) a.clear();
  FSpeakerName.clear();
  for (auto& line : FLines) line.clear();
  FLineCount = 0;
  FAnswerMode = 0;
  FPending = TPending::Question;
  FPendingLines.clear();
}

void Tqel_TalkForm::SetNpcName(const std::string& name) {
  FNameY = Top + kNameY;
  FNameX = NameLeft(Left + kNameCentre, name);
  FSpeakerName = name;
}

void Tqel_TalkForm::SetNoPartner() {
  FPortrait = FSpriteCode = kDrawFigure;
}

void Tqel_TalkForm::SetNpcPartner(uint16_t portraitNumber, int32_t spriteCode) {
  FPortrait = portraitNumber != 0 ? UiPicIndex("s" + std::to_string(portraitNumber)) : kDrawFigure;
  // A portrait number without its picture draws the figure too.
  if (FPortrait < 0) FPortrait = kDrawFigure;
  FSpriteCode = spriteCode;
}

void Tqel_TalkForm::SetNonNpcPartner() {
  FPortrait = FSpriteCode = kNotAnNpc;
}

void Tqel_TalkForm::SetSpeakerPortrait(int32_t code) {
  const uint16_t index = code > 0 && code <= 0xFFFF ? FindNpcIndex(static_cast<uint16_t>(code)) : 0;
  const NpcRecord& npc = NpcTable[index];
  SetNpcPartner(npc.PortraitNo, npc.FigureCode);
}

void Tqel_TalkForm::SetText(const std::string& text) {
  FLines[0] = CutGbkText(text, kMaxLineBytes);
}

void Tqel_TalkForm::SetAnswer(int32_t i, const std::string& text) {
  if (i < 0 || i >= kMaxAnswers) return;
  const auto bytes = static_cast<int32_t>(text.size());
  const int32_t rows = bytes / kAnswerRowBytes + (bytes % kAnswerRowBytes != 0 ? 1 : 0);
  const int32_t height = kAnswerRowHeight * rows;
  const int32_t top = i == 0 ? Top + kAnswerTop : FAnswerRects[i - 1].Bottom + kAnswerGap;
  FAnswerRects[i] = TRect{Left + kAnswerLeft, top, Left + kAnswerRight, top + height};
  if (i > 0) FAnswerMode = 1;
  FAnswerTexts[i] = text;
  SetAnswerCount(i + 1);
}

void Tqel_TalkForm::SetAnswerCount(int32_t n) {
  n = std::clamp(n, 0, kMaxAnswers);
  FAnswerMode = n > 0 ? 1 : 0;
  FAnswerCount = n;
}

void Tqel_TalkForm::SetAnswers(const std::vector<std::string>& answers) {
  const auto n = std::min<size_t>(answers.size(), kMaxAnswers);
  if (answers.size() > n)
    WriteRepeatedErrorLogLine("talk window answers",
                              "talk window: answers beyond the sixth left out");
  for (size_t i = 0; i < n; ++i) SetAnswer(static_cast<int32_t>(i), answers[i]);
  FPending = TPending::Question;
}

// ------------------------------------------------------------------ showing

void Tqel_TalkForm::ShowModal(bool queued) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m) return;
  m->UnqueueHide(this);
  if (queued) {
    m->QueueShow(this);
    m->SetModal(true, this);
  } else {
    m->SetModal(true, this);
    m->SetFocus(this);
    SetVisible(true);
  }
}

void Tqel_TalkForm::ShowLines(const std::vector<std::string>& texts) {
  if (texts.size() > static_cast<size_t>(kMaxLines))
    WriteRepeatedErrorLogLine("talk window lines", "talk window: lines beyond the 64th left out");
  FResetPending = 1;
  FLineCount = static_cast<int32_t>(std::min<size_t>(texts.size(), kMaxLines));
  FLineIndex = 0;
  for (int32_t i = 0; i < FLineCount; ++i) FLines[i] = CutGbkText(texts[i], kMaxLineBytes);
  ShowModal(true);
}

void Tqel_TalkForm::ShowSpeakers(const std::vector<int32_t>& speakers,
                                 const std::vector<std::string>& texts) {
  if (speakers.empty()) return;
  SetSpeakerPortrait(speakers[0]);
  FResetPending = 1;
  FLineCount = static_cast<int32_t>(std::min<size_t>(texts.size(), kMaxLines));
  FLineIndex = 0;
  FSpeakers = speakers;
  FSpeakerTexts = texts;
  const uint16_t first = speakers[0] > 0 && speakers[0] <= 0xFFFF
                             ? FindNpcIndex(static_cast<uint16_t>(speakers[0]))
                             : 0;
  SetNpcName(NpcTable[first].Name());
  for (int32_t i = 0; i < FLineCount; ++i) FLines[i] = CutGbkText(texts[i], kMaxLineBytes);
  ShowModal(true);
}

void Tqel_TalkForm::ShowDialog(std::function<void(int32_t)> onAnswer) {
  FResetPending = 1;
  FLineCount = 1;
  FOnAnswer = std::move(onAnswer);
  ShowModal(false);
}

// ------------------------------------------------------- the scene's calls

void Tqel_TalkForm::SetSpeaker(int32_t npcCode) {
  if (npcCode == 0)
    SetNoPartner();
  else if (npcCode > 0 && npcCode <= 0xFFFF && FindNpcIndex(static_cast<uint16_t>(npcCode)) != 0)
    SetSpeakerPortrait(npcCode);
  else
    SetNonNpcPartner();
}

void Tqel_TalkForm::SetPages(const std::vector<std::string>& pages) {
  FPendingLines = pages;
  FPending = TPending::Lines;
}

void Tqel_TalkForm::SetConversation(const std::vector<int32_t>& speakers,
                                    const std::vector<std::string>& lines) {
  FSpeakerMode = 1;
  // A line without a speaker is the player's.
  FSpeakers = speakers;
  FSpeakers.resize(lines.size(), 0);
  FPendingLines = lines;
  FPending = TPending::Speakers;
}

bool Tqel_TalkForm::ShowDialog(uint32_t token, std::function<void(int32_t)> onAnswer) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m || !m->IsRegistered(this)) return false;
  FToken = token;
  switch (FPending) {
    case TPending::Lines:
      FSpeakerMode = 0;
      ShowLines(FPendingLines);
      break;
    case TPending::Speakers:
      if (FSpeakers.empty()) {
        // Nothing to say: the scene goes on at once.
        FSpeakerMode = 0;
        FToken = 0;
        return false;
      }
      ShowSpeakers(std::vector<int32_t>(FSpeakers), FPendingLines);
      break;
    case TPending::Question:
      FSpeakerMode = 0;
      ShowDialog(std::move(onAnswer));
      break;
  }
  return true;
}

// ------------------------------------------------------ paging and answers

int32_t Tqel_TalkForm::SpeakerAt(int32_t line) const {
  return line >= 0 && static_cast<size_t>(line) < FSpeakers.size() ? FSpeakers[line] : 0;
}

void Tqel_TalkForm::ShowArrowFor(int32_t line) {
  const bool upper = FSpeakerMode ? SpeakerAt(line) != 0 : line % 2 == 1;
  FUpperNextButton->SetVisible(upper);
  FLowerNextButton->SetVisible(!upper);
}

void Tqel_TalkForm::ResetPage() {
  int32_t first = 0;
  while (first < FLineCount && FLines[first].empty()) ++first;
  FLineIndex = first < FLineCount ? first : std::max(0, FLineCount - 1);
  if (FAnswerMode && FLineIndex >= FLineCount - 1) {
    FUpperNextButton->SetVisible(false);
    FLowerNextButton->SetVisible(false);
  } else {
    ShowArrowFor(FLineIndex);
  }
}

void Tqel_TalkForm::CloseTalk() {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m) {
    if (m->IsRegistered(this)) m->QueueHide(this);
    if (m->Modal && m->ModalWindow == this) m->SetModal(false, nullptr);
  }
  if (Pelk_Event) Pelk_Event->CloseFight = false;
  const uint32_t token = FToken;
  FToken = 0;
  if (token != 0 && qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
}

void Tqel_TalkForm::NextPage() {
  if (FLineIndex + 1 >= FLineCount) {
    FSpeakerMode = 0;
    CloseTalk();
    return;
  }
  ++FLineIndex;
  while (FLineIndex < FLineCount && FLines[FLineIndex].empty()) ++FLineIndex;
  if (FLineIndex >= FLineCount) {
    FLineIndex = std::max(0, FLineCount - 1);
    FSpeakerMode = 0;
    CloseTalk();
    return;
  }
  if (FSpeakerMode && SpeakerAt(FLineIndex) != 0) {
    const int32_t code = SpeakerAt(FLineIndex);
    SetSpeakerPortrait(code);
    const uint16_t index =
        code > 0 && code <= 0xFFFF ? FindNpcIndex(static_cast<uint16_t>(code)) : 0;
    SetNpcName(NpcTable[index].Name());
  }
  ShowArrowFor(FLineIndex);
}

void Tqel_TalkForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!FAnswerMode) return;
  FChosenAnswer = -1;
  for (int32_t i = 0; i < FAnswerCount; ++i)
    if (Inside(FAnswerRects[i], x, y)) FChosenAnswer = i;
  if (FChosenAnswer < 0) return;
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m && m->Modal && m->ModalWindow == this) m->SetModal(false, nullptr);
  // The answer runs while the window still shows; its events queue behind
  // the effect that waits here.
  auto answer = FOnAnswer;
  if (answer) answer(FChosenAnswer);
  CloseTalk();
}

void Tqel_TalkForm::UpdateAnswerHover(int32_t mouseX, int32_t mouseY) {
  const bool lastLine = FLineIndex >= FLineCount - 1;
  for (int32_t i = 0; i < kMaxAnswers; ++i)
    FAnswerColors[i] =
        FAnswerMode && lastLine && i < FAnswerCount && Inside(FAnswerRects[i], mouseX, mouseY)
            ? kAnswerHover
            : kTalkWhite;
}

// ------------------------------------------------------------------ drawing

Tqel_TalkForm::TSpeaker Tqel_TalkForm::CurrentSpeaker() const {
  if (FSpeakerMode) return SpeakerAt(FLineIndex) != 0 ? TSpeaker::Npc : TSpeaker::Player;
  if (FAnswerMode && FLineIndex == 0) return TSpeaker::Partner;
  return FLineIndex % 2 == 1 ? TSpeaker::Partner : TSpeaker::Player;
}

void Tqel_TalkForm::DrawOwnPortrait() {
  if (!qel_CachePicDB) return;
  const int32_t sex = qel_Role1 ? qel_Role1->FSex : 1;
  int32_t face = kOwnFaceNumber;
  int32_t group = 0;
  const Tqel_Man* own = OwnMan();
  const int32_t kind = own ? own->GetFigureKind() : 0;
  if (kind == 11 || kind == 138) {
    group = 4, face = 1;
  } else if (kind == 12 || kind == 139) {
    group = 4, face = 3;
  } else if (kind >= 13 && kind <= 18) {
    group = 4, face = kind - 8;
  } else if (kind >= 140 && kind <= 145) {
    group = 4, face = kind - 135;
  }
  DrawUiPic(qel_CachePicDB->PortraitPic(sex - 1, group, face), Left + kPortraitX, Top + kPortraitY,
            false);
}

void Tqel_TalkForm::DrawPortrait(TSpeaker speaker) {
  if (speaker == TSpeaker::Player || (speaker == TSpeaker::Partner && FPortrait == kNotAnNpc)) {
    DrawOwnPortrait();
    return;
  }
  if (FPortrait >= 0) {
    DrawUiPic(FPortrait, Left + kPortraitX, Top + kPortraitY, false);
    return;
  }
  if (FSpriteCode < 0 || !qel_MainRole || !qel_BackSurface) return;
  // The figure stands in the portrait box, in one fixed pose.
  qel_MainRole->DrawNpcOnSurface(Left + kFigureX, Top + kFigureY, this, FSpriteCode, 1, 5, 0,
                                 *qel_BackSurface,
                                 plat::Rect(Left + kPortraitX, Top + kPortraitY,
                                            Left + kFigureClipRight, Top + kFigureClipBottom),
                                 0);
}

void Tqel_TalkForm::DrawSpeakerName(TSpeaker speaker) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool own =
      speaker == TSpeaker::Player || (speaker == TSpeaker::Partner && FPortrait == kNotAnNpc);
  const std::string name = own ? (qel_Role1 ? qel_Role1->GetName() : std::string()) : FSpeakerName;
  const int32_t x = own ? NameLeft(Left + kNameCentre, name) : FNameX;
  qel_Chinese->DrawText(x, FNameY, 0, kTalkWhite, 0, 200, 20, name, *qel_BackSurface, true);
}

void Tqel_TalkForm::DrawPageText(TSpeaker speaker) {
  if (!qel_Chinese || !qel_BackSurface || FLineIndex < 0 || FLineIndex >= kMaxLines) return;
  const bool player = speaker == TSpeaker::Player;
  const int32_t x = player ? FAnswerRects[0].Left : Left + kNpcTextX;
  const int32_t y = player ? FAnswerRects[0].Top : Top + kNpcTextY;
  qel_Chinese->DrawText(x, y, 0, kTalkWhite, 0, kTextWrap, 20, FLines[FLineIndex], *qel_BackSurface,
                        true);
}

void Tqel_TalkForm::DrawAnswers() {
  if (!qel_Chinese || !qel_BackSurface) return;
  for (int32_t i = 0; i < FAnswerCount; ++i) {
    const TRect& r = FAnswerRects[i];
    qel_Chinese->DrawText(r.Left, r.Top, 0, FAnswerColors[i], 0, kTextWrap, 17,
                          std::to_string(i + 1) + ".", *qel_BackSurface, true);
    qel_Chinese->DrawText(r.Left + 18, r.Top, 0, FAnswerColors[i], 0, kTextWrap, 17,
                          FAnswerTexts[i], *qel_BackSurface, true);
  }
}

void Tqel_TalkForm::Paint() {
  if (FResetPending) {
    FResetPending = 0;
    ResetPage();
  }
  DrawUiPic(Picture, Left, Top, true);
  DrawPortrait(CurrentSpeaker());
}

void Tqel_TalkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  UpdateAnswerHover(handler.MouseX, handler.MouseY);
  Paint();
  const TSpeaker speaker = CurrentSpeaker();
  DrawSpeakerName(speaker);
  DrawPageText(speaker);
  if (FAnswerMode && FLineIndex >= FLineCount - 1) DrawAnswers();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

// ---------------------------------------------------------------- the stage

void BuildTalkForm() {
  FreeTalkForm();
  StageTalkForm() = std::make_unique<Tqel_TalkForm>();
  qel_TalkForm = StageTalkForm().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_TalkForm);
}

void FreeTalkForm() {
  if (!StageTalkForm()) return;
  FreeWindowNow(StageTalkForm().release());
}

void HandleNpcText(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const std::string text = body.ReadRest();
  if (qel_TalkForm) qel_TalkForm->SetText(text);
}
