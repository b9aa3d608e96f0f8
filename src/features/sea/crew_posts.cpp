// The crew post window and its drop-down: the labels of the ship's posts,
// what stays free as the captain hands them out, and the request of OK.
#include "features/sea/crew_posts.h"

#include <algorithm>
#include <cstdlib>

#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_world.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_pop_form.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/dialogs/shared_dialogs.h"

TMorv_AllotWork* qel_AllotWork = nullptr;

namespace {

const char* const kPostNumerals[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr uint16_t kPostYellow = 0xFFE0, kPostBlue = 31, kPostGreen = 2016, kPostRed = 0xF800;

std::string PostGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string PostStandby() {
  return PostGbk("待命");
}

std::string NumberedPostLabel(int32_t n, const char* post) {
  if (n < 1 || n > 10) return std::string();
  return PostGbk("第") + PostGbk(kPostNumerals[n - 1]) + PostGbk(post);
}

void PostText(int32_t x, int32_t y, uint16_t colour, uint16_t back, bool transparent, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, back, 240, 16, gbk, *qel_BackSurface, transparent);
}

}  // namespace

std::string PostNumeral(int32_t n) {
  return n >= 1 && n <= 10 ? PostGbk(kPostNumerals[n - 1]) : std::string();
}

std::string PostLabel(uint8_t code) {
  if (code >= 1 && code <= 5) return NumberedPostLabel(code, "桅杆");
  if (code >= 10 && code <= 16) return NumberedPostLabel(code - 9, "炮舱");
  if (code >= 20 && code <= 26) return NumberedPostLabel(code - 19, "修复室");
  return std::string();
}

uint8_t PostCodeOfLabel(const std::string& label) {
  if (label.size() < 6) return 0;
  const std::string numeral = label.substr(2, 2), name = label.substr(4);
  uint8_t n = 0;
  for (uint8_t k = 0; k < 10; ++k)
    if (PostGbk(kPostNumerals[k]) == numeral) n = static_cast<uint8_t>(k + 1);
  if (n == 0) return 0;
  if (name == PostGbk("桅杆")) return n;
  if (name == PostGbk("炮舱")) return static_cast<uint8_t>(n + 9);
  if (name == PostGbk("修复室")) return static_cast<uint8_t>(n + 19);
  return 0;
}

// --- the drop-down

TMorv_AllotWorkPop::~TMorv_AllotWorkPop() {
  // Freed by the window manager's owner before the window: the window no
  // longer has it.
  if (FOwner && FOwner->FPop == this) FOwner->FPop = nullptr;
}

TMorv_AllotWorkPop::TMorv_AllotWorkPop(TMorv_AllotWork* owner) : FOwner(owner) {
  SetBounds(185, 127, 101, Height);
  FScrollUp->SetBounds(85, 4, 15, 15);
  FScrollDown->SetBounds(85, 180, 15, 15);
  FThumb->Left = 88;
  SetVisible(false);
}

int32_t TMorv_AllotWorkPop::PostRowAt(int32_t x, int32_t y) const {
  if (x < Left + 4 || x >= Left + 85) return -1;
  for (int32_t r = 0; r < FVisibleRows; ++r) {
    const int32_t top = Top + 22 + 20 * r;
    if (y >= top && y < top + 16) return r;
  }
  return -1;
}

void TMorv_AllotWorkPop::Paint() {
  DrawUiPicRect(Picture, Left, Top, TRect{0, 0, 81, 199}, false);
  DrawUiPicRect(Picture, Left + 81, Top, TRect{119, 0, 141, 199}, false);
  DrawUiPicRect(FTrackPic, Left + 88, Top + 20, TRect{0, 0, 10, 150}, true);
  DrawUiPicRect(FTrackPic, Left + 88, Top + 170, TRect{0, 286, 10, 296}, true);
  if (!qel_MenuHandler || !FOwner) return;
  const int32_t hot = PostRowAt(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  for (int32_t r = 0; r < FVisibleRows; ++r) {
    const size_t entry = static_cast<size_t>(FScrollOffset + r);
    if (entry >= FOwner->FFreeList.size()) break;
    const std::string& label = FOwner->FFreeList[entry];
    const int32_t y = Top + 22 + 20 * r;
    if (r == hot) {
      PostText(Left + 5, y, kPostGreen, kPostRed, false, label);
      const uint8_t code = PostCodeOfLabel(label);
      if (code >= 10 && code <= 16) PostText(Left + 75, y, kPostGreen, kPostRed, false, FOwner->GunDeckPartName(code - 9));
    } else {
      PostText(Left + 5, y, kPostBlue, 0, true, label);
    }
  }
}

void TMorv_AllotWorkPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = PostRowAt(x, y);
  if (row >= 0 && FOwner) FOwner->ChoosePost(FScrollOffset + row);
}

// --- the window

TMorv_AllotWork::TMorv_AllotWork(uint8_t kind) : FKind(kind) {
  SetBounds(230, 25, 330, 489);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf07");
  FPostBox = UiPicIndex("yes003");
  const auto button = [this](const char* pic, int32_t l, int32_t t, int32_t w, int32_t h, TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(l, t, w, h);
    b->Picture = UiPicIndex(pic);
    b->OnPress = std::move(press);
    b->SetVisible(true);
    return b;
  };
  FOkButton = button("seaf11", 80, 387, 64, 28, [this] { ConfirmClick(); });
  FResetButton = button("seaf12", 190, 387, 64, 28, [this] { ResetClick(); });
  if (kind == 2) FCloseButton = button("seaf08", 306, 1, 23, 23, [this] { CloseWindow(); });
  // Post buttons only for the crew aboard now.
  for (int32_t i = 2; i <= 7; ++i) {
    if (!qel_CtrlBoat || qel_CtrlBoat->FCrew[static_cast<size_t>(i)].Id == 0) continue;
    auto* b = new Tqel_AddButton(this);
    b->SetBounds(264, 20 + 40 * i, 17, 20);
    b->Picture = UiPicIndex("ivt005");
    b->ClickTag = i;
    b->FOnTagClick = [this](int32_t slot) { OpenPostList(slot); };
    b->SetVisible(true);
    FPostButtons[static_cast<size_t>(i)] = b;
  }
  FPop = new TMorv_AllotWorkPop(this);
}

TMorv_AllotWork::~TMorv_AllotWork() {
  if (qel_AllotWork == this) qel_AllotWork = nullptr;
  if (TMorv_AllotWorkPop* pop = FPop) {
    FPop = nullptr;
    FreeWindowNow(pop);
  }
}

std::string TMorv_AllotWork::GunDeckPartName(int32_t n) const {
  if (!qel_CtrlBoat) return std::string();
  int32_t k = 0;
  for (const std::string& id : qel_CtrlBoat->FPostParts) {
    const int32_t part = std::atoi(id.c_str());
    if (part / 10 == 2 && ++k == n) return qel_CtrlBoat->GetPartName(static_cast<uint8_t>(part));
  }
  return std::string();
}

void TMorv_AllotWork::Fill() {
  FFullList.clear();
  int32_t masts = 0, guns = 0, rooms = 0;
  if (qel_CtrlBoat) {
    for (const std::string& id : qel_CtrlBoat->FPostParts) {
      const int32_t cls = std::atoi(id.c_str()) / 10;
      std::string label;
      if (cls == 1) label = NumberedPostLabel(++masts, "桅杆");
      if (cls == 2 && ++guns <= 7) label = NumberedPostLabel(guns, "炮舱");
      if (cls == 5 && ++rooms <= 7) label = NumberedPostLabel(rooms, "修复室");
      if (!label.empty()) FFullList.push_back(label);
    }
  }
  FFullList.push_back(PostStandby());
  FFreeList = FFullList;
  for (int32_t i = 2; i <= 7; ++i)
    FLabels[static_cast<size_t>(i)] = qel_CtrlBoat ? PostLabel(qel_CtrlBoat->FCrew[static_cast<size_t>(i)].Post) : "";
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_AllotWork::OpenPostList(int32_t slot) {
  FOpenSlot = slot;
  FPop->SetCount(static_cast<int32_t>(FFreeList.size()));
  ShowPopupAt(FPop, Left + 185, Top + 120 + 40 * (slot - 2));
}

void TMorv_AllotWork::ChoosePost(int32_t index) {
  if (FOpenSlot < 2 || FOpenSlot > 7 || index < 0 || index >= static_cast<int32_t>(FFreeList.size())) return;
  FLabels[static_cast<size_t>(FOpenSlot)] = FFreeList[static_cast<size_t>(index)];
  FFreeList = FFullList;
  const std::string standby = PostStandby();
  for (int32_t i = 2; i <= 7; ++i) {
    const std::string& label = FLabels[static_cast<size_t>(i)];
    if (!qel_CtrlBoat || qel_CtrlBoat->FCrew[static_cast<size_t>(i)].Id == 0 || label.empty() || label == standby)
      continue;
    const auto it = std::find(FFreeList.begin(), FFreeList.end(), label);
    if (it != FFreeList.end()) FFreeList.erase(it);
  }
  FPop->SetCount(static_cast<int32_t>(FFreeList.size()));
}

void TMorv_AllotWork::ResetClick() {
  FFreeList = FFullList;
  for (int32_t i = 2; i <= 7; ++i) FLabels[static_cast<size_t>(i)].clear();
}

void TMorv_AllotWork::ConfirmClick() {
  std::string body;
  const std::string standby = PostStandby();
  for (int32_t i = 2; i <= 7; ++i) {
    const TCrewSlot* crew = qel_CtrlBoat ? &qel_CtrlBoat->FCrew[static_cast<size_t>(i)] : nullptr;
    if (!crew || crew->Id == 0) continue;
    const std::string label = FLabels[static_cast<size_t>(i)].empty() ? standby : FLabels[static_cast<size_t>(i)];
    const auto it = std::find(FFullList.begin(), FFullList.end(), label);
    if (it == FFullList.end() || it + 1 == FFullList.end()) continue;
    lebytes::PutI32(body, crew->Id);
    lebytes::PutU8(body, PostCodeOfLabel(label));
  }
  const int32_t captain = qel_BoatManager ? qel_BoatManager->FOwnBoatId : 0;
  bool mast = false, gun = false, room = false;
  for (const std::string& label : FFreeList) {
    if (label == standby) continue;
    const uint8_t code = PostCodeOfLabel(label);
    bool* taken = code >= 1 && code <= 5 ? &mast : code >= 10 && code <= 16 ? &gun : code >= 20 ? &room : nullptr;
    if (!taken || *taken) continue;
    *taken = true;
    lebytes::PutI32(body, captain);
    lebytes::PutU8(body, code);
  }
  sea::SendShip(15, body);
  if (FKind == 2) return CloseWindow();
  if (qel_OKCancelForm)
    qel_OKCancelForm->Ask(0, PostGbk("确定要出海吗？"), [](bool ok, int32_t) {
      if (qel_AllotWork) qel_AllotWork->OnSetSailAnswer(ok);
    });
}

void TMorv_AllotWork::OnSetSailAnswer(bool ok) {
  CloseWindow();
  sea::SendShip(18, std::string(1, ok ? '\x01' : '\x02'));
}

void TMorv_AllotWork::CloseWindow() {
  if (qel_AllotWork == this) qel_AllotWork = nullptr;
  // The drop-down leaves the manager now and goes with the window.
  if (FPop) {
    FPop->SetVisible(false);
    ReleaseFromManager(FPop);
  }
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_AllotWork::Paint() {
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  PostText(L + 132, T + 70, kPostYellow, 0, true, PostGbk("分配工作"));
  for (int32_t i = 2; i <= 7; ++i) {
    const TCrewSlot* crew = qel_CtrlBoat ? &qel_CtrlBoat->FCrew[static_cast<size_t>(i)] : nullptr;
    if (!crew || crew->Id == 0) continue;
    const int32_t y = 40 * (i - 2);
    DrawUiPicRect(FPostBox, L + 185, T + 95 + y, TRect{0, 0, 71, 32}, true);
    DrawUiPicRect(FPostBox, L + 185 + 71, T + 95 + y, TRect{127, 0, 159, 32}, true);
    PostText(L + 194, T + 103 + y, kPostYellow, 0, true, FLabels[static_cast<size_t>(i)]);
    PostText(L + 55, T + 105 + y, kPostBlue, 0, true, crew->Name);
  }
}

void TMorv_AllotWork::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_AllotWork& OpenCrewPosts(uint8_t kind) {
  if (!qel_AllotWork) {
    qel_AllotWork = new TMorv_AllotWork(kind);
    if (qel_MenuHandler) {
      // The drop-down first, so that it opens over the modal window.
      qel_MenuHandler->AddWindow(qel_AllotWork->FPop);
      qel_MenuHandler->AddWindow(qel_AllotWork);
    }
  }
  qel_AllotWork->Fill();
  return *qel_AllotWork;
}
