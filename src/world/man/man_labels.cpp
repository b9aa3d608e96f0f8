// What floats over a man, drawn after the world: the state icon, the chat
// bubble and face, marks A and B, the emote, the fight mark and the label
// stack; and the two things drawn with his figure, mark C and the aura.
#include "world/man/man_labels.h"

#include <algorithm>
#include <array>

#include "foundation/tables/common_data.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

uint8_t qel_LowLabels = 0;

namespace {

constexpr uint16_t kRed = 0xF800, kWhite = 0xFFFF, kCyan = 0x07FF, kYellow = 0xFFE0;
constexpr uint16_t kGreen = 0x07E0, kGold = 0xFE04;
constexpr uint16_t kFirstFlagBack = 0xA815, kSecondFlagBack = 0x001F;

constexpr uint32_t kStateIconStep = 240;
constexpr uint32_t kFaceLength = 14999;
constexpr uint32_t kEmoteLength = 4000;
constexpr uint32_t kFightMarkLength = 8000;
constexpr uint32_t kMarkALength = 15000;
constexpr uint32_t kMarkBLength = 10000;
// The world's part of the screen above the control bar.
constexpr int32_t kWorldAreaWidth = 800, kWorldAreaHeight = 490;

constexpr const char* kTitleRows[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                        "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kTitleColumns[10] = {"新手", "初学者", "见习生", "学徒", "好手",
                                           "高手", "专家",   "名人",   "大师", "宗师"};
constexpr const char* kRankedTitles[3] = {"武林盟主", "武林霸主", "武林少主"};

// Where an organisation's emblems stand over a man by how many
// headquarters it holds (j): the line from the man's point, and each
// emblem's offset from it, the first drawn taking entry j. The short stack
// of a man in a coach has its own, for at most five.
struct EmblemLayout {
  std::array<int32_t, 9> Line;
  std::array<std::array<int32_t, 2>, 9> Offset;
  int Most;
};
constexpr EmblemLayout kEmblems{{0, -74, -92, -92, -110, -110, -128, -128, -146},
                                {{{0, 0},
                                  {-28, -78},
                                  {-5, -78},
                                  {14, -60},
                                  {-50, -60},
                                  {30, -42},
                                  {-71, -42},
                                  {49, -24},
                                  {-90, -24}}},
                                8};
constexpr EmblemLayout kCartEmblems{
    {0, -74, -92, -92, -110, -110, 0, 0, 0},
    {{{0, 0}, {-18, -78}, {-40, -60}, {4, -60}, {-56, -42}, {20, -42}, {0, 0}, {0, 0}, {0, 0}}},
    5};

uint8_t Option(int n) {
  return qel_MapViewOptions ? qel_MapViewOptions->OptionByte(n) : 0;
}


// Texts of the label stack, made GBK once.
struct LabelTexts {
  std::array<std::string, 11> Rows;
  std::array<std::string, 10> Columns;
  std::array<std::string, 3> Ranked;
  std::string SelfMadeFirst = plat::Utf8ToGbk("自创第一人");
  std::string WarGod = plat::Utf8ToGbk("战神");
  std::string TopOrg = plat::Utf8ToGbk("天下第一帮");
  std::string UnionFirst = plat::Utf8ToGbk("群雄之首");
  std::string FieldBefore = plat::Utf8ToGbk("第 ");
  std::string FieldAfter = plat::Utf8ToGbk(" 戰場");
  LabelTexts() {
    for (size_t i = 0; i < Rows.size(); ++i) Rows[i] = plat::Utf8ToGbk(kTitleRows[i]);
    for (size_t i = 0; i < Columns.size(); ++i) Columns[i] = plat::Utf8ToGbk(kTitleColumns[i]);
    for (size_t i = 0; i < Ranked.size(); ++i) Ranked[i] = plat::Utf8ToGbk(kRankedTitles[i]);
  }
};

const LabelTexts& Texts() {
  static const LabelTexts texts;
  return texts;
}

// The GM characters whose labels ask which battle field a fighting man is
// in: role ids 4..6, 90..400, 1020 and 1069.
bool IsBattleWatchGm(int32_t roleId) {
  return (roleId >= 4 && roleId <= 6) || (roleId >= 90 && roleId <= 400) || roleId == 1020 ||
         roleId == 1069;
}

// The fight state's icon.
constexpr int kFightingIcon = 2;

// The battle-field label: the battle controller keeps the fighting man last
// asked about; a man who fights and is not that one (nor the own man) is
// asked about now. A number known for him is drawn a line above L.
void AskBattleField(std::vector<TManLabelLine>& lines, const Tqel_Man& man, int32_t lx,
                    int32_t L) {
  if (!qel_BattleRoleService) return;
  TBattleRoleService& battle = *qel_BattleRoleService;
  if (StateIconKind(man) != kFightingIcon) {
    battle.SetWatchQueriedId(0);
    return;
  }
  const Tqel_Man* own = OwnMan();
  if (&man != own && man.FRoleID != battle.WatchQueriedId()) {
    battle.SetWatchQueriedId(man.FRoleID);
    if (qel_MsgSender) qel_MsgSender->SendBattleWatchRequest(2, static_cast<uint32_t>(man.FRoleID));
  }
  if (const int32_t field = battle.WatchBattleField(); field != 0)
    lines.push_back(TManLabelLine{Texts().FieldBefore + std::to_string(field) + Texts().FieldAfter,
                                  0, kYellow, 0, lx, L - 18});
}

TManPictures* Pictures() {
  return qel_Mans ? qel_Mans->FPictures.get() : nullptr;
}

void DrawTextAt(int32_t x, int32_t y, uint8_t style, uint16_t colour, uint16_t back, int32_t wrap,
                int32_t lineHeight, const std::string& text) {
  if (!qel_Chinese || !qel_BackSurface || text.empty()) return;
  qel_Chinese->DrawText(x, y, style, colour, back, wrap, lineHeight, text, *qel_BackSurface,
                        back == 0);
}

void DrawLines(const std::vector<TManLabelLine>& lines) {
  for (const TManLabelLine& line : lines)
    if (line.Picture >= 0)
      DrawUiPic(line.Picture, line.X, line.Y, true);
    else
      DrawTextAt(line.X, line.Y, line.Style, line.Colour, line.Back, 200, 15, line.Text);
}

// Frame k of a strip of w x h frames side by side.
plat::TRect StripFrame(int32_t k, int32_t w, int32_t h) {
  return plat::TRect{k * w, 0, k * w + w, h};
}

// The mark frame step shared by marks A and B: one frame each time the
// mark's delay has passed once more since it started.
void StepMarkFrame(Tqel_Man& man, int32_t lastFrame) {
  if (qel_NowTime - man.FMarkStart > static_cast<uint32_t>(man.FMarkFrameDelay) * man.FMarkTick) {
    ++man.FMarkTick;
    if (++man.FMarkFrame > lastFrame) man.FMarkFrame = 0;
  }
}

// The emblems of the headquarters the man's organisation holds, the last
// slot first; withTop adds the top slot's emblem after them. A man with no
// organisation holds none, and more emblems than the layout has places
// draw only those that have one.
void AddEmblems(std::vector<TManLabelLine>& lines, const EmblemLayout& layout, uint16_t orgId,
                bool withTop, int32_t x, int32_t y) {
  if (!qel_Orgs || orgId == 0) return;
  const auto id = static_cast<int16_t>(orgId);
  const auto& owners = qel_Orgs->FHqOwners;
  const bool top = withTop && qel_Orgs->FExtraOwner == id;
  int j = static_cast<int>(std::count(owners.begin(), owners.end(), id)) + (top ? 1 : 0);
  if (j == 0) return;
  const int32_t line = y + layout.Line[static_cast<size_t>(std::min(j, layout.Most))];
  auto put = [&](size_t slot) {
    if (j <= layout.Most) {
      const auto& at = layout.Offset[static_cast<size_t>(j)];
      TManLabelLine emblem;
      emblem.X = x + at[0];
      emblem.Y = line + at[1];
      emblem.Picture = qel_Orgs->FHqPictures[slot];
      if (emblem.Picture >= 0) lines.push_back(std::move(emblem));
    }
    --j;
  };
  for (size_t slot = owners.size(); slot-- > 0;)
    if (owners[slot] == id) put(slot);
  if (top) put(owners.size());
}

bool IsTopOrg(uint16_t orgId) {
  return orgId != 0 && qel_Orgs && qel_Orgs->FFirstOrg == orgId;
}

}  // namespace

uint16_t ManNameColour(const Tqel_Man& man) {
  if (man.FPkValue >= 1) return kRed;
  if (man.FGoodEvil >= 351) return kWhite;
  if (man.FGoodEvil < -350) return kCyan;
  return kYellow;
}

uint16_t ManBubbleNameColour(const Tqel_Man& man) {
  if (man.FPkValue > 0) return kRed;
  if (man.FGoodEvil > 0) return kWhite;
  if (man.FGoodEvil == 0) return kYellow;
  return kCyan;
}

std::string LifeSkillTitleText(int n) {
  if (n < 1 || n > 110) return std::string();
  return Texts().Rows[static_cast<size_t>((n - 1) / 10)] +
         Texts().Columns[static_cast<size_t>((n - 1) % 10)];
}

std::vector<TManLabelLine> BuildLabelLines(const Tqel_Man& man, int32_t sx, int32_t sy) {
  std::vector<TManLabelLine> lines;
  // Every drawn man builds his stack each frame: one block for the usual
  // few lines instead of growing it line by line.
  lines.reserve(8);
  const int32_t lx = sx - 40;
  int32_t L = qel_LowLabels ? sy - 20 : sy - 118;
  auto add = [&](std::string text, uint8_t style, uint16_t colour) {
    lines.push_back(TManLabelLine{std::move(text), style, colour, 0, lx, L});
    L += 18;
  };
  const Tqel_Player* player = man.Player();
  const uint16_t orgId = player ? player->FOrgId : 0;
  AddEmblems(lines, kEmblems, orgId, true, sx, sy);
  if (qel_Role1 && qel_Role1->FGmFlag != 0) {
    if (Option(kOptionNameLabels) == 0 && IsBattleWatchGm(qel_Role1->FRoleId))
      AskBattleField(lines, man, lx, L);
    add(std::to_string(man.FRoleID), 0, kYellow);
  }
  if (qel_Players) {
    if (qel_Players->FFirstSelfMadeMaster != 0 && qel_Players->FFirstSelfMadeMaster == man.FRoleID)
      add(Texts().SelfMadeFirst, 1, qel_Players->IsInMarkedList1(man.FRoleID) ? kCyan : kGold);
    for (size_t i = 0; i < 3; ++i)
      if (qel_Players->FRankHolders[i + 1] != 0 && qel_Players->FRankHolders[i + 1] == man.FRoleID)
        add(Texts().Ranked[i], 1, kGold);
    if (qel_Players->FWarGod != 0 && qel_Players->FWarGod == man.FRoleID)
      add(Texts().WarGod, 1, kGold);
  }
  if (IsTopOrg(orgId)) {
    const TManPictures* pictures = qel_Mans ? qel_Mans->FPictures.get() : nullptr;
    const int32_t banner = pictures ? pictures->TopOrgPic() : -1;
    if (banner < 0) {
      add(Texts().TopOrg, 1, kGold);
    } else {
      TManLabelLine line;
      line.X = lx;
      line.Y = L;
      line.Picture = banner;
      lines.push_back(std::move(line));
      L += 20;
    }
    add(player->FOrgName.Text(), 1, kRed);
  }
  const int32_t unionHolder = qel_UnionRankingService ? qel_UnionRankingService->HolderId() : 0;
  if (player && unionHolder != 0 && unionHolder == player->FRoleId)
    add(Texts().UnionFirst, 1, kYellow);
  if (player && player->FFactionId != 0) {
    std::string sect;
    if (player->FFactionId > 99) {
      // On the cross-server link the sect's name would come from the
      // stage's names by the man's home server number (1..200); the
      // protocol gives neither that number nor those names, so the sect
      // part stays empty there, as for a number outside 1..200.
      const bool crossLink = qel_Commute && qel_Commute->FCrossServer;
      sect = (crossLink ? std::string() : player->GetFactionName()) + " " +
             player->GetFactionTitle();
    } else if (player->FFactionId >= 10 && player->FFactionId <= 41) {
      sect = GetSectName(player->FFactionId);
    }
    if (qel_Factions) sect += qel_Factions->GetTitleName(man.FRoleID, player->FBodyFigure);
    if (!sect.empty()) add(sect, 0, kGreen);
  }
  if (orgId != 0 && !IsTopOrg(orgId)) add(player->FOrgName.Text(), 1, kRed);
  if (man.FTitle != 0 && Option(kOptionLifeSkillTitles) != 0) {
    const std::string title = LifeSkillTitleText(man.FTitle);
    if (!title.empty()) add(title, 0, kGold);
  }
  const uint16_t colour = ManNameColour(man);
  lines.push_back(TManLabelLine{man.GetNickname(), 0, colour, 0, lx, L});
  uint16_t back = 0;
  if (player && player->FNameColourA)
    back = kFirstFlagBack;
  else if (player && player->FNameColourB)
    back = kSecondFlagBack;
  lines.push_back(TManLabelLine{man.GetDisplayName(), 0, colour, back, lx, L + 18});
  // On the race map the racer's mount name and the own racer's speed bar
  // would follow; the race table the server fills gives each runner a
  // speed and a rank and no mount number, so the stack ends with the name.
  return lines;
}

void Tqel_Man::DrawLabels(int32_t viewX, int32_t viewY) {
  if (FHidden || StateIconKind(*this) == 10) return;
  const bool atSea = FBoatID != 0 && FOnBoat != 0;
  const int32_t sx = (atSea ? FBoatX : FX) - viewX, sy = (atSea ? FBoatY : FY) - viewY;
  DrawLines(BuildLabelLines(*this, sx, sy));
}

void Tqel_Man::DrawLabelsAtCart(int32_t viewX, int32_t viewY) {
  if (StateIconKind(*this) == 10) return;
  int32_t x = FX - 40, y = FY - 118;
  if (FCartID > 500) {
    x -= viewX;
    y -= viewY;
  }
  const Tqel_Player* player = Player();
  std::vector<TManLabelLine> emblems;
  AddEmblems(emblems, kCartEmblems, player ? player->FOrgId : 0, false, x + 40, y + 118);
  DrawLines(emblems);
  auto line = [&](const std::string& text, uint8_t style, uint16_t colour) {
    DrawTextAt(x, y, style, colour, 0, 200, 15, text);
    y += 18;
  };
  if (qel_Role1 && qel_Role1->FGmFlag != 0) line(std::to_string(FRoleID), 0, kYellow);
  if (player && player->FFactionId >= 10 && player->FFactionId <= 41)
    line(GetSectName(player->FFactionId), 0, kGreen);
  if (player && player->FOrgId != 0) line(player->FOrgName.Text(), 1, kRed);
  if (FTitle != 0 && Option(kOptionLifeSkillTitles) != 0)
    line(LifeSkillTitleText(FTitle), 0, kGold);
  const uint16_t colour = ManNameColour(*this);
  DrawTextAt(x, y, 0, colour, 0, 200, 15, GetNickname());
  DrawTextAt(x, y + 18, 0, colour, 0, 200, 15, GetName());
}

void Tqel_Man::DrawStateIcon(int32_t viewX, int32_t viewY) {
  int kind = StateIconKind(*this);
  if (FBoatID != 0) {
    if (kind == 2 && FBoatID != FRoleID) return;
    if (kind != 2 && kind != 4) return;
  }
  int32_t frames;
  switch (kind) {
    case 2:
      frames = 6;
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 11:
    case 15:
      frames = 3;
      break;
    case 13:
      frames = 2;
      break;
    default:
      return;  // no icon, and kinds past the pictures show nothing
  }
  const uint32_t now = qel_NowTime;
  if (now - FStateIconTime > kStateIconStep) {
    FStateIconTime = now;
    if (++FStateIconFrame >= frames) FStateIconFrame = 0;
  }
  if (FStateIconFrame >= frames) FStateIconFrame = 0;
  TManPictures* pictures = Pictures();
  const int32_t pic = pictures ? pictures->StateIconPic(kind) : -1;
  if (pic < 0 || !qel_CachePicDB || !qel_BackSurface) return;
  const plat::TRect src =
      kind == 2 ? StripFrame(FStateIconFrame, 80, 60) : StripFrame(FStateIconFrame, 64, 64);
  const uint8_t scene = CurrentSceneKind();
  int32_t sx = FX - viewX, sy = FY - viewY;
  plat::TRect dest;
  if (scene == 0) {
    if (FBoatID != 0 && FOnBoat != 0) {
      sx = FBoatX - viewX;
      sy = FBoatY - viewY - 20;
    }
    dest = kind == 2 ? plat::TRect{sx - 16, sy - 120, sx + 24, sy - 90}
                     : plat::TRect{sx - 16, sy - 120, sx + 16, sy - 88};
  } else if (scene == 1 || scene == 6 || scene == 8) {
    if (kind == 2)
      dest = plat::TRect{sx - 24, sy - 150, sx + 36, sy - 105};
    else if (kind == 11)
      dest = plat::TRect{sx - 16, sy - 150, sx + 16, sy - 118};
    else
      dest = plat::TRect{sx - 24, sy - 150, sx + 24, sy - 102};
  } else {
    return;
  }
  qel_CachePicDB->StretchPic(pic, *qel_BackSurface, dest, src, PicKeying::Transparent);
}

void Tqel_Man::DrawBubble(int32_t viewX, int32_t viewY) {
  if (StateIconKind(*this) == 10) return;
  // Riding a coach, the own role sees bubbles only in its inside view, where
  // a coach's inside has its own corner and a ferry's lies under the view.
  const int32_t ridden = CartOwnRiddenId();
  if (ridden != 0 && !CartRideViewOn()) return;
  if (ridden != 0 && ridden / 100 != 5 && ridden / 100 != 6) viewX = viewY = 0;
  // While the own role is aboard at sea the bubbles stand over the boat
  // positions.
  const bool ownAtSea = ridden == 0 && qel_Role1 && qel_Role1->FBoatId != 0 && qel_SeaService &&
                        qel_SeaService->SeaMode();
  if (!FBubbleText.empty()) {
    const int32_t bx = ownAtSea ? FBoatX : FX, by = ownAtSea ? FBoatY : FY;
    const int32_t px = bx + FBubbleDX - viewX, py = by + FBubbleDY - viewY;
    DrawTextAt(px + 10, py + 8, 0, ManBubbleNameColour(*this), 0, 128, 18, GetName());
    DrawTextAt(px + 6, py + 26, 0, kWhite, 0, 168, 18, FBubbleText);
  }
  const uint32_t now = qel_NowTime;
  if (FFaceRequest) {
    FFaceOn = true;
    FFaceTime = now;
    FFaceRequest = false;
  }
  if (!FFaceOn) return;
  if (now - FFaceTime > kFaceLength) {
    FFaceOn = false;
    return;
  }
  const int32_t pic = UiPicIndex("ptface1");
  const int32_t frame = static_cast<int32_t>((now - FFaceTime) / 200 % 4);
  DrawUiPicRect(pic, FX - viewX - 50, FY - viewY - 200, StripFrame(frame, 88, 88), true);
}

void Tqel_Man::DrawMarks(int32_t viewX, int32_t viewY) {
  const int32_t sx = FX - viewX, sy = FY - viewY;
  TManPictures* pictures = Pictures();
  if (FMarks & kMarkYear) {
    StepMarkFrame(*this, 14);
    if (qel_NowTime - FMarkStart < kMarkALength) {
      if (pictures)
        if (const Tqel_Mem8bit* pic = pictures->MarkA(FMarkStyle))
          DrawMarkFrame(*pic, sx - 50, sy - 100,
                        plat::TRect{0, FMarkFrame * 110, 100, FMarkFrame * 110 + 110});
    } else {
      FMarks = static_cast<uint8_t>(FMarks - kMarkYear);
    }
  }
  // A man on a boat flies over his boat position.
  if ((FMarks & kMarkPairFlight) && FFlying) {
    const int32_t fx = FOnBoat ? FBoatX - viewX : sx, fy = FOnBoat ? FBoatY - viewY : sy;
    DrawTextAt(fx - 50, fy, 0, ManNameColour(*this), 0, 200, 15, GetDisplayName());
  }
  if (FMarks & kMarkMartialArts) {
    const int32_t last = FMarkStyle == 3 ? 15 : FMarkStyle == 4 ? 13 : 9;
    StepMarkFrame(*this, last);
    if (qel_NowTime - FMarkStart < kMarkBLength) {
      const int32_t side = FMarkStyle == 3 ? 230 : FMarkStyle == 4 ? 200 : 150;
      int32_t dx = -75, dy = -110;
      if (FMarkStyle == 3) dx = -130, dy = -140;
      if (FMarkStyle == 4) dx = -100, dy = -120;
      if (pictures)
        if (const Tqel_Mem8bit* pic = pictures->MarkB(FMarkStyle))
          DrawMarkFrame(*pic, sx + dx, sy + dy,
                        plat::TRect{0, FMarkFrame * side, side, FMarkFrame * side + side});
    } else {
      FMarks = static_cast<uint8_t>(FMarks - kMarkMartialArts);
    }
  }
  // A man in a coach shows his emote only in the inside view, where a
  // coach's inside has its own corner.
  const bool rideView = CartRideViewOn();
  FEmoteOn = FEmoteOn && (FCartID == 0 || rideView);
  if (!FEmoteOn) return;
  const uint32_t since = qel_NowTime - FEmoteTime;
  if (since > kEmoteLength) {
    FEmoteOn = false;
    return;
  }
  if (StateIconKind(*this) == 10 || FEmoteFrames <= 0) return;
  const int32_t frame = static_cast<int32_t>(since / 120 % static_cast<uint32_t>(FEmoteFrames));
  const bool insideCoach = FCartID != 0 && FCartID <= 500 && rideView;
  DrawUiPicRect(FEmotePic, (insideCoach ? FX : sx) - 50, (insideCoach ? FY : sy) - 200,
                StripFrame(frame, 88, 88), true);
}

void Tqel_Man::DrawFightMark(int32_t viewX, int32_t viewY) {
  if (!FFightMarkOn) return;
  const uint32_t since = qel_NowTime - FFightMarkTime;
  if (since > kFightMarkLength) {
    FFightMarkOn = false;
    return;
  }
  if (StateIconKind(*this) == 10) return;
  const int32_t frame = static_cast<int32_t>(since / 120 % 6);
  DrawUiPicRect(FFightMarkPic, FX - viewX - 40, FY - viewY - 140, StripFrame(frame, 80, 40), true);
}

void Tqel_Man::DrawMarkFrame(const Tqel_MemSur& picture, int32_t x, int32_t y,
                             const plat::TRect& frame) {
  if (!qel_BackSurface || !picture.FPixels) return;
  // The frame as far as the picture holds it, then as far as the world's
  // area from the drawing point and the back surface reach.
  plat::TRect src;
  if (!plat::IntersectRect(src, frame, picture.Bounds())) return;
  x += src.Left - frame.Left;
  y += src.Top - frame.Top;
  const plat::TRect area{x, y, x + kWorldAreaWidth, y + kWorldAreaHeight};
  const plat::TRect screen{0, 0, qel_BackSurface->Width(), qel_BackSurface->Height()};
  plat::TRect dest{x, y, x + src.Right - src.Left, y + src.Bottom - src.Top};
  if (!plat::IntersectRect(dest, dest, area) || !plat::IntersectRect(dest, dest, screen)) return;
  const plat::TRect part{src.Left + dest.Left - x, src.Top + dest.Top - y,
                         src.Left + dest.Right - x, src.Top + dest.Bottom - y};
  plat::SurfaceLock lock = qel_BackSurface->Lock();
  BlitAdditive565(picture.FPixels, lock.Bits, part, dest.Left, dest.Top, 0, picture.FPitch,
                  lock.Pitch);
  qel_BackSurface->Unlock();
}

void Tqel_Man::DrawMarkC(int32_t viewX, int32_t viewY) {
  if (qel_NowTime - FMarkStart > static_cast<uint32_t>(FMarkFrameDelay)) {
    if (++FMarkFrame > 13) FMarkFrame = 0;
    FMarkStart = qel_NowTime;
  }
  const uint8_t scene = CurrentSceneKind();
  int32_t dy;
  if (scene == 0 || scene == 8)
    dy = -105;
  else if (scene == 1 || scene == 6)
    dy = -120;
  else
    return;
  TManPictures* pictures = Pictures();
  if (!pictures || !qel_FrameBuffer.FPixels) return;
  const Tqel_Mem8bit& pic = pictures->MarkC();
  if (!pic.FPixels) return;
  const plat::TRect frame{0, FMarkFrame * 150, 150, FMarkFrame * 150 + 150};
  plat::TRect src;
  if (!plat::IntersectRect(src, frame, pic.Bounds())) return;
  qel_FrameBuffer.DrawAdditiveRect(FX - viewX - 75 + src.Left - frame.Left,
                                   FY - viewY + dy + src.Top - frame.Top, pic, src, Keying::On);
}

void Tqel_Man::DrawFlightEffect(int32_t viewX, int32_t viewY) {
  const uint32_t now = qel_NowTime;
  if (now - FFlightFrameTime > FFlightFrameDelay) {
    if (++FFlightFrame > 14) FFlightFrame = 0;
    FFlightFrameTime = now;
  }
  const bool boat = FBoatID != 0;
  const int32_t px = boat ? FBoatX : FX, py = boat ? FBoatY : FY;
  if (FFlying && !FLanding) {
    const int64_t length = static_cast<int64_t>(FFlightSeconds) * 1000;
    const int64_t flown = static_cast<int64_t>(now - FFlightStart);
    // The last seconds are flown at full speed, then the way down starts.
    if (length < flown + 3500) FFlightSpeed = 255;
    if (length < flown) {
      FStartX = FTargetX = px;
      FStartY = py;
      FTargetY = py + FFlightHeight;
      FFlightSpeed = 100;
      FLanding = true;
      // The way down is a segment of its own, timed from now.
      FWalkClock = now;
    }
  }
  if (FLanding && py < FTargetY) FFlightHeight = FTargetY - py;
  if (FFlightEffect != 1 || !FFlying) return;
  TManPictures* pictures = Pictures();
  if (!pictures || !qel_FrameBuffer.FPixels) return;
  // Frames of 180 x 180 px stacked downward, around the flight's anchor.
  auto heart = [&](int n, int32_t x, int32_t y) {
    const Tqel_Mem8bit& pic = pictures->FlightPicture(n);
    if (!pic.FPixels) return;
    const plat::TRect frame{0, FFlightFrame * 180, 180, FFlightFrame * 180 + 180};
    plat::TRect src;
    if (!plat::IntersectRect(src, frame, pic.Bounds())) return;
    qel_FrameBuffer.DrawAdditiveRect(x + src.Left - frame.Left, y + src.Top - frame.Top, pic, src,
                                     Keying::On);
  };
  heart(1, FAnchorX - viewX - 120, py - viewY - 145);
  heart(2, FAnchorX - viewX - 120, FAnchorY - viewY - 100);
}

void Tqel_Man::DrawAura(int32_t viewX, int32_t viewY) {
  TManPictures* pictures = Pictures();
  const Tqel_PlainPic* halo = pictures ? pictures->AuraPicture(FAura, FFrame) : nullptr;
  if (!halo || !qel_LightMap.FPixels) return;
  const int32_t left = FX - viewX - halo->FWidth / 2, top = FY - viewY - halo->FHeight / 2;
  const plat::TRect frame{left, top, left + halo->FWidth, top + halo->FHeight};
  plat::TRect dest;
  if (!plat::IntersectRect(dest, frame,
                           plat::TRect{0, 0, qel_LightMap.FWidth, qel_LightMap.FHeight}))
    return;
  const plat::TRect src{dest.Left - left, dest.Top - top, dest.Right - left, dest.Bottom - top};
  BlitMax16(halo->FPixels, qel_LightMap.FPixels, src, dest.Left, dest.Top, halo->FPitch,
            qel_LightMap.FPitch);
}
