#include "features/social/sect/sect_note_form.h"

#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_kit.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/shared_dialogs.h"

TMorv_MyFactionRecord* qel_MyFactionRecord = nullptr;

namespace sectnote {

using namespace sectkit;

constexpr size_t kTitleBytes = 16;
constexpr int32_t kRows = 10;

std::string NewNote() {
  return Gbk("新记事");
}

std::string Pad(const std::string& s, size_t n) {
  return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
}

}  // namespace sectnote

std::vector<std::string> SplitNoteLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string rest = text;
  if (rest.size() >= 33) {
    while (rest.size() > 31) {
      const size_t n = sectkit::WholeCharsBelow(rest, 32);
      lines.push_back(rest.substr(0, n));
      rest = rest.substr(n);
    }
  }
  if (!rest.empty() || lines.empty()) lines.push_back(rest);
  return lines;
}

// ------------------------------------------------------------- note editor

TMorv_EditMemo::TMorv_EditMemo(TMorv_MyFactionRecord* owner) : FOwner(owner) {
  SetBounds(380, 200, 353, 217);
  Picture = UiPicIndex("amuse21");
  // The memo is the editor's own child, so that it moves with it when the
  // editor is dragged.
  FMemo = new TMorv_Memo(this);
  FMemo->SetBounds(56, 57, 265, 102);
  FMemo->SetMaxLength(kMaxBytes);
  FMemo->LineLength = 30;
  FMemo->SetVisible(true);
  FMemo->SetEnabled(true);
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 118, 170, 48, 20, [this] { OkClick(); });
  FCancelButton = KitButton(new Tqel_Button(this), UiPicIndex("yes002"), 187, 170, 48, 20, [this] { CancelClick(); });
  SetEnabled(true);
  SetVisible(false);
}

void TMorv_EditMemo::ShowText(const std::string& text) {
  // Lines of whole characters below position 30; a first line is cut only
  // from a text of 31 bytes.
  std::string rest = text;
  FMemo->Relayout();
  FMemo->Lines.clear();
  for (bool first = true; first ? rest.size() >= 31 : rest.size() > 29; first = false) {
    const size_t n = sectkit::WholeCharsBelow(rest, 30);
    FMemo->Lines.push_back(rest.substr(0, n));
    rest = rest.substr(n);
  }
  FMemo->Lines.push_back(rest);
  FMemo->CaretIndex = static_cast<int32_t>(FMemo->Lines.size()) - 1;
  FMemo->SetText(rest);
  FMemo->CaretColumn = static_cast<int32_t>(rest.size());
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FMemo);
    qel_MenuHandler->SetModal(true, this);
  }
}

std::vector<std::string> TMorv_EditMemo::MemoLines() const {
  // The line under the caret is kept apart until the caret leaves it.
  std::vector<std::string> lines = FMemo->Lines;
  const auto at = static_cast<size_t>(FMemo->CaretIndex);
  if (at < lines.size()) lines[at] = FMemo->CaretLine;
  return lines;
}

std::string TMorv_EditMemo::EditedText() const {
  std::string out;
  for (const std::string& line : MemoLines()) out += TrimSpaces(line);
  return out.substr(0, kMaxBytes);
}

void TMorv_EditMemo::OkClick() {
  SetVisible(false);
  if (FOwner) FOwner->TextEdited(EditedText());
}

void TMorv_EditMemo::CancelClick() {
  SetVisible(false);
  if (FOwner) FOwner->EditorClosed();
}

void TMorv_EditMemo::MouseDown(TShiftState, int32_t x, int32_t y) {
  FDragging = true;
  FDragX = x - Left;
  FDragY = y - Top;
}

void TMorv_EditMemo::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!FDragging) return;
  Left = x - FDragX;
  Top = y - FDragY;
}

void TMorv_EditMemo::MouseUp(TShiftState, int32_t, int32_t) {
  if (!FDragging) return;
  FDragging = false;
  if (Left >= 800) Left = 780;
  if (Left <= -Width) Left = 20 - Width;
  if (Top >= 600) Top = 580;
  if (Top < -Height) Top = 20 - Height;
}

void TMorv_EditMemo::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("amuse22"), Left + 46, Top + 50, true);
}

void TMorv_EditMemo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- notes window

TMorv_MyFactionRecord::TMorv_MyFactionRecord() {
  SetBounds(125, 80, 599, 422);
  FBackground = UiPicIndex("merc02");
  FPanel = UiPicIndex("teach04");
  FCells = UiPicIndex("myteam06");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 560, 27, 16, 16, [this] { Close(); });
  FBar = sectkit::MakeBar(this, 516, 88, 240, 87, 310, sectnote::kRows);
  FTitles.fill(sectnote::NewNote());
  SetEnabled(true);
  SetVisible(true);
}

TMorv_MyFactionRecord::~TMorv_MyFactionRecord() {
  if (qel_MyFactionRecord == this) qel_MyFactionRecord = nullptr;
  if (FEditor) {
    if (qel_MenuHandler) {
      if (qel_MenuHandler->ModalWindow == FEditor) qel_MenuHandler->SetModal(false, FEditor);
      qel_MenuHandler->RemoveWindow(FEditor);
    }
    delete std::exchange(FEditor, nullptr);
  }
}

void TMorv_MyFactionRecord::Fill(const std::string& body) {
  using namespace sectkit;
  FLeader = SelfIsLeader();
  FBlock = body.substr(0, kNotes * kNoteBytes);
  FBlock.resize(kNotes * kNoteBytes, '\0');
  for (size_t i = 0; i < kNotes; ++i) {
    const std::string note = ShortField(FBlock, i * kNoteBytes, kNoteBytes - 1);
    const std::string title = TrimSpaces(Slice(note, 0, sectnote::kTitleBytes));
    // A blank title is a free note, whatever text it carries.
    FTitles[i] = title.empty() ? sectnote::NewNote() : title;
    FTexts[i] = title.empty() ? std::string() : Slice(note, sectnote::kTitleBytes, std::string::npos);
  }
  FBar->SetItemCount(kNotes);
  Select(0);
  ReturnModal();
}

void TMorv_MyFactionRecord::Select(int32_t note) {
  if (note < 0 || note >= kNotes) return;
  FSelected = note;
  FShownLines = SplitNoteLines(FTexts[static_cast<size_t>(note)]);
}

void TMorv_MyFactionRecord::ReturnModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_MyFactionRecord::EditClick() {
  if (!FLeader) return;
  const auto i = static_cast<size_t>(FSelected);
  if (FTitles[i] != sectnote::NewNote()) {
    if (!FEditor) {
      FEditor = new TMorv_EditMemo(this);
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(FEditor);
    }
    FEditor->ShowText(FTexts[i]);
    return;
  }
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(sectkit::Gbk("请输入记事的标题"),
                             [this](bool ok, const std::string& t) { TitleEntered(ok, t); });
  if (qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(static_cast<int32_t>(sectnote::kTitleBytes));
}

void TMorv_MyFactionRecord::TitleEntered(bool ok, const std::string& text) {
  if (qel_TextInputForm && qel_TextInputForm->FEditor) qel_TextInputForm->FEditor->SetMaxLength(16);
  const std::string title = TrimSpaces(text).substr(0, sectnote::kTitleBytes);
  if (!ok || title.empty() || title == sectnote::NewNote()) return ReturnModal();
  FTitles[static_cast<size_t>(FSelected)] = title;
  EditClick();
}

void TMorv_MyFactionRecord::DeleteClick() {
  if (!FLeader) return;
  const std::string& title = FTitles[static_cast<size_t>(FSelected)];
  if (title == sectnote::NewNote() || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, sectkit::Gbk("确定要删除") + title + sectkit::Gbk("标题"),
                        [this](bool ok, int32_t) { DeleteConfirmed(ok); });
}

void TMorv_MyFactionRecord::DeleteConfirmed(bool ok) {
  if (ok) {
    FTitles[static_cast<size_t>(FSelected)] = sectnote::NewNote();
    FTexts[static_cast<size_t>(FSelected)].clear();
    Select(FSelected);
  }
  ReturnModal();
}

void TMorv_MyFactionRecord::TextEdited(const std::string& text) {
  FTexts[static_cast<size_t>(FSelected)] = text.substr(0, TMorv_EditMemo::kMaxBytes);
  Select(FSelected);
  ReturnModal();
}

void TMorv_MyFactionRecord::EditorClosed() {
  ReturnModal();
}

std::string TMorv_MyFactionRecord::ChangeList() const {
  using namespace sectkit;
  std::string changes;
  for (size_t i = 0; i < kNotes; ++i) {
    const std::string received = ShortField(FBlock, i * kNoteBytes, kNoteBytes - 1);
    std::string now;
    if (FTitles[i] != sectnote::NewNote()) {
      now = sectnote::Pad(FTitles[i], sectnote::kTitleBytes) + FTexts[i];
    } else if (TrimSpaces(Slice(received, 0, sectnote::kTitleBytes)).empty()) {
      continue;  // free before and free now
    }
    // A cleared note goes as an empty text, so that the server drops it too.
    if (now == received) continue;
    changes += static_cast<char>(i + 1);
    changes += static_cast<char>(now.size());
    changes += now;
  }
  return changes;
}

void TMorv_MyFactionRecord::Close() {
  if (FLeader && qel_MsgSender) {
    const std::string changes = ChangeList();
    if (!changes.empty()) qel_MsgSender->SendFactionRequest(25, changes);
  }
  if (FEditor) FEditor->SetVisible(false);
  if (qel_MyFactionRecord == this) qel_MyFactionRecord = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_MyFactionRecord::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t r = 0; r < sectnote::kRows; ++r) {
    const int32_t item = r + FBar->Position;
    if (item >= kNotes) break;
    const int32_t top = Top + 110 + 20 * r;
    const auto width = static_cast<int32_t>(5 + 8 * FTitles[static_cast<size_t>(item)].size());
    if (x >= Left + 365 && x < Left + 365 + width && y >= top && y < top + 16) return Select(item);
  }
  if (!FLeader || y < Top + 355 || y >= Top + 371) return;
  if (x >= Left + 363 && x < Left + 427) return EditClick();
  if (x >= Left + 457 && x < Left + 521) return DeleteClick();
}

void TMorv_MyFactionRecord::Paint() {
  using namespace sectkit;
  DrawUiPic(FBackground, Left, Top, true);
  for (int32_t y : {88, 173, 252}) DrawUiPic(FPanel, Left + 71, Top + y, true);
  if (FLeader) {
    for (const auto& b : {std::pair{351, "掌门编辑"}, std::pair{445, "删除记事"}}) {
      if (FCells >= 0) DrawUiPicRect(FCells, Left + b.first, Top + 350, plat::TRect{0, 0, 88, 24}, true);
      Text(Left + b.first + 12, Top + 355, kDark, 100, Gbk(b.second));
    }
  }
  Text(Left + 404, Top + 90, kYellow, 100, Gbk("记事标题"));
  LargeText(Left + 236, Top + 50, kWhite, Gbk("门派记事"));
  Text(Left + 85, Top + 100, kBlue, 60, Gbk("标题_"));
  Text(Left + 85, Top + 120, kBlue, 60, Gbk("内容_"));
  Text(Left + 133, Top + 100, kDark, 200, FTitles[static_cast<size_t>(FSelected)]);
  for (size_t l = 0; l < FShownLines.size() && l < 4; ++l)
    Text(Left + 85, Top + 140 + 20 * static_cast<int32_t>(l), kDark, 300, FShownLines[l]);
  for (int32_t r = 0; r < sectnote::kRows; ++r) {
    const int32_t item = r + FBar->Position;
    if (item >= kNotes) break;
    const std::string& title = FTitles[static_cast<size_t>(item)];
    const int32_t y = Top + 110 + 20 * r;
    const int32_t width = 5 + 8 * static_cast<int32_t>(title.size());
    const uint16_t colour = MouseIn(Left + 365, y, width, 16) ? kRed : item == FSelected ? kDark : kWhite;
    Text(Left + 365, y, colour, 160, title, item == FSelected ? kWhite : 0);
  }
}

void TMorv_MyFactionRecord::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void ShowSectNotes(const std::string& body) {
  if (qel_MyFactionRecord) return;
  qel_MyFactionRecord = new TMorv_MyFactionRecord();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MyFactionRecord);
  qel_MyFactionRecord->Fill(body);
}

void FreeSectNoteWindow() {
  FreeMailWindowNow(std::exchange(qel_MyFactionRecord, nullptr));
}
