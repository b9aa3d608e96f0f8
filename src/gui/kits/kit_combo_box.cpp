#include "gui/kits/kit_combo_box.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_common.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"

TB_ChooseForm* qel_ChooseForm = nullptr;
std::array<std::string, 5> qel_LayoutRecordNames;

namespace {

constexpr int32_t kSelectListHeight = 199;
constexpr int32_t kSelectRowHeight = 20;
constexpr int32_t kSelectRowWidth = 130;

TB_Image* ImagePart(Tqel_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                    int32_t width, int32_t height) {
  auto* image = new TB_Image(parent);
  image->Picture = picture ? KitPic(picture) : -1;
  image->SetBounds(left, top, width, height);
  image->Visible = true;
  return image;
}

Tqel_Button* PictureButton(Tqel_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                           int32_t width, int32_t height) {
  auto* button = new Tqel_Button(parent);
  button->Picture = KitPic(picture);
  button->SetBounds(left, top, width, height);
  button->Visible = true;
  return button;
}

}  // namespace

// ---------------------------------------------------------------- TB_SelectForm

TB_SelectForm::TB_SelectForm() {
  SetBounds(0, 32, 140, kSelectListHeight);
  Picture = KitPic("quov001");
  for (int i = 0; i < 9; ++i) RowRects[i] = plat::Rect(8, 8 + 20 * i, 138, 28 + 20 * i);
  UpButton = PictureButton(this, "cwugon22", 140, 0, 15, 15);
  DownButton = PictureButton(this, "cwugon23", 140, 185, 15, 15);
  Track = ImagePart(this, "cwugon21", 140, 0, 15, 200);
  Decoration = ImagePart(this, nullptr, 143, 180, 10, 10);
  Thumb = ImagePart(this, "cwugon24", 140, 15, 13, 13);
  UpButton->OnPress = [this] { ScrollUp(); };
  DownButton->OnPress = [this] { ScrollDown(); };
  Thumb->OnPress = [this](int32_t, int32_t) {
    if (!qel_MenuHandler) return;
    ThumbDragging = true;
    DragOffset = SatAdd(qel_MenuHandler->MouseY, -static_cast<int64_t>(Top),
                        -static_cast<int64_t>(Thumb->Top));
    // The pop-up hands the press on without focusing; the release must
    // reach the thumb to end the drag.
    qel_MenuHandler->SetFocus(Thumb);
  };
  Thumb->OnRelease = [this](int32_t, int32_t) { ThumbDragging = false; };
}

void TB_SelectForm::ClearEntries() {
  Entries.clear();
  TopIndex = 0;
  SelectedText.clear();
  SelectedIndex = -1;
}

std::string TB_SelectForm::GetEntry(int32_t index) const {
  if (index < 0 || index >= EntryCount()) return {};
  return Entries[static_cast<size_t>(index)];
}

int32_t TB_SelectForm::IndexOf(const std::string& text) const {
  for (int32_t i = 0; i < EntryCount(); ++i)
    if (Entries[static_cast<size_t>(i)] == text) return i;
  return -1;
}

void TB_SelectForm::SetListHeight(int32_t h) {
  Height = h;
  DownButton->Top = h;
  Track->SetBounds(Track->Left, Track->Top, Track->Width, h);
  Decoration->SetBounds(Decoration->Left, Decoration->Top, Decoration->Width, h);
  ThumbMax = h + ThumbMin - 30;
}

void TB_SelectForm::SelectVisible(int32_t index) {
  if (index < TopIndex || index >= TopIndex + VisibleRows || index >= EntryCount()) return;
  SelectedIndex = index;
  SelectedText = Entries[static_cast<size_t>(index)];
  if (OnSelect) OnSelect();
}

// With fewer entries than rows, or a thumb without a range, nothing moves.
void TB_SelectForm::TopIndexFromThumb() {
  const int32_t n = EntryCount();
  if (n < VisibleRows || ThumbMax <= ThumbMin) return;
  TopIndex = static_cast<uint16_t>(RoundHalfEven(static_cast<double>(Thumb->Top - ThumbMin) /
                                                 (ThumbMax - ThumbMin) * (n - VisibleRows)));
}

void TB_SelectForm::PlaceThumb() {
  const int32_t n = EntryCount();
  if (n <= VisibleRows || ThumbMax <= ThumbMin) return;
  const int32_t top = ThumbMin + RoundHalfEven(static_cast<double>(TopIndex) *
                                               (ThumbMax - ThumbMin) / (n - VisibleRows));
  Thumb->Top = std::min(top, ThumbMax);
}

void TB_SelectForm::ScrollUp() {
  if (TopIndex > 0) --TopIndex;
  PlaceThumb();
}

void TB_SelectForm::ScrollDown() {
  if (TopIndex + VisibleRows < EntryCount()) ++TopIndex;
  PlaceThumb();
}

void TB_SelectForm::Paint() {
  if (Picture >= 0) {
    if (Height >= kSelectListHeight) {
      DrawUiPic(Picture, Left, Top, true);
    } else {
      // The top of the picture, then its bottom edge moved up to close the
      // shorter box twenty pixels below its height.
      DrawUiPicRect(Picture, Left, Top, plat::Rect(0, 0, 140, Height), true);
      const int32_t from = std::max(0, kSelectListHeight + 20 - Height);
      if (from < kSelectListHeight)
        DrawUiPicRect(Picture, Left, Top + Height + 20 - (kSelectListHeight - from),
                      plat::Rect(0, from, 140, kSelectListHeight), true);
    }
  }
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  if (qel_Chinese && qel_BackSurface)
    for (int32_t i = 0; i < VisibleRows && TopIndex + i < EntryCount(); ++i) {
      const TRect r = RowRects[static_cast<size_t>(i)];
      const TRect s = plat::Rect(Left + r.Left, Top + r.Top, Left + r.Right, Top + r.Bottom);
      const bool hot = mx >= s.Left && mx < s.Right && my >= s.Top && my < s.Bottom;
      qel_Chinese->DrawText(s.Left, s.Top, 0, TextColor, hot ? HotBackColor : BackColor,
                            kSelectRowWidth, kSelectRowHeight,
                            Entries[static_cast<size_t>(TopIndex + i)], *qel_BackSurface, false);
    }
  if (ThumbDragging && qel_MenuHandler) {
    const int64_t top = static_cast<int64_t>(my) - Top - DragOffset;
    Thumb->Top =
        static_cast<int32_t>(std::clamp<int64_t>(top, ThumbMin, std::max(ThumbMin, ThumbMax)));
    TopIndexFromThumb();
  }
}

void TB_SelectForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

int32_t TB_SelectForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < VisibleRows && TopIndex + i < EntryCount(); ++i) {
    const TRect r = RowRects[static_cast<size_t>(i)];
    if (x >= Left + r.Left && x < Left + r.Right && y >= Top + r.Top && y < Top + r.Bottom)
      return TopIndex + i;
  }
  return -1;
}

void TB_SelectForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t index = RowAt(x, y);
  if (index < 0) return;
  SelectedIndex = index;
  SelectedText = Entries[static_cast<size_t>(index)];
  if (OnSelect) OnSelect();
}

// ----------------------------------------------------------------- TB_ComboBox

TB_ComboBox::TB_ComboBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  Editor = new Tqel_Editor(parent);
  Editor->SetBounds(5, 0, 150, 32);
  Editor->SetFontColor(0xFFE0);
  Editor->SetMaxLength(16);
  Editor->CaretPic = KitPic("crt007");
  Editor->Picture = KitPic("yes003");
  Editor->Visible = true;
  DropButton = PictureButton(parent, "ivt005", 136, 6, 17, 20);
  DropButton->OnPress = [this] { DropPressed(); };
  List = new TB_SelectForm();
  TextColor = List->TextColor;
  ListBackColor = List->BackColor;
  HotBackColor = List->HotBackColor;
  List->OnSelect = [this] { Editor->SetText(List->SelectedText); };
  if (qel_MenuHandler) {
    listManager_ = qel_MenuHandler;
    listManager_->AddWindow(List);
  }
}

TB_ComboBox::~TB_ComboBox() {
  if (listManager_ && listManager_ == qel_MenuHandler) {
    listManager_->UnqueueShow(List);
    listManager_->UnqueueHide(List);
    if (listManager_->Popup == List) listManager_->Popup = nullptr;
    listManager_->SetWindowVisible(List, false);
    listManager_->RemoveWindow(List);
  }
  delete List;
}

void TB_ComboBox::DropPressed() {
  if (List->Visible) {
    if (qel_MenuHandler) qel_MenuHandler->QueueHide(List);
    return;
  }
  ShowPopupAt(List, List->Left, List->Top);
}

void TB_ComboBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // Drawn again over the holding window, which may have been raised above
  // the list.
  if (List->Visible) List->PaintAndHitTest(handler);
}

void TB_ComboBox::AddEntry(const std::string& text) {
  List->AddEntry(text);
}
void TB_ComboBox::ClearEntries() {
  List->ClearEntries();
}
std::string TB_ComboBox::GetEntry(int32_t index) const {
  return List->GetEntry(index);
}
int32_t TB_ComboBox::IndexOf(const std::string& text) const {
  return List->IndexOf(text);
}
std::string TB_ComboBox::GetText() const {
  return Editor->Text;
}
void TB_ComboBox::SetText(const std::string& text) {
  Editor->SetText(text);
}

void TB_ComboBox::MoveBy(int32_t dx, int32_t dy) {
  Editor->SetBounds(Editor->Left + dx, Editor->Top + dy, Editor->Width, Editor->Height);
  DropButton->SetBounds(DropButton->Left + dx, DropButton->Top + dy, DropButton->Width,
                        DropButton->Height);
  const TPoint o = ParentOrigin();
  List->Left = SatAdd(List->Left, dx, o.X);
  List->Top = SatAdd(List->Top, dy, o.Y);
}

void TB_ComboBox::SetShown(bool shown) {
  Shown = shown;
  Editor->Visible = shown;
  DropButton->Visible = shown;
  if (!shown && List->Visible && qel_MenuHandler) qel_MenuHandler->QueueHide(List);
}

// --------------------------------------------------------------- TB_ChooseForm

TB_ChooseForm::TB_ChooseForm() {
  SetBounds(300, 170, 254, 240);
  Picture = KitPic("ash002");
  Box = new TB_ComboBox(this);
  Box->MoveBy(50, 70);
  Title = new Tqel_FixedLabel(this);
  Title->SetFontColor(0x001F);
  Title->SetBackColor(0);
  OkButton = PictureButton(this, "yes001", 50, 149, 48, 20);
  CancelButton = PictureButton(this, "yes002", 150, 149, 48, 20);
  OkButton->OnPress = [this] { Answer(1); };
  CancelButton->OnPress = [this] { Answer(0); };
  NameEditor = new Tqel_Editor(this);
  NameEditor->SetFontColor(0xFFE0);
  NameEditor->SetMaxLength(16);
  NameEditor->CaretPic = KitPic("crt007");
  NameEditor->Picture = KitPic("yes003");
  NameCaption = new Tqel_FixedLabel(this);
  NameCaption->SetFontColor(0x001F);
  RedLabel = new Tqel_FixedLabel(this);
  RedLabel->SetFontColor(0xF800);
  RedLabel->SetBackColor(0x001F);
  // A starting list that no one sees: every question clears it first.
  for (char c = 'A'; c < 'A' + 21; ++c) Box->AddEntry(std::string(1, c));
}

TB_ChooseForm::~TB_ChooseForm() {
  if (qel_ChooseForm == this) qel_ChooseForm = nullptr;
}

TB_ChooseForm* TB_ChooseForm::EnsureCreated() {
  if (!qel_ChooseForm) {
    qel_ChooseForm = new TB_ChooseForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ChooseForm);
  }
  return qel_ChooseForm;
}

void TB_ChooseForm::Paint() {
  if (Picture >= 0) DrawUiPic(Picture, Left, Top, true);
}

void TB_ChooseForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void TB_ChooseForm::Ask(const std::string& title, TAnswerEvent onAnswer) {
  Box->ClearEntries();
  OnAnswer = std::move(onAnswer);
  const std::string shown =
      title.empty() ? std::string() : plat::Utf8ToGbk("《") + title + plat::Utf8ToGbk("》");
  const int32_t width = 8 * static_cast<int32_t>(shown.size()) + 32;
  Title->SetBounds((Width - width) / 2, 25, width, 20);
  Title->SetCaption(shown);
  Title->SetAlignment(1);
  Title->Visible = true;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetWindowVisible(this, true);
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  NameEditor->SetVisible(false);
  NameCaption->SetVisible(false);
  RedLabel->SetVisible(false);
}

void TB_ChooseForm::SetupRecordMode(int mode, TPickEvent onPick) {
  OnPick = std::move(onPick);
  Box->List->OnSelect = [this] {
    std::string text = Box->List->SelectedText;
    if (IsSimplifiedChinese(false)) text = Big5ToGB(text);
    Box->SetText(text);
    if (OnPick) OnPick(Box->List->SelectedIndex);
  };
  for (const std::string& name : qel_LayoutRecordNames) Box->AddEntry(name);
  Title->SetTop(5);
  NameCaption->SetCaption(plat::Utf8ToGbk("纪录名称"));
  NameCaption->SetBounds(95, mode == 1 ? 103 : 63, 80, 20);
  NameCaption->SetVisible(true);
  if (mode == 1) {
    NameEditor->SetBounds(55, 125, 150, 32);
    NameEditor->SetVisible(true);
  } else if (mode == 2) {
    RedLabel->SetBounds(57, 90, 150, 32);
    RedLabel->SetVisible(true);
  }
  Box->List->SelectVisible(0);
  OkButton->Top = 179;
  CancelButton->Top = 179;
  Title->SetTop(Title->Top + 30);
}

void TB_ChooseForm::Answer(uint8_t ok) {
  ChosenIndex = Box->IndexOf(Box->GetText());
  if (OnAnswer) OnAnswer(ok, ChosenIndex);
  Close();
}

void TB_ChooseForm::Close() {
  if (qel_ChooseForm != this) return;
  qel_ChooseForm = nullptr;
  DropWindow(this);
}
