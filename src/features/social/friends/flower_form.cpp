#include "features/social/friends/flower_form.h"

#include <algorithm>
#include <utility>

#include "features/social/mail/mail_forms.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/zuvy_text_input_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/role/role.h"

Tzuvy_GiveFlowerForm* qel_GiveFlowerForm = nullptr;

namespace {

constexpr uint16_t kFlowerRed = 0xF800;
constexpr uint16_t kFlowerGreen = 0x07E0;
constexpr uint8_t kFlowerChannel = 11;
constexpr uint8_t kFlowerLineKind = 14;
constexpr int kPickCursorKind = 7;
constexpr int32_t kPhraseCell = 12;
constexpr int32_t kPhraseLine = 18;
// The thumbs' tracks: the phrase list's and the memo's.
constexpr int32_t kPhraseThumbLow = 17, kPhraseThumbHigh = 67;
constexpr int32_t kMemoThumbLow = 100, kMemoThumbHigh = 152;

// The classic phrases, one line each.
constexpr const char* kClassicPhrases[] = {
    "愿得一心人，白首不相离",
    "执子之手，与子偕老",
    "两情若是久长时，又岂在朝朝暮暮",
    "曾经沧海难为水，除却巫山不是云",
    "身无彩凤双飞翼，心有灵犀一点通",
    "在天愿作比翼鸟，在地愿为连理枝",
    "山有木兮木有枝，心悦君兮君不知",
    "愿我如星君如月，夜夜流光相皎洁",
    "玲珑骰子安红豆，入骨相思知不知",
    "此情可待成追忆，只是当时已惘然",
    "死生契阔，与子成说",
    "一日不见，如三秋兮",
    "相思相见知何日，此时此夜难为情",
    "红豆生南国，春来发几枝，愿君多采撷，此物最相思",
    "天涯地角有穷时，只有相思无尽处",
    "君若清路尘，妾若浊水泥",
    "只愿君心似我心，定不负相思意",
    "问世间情为何物，直教生死相许",
    "衣带渐宽终不悔，为伊消得人憔悴",
    "金风玉露一相逢，便胜却人间无数",
    "落红不是无情物，化作春泥更护花",
    "众里寻他千百度，蓦然回首，那人却在灯火阑珊处",
    "十年生死两茫茫，不思量，自难忘",
    "愿为西南风，长逝入君怀",
    "结发为夫妻，恩爱两不疑",
    "青青子衿，悠悠我心",
    "蒹葭苍苍，白露为霜，所谓伊人，在水一方",
    "人生若只如初见，何事秋风悲画扇",
    "平生不会相思，才会相思，便害相思",
    "春蚕到死丝方尽，蜡炬成灰泪始干",
    "相见时难别亦难，东风无力百花残",
    "直道相思了无益，未妨惆怅是清狂",
    "换我心，为你心，始知相忆深",
    "多情只有春庭月，犹为离人照落花",
    "花开堪折直须折，莫待无花空折枝",
    "有美人兮，见之不忘，一日不见兮，思之如狂",
    "凤飞翱翔兮，四海求凰",
    "入我相思门，知我相思苦",
    "长相思兮长相忆，短相思兮无穷极",
    "此花送你，愿你笑颜常开",
    "一朵鲜花，一片真心",
    "江湖路远，有你同行便是晴天",
    "刀光剑影里，我只看得见你",
    "纵使天下无双剑，不及你回眸一笑",
    "愿与你策马天涯，看尽江湖风景",
    "这束花代表我的心意，请你收下",
    "今生今世，只愿与你比翼双飞",
    "千山万水，也挡不住我对你的思念",
    "你是我心中最美的风景",
    "见你第一眼，我便知道是你",
    "星河万里，不及你眉间一点温柔",
    "愿此花开不败，愿此情长不衰",
    "送你一朵花，愿你天天都开心，岁岁都平安，江湖路上有人相伴",
};

std::string FlowerTrimmed(const std::string& s) {
  size_t a = 0, e = s.size();
  while (a < e && static_cast<uint8_t>(s[a]) <= ' ') ++a;
  while (e > a && static_cast<uint8_t>(s[e - 1]) <= ' ') --e;
  return s.substr(a, e - a);
}

Tqel_ScrollButton* FlowerThumb(Tqel_GrBasic* parent, int32_t x, int32_t low, int32_t high,
                               TNotifyEvent moved, TNotifyEvent released) {
  auto* t = new Tqel_ScrollButton(parent);
  t->SetBounds(x, low, 10, 10);
  t->Direction = 1;
  t->SetMinPos(low);
  t->SetMaxPos(high);
  t->Picture = UiPicIndex("scr005");
  t->OnMove = std::move(moved);
  t->OnRelease = std::move(released);
  t->SetEnabled(true);
  t->SetVisible(true);
  return t;
}

// The first bytes of a phrase, cut on a character.
std::string FlowerShownPart(const std::string& text, size_t bytes) {
  size_t p = 0;
  while (p < text.size()) {
    const size_t step = static_cast<uint8_t>(text[p]) >= 0x80 ? 2 : 1;
    if (p + step > bytes) break;
    p += step;
  }
  return text.substr(0, p);
}

}  // namespace

const std::vector<std::string>& ClassicFlowerPhrases() {
  static const std::vector<std::string> phrases = [] {
    std::vector<std::string> v;
    for (const char* p : kClassicPhrases) v.push_back(plat::Utf8ToGbk(p));
    return v;
  }();
  return phrases;
}

// ------------------------------------------------------------- memo

Tzuvy_Memo::Tzuvy_Memo(Tzuvy_GiveFlowerForm& owner, Tqel_GrBasic* parent)
    : TPelk_Memo(parent), FOwner(owner) {}

void Tzuvy_Memo::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TPelk_Memo::MouseDown(shift, x, y);
  FOwner.FPhraseListOpen = false;
}

// ------------------------------------------------------------- phrase window

Tzuvy_ListBoxForm::Tzuvy_ListBoxForm(Tzuvy_GiveFlowerForm* owner) : FOwner(owner) {
  SetBounds(218, 241, 452, 95);
  Picture = UiPicIndex("lvr007");
  FUpButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr008"), 433, 6, 12, 12,
                        [this] { ScrollUp(); });
  FDownButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr009"), 433, 77, 12, 12,
                          [this] { ScrollDown(); });
  FThumb = FlowerThumb(
      this, 435, kPhraseThumbLow, kPhraseThumbHigh, [this] { ThumbMoved(); },
      [this] { SyncThumb(); });
  SetEnabled(true);
  SetVisible(false);
}

void Tzuvy_ListBoxForm::ScrollUp() {
  if (FTopIndex > 0) --FTopIndex;
  SyncThumb();
}

void Tzuvy_ListBoxForm::ScrollDown() {
  if (FTopIndex < static_cast<int32_t>(FItems.size()) - 3) ++FTopIndex;
  SyncThumb();
}

// The list moves by the rows past the last three, as far as the thumb's
// track goes.
void Tzuvy_ListBoxForm::ThumbMoved() {
  FTopIndex = KitTopForThumb(FThumb->Top, kPhraseThumbLow, kPhraseThumbHigh,
                              static_cast<int32_t>(FItems.size()), 3);
}

void Tzuvy_ListBoxForm::SyncThumb() {
  FThumb->Top = FTopIndex == 0 ? kPhraseThumbLow
                               : KitThumbForTop(FTopIndex, kPhraseThumbLow, kPhraseThumbHigh,
                                                 static_cast<int32_t>(FItems.size()), 3);
}

void Tzuvy_ListBoxForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t i = 0; i < kShownRows && FTopIndex + i < static_cast<int32_t>(FItems.size()); ++i) {
    const int32_t x = Left + 9, y = Top + 10 + kPhraseLine * i;
    const bool over =
        mx >= x && mx < x + kPhraseCell * kShownBytes && my >= y && my < y + kPhraseLine;
    qel_Chinese->DrawText(x, y, 0, over ? kFlowerGreen : kFlowerRed, 0, 440 * 2, kPhraseLine,
                          FlowerShownPart(FItems[static_cast<size_t>(FTopIndex + i)], kShownBytes),
                          *qel_BackSurface, true);
  }
}

void Tzuvy_ListBoxForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tzuvy_ListBoxForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kShownRows && FTopIndex + i < static_cast<int32_t>(FItems.size()); ++i) {
    const auto shown = static_cast<int32_t>(
        FlowerShownPart(FItems[static_cast<size_t>(FTopIndex + i)], kShownBytes).size());
    const int32_t rx = x - Left, ry = y - Top;
    if (rx < 20 || rx >= 20 + kPhraseCell * shown) continue;
    if (ry < 10 + kPhraseLine * i || ry >= 28 + kPhraseLine * i) continue;
    if (FOwner) FOwner->ChoosePhrase(FTopIndex + i);
    return;
  }
}

// ------------------------------------------------------------- flower window

Tzuvy_GiveFlowerForm::Tzuvy_GiveFlowerForm() {
  SetBounds(100, 160, 613, 237);
  Picture = ScriptPicIndex("lvr001", "lvr001s");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 576, 21, 16, 16,
                           [this] { CloseClick(); });
  FHintLabel = new Tqel_Label(this);
  FHintLabel->SetPos(122, 63);
  FHintLabel->SetFontColor(kFlowerRed);
  FHintLabel->SetBackColor(0);
  FHintLabel->SetVisible(true);
  FPhraseButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr006"), 569, 60, 16, 20,
                            [this] { PhraseButtonClick(); });
  FMemo = new Tzuvy_Memo(*this, this);
  FMemo->SetBounds(30, 90, 540, 100);
  FMemo->SetFontColor(kMailWhite);
  FMemo->SetVisible(true);
  FMemo->SetEnabled(true);
  FMemoUpButton =
      KitButton(new Tqel_Button(this), UiPicIndex("lvr004"), 573, 90, 13, 13, [this] { MemoUp(); });
  FMemoDownButton = KitButton(new Tqel_Button(this), UiPicIndex("lvr005"), 573, 162, 13, 13,
                              [this] { MemoDown(); });
  FMemoThumb = FlowerThumb(
      this, 574, kMemoThumbLow, kMemoThumbHigh, [this] { MemoThumbMoved(); },
      [this] { SyncMemoThumb(); });
  FPickButton = KitButton(new Tqel_Button(this), ScriptPicIndex("lvr002", "lvr002s"), 184, 184, 90,
                          25, [this] { PickOnMapClick(); });
  FTypeNameButton = KitButton(new Tqel_Button(this), ScriptPicIndex("lvr003", "lvr003s"), 358, 184,
                              90, 25, [this] { TypeNameClick(); });
  SetEnabled(true);
  SetVisible(false);
}

Tzuvy_GiveFlowerForm::~Tzuvy_GiveFlowerForm() {
  if (qel_GiveFlowerForm == this) qel_GiveFlowerForm = nullptr;
  FreeWindowNow(FPhraseWindow);
}

void Tzuvy_GiveFlowerForm::Open() {
  FHintLabel->SetCaption(plat::Utf8ToGbk("点选右边箭头按钮可挑选经典情话"));
  FMemo->Clear();
  if (!qel_MenuHandler) return;
  qel_MenuHandler->QueueShow(this);
  qel_MenuHandler->SetFocus(FMemo);
}

void Tzuvy_GiveFlowerForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  // The memo takes the focus back from the window's own buttons, but not
  // from the phrase list or a dialog over the window: focusing the memo
  // raises this window, which would bury them.
  if (!qel_MenuHandler || !Visible) return;
  Tqel_GrBasic* focused = qel_MenuHandler->Focused;
  if (!focused || Contains(focused)) qel_MenuHandler->SetFocus(FMemo);
}

void Tzuvy_GiveFlowerForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tzuvy_GiveFlowerForm::MouseDown(TShiftState, int32_t, int32_t) {
  FPhraseListOpen = false;
}

void Tzuvy_GiveFlowerForm::PhraseButtonClick() {
  FPhraseListOpen = !FPhraseListOpen;
  if (!FPhraseListOpen) {
    if (FPhraseWindow && qel_MenuHandler) qel_MenuHandler->QueueHide(FPhraseWindow);
    return;
  }
  if (!FPhraseWindow) {
    FPhraseWindow = new Tzuvy_ListBoxForm(this);
    FPhraseWindow->FItems = ClassicFlowerPhrases();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPhraseWindow);
  }
  if (qel_MenuHandler) qel_MenuHandler->QueueShow(FPhraseWindow);
}

void Tzuvy_GiveFlowerForm::ChoosePhrase(int32_t index) {
  const std::vector<std::string>& phrases = ClassicFlowerPhrases();
  if (index < 0 || index >= static_cast<int32_t>(phrases.size())) return;
  const std::string& phrase = phrases[static_cast<size_t>(index)];
  FPhraseListOpen = false;
  FHintLabel->SetCaption(FlowerShownPart(phrase, Tzuvy_ListBoxForm::kShownBytes));
  FMemo->Clear();
  FMemo->SetText(phrase + " ");
  if (FPhraseWindow && qel_MenuHandler) qel_MenuHandler->QueueHide(FPhraseWindow);
}

void Tzuvy_GiveFlowerForm::MemoUp() {
  if (ScrollKitMemo(*FMemo, -1)) SyncMemoThumb();
}

void Tzuvy_GiveFlowerForm::MemoDown() {
  if (ScrollKitMemo(*FMemo, 1)) SyncMemoThumb();
}

void Tzuvy_GiveFlowerForm::MemoThumbMoved() {
  KitMemoFollowsThumb(*FMemo, *FMemoThumb);
}

void Tzuvy_GiveFlowerForm::SyncMemoThumb() {
  if (!FMemoThumb) return;
  FMemoThumb->Top = KitThumbForTop(FMemo->FirstLine, kMemoThumbLow, kMemoThumbHigh,
                                    static_cast<int32_t>(FMemo->Lines.size()), kMemoRows);
}

std::string Tzuvy_GiveFlowerForm::MemoMessage() const {
  std::string message;
  for (const std::string& line : FMemo->Lines) message += FlowerTrimmed(line) + " ";
  return message;
}

void Tzuvy_GiveFlowerForm::HideBoth() {
  if (!qel_MenuHandler) return;
  if (FPhraseWindow) qel_MenuHandler->QueueHide(FPhraseWindow);
  qel_MenuHandler->QueueHide(this);
}

void Tzuvy_GiveFlowerForm::PickOnMapClick() {
  FRecipientMode = kPickOnMap;
  HideBoth();
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(kPickCursorKind);
  qel_Cursor->BeginPickTarget([] {
    if (qel_GiveFlowerForm) qel_GiveFlowerForm->TargetPicked();
  });
}

void Tzuvy_GiveFlowerForm::TargetPicked() {
  if (FRecipientMode != kPickOnMap) return;
  FMessage.clear();
  const auto* man = qel_MenuHandler
                        ? dynamic_cast<const Tqel_Man*>(qel_MenuHandler->HoveredMapObject())
                        : nullptr;
  if (!man || man->FRoleID <= 0) return TellPlayerUtf8("欲送花请点选玩家!");
  FMessage = MemoMessage();
  SendGift(man->FRoleID, man->GetName());
  if (qel_Cursor) qel_Cursor->Reset();
}

void Tzuvy_GiveFlowerForm::TypeNameClick() {
  FRecipientMode = kTypeName;
  HideBoth();
  if (!qel_ZuvyTextInputForm) return;
  qel_ZuvyTextInputForm->Ask(
      plat::Utf8ToGbk("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)"),
      Tzuvy_TextInputForm::kFriendKind, [](bool ok, const std::string& name) {
        if (qel_GiveFlowerForm) qel_GiveFlowerForm->NameEntered(ok, name);
      });
}

void Tzuvy_GiveFlowerForm::NameEntered(bool ok, const std::string& name) {
  FMessage = MemoMessage();
  if (FRecipientMode != kTypeName || !ok) return;
  const int at = qel_Players ? qel_Players->IndexOfPlayerName(name) : -1;
  const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr;
  if (!p || p->FRoleId <= 0) return TellPlayerUtf8("无此玩家或玩家未上线，所以无法送花");
  SendGift(p->FRoleId, name);
}

void Tzuvy_GiveFlowerForm::SendGift(int32_t roleId, const std::string& name) {
  if (qel_MsgSender) {
    qel_MsgSender->SendGiveFlowers(FFlowerItem, static_cast<uint32_t>(roleId));
    qel_MsgSender->SendChannelChat(kFlowerChannel, std::string(), PackInt32(roleId) + FMessage);
  }
  if (qel_NoteForm) {
    const std::string own = qel_Role1 ? qel_Role1->GetName() : std::string();
    qel_NoteForm->AddChatLine(
        plat::Utf8ToGbk("<情>") + own + ": " + FlowerTrimmed(name) + "," + FMessage,
        kFlowerLineKind, 1, -1);
  }
}

void Tzuvy_GiveFlowerForm::CloseClick() {
  if (FPhraseWindow) {
    if (qel_MenuHandler) qel_MenuHandler->RemoveWindow(FPhraseWindow);
    FreeMailWindowNow(std::exchange(FPhraseWindow, nullptr));
  }
  if (qel_GiveFlowerForm == this) qel_GiveFlowerForm = nullptr;
  DropWindow(this);
}

void OpenFlowerWindow(uint16_t flowerItem) {
  if (!qel_GiveFlowerForm) {
    qel_GiveFlowerForm = new Tzuvy_GiveFlowerForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_GiveFlowerForm);
  }
  qel_GiveFlowerForm->FFlowerItem = flowerItem;
  qel_GiveFlowerForm->Open();
}

void FreeFlowerWindow() {
  FreeMailWindowNow(std::exchange(qel_GiveFlowerForm, nullptr));
}
