#include "features/growth/study_wugon.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/stage_ctrl.h"
#include "features/growth/growth_widgets.h"
#include "features/growth/kf_manager.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_use.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

TMorv_StudyWugon* Morv_StudyWugon1 = nullptr;

namespace {

constexpr uint16_t kReadingId = 55555;
constexpr uint16_t kStudyWhite = 0xFFFF, kStudyYellow = 0xFFE0, kStudyRed = 0xF800, kHoverText = 2016;
constexpr uint16_t kPointsColour = 2113;
constexpr int32_t kStudyRowTop = 180, kStudyRowPitch = 21, kStudyRowHeight = 20;
constexpr int kMeditationCursor = 11;

std::string StudyGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void StudyText(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back = 0) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, 0, colour, back, 300, 20, text, *qel_BackSurface, true);
}

// Right-aligned to x, 8 pixels a character.
void StudyRight(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back = 0) {
  StudyText(x - 8 * static_cast<int32_t>(text.size()), y, text, colour, back);
}

bool StudyInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool IsBasicSkill(uint16_t id) {
  return id >= 8001 && id <= 8015;
}

bool FreeKongfuSlot(const Tqel_Role& r) {
  return std::any_of(r.FKongfu.begin(), r.FKongfu.end(), [](const KongfuSlot& k) { return k.KongfuId == 0; });
}

int32_t JingThreshold(uint8_t comprehension) {
  return 20 - comprehension / 2;
}

// The quick point-spend state a pill starts (item use) and the server ends.
bool QuickMode() {
  return ItemUseState().QuickResetActive;
}

bool ServerKindFlag() {
  return qel_StageCtrl && qel_StageCtrl->FServerKind[0];
}

Tqel_ScrollButton* StudyThumb(Tqel_Form* window, int32_t x, int32_t max, TNotifyEvent moved) {
  auto* t = new Tqel_ScrollButton(window);
  t->SetBounds(x, TMorv_StudyWugon::kThumbMin, 24, 20);
  t->Direction = 1;
  t->SetMinPos(TMorv_StudyWugon::kThumbMin);
  t->SetMaxPos(max);
  t->Picture = UiPicIndex("lrn003");
  t->OnMove = std::move(moved);
  t->SetEnabled(true);
  t->SetVisible(true);
  return t;
}

int32_t ThumbTop(int32_t top, int32_t count, int32_t max) {
  if (count <= TMorv_StudyWugon::kShownRows) return TMorv_StudyWugon::kThumbMin;
  return TMorv_StudyWugon::kThumbMin +
         (max - TMorv_StudyWugon::kThumbMin) * top / (count - TMorv_StudyWugon::kShownRows);
}

int32_t TopOfThumb(int32_t thumb, int32_t count, int32_t max) {
  const int32_t span = max - TMorv_StudyWugon::kThumbMin;
  if (count <= TMorv_StudyWugon::kShownRows || span <= 0) return 0;
  return (count - TMorv_StudyWugon::kShownRows) * (thumb - TMorv_StudyWugon::kThumbMin) / span;
}

}  // namespace

uint16_t TMorv_StudyWugon::ExchangeId(uint16_t id) {
  return id == 8014 ? 8015 : id == 8015 ? 8014 : id;
}

int32_t TMorv_StudyWugon::AffordableUnits(int32_t points, int32_t jing, uint8_t comprehension) {
  const int32_t threshold = JingThreshold(comprehension);
  const int32_t cost = comprehension < 38 ? threshold : 2;
  int32_t units = 1;
  jing -= cost;
  while (units < points && jing >= threshold && jing >= 2) {
    ++units;
    jing -= cost;
  }
  return units;
}

TMorv_StudyWugon::TMorv_StudyWugon() {
  SetBounds(40, 100, 735, 407);
  FPicture = UiPicIndex(IsSimplifiedChinese(false) ? "lrn004s" : "lrn004");
  FTeachPicture = UiPicIndex("teach07");
  if (const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr) {
    FOwnX = own->GetX();
    FOwnY = own->GetY();
  }
  // A scene change closes the window: the map it opened on stands for the
  // scene.
  FSceneSerial = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  FLastRequest = qel_NowTime;
  GrowthButton(this, "lrn001", 312, 154, 18, 20, [this] { ScrollOfferUp(); });
  GrowthButton(this, "lrn002", 312, 330, 18, 20, [this] { ScrollOfferDown(); });
  GrowthButton(this, "lrn001", 646, 154, 18, 20, [this] { ScrollLearnedUp(); });
  GrowthButton(this, "lrn002", 646, 330, 18, 20, [this] { ScrollLearnedDown(); });
  FOfferThumb = StudyThumb(this, 308, ThumbMax(), [this] { OfferThumbMoved(); });
  FLearnedThumb = StudyThumb(this, 642, ThumbMax(), [this] { LearnedThumbMoved(); });
  FClose = GrowthButton(this, "cls002", 668, 45, 16, 16, [this] { CloseForm(); });
  if (qel_Factions && qel_Role1) FSectName = qel_Factions->FactionName(qel_Role1->GetFactionId());
  SetEnabled(true);
  SetVisible(true);
}

TMorv_StudyWugon::~TMorv_StudyWugon() {
  if (Morv_StudyWugon1 == this) Morv_StudyWugon1 = nullptr;
}

void TMorv_StudyWugon::FillSkillList(uint8_t master) {
  if (master == 1) FMode = 1;
  FLearned.clear();
  if (qel_Role1) {
    const Tqel_Role& r = *qel_Role1;
    for (uint16_t n = 1; n <= 15; ++n) {
      const SkillRecord& s = r.FSpecialSkills[n - 1];
      if (s.Level == 0 && s.Exp == 0) continue;
      const uint16_t id = ExchangeId(static_cast<uint16_t>(8000 + n));
      FLearned.push_back({id, KFManager().GetSkillName(id), s.Level, s.Exp});
    }
    if (r.FReadingLevel != 0 || r.FReadingExp != 0)
      FLearned.push_back({kReadingId, StudyGbk("读书识字"), r.FReadingLevel, r.FReadingExp});
    for (const KongfuSlot& k : r.FKongfu)
      if (k.KongfuId != 0 && (k.Level != 0 || k.Proficiency != 0))
        FLearned.push_back({k.KongfuId, KFManager().GetSkillName(k.KongfuId), k.Level, k.Proficiency});
  }
  SyncThumbs();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

bool TMorv_StudyWugon::Moved() const {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own && (own->GetX() != FOwnX || own->GetY() != FOwnY);
}

bool TMorv_StudyWugon::Learned(uint16_t listId, int32_t* level) const {
  for (const TStudyRow& row : FLearned)
    if (row.Id == listId) {
      if (level) *level = row.Level;
      return true;
    }
  return false;
}

void TMorv_StudyWugon::CloseForm() {
  if (FIdle == 0 && qel_NowTime - FLastRequest < kCloseWaitMs) return;
  if (qel_Role1) {
    int count = 0;
    for (const KongfuSlot& k : qel_Role1->FKongfu) count += k.KongfuId != 0;
    qel_Role1->FKongfuCount = static_cast<uint8_t>(count);
  }
  FOffer.clear();
  FLearned.clear();
  SetVisible(false);
  if (Morv_StudyWugon1 == this) Morv_StudyWugon1 = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(5, 1);
  CommandPanel().LearningFromMaster = false;
  CommandPanel().LearnTargetId = 0;
}

// One row up or down, the last page's top row the lowest.
void TMorv_StudyWugon::ScrollList(int32_t& top, size_t count, int32_t step) {
  if (step < 0 && top > 0) --top;
  if (step > 0 && top < static_cast<int32_t>(count) - kShownRows) ++top;
  SyncThumbs();
}

void TMorv_StudyWugon::ScrollOfferUp() { ScrollList(FOfferTop, FOffer.size(), -1); }

void TMorv_StudyWugon::ScrollOfferDown() { ScrollList(FOfferTop, FOffer.size(), 1); }

void TMorv_StudyWugon::ScrollLearnedUp() { ScrollList(FLearnedTop, FLearned.size(), -1); }

void TMorv_StudyWugon::ScrollLearnedDown() { ScrollList(FLearnedTop, FLearned.size(), 1); }

void TMorv_StudyWugon::OfferThumbMoved() {
  FOfferTop = TopOfThumb(FOfferThumb->Top, static_cast<int32_t>(FOffer.size()), ThumbMax());
}

void TMorv_StudyWugon::LearnedThumbMoved() {
  FLearnedTop = TopOfThumb(FLearnedThumb->Top, static_cast<int32_t>(FLearned.size()), ThumbMax());
}

void TMorv_StudyWugon::SyncOfferThumb() {
  FOfferThumb->Top = ThumbTop(FOfferTop, static_cast<int32_t>(FOffer.size()), ThumbMax());
}

void TMorv_StudyWugon::SyncLearnedThumb() {
  FLearnedThumb->Top = ThumbTop(FLearnedTop, static_cast<int32_t>(FLearned.size()), ThumbMax());
}

void TMorv_StudyWugon::SyncThumbs() {
  SyncOfferThumb();
  SyncLearnedThumb();
}

// ------------------------------------------------------------------ clicks

void TMorv_StudyWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  FLastDownInOffer = StudyInside(rx, ry, 87, 154, 300, 347);
  const int32_t row = ry >= kStudyRowTop ? (ry - kStudyRowTop) / kStudyRowPitch : -1;
  if (row >= 0 && row < kShownRows && StudyInside(rx, ry, 100, kStudyRowTop, 296, kStudyRowTop + kStudyRowPitch * kShownRows)) {
    const int32_t i = FOfferTop + row;
    if (i < static_cast<int32_t>(FOffer.size())) {
      FSelectedOffer = i;
      FSelectedLearned = -1;
    }
    return;
  }
  if (row >= 0 && row < kShownRows && StudyInside(rx, ry, 414, kStudyRowTop, 610, kStudyRowTop + kStudyRowPitch * kShownRows)) {
    const int32_t i = FLearnedTop + row;
    if (i < static_cast<int32_t>(FLearned.size())) {
      FSelectedLearned = i;
      FSelectedOffer = -1;
    }
    return;
  }
  // A press on a scroll track above or below its thumb scrolls that list.
  if (ry < 177 || ry > 325) return;
  if (rx >= 308 && rx < 332) {
    if (ry < FOfferThumb->Top) ScrollOfferUp();
    else if (ry > FOfferThumb->Top + FOfferThumb->Height) ScrollOfferDown();
  } else if (rx >= 642 && rx < 666) {
    if (ry < FLearnedThumb->Top) ScrollLearnedUp();
    else if (ry > FLearnedThumb->Top + FLearnedThumb->Height) ScrollLearnedDown();
  }
}

bool TMorv_StudyWugon::CheckLearnOf(uint16_t listId) {
  const uint16_t id = ExchangeId(listId);
  if (id == kReadingId) return true;
  const std::string refusal = KFManager().CheckLearn(id);
  if (refusal.empty()) return true;
  TellPlayer(refusal);
  return false;
}

bool TMorv_StudyWugon::CheckSubject(uint16_t listId, bool checkJing) {
  const Tqel_Role& r = *qel_Role1;
  const uint16_t id = ExchangeId(listId);
  int32_t level = 0;
  const bool learned = Learned(listId, &level);
  if (!learned && !IsBasicSkill(id) && id != kReadingId && !FreeKongfuSlot(r)) {
    TellPlayerUtf8("学习项目已满");
    return false;
  }
  if (checkJing && (r.FJing < JingThreshold(r.FComprehension) || r.FJing < 2)) {
    TellPlayerUtf8("精不足无法学习");
    return false;
  }
  if (learned) {
    const TStudyRow& offer = FOffer[static_cast<size_t>(FSelectedOffer)];
    if (level >= offer.Level) {
      TellPlayerUtf8("学习的技能等级已达极限");
      return false;
    }
    const uint64_t l = static_cast<uint64_t>(std::max(level, 0));
    if (static_cast<uint64_t>(r.FCombatExp) < l * l * l * l / 300) {
      TellPlayerUtf8("实战经验不足");
      return false;
    }
  }
  return true;
}

void TMorv_StudyWugon::DblClick() {
  if (QuickMode()) return TellPlayerUtf8("在快速消点状态下 至少要1000点才能消");
  if (ServerKindFlag() && FMode != 2) return;
  if (!FLastDownInOffer || !qel_Role1) return;
  if (Moved()) return CloseForm();
  if (FSelectedOffer < 0 || FSelectedOffer >= static_cast<int32_t>(FOffer.size())) return;
  const uint16_t listId = FOffer[static_cast<size_t>(FSelectedOffer)].Id;
  if (!CheckLearnOf(listId)) return;
  if (qel_Role1->FLearnPoints == 0) return TellPlayerUtf8("没有学习点数不能学");
  if (FMode == 2 && Learned(listId, nullptr)) return TellPlayerUtf8("已学到该武功");
  if (!CheckSubject(listId, true)) return;
  if (qel_NowTime - FLastRequest < kRequestGapMs) return;
  FSendId = ExchangeId(listId);
  SendStudy(1);
}

void TMorv_StudyWugon::SendStudy(uint16_t count) {
  if (qel_MsgSender) {
    if (FMode == 1) {
      const int32_t master = CommandPanel().LearnTargetId != 0 ? CommandPanel().LearnTargetId : FTeacherId;
      qel_MsgSender->SendStudyMartialArt(master, FSendId, count);
    } else if (FMode == 2) {
      std::string body(2, '\0');
      body[0] = static_cast<char>(FSendId & 0xFF);
      body[1] = static_cast<char>(FSendId >> 8);
      qel_MsgSender->SendCode163(2, body);
    } else {
      qel_MsgSender->SendCode94(static_cast<uint16_t>(FTeacherId), FSendId, count);
    }
  }
  FIdle = 0;
  FLastRequest = qel_NowTime;
}

void TMorv_StudyWugon::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  if (FMode == 2) return;
  if (Moved()) return CloseForm();
  if (rx < 100 || rx > 312 || ry < kStudyRowTop) return;
  const int32_t row = (ry - kStudyRowTop) / kStudyRowPitch;
  const int32_t i = FOfferTop + row;
  if (row >= kShownRows || i >= static_cast<int32_t>(FOffer.size())) return;
  FSelectedOffer = i;
  FUnits = 0;
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumber(StudyGbk("请输入要学习'") + FOffer[static_cast<size_t>(i)].Name + "'" +
                                   StudyGbk("的点数"),
                               0, [](bool ok, int32_t points) {
                                 if (Morv_StudyWugon1) Morv_StudyWugon1->StudyPoints(ok, points);
                               });
}

void TMorv_StudyWugon::StudyPoints(bool ok, int32_t points) {
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  if (!ok || points < 1 || !qel_Role1) return;
  if (FSelectedOffer < 0 || FSelectedOffer >= static_cast<int32_t>(FOffer.size())) return;
  Tqel_Role& r = *qel_Role1;
  const bool quick = QuickMode();
  if (quick && points < kQuickMinPoints)
    return TellPlayerUtf8("在快速消点状态下 至少要1000点才能消");
  if (r.FLearnPoints < points) return TellPlayerUtf8("学习点数不足");
  const uint16_t listId = FOffer[static_cast<size_t>(FSelectedOffer)].Id;
  if (!CheckLearnOf(listId)) return;
  FRequestedPoints = points;
  const int32_t rate = ItemUseState().QuickResetRate;
  FQuickWait = rate > 0 ? points / rate * 1000 : 0;
  if (!CheckSubject(listId, !quick)) return;
  if (!quick) FUnits = static_cast<int16_t>(AffordableUnits(points, r.FJing, r.FComprehension));
  FSendId = ExchangeId(listId);
  if (quick) {
    // The request itself goes out from Tick once the server has started
    // the countdown (message 184 sub-code 171).
    FQuickRequest = 1;
    if (qel_MsgSender) qel_MsgSender->SendCode152Sub170();
    r.FJing = 0;
    r.FShen = 0;
    r.FInnerPower = 0;
    return;
  }
  if (FMode != 1 && ServerKindFlag()) {
    // These servers study by meditating: the request follows a minute later.
    if (r.FJing < 200) return TellPlayerUtf8("精不足无法学习");
    FMeditationStart = qel_NowTime;
    if (qel_Cursor) {
      qel_Cursor->SetKind(kMeditationCursor);
      qel_Cursor->SetActionMode(true);
    }
  } else {
    SendStudy(static_cast<uint16_t>(FUnits));
  }
  FLastRequest = qel_NowTime;
  FIdle = 0;
}

void TMorv_StudyWugon::Tick() {
  TickQuickMode();
  if (FMeditationStart == 0 || qel_NowTime - FMeditationStart <= kMeditationMs) return;
  FMeditationStart = 0;
  if (qel_MsgSender)
    qel_MsgSender->SendCode94(static_cast<uint16_t>(FTeacherId), FSendId,
                              static_cast<uint16_t>(FRequestedPoints));
  if (qel_Cursor) {
    qel_Cursor->SetActionMode(false);
    qel_Cursor->Reset();
  }
  FIdle = 0;
}

void TMorv_StudyWugon::TickQuickMode() {
  TItemUseState& s = ItemUseState();
  if (s.QuickResetActive && s.QuickResetStart != 0 &&
      qel_NowTime - s.QuickResetStart > kQuickModeMs) {
    s.QuickResetActive = false;
    s.QuickResetStart = 0;
    TellPlayerUtf8("你的快速消点状态 已经结束了");
  }
  TCommandPanelState& panel = CommandPanel();
  if (panel.QuickCountdownStart == 0) return;
  const bool quick = s.QuickResetActive;
  if (quick &&
      qel_NowTime - panel.QuickCountdownStart <= static_cast<uint32_t>(std::max(FQuickWait, 0)))
    return;
  const auto count = static_cast<uint16_t>(FRequestedPoints);
  if (qel_MsgSender) {
    if (FMode == 1)
      qel_MsgSender->SendStudyMartialArt(quick ? panel.LearnTargetId : FTeacherId, FSendId, count);
    else
      qel_MsgSender->SendCode94(static_cast<uint16_t>(FTeacherId), FSendId, count);
  }
  panel.QuickCountdownStart = 0;
  FQuickRequest = 0;
  if (qel_Cursor) {
    qel_Cursor->SetActionMode(false);
    qel_Cursor->Reset();
  }
  FLastRequest = qel_NowTime;
  FIdle = 0;
}

void TMorv_StudyWugon::ApplyStudyReply(const std::string& text) {
  long values[5] = {};
  size_t at = 0;
  for (long& v : values) {
    const size_t end = text.find('@', at);
    if (end == std::string::npos) return;
    v = std::strtol(text.substr(at, end - at).c_str(), nullptr, 10);
    at = end + 1;
  }
  const auto id = static_cast<uint16_t>(values[0]);
  const auto level = static_cast<int32_t>(values[1]);
  const auto proficiency = static_cast<int32_t>(values[2]);
  const uint16_t listId = ExchangeId(id);
  if (qel_Role1) {
    qel_Role1->ApplyStudyResult(id, static_cast<uint16_t>(level), proficiency,
                                static_cast<uint16_t>(values[3]), static_cast<uint16_t>(values[4]),
                                true);
  }
  auto it = std::find_if(FLearned.begin(), FLearned.end(), [&](const TStudyRow& r) { return r.Id == listId; });
  if (it == FLearned.end()) {
    // The name is the offer's; a subject the teacher did not offer is
    // still named from the tables.
    auto offer = std::find_if(FOffer.begin(), FOffer.end(), [&](const TStudyRow& r) { return r.Id == listId; });
    const std::string name = offer != FOffer.end() ? offer->Name : KFManager().GetSkillName(listId);
    FLearned.push_back({listId, name, level, proficiency});
    const auto count = static_cast<int32_t>(FLearned.size());
    FLearnedTop = count > kShownRows ? count - kShownRows : 0;
  } else {
    it->Level = level;
    it->Proficiency = proficiency;
    const auto index = static_cast<int32_t>(it - FLearned.begin());
    FSelectedLearned = index;
    FLearnedTop = index >= kShownRows ? index - 7 : 0;
  }
  SyncThumbs();
  FIdle = 1;
}

// ------------------------------------------------------------------ drawing

void TMorv_StudyWugon::Paint() {
  DrawUiPic(FPicture, Left, Top, true);
  DrawUiPic(FTeachPicture, Left + 363, Top + 147, true);
  if (!qel_Role1) return;
  const Tqel_Role& r = *qel_Role1;
  StudyRight(Left + 245, Top + 114, std::to_string(r.FLearnPoints), kPointsColour);
  const int32_t now[3] = {r.FJing, r.FQi, r.FShen};
  const int32_t max[3] = {r.FJingMax, r.FQiMax, r.FShenMax};
  const int32_t rows[3] = {56, 89, 122};
  for (int i = 0; i < 3; ++i) {
    StudyText(Left + 552, Top + rows[i], std::to_string(now[i]), kPointsColour);
    StudyText(Left + 592, Top + rows[i], "/" + std::to_string(max[i]), kPointsColour);
  }
  StudyText(Left + 157, Top + 70, FSectName, kPointsColour);
  StudyText(Left + 342, Top + 70, FTeacherName, kPointsColour);
}

void TMorv_StudyWugon::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t serial = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  if (Moved() || serial != FSceneSerial) {
    FIdle = 1;
    CloseForm();
    return;
  }
  Paint();
  StudyText(Left + 250, Top + 155, StudyGbk("等级"), kStudyYellow);
  StudyText(Left + 493, Top + 155, StudyGbk("等级"), kStudyYellow);
  StudyText(Left + 581, Top + 155, StudyGbk("熟练度"), kStudyYellow);
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t row = 0; row < kShownRows; ++row) {
    const int32_t y = kStudyRowTop + kStudyRowPitch * row;
    const int32_t oi = FOfferTop + row;
    if (oi < static_cast<int32_t>(FOffer.size())) {
      const TStudyRow& o = FOffer[static_cast<size_t>(oi)];
      const bool hover = StudyInside(mx, my, 92, y, 278, y + kStudyRowHeight);
      const uint16_t c = hover ? kHoverText : oi == FSelectedOffer ? kStudyYellow : kStudyWhite;
      const uint16_t b = hover ? kStudyRed : 0;
      StudyText(Left + 92, Top + y, o.Name, c, b);
      StudyRight(Left + 280, Top + y, std::to_string(o.Level), c, b);
    }
    const int32_t li = FLearnedTop + row;
    if (li < static_cast<int32_t>(FLearned.size())) {
      const TStudyRow& l = FLearned[static_cast<size_t>(li)];
      const bool hover = StudyInside(mx, my, 406, y, 605, y + kStudyRowHeight);
      const uint16_t c = hover ? kHoverText : li == FSelectedLearned ? kStudyYellow : kStudyWhite;
      const uint16_t b = hover ? kStudyRed : 0;
      StudyText(Left + 374, Top + y, l.Name, c, b);
      StudyRight(Left + 524, Top + y, std::to_string(l.Level), c, b);
      StudyRight(Left + 629, Top + y, std::to_string(l.Proficiency), c, b);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  Tick();
}

TMorv_StudyWugon* OpenStudyWindow(uint8_t mode, int32_t teacherId, const std::string& teacherName,
                                  const std::vector<TStudyRow>& offer) {
  // Never two: an open window is closed (and freed by the queue) first.
  if (TMorv_StudyWugon* old = Morv_StudyWugon1) {
    old->FIdle = 1;
    old->CloseForm();
  }
  auto* w = new TMorv_StudyWugon();
  Morv_StudyWugon1 = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->FMode = mode;
  w->FTeacherId = teacherId;
  w->FTeacherName = teacherName;
  w->FOffer = offer;
  w->FillSkillList(0);
  return w;
}
