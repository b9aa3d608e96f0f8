#include "features/minigames/zuvy_magic_ball.h"

#include <algorithm>
#include <utility>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/sound/sound_form.h"
#include "net/wire_constants.h"
#include "scene/scene_ctrl.h"

using namespace minigames;

namespace {

constexpr int32_t kOriginX = 75, kOriginY = 0, kCellSize = 25, kBoardY = 38;
constexpr int32_t kBoardX[2] = {70, 367};
constexpr int32_t kPreviewX[2] = {87, 676}, kPreviewY = 67;
constexpr uint8_t kExplodeAbove = 3, kStonesAbove = 5;
constexpr uint16_t kFrameInterval = 300, kBoomInterval = 150, kChainDelay = 300;
constexpr uint16_t kDropInterval = 100;
constexpr uint32_t kRiseInterval = 60000, kRiseAfterSeconds = 120;
constexpr uint16_t kEndTicks = 30;
constexpr uint16_t kVkLeft = 0x25, kVkRight = 0x27, kVkDown = 0x28;
constexpr int32_t kKeyDrop = 10, kComputerDrop = 9;

uint8_t RandomKind() {
  return static_cast<uint8_t>(1 + wire::Random(7));
}

bool Passed(uint32_t since, uint32_t ms) {
  return qel_NowTime - since > ms;
}

// The ball of a kind: colours 1 and 2 end in their number, the others in
// the number plus one; other kinds (the stone) come from the fourth archive.
std::string BallEntry(uint8_t kind) {
  if (kind >= 1 && kind <= 9) return "MB00" + std::to_string(kind <= 2 ? kind : kind + 1);
  return "MB0" + std::to_string(kind);
}

// Moves a cell's contents (not its place).
void CopyBall(Tzuvy_Ball& to, const Tzuvy_Ball& from) {
  to.FKind = from.FKind;
  to.FInPlay = from.FInPlay;
  to.FShown = from.FShown;
  to.FCellState = from.FCellState;
}

void EmptyBall(Tzuvy_Ball& b) {
  b.FInPlay = false;
  b.FShown = false;
  b.FCellState = 2;
}

}  // namespace

Tzuvy_MagicBall::Tzuvy_MagicBall(uint8_t keySide) : FKeySide(keySide) {
  LoadGameBackground(kMorvGB3, "MB000", 640, 480, FBackground);
  const uint32_t now = qel_NowTime;
  FStartTime = FMoveTime = FDropTime = FRiseTime = now;
  FFallTime = {now, now};
  FBoomTime = {now, now};
  for (int s = 0; s < kSides; ++s)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        Tzuvy_Ball& b = FCells[s][r][c];
        b.FX = kOriginX + kBoardX[s] + kCellSize * c;
        b.FY = kOriginY + kBoardY + kCellSize * r;
        b.FFrameTime = now;
      }
  for (auto& side : FBooms)
    for (Tzuvy_BallBoom& b : side) b.FFrameTime = now;
  for (int s = 0; s < kSides; ++s) {
    FFalling[s].FKind = RandomKind();
    FFalling[s].FInPlay = FFalling[s].FShown = true;
    FNext[s].FKind = RandomKind();
    FNext[s].FInPlay = FNext[s].FShown = true;
    FNext[s].FX = kPreviewX[s];
    FNext[s].FY = kPreviewY;
  }
  PlayMusic("Fight");
}

Tzuvy_MagicBall::~Tzuvy_MagicBall() {
  StopMusic("");
  // The map's music comes back.
  if (!qel_SceneCtrl) return;
  if (qel_SceneCtrl->GetMusicKind() == 2) {
    PlayMusic("SCENE1");
    qel_SceneCtrl->FMusicKind = 2;
  } else {
    PlayMusic("BAK001");
    qel_SceneCtrl->FMusicKind = 1;
  }
}

const Tqel_Mem8bit& Tzuvy_MagicBall::BallPicture(uint8_t kind) {
  auto it = FBallPics.find(kind);
  if (it == FBallPics.end()) {
    auto archive = OpenGameArchive(kind >= 1 && kind <= 9 ? kMorvGame3 : kMorvGame4);
    it = FBallPics.emplace(kind, LoadGamePic(archive.get(), BallEntry(kind))).first;
  }
  return *it->second;
}

uint8_t Tzuvy_MagicBall::GetResult() const {
  if (FState != 5) return 255;
  if (FResult == 0) return 1;
  if (FResult == 1) return 0;
  return FScore[1] > FScore[0] ? 1 : 0;
}

int Tzuvy_MagicBall::GetOutcome() const {
  const uint8_t r = GetResult();
  return r == 255 ? -1 : r;
}

// --- the frame

void Tzuvy_MagicBall::Tick() {
  for (int s = 0; s < kSides; ++s) {
    FFalling[s].FX = kOriginX + kBoardX[s] + kCellSize * FColumn[s];
    FFalling[s].FY = kOriginY + kBoardY + FFall[s];
  }
  if (FComputerOn) ComputerMove();
  UpdateLevel();
  RaiseRows();
  ApplyGravity();
  StepSides();
  PlayPendingSound();
  if (FState == 5) {
    if (FEndTicks > kEndTicks) {
      EndRunningGame();
      return;
    }
    ++FEndTicks;
  }
}

void Tzuvy_MagicBall::UpdateLevel() {
  const uint32_t t = qel_NowTime - FStartTime;
  uint8_t step = 0;
  uint16_t interval = 0, move = 0;
  if (t > 180000) {
    step = 12, interval = 50, move = 190;
  } else if (t > 120000) {
    step = 10, interval = 70, move = 200;
  } else if (t > 60000) {
    step = 5, interval = 100, move = 300;
  } else {
    return;
  }
  FFallStep = {step, step};
  FFallInterval = {interval, interval};
  FMoveInterval = move;
}

void Tzuvy_MagicBall::ApplyGravity() {
  for (int s = 0; s < kSides; ++s) {
    if (!Passed(FFallTime[s], FFallInterval[s])) continue;
    if (FFall[s] < kMaxFall) FFall[s] += FFallStep[s];
    FFallTime[s] = qel_NowTime;
  }
}

void Tzuvy_MagicBall::RiseColumn(int side, int column) {
  for (int r = 0; r < kRows - 1; ++r)
    CopyBall(FCells[side][r][column], FCells[side][r + 1][column]);
  Tzuvy_Ball& bottom = FCells[side][kRows - 1][column];
  bottom.FKind = kStoneKind;
  bottom.FInPlay = bottom.FShown = true;
  bottom.FCellState = 1;
}

void Tzuvy_MagicBall::RaiseRows() {
  if (FState != 4 || FElapsed <= kRiseAfterSeconds || !Passed(FRiseTime, kRiseInterval)) return;
  for (int s = 0; s < kSides; ++s)
    for (int c = 0; c < kColumns; ++c) RiseColumn(s, c);
  FRiseTime = qel_NowTime;
}

void Tzuvy_MagicBall::StepSides() {
  for (int s = 0; s < kSides; ++s) {
    switch (FPhase[s]) {
      case 1:
        CheckLanding(s);
        break;
      case 2:
        if (Passed(FBoomTime[s], kChainDelay)) CheckChains(s);
        break;
      case 3:
        SpawnBall(s);
        break;
      default:
        break;
    }
  }
}

void Tzuvy_MagicBall::SpawnBall(int side) {
  FColumn[side] = static_cast<int32_t>(wire::Random(kColumns));
  FFall[side] = 0;
  FFalling[side].FKind = FNext[side].FKind;
  FFalling[side].FInPlay = FFalling[side].FShown = true;
  FNext[side].FKind = RandomKind();
  FPhase[side] = 1;
}

void Tzuvy_MagicBall::QueueSound(const char* name, uint8_t times) {
  FSoundName = name;
  FSoundRepeat = times;
}

void Tzuvy_MagicBall::CheckLanding(int side) {
  if (FState == 5) {
    FFalling[side].FShown = false;
    FFalling[side].FInPlay = false;
    if (FEndSoundDue) QueueSound(FResult == 1 ? "sg17" : "800901", 1);
    return;
  }
  if (FState != 4) return;
  for (int c = 0; c < kColumns; ++c) {
    const bool left = FCells[0][0][c].Holds(), right = FCells[1][0][c].Holds();
    if (left || right) {
      FResult = left && right ? 2 : left ? 0 : 1;
      FState = 5;
      return;
    }
  }
  const int column = FColumn[side];
  int32_t distance = kMaxFall;
  int row = kRows - 1;
  for (int r = 1; r < kRows; ++r)
    if (FCells[side][r][column].Holds()) {
      distance = kCellSize * (r - 1);
      row = r - 1;
      break;
    }
  if (FFall[side] < distance) return;
  FFalling[side].FInPlay = false;
  Tzuvy_Ball& cell = FCells[side][row][column];
  cell.FKind = FFalling[side].FKind;
  cell.FInPlay = cell.FShown = true;
  cell.FCellState = 1;
  QueueSound("sg19", 1);
  if (ResolveGroup(row, column, side)) {
    FPhase[side] = 2;
    FBoomTime[side] = qel_NowTime;
  } else {
    FPhase[side] = 3;
  }
}

void Tzuvy_MagicBall::CheckChains(int side) {
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const Tzuvy_Ball& b = FCells[side][r][c];
      if (!b.Holds() || b.FKind == kStoneKind) continue;
      if (ResolveGroup(r, c, side)) {
        FPhase[side] = 2;
        FBoomTime[side] = qel_NowTime;
        return;
      }
    }
  FPhase[side] = 3;
}

bool Tzuvy_MagicBall::ResolveGroup(int row, int column, int side) {
  auto& board = FCells[side];
  // A cell is marked only once it has been expanded, so a cell reached
  // along two paths before that is listed (and counted) twice: a 2x2 square
  // of one kind counts 5. The list holds 120 entries; a search that would
  // list more (a very large region of one kind) stops listing there, which
  // leaves every cell as it was or linked.
  std::array<std::pair<int, int>, kQueueSize> queue;
  int tail = 0;
  queue[tail++] = {row, column};
  for (int head = 0; head < tail; ++head) {
    const auto [r, c] = queue[head];
    const uint8_t kind = board[r][c].FKind;
    if (kind != kStoneKind) {
      const std::pair<int, int> around[4] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
      for (int i = 0; i < 4; ++i) {
        const auto [nr, nc] = around[i];
        // A ball in row 1 does not link to row 0.
        if (nc < 0 || nc >= kColumns || (i == 2 && r <= 1) || nr >= kRows) continue;
        Tzuvy_Ball& n = board[nr][nc];
        if (!n.Holds() || !n.FUnvisited || n.FKind != kind || tail >= kQueueSize) continue;
        board[r][c].FCellState = 3;
        n.FCellState = 3;
        queue[tail++] = {nr, nc};
      }
    }
    board[r][c].FUnvisited = false;
  }
  for (int i = 0; i < tail; ++i) board[queue[i].first][queue[i].second].FUnvisited = true;
  const int n = tail;

  bool exploded = false;
  if (n > kExplodeAbove) {
    QueueSound("sg16", 2);
    std::array<bool, kColumns> hit{};
    FBoomIndex[side] = 0;
    for (int i = 0; i < tail; ++i) {
      Tzuvy_Ball& b = board[queue[i].first][queue[i].second];
      if (!b.Holds() || b.FCellState != 3) continue;
      b.FInPlay = false;
      b.FShown = false;
      Tzuvy_BallBoom& boom = FBooms[side][FBoomIndex[side]];
      boom.FX = b.FX - 58;
      boom.FY = b.FY - 76;
      boom.FUsed = true;
      boom.FPlaying = true;
      boom.FVariant = b.FKind <= 2 ? b.FKind : static_cast<uint8_t>((b.FKind & 3) + 1);
      if (FBoomIndex[side] < kBooms - 1) ++FBoomIndex[side];
      hit[queue[i].second] = true;
    }
    for (int c = 0; c < kColumns; ++c)
      if (hit[c]) Compact(side, c);
    exploded = true;
  }
  if (n > kStonesAbove) {
    QueueSound("390903b", 2);
    const int other = 1 - side;
    for (int left = n; left > 0; left -= kColumns)
      for (int c = 0; c < std::min(left, kColumns); ++c) RiseColumn(other, c);
  }
  if (n == 4)
    FScore[side] += 300;
  else if (n == 5)
    FScore[side] += 500;
  else if (n >= 6)
    FScore[side] += n * 3 / 2;
  return exploded;
}

void Tzuvy_MagicBall::Compact(int side, int column) {
  auto& board = FCells[side];
  const auto hole = [](const Tzuvy_Ball& b) {
    return b.FCellState == 3 && !b.FInPlay && !b.FShown;
  };
  for (int r = kRows - 1; r >= 1; --r) {
    // Each shift empties row 0 and moves it down, so a row is looked at
    // again at most r times.
    for (int guard = 0; guard <= r && hole(board[r][column]); ++guard) {
      for (int k = r; k >= 1; --k) CopyBall(board[k][column], board[k - 1][column]);
      EmptyBall(board[0][column]);
    }
  }
  EmptyBall(board[0][column]);
}

bool Tzuvy_MagicBall::MoveBlocked(int side, int column) const {
  for (int r = 1; r < kRows; ++r)
    if (FCells[side][r][column].Holds() && kCellSize * (r - 1) < FFall[side]) return true;
  return false;
}

void Tzuvy_MagicBall::KeyDown(uint16_t key, uint16_t /*shift*/) {
  const int s = FKeySide;
  if (key == kVkLeft && FColumn[s] > 0) {
    if (!MoveBlocked(s, FColumn[s] - 1)) --FColumn[s];
  } else if (key == kVkRight && FColumn[s] < kColumns - 1) {
    if (!MoveBlocked(s, FColumn[s] + 1)) ++FColumn[s];
  } else if (key == kVkDown && FFall[s] < kMaxFall) {
    FFall[s] += kKeyDrop;
    FScore[s] += 1;
  }
}

void Tzuvy_MagicBall::ComputerMove() {
  if (FState != 4) return;
  const auto& b = FCells[1];
  const uint8_t kind = FFalling[1].FKind;
  if (Passed(FMoveTime, FMoveInterval)) {
    int target = FColumn[1];
    bool found = false;
    for (int c = 0; c < kColumns && !found; ++c)
      for (int r = kRows - 1; r >= 0 && !found; --r) {
        if (!b[r][c].Holds() || b[r][c].FKind != kind) continue;
        if (c >= 2 && b[r][c - 2].Holds() && b[r][c - 2].FKind == kind && !b[r][c - 1].FInPlay) {
          target = c - 1;
        } else if (c <= 5 && b[r][c + 2].FInPlay && b[r][c + 2].FKind == kind &&
                   !b[r][c + 1].FInPlay) {
          target = c + 1;
        } else if (c > 0 && !b[r][c - 1].FInPlay) {
          target = c - 1;
        } else if (c < kColumns - 1 && !b[r][c + 1].FInPlay) {
          target = c + 1;
        } else {
          bool above = false;
          for (int k = 0; k < r; ++k) above = above || b[k][c].FInPlay;
          if (above) continue;
          target = c;
        }
        found = true;
      }
    if (!found)
      for (int r = kRows - 1; r >= 0 && !found; --r)
        for (int c = 0; c < kColumns && !found; ++c)
          if (!b[r][c].FInPlay && !b[r][c].FShown) {
            target = c;
            found = true;
          }
    if (target < FColumn[1] && !MoveBlocked(1, FColumn[1] - 1))
      --FColumn[1];
    else if (target > FColumn[1] && !MoveBlocked(1, FColumn[1] + 1))
      ++FColumn[1];
    FMoveTime = qel_NowTime;
    FTarget = static_cast<uint8_t>(target);
  }
  if (Passed(FDropTime, kDropInterval) && FTarget == FColumn[1]) {
    // Unlike the player's drops these may pass the bottom: the next landing
    // check puts the ball in place.
    FFall[1] += kComputerDrop;
    FScore[1] += 1;
    FDropTime = qel_NowTime;
  }
}

void Tzuvy_MagicBall::PlayPendingSound() {
  if (FSoundRepeat == 0) return;
  if (!FSoundName.empty()) PlayGameSound(FSoundName);
  --FSoundRepeat;
  if (FState == 5) FEndSoundDue = false;
}

// --- drawing

void Tzuvy_MagicBall::DrawBall(Tzuvy_Ball& ball) {
  if (!ball.FInPlay || !ball.FShown) return;
  const Tqel_Mem8bit& pic = BallPicture(ball.FKind);
  const int32_t half = pic.FHeight / 2;
  int32_t frame = 0;
  switch (ball.FCellState) {
    case 1:
      frame = 1;
      break;
    case 2:
      frame = 2;
      break;
    case 3:
      if (Passed(ball.FFrameTime, kFrameInterval)) {
        ball.FFrameTime = qel_NowTime;
        ball.FFrame = ball.FFrame == 1 ? 2 : 1;
      }
      frame = ball.FFrame;
      break;
    default:
      return;
  }
  DrawGamePicRect(pic, ball.FX, ball.FY, TRect{0, half * (frame - 1), pic.FWidth, half * frame});
}

void Tzuvy_MagicBall::DrawBoom(Tzuvy_BallBoom& boom) {
  if (!boom.FPlaying) return;
  if (Passed(boom.FFrameTime, kBoomInterval)) {
    boom.FFrameTime = qel_NowTime;
    if (++boom.FFrame > 6) {
      boom.FFrame = 1;
      boom.FPlaying = false;
    }
  }
  std::unique_ptr<Tqel_Mem8bit>& pic = FBoomPics[(boom.FVariant - 1) & 3];
  if (!pic) {
    auto archive = OpenGameArchive(kMorvGame3);
    pic = LoadGamePic(archive.get(), "MB01" + std::to_string(((boom.FVariant - 1) & 3) + 1));
  }
  const int32_t sixth = pic->FHeight / 6;
  DrawGamePicAdditive(*pic, boom.FX, boom.FY,
                      TRect{0, sixth * (boom.FFrame - 1), pic->FWidth, sixth * boom.FFrame});
}

// Row by row, each cell of the left board before that of the right one;
// then the falling balls and the previews.
void Tzuvy_MagicBall::DrawBalls() {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      for (int s = 0; s < kSides; ++s) DrawBall(FCells[s][r][c]);
  for (Tzuvy_Ball& b : FFalling) DrawBall(b);
  for (Tzuvy_Ball& b : FNext) DrawBall(b);
}

void Tzuvy_MagicBall::DrawBooms() {
  for (int s = 0; s < kSides; ++s)
    for (int i = 0; i <= FBoomIndex[s] && i < kBooms; ++i)
      if (FBooms[s][i].FUsed) DrawBoom(FBooms[s][i]);
}

void Tzuvy_MagicBall::Draw() {
  DrawGamePic(FBackground, kOriginX, kOriginY, Keying::Off);
  DrawBalls();
  DrawBooms();
  DrawTexts();
}

void Tzuvy_MagicBall::DrawTexts() {
  if (FState == 4) FElapsed = (qel_NowTime - FStartTime) / 1000;
  const std::string seconds = std::to_string(FElapsed);
  const int32_t w = 14 * static_cast<int32_t>(seconds.size());
  DrawGameText(kOriginX + 275 + (101 - w) / 2, kOriginY + 443, kPlain, kYellow, w, 14, seconds);
  for (int s = 0; s < kSides; ++s) {
    const std::string score = std::to_string(FScore[s]);
    DrawGameText(kOriginX + (s == 0 ? 115 : 416) + 12 * (10 - static_cast<int32_t>(score.size())),
                 kOriginY + 450, kPlain, kCyan, 12 * 11, 14, score);
  }
  DrawGameSmallText(kOriginX + 100, kOriginY, kPlain, kYellow, 648, 12,
                    "请使用键盘的左右键控制球的方向，向下键加速球的落下速度");
  if (FState != 5) return;
  const auto win = [] {
    DrawGameText(kOriginX + 270, kOriginY + 113, kPlain, kYellow, 112, 14, "You Win!");
  };
  const auto lose = [] {
    DrawGameText(kOriginX + 263, kOriginY + 120, kPlain, kRed, 126, 14, "You Lose!");
  };
  if (FResult == 1) {
    win();
  } else if (FResult == 0) {
    lose();
  } else if (FScore[0] > FScore[1]) {
    win();
  } else if (FScore[0] < FScore[1]) {
    lose();
  } else {
    DrawGameText(kOriginX + 270, kOriginY + 113, kPlain, kYellow, 112, 14, "不分胜负");
  }
}
