#pragma once
// The two grid path finders of the world: a breadth-first wavefront on a
// rectangular window of walk cells (the own man on the world map and in
// element scenes, monsters, children and pets), and a best-first search with a
// small turn cost on the diamond floors of headquarters and houses. Each works
// on a fixed window that its caller fills before every search; memory is
// allocated by the size setters, and a search allocates only when a bucket
// of the diamond finder's open list first outgrows its room, or on a grid
// finder's first search in walls (each keeps what it took).
#include <cstddef>
#include <cstdint>
#include <vector>

// One cell of a path, window coordinates.
struct TPathCell {
  int32_t Col = 0;
  int32_t Row = 0;
};

class Tqel_FindPath {
 public:
  // Grid of height rows by width columns; both frontiers hold (width +
  // height) x 4 cells.
  void SetSize(int32_t width, int32_t height);
  // The longest path in cells (the wave limit); sizes the path and the turn
  // lists.
  void SetMaxLength(int32_t n);
  // -1 blocked, 0 free. Cells outside the window are ignored (set) or
  // blocked (get).
  // Inline: callers fill the whole window before every search.
  void SetCell(int32_t col, int32_t row, int16_t value) {
    // Members read before the test, so a caller's loop keeps them in
    // registers.
    int16_t* cells = FGrid.data();
    const int32_t width = FWidth, height = FHeight;
    if (static_cast<uint32_t>(col) >= static_cast<uint32_t>(width) ||
        static_cast<uint32_t>(row) >= static_cast<uint32_t>(height))
      return;
    // A bare store: the search reads the open cells from the grid itself,
    // so a caller's fill loop carries nothing from one cell to the next.
    cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = value;
  }
  int16_t GetCell(int32_t col, int32_t row) const;
  // A whole row of a window up to 64 columns: bit c set blocks column c,
  // the others are free.
  void SetRowWalls(int32_t row, uint64_t walls);

  // The straight line from the start cell towards the target, up to the
  // first blocked cell (a blocked start gives no cell). Note the argument
  // order: start column and row, then target row and column.
  void TraceLine(int32_t startCol, int32_t startRow, int32_t targetRow, int32_t targetCol);
  // A shortest 8-way path; false (path length 0) for a blocked target, no
  // path, a path longer than the wave limit, or a wave larger than the
  // frontier. The search writes wave numbers into the grid: the caller fills
  // every cell again before the next search.
  bool FindPath(int32_t startCol, int32_t startRow, int32_t targetRow, int32_t targetCol);
  // The same search over a window of at most 64 x 64 cells given as rows
  // of walls (bit c of walls[r] blocks column c of row r), with the same
  // answer and path as FindPath on those cells, the grid not used: the
  // waves are kept as rows of bits, and the walk back reads them. Nothing
  // the grid holds is changed or read. False for a larger window.
  bool FindPathInWalls(const uint64_t* walls, int32_t startCol, int32_t startRow, int32_t targetRow,
                       int32_t targetCol);
  // The path indexes where the direction changes; entry 0 is the start.
  void MakeTurns();

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t MaxLength() const { return FMaxLength; }
  int32_t PathLength() const { return FPathLength; }
  const TPathCell& PathCell(int32_t i) const { return FPath[static_cast<size_t>(i)]; }
  int32_t TurnCount() const { return FTurnCount; }
  // Kept wider than a byte: paths reach 360 cells.
  int32_t Turn(int32_t i) const { return FTurns[static_cast<size_t>(i)]; }

 private:
  bool Inside(int32_t col, int32_t row) const {
    return col >= 0 && row >= 0 && col < FWidth && row < FHeight;
  }
  int16_t& At(int32_t col, int32_t row) {
    return FGrid[static_cast<size_t>(row) * static_cast<size_t>(FWidth) + static_cast<size_t>(col)];
  }
  bool AppendPath(int32_t col, int32_t row);
  // The two forms of the wave from the target; each leaves the wave number
  // of the start in `wave` when it reaches it.
  bool SpreadCellWaves(int32_t startCol, int32_t startRow, int32_t targetCol, int32_t targetRow,
                       int32_t& wave);
  bool SpreadRowWaves(int32_t startCol, int32_t startRow, int32_t targetCol, int32_t targetRow,
                      int32_t& wave);
  bool SpreadWideRowWaves(int32_t startCol, int32_t startRow, int32_t targetCol, int32_t targetRow,
                          int32_t& wave);
  bool WalkBack(int32_t startCol, int32_t startRow, int32_t wave);
  // Cell (col, row) of the window belongs to wave n of the last search in
  // walls (the target is wave 1).
  bool InBitWave(int32_t n, int32_t col, int32_t row) const;

  std::vector<int16_t> FGrid;
  std::vector<TPathCell> FFrontA, FFrontB;
  // FWords machine words a row: open cells, cells reached, and the last two
  // waves (the last with a row of zeros before and after).
  std::vector<uint64_t> FRowOpen, FRowSeen, FRowWaveA, FRowWaveB;
  int32_t FWords = 0;
  uint64_t WidthBits() const { return FWidth >= 64 ? ~uint64_t{0} : (uint64_t{1} << FWidth) - 1; }
  int32_t FWidth = 0, FHeight = 0;
  int32_t FMaxLength = 0;
  int32_t FPathLength = 0;
  std::vector<TPathCell> FPath;
  // The search in walls: its open and reached cells, its last wave (with a
  // row of zeros before and after), a round's rows of the last wave's cells
  // with those above and below, and every wave's rows, FHeight words a wave,
  // each with the rows it wrote (the others hold nothing of it). Sized on
  // the first such search.
  std::vector<uint64_t> FBitOpen, FBitSeen, FBitWave, FBitNear, FBitWaves;
  std::vector<int32_t> FBitWaveTop, FBitWaveBottom;
  int32_t FBitTargetCol = 0, FBitTargetRow = 0;
  int32_t FTurnCount = 0;
  std::vector<int32_t> FTurns;
};

// One turning point of a diamond path: row and column of the window.
struct TDiamondCell {
  int32_t Row = 0;
  int32_t Col = 0;
};

// A map point of a diamond walk.
struct TWaypoint {
  int32_t X = 0;
  int32_t Y = 0;
};

class Tqel_FindDiamondPath {
 public:
  void SetSize(int32_t columns, int32_t rows);
  // Sizes the turn and waypoint lists.
  void SetMaxLength(int32_t n);
  // Forgets the last search's links; blocked values stay.
  void Reset();
  // Inline: callers fill the whole floor before every search.
  void SetCell(int32_t row, int32_t col, uint8_t blocked) {
    // Members read before the test, so a caller's loop keeps them in
    // registers.
    uint16_t* cells = FBlocked.data();
    const int32_t rows = FRows, columns = FColumns, stride = FStride;
    if (static_cast<uint32_t>(row) >= static_cast<uint32_t>(rows) ||
        static_cast<uint32_t>(col) >= static_cast<uint32_t>(columns))
      return;
    cells[static_cast<size_t>(row + 1) * static_cast<size_t>(stride) +
          static_cast<size_t>(col + 1)] = blocked;
  }
  // Best first from the start to the target; a turn costs 11, a straight
  // step 10. On success the turn list holds the target first and then,
  // walking back, every node where the direction changes.
  bool FindPath(int32_t startRow, int32_t startCol, int32_t targetRow, int32_t targetCol);

  int32_t Columns() const { return FColumns; }
  int32_t Rows() const { return FRows; }
  int32_t MaxLength() const { return FMaxLength; }
  int32_t NodeCount() const { return FNodeCount; }
  int32_t TurnCount() const { return FTurnCount; }
  const TDiamondCell& TurnAt(int32_t i) const { return FTurns[static_cast<size_t>(i)]; }

  // The waypoints of a walk, filled by the finder's user.
  void ClearWaypoints() { FWaypointCount = 0; }
  void AddWaypoint(int32_t x, int32_t y);
  void SetOnlyWaypoint(int32_t x, int32_t y);
  int32_t WaypointCount() const { return FWaypointCount; }
  const TWaypoint& WaypointAt(int32_t i) const { return FWaypoints[static_cast<size_t>(i)]; }

 private:
  // The search's state of a cell. A node whose generation is not the
  // current one has no links (Reset moves the generation on instead of
  // clearing every node).
  struct Node {
    uint32_t Generation = 0;
    bool Unclosed = true;
    int32_t Parent = -1;  // index of the node it was reached from
    int32_t G = 0;
    int32_t F = 0;
    uint32_t Order = 0;  // when the node joined the open list
  };
  // The open list: smallest f first, then the order of joining (the list
  // order a linear scan of the open list would meet). A step costs 10 or
  // 11 and changes the estimate by at most 10, so every f pushed lies
  // within 21 of the f last taken, which never falls: the list is a ring of
  // buckets, one f each, every bucket in joining order; an entry's f is its
  // bucket's.
  struct OpenEntry {
    uint32_t Order;
    int32_t Index;
  };
  static constexpr int32_t kOpenBuckets = 32;
  // Nodes and walls are kept with a border of walls one cell wide, so a
  // neighbour needs no bounds test.
  size_t Padded(int32_t row, int32_t col) const {
    return static_cast<size_t>(row + 1) * static_cast<size_t>(FStride) +
           static_cast<size_t>(col + 1);
  }
  Node& Touch(int32_t index) {
    Node& n = FNodes[static_cast<size_t>(index)];
    if (n.Generation != FGeneration) {
      n.Generation = FGeneration;
      n.Parent = -1;
      n.Unclosed = true;
    }
    return n;
  }
  void Expand(int32_t index);
  inline void Push(int32_t f, uint32_t order, int32_t index);
  // The slow part of a push: a bucket out of room, or a node keeping its
  // place in the joining order.
  void Insert(int32_t bucket, uint32_t order, int32_t index);
  bool PopBest(int32_t& index);
  void MakeTurns();

  std::vector<Node> FNodes;
  // Wider than a byte so that filling it does not make the compiler reload
  // every member after each store (a byte store may alias anything).
  std::vector<uint16_t> FBlocked;
  int32_t FStep[8] = {};  // the neighbour order as index steps
  // Window row and column of every padded index.
  std::vector<int16_t> FRowOf, FColOf;
  uint32_t FGeneration = 1;
  std::vector<OpenEntry> FOpen[kOpenBuckets];  // room; grows, never shrinks
  size_t FOpenHead[kOpenBuckets] = {};         // entries before it were taken
  size_t FOpenSize[kOpenBuckets] = {};
  uint32_t FOpenFull = 0;  // a bit for each bucket holding entries
  int32_t FOpenF = 0;      // the f of the bucket taken from
  int32_t FColumns = 0, FRows = 0, FStride = 0;
  int32_t FStartRow = 0, FStartCol = 0, FTargetRow = 0, FTargetCol = 0;
  int32_t FStartIndex = 0, FTargetIndex = 0;
  uint32_t FNextOrder = 0;
  int32_t FMaxLength = 0;
  int32_t FNodeCount = 0;
  int32_t FTurnCount = 0;
  std::vector<TDiamondCell> FTurns;
  int32_t FWaypointCount = 0;
  std::vector<TWaypoint> FWaypoints;
};

// The finders of the game stage, made by the scene controller when the
// stage starts and freed with it; null outside it. Three of each grid size:
// the own man's, the own child's, and one shared by monsters and pets (one
// caller at a time).
extern Tqel_FindPath* qel_MapPath;             // 51 x 39, longest path 360 (world map)
extern Tqel_FindPath* qel_ScenePath;           // 41 x 31, 288 (element scenes, sailing)
extern Tqel_FindDiamondPath* qel_DiamondPath;  // 28 x 28, 224 (floors)
extern Tqel_FindPath* qel_ChildMapPath;
extern Tqel_FindPath* qel_ChildScenePath;
extern Tqel_FindDiamondPath* qel_ChildDiamondPath;
extern Tqel_FindPath* qel_CreatureMapPath;
extern Tqel_FindPath* qel_CreatureScenePath;

constexpr int32_t kMapPathColumns = 51, kMapPathRows = 39;
constexpr int32_t kScenePathColumns = 41, kScenePathRows = 31;
constexpr int32_t kDiamondPathSize = 28;

void CreatePathFinders();
void FreePathFinders();
