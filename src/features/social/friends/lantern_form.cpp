#include "features/social/friends/lantern_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/sect/sect_kit.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/pelk_memo.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/role/role.h"

Tzuvy_AirLightForm* qel_AirLightForm = nullptr;

namespace lantern {

using namespace sectkit;

constexpr int kPickCursorKind = 7;
constexpr size_t kShownWishBytes = 56;
constexpr int32_t kTopicBytes = 8;

}  // namespace lantern

const std::vector<std::string>& LanternTopics() {
  static const std::vector<std::string> topics = [] {
    static const char* const kTopics[] = {"恭喜",     "祝福",     "爱情",     "友情",     "亲情",     "新年快乐",
                                          "恭贺新禧", "红包多多", "恭喜发财", "年年有余", "世界和平", "国泰民安",
                                          "永保安康", "开拓未来", "事事如意", "爱情顺利", "早生贵子", "永远幸福",
                                          "永浴爱河", "天下无敌", "苍澜制霸", "笑傲天下", "学业第一", "考试顺利",
                                          "追分成功", "金榜题名"};
    std::vector<std::string> out;
    for (const char* t : kTopics) out.push_back(plat::Utf8ToGbk(t));
    return out;
  }();
  return topics;
}

const std::vector<std::string>& LanternWishes() {
  // 102 wishes: who they are for, and what is wished.
  static const std::vector<std::string> wishes = [] {
    static const char* const kFor[] = {"亲爱的朋友", "我的好兄弟", "我的好姐妹", "师父",   "徒儿",   "同门师兄",
                                       "帮中弟兄",   "心上人",     "爹娘",       "江湖好友", "老战友", "结拜兄弟",
                                       "邻家小妹",   "远方的你",   "一起练功的你", "同行的伙伴", "天下英雄"};
    static const char* const kWish[] = {"，愿你新年快乐，万事如意！", "，愿你武功精进，天下无敌！",
                                        "，愿你身体安康，平平安安！", "，愿你财源广进，红包多多！",
                                        "，愿我们的情谊天长地久，永不分离！",
                                        "，愿你心想事成，每天都笑口常开，江湖路上一帆风顺！"};
    std::vector<std::string> out;
    for (const char* w : kWish)
      for (const char* f : kFor) out.push_back(plat::Utf8ToGbk(f) + plat::Utf8ToGbk(w));
    return out;
  }();
  return wishes;
}

// ------------------------------------------------------------- lantern window

Tzuvy_AirLightForm::Tzuvy_AirLightForm() {
  SetBounds(80, 100, 400, 300);
  Picture = ScriptPicIndex("tnd001", "tnd001s");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 600, 25, 16, 16, [this] {
    CloseLists();
    if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
  });
  FPickButton = KitButton(new Tqel_Button(this), ScriptPicIndex("lvr002", "lvr002s"), 184, 215, 90, 25,
                          [this] { PickReceiver(); });
  FNameButton = KitButton(new Tqel_Button(this), ScriptPicIndex("lvr003", "lvr003s"), 358, 215, 90, 25,
                          [this] { AskReceiverName(); });
  FTopicButton = KitButton(new Tqel_Button(this), UiPicIndex("tnd004"), 210, 70, 16, 18, [this] { ToggleTopicList(); });
  FWishButton = KitButton(new Tqel_Button(this), UiPicIndex("tnd004"), 599, 94, 16, 18, [this] { ToggleWishList(); });
  FTopicEditor = new Tqel_Editor(this);
  FTopicEditor->SetBounds(237, 66, 100, 26);
  FTopicEditor->SetMaxLength(lantern::kTopicBytes);
  FTopicEditor->SetFontType(0);
  FTopicEditor->CaretPic = UiPicIndex("crt007");
  FTopicEditor->SetFontColor(sectkit::kYellow);
  FTopicEditor->SetVisible(true);
  FMemo = new Tzuvy_AirLightMemo(this);
  FMemo->SetBounds(31, 119, 570, 80);
  FMemo->OnChange = [this] { ListsClosed(); };
  FMemo->SetVisible(true);
  // The memo's arrows and thumb are drawn but do nothing: four lines are
  // all a wish needs.
  FMemoUpButton = KitButton(new Tqel_Button(this), UiPicIndex("tnd002"), 601, 124, 13, 12, nullptr);
  FMemoDownButton = KitButton(new Tqel_Button(this), UiPicIndex("tnd003"), 601, 195, 13, 12, nullptr);
  FMemoThumb = KitThumb(this, UiPicIndex("scr005"), 603, 134, 134, 185, nullptr, nullptr);
  SetEnabled(true);
  SetVisible(false);
  Reset();
}

Tzuvy_AirLightForm::~Tzuvy_AirLightForm() {
  if (qel_AirLightForm == this) qel_AirLightForm = nullptr;
  CloseLists();
}

void Tzuvy_AirLightForm::Reset() {
  FTopicLabel = sectkit::Gbk("主题范例");
  FWishLabel = sectkit::Gbk("点选右边箭头按钮可挑选经典愿望");
  FTopicEditor->Clear();
  FMemo->Clear();
  FReceiver.clear();
  FTopic.clear();
  FWish.clear();
  FItem = 0;
  FTopicListOpen = FWishListOpen = false;
}

void Tzuvy_AirLightForm::Open() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(FTopicEditor);
  qel_MenuHandler->SetModal(true, this);
}

void Tzuvy_AirLightForm::CloseLists() {
  for (Tzuvy_AirLightList** list : {&FTopicList, &FWishList})
    if (*list) FreeMailWindowNow(std::exchange(*list, nullptr));
  FTopicListOpen = FWishListOpen = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, this);
}

void Tzuvy_AirLightForm::ToggleTopicList() {
  FTopicListOpen = !FTopicListOpen;
  if (!FTopicListOpen) {
    if (FTopicList) FTopicList->Close();
    return;
  }
  if (!FTopicList) {
    FTopicList = new Tzuvy_AirLightList("tnd005");
    FTopicList->FOnPick = [this](int32_t item) { TopicPicked(item); };
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FTopicList);
  }
  FTopicList->Left = Left + 123;
  FTopicList->Top = Top + 87;
  FTopicList->FItems = LanternTopics();
  FTopicList->FPageSize = 6;
  FTopicList->Open(0);
}

void Tzuvy_AirLightForm::ToggleWishList() {
  FWishListOpen = !FWishListOpen;
  if (!FWishListOpen) {
    if (FWishList) FWishList->Close();
    return;
  }
  if (!FWishList) {
    FWishList = new Tzuvy_AirLightList("tnd006");
    FWishList->FOnPick = [this](int32_t item) { WishPicked(item); };
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FWishList);
  }
  FWishList->Left = Left + 123;
  FWishList->Top = Top + 112;
  FWishList->FItems.clear();
  for (const std::string& w : LanternWishes())
    FWishList->FItems.push_back(w.substr(0, sectkit::WholeCharsBelow(w, lantern::kShownWishBytes + 1)));
  FWishList->FPageSize = 6;
  FWishList->Open(1);
}

void Tzuvy_AirLightMemo::Paint() {
  Tzuvy_GeneralMemo::Paint();
  // Whatever changed the text since the last frame (a key, a pick) counts
  // as one change.
  std::string now;
  for (const std::string& line : Lines) now += line + '\n';
  if (FSeenOnce && now == FSeen) return;
  const bool changed = FSeenOnce;
  FSeen = std::move(now);
  FSeenOnce = true;
  if (changed && OnChange) OnChange();
}

void Tzuvy_AirLightForm::ListsClosed() {
  FTopicListOpen = FWishListOpen = false;
}

void Tzuvy_AirLightForm::Hide() {
  if (qel_MenuHandler)
    qel_MenuHandler->QueueHide(this);
  else
    SetVisible(false);
}

void Tzuvy_AirLightForm::TopicPicked(int32_t item) {
  const std::vector<std::string>& topics = LanternTopics();
  if (item < 0 || item >= static_cast<int32_t>(topics.size())) return;
  FTopicLabel = topics[static_cast<size_t>(item)];
  // The topics are held in GB, the editor's own code in either edition:
  // the text goes in as it is (the request converts it for the server).
  FTopicEditor->SetText(FTopicLabel);
  FTopicListOpen = false;
  if (FTopicList) FTopicList->Close();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FTopicEditor);
}

void Tzuvy_AirLightForm::WishPicked(int32_t item) {
  const std::vector<std::string>& wishes = LanternWishes();
  if (item < 0 || item >= static_cast<int32_t>(wishes.size())) return;
  const std::string& wish = wishes[static_cast<size_t>(item)];
  FWishLabel = wish.substr(0, sectkit::WholeCharsBelow(wish, lantern::kShownWishBytes + 1));
  FMemo->Clear();
  FMemo->SetText(wish + " ");
  FMemo->CaretToLineEnd();
  FWishListOpen = false;
  if (FWishList) FWishList->Close();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FMemo);
}

void Tzuvy_AirLightForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Form::MouseDown(shift, x, y);
  FTopicListOpen = FWishListOpen = false;
}

std::string Tzuvy_AirLightForm::WishText() const {
  std::string out;
  for (const std::string& line : sectkit::TrimmedMemoLines(*FMemo)) out += line + " ";
  return TrimSpaces(out);
}

void Tzuvy_AirLightForm::AskReceiverName() {
  CloseLists();
  Hide();
  if (!qel_ZuvyTextInputForm) return;
  qel_ZuvyTextInputForm->Ask(sectkit::Gbk("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)"),
                                 Tzuvy_TextInputForm::kFriendKind,
                                 [this](bool ok, const std::string& name) { ReceiverNamed(ok, name); });
}

void Tzuvy_AirLightForm::ReceiverNamed(bool ok, const std::string& name) {
  if (!ok) return;
  const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (!p || p->FRoleId <= 0) return TellPlayer(sectkit::Gbk("无此玩家或玩家未上线，所以无法送天灯"));
  GiveLantern(p->FRoleId, name);
}

void Tzuvy_AirLightForm::PickReceiver() {
  CloseLists();
  Hide();
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(lantern::kPickCursorKind);
  qel_Cursor->BeginPickTarget([] {
    if (qel_AirLightForm) qel_AirLightForm->ReceiverPicked();
  });
}

void Tzuvy_AirLightForm::ReceiverPicked() {
  const auto* man =
      qel_MenuHandler ? dynamic_cast<const Tqel_Man*>(qel_MenuHandler->HoveredMapObject()) : nullptr;
  if (!man || man->FRoleID <= 0) return TellPlayer(sectkit::Gbk("赠送天灯请点选玩家"));
  GiveLantern(man->FRoleID, man->GetName());
  if (qel_Cursor) qel_Cursor->Reset();
}

void Tzuvy_AirLightForm::GiveLantern(int32_t roleId, const std::string& name) {
  FReceiver = name;
  FTopic = FTopicEditor->Text;
  FWish = WishText();
  if (qel_MsgSender) {
    // The sender converts the topic for the simplified script and pads a
    // short one.
    qel_MsgSender->SendSkyLantern(static_cast<uint32_t>(roleId), FItem, FTopic);
  }
  AnnounceLantern(roleId);
}

void Tzuvy_AirLightForm::AnnounceLantern(int32_t roleId) {
  if (qel_MsgSender)
    qel_MsgSender->SendChannelChat(kWishChannel, std::string(),
                                   PackInt32(roleId) + GBToBig5(FWish, IsSimplifiedChinese(false)));
  if (!qel_NoteForm) return;
  const std::string& name = FReceiver;
  const bool self = qel_Role1 && roleId == qel_Role1->FRoleId;
  std::string line = sectkit::Gbk("<愿>");
  if (!FWish.empty())
    line += (qel_Role1 ? qel_Role1->GetName() : std::string()) + ": " + name + "," + FWish;
  else
    line += self ? sectkit::Gbk("你默然不语地送了一个天灯给自己") : sectkit::Gbk("你默然不语地送了一个天灯给") + name;
  qel_NoteForm->AddChatLine(line, kWishLineKind, 0, -1);
}

void Tzuvy_AirLightForm::Paint() {
  using namespace sectkit;
  DrawUiPic(Picture, Left, Top, true);
  if (IsSimplifiedChinese(false)) {
    DrawUiPic(UiPicIndex("tnd001s1"), Left + 239, Top + 27, true);
    DrawUiPic(UiPicIndex("tnd001s2"), Left + 27, Top + 65, true);
  }
  Text(Left + 127, Top + 71, sectkit::kGreen, 100, FTopicLabel);
  Text(Left + 127, Top + 95, sectkit::kGreen, 470, FWishLabel);
}

void Tzuvy_AirLightForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenLanternWindow(uint16_t lanternItem) {
  if (!qel_AirLightForm) {
    qel_AirLightForm = new Tzuvy_AirLightForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_AirLightForm);
  }
  qel_AirLightForm->Reset();
  qel_AirLightForm->FItem = lanternItem;
  qel_AirLightForm->Open();
}

void FreeLanternWindow() {
  FreeMailWindowNow(std::exchange(qel_AirLightForm, nullptr));
}
