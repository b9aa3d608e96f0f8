#include "features/minigames/morv_jigsaw.h"

#include <algorithm>

#include "features/minigames/game_kit.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "net/wire_constants.h"
#include "platform/surface.h"
#include "world/role/role.h"

using namespace minigames;

namespace {

// The picture tables: game 24 draws from the first, the others from the
// second.
constexpr const char* kJigsawTableA[] = {"1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3",
                                   "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};
constexpr const char* kJigsawTableB[] = {"2Y1", "2Y2", "2Y3", "2Y4", "2Y5",
                                   "3Y1", "3Y2", "3Y3", "3Y5"};

struct JigsawGrid {
  uint8_t Pieces, Columns, Rows, Width, Height;
};

// The grid of a variant's level; every grid covers the 320x480 picture.
JigsawGrid JigsawGridOf(uint8_t variant, uint8_t level) {
  switch (variant) {
    case 1:
      return {32, 4, 8, 80, 60};
    case 2:
      return {48, 8, 6, 40, 80};
    case 3:
      return {64, 8, 8, 40, 60};
    default:
      if (level == 2) return {75, 5, 15, 64, 32};
      if (level == 3) return {100, 10, 10, 32, 48};
      return {50, 5, 10, 64, 48};
  }
}

int16_t JigsawSecondsOf(uint8_t variant) {
  constexpr int16_t kSeconds[4] = {300, 180, 240, 600};
  return kSeconds[variant & 3];
}

constexpr int16_t kJigsawLevelSeconds = 300;
constexpr uint32_t kJigsawLostMs = 3000, kJigsawWonMs = 4000, kJigsawSecondMs = 1000;
constexpr int32_t kJigsawThumbX = 674, kJigsawThumbY = 272;

TRect JigsawMoved(const TRect& r, int32_t dx, int32_t dy) {
  return TRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

}  // namespace

TMorv_Jigsaw::TMorv_Jigsaw(uint8_t variant, int32_t gameNumber)
    : FVariant(static_cast<uint8_t>(variant & 3)), FGameNumber(gameNumber) {
  const bool tableA = FVariant == 0;
  const int count = tableA ? static_cast<int>(std::size(kJigsawTableA)) : static_cast<int>(std::size(kJigsawTableB));
  int previous = -1;
  for (int level = 1; level <= 3; ++level) {
    int pick = 0;
    do pick = static_cast<int>(wire::Random(static_cast<uint32_t>(count)));
    while (pick == previous);
    previous = pick;
    const std::string name = tableA ? kJigsawTableA[pick] : kJigsawTableB[pick];
    FPictureNames[level] = name;
    FThumbNames[level] = name.substr(0, 1) + "S" + name.substr(2);
  }
  FLevel = tableA ? 1 : 3;
  LoadPicture();
  FSecondsLeft = JigsawSecondsOf(FVariant);
  FLastStep = qel_NowTime;
}

TMorv_Jigsaw::~TMorv_Jigsaw() = default;

void TMorv_Jigsaw::LoadPicture() {
  LoadGameBackground(kMorvGB3, FPictureNames[FLevel], 320, 480, FPicture);
  auto archive = OpenGameArchive(kMorvGame4);
  FThumb = LoadGamePic(archive.get(), FThumbNames[FLevel]);
}

void TMorv_Jigsaw::SetupLevel() {
  const JigsawGrid g = JigsawGridOf(FVariant, FLevel);
  FPieceCount = g.Pieces;
  FColumns = g.Columns;
  FRows = g.Rows;
  FPieceWidth = g.Width;
  FPieceHeight = g.Height;
  // The order keeps the earlier levels' slots; the new pieces are appended
  // in random order.
  while (FOrder.size() < FPieceCount) {
    const auto n = static_cast<uint8_t>(wire::Random(FPieceCount));
    if (std::find(FOrder.begin(), FOrder.end(), n) == FOrder.end()) FOrder.push_back(n);
  }
  FTray.assign(FPieceCount, JigsawPiece{});
  FBoard.assign(FPieceCount, JigsawPiece{});
  int c = 0;
  for (uint8_t row = 0; row < FRows; ++row)
    for (uint8_t column = 0; column < FColumns; ++column, ++c) {
      const TRect rect{column * FPieceWidth, row * FPieceHeight, (column + 1) * FPieceWidth,
                       (row + 1) * FPieceHeight};
      FTray[c] = JigsawPiece{static_cast<uint8_t>(c), column, row, 1, rect};
      FBoard[c] = JigsawPiece{0, 0, 0, 0, rect};
    }
  FTraySel = FBoardSel = -1;
}

TRect TMorv_Jigsaw::CellRect(int c) const {
  if (FColumns == 0) return TRect{};
  const int32_t column = c % FColumns, row = c / FColumns;
  return TRect{column * FPieceWidth, row * FPieceHeight, (column + 1) * FPieceWidth,
               (row + 1) * FPieceHeight};
}

int TMorv_Jigsaw::TraySlotAt(int32_t x, int32_t y) const {
  for (size_t s = 0; s < FBoard.size(); ++s)
    if (JigsawMoved(CellRect(static_cast<int>(s)), kTrayLeft, kTop).Contains(x, y))
      return static_cast<int>(s);
  return -1;
}

int TMorv_Jigsaw::BoardCellAt(int32_t x, int32_t y) const {
  for (size_t c = 0; c < FBoard.size(); ++c)
    if (JigsawMoved(CellRect(static_cast<int>(c)), kBoardLeft, kTop).Contains(x, y))
      return static_cast<int>(c);
  return -1;
}

void TMorv_Jigsaw::MouseDown(int button, uint16_t, int32_t x, int32_t y) {
  if (button != 0 || FLost || FTray.empty()) return;
  const int s = TraySlotAt(x, y);
  if (s >= 0 && FTray[FOrder[s]].Present) {
    FTraySel = static_cast<int8_t>(s);
    return;
  }
  const int c = BoardCellAt(x, y);
  if (c >= 0 && FBoard[c].Present) FBoardSel = static_cast<int8_t>(c);
}

void TMorv_Jigsaw::MouseUpAt(int32_t x, int32_t y) {
  if (FLost || FTray.empty()) return;
  if (FTraySel >= 0) {
    const int c = BoardCellAt(x, y);
    if (c >= 0 && !FBoard[c].Present) {
      JigsawPiece& piece = FTray[FOrder[FTraySel]];
      FBoard[c] = piece;
      piece.Number = piece.Column = piece.Row = piece.Present = 0;
      FTraySel = -1;
      CheckSolved();
    }
    FTraySel = -1;
  }
  if (FBoardSel >= 0) {
    const int c = BoardCellAt(x, y);
    if (c >= 0) {
      std::swap(FBoard[c], FBoard[FBoardSel]);
      FBoardSel = -1;
      CheckSolved();
    }
    FBoardSel = -1;
  }
}

void TMorv_Jigsaw::CheckSolved() {
  for (size_t c = 0; c < FBoard.size(); ++c)
    if (!FBoard[c].Present || FBoard[c].Number != c) return;
  if (FLevel < 3) {
    ++FLevel;
    LoadPicture();
    SetupLevel();
    FSecondsLeft = kJigsawLevelSeconds;
    return;
  }
  FWon = true;
}

void TMorv_Jigsaw::Tick() {
  const uint32_t since = qel_NowTime - FLastStep;
  if (FLost) {
    if (since > kJigsawLostMs) FFinished = true;
  } else if (FWon) {
    if (since > kJigsawWonMs) FFinished = true;
  } else if (since > kJigsawSecondMs) {
    if (--FSecondsLeft <= 0) FLost = true;
    FLastStep = qel_NowTime;
  }
}

void TMorv_Jigsaw::Draw() {
  if (FEnded) return;
  for (size_t s = 0; s < FOrder.size() && s < FTray.size(); ++s) {
    const JigsawPiece& piece = FTray[FOrder[s]];
    if (!piece.Present || static_cast<int>(s) == FTraySel) continue;
    const TRect at = JigsawMoved(CellRect(static_cast<int>(s)), kTrayLeft, kTop);
    DrawGamePicRect(FPicture, at.Left, at.Top, piece.Rect, Keying::Off);
  }
  for (size_t c = 0; c < FBoard.size(); ++c) {
    const JigsawPiece& piece = FBoard[c];
    if (!piece.Present || static_cast<int>(c) == FBoardSel) continue;
    const TRect at = JigsawMoved(CellRect(static_cast<int>(c)), kBoardLeft, kTop);
    DrawGamePicRect(FPicture, at.Left, at.Top, piece.Rect, Keying::Off);
  }
  if (FThumb) DrawGamePic(*FThumb, kJigsawThumbX, kJigsawThumbY);
  const JigsawPiece* dragged = FTraySel >= 0 ? &FTray[FOrder[FTraySel]]
                               : FBoardSel >= 0 ? &FBoard[FBoardSel]
                                                : nullptr;
  if (dragged) {
    int32_t mx = 0, my = 0;
    MouseOnScreen(mx, my);
    const TRect& r = dragged->Rect;
    DrawGamePicRect(FPicture, mx - r.Width() / 2, my - r.Height() / 2, r, Keying::Off);
  }
  if (FLost)
    DrawGameText(684, 29, kPlain, kYellow, 300, 20, "Loser!");
  else if (FWon)
    DrawGameText(684, 29, kPlain, kYellow, 300, 20, "Winner!");
  else
    DrawGameText(694, 9, kPlain, kYellow, 300, 20, std::to_string(FSecondsLeft));
  if (!FFinished) return;
  FEnded = true;
  if (FWon && FGameNumber == 50) UseJigsawItem();
  qel_GameResult = FWon ? 1 : 0;
  EndRunningGame();
}

void TMorv_Jigsaw::UseJigsawItem() {
  if (!qel_Role1) return;
  const BagEntry* bag = qel_Role1->Bag(3);
  const int length = std::min(qel_Role1->FBagLength[3], static_cast<int32_t>(kBagSize));
  for (int i = 0; i < length; ++i)
    if (bag[i].ItemCode == kJigsawItem) {
      qel_Role1->UseBagItem(3, i, 0);
      return;
    }
}

void TMorv_Jigsaw::DrawOverlay(plat::Surface& back) {
  const uint16_t green = DisplayColour(0, 128, 0), red = DisplayColour(255, 0, 0);
  const int32_t w = FPieceWidth, h = FPieceHeight;
  for (int32_t i = 0; i <= FRows; ++i) {
    const int32_t y = kTop + i * h;
    back.FillRect(plat::Rect(kBoardLeft, y, kTrayLeft, y + 1), green);
    back.FillRect(plat::Rect(kTrayLeft, y, kTrayLeft + 320, y + 1), red);
  }
  for (int32_t j = 0; j <= FColumns; ++j) {
    back.FillRect(plat::Rect(kBoardLeft + j * w, kTop, kBoardLeft + j * w + 1, kTop + 480), green);
    back.FillRect(plat::Rect(kTrayLeft + j * w, kTop, kTrayLeft + j * w + 1, kTop + 480), red);
  }
}
