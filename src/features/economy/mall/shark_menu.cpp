#include "features/economy/mall/shark_menu.h"

#include <algorithm>
#include <cstring>

#include "features/economy/mall/mall_widgets.h"
#include "features/economy/mall/shark_point.h"
#include "features/economy/mall/shark_race.h"
#include "features/economy/mall/shark_requests.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_ani.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"
#include "world/world_services.h"

THobb_SharkMenu* qel_SharkMenu = nullptr;

namespace {

constexpr uint16_t kSharkWhite = 0xFFFF;
constexpr uint8_t kHungryAtMost = 9, kTiredAt = 10;
constexpr int32_t kTrainingGame = 57, kPlayGame = 58;
constexpr uint16_t kFirstSharkItem = 54101, kLastSharkItem = 54106;
constexpr uint16_t kResetPill = 54102, kQiankunPill = 54106;
constexpr uint8_t kQiankunMost = 9;
constexpr uint32_t kFeedFrameMs = 200;
constexpr int32_t kFeedFrames = 16, kFeedFrameWidth = 340, kFeedFrameHeight = 260;

// Requests of the shark window (request 159, first byte).
enum : uint8_t {
  kSharkTrain = 0x09,
  kSharkFeed = 0x0C,
  kSharkPlay = 0x0D,
  kSharkRename = 0x10,
  kSharkAbandon = 0x11,
  kSharkUseItem = 0x1C,
};

// The record's bytes.
uint8_t& RecordByte(size_t offset) {
  return SharkRecord.Bytes[offset];
}
uint16_t Training() {
  return lebytes::U16(SharkRecord.Bytes.data(), TSharkRecord::kTraining);
}

void PutDouble(size_t offset, const std::string& eight) {
  std::memcpy(SharkRecord.Bytes.data() + offset, eight.data(), 8);
}

// The training value rose: by how much.
void NoticeTrainingRise(uint16_t before) {
  const uint16_t now = Training();
  if (now > before) TellPlayer(SharkGbk("训练度上升") + std::to_string(now - before));
}

void RefreshOpenMenu() {
  if (qel_SharkMenu) qel_SharkMenu->ShowLabels();
}

BagEntry* CarriedEntry(int32_t index) {
  if (!qel_Role1 || index < 0 || index >= kBagSize) return nullptr;
  return &qel_Role1->Bag(3)[index];
}

}  // namespace

// ------------------------------------------------------------- the window

THobb_SharkMenu::THobb_SharkMenu() {
  SetBounds(133, 90, 534, 420);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("HobbF005");
  FFeedBack = UiPicIndex("HobbSF1");
  FCloseButton = PlaceKitButton(this, 505, 13, 16, 16, "cls002", [this] { Close(); });
  FCloseButton->ClickTag = 9;
  FTrainButton = PlaceKitButton(this, 28, 367, 72, 28, "HobbB011", [this] { TrainClick(); });
  FFeedButton = PlaceKitButton(this, 109, 367, 72, 28, "HobbB012", [this] { FeedClick(); });
  FPlayButton = PlaceKitButton(this, 190, 367, 72, 28, "HobbB013", [this] { PlayClick(); });
  FPointsButton = PlaceKitButton(this, 271, 367, 72, 28, "HobbB014", [this] { PointsClick(); });
  FRenameButton = PlaceKitButton(this, 352, 367, 72, 28, "HobbB015", [this] { RenameClick(); });
  FAbandonButton = PlaceKitButton(this, 433, 367, 72, 28, "HobbB016", [this] { AbandonClick(); });
  for (int32_t r = 0; r < kItemRows; ++r)
    for (int32_t c = 0; c < kItemColumns; ++c) {
      auto* image = new THobb_ItemImage(this);
      image->SetBounds(75 + 40 * c, 226 + 40 * r, 42, 42);
      image->Visible = true;
      image->Enabled = true;
      image->ClickTag = kItemColumns * r + c + 1;
      image->OnRightPress = [this](int32_t tag) { ItemClick(tag); };
      FItemImages[static_cast<size_t>(kItemColumns * r + c)] = image;
    }
  FItemScroll = new THobb_Scroll(this, 1);
  const auto place = [](Tqel_GrBasic* b, int32_t x, int32_t y, int32_t w, int32_t h,
                        const char* pic) {
    b->SetBounds(x, y, w, h);
    b->Picture = UiPicIndex(pic);
    b->Visible = true;
    b->Enabled = true;
  };
  place(FItemScroll->UpButton, 252, 217, 20, 18, "HobbB017U");
  place(FItemScroll->DownButton, 252, 332, 20, 18, "HobbB017D");
  place(FItemScroll->Thumb, 248, 235, 24, 100, "Scr003");
  FItemScroll->Thumb->SetMinPos(240);
  FItemScroll->Thumb->SetMaxPos(308);
  FItemScroll->SetPageSize(kItemColumns);
  FItemScroll->OnChange = [this] { ShowItems(); };
  FFeeding = std::make_unique<THobb_Ani>(UiPicIndex("HobbSAni1"), kFeedFrameWidth, kFeedFrameHeight,
                                         kFeedFrames, 1);
  FFeeding->Mode = static_cast<uint8_t>(THobbAniMode::Once);
  ShowLabels();
}

THobb_SharkMenu::~THobb_SharkMenu() {
  delete FItemScroll;
  if (qel_SharkMenu == this) qel_SharkMenu = nullptr;
}

void THobb_SharkMenu::Show() {
  Visible = true;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(true, this);
    qel_MenuHandler->SetFocus(this);
  }
  ShowLabels();
  static const char* const kKindPictures[4] = {"HobbS2", "HobbS3", "HobbS1", "HobbS4"};
  const uint8_t kind = RecordByte(TSharkRecord::kKind);
  FKindPicture = kind >= 1 && kind <= 4 ? UiPicIndex(kKindPictures[kind - 1]) : -1;
  ListItems();
  ShowItems();
}

void THobb_SharkMenu::Close() {
  FFeeding->Running = false;
  Visible = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
}

void THobb_SharkMenu::ShowLabels() {
  ShowAttributes();
  FLabels[4] = SharkGbk("训练度:") + std::to_string(Training());
  FLabels[5] = SharkGbk("饱食度:") + std::to_string(RecordByte(TSharkRecord::kSatiety));
}

void THobb_SharkMenu::ShowAttributes() {
  FLabels[0] = SharkGbk("力量:") + std::to_string(RecordByte(TSharkRecord::kStrength));
  FLabels[1] = SharkGbk("速度:") + std::to_string(RecordByte(TSharkRecord::kStrength + 1));
  FLabels[2] = SharkGbk("体力:") + std::to_string(RecordByte(TSharkRecord::kStrength + 2));
  FLabels[3] = SharkGbk("爆发力:") + std::to_string(RecordByte(TSharkRecord::kStrength + 3));
  FLabels[6] = SharkGbk("点数:") + std::to_string(RecordByte(TSharkRecord::kFreePoints));
}

void THobb_SharkMenu::ListItems() {
  // The item in use stays pending: its answer may come after the window
  // was closed and opened again, and must still take it out of the bag.
  FItems.clear();
  if (qel_Role1) {
    const BagEntry* bag = qel_Role1->Bag(3);
    for (uint16_t code = kFirstSharkItem; code <= kLastSharkItem; ++code)
      for (int32_t i = 0; i < kBagSize && FItems.size() < kMaxItems; ++i)
        if (bag[i].ItemCode == code)
          FItems.push_back(TSharkItem{code, bag[i].Value, bag[i].Grade, 0, i});
  }
  const int32_t count = static_cast<int32_t>(FItems.size());
  FItemScroll->SetMax(count > 0 ? (count - 1) / kItemColumns : 0);
}

void THobb_SharkMenu::ShowItems() {
  const int32_t first = kItemColumns * FItemScroll->Position;
  for (size_t k = 0; k < FItemImages.size(); ++k) {
    const size_t index = static_cast<size_t>(first) + k;
    if (index < FItems.size() && FItems[index].Code != 0) {
      const TSharkItem& item = FItems[index];
      FItemImages[k]->SetItem(item.Code, item.Value, item.State, 0, item.Grade);
    } else {
      FItemImages[k]->SetItem(0, 0, 0, 0, 0);
    }
  }
}

// ----------------------------------------------------------------- actions

void THobb_SharkMenu::StartSharkGame(size_t todayByte, const char* tiredNotice, uint8_t request,
                                     int32_t game) {
  if (RecordByte(TSharkRecord::kSatiety) <= kHungryAtMost)
    return TellPlayer(SharkGbk("鲨鱼肚子饿了，无法进行！"));
  if (RecordByte(todayByte) >= kTiredAt) return TellPlayer(SharkGbk(tiredNotice));
  SendShark(std::string(1, static_cast<char>(request)));
  if (qel_SceneCtrl) qel_SceneCtrl->StartMiniGame(game);
  Close();
}

void THobb_SharkMenu::TrainClick() {
  StartSharkGame(TSharkRecord::kTrainingsToday, "鲨鱼今天已经很累了，不适宜再训练！", kSharkTrain,
                 kTrainingGame);
}

void THobb_SharkMenu::PlayClick() {
  StartSharkGame(TSharkRecord::kGamesToday, "鲨鱼今天已经很累了，不适宜再玩游戏！", kSharkPlay,
                 kPlayGame);
}

void THobb_SharkMenu::FeedClick() {
  if (FFeeding->Running || !qel_OKCancelForm) return;
  // The server takes the money; the client makes no test of its own.
  qel_OKCancelForm->AskWithText({}, SharkGbk("喂食一次需花费10000两。"),
                                [](bool ok, const std::string&) {
                                  if (qel_SharkMenu) qel_SharkMenu->FeedAnswer(ok);
                                });
}

void THobb_SharkMenu::FeedAnswer(bool ok) {
  if (!ok) return;
  FFeeding->Start(Left + 97, Top + 80, kFeedFrameMs, 0);
  SendShark(std::string(1, static_cast<char>(kSharkFeed)));
}

void THobb_SharkMenu::PointsClick() {
  OpenSharkPoint(0, 0, {});
}

void THobb_SharkMenu::RenameClick() {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskText(SharkGbk("请输入新的名字"), [](bool ok, const std::string& name) {
    if (qel_SharkMenu) qel_SharkMenu->RenameAnswer(ok, name);
  });
}

void THobb_SharkMenu::RenameAnswer(bool ok, const std::string& name) {
  if (!ok) return;
  if (qel_StageValueService && qel_StageValueService->HasForbiddenWord(name)) {
    if (qel_MessageForm) qel_MessageForm->ShowText(SharkGbk("请输入正确名称"));
    return;
  }
  if (name.empty()) return TellPlayer(SharkGbk("输入错误"));
  SendShark(std::string(1, static_cast<char>(kSharkRename)) + name);
}

void THobb_SharkMenu::AbandonClick() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, SharkGbk("确定要抛弃鲨鱼"), [](bool ok, int32_t) {
    if (qel_SharkMenu) qel_SharkMenu->AbandonAnswer(ok);
  });
}

void THobb_SharkMenu::AbandonAnswer(bool ok) {
  if (!ok) return;
  SendShark(std::string(1, static_cast<char>(kSharkAbandon)));
  Close();
}

void THobb_SharkMenu::SetItemState(int32_t index, uint8_t state) {
  if (index < 0 || static_cast<size_t>(index) >= FItems.size()) return;
  TSharkItem& item = FItems[static_cast<size_t>(index)];
  item.State = state;
  if (BagEntry* e = CarriedEntry(item.BagIndex))
    e->State = static_cast<uint8_t>((e->State & kBagEntryPriced) | state);
  const int32_t slot = index - kItemColumns * FItemScroll->Position;
  if (slot >= 0 && static_cast<size_t>(slot) < FItemImages.size())
    FItemImages[static_cast<size_t>(slot)]->InfoKind = state;
}

void THobb_SharkMenu::ItemClick(int32_t tag) {
  FPendingItem = -1;
  const int32_t index = tag - 1 + kItemColumns * FItemScroll->Position;
  if (index < 0 || static_cast<size_t>(index) >= FItems.size()) return;
  const TSharkItem& item = FItems[static_cast<size_t>(index)];
  std::string text;
  lebytes::PutU16(text, item.Code);
  lebytes::PutU16(text, item.Value);
  text.push_back(static_cast<char>(item.Grade));
  if (item.Code == kResetPill) {
    if (RecordByte(TSharkRecord::kResetPills) == 1)
      return TellPlayer(SharkGbk("你的鲨鱼已经服用过") + SharkGbk("属性重整丹"));
    OpenSharkPoint(2, 0, text);
  } else if (item.Code == kQiankunPill) {
    if (RecordByte(TSharkRecord::kQiankunPills) > kQiankunMost)
      return TellPlayer(SharkGbk("你的鲨鱼已经吃过10颗鲨鱼乾坤丹..."));
    OpenSharkPoint(1, 1, text);
  } else {
    SendShark(std::string(1, static_cast<char>(kSharkUseItem)) + text);
  }
  FPendingItem = index;
  SetItemState(index, kStateStaked);
}

void THobb_SharkMenu::ReleasePendingItem() {
  if (FPendingItem < 0) return;
  SetItemState(FPendingItem, 0);
  ShowItems();
}

void THobb_SharkMenu::HandleResult(uint8_t sub, TNetMsgReader& body) {
  if (sub == 39 || sub == 40) {
    PutDouble(sub == 39 ? TSharkRecord::kFirstTime : TSharkRecord::kSecondTime, body.ReadBytes(8));
    return;
  }
  if (sub != 38) return;
  const uint8_t result = body.ReadByte();
  const int32_t pending = FPendingItem;
  FPendingItem = -1;
  if (pending < 0 || static_cast<size_t>(pending) >= FItems.size()) return;
  const TSharkItem item = FItems[static_cast<size_t>(pending)];
  if (result == 0) {
    if (qel_Role1) qel_Role1->RemoveItem(item.Code, item.Value, item.Grade, kStateStaked);
    if (item.Code == kResetPill) ++RecordByte(TSharkRecord::kResetPills);
    if (item.Code == kQiankunPill) ++RecordByte(TSharkRecord::kQiankunPills);
    ListItems();
    ShowItems();
    return;
  }
  static const char* const kRefusals[6] = {"目前鲨鱼还不饿", "已经有强化丹的药效",
                                           "已有服用大补丸", "不可与敏捷丹同时使用",
                                           "已有服用敏捷丹", "不可与大补丸同时使用"};
  if (result <= 6) TellPlayer(SharkGbk(kRefusals[result - 1]));
  // Any refusal, a known one or not, gives the item back for another use:
  // otherwise it would stay hidden and unusable until the list is made anew.
  SetItemState(pending, 0);
  ShowItems();
}

// ------------------------------------------------------------------ drawing

void THobb_SharkMenu::Paint() {
  if (FBackground >= 0) DrawUiPic(FBackground, Left, Top, true);
  if (FKindPicture >= 0) DrawUiPic(FKindPicture, Left + 139, Top + 45, true);
  if (qel_Chinese && qel_BackSurface) {
    const auto text = [](int32_t x, int32_t y, const std::string& gbk) {
      qel_Chinese->DrawText(x, y, 0, kSharkWhite, 0, 200, 20, gbk, *qel_BackSurface, true);
    };
    text(Left + 66, Top + 180, SharkRecord.Name());
    for (size_t i = 0; i < FLabels.size(); ++i)
      text(Left + 309, Top + 189 + 23 * static_cast<int32_t>(i), FLabels[i]);
  }
  if (FFeeding->Running) {
    if (FFeedBack >= 0) DrawUiPic(FFeedBack, Left + 92, Top + 75, true);
    FFeeding->Animate();
  }
  FItemScroll->Draw();
}

// The window draws itself under its controls and takes the mouse inside
// its bounds: without it only the buttons would show and a click between
// them would fall through to the map.
void THobb_SharkMenu::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

// -------------------------------------------------------------- the record

void ApplySharkRecordMessage(uint8_t sub, TNetMsgReader& body) {
  switch (sub) {
    case 14: {
      const std::string whole = body.ReadBytes(TSharkRecord::kSize);
      std::memcpy(SharkRecord.Bytes.data(), whole.data(), TSharkRecord::kSize);
      break;
    }
    case 15:
    case 19: {
      const uint16_t training = body.ReadWord();
      const uint8_t today = body.ReadByte();
      const uint8_t points = body.ReadByte();
      const uint16_t before = Training();
      RecordByte(TSharkRecord::kTraining) = static_cast<uint8_t>(training & 0xFF);
      RecordByte(TSharkRecord::kTraining + 1) = static_cast<uint8_t>(training >> 8);
      RecordByte(sub == 15 ? TSharkRecord::kTrainingsToday : TSharkRecord::kGamesToday) = today;
      RecordByte(TSharkRecord::kFreePoints) = points;
      NoticeTrainingRise(before);
      RefreshOpenMenu();
      break;
    }
    case 16:
      RecordByte(TSharkRecord::kSatiety) = body.ReadByte();
      RefreshOpenMenu();
      break;
    case 17:
    case 21:
      SharkRecord = {};
      if (qel_SharkMenu && qel_SharkMenu->Visible) qel_SharkMenu->Close();
      break;
    case 18: {
      const uint8_t satiety = body.ReadByte();
      const std::string time = body.ReadBytes(8);
      RecordByte(TSharkRecord::kSatiety) = satiety;
      PutDouble(TSharkRecord::kThirdTime, time);
      RefreshOpenMenu();
      break;
    }
    case 20: {
      std::string name = body.ReadRest();
      if (name.size() > TSharkRecord::kNameMax) name.resize(TSharkRecord::kNameMax);
      RecordByte(0) = static_cast<uint8_t>(name.size());
      std::fill_n(SharkRecord.Bytes.begin() + 1, TSharkRecord::kNameMax, uint8_t{0});
      std::memcpy(SharkRecord.Bytes.data() + 1, name.data(), name.size());
      break;
    }
    case 22: {
      const std::string values = body.ReadBytes(5);
      for (size_t i = 0; i < 4; ++i)
        RecordByte(TSharkRecord::kStrength + i) = static_cast<uint8_t>(values[i]);
      RecordByte(TSharkRecord::kFreePoints) = static_cast<uint8_t>(values[4]);
      if (qel_SharkMenu) qel_SharkMenu->ShowAttributes();
      break;
    }
    default:
      break;
  }
}

namespace {

// Message 172 sub-codes 38..40: the answers to the window's item use and
// its two timed values; only an open window takes them.
void HandleSharkResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (qel_SharkMenu && qel_SharkMenu->Visible) qel_SharkMenu->HandleResult(sub, body);
}

}  // namespace

void OpenSharkMenu() {
  if (!qel_SharkMenu) {
    qel_SharkMenu = new THobb_SharkMenu();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SharkMenu);
  }
  qel_SharkMenu->Show();
}

void FreeSharkMenu() {
  FreeSharkPoint();
  THobb_SharkMenu* menu = qel_SharkMenu;
  if (!menu) return;
  qel_SharkMenu = nullptr;
  FreeWindowNow(menu);
}

void RegisterSharkMenu(TClientRegistry& registry) {
  registry.AddSubRoute(172, 38, 40, &HandleSharkResult, "HandleSharkResult");
  registry.AddWindowClass("THobb_SharkMenu", [] {
    auto* w = new THobb_SharkMenu();
    w->Visible = true;
    return w;
  });
  registry.AddWindowClass("THobb_SharkPoint", [] {
    auto* w = new THobb_SharkPoint();
    w->Visible = true;
    return w;
  });
  registry.AddGameStageEnd(&FreeSharkMenu);
}
