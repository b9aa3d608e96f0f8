#include "features/tablegames/hobb/poker.h"

#include <algorithm>

#include "features/tablegames/table_common.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "world/role/role.h"

using namespace tablegames;

namespace {

constexpr uint8_t kCardSeenSub = 0xBD, kCardPlaySub = 0xBE, kCardAfterSub = 0xBF,
                  kCardEmoteSub = 0xC0, kCardListSub = 0x16;
constexpr uint32_t kCardCutCardMs = 3000, kCardLargePlayMs = 1000, kPokerHintRestMs = 400;
constexpr int32_t kPokerSeatPos[5][2] = {{0, 0}, {83, 383}, {453, 320}, {381, 11}, {9, 39}};
constexpr int32_t kPlaySpot[5][2] = {{0, 0}, {267, 254}, {391, 196}, {267, 108}, {144, 196}};
constexpr int32_t kPokerArrowOffset[5][2] = {{0, 0}, {15, -40}, {-40, 40}, {15, 90}, {71, 40}};
constexpr int32_t kPokerMarkOffset[5][2] = {{0, 0}, {155, -10}, {-10, -155}, {-155, 10}, {10, 155}};
// The sheet's row of each suit (clubs are the third row).
constexpr int32_t kCardSuitRow[5] = {0, 2, 0, 1, 3};
// The banners slide this many pixels left each time they are animated
// (once a frame), whatever their frame interval.
constexpr int32_t kCardBannerStep = 3;

std::string PokerSimplified(const std::string& name) {
  return IsSimplifiedChinese(false) ? name + "s" : name;
}

int32_t PlayOffset(uint8_t n, bool large) {
  if (n == 1) return large ? 68 : 34;
  if (n == 2) return large ? 82 : 41;
  return large ? 124 : 62;
}

}  // namespace

THobb_Poker* RunningPoker() {
  return RunningGame<THobb_Poker>();
}

THobb_Poker::THobb_Poker() : FArchive(OpenArchiveIfPresent(hobb::kHobbArchive)) {
  Tqel_MrgFile* a = FArchive.get();
  FBack = hobb::HobbPicture(a, "F_back");
  FDesk = hobb::HobbPicture(a, "F_Desk");
  FHead = hobb::HobbPicture(a, "F_Head");
  FPoker = hobb::HobbPicture(a, "F_poker");
  FBPoker = hobb::HobbPicture(a, "F_Bpoker");
  FPorkU = hobb::HobbPicture(a, "F_porkU");
  FPorkL = hobb::HobbPicture(a, "F_porkL");
  FPorkR = hobb::HobbPicture(a, "F_porkR");
  for (int32_t p = 1; p <= 18; ++p)
    FPortraits[static_cast<size_t>(p)] = hobb::HobbPicture(a, hobb::PortraitName(p));

  FWash = hobb::HobbAnimation(a, "A_PWash", 12, THobbAniMode::Once);
  FWash->OnEnd = [this] { WashDone(); };
  for (int s = 1; s <= 4; ++s)
    FArrows[static_cast<size_t>(s)] =
        hobb::HobbAnimation(a, "A_Arr" + std::to_string(s), 8, THobbAniMode::Loop);
  FWinMark = hobb::HobbAnimation(a, PokerSimplified("A_win"), 4, THobbAniMode::Loop);
  FBanners[0] = hobb::HobbAnimation(a, PokerSimplified("A_four"), 8, THobbAniMode::Loop);
  FBanners[1] = hobb::HobbAnimation(a, PokerSimplified("A_four2"), 53, THobbAniMode::Loop);
  FBanners[2] = hobb::HobbAnimation(a, PokerSimplified("A_same"), 8, THobbAniMode::Loop);
  FBanners[3] = hobb::HobbAnimation(a, PokerSimplified("A_same2"), 53, THobbAniMode::Loop);

  FConfirm = std::make_unique<THobb_MsgForm>();
  FConfirm->SetBounds(FX + 174, FY + 198, 186, 90);
  FConfirm->FBack = hobb::HobbPicture(a, "F_Confirm");
  FConfirm->MakeButton(FConfirm->FButton1, a, "Btn_LYes", FX + 189, FY + 230, 70, 34,
                       TSGameBtnMode::Toggle, [this] { ConfirmLeave(); });
  FConfirm->MakeButton(FConfirm->FButton2, a, "Btn_LNO", FX + 275, FY + 230, 70, 34,
                       TSGameBtnMode::Toggle, [this] { HideConfirm(); });
  FScore = std::make_unique<THobb_PScoreForm>(a);
  FScore->SetBounds(FX + 82, FY + 108, 370, 270);
  FScore->CreateButtons(
      a, [this] { ScorePlayAgain(); }, [this] { ScoreLeave(); });
  FFeeling = std::make_unique<THobb_Feeling>(a, 1);
  FFeeling->CreateButtons(a, FX + 416, FY + 419);
  FFeeling->OnEmote = [this](int32_t e) { SendEmote(e); };
  FCountdown = std::make_unique<THobb_Num>(a, 0);
  FCountdown->SetBounds(FX + 267, FY + 243, 55, 55);
  FCountdown->OnExpire = [this] { TurnExpired(); };

  const auto button = [&](std::unique_ptr<TB_SGameBtn>& b, const std::string& name, int32_t x,
                          void (THobb_Poker::*click)()) {
    b = std::make_unique<TB_SGameBtn>(a, name);
    b->SetBounds(FX + x, FY + 438, 55, 34);
    b->Mode = TSGameBtnMode::Push;
    b->OnClick = [this, click](int32_t, int32_t) { (this->*click)(); };
  };
  button(FPlayBtn, PokerSimplified("Btn_pork"), 164, &THobb_Poker::PlaySelected);
  button(FPassBtn, "Btn_pass", 224, &THobb_Poker::Pass);
  button(FReselectBtn, PokerSimplified("Btn_reselect"), 284, &THobb_Poker::ClearSelection);
  button(FLeaveBtn, PokerSimplified("Btn_PLeave"), 344, &THobb_Poker::LeaveClicked);
  if (qel_SceneCtrl) FTableNo = static_cast<uint8_t>(qel_SceneCtrl->FTableNo);
  LayoutHands();
  Reset();
}

THobb_Poker::~THobb_Poker() = default;

void THobb_Poker::Send(uint8_t sub, const std::string& payload) {
  SendTable(sub, std::string(1, static_cast<char>(FTableNo)) + payload);
}

THobb_Poker::TXY THobb_Poker::SeatPoint(int seat) const {
  return {FX + kPokerSeatPos[seat][0], FY + kPokerSeatPos[seat][1]};
}

int32_t THobb_Poker::SeatOfPlayer(int32_t id) const {
  for (int s = 1; s <= 4; ++s)
    if (FSeats[static_cast<size_t>(s)].Id == id) return s;
  return -1;
}

void THobb_Poker::LayoutHands() {
  for (int s = 1; s <= 4; ++s) {
    THobb_PokerMan& m = FSeats[static_cast<size_t>(s)];
    const TXY p = SeatPoint(s);
    m.PortraitRect = plat::Rect(p.X + 5, p.Y + 26, p.X + 65, p.Y + 86);
    m.PlateRect = plat::Rect(p.X, p.Y, p.X + 40, p.Y + 25);
    for (int j = 1; j <= 13; ++j) {
      int32_t x = 0, y = 0;
      switch (s) {
        case 1:
          x = p.X + 60 + 15 * j, y = p.Y - 33;
          break;
        case 2:
          x = p.X - 14, y = p.Y - 56 - 12 * j;
          break;
        case 3:
          x = p.X - 71 - 15 * j, y = p.Y + 3;
          break;
        default:
          x = p.X, y = p.Y + 88 + 12 * j;
          break;
      }
      m.CardRects[static_cast<size_t>(j - 1)] = plat::Rect(x, y, x + 16, y + 90);
    }
  }
}

void THobb_Poker::Reset() {
  FDealLeft = 52;
  FState = 0;
  FDealPending = true;
  FTableKind = FTableValue = FTableSuit = 0;
  FLastPlayer = 0;
  if (FTurnSeat >= 1 && FTurnSeat <= 4) FArrows[static_cast<size_t>(FTurnSeat)]->Running = false;
  FTurnSeat = 0;
  FWinMark->Running = false;
  FMyTurn = false;
  for (THobb_PokerMan& m : FSeats) {
    m.Cards = {};
    m.Selected = {};
    m.LastPlay = {};
    m.LastCount = 0;
    m.CardsLeft = 13;
  }
}

// --- messages

void THobb_Poker::HandleSeats(TNetMsgReader& body) {
  FDealSeat = 1;
  const int32_t own = OwnRoleId();
  bool any = false;
  while (body.Remaining() >= 26) {
    std::array<int32_t, 4> ids{};
    for (int32_t& id : ids) id = body.ReadInt32();
    const auto at = std::find(ids.begin(), ids.end(), own);
    const size_t k = at == ids.end() ? 0 : static_cast<size_t>(at - ids.begin());
    for (size_t s = 1; s <= 4; ++s) FSeats[s].Id = ids[(k + s - 1) % 4];
    if (own == 0 || at == ids.end()) FSeats[1].Id = 0;
    FTurnTime = body.ReadInt32();
    FCurrency = body.ReadByte();
    FStake = body.ReadInt32();
    FTableNo = body.ReadByte();
    any = true;
  }
  if (!any) return;
  for (size_t s = 1; s <= 4; ++s) {
    THobb_PokerMan& m = FSeats[s];
    if (!PlayerKnown(m.Id)) break;
    m.Portrait = hobb::PortraitOfFigure(PlayerFace(m.Id));
    m.Name = PlayerName(m.Id);
  }
}

void THobb_Poker::HandleTableState(TNetMsgReader& body) {
  if (body.AtEnd()) return;
  switch (body.ReadByte()) {
    case 1:
      Reset();
      FState = 1;
      if (!FWash->Running) FWash->Start(FX + 82, FY + 108, 150, 0);
      break;
    case 2:
      FState = 3;
      break;
    case 3:
      if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
      SendTable(kCardListSub, std::string{5, 0});
      break;
    default:
      break;
  }
}

void THobb_Poker::HandleChips(TNetMsgReader& body) {
  while (body.Remaining() >= 8) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    const int32_t amount = body.ReadInt32();
    if (seat > 0) FSeats[static_cast<size_t>(seat)].Chips = std::to_string(amount);
  }
}

void THobb_Poker::HandleDeal(TNetMsgReader& body) {
  // A deal without its whole hand is no deal.
  if (body.Remaining() < 14) return;
  FWash->Running = false;
  const uint8_t cut = body.ReadByte();
  FCutCard = hobb::IsCardCode(cut) ? cut : 0;
  if (FCutCard != 0) FDealSeat = ((FDealSeat + ((FCutCard - 1) % 13) % 4) - 1) % 4 + 1;
  std::array<uint8_t, 13> hand{};
  uint8_t n = 0;
  for (size_t i = 0; i < 13; ++i) {
    const uint8_t c = body.ReadByte();
    if (hobb::IsCardCode(c)) hand[n++] = c;
  }
  hobb::SortHand(hand);
  THobb_PokerMan& own = FSeats[1];
  own.Cards = hand;
  own.Selected = {};
  own.CardsLeft = n;
  FState = 5;
  FStateTime = qel_NowTime;
}

void THobb_Poker::HandleTurn(TNetMsgReader& body) {
  while (body.Remaining() >= 4) {
    const int32_t id = body.ReadInt32();
    const int32_t seat = SeatOfPlayer(id);
    if (seat < 0) continue;
    if (FTurnSeat >= 1 && FTurnSeat <= 4) FArrows[static_cast<size_t>(FTurnSeat)]->Running = false;
    FTurnSeat = seat;
    const TXY p = SeatPoint(seat);
    FArrows[static_cast<size_t>(seat)]->Start(p.X + kPokerArrowOffset[seat][0],
                                              p.Y + kPokerArrowOffset[seat][1], 100, 0);
    FMyTurn = seat == 1;
    if (FMyTurn) {
      if (FLastPlayer == OwnRoleId()) FTableKind = 0;
      if (!FCountdown->FRunning) FCountdown->Start(FTurnTime);
    }
  }
}

void THobb_Poker::HandleWin(TNetMsgReader& body) {
  if (body.Remaining() < 4) return;
  const std::string rest = body.ReadRest();
  TNetMsgReader head(rest);
  const int32_t seat = SeatOfPlayer(head.ReadInt32());
  if (seat > 0) {
    FDealSeat = seat;
    const TXY p = SeatPoint(seat);
    FWinMark->Start(p.X + kPokerMarkOffset[seat][0], p.Y + kPokerMarkOffset[seat][1], 200, 0);
  }
  FState = 4;
  TNetMsgReader whole(rest);
  FScore->ShowResult(whole);
  FMyTurn = false;
  FCountdown->FRunning = false;
}

void THobb_Poker::StartBanner(size_t which, int32_t x, int32_t y, uint32_t interval, int32_t endX) {
  FBanners[which]->Start(x, y, interval, 0);
  FBannerEnd[which] = endX;
}

void THobb_Poker::HandlePlay(TNetMsgReader& body) {
  if (body.Remaining() < 5) return;
  const int32_t id = body.ReadInt32();
  const int32_t seat = SeatOfPlayer(id);
  if (seat < 0) return;
  const uint8_t kind = body.ReadByte();
  THobb_PokerMan& m = FSeats[static_cast<size_t>(seat)];
  if (kind == hobb::kPassKind) {
    if (seat == 1) FCountdown->FRunning = false;
    m.LastPlay = {};
    m.LastCount = 0;
    Send(kCardPlaySub, std::string(1, 4));
    FFeeling->ShowEmote(seat, 9);
    return;
  }
  if (body.Remaining() < 3) return;
  if (seat == 1) FCountdown->FRunning = false;
  const uint8_t variant = body.ReadByte();
  FLastPlayer = id;
  FTableKind = kind;
  if (kind == hobb::kFourOfAKind || kind == hobb::kStraightFlush) {
    const size_t base = kind == hobb::kFourOfAKind ? 0 : 2;
    if (variant != 0)
      StartBanner(base, FX + 329, 132, 100, FX + 59);
    else
      StartBanner(base + 1, FX + 269, 120, 20, FX - 31);
  }
  FTableValue = body.ReadByte();
  FTableSuit = body.ReadByte();
  m.LastPlay = {};
  m.LastCount = 0;
  while (!body.AtEnd() && m.LastCount < 5) {
    const uint8_t c = body.ReadByte();
    if (!hobb::IsCardCode(c)) continue;
    m.LastPlay[m.LastCount++] = c;
  }
  if (seat == 1) {
    for (uint8_t i = 0; i < m.LastCount; ++i) {
      const auto it = std::find(m.Cards.begin(), m.Cards.end(), m.LastPlay[i]);
      if (it == m.Cards.end()) continue;
      const size_t at = static_cast<size_t>(it - m.Cards.begin());
      for (size_t j = at; j + 1 < m.Cards.size(); ++j) {
        m.Cards[j] = m.Cards[j + 1];
        m.Selected[j] = m.Selected[j + 1];
      }
      m.Cards[12] = 0;
      m.Selected[12] = false;
    }
  }
  m.CardsLeft = static_cast<uint8_t>(m.CardsLeft > m.LastCount ? m.CardsLeft - m.LastCount : 0);
  FShowPlayed = true;
  FPlayedSeat = seat;
  FStateTime = qel_NowTime;
  const bool emptied =
      seat == 1 && std::all_of(m.Cards.begin(), m.Cards.end(), [](uint8_t c) { return c == 0; });
  Send(kCardPlaySub, std::string(1, emptied ? 5 : 4));
}

void THobb_Poker::HandleEmote(TNetMsgReader& body) {
  while (body.Remaining() >= 5) {
    const int32_t seat = SeatOfPlayer(body.ReadInt32());
    const uint8_t emote = body.ReadByte();
    if (seat == 1) return;
    if (seat > 1) FFeeling->ShowEmote(seat, emote);
  }
}

void THobb_Poker::HandleEndMessage(TNetMsgReader& body) {
  if (body.Remaining() < 6) return;
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t reason = body.ReadByte();
  const int32_t seat = SeatOfPlayer(id);
  std::string text = seat > 0 ? FSeats[static_cast<size_t>(seat)].Name : PlayerName(id);
  if (reason == 1) text += Gbk("筹码不足，无法进行游戏...");
  if (reason == 2) text += Gbk("离开游戏");
  PostNotice(text);
}

// --- the player's actions

void THobb_Poker::PlaySelected() {
  if (!FMyTurn) return;
  const THobb_PokerMan& own = FSeats[1];
  const hobb::TSelectionCheck check =
      hobb::CheckSelection(own.Cards, own.Selected, FTableKind, FTableValue, FTableSuit);
  switch (check.Verdict) {
    case hobb::TSelectionVerdict::BadGroup:
      PostNotice(Gbk("错误牌组"));
      ClearSelection();
      return;
    case hobb::TSelectionVerdict::ThreeFirst:
      PostNotice(Gbk("要先出梅花3"));
      ClearSelection();
      return;
    case hobb::TSelectionVerdict::Refused:
    case hobb::TSelectionVerdict::Play:
      if (PlayCards(check.Codes)) ClearSelection();
      return;
    default:
      return;
  }
}

bool THobb_Poker::PlayCards(const std::vector<uint8_t>& cards) {
  const hobb::TCardPlay play = hobb::ClassifyCards(cards);
  if (play.Kind == 0 || !hobb::BeatsTable(play, FTableKind, FTableValue, FTableSuit)) return false;
  std::string payload{1, static_cast<char>(play.Kind)};
  for (uint8_t c : cards) payload += static_cast<char>(c);
  Send(kCardPlaySub, payload);
  return true;
}

void THobb_Poker::Pass() {
  Send(kCardPlaySub, std::string(1, 2));
}

void THobb_Poker::ClearSelection() {
  FSeats[1].Selected = {};
}

void THobb_Poker::TurnExpired() {
  if (!FMyTurn) return;
  if (FLastPlayer != 0 && FLastPlayer != OwnRoleId()) {
    Pass();
    return;
  }
  const uint8_t card = hobb::LowestCard(FSeats[1].Cards);
  if (card != 0) Send(kCardPlaySub, std::string{1, 1, static_cast<char>(card)});
}

void THobb_Poker::LeaveClicked() {
  FConfirm->Show();
  PostNotice(Gbk("现在离开会损失") + std::to_string(13LL * FStake) + Gbk("两"));
}

void THobb_Poker::ConfirmLeave() {
  Send(kCardPlaySub, std::string(1, 3));
  SendTable(kCardListSub, std::string{5, 0});
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

void THobb_Poker::HideConfirm() {
  FConfirm->FVisible = false;
}

void THobb_Poker::SendEmote(int32_t emote) {
  Send(kCardEmoteSub, std::string(1, static_cast<char>(emote)));
  FFeeling->ShowEmote(1, emote);
}

void THobb_Poker::WashDone() {
  Send(kCardSeenSub, std::string(1, 1));
}

void THobb_Poker::DealDone() {
  Send(kCardSeenSub, std::string(1, 2));
  FDealPending = false;
}

void THobb_Poker::ScorePlayAgain() {
  Send(kCardAfterSub, std::string(1, 2));
  FScore->FVisible = false;
}

void THobb_Poker::ScoreLeave() {
  Send(kCardAfterSub, std::string(1, 1));
  SendTable(kCardListSub, std::string{5, 0});
  FScore->FVisible = false;
  // The game and its form are freed once the running call returns.
  if (qel_SceneCtrl) qel_SceneCtrl->EndMiniGame();
}

// --- the frame

void THobb_Poker::Tick() {
  // The scene's tick and the draw both step the table, so the deal takes
  // two of its 52 steps a 20 ms frame; its pace follows the frame rate.
  switch (FState) {
    case 1:
      FWash->Step();
      break;
    case 2:
      if (FDealLeft > 0) --FDealLeft;
      if (FDealLeft == 0 && FDealPending) DealDone();
      break;
    case 3:
      FCountdown->Tick();
      break;
    case 4:
      FScore->Tick();
      break;
    case 5:
      if (qel_NowTime - FStateTime > kCardCutCardMs) FState = 2;
      break;
    default:
      break;
  }
}

plat::TRect THobb_Poker::SmallCell(uint8_t code) const {
  const int32_t col = hobb::CardRank(code) - 1, row = kCardSuitRow[hobb::CardSuit(code)];
  return plat::Rect(68 * col, 90 * row, 68 * col + 68, 90 * row + 90);
}

void THobb_Poker::DrawCard(uint8_t code, int32_t x, int32_t y, bool big) {
  if (!hobb::IsCardCode(code)) return;
  const plat::TRect r = SmallCell(code);
  if (big)
    hobb::DrawHobbPart(FBPoker.get(), x, y,
                       plat::Rect(2 * r.Left, 2 * r.Top, 2 * r.Right, 2 * r.Bottom));
  else
    hobb::DrawHobbPart(FPoker.get(), x, y, r);
}

void THobb_Poker::DrawBacks(int seat, int32_t x, int32_t y) {
  const Tqel_Mem8bit* back = seat == 2 ? FPorkR.get() : seat == 4 ? FPorkL.get() : FPorkU.get();
  hobb::DrawHobbPicture(back, x, y);
}

void THobb_Poker::DrawDeal() {
  for (int32_t k = 0; k < FDealLeft; ++k)
    hobb::DrawHobbPicture(FPorkU.get(), FX + 233, FY + 198 - k / 13);
  const int32_t dealt = 52 - FDealLeft;
  for (int32_t i = 1; i <= dealt; ++i) {
    const int seat = (FDealSeat - 1 + (i - 1)) % 4 + 1;
    const int32_t slots = (i - 1) / 4 + 1;
    const Tqel_Mem8bit* back = seat == 2 ? FPorkL.get() : seat == 4 ? FPorkR.get() : FPorkU.get();
    const auto& rects = FSeats[static_cast<size_t>(seat)].CardRects;
    for (int32_t j = 0; j < slots && j < 13; ++j)
      hobb::DrawHobbPicture(back, rects[static_cast<size_t>(j)].Left,
                            rects[static_cast<size_t>(j)].Top);
  }
}

void THobb_Poker::DrawPlays(bool large) {
  for (int s = 1; s <= 4; ++s) {
    const THobb_PokerMan& m = FSeats[static_cast<size_t>(s)];
    const bool isLarge = FShowPlayed && s == FPlayedSeat;
    if (large != isLarge) continue;
    const int32_t d = PlayOffset(m.LastCount, large);
    for (uint8_t k = 1; k <= m.LastCount; ++k) {
      if (large)
        DrawCard(m.LastPlay[k - 1], FX + kPlaySpot[s][0] - d - 28 + 28 * k, kPlaySpot[s][1] - 50,
                 true);
      else
        DrawCard(m.LastPlay[k - 1], FX + kPlaySpot[s][0] - d - 14 + 14 * k, kPlaySpot[s][1], false);
    }
  }
  if (large && qel_NowTime - FStateTime > kCardLargePlayMs) FShowPlayed = false;
}

void THobb_Poker::Draw() {
  Tick();
  if (!qel_MenuHandler) return;
  Tqel_MenuHandler& h = *qel_MenuHandler;
  hobb::DrawHobbPicture(FBack.get(), FX, FY);
  hobb::DrawHobbPicture(FDesk.get(), FX + 82, FY + 108);
  for (int s = 1; s <= 4; ++s) {
    const THobb_PokerMan& m = FSeats[static_cast<size_t>(s)];
    const TXY p = SeatPoint(s);
    hobb::DrawHobbPicture(FHead.get(), p.X, p.Y);
    if (m.Portrait >= 1 && m.Portrait <= 18)
      hobb::DrawHobbPicture(FPortraits[static_cast<size_t>(m.Portrait)].get(), m.PortraitRect.Left,
                            m.PortraitRect.Top);
  }
  switch (FState) {
    case 1:
      for (int32_t k = 0; k < 4; ++k) hobb::DrawHobbPicture(FPorkU.get(), FX + 233, FY + 197 - k);
      break;
    case 2:
      DrawDeal();
      break;
    case 3:
    case 4: {
      for (int s = 2; s <= 4; ++s) {
        const THobb_PokerMan& m = FSeats[static_cast<size_t>(s)];
        for (uint8_t j = 0; j < m.CardsLeft && j < 13; ++j)
          DrawBacks(s, m.CardRects[j].Left, m.CardRects[j].Top);
      }
      if (FState == 3) DrawPlays(false);
      const THobb_PokerMan& own = FSeats[1];
      for (size_t j = 0; j < 13; ++j)
        if (own.Cards[j] != 0)
          DrawCard(own.Cards[j], own.CardRects[j].Left,
                   own.CardRects[j].Top - (own.Selected[j] ? 10 : 0), false);
      if (FState == 3 && FShowPlayed) DrawPlays(true);
      break;
    }
    case 5:
      for (int32_t k = 0; k < 3; ++k) hobb::DrawHobbPicture(FPorkU.get(), FX + 233, FY + 197 - k);
      DrawCard(static_cast<uint8_t>(FCutCard), FX + 233, FY + 194, false);
      break;
    default:
      break;
  }
  if (qel_NowTime - h.LastMoveTick > kPokerHintRestMs)
    for (int s = 1; s <= 4; ++s) {
      const THobb_PokerMan& m = FSeats[static_cast<size_t>(s)];
      // The box stands on the rectangle's corner; its text starts 2 pixels in.
      if (m.PortraitHover) hobb::DrawHobbHint(m.PortraitRect.Left, m.PortraitRect.Top, m.Name);
      if (m.PlateHover && (FCurrency == 1 || FCurrency == 2))
        hobb::DrawHobbHint(m.PlateRect.Left, m.PlateRect.Top, CoinName(FCurrency) + ":" + m.Chips);
    }
  // The trick state for a debugging role: a kind or suit the server names
  // outside the tables shows as "?".
  if (qel_Role1 && qel_Role1->FGmFlag != 0 && qel_Chinese) {
    const std::string lines[3] = {Gbk(hobb::CardKindName(FTableKind)), std::to_string(FTableValue),
                                  Gbk(hobb::CardSuitName(FTableSuit))};
    for (int i = 0; i < 3; ++i)
      qel_Chinese->DrawTextToPic(20, 180 + 20 * i, 1, 0xFFFF, 0, 200, 16, lines[i], qel_FrameBuffer,
                                 true);
  }
  FWash->Animate();
  FPlayBtn->PaintAndHitTest(h);
  FPassBtn->PaintAndHitTest(h);
  FReselectBtn->PaintAndHitTest(h);
  FLeaveBtn->PaintAndHitTest(h);
  for (int s = 1; s <= 4; ++s) FArrows[static_cast<size_t>(s)]->Animate();
  FCountdown->PaintAndHitTest(h);
  FWinMark->Animate();
  for (size_t b = 0; b < FBanners.size(); ++b) {
    THobb_Ani& banner = *FBanners[b];
    if (!banner.Running) continue;
    // The frame steps, the banner moves, and the call that takes it past
    // its end still draws it there.
    banner.Step();
    banner.X -= kCardBannerStep;
    if (banner.X < FBannerEnd[b]) banner.Running = false;
    banner.Draw();
  }
  FFeeling->Draw(h);
  FScore->PaintAndHitTest(h);
  FConfirm->PaintAndHitTest(h);
  for (THobb_PokerMan& m : FSeats) {
    m.PortraitHover = m.PortraitRect.Contains(h.MouseX, h.MouseY);
    m.PlateHover = m.PlateRect.Contains(h.MouseX, h.MouseY);
  }
}

void THobb_Poker::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0 || !qel_MenuHandler) return;
  Tqel_HoverTarget* hovered = qel_MenuHandler->Hovered;
  if (auto* b = dynamic_cast<TB_SGameBtn*>(hovered)) {
    b->Press(x, y);
    return;
  }
  if (auto* g = dynamic_cast<THobb_GameBtn*>(hovered)) {
    g->MouseDown(button, x, y);
    return;
  }
  if (auto* m = dynamic_cast<TB_SGameMsgForm*>(hovered)) {
    m->PressAnywhere();
    return;
  }
  if (FState != 3) return;
  THobb_PokerMan& own = FSeats[1];
  int last = -1;
  for (int j = 12; j >= 0; --j)
    if (own.Cards[static_cast<size_t>(j)] != 0) {
      last = j;
      break;
    }
  for (int j = last; j >= 0; --j) {
    plat::TRect r = own.CardRects[static_cast<size_t>(j)];
    if (j == last) r.Right += 50;
    if (own.Cards[static_cast<size_t>(j)] != 0 && r.Contains(x, y)) {
      own.Selected[static_cast<size_t>(j)] = !own.Selected[static_cast<size_t>(j)];
      return;
    }
  }
}
