#include "features/social/headquarters/hq_news_windows.h"

#include <algorithm>
#include <utility>

#include "features/social/headquarters/hq_siege_windows.h"
#include "features/social/mail/mail_forms.h"
#include "foundation/tables/place_tables.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/game_calendar.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "gui/window_covers.h"

TMorv_OrgsNews* Morv_OrgsNews1 = nullptr;
TMorv_OrgCompetePrice* Morv_OrgCompetePrice1 = nullptr;

namespace {

constexpr uint16_t kNewsYellow = 0xFFE0, kNewsWhite = 0xFFFF, kNewsRed = 0xF800;
constexpr int32_t kNewsColumn1X = 80, kNewsColumn2X = 312, kNewsBandRight = 504, kNewsWrap = 192;
constexpr int32_t kNewsTicksPerYear = 34560, kNewsTicksPerMonth = 2880, kNewsTicksPerDay = 96;

std::string NewsGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void NewsText(int32_t x, int32_t y, uint16_t colour, const std::string& text, int32_t back = -1) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, colour, back < 0 ? 0 : back, kNewsWrap, 20, text, *qel_BackSurface,
                        back < 0);
}

Tqel_Button* NewsButton(const char* pic, int32_t x, int32_t y, int32_t size,
                        std::function<void()> press, Tqel_Button* b) {
  b->SetBounds(x, y, size, size);
  b->Picture = UiPicIndex(pic);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}

// A short string[20] of the record: its length held to the field.
std::string NewsRecordName(const std::string& record, size_t at) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(record[at]), 20);
  return record.substr(at + 1, n);
}

std::string NewsOwnOrgName() {
  const uint16_t id = qel_Role1 ? qel_Role1->GetOrgId() : 0;
  return id != 0 && qel_Orgs ? qel_Orgs->OrgName(id) : std::string();
}

}  // namespace

// ------------------------------------------------------------- the list

TMorv_TwoColumnList::TMorv_TwoColumnList() {
  SetBounds(105, 65, 599, 422);
  Picture = UiPicIndex("alf001");
  FCloseButton = NewsButton(
      "cls002", 555, 27, 16, [this] { CloseClick(); }, new Tqel_CloseButton(this));
  FUpButton = NewsButton(
      "scr007", 519, 87, 12, [this] { ScrollUp(); }, new Tqel_Button(this));
  FDownButton = NewsButton(
      "scr008", 519, 316, 12, [this] { ScrollDown(); }, new Tqel_Button(this));
  FThumb = new Tqel_ScrollButton(this);
  FThumb->Direction = 1;
  FThumb->SetBounds(520, kThumbFirst, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->SetMinPos(kThumbFirst);
  FThumb->SetMaxPos(kThumbFirst + kThumbTravel);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  FThumb->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

void TMorv_TwoColumnList::AddRow(const std::string& name, const std::string& status) {
  FColumn1.push_back(name);
  FColumn2.push_back(status);
}

void TMorv_TwoColumnList::ClearRows() {
  FColumn1.clear();
  FColumn2.clear();
  FOffset = 0;
  FSelected = -1;
  PlaceThumb();
}

void TMorv_TwoColumnList::ScrollUp() {
  if (FOffset >= 1) --FOffset;
  PlaceThumb();
}

void TMorv_TwoColumnList::ScrollDown() {
  if (FOffset < RowCount() - kShownRows) ++FOffset;
  PlaceThumb();
}

void TMorv_TwoColumnList::PlaceThumb() {
  const int32_t extra = RowCount() - kShownRows;
  FThumb->Top = extra <= 0 ? kThumbFirst : kThumbFirst + kThumbTravel * FOffset / extra;
}

void TMorv_TwoColumnList::ThumbMoved() {
  const int32_t extra = RowCount() - kShownRows;
  if (extra > 0) FOffset = std::clamp(extra * (FThumb->Top - kThumbFirst) / kThumbTravel, 0, extra);
}

int32_t TMorv_TwoColumnList::ShownRowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kNewsColumn1X || rx > kNewsBandRight) return -1;
  const int32_t shown = std::min(RowCount(), kShownRows);
  for (int32_t i = 0; i < shown; ++i)
    if (ry >= kFirstRowY + kRowPitch * i && ry <= kFirstRowY + 16 + kRowPitch * i) return i;
  return -1;
}

void TMorv_TwoColumnList::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = ShownRowAt(x, y);
  if (row >= 0) {
    FSelected = FOffset + row;
    return;
  }
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < 520 || rx > 530 || ry < kThumbFirst || ry > kThumbFirst + kThumbTravel) return;
  if (ry < FThumb->Top)
    ScrollUp();
  else
    ScrollDown();
}

void TMorv_TwoColumnList::PaintRows(Tqel_MenuHandler& handler, bool rightAlignStatus) {
  const int32_t hot = ShownRowAt(handler.MouseX, handler.MouseY);
  const int32_t shown = std::min(RowCount(), kShownRows);
  for (int32_t i = 0; i < shown && FOffset + i < RowCount(); ++i) {
    const size_t e = static_cast<size_t>(FOffset + i);
    const int32_t y = Top + kFirstRowY + kRowPitch * i;
    const bool lit = i == hot || static_cast<int32_t>(e) == FSelected;
    const uint16_t colour = lit ? kNewsYellow : kNewsWhite;
    const int32_t back = i == hot ? kNewsRed : -1;
    const int32_t x2 =
        rightAlignStatus ? 488 - 8 * static_cast<int32_t>(FColumn2[e].size()) : kNewsColumn2X;
    NewsText(Left + kNewsColumn1X, y, colour, FColumn1[e], back);
    NewsText(Left + x2, y, colour, FColumn2[e], back);
  }
}

void TMorv_TwoColumnList::Front() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_TwoColumnList::PaintAndHitTest(Tqel_MenuHandler& handler) {
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

namespace {
}  // namespace

// ------------------------------------------------------------- war news

TMorv_OrgsNews::TMorv_OrgsNews() {
  // Its background picture is what its paint draws first whenever it is
  // visible.
  RegisterWindowCover(this, &PictureBackgroundCover);
  FTitlePic = UiPicIndex(IsSimplifiedChinese(false) ? "alf004s" : "alf004");
}

TMorv_OrgsNews::~TMorv_OrgsNews() {
  if (Morv_OrgsNews1 == this) Morv_OrgsNews1 = nullptr;
}

std::string TMorv_OrgsNews::FormatWarEnd(int32_t ticks) {
  if (ticks == 0) return std::string();
  // A negative tick (damaged bytes) still names a real day.
  int32_t inYear = ticks % kNewsTicksPerYear;
  if (inYear < 0) inYear += kNewsTicksPerYear;
  const int32_t inMonth = inYear % kNewsTicksPerMonth;
  const int32_t rest = inMonth % kNewsTicksPerDay;
  return std::to_string(inYear / kNewsTicksPerMonth + 1) + NewsGbk("月") +
         std::to_string(inMonth / kNewsTicksPerDay + 1) + NewsGbk("日") +
         DoubleHourNames()[static_cast<size_t>(rest / 8)] + NewsGbk("时") +
         std::to_string(rest % 8) + NewsGbk("刻");
}

void TMorv_OrgsNews::ShowNews(const std::string& body) {
  // The record has a fixed size: a short body is zero-filled, so that a
  // missing tail reads as empty names and no end time.
  FRecord = body.substr(0, std::min(body.size(), kRecordBytes));
  FRecord.resize(kRecordBytes, '\0');
  ClearRows();
  const std::string a = NewsRecordName(FRecord, 630), b = NewsRecordName(FRecord, 653),
                    c = NewsRecordName(FRecord, 676);
  uint32_t ticks = 0;
  for (size_t i = 0; i < 4; ++i)
    ticks |= static_cast<uint32_t>(static_cast<uint8_t>(FRecord[699 + i])) << (8 * i);
  const std::string own = NewsOwnOrgName();
  const std::string t = NewsGbk("，战争结束时间：") + FormatWarEnd(static_cast<int32_t>(ticks));
  if (!a.empty()) {
    std::string name, status;
    if (!own.empty() && a == own) {
      name = b + "(" + NewsGbk("被宣战") + ")";
      status = NewsGbk("本组织向") + b + NewsGbk("宣战");
      if (!c.empty()) status += "_" + NewsGbk("而") + b + NewsGbk("向") + c + NewsGbk("求援");
    } else if (!own.empty() && b == own) {
      name = a + "(" + NewsGbk("宣战") + ")";
      status = a + NewsGbk("向") + NewsGbk("我方宣战");
      if (!c.empty()) status += "_" + NewsGbk("本组织向") + c + NewsGbk("求援");
    } else if (!own.empty() && c == own) {
      name = a + "(" + NewsGbk("求援") + ")";
      status =
          a + NewsGbk("向") + b + NewsGbk("宣战") + "_" + b + NewsGbk("向") + NewsGbk("我方求援");
    }
    if (!name.empty()) {
      status += t;
      AddRow(name, status);
      // The status wraps at 24 bytes a line: room for its further lines.
      const size_t n = status.size();
      const int empty = n >= 73 ? 3 : n >= 49 ? 2 : n >= 25 ? 1 : 0;
      for (int i = 0; i < empty; ++i) AddRow(std::string(), std::string());
    }
  }
  for (size_t i = 0; i < 30; ++i) {
    const std::string ally = NewsRecordName(FRecord, 21 * i);
    if (!ally.empty()) AddRow(ally, NewsGbk("結盟"));
  }
  PlaceThumb();
  Front();
}

void TMorv_OrgsNews::CloseClick() {
  if (Morv_OrgsNews1 == this) Morv_OrgsNews1 = nullptr;
  FColumn1.clear();
  FColumn2.clear();
  DropWindow(this, TCloseModal::Always);
}

void TMorv_OrgsNews::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FTitlePic, Left + 121, Top + 26, true);
  NewsText(Left + 80, Top + 90, kNewsYellow, NewsGbk("---------组织名称---------"));
  NewsText(Left + 312, Top + 90, kNewsYellow, NewsGbk("----------状态----------"));
}

void TMorv_OrgsNews::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  PaintRows(handler, false);
  TMorv_TwoColumnList::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- bids

TMorv_OrgCompetePrice::TMorv_OrgCompetePrice() = default;

TMorv_OrgCompetePrice::~TMorv_OrgCompetePrice() {
  if (Morv_OrgCompetePrice1 == this) Morv_OrgCompetePrice1 = nullptr;
}

void TMorv_OrgCompetePrice::ShowBids(uint8_t hq, const std::string& body) {
  FTitle = NewsGbk("「") + (HqCityNames.HasPosition(hq) ? HqCityNames.At(hq) : std::string()) +
           NewsGbk("」") + NewsGbk("竞标情况");
  ClearRows();
  size_t at = 0;
  // Whole records only: a record the body cuts short is dropped.
  while (at < body.size()) {
    const size_t n = static_cast<uint8_t>(body[at]);
    if (at + 1 + n + 8 > body.size()) break;
    uint64_t bid = 0;
    for (size_t i = 0; i < 8; ++i)
      bid |= static_cast<uint64_t>(static_cast<uint8_t>(body[at + 1 + n + i])) << (8 * i);
    AddRow(std::to_string(RowCount() + 1) + "_" + body.substr(at + 1, n),
           std::to_string(static_cast<int64_t>(bid)));
    at += 1 + n + 8;
  }
  PlaceThumb();
  Front();
}

void TMorv_OrgCompetePrice::CloseClick() {
  if (Morv_OrgCompetePrice1 == this) Morv_OrgCompetePrice1 = nullptr;
  FColumn1.clear();
  FColumn2.clear();
  DropWindow(this, TCloseModal::Always);
}

void TMorv_OrgCompetePrice::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 180, Top + 41, 0, kNewsYellow, 0, 400, 24, FTitle,
                               *qel_BackSurface, true);
  NewsText(Left + 80, Top + 90, kNewsYellow, NewsGbk("---------组织名称---------"));
  NewsText(Left + 312, Top + 90, kNewsYellow, NewsGbk("---------竞标价---------"));
}

void TMorv_OrgCompetePrice::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  PaintRows(handler, true);
  TMorv_TwoColumnList::PaintAndHitTest(handler);
}

// ------------------------------------------------------------- messages

namespace {

// The organisation's question to the leader, answered with request 137.
void NewsAskDiplomacy(const std::string& name, int32_t kind, const char* question) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(kind, name + NewsGbk(question), [](bool ok, int32_t tag) {
    if (qel_CommandForm) qel_CommandForm->AnswerOrgRequest(ok, tag);
  });
}

void NewsAnswerNotice(uint8_t sub, uint8_t answer, const std::string& name) {
  static constexpr const char* kOurs[4] = {"我方宣战", "我方求援", "我方谈和", "和我方结盟"};
  static constexpr const char* kTheirs[4] = {"宣战", "求援", "谈和", "结盟"};
  const std::string word = NewsGbk(answer == 1 ? "接受" : "不接受");
  const size_t k = static_cast<size_t>(sub - 4);
  const bool ours = qel_CommandForm && qel_CommandForm->FWarRequestFlag == 1;
  TellPlayer(ours ? name + word + NewsGbk(kOurs[k])
                  : NewsGbk("我方") + word + name + NewsGbk(kTheirs[k]));
}

void NewsOpen(const std::string& body) {
  // A second news message refills the open window rather than stacking a
  // new one over it.
  if (!Morv_OrgsNews1) {
    Morv_OrgsNews1 = new TMorv_OrgsNews();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_OrgsNews1);
  }
  Morv_OrgsNews1->ShowNews(body);
}

}  // namespace

void HandleOrgDiplomacy(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == 10) return NewsOpen(body.ReadRest());
  uint8_t answer = 0;
  if (sub >= 4 && sub <= 7) answer = body.ReadByte();
  const std::string name = body.ReadRest();
  if (qel_CommandForm) qel_CommandForm->FRequestingOrg = name;
  switch (sub) {
    case 1:
      NewsAskDiplomacy(name, 1, "向我方宣战，是否接受？");
      break;
    case 2:
      NewsAskDiplomacy(name, 2, "向我方求援，是否接受？");
      break;
    case 3:
      NewsAskDiplomacy(name, 3, "向我方谈和，是否接受？");
      break;
    case 8:
      NewsAskDiplomacy(name, 4, "向我方要求结盟，是否接受？");
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      NewsAnswerNotice(sub, answer, name);
      break;
    case 9:
      TellPlayer(name + NewsGbk("与") + NewsOwnOrgName() + NewsGbk("解除同盟"));
      break;
    default:
      return;
  }
  if (qel_CommandForm && qel_CommandForm->FWarRequestFlag == 1)
    qel_CommandForm->FWarRequestFlag = 2;
}

void HandleHqBidMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint8_t hq = body.ReadByte();
  // Only the eight sites are bid for: any other number is no bid message.
  if (!HqCityNames.HasPosition(hq)) {
    body.ReadRest();
    return;
  }
  const std::string city = HqCityNames.At(hq);
  switch (sub) {
    case 1:
      if (Morv_OrgCompetePrice1) {
        body.ReadRest();
        return;
      }
      Morv_OrgCompetePrice1 = new TMorv_OrgCompetePrice();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_OrgCompetePrice1);
      Morv_OrgCompetePrice1->ShowBids(hq, body.ReadRest());
      return;
    case 2: {
      const uint8_t result = body.ReadByte();
      const int64_t bid = body.ReadInt64();
      TellPlayer(NewsGbk("竞标「") + city + NewsGbk("」") + NewsGbk(result == 1 ? "成功" : "失败") +
                 NewsGbk("，目前最高标价：") + std::to_string(bid));
      return;
    }
    case 3:
      TellPlayer(NewsGbk("组织竞标「") + city + NewsGbk("」") + NewsGbk("被取代，退回标价钱：") +
                 std::to_string(body.ReadInt64()));
      return;
    default:
      body.ReadRest();
      return;
  }
}

void RegisterHqNewsWindows(TClientRegistry& registry) {
  registry.AddSubRoute(173, 1, 10, &HandleOrgDiplomacy, "HandleOrgDiplomacy");
  registry.AddSubRoute(180, 1, 3, &HandleHqBidMessage, "HandleHqBidMessage");
  registry.AddWindowClass("TMorv_OrgsNews", [] { return new TMorv_OrgsNews(); });
  registry.AddWindowClass("TMorv_OrgCompetePrice", [] { return new TMorv_OrgCompetePrice(); });
}

void FreeHqNewsWindows() {
  FreeMailWindowNow(std::exchange(Morv_OrgsNews1, nullptr));
  FreeMailWindowNow(std::exchange(Morv_OrgCompetePrice1, nullptr));
}
