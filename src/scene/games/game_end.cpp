// The end of a game of the scene: the scene comes back, the result goes to
// the server (a game an effect of type 18 started) or chooses the map
// script's follow-up (any other starter), the player is told what the game
// was worth, and an activity the game interrupted goes on. Results and
// texts count only when 10 seconds have passed since the previous game
// ended, so that quick repeats earn nothing.
#include <optional>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint32_t kTimelyMs = 10000;
constexpr uint8_t kGameEndSub = 19;
constexpr uint8_t kEffectServerJudged = 18;
constexpr uint8_t kEffectScripted = 26;
constexpr uint8_t kWorkAtSpot = 5;
constexpr int kDrillCursor = 45;
constexpr int kWorkCursor = 22;
constexpr int kStoveActionCursor = 47;
constexpr int kStoveCursor = 89;

// A text with a number written straight after it.
void NoticeWithValue(const std::string& utf8, int64_t value) {
  PostNoticeUtf8(utf8 + std::to_string(value));
}

bool Between(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// The proficiency texts of the stone-jumping game by the own sect.
const char* JumpArtText(uint16_t sect) {
  switch (sect) {
    case 11:
      return "武当身法熟练度加";
    case 12:
      return "峨嵋身法熟练度加";
    case 15:
      return "华山身法熟练度加";
    case 19:
      return "基本轻功熟练度加";
    case 32:
      return "雪遁步行熟练度加";
    case 33:
      return "基本身法熟练度加";
    case 36:
      return "月影舞步熟练度加";
    default:
      return nullptr;
  }
}

int32_t JumpProficiency(uint16_t sect, bool won) {
  if (won) {
    if (sect == 11 || sect == 15) return 15;
    if (sect == 12 || sect == 19) return 12;
    if (sect == 32 || sect == 33 || sect == 36) return 10;
    return 0;
  }
  if (sect == 11 || sect == 19) return 3;
  if (sect == 12 || sect == 15 || sect == 32 || sect == 33 || sect == 36) return 2;
  return 0;
}

// The game-master's result: a won game for most games.
void GameMasterResult(int32_t n, int32_t& r) {
  switch (n) {
    case 3:
    case 9:
    case 14:
    case 16:
    case 17:
    case 19:
    case 22:
    case 23:
    case 25:
    case 27:
    case 28:
    case 30:
    case 31:
    case 32:
      r = 1;
      break;
    case 26:
      r = 10;
      break;
    case 46:
      r = 7;
      break;
    case 49:
      r = 20;
      break;
    default:
      break;
  }
}

// Games whose end is never announced with the game-end request.
bool SendsNoGameEnd(int32_t n) {
  return Between(n, 36, 45) || n == 49 || n == 55 || n == 56 || Between(n, 61, 64);
}

}  // namespace

void Tqel_SceneCtrl::FreeGameObject() {
  FGameToken = 0;
  FGameClass.clear();
  FEnemyList.clear();
  FBirdList.clear();
  FStoneList.clear();
  if (!FGame) return;
  FEndedGame = std::move(FGame);
  if (FGameCalls == 0) FEndedGame.reset();
}

bool Tqel_SceneCtrl::MiniGameRunning() const {
  return (FSceneKind == kSceneKindGame && FGame) || FQuizGameRunning;
}

void Tqel_SceneCtrl::EndMiniGame() {
  // The jigsaw item and the house game board end quietly: no result, no
  // text, and the head effect stays.
  if (FItemGameFlag || FBoardGameFlag) {
    LeaveGameMode();
    return;
  }
  const int32_t n = FGameNo;
  FSceneKind = FSavedKind;
  FQuizGameRunning = false;
  const bool timely = qel_NowTime - FGameEndTime >= kTimelyMs;
  TSceneGameHost& host = GameHost();
  host.QueueHudWindows(true);
  host.SetChatLogMode(1, false);

  int32_t& r = qel_GameResult;
  if (qel_Role1 && qel_Role1->FGmFlag != 0) GameMasterResult(n, r);

  // Only the effect that started the game decides where its result goes;
  // a game no effect started (or whose effect was cleared) counts as one
  // of a map script with nothing to follow up.
  std::optional<TPelk_Effect> starter;
  if (FGameToken != 0 && FGameToken == FHeadToken && FEffectBusy && !FEffectQueue.empty())
    starter = FEffectQueue.front();
  const bool judged = starter && starter->FType == kEffectServerJudged;
  const auto report = [&](int32_t outcome) {
    if (judged) return;
    if (!starter || !Pelk_Event) {
      WriteLogLine("game end: game " + std::to_string(n) + " has no starting effect; outcome " +
                   std::to_string(outcome) + " runs no follow-up");
      return;
    }
    Pelk_Event->RunWarFollowUp(outcome, *starter);
  };
  const auto send = [](uint8_t kind, int32_t value) {
    if (qel_MsgSender) qel_MsgSender->SendCode110(kind, static_cast<uint8_t>(value));
  };
  const uint16_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  TSceneGame* game = FGame.get();

  if (!timely && starter && !judged)
    WriteLogLine("game end: game " + std::to_string(n) +
                 " ended within 10 s of the last game; its follow-up is skipped");

  switch (n) {
    case 1:
      if (!timely) break;
      if (judged) {
        send(4, r == 1 ? 1 : 0);
        PostNoticeUtf8(r == 1 ? "基本内功熟练度加10，酒醉度加最大的一半" : "酒量尚需练习");
      } else {
        report(r == 1 ? 1 : 0);
      }
      break;
    case 2: {
      if (!timely) break;
      static constexpr int32_t kLevels[5] = {3, 5, 7, 9, 11};
      static constexpr int32_t kProficiency[5] = {3, 8, 12, 17, 25};
      int32_t p = 0;
      int32_t value = 0;
      for (int i = 0; i < 5; ++i)
        if (r == kLevels[i]) {
          value = i + 1;
          p = kProficiency[i];
        }
      send(1, value);
      if (value == 0) PostNoticeUtf8("能力太差尚待加强");
      if (p > 0 && sect == 19) NoticeWithValue("恒山身法熟练度加", p);
      if (p > 0 && sect == 25) NoticeWithValue("基本暗器熟练度加", p);
      if (p > 0 && sect == 36) NoticeWithValue("搏击格斗熟练度加", p);
      break;
    }
    case 3:
    case 14:
    case 47:
    case 48:
    case 52:
    case 60:
    case 15:
    case 16:
      if (timely) report(r);
      break;
    case 4: {
      if (!timely) break;
      const bool won = r == 1;
      if (judged)
        send(3, won ? 1 : 0);
      else
        report(won ? 1 : 0);
      const int32_t p = JumpProficiency(sect, won);
      if (const char* text = JumpArtText(sect); text && p > 0) NoticeWithValue(text, p);
      break;
    }
    case 5: {
      if (!timely) break;
      static constexpr int32_t kBirds[4] = {9, 18, 27, 36};
      static constexpr int32_t kProficiency[4] = {5, 20, 50, 100};
      int32_t p = 0, value = 0;
      for (int i = 0; i < 4; ++i)
        if (r == kBirds[i]) {
          value = (i + 1) * 10;
          p = kProficiency[i];
        }
      send(6, value);
      if (p > 0)
        NoticeWithValue("天罗地网势熟练度加", p);
      else
        PostNoticeUtf8("古墓弟子为你感到惭愧");
      break;
    }
    case 6:
      if (!timely) break;
      if (judged)
        send(2, Between(r, 1, 10) ? r : 0);
      else
        report(r + 2);
      if (r != 0)
        NoticeWithValue("血刀刀法熟练度加", static_cast<int64_t>(r) * 10);
      else
        PostNoticeUtf8("血刀弟子为你感到惭愧");
      break;
    case 7:
      if (!timely) break;
      if (r >= 127) {
        r = 127;
        send(5, 127);
        NoticeWithValue("毒术熟练度加", 127);
      } else if (r >= 10) {
        send(5, r);
        NoticeWithValue("毒术熟练度加", r);
      } else if (r >= 1) {
        send(5, r);
        NoticeWithValue("毒术熟练度加", 5);
      } else {
        PostNoticeUtf8("星宿弟子全部倒下被你打败，齐喊有够逊");
      }
      break;
    case 8:
      if (!timely) break;
      if (judged) {
        if (r > 8) r = 9;
        send(7, r);
        if (sect == 10) NoticeWithValue("翻腾术熟练度加", static_cast<int64_t>(r) * 10);
        if (sect == 23) NoticeWithValue("金雁功熟练度加", static_cast<int64_t>(r) * 10);
      } else {
        report(r < 9 ? 0 : 1);
      }
      break;
    case 9:
      if (!timely) break;
      r = game && game->FinishedMark() == 'X' ? 1 : 0;
      if (qel_Role1 && qel_Role1->FGmFlag != 0) r = 1;
      if (judged || r != 1)
        send(8, r);
      else
        report(1);
      break;
    case 11: {
      if (!timely) break;
      const int32_t v = game ? game->CatchCount(0) + 3 * game->CatchCount(1) : 0;
      send(10, v & 0xFF);
      PostNoticeUtf8("基本内功熟练度上升" + std::to_string(static_cast<int64_t>(v) * 10) + "点");
      break;
    }
    case 12:
      if (!timely) break;
      send(11, r);
      NoticeWithValue("基本身法熟练度加", r);
      PostNoticeUtf8("门派技能熟练度加50");
      break;
    case 13:
      if (!timely) break;
      send(9, r);
      NoticeWithValue("天罗地网势熟练度加", static_cast<int64_t>(r) * 10);
      PostNoticeUtf8("门派技能熟练度加50");
      break;
    case 17:
      if (timely) report(r);
      host.CloseQuizWindow();
      break;
    case 19:
      if (!timely) break;
      r = game && game->FinishedMark() == 'X' ? 1 : 0;
      report(r);
      break;
    case 20:
      if (!timely) break;
      r = game && game->GetOutcome() == 0 ? 1 : 0;
      report(r);
      break;
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
      report(r);
      break;
    case 25:
      report(r != 0 ? 1 : 0);
      break;
    case 26:
      report(r == 10 ? 1 : 0);
      break;
    case 36:
    case 39:
      host.FreeSmallGameMessageBox();
      break;
    case 46:
      r = r > 6 ? 1 : 0;
      report(r);
      break;
    case 49:
      if (starter && starter->FType == kEffectScripted) report(r < 25 ? 0 : 1);
      break;
    case 53:
      if (!timely || judged) break;
      r = game && game->CatchCount(0) + game->CatchCount(1) > 9 ? 1 : 0;
      report(r);
      break;
    case 54:
      if (!timely || judged) break;
      r = game && game->CatchCount(0) > 19 ? 1 : 0;
      report(r);
      break;
    default:
      break;
  }
  // The bird and poison games hid or changed the system cursor.
  if ((n == 5 || n == 7 || n == 25 || n == 49 || n == 64) && qel_Cursor) qel_Cursor->Apply(0);
  // The catching games of the snow map brought their weather.
  if (n == 14 || n == 47 || n == 48 || n == 52 || n == 60) FreeWeatherManager();
  const uint32_t token = FGameToken;
  FreeGameObject();

  if (n >= 57 && n <= 59) {
    if (qel_MsgSender) qel_MsgSender->SendCode138(kGameEndSub, {});
    return;
  }
  if (!SendsNoGameEnd(n) && !judged && qel_MsgSender)
    qel_MsgSender->SendCode138(kGameEndSub, {});
  if (starter) DropWaitingEffect(token);
  FGameEndTime = qel_NowTime;
  ReportBusyOff();
  ResumeInterruptedActivity();
}

void Tqel_SceneCtrl::ResumeInterruptedActivity() {
  if (!qel_Cursor) return;
  Tqel_Cursor& cursor = *qel_Cursor;
  switch (cursor.PendingActivity) {
    case 1:
      if (GameHost().ShowDrillWindow()) {
        cursor.LoadSlot(kDrillCursor, "cursor\\cur36_02.ani");
        cursor.SetKind(kDrillCursor);
        cursor.SetActionMode(true);
      }
      break;
    case 2:
      if (qel_Role1 && qel_Role1->FWorkState == kWorkAtSpot) {
        if (qel_Role1->FWorkMode >= 2 && qel_Role1->FWorkMode <= 4) qel_Role1->ReequipAutoTool(1);
        if (qel_Role1->FWorkMode >= 1 && qel_Role1->FWorkMode <= 4) cursor.Apply(kWorkCursor);
      }
      break;
    case 3:
      if (cursor.Kind == kStoveActionCursor)
        cursor.Apply(kStoveActionCursor);
      else if (GameHost().ShowFurnaceWindow())
        cursor.Apply(kStoveCursor);
      break;
    default:
      break;
  }
  cursor.PendingActivity = 0;
}
