#include "windows/chat/note_form.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "foundation/util/qel_util.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/widgets/widget_stream.h"
#include "gui/window_drop.h"
#include "net/link_services.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/chat_channels.h"
#include "windows/hud/control_bar_host.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/note_pop.h"
#include "world/lists/world_helpers.h"
#include "world/sea_service.h"

Tqel_NoteForm* qel_NoteForm = nullptr;

void TellPlayer(const std::string& gbk, uint8_t kind) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(gbk, kind);
}

void TellPlayerUtf8(const std::string& utf8, uint8_t kind) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(plat::Utf8ToGbk(utf8), kind);
}

TNoteSettings qel_NoteSettings;

namespace {

constexpr int32_t kLeft = 0, kTop = 64, kWidth = 280;
// The window never grows past its picture; the resize edges are 10 pixels.
constexpr int32_t kEdge = 10;
constexpr int32_t kMinNoticeLeadIn = 6;
constexpr uint8_t kLastNoticeKind = 4;
constexpr uint8_t kLastLineKind = 16;
constexpr uint8_t kRumourKind = 9;
constexpr const char* kIndent = "    ";
constexpr int32_t kIndentBytes = 4;
// The thumb runs from 36 down to Height - 46.
constexpr int32_t kThumbTop = 36;
// The tag the window reports while the mouse is on a resize edge.
constexpr int32_t kResizeTag = -7;

bool IsDoubleByteLead(char c) {
  return static_cast<uint8_t>(c) >= 0x80;
}

uint8_t ValidLineKind(uint8_t kind) {
  return kind <= kLastLineKind ? kind : 0;
}

// Kinds wrapped on the raw text, four columns short of a line.
bool WrapsNarrow(uint8_t kind) {
  return kind >= 10 && kind != 13;
}

Tqel_Button* NoteButton(Tqel_NoteForm* form, const char* picture, int32_t x, int32_t y,
                        TNotifyEvent press) {
  auto* b = new Tqel_Button(form);
  b->SetBounds(x, y, 12, 12);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

Tqel_NoteForm::Tqel_NoteForm() {
  SetBounds(kLeft, kTop, kWidth, kFullHeight - FShrink);
  SetBorderWidth(8);
  UseFrameSet2();
  FontColor = 0x001F;
  Picture = UiPicIndex("add015");
  FTrackPicture = UiPicIndex("scr004");
  FModeButton = NoteButton(this, "scr009", 0, 4, [this] { CycleDisplayMode(); });
  FClearButton = NoteButton(this, "scr009", 0, -23, [this] { ClearClick(); });
  FUpButton = NoteButton(this, "scr007", 0, 20, [this] { ScrollUp(); });
  FDownButton = NoteButton(this, "scr008", 0, Height - 32, [this] { ScrollDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(1, kThumbTop, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(Height - 46);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->SetVisible(true);
  SetFontType(0);
  SetVisible(true);
  FNotePop = new TMorv_NotePop();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FNotePop);
}

Tqel_NoteForm::~Tqel_NoteForm() {
  // The pop-up leaves the manager's list as it goes.
  delete FNotePop;
  if (qel_NoteForm == this) qel_NoteForm = nullptr;
}

TPoint Tqel_NoteForm::GetClientOrigin() {
  return TPoint{Left, Top + BorderWidth};
}

int32_t Tqel_NoteForm::GetTag() {
  const int32_t y = qel_MenuHandler ? qel_MenuHandler->MouseY : 0;
  if ((y >= Top && y < Top + kEdge) || (y >= Top + Height - kEdge && y < Top + Height))
    return kResizeTag;
  return Tag;
}

void Tqel_NoteForm::LoadFromStream(Tqel_WidgetStream& stream) {
  SetHeight(stream.ReadI32());
  FRowsPerPage = (Height - 44) / (FCellHeight + 1);
}

void Tqel_NoteForm::SaveToStream(Tqel_WidgetStream& stream) {
  stream.WriteI32(Height);
}

void Tqel_NoteForm::SetFontType(uint8_t type) {
  FFontType = type <= 2 ? type : 0;
  static constexpr int32_t kCells[3][2] = {{8, 15}, {10, 19}, {12, 24}};
  FCellWidth = kCells[FFontType][0];
  FCellHeight = kCells[FFontType][1];
  FCharsPerLine = (Width - 32) / FCellWidth;
  FRowsPerPage = (Height - 44) / (FCellHeight + 1);
}

std::string Tqel_NoteForm::CutToBytes(const std::string& text, int32_t n) {
  if (n <= 0) return std::string();
  if (static_cast<size_t>(n) >= text.size()) return text;
  size_t i = 0;
  while (i < static_cast<size_t>(n)) {
    const size_t step = IsDoubleByteLead(text[i]) ? 2 : 1;
    if (i + step > static_cast<size_t>(n)) break;
    i += step;
  }
  return text.substr(0, i);
}

// --- the notice ticker

void Tqel_NoteForm::AddNotice(const std::string& text, uint8_t kind) {
  KeepDeathNote(text);
  int32_t sum = 0;
  for (const auto& n : FNotices) sum += static_cast<int32_t>(n.first.size()) + (n.second >> 8);
  if (FNotices.empty()) {
    FTickerPos = 0;
    FTickerTime = qel_NowTime;
  }
  const int32_t waiting = sum - FTickerPos;
  const int32_t leadIn = waiting < FCharsPerLine
                             ? std::max(FCharsPerLine - waiting, kMinNoticeLeadIn)
                             : kMinNoticeLeadIn;
  FNotices.emplace_back(text, static_cast<uint16_t>(leadIn << 8 | kind));
}

bool Tqel_NoteForm::NoticeWaiting(const std::string& text) const {
  for (const auto& n : FNotices)
    if (n.first == text) return true;
  return false;
}

void Tqel_NoteForm::KeepDeathNote(const std::string& text) {
  static const std::string killedMe = plat::Utf8ToGbk("将你杀死");
  static const std::string iKilled = plat::Utf8ToGbk("你杀死");
  const bool death = text.size() >= killedMe.size() &&
                     text.compare(text.size() - killedMe.size(), killedMe.size(), killedMe) == 0;
  const bool kill = text.compare(0, iKilled.size(), iKilled) == 0;
  if (!death && !kill) return;
  std::vector<std::string>& notes = death ? FDeathNotes : FKillNotes;
  if (notes.size() >= kMaxDeathNotes) notes.erase(notes.begin());
  notes.push_back(DateTimeToGBStr(LocalTimeMs64()) + ":" + text);
}

void Tqel_NoteForm::RunTickerOverlay() {
  if (!FShowBackground) RunTicker();
}

void Tqel_NoteForm::ReadAttachedItemLinks(std::string& text) {
  FAttachedCount = 0;
  if (text.empty()) return;
  const uint8_t count = static_cast<uint8_t>(text[0]);
  text.erase(0, 1);
  TItemLinkBytes taken[kMaxMessageLinks]{};
  for (int i = 0; i < count; ++i) {
    TItemLinkBytes link{};
    TakeBytes(text, link.data(), static_cast<int32_t>(link.size()));
    if (i < kMaxMessageLinks) taken[i] = link;
  }
  const int kept = std::min<int>(count, kMaxMessageLinks);
  for (int i = 0; i < kept; ++i) FAttachedLinks[static_cast<size_t>(i)] = taken[i];
  FAttachedCount = static_cast<uint8_t>(kept);
}

bool Tqel_NoteForm::IsAttachedItemLink(const TItemLinkBytes& link) const {
  for (int i = 0; i < FAttachedCount && i < kMaxMessageLinks; ++i)
    if (FAttachedLinks[static_cast<size_t>(i)] == link) return true;
  return false;
}

bool Tqel_NoteForm::IsAttachedItemLink(const std::string& link) const {
  if (link.size() != 6) return false;
  TItemLinkBytes bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(link[1 + i]);
  return IsAttachedItemLink(bytes);
}

// --- the chat history

namespace {

TChatLinkRules LinkRules(const Tqel_NoteForm& form, bool onlyAttached, size_t maxLinks,
                         bool refuse) {
  TChatLinkRules rules;
  if (onlyAttached)
    rules.Passes = [&form](const TItemLinkBytes& l) { return form.IsAttachedItemLink(l); };
  rules.MaxLinks = maxLinks;
  rules.RefuseOverMax = refuse;
  rules.StopAtEmptyName = true;
  return rules;
}

}  // namespace

void Tqel_NoteForm::StoreMessage(const std::string& text) {
  if (FMessageCount >= kMaxLines) {
    FMessages.erase(FMessages.begin());
    for (TNoteLineInfo& info : FLineInfo)
      if (info.Message != 0) --info.Message;
  } else {
    ++FMessageCount;
  }
  FMessages.push_back(text.substr(0, kMessageBytes));
}

void Tqel_NoteForm::AddChatLine(const std::string& text, uint8_t kind, uint8_t onlyAttachedLinks,
                                int32_t speakerId) {
  kind = ValidLineKind(kind);
  const bool onlyAttached = onlyAttachedLinks != 0;
  const int32_t countBefore = FLineCount;
  const TChatLinkResult whole =
      ResolveChatItemLinks(text, LinkRules(*this, onlyAttached, kMaxMessageLinks, true));
  if (whole.Refused) return;
  StoreMessage(whole.Text);
  int32_t speaker = kind == kRumourKind ? -1 : speakerId;
  std::string rest = text;
  size_t indent = 0;  // blanks in front of the rest
  while (!rest.empty()) {
    size_t cut = 0;
    if (WrapsNarrow(kind)) {
      const int32_t room = FCharsPerLine - kIndentBytes;
      if (static_cast<int32_t>(rest.size()) > room) cut = CutToBytes(rest, room).size();
    } else {
      const TChatLinkResult c =
          ResolveChatItemLinks(rest, LinkRules(*this, onlyAttached, kMaxMessageLinks, false));
      if (static_cast<int32_t>(c.Text.size()) > FCharsPerLine) {
        const size_t shown = CutToBytes(c.Text, FCharsPerLine).size();
        cut = c.RawOffset[shown];
        for (const TChatItemLink& l : c.Links) {
          if (shown > l.Pos && shown < l.Pos + l.Text.size()) {
            // The name would straddle the line's end: the line ends before
            // it; a name wider than a whole line goes alone on its line.
            cut = l.RawPos > indent ? l.RawPos : l.RawPos + 6;
            break;
          }
        }
      }
    }
    // Each line takes at least one unit past its indent, so the loop ends.
    if (cut != 0 && cut <= indent) cut = std::min(rest.size(), indent + 1);
    if (cut == 0 || cut >= rest.size()) {
      AppendHistoryLine(rest, kind, speaker, onlyAttached);
      break;
    }
    AppendHistoryLine(rest.substr(0, cut), kind, speaker, onlyAttached);
    rest = kIndent + rest.substr(cut);
    indent = kIndentBytes;
    speaker = -1;
  }
  if (FFirstLine + FRowsPerPage >= countBefore) ScrollToEnd();
}

void Tqel_NoteForm::AppendHistoryLine(const std::string& raw, uint8_t kind, int32_t speaker,
                                      bool onlyAttached) {
  if (static_cast<int32_t>(FLines.size()) >= kMaxLines) {
    FLines.erase(FLines.begin());
    std::move(FLineInfo.begin() + 1, FLineInfo.end(), FLineInfo.begin());
    std::move(FLineLinks.begin() + 1, FLineLinks.end(), FLineLinks.begin());
    FLineLinks.back() = {};
  } else {
    ++FLineCount;
  }
  const size_t line = FLines.size();
  const TChatLinkResult r =
      ResolveChatItemLinks(raw, LinkRules(*this, onlyAttached, kLinksPerLine, false));
  auto& slots = FLineLinks[line];
  slots = {};
  for (size_t i = 0; i < r.Links.size() && i < slots.size(); ++i) {
    slots[i].Text = r.Links[i].Text;
    slots[i].Link = r.Links[i].Bytes;
    slots[i].X = static_cast<uint16_t>(r.Links[i].Pos * 8);
  }
  FLines.push_back(r.Text);
  FLineInfo[line] = TNoteLineInfo{kind, speaker, FMessageCount - 1};
}

void Tqel_NoteForm::ClearHistory() {
  FLines.clear();
  FLineCount = 0;
  FFirstLine = 0;
  FLineInfo = {};
  FLineLinks = {};
  FLinkHovered = false;
  SyncThumb();
}

void Tqel_NoteForm::ClearClick() {
  ClearHistory();
}

// --- scrolling

void Tqel_NoteForm::SyncThumb() {
  if (!FThumb) return;
  const int32_t lo = FThumb->MinPos, hi = FThumb->MaxPos;
  int32_t pos = lo;
  if (FRowsPerPage < FLineCount) {
    pos = lo + static_cast<int32_t>(static_cast<int64_t>(hi - lo) * FFirstLine /
                                    (FLineCount - FRowsPerPage));
  } else {
    FFirstLine = 0;
  }
  FThumb->Top = std::min(pos, hi);
}

void Tqel_NoteForm::ThumbMoved() {
  const int32_t lo = FThumb->MinPos, hi = FThumb->MaxPos;
  if (FRowsPerPage < FLineCount && hi > lo)
    FFirstLine = static_cast<int32_t>(static_cast<int64_t>(FLineCount - FRowsPerPage) *
                                      (FThumb->Top - lo) / (hi - lo));
  else
    FFirstLine = 0;
}

void Tqel_NoteForm::ScrollUp() {
  if (FFirstLine >= 1) --FFirstLine;
  SyncThumb();
}

void Tqel_NoteForm::ScrollDown() {
  if (FFirstLine < FLineCount - FRowsPerPage) ++FFirstLine;
  SyncThumb();
}

void Tqel_NoteForm::ScrollToEnd() {
  FFirstLine = std::max(0, FLineCount - FRowsPerPage);
  SyncThumb();
}

// --- rows, resizing, clicks, modes

int32_t Tqel_NoteForm::RowTop(int32_t row) const {
  if (row < 0 || row >= FRowsPerPage) return -1;
  return row * (FCellHeight + 1) + 32;
}

int32_t Tqel_NoteForm::RowAtMouse() const {
  if (!qel_MenuHandler) return -1;
  const int32_t dx = qel_MenuHandler->MouseX - Left - FTextLeft;
  const int32_t dy = qel_MenuHandler->MouseY - Top - 32;
  if (dx < 0 || dy < 0 || dx >= FCharsPerLine * FCellWidth ||
      dy >= FRowsPerPage * (FCellHeight + 1))
    return -1;
  return dy / (FCellHeight + 1);
}

void Tqel_NoteForm::MouseDown(TShiftState, int32_t, int32_t y) {
  if (y >= Top && y < Top + kEdge) {
    FResizeEdge = 1;
    FResizing = true;
  } else if (y >= Top + Height - kEdge && y < Top + Height) {
    FResizeEdge = 2;
    FResizing = true;
  }
}

void Tqel_NoteForm::MouseDrag(TShiftState, int32_t, int32_t y) {
  if (!FResizing) return;
  if (FResizeEdge == 1) {
    if (y < 74 || y > 342) return;
    FShrink = y - 64;
    Top = y;
  } else {
    if (y < Top + 100 || y > Top + 358) return;
    FShrink = Top + 368 - y;
  }
  Relayout();
}

void Tqel_NoteForm::Relayout() {
  Height = kFullHeight - FShrink;
  FRowsPerPage = (Height - 44) / (FCellHeight + 1);
  FDownButton->Top = Height - 32;
  FThumb->SetMaxPos(Height - 46);
  SyncThumb();
}

void Tqel_NoteForm::MouseUp(TShiftState, int32_t, int32_t) {
  FResizing = false;
  if (qel_Cursor) qel_Cursor->SetCarrying(false);
}

void Tqel_NoteForm::DblClick() {
  if (ControlBarHost().RestrictedLink()) return;
  const int32_t row = RowAtMouse();
  if (row < 0 || FFirstLine + row >= FLineCount) return;
  const int32_t speaker = FLineInfo[static_cast<size_t>(FFirstLine + row)].Speaker;
  if (speaker < 1) return;
  FSpeakerId = speaker;
  // The speaker becomes the whisper partner of the chat line in use: the
  // shown sailing panel's, the hero battle's bar while it replaces the
  // control bar, or the control bar's.
  if (qel_SeaService && qel_SeaService->TakeTalkTarget(speaker)) return;
  Tqel_ControlForm* bar = qel_ControlForm;
  if (bar && !bar->Visible) {
    if (qel_TalkTargetTaker) qel_TalkTargetTaker(speaker);
    return;
  }
  if (bar) bar->SetWhisperTarget(speaker);
}

void Tqel_NoteForm::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (ControlBarHost().RestrictedLink()) return;
  const int32_t row = RowAtMouse();
  if (row >= 0 && FFirstLine + row < FLineCount) {
    FClickedLine = FFirstLine + row;
    FSpeakerId = FLineInfo[static_cast<size_t>(FClickedLine)].Speaker;
    if (qel_MenuHandler)
      ShowPopupAt(FNotePop, qel_MenuHandler->MouseX, qel_MenuHandler->MouseY - 20);
  }
  FPopupOpened = true;
}

void Tqel_NoteForm::CycleDisplayMode() {
  const bool battle = qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle;
  if (FDisplayMode == 1)
    FDisplayMode = battle ? 3 : 2;
  else if (FDisplayMode == 2)
    FDisplayMode = 3;
  else
    FDisplayMode = 1;
  if (!battle) FShowBackground = FDisplayMode == 2;
}

void Tqel_NoteForm::MouseEnter() {
  FMouseInside = true;
  FLinkTracking = true;
}

void Tqel_NoteForm::MouseLeave() {
  FLinkHovered = false;
  FMouseInside = false;
  FLinkTracking = false;
  if (!FPopupOpened && qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

bool Tqel_NoteForm::NoticeSwitchOn() const {
  return !qel_NoteSettings.NoticesOn || qel_NoteSettings.NoticesOn();
}

// --- the game stage's log

namespace {
// The log the game stage built (a test may hold one of its own meanwhile).
std::unique_ptr<Tqel_NoteForm>& StageLog() {
  static std::unique_ptr<Tqel_NoteForm> log;
  return log;
}
// The server link's notice service as it was before the log took it over.
std::function<void(const std::string&, int)>& LinkNoticeBefore() {
  static std::function<void(const std::string&, int)> before;
  return before;
}
}  // namespace

void BuildNoteForm() {
  FreeNoteForm();
  StageLog() = std::make_unique<Tqel_NoteForm>();
  qel_NoteForm = StageLog().get();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_NoteForm);
  // The request builders' notices land in the log while it exists.
  LinkNoticeBefore() = LinkServices().AddNotice;
  LinkServices().AddNotice = [](const std::string& text, int kind) {
    TellPlayer(text, static_cast<uint8_t>(kind));
  };
  if (qel_SceneCtrl)
    qel_SceneCtrl->RestoreChatLog = [] {
      if (qel_NoteForm) qel_NoteForm->FDisplayMode = 1;
    };
}

void FreeNoteForm() {
  if (!StageLog()) return;
  if (LinkNoticeBefore()) LinkServices().AddNotice = std::move(LinkNoticeBefore());
  LinkNoticeBefore() = nullptr;
  FreeWindowNow(StageLog().release());
}
