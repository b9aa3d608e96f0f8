#include "features/lifeskills/prison_list.h"

#include <algorithm>
#include <cstdint>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"

Tzuvy_PureListForm* zuvy_PureListForm = nullptr;

namespace {

constexpr int32_t kThumbMin = 78, kThumbMax = 250, kThumbSpan = kThumbMax - kThumbMin;

// A line of text, transparent or on an opaque band of the wrap width.
void PrisonText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& gbk, int32_t back = -1) {
  if (!qel_BackSurface) return;
  if (back >= 0) qel_BackSurface->FillRect(plat::Rect(x, y, x + wrap, y + 16), static_cast<uint16_t>(back));
  if (qel_Chinese) qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, 16, gbk, *qel_BackSurface, true);
}

template <class TButton>
TButton* PictureButton(TButton* b, const char* pic, int32_t x, int32_t y, int32_t w, int32_t h) {
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->SetVisible(true);
  b->SetEnabled(true);
  return b;
}

}  // namespace

Tzuvy_PureListForm::Tzuvy_PureListForm() {
  SetBounds(290, 85, 260, 300);
  SetBorderWidth(8);
  Picture = UiPicIndex("add011");
  FTrackPic = UiPicIndex("scr004");
  FCloseButton = PictureButton(new Tqel_CloseButton(this), "cls002", 253, 5, 16, 16);
  FUpButton = PictureButton(new Tqel_Button(this), "scr007", 260, 60, 12, 12);
  FUpButton->OnPress = [this] { ScrollUp(); };
  FDownButton = PictureButton(new Tqel_Button(this), "scr008", 260, 268, 12, 12);
  FDownButton->OnPress = [this] { ScrollDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(261, kThumbMin, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbMin);
  FThumb->SetMaxPos(kThumbMax);
  FThumb->SetVisible(true);
  FThumb->SetEnabled(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  SetVisible(false);
}

Tzuvy_PureListForm::~Tzuvy_PureListForm() {
  if (zuvy_PureListForm == this) zuvy_PureListForm = nullptr;
}

int32_t Tzuvy_PureListForm::PrisonMapOfCity(int32_t city) {
  // The cities' prisons are the sects' prisons of the same number.
  const int32_t map = PrisonMapOfSect(city);
  return map > 0 ? map : -1;
}

std::string Tzuvy_PureListForm::FormatReleaseTime(uint32_t t) {
  static const char* const kHours[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                         "午", "未", "申", "酉", "戌", "亥"};
  const uint32_t month = (t % 34560) / 2880 + 1, day = (t % 2880) / 96 + 1;
  const uint32_t h = (t % 96) / 8, k = t % 8;
  const auto two = [](uint32_t v) { return (v < 10 ? " " : "") + std::to_string(v); };
  return plat::Utf8ToGbk(two(month) + "月" + two(day) + "日" + kHours[h] + "时" + std::to_string(k) + "刻");
}

void Tzuvy_PureListForm::ShowList(uint8_t mode) {
  FMode = mode;
  FNames.clear();
  FTimes.clear();
  for (const TPrisonerRecord& r : FRecords) {
    FNames.push_back(r.Name);
    FTimes.push_back(FormatReleaseTime(static_cast<uint32_t>(r.ReleaseTime)));
  }
  FEntryCount = static_cast<int32_t>(FRecords.size());
  FVisibleRows = kRows;
  FDrawnRows = std::min(FEntryCount, kRows);
  // A shorter list than before keeps its top row within the list.
  FTop = std::clamp(FTop, 0, std::max(FEntryCount - kRows, 0));
  if (FSelected >= FEntryCount) FSelected = -1;
  PlaceThumb();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->UnqueueHide(this);
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tzuvy_PureListForm::PlaceThumb() {
  const int32_t top = FEntryCount > kRows ? kThumbMin + kThumbSpan * FTop / (FEntryCount - kRows) : kThumbMin;
  FThumb->SetBounds(FThumb->Left, top, FThumb->Width, FThumb->Height);
}

void Tzuvy_PureListForm::ScrollUp() {
  if (FTop >= 1) --FTop;
  PlaceThumb();
}

void Tzuvy_PureListForm::ScrollDown() {
  if (FTop < FEntryCount - kRows) ++FTop;
  PlaceThumb();
}

void Tzuvy_PureListForm::ThumbMoved() {
  if (FEntryCount <= kRows) return;
  FTop = std::clamp((FThumb->Top - kThumbMin) * (FEntryCount - kRows) / kThumbSpan, 0, FEntryCount - kRows);
}

int32_t Tzuvy_PureListForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FDrawnRows; ++i) {
    const int32_t top = Top + 80 + 21 * i;
    if (x >= Left + 10 && x < Left + 224 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tzuvy_PureListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + (Width - 10 * static_cast<int32_t>(FTitle.size())) / 2, Top + 15, 0, 0x07FF, 0,
                               224, 24, FTitle, *qel_BackSurface, true);
  DrawUiPicRect(FTrackPic, Left + 270, Top + 85, plat::Rect(0, 0, 12, 100), true);
  DrawUiPicRect(FTrackPic, Left + 270, Top + 125, plat::Rect(0, 150, 12, 300), true);
  if (FMode == kRescue) PrisonText(Left + 38, Top + 43, 0x07E0, 224, plat::Utf8ToGbk("救人请点选下列狱中玩家姓名"));
  PrisonText(Left + 42, Top + 63, 0xFFE0, 224, plat::Utf8ToGbk("玩家姓名"));
  PrisonText(Left + 177, Top + 63, 0xFFE0, 224, plat::Utf8ToGbk("出狱时间"));
}

void Tzuvy_PureListForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  for (int32_t i = 0; i < FDrawnRows; ++i) {
    const int32_t e = FTop + i;
    if (e < 0 || e >= FEntryCount) continue;
    const int32_t y = Top + 80 + 21 * i;
    const std::string& name = FNames[static_cast<size_t>(e)];
    const std::string& time = FTimes[static_cast<size_t>(e)];
    if (i == hovered) {
      PrisonText(Left + 10, y, 0xFFE0, 144, name);
      PrisonText(Left + 146, y, 0xFFE0, 144, time);
    } else if (FMode == kView && FRecords[static_cast<size_t>(e)].RoleId == own) {
      PrisonText(Left + 10, y, 0xFFFF, 128, name, 0xF800);
      PrisonText(Left + 146, y, 0xFFFF, 128, time, 0xF800);
    } else {
      PrisonText(Left + 10, y, 0xFFFF, 128, name);
      PrisonText(Left + 146, y, 0xFFFF, 128, time);
    }
    if (e == FSelected) {
      PrisonText(Left + 10, y, 0xFFE0, 128, name);
      PrisonText(Left + 146, y, 0xFFE0, 128, time);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tzuvy_PureListForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return Tqel_Form::MouseDown(shift, x, y);
  const int32_t e = FTop + row;
  if (e >= FEntryCount) return;
  FSelected = e;
  if (FMode != kRescue || !qel_OKCancelForm) return;
  const std::string name = FNames[static_cast<size_t>(e)];
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("是否花费十万银两救出") + name, [this](bool ok, int32_t) {
    // The window stays allocated once made, so it outlives the question.
    if (!ok || FMode != kRescue || FSelected < 0 || FSelected >= FEntryCount) return;
    const TPrisonerRecord& r = FRecords[static_cast<size_t>(FSelected)];
    if (qel_MsgSender) qel_MsgSender->SendCode139Sub2(FPrisonMap, static_cast<uint32_t>(r.RoleId));
    FRescuedName = r.Name;
  });
}

namespace {

Tzuvy_PureListForm& PrisonList() {
  if (!zuvy_PureListForm) {
    zuvy_PureListForm = new Tzuvy_PureListForm();
    zuvy_PureListForm->FTitle = plat::Utf8ToGbk("狱中玩家名单");
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(zuvy_PureListForm);
  }
  return *zuvy_PureListForm;
}

}  // namespace

void OpenPrisonList(uint8_t mode, int32_t city) {
  Tzuvy_PureListForm& w = PrisonList();
  w.FMode = mode;
  const int32_t map = Tzuvy_PureListForm::PrisonMapOfCity(city);
  // A city without a prison has no list to ask for.
  if (map <= 0) return;
  w.FPrisonMap = static_cast<uint16_t>(map);
  if (qel_MsgSender) qel_MsgSender->SendRescuePrisoner(w.FPrisonMap);
}

void HandlePrisonList(const std::string& rest) {
  Tzuvy_PureListForm& w = PrisonList();
  const size_t n = rest.size() >= 2 ? (rest.size() - 2) / 8 : 0;
  if (n == 0) {
    if (qel_MenuHandler) qel_MenuHandler->QueueHide(&w);
    TellPlayerUtf8("目前无任何人在监狱里...");
    return;
  }
  const auto i32 = [&rest](size_t at) {
    uint32_t v = 0;
    for (size_t k = 4; k-- > 0;) v = (v << 8) | static_cast<uint8_t>(rest[at + k]);
    return static_cast<int32_t>(v);
  };
  w.FRecords.assign(n, TPrisonerRecord{});
  for (size_t i = 0; i < n; ++i) {
    TPrisonerRecord& r = w.FRecords[i];
    r.RoleId = i32(2 + 8 * i);
    r.ReleaseTime = i32(2 + 8 * i + 4);
    const int at = qel_Players ? qel_Players->IndexOfPlayer(r.RoleId) : -1;
    if (at >= 0) r.Name = qel_Players->GetPlayer(at)->GetName();
  }
  if (w.FMode == Tzuvy_PureListForm::kRescue || w.FMode == Tzuvy_PureListForm::kView) w.ShowList(w.FMode);
}
