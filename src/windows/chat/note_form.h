#pragma once
// The chat and notice log of the game stage: a notice ticker that scrolls
// short system notices across a strip at the top of the window, and a chat
// history of the last 200 display lines with clickable item names, which
// the player scrolls, resizes from its top or bottom edge and switches
// between three display modes. Every part of the client reports to the
// player through AddNotice; the chat message lands in AddChatLine.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/widgets/qel_form.h"
#include "world/lists/world_helpers.h"
#include "world/world_services.h"

class TMorv_NotePop;
class Tqel_Button;
class Tqel_ScrollButton;

// One clickable item name of a display line.
struct TItemFocus {
  std::string Text;  // "【name】"; empty = a free slot
  TItemLinkBytes Link{};
  uint16_t X = 0;  // pixels from the start of the line
};

// What the history keeps of each display line.
struct TNoteLineInfo {
  uint8_t Kind = 0;
  int32_t Speaker = -1;
  int32_t Message = 0;  // index into the message store
};

class Tqel_NoteForm : public Tqel_Form, public TNoticeLogService {
 public:
  static constexpr int32_t kMaxLines = 200;
  static constexpr int kLinksPerLine = 4;
  static constexpr int kMaxMessageLinks = 5;
  static constexpr size_t kMessageBytes = 90;
  // The window's full height less the shrink is its height.
  static constexpr int32_t kFullHeight = 378;

  Tqel_NoteForm();
  ~Tqel_NoteForm() override;

  // --- overrides
  int32_t GetTag() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void LoadFromStream(Tqel_WidgetStream& stream) override;
  void SaveToStream(Tqel_WidgetStream& stream) override;
  TPoint GetClientOrigin() override;

  // --- the notice ticker
  // Queues a notice (kinds 0..4; another kind shows as kind 0).
  void AddNotice(const std::string& text, uint8_t kind) override;
  bool NoticeWaiting(const std::string& text) const override;
  // Remembers a notice of the own death or of a kill.
  void KeepDeathNote(const std::string& text);
  // Steps the ticker by the clock and draws it (once per frame).
  void RunTicker();
  // The window manager's call after all windows are drawn: the ticker runs
  // here unless the window draws it itself (background mode).
  void RunTickerOverlay();

  // --- the chat history
  // Adds a message (kinds 0..16; another kind shows as kind 0). With
  // onlyAttachedLinks, an item link becomes a name only when it is one of
  // the attached links of the message; the others vanish. A message with
  // more than five links that pass is refused whole.
  void AddChatLine(const std::string& text, uint8_t kind, uint8_t onlyAttachedLinks,
                   int32_t speakerId) override;
  // Takes the link block off the front of a received chat text: a count
  // byte, then 5 bytes a link, which become the attached links of the next
  // line. The table holds 5; links beyond it are taken off and dropped, so
  // the chat text after the block stays where the sender put it. A block
  // that the text cannot hold raises before anything past its end is read,
  // and leaves no links attached.
  void ReadAttachedItemLinks(std::string& text);
  bool IsAttachedItemLink(const TItemLinkBytes& link) const;
  // The same for a link as it stands in text: its 0 byte and 5 bytes.
  bool IsAttachedItemLink(const std::string& link) const override;
  void ClearHistory();
  // Announces a friend who went online (state 1) or offline (state 2).
  void NotifyFriendOnline(int32_t roleId, uint8_t state) override;
  // The pop-up's entries for the speaker and the line last right-clicked.
  void AddSpeakerToIgnoreList();
  void AddSpeakerToFriendList();
  void CopyLineToClipboard();

  // --- layout, scrolling, resizing, modes
  void SetFontType(uint8_t type);
  int32_t RowTop(int32_t row) const;
  int32_t RowAtMouse() const;
  // The longest prefix of at most n bytes that does not split a double-byte
  // character.
  static std::string CutToBytes(const std::string& text, int32_t n);
  void SyncThumb();
  void ThumbMoved();
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void CycleDisplayMode();
  void ClearClick();

  // --- state
  uint8_t FFontType = 0;
  int32_t FCellWidth = 8, FCellHeight = 15;
  int32_t FTextLeft = 20;
  int32_t FTickerTop = 10;
  int32_t FShrink = 10;
  int32_t FCharsPerLine = 31;
  int32_t FRowsPerPage = 20;
  uint8_t FDisplayMode = 1;
  bool FShowBackground = false;
  bool FShowHistory = true;
  uint8_t FResizeEdge = 2;
  bool FResizing = false;
  int32_t FTrackPicture = -1;

  // Notice queue: text and (lead-in << 8 | kind).
  std::vector<std::pair<std::string, uint16_t>> FNotices;
  int32_t FTickerPos = 0;
  uint32_t FTickerTime = 0;
  // The once-a-minute reminder of the timed states (quick point spend,
  // proficiency double) while the log is shown.
  static constexpr uint32_t kReminderMs = 60000;
  bool FReminderArmed = false;
  uint32_t FReminderStart = 0;
  void RemindTimedStates();
  uint8_t FTickerStep = 100;

  std::vector<std::string> FLines;
  int32_t FLineCount = 0;
  int32_t FFirstLine = 0;
  std::array<TNoteLineInfo, kMaxLines> FLineInfo{};
  std::array<std::array<TItemFocus, kLinksPerLine>, kMaxLines> FLineLinks{};
  std::vector<std::string> FMessages;
  // The notices of the own deaths (ending "将你杀死") and kills (beginning
  // "你杀死"), each behind its date-time and ":", for the death notice
  // query; at most kMaxDeathNotes of each, the oldest going first.
  static constexpr size_t kMaxDeathNotes = 100;
  std::vector<std::string> FDeathNotes, FKillNotes;
  int32_t FMessageCount = 0;
  // The AttachedLinkTable: the links that came with the chat message being
  // processed (at most 5).
  uint8_t FAttachedCount = 0;
  std::array<TItemLinkBytes, kMaxMessageLinks> FAttachedLinks{};

  bool FLinkHovered = false, FMouseInside = false, FLinkTracking = false, FPopupOpened = false;
  uint8_t FHoverLine = 0, FHoverSlot = 0;
  int32_t FHoverX = 0, FHoverY = 0;
  int32_t FSpeakerId = 0;
  int32_t FClickedLine = 0;
  // The link whose description was shown last, and where.
  TItemLinkBytes FDescribedLink{};
  int32_t FDescribeX = 0, FDescribeY = 0;
  // The right-click pop-up, made with the log and freed with it.
  TMorv_NotePop* FNotePop = nullptr;

  Tqel_Button* FModeButton = nullptr;
  Tqel_Button* FClearButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  void AppendHistoryLine(const std::string& raw, uint8_t kind, int32_t speaker, bool onlyAttached);
  void StoreMessage(const std::string& text);
  void Relayout();
  void DrawHistory();
  void DrawPracticeLine();
  void DescribeHoveredLink();
  bool NoticeSwitchOn() const;

  ServiceSlot<TNoticeLogService> FServiceSlot{qel_NoticeLogService, this};
};

// The game settings the log reads, installed by the game stage: the notice
// switch and the channel colour words (kinds 1, 3, 7, 4, 5, 6, 9 and 13, 15).
// Unset, notices show and the channels keep their default colours.
struct TNoteSettings {
  std::function<bool()> NoticesOn;
  std::function<uint16_t(int slot)> ChannelColour;
};
extern TNoteSettings qel_NoteSettings;

// The one chat and notice log, nil outside the game stage.
extern Tqel_NoteForm* qel_NoteForm;

// Tells the player: a notice on the log's ticker (kind 0 unless given),
// dropped while there is no log. TellPlayerUtf8 takes a text of the
// sources and converts it only when there is a log to show it.
void TellPlayer(const std::string& gbk, uint8_t kind = 0);
void TellPlayerUtf8(const std::string& utf8, uint8_t kind = 0);

// Builds the chat log at game-stage entry, registers it with the window
// manager and lets the scene put it back in its ordinary mode after a game;
// FreeNoteForm removes and frees it when the stage ends.
void BuildNoteForm();
void FreeNoteForm();

// Colour kinds of the history (LineKind) and of notices (NoticeKind): the
// text and the background a line of that kind is drawn in, and whether it
// is boxed (the background filled behind the text) and outlined.
struct TNoteKindLook {
  uint16_t Text = 0;
  uint16_t Back = 0;
  bool Boxed = false;
  bool Outlined = false;
};
TNoteKindLook ChatLineLook(uint8_t kind);
TNoteKindLook NoticeLook(uint8_t kind);
