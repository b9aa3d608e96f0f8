#include "windows/hud/info_form_parts.h"

#include <cmath>

#include "foundation/util/civil_date.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "windows/hud/random_path.h"
#include "windows/hud/small_buttons.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

std::string PartsGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// Status names of ids 1..27; 13 and 14 are worded with their counters.
constexpr const char* kStatusNames[28] = {
    "",         "醉",   "内伤",   "麻痹",       "走火入魔",   "中毒",     "封穴",
    "气血失调", "流血", "昏迷",   "混乱",       "玉蜂毒",     "生死符",   "",
    "",         "无力", "赤炼毒", "豹胎易筋丸", "七心海棠毒", "寒冰毒",   "情花毒",
    "冻伤",     "烧伤", "重创",   "呕血",       "血流不止",   "毒气攻心", "寒毒",
};

constexpr int32_t kPoison = 13, kItemPoison = 14;
constexpr int32_t kAntidote1 = 101, kAntidote2 = 102, kPregnant = 103, kPregnantSince = 104,
                  kPregnancyAllowed = 105;

}  // namespace

void TInfoPictures::Load() {
  Back = UiPicIndex("inf007");
  Bodies = {UiPicIndex("inf002"), UiPicIndex("inf001"), UiPicIndex("inf008"), UiPicIndex("inf003")};
  Creatures = {UiPicIndex("inf005"), UiPicIndex("inf004"), UiPicIndex("inf009"), UiPicIndex("inf006")};
}

int32_t InfoBodyLook(const Tqel_Role& role) {
  const auto& s = role.FStatus;
  const int32_t a = s[2] + s[3] + s[4] + s[6] + s[7] + s[8];
  int32_t b = s[5];
  for (int32_t i = 11; i <= 27; ++i) b += s[i];
  if (a != 0 && b == 0) return 0;
  if (b != 0) return 1;
  if (role.FCastrated == 1) return 2;
  return 3;
}

void InfoPortrait(int32_t figure, uint8_t faceByte, int32_t& group, int32_t& face) {
  group = 4;
  if (figure == 11 || figure == 138)
    face = 2;
  else if (figure == 12 || figure == 139)
    face = 4;
  else if (figure >= 13 && figure <= 18)
    face = figure - 2;
  else if (figure >= 140 && figure <= 145)
    face = figure - 129;
  else {
    group = 1;
    face = faceByte > 127 ? faceByte - 127 : faceByte;
  }
}

void PaintInfoFigure(const Tqel_Form& window, const TInfoPictures& pics, Tqel_RandomPath& path) {
  const int32_t x0 = window.Left, y0 = window.Top;
  DrawUiPic(pics.Back, x0, y0, true);
  if (qel_Role1 && qel_CachePicDB) {
    int32_t group = 1, face = 0;
    const Tqel_Man* own = OwnMan();
    InfoPortrait(own ? own->GetFigureKind() : 0, qel_Role1->FFace, group, face);
    DrawUiPic(qel_CachePicDB->PortraitPic(qel_Role1->FSex - 1, group, face), x0 + 103, y0 + 130,
              true);
  }
  path.Step();
  int32_t x = 0, y = 0;
  path.GetPosition(x, y);
  const int32_t look = qel_Role1 ? InfoBodyLook(*qel_Role1) : 3;
  DrawUiPic(pics.Bodies[static_cast<size_t>(look)], x0 + 86, y0 + 239, true);
  const int32_t frame = path.FFrame ? 12 : 0;
  DrawUiPicRect(pics.Creatures[static_cast<size_t>(look)], x0 + 80 + x, y0 + 233 + y,
                plat::Rect(frame, 0, frame + 12, 12), true);
}

void TInfoChrome::Build(Tqel_Form* window, TNotifyEvent prev, TNotifyEvent next,
                        TNotifyEvent close) {
  const auto arrow = [&](int32_t x, const char* picture, TNotifyEvent press) {
    auto* b = new Tqel_Button(window);
    b->SetBounds(x, 95, 36, 20);
    b->Picture = UiPicIndex(picture);
    b->Enabled = true;
    b->OnPress = std::move(press);
    return b;
  };
  Prev = arrow(267, "arr201", std::move(prev));
  Next = arrow(340, "arr202", std::move(next));
  Close = new Tqel_CloseButton(window);
  Close->SetBounds(432, 70, 16, 16);
  Close->Picture = UiPicIndex("cls002");
  Close->Enabled = true;
  Close->OnPress = std::move(close);
  Name = new Tqel_FixedLabel(window);
  Name->SetBounds(71, 202, 128, 15);
  Name->SetBackColor(0);
  Name->SetFontColor(kInfoValueInk);
  Name->SetCaption(PartsGbk("无名氏"));
  Name->SetAlignment(kAlignCentre);
}

void TInfoChrome::PlaceArrows(int32_t page, int32_t maxPage) {
  Prev->SetVisible(page != 0);
  Next->SetVisible(page != maxPage);
}

void SetUpInfoWindow(Tqel_Form& window, TInfoPictures& pics, Tqel_RandomPath& path,
                     std::vector<std::vector<Tqel_FixedLabel*>>& pages, size_t pageCount) {
  window.SetBounds(kInfoLeft, kInfoTop, kInfoWidth, kInfoHeight);
  window.SetBorderWidth(0);
  window.TopInset = 0;
  window.Enabled = true;
  pics.Load();
  path.FSpeed = kInfoCreatureSpeed;
  path.Start();
  pages.resize(pageCount);
}

void PaintInfoWindow(Tqel_Form& window, int32_t backPic, Tqel_MenuHandler& handler) {
  if (!window.Visible) return;
  window.Paint();
  if (qel_CachePicDB && qel_CachePicDB->IsOpaqueAt(backPic, handler.MouseX - window.Left,
                                                   handler.MouseY - window.Top))
    handler.Hovered = &window;
  window.Tqel_Form::PaintAndHitTest(handler);
}

void CancelBattleCommandOfHud() {
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle())
    qel_BattleRoleService->CancelCommand();
}

Tqel_FixedLabel* InfoLabel(Tqel_Form* window, std::vector<Tqel_FixedLabel*>& page, int32_t x,
                           int32_t y, int32_t width, const std::string& gbk, uint16_t ink,
                           uint8_t align) {
  auto* l = new Tqel_FixedLabel(window);
  l->SetBounds(x, y, width, 15);
  l->SetBackColor(0);
  l->SetFontColor(ink);
  l->SetCaption(gbk);
  l->SetAlignment(align);
  l->SetVisible(false);
  page.push_back(l);
  return l;
}

void ShowInfoPage(std::vector<std::vector<Tqel_FixedLabel*>>& pages, int32_t page) {
  for (size_t p = 0; p < pages.size(); ++p)
    for (Tqel_FixedLabel* l : pages[p]) l->SetVisible(static_cast<int32_t>(p) == page);
}

void TInfoIdentityPage::Build(Tqel_Form* window, std::vector<Tqel_FixedLabel*>& page) {
  InfoLabel(window, page, 217, 136, 32, PartsGbk("性别"), kInfoCaptionInk);
  Sex = InfoLabel(window, page, 257, 136, 16, PartsGbk("男"), kInfoValueInk);
  InfoLabel(window, page, 325, 136, 32, PartsGbk("生日"), kInfoCaptionInk);
  Birthday = InfoLabel(window, page, 365, 136, 64, PartsGbk("1月1日"), kInfoValueInk);
  InfoLabel(window, page, 217, 153, 32, PartsGbk("外号"), kInfoCaptionInk);
  Nickname = InfoLabel(window, page, 257, 153, 128, PartsGbk("无名"), kInfoValueInk);
  const char* captions[5] = {"精/精Max", "气/气Max", "神/神Max", "内力/内力Max", "负重/负重Max"};
  for (int32_t i = 0; i < 5; ++i) {
    InfoLabel(window, page, 217, 170 + 34 * i, i < 3 ? 64 : 128, PartsGbk(captions[i]),
              kInfoCaptionInk);
    Bars[static_cast<size_t>(i)] =
        InfoLabel(window, page, 247, 187 + 34 * i, 176, "1000000000/1000000000", kInfoValueInk);
  }
}

void TInfoIdentityPage::Fill(Tqel_Role& role, const std::string& nickname) {
  Sex->SetCaption(role.FSex == 1   ? PartsGbk("男")
                  : role.FSex == 2 ? PartsGbk("女")
                                   : std::string());
  const uint32_t birth = role.FBirthday[1];  // bytes 4 and 5: month and day
  Birthday->SetCaption(std::to_string(birth & 0xFF) + PartsGbk("月") +
                       std::to_string(birth >> 8 & 0xFF) + PartsGbk("日"));
  Nickname->SetCaption(nickname);
  const auto pair = [](int64_t a, int64_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
  };
  Bars[0]->SetCaption(pair(role.FJing, role.FJingMax));
  Bars[1]->SetCaption(pair(role.FQi, role.FQiMax));
  Bars[2]->SetCaption(pair(role.FShen, role.FShenMax));
  Bars[3]->SetCaption(pair(role.FInnerPower, role.FInnerPowerMax));
  // Both shown as 16-bit numbers; a limit past that range shows as 65535.
  const auto carried = static_cast<uint16_t>(role.GetCarriedWeight());
  uint16_t limit = 0xFFFF;
  try {
    limit = role.GetMaxLoad();
  } catch (const ERangeError&) {
  }
  role.FLoad = carried;
  Bars[4]->SetCaption(pair(carried, limit));
}

std::vector<int32_t> BuildStatusIds(const Tqel_Role& role, const std::string& antidote1,
                                    const std::string& antidote2) {
  std::vector<int32_t> ids;
  for (int32_t i = 1; i <= 27; ++i)
    if (i != kPoison && i != kItemPoison && role.FStatus[i] != 0) ids.push_back(i);
  if (role.FStatus[kItemPoison] != 0) ids.push_back(kItemPoison);
  if (role.FStatus[kPoison] != 0) ids.push_back(kPoison);
  if (!antidote1.empty()) ids.push_back(kAntidote1);
  if (!antidote2.empty()) ids.push_back(kAntidote2);
  if (role.FPregnancyDate != 0) {
    ids.push_back(kPregnant);
    ids.push_back(kPregnantSince);
  }
  if (role.FPregnancyAllowedDate != 0) ids.push_back(kPregnancyAllowed);
  return ids;
}

std::string StatusEntryText(int32_t id, const Tqel_Role& role, const std::string& antidote1,
                            const std::string& antidote2) {
  switch (id) {
    case kPoison:
      return PartsGbk("中毒程度 ") + std::to_string(role.FStatus[kPoison]);
    case kItemPoison:
      return PartsGbk("中了物品毒 ") + std::to_string(role.FStatus[kItemPoison]) + PartsGbk(" 单");
    case kAntidote1:
      return antidote1;
    case kAntidote2:
      return antidote2;
    case kPregnant:
      return PartsGbk("怀孕中");
    case kPregnantSince:
      // The start of the pregnancy: the due date is FPregnancyDate.
      return "(" + StatusDateText(role.FSectDate) + PartsGbk(",开始怀孕)");
    case kPregnancyAllowed:
      return PartsGbk("(可怀孕时间:") + StatusDateText(role.FPregnancyAllowedDate) + ")";
    default:
      return id >= 1 && id <= 27 ? PartsGbk(kStatusNames[id]) : std::string();
  }
}

std::string StatusDateText(double dateTime) {
  // Days 0 .. 2958465 are 1899-12-30 .. 9999-12-31.
  if (!std::isfinite(dateTime) || dateTime < 0 || dateTime >= 2958466) return std::string();
  const auto minutes = static_cast<int64_t>(std::floor(dateTime * 1440.0 + 1e-6));
  const int64_t dayCount = minutes / 1440;
  const int64_t minuteOfDay = minutes % 1440;
  const TCivilDate date = CivilDateOfDay(dayCount);
  const auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" +
         std::to_string(date.Day) + "," + two(minuteOfDay / 60) + ":" + two(minuteOfDay % 60);
}

std::string RankText(int32_t rank) {
  static const char* const kRanks[5] = {"无", "一阶", "二阶", "三阶", "四阶"};
  return PartsGbk(kRanks[rank >= 1 && rank <= 4 ? rank : 0]);
}

bool OrgTexts(uint16_t orgId, int32_t roleId, std::string& name, std::string& rank,
              std::string& title) {
  if (orgId == 0) {
    name = rank = title = NoneText();
    return true;
  }
  const int index = qel_Orgs ? qel_Orgs->IndexOfOrg(static_cast<int16_t>(orgId)) : -1;
  const Tqel_Organization* org = index >= 0 ? qel_Orgs->GetOrg(index) : nullptr;
  if (!org) return false;
  name = org->FName.Text();
  // The rank is kept as a signed byte.
  rank = RankText(static_cast<int8_t>(org->GetMemberPost(roleId)));
  title = org->GetPostTitle(roleId);
  if (title.empty()) title = NoneText();
  return true;
}

const std::string& NoneText() {
  static const std::string none = PartsGbk("无");
  return none;
}

const std::string& LifeSkillName(int32_t index) {
  static const std::array<std::string, 11> names = [] {
    const char* utf8[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                            "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
    std::array<std::string, 11> out;
    for (size_t i = 0; i < 11; ++i) out[i] = PartsGbk(utf8[i]);
    return out;
  }();
  static const std::string empty;
  return index >= 0 && index < 11 ? names[static_cast<size_t>(index)] : empty;
}
