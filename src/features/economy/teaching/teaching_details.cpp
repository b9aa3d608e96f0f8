#include "features/economy/teaching/teaching_details.h"

#include <algorithm>
#include <cstdio>

#include "features/economy/teaching/teaching_settings.h"
#include "features/growth/kf_manager.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/player_list.h"
#include "world/role/role.h"
#include "gui/window_drop.h"

Tquov_WuGonTrainInfo* qel_WuGonTrainInfo = nullptr;

namespace {

constexpr uint8_t kDetailAccept = 1, kDetailRefuse = 2;
constexpr uint16_t kDetailInk = 0x0841, kDetailFeatureInk = 21, kDetailCaptionInk = 0xFFE0,
                   kDetailRowInk = 0xFFFF;

std::string DetailGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string DetailRow(const std::string& name, int32_t level) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-28s%3s", name.c_str(), std::to_string(level).c_str());
  return buf;
}

Tqel_Button* AnswerButton(Tqel_Form* parent, int32_t y, const char* picture) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(348, y, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->Enabled = true;
  b->Visible = true;
  return b;
}

}  // namespace

TTeachingView& TeachingView() {
  // Never destroyed: the game stage's end clears it, and a stage torn down
  // during the program's exit may come after the function statics are gone.
  static TTeachingView& view = *new TTeachingView;
  return view;
}

bool PowerTierAllows(double power, uint32_t combatExp) {
  if (power < 21) return true;
  if (power <= 25) return combatExp > 2000000;
  if (power < 31) return combatExp > 4000000;
  return combatExp > 8000000;
}

Tquov_WuGonTrainInfo::Tquov_WuGonTrainInfo() {
  PicIndex = UiPicIndex("teach01");
  FClose = MakeTeachingFrame(*this, [this] { Close(); });
  // The thumbs stop 8 pixels short of the kit's travel.
  FLeftScroll = MakeTeachingScroll(*this, 329, 337, 334, 8);
  FRightScroll = MakeTeachingScroll(*this, 658, 665, 662, 8);
  // The answer buttons belong to an invitation only.
  if (TeachingView().Inviting) {
    FYes = AnswerButton(this, 80, "yes001");
    FYes->OnPress = [this] { Accept(); };
    FNo = AnswerButton(this, 120, "yes002");
    FNo->OnPress = [this] { Refuse(); };
  }
}

Tquov_WuGonTrainInfo::~Tquov_WuGonTrainInfo() {
  if (qel_WuGonTrainInfo == this) qel_WuGonTrainInfo = nullptr;
  delete FLeftScroll;
  delete FRightScroll;
}

void Tquov_WuGonTrainInfo::SetMasterRowCount(int32_t count) {
  FLeftScroll->SetMax(std::max(0, count - kRows));
  FLeftScroll->SetPosition(std::min(FLeftScroll->Position, FLeftScroll->Max));
}

void Tquov_WuGonTrainInfo::SetLearnRowCount(int32_t count) {
  FRightScroll->SetMax(std::max(0, count - kRows));
  FRightScroll->SetPosition(std::min(FRightScroll->Position, FRightScroll->Max));
}

std::string Tquov_WuGonTrainInfo::FormatLearnRow(const TTaughtArt& a) {
  return DetailRow(a.Name, a.Level);
}

std::string Tquov_WuGonTrainInfo::FormatMasterRow(const TTaughtArt& a) {
  return DetailRow(a.Name, a.Level);
}

void Tquov_WuGonTrainInfo::Open(const std::string& intro) {
  FIntro = intro.substr(0, 100);
  FLearnable.clear();
  const Tqel_Role* role = qel_Role1;
  for (const TTaughtArt& a : TeachingView().MasterArts) {
    if (a.Id == 0) break;
    if (static_cast<int32_t>(FLearnable.size()) >= kLearnable) break;
    const double power = a.Id <= 10000 ? KFManager().GetSkillValue(a.Id, 100) : SelfMadePower(a.Id);
    const bool tierAllows = PowerTierAllows(power, role ? role->FCombatExp : 0);
    const KongfuSlot* own = nullptr;
    if (role)
      for (const KongfuSlot& k : role->FKongfu)
        if (k.KongfuId != 0 && k.KongfuId == a.Id) own = &k;
    if (own) {
      if (tierAllows) FLearnable.push_back({a.Id, own->Level, a.Name});
      continue;
    }
    int32_t basic = -1;
    for (int32_t i = 0; i < kBasicArts; ++i)
      if (BasicArtName(i) == a.Name) basic = i;
    if (basic >= 0) {
      // A basic art is always listed, with the player's own level.
      const uint16_t level = role ? role->FSpecialSkills[static_cast<size_t>(basic)].Level : 0;
      FLearnable.push_back({a.Id, level, a.Name});
      continue;
    }
    if (tierAllows) FLearnable.push_back({a.Id, 0, a.Name});
  }
  SetLearnRowCount(static_cast<int32_t>(FLearnable.size()));
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tquov_WuGonTrainInfo::Accept() {
  FAnswered = true;
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub17(TeachingView().MasterId, kDetailAccept);
  Close();
}

void Tquov_WuGonTrainInfo::Refuse() {
  FAnswered = true;
  if (qel_MsgSender) qel_MsgSender->SendCode153Sub17(TeachingView().MasterId, kDetailRefuse);
  Close();
}

void Tquov_WuGonTrainInfo::Close() {
  TTeachingView& view = TeachingView();
  // Only a pending invitation is refused by closing: a window opened for
  // viewing has nothing to answer.
  if (!FAnswered && view.Inviting && qel_MsgSender)
    qel_MsgSender->SendCode153Sub17(view.MasterId, kDetailRefuse);
  view.Inviting = false;
  view.MasterArts.clear();
  SetVisible(false);
  if (qel_WuGonTrainInfo == this) qel_WuGonTrainInfo = nullptr;
  DropWindow(this);
}

void Tquov_WuGonTrainInfo::Paint() {
  DrawUiPic(PicIndex, Left, Top, true);
  DrawUiPic(UiPicIndex("teach04"), Left + 55, Top + 65, true);
  DrawUiPic(UiPicIndex("teach04"), Left + 403, Top + 65, true);
  DrawUiPic(UiPicIndex("teach07"), Left + 55, Top + 160, true);
  DrawUiPic(UiPicIndex("teach07"), Left + 383, Top + 160, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  plat::Surface& s = *qel_BackSurface;
  const TTeachingView& view = TeachingView();
  if (FYes) {
    qel_Chinese->DrawText(Left + 69, Top + 48, 0, kDetailInk, 0, 320, 16,
                          view.MasterName + DetailGbk("要收你为徒 请点选愿意或不愿意"), s, true);
  } else {
    std::string sect;
    if (qel_Players) {
      const int at = qel_Players->IndexOfPlayer(view.MasterId);
      if (const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr)
        sect = p->GetFactionName();
    }
    qel_Chinese->DrawText(Left + 69, Top + 48, 0, kDetailInk, 0, 240, 16, view.MasterName, s, true);
    qel_Chinese->DrawText(Left + 165, Top + 48, 0, kDetailInk, 0, 240, 16,
                          sect.empty() ? DetailGbk("尚无门派") : sect, s, true);
  }
  qel_Chinese->DrawText(Left + 66, Top + 75, 0, kDetailFeatureInk, 0, 96, 16,
                        DetailGbk("门派特色:"), s, true);
  // The master's ten sect features would be drawn here, but no message of
  // the protocol sets them (nor the flag that they are known), so the
  // window always shows that there are none.
  qel_Chinese->DrawText(Left + 140, Top + 75, 0, kDetailFeatureInk, 0, 160, 16,
                        DetailGbk("尚无门派特色"), s, true);
  qel_Chinese->DrawText(Left + 418, Top + 75, 0, kDetailFeatureInk, 0, 240, 16, FIntro, s, true);
  const struct {
    int32_t x, y;
    const char* text;
  } captions[] = {{64, 170, "师父所传授的武功"},
                  {260, 170, "传授等级"},
                  {393, 170, "目前能学到的武功"},
                  {586, 170, "目前等级"}};
  for (const auto& c : captions)
    qel_Chinese->DrawText(Left + c.x, Top + c.y, 0, kDetailCaptionInk, 0, 160, 20,
                          DetailGbk(c.text), s, true);
  for (int32_t row = 0; row < kRows; ++row) {
    const size_t i = static_cast<size_t>(FLeftScroll->Position + row);
    if (i >= view.MasterArts.size()) break;
    qel_Chinese->DrawText(Left + 64, Top + 201 + 21 * row, 0, kDetailRowInk, 0, 256, 20,
                          FormatMasterRow(view.MasterArts[i]), s, true);
  }
  for (int32_t row = 0; row < kRows; ++row) {
    const size_t i = static_cast<size_t>(FRightScroll->Position + row);
    if (i >= FLearnable.size()) break;
    qel_Chinese->DrawText(Left + 393, Top + 201 + 21 * row, 0, kDetailRowInk, 0, 256, 20,
                          FormatLearnRow(FLearnable[i]), s, true);
  }
}

void Tquov_WuGonTrainInfo::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

bool TeachingViewPending() {
  return TeachingView().Inviting;
}

namespace {

Tquov_WuGonTrainInfo& DetailsWindow() {
  if (!qel_WuGonTrainInfo) {
    qel_WuGonTrainInfo = new Tquov_WuGonTrainInfo();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_WuGonTrainInfo);
  }
  return *qel_WuGonTrainInfo;
}

// 185/17: a master invites the player; his teaching follows.
void HandleTeachingInvitation(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const int32_t id = body.ReadInt32();
  TTeachingView& view = TeachingView();
  view.Inviting = true;
  view.MasterId = id;
  view.MasterName.clear();
  if (qel_Players) {
    const int at = qel_Players->IndexOfPlayer(id);
    if (const Tqel_Player* p = at >= 0 ? qel_Players->GetPlayer(at) : nullptr)
      view.MasterName = p->GetName();
  }
}

}  // namespace

void TakeMasterArts(const std::string& pairs) {
  Tquov_WuGonTrainInfo& w = DetailsWindow();
  TTeachingView& view = TeachingView();
  view.MasterArts.clear();
  for (size_t at = 0; at + 4 <= pairs.size() && view.MasterArts.size() < TTeachingView::kMasterArts;
       at += 4) {
    TTaughtArt a;
    a.Id = static_cast<uint16_t>(static_cast<uint8_t>(pairs[at]) |
                                 (static_cast<uint8_t>(pairs[at + 1]) << 8));
    a.Level = static_cast<uint16_t>(static_cast<uint8_t>(pairs[at + 2]) |
                                    (static_cast<uint8_t>(pairs[at + 3]) << 8));
    a.Name = KFManager().GetSkillName(a.Id);
    view.MasterArts.push_back(a);
  }
  w.SetMasterRowCount(static_cast<int32_t>(view.MasterArts.size()));
}

void TakeMasterIntro(const std::string& intro) {
  DetailsWindow().Open(intro);
}

void FreeTeachingDetails() {
  TeachingView() = TTeachingView{};
  Tquov_WuGonTrainInfo* w = qel_WuGonTrainInfo;
  if (!w) return;
  qel_WuGonTrainInfo = nullptr;
  FreeWindowNow(w);
}

void RegisterTeachingDetails(TClientRegistry& registry) {
  registry.AddSubRoute(185, 17, 17, &HandleTeachingInvitation, "HandleTeachingInvitation");
  registry.AddWindowClass("Tquov_WuGonTrainInfo", [] {
    auto* w = new Tquov_WuGonTrainInfo();
    w->SetVisible(true);
    return static_cast<Tqel_Form*>(w);
  });
  registry.AddGameStageEnd(FreeTeachingDetails);
}
