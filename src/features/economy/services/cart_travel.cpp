#include "features/economy/services/cart_travel.h"

#include <array>

#include "foundation/util/game_calendar.h"
#include "platform/codepage.h"
#include "world/role/role_records.h"
#include "world/vehicles/cart_routes.h"

namespace {

// Station 1..19 by line 1..6: the stop the station first is on the line.
constexpr std::array<std::array<uint8_t, 6>, kCartTravelStations> kPositions = {{
    {1, 1, 9, 4, 0, 0},   {3, 8, 0, 0, 0, 0},   {4, 7, 4, 9, 0, 0},  {6, 5, 1, 1, 0, 0},
    {8, 3, 0, 0, 0, 0},   {0, 0, 2, 11, 0, 0},  {0, 0, 3, 10, 0, 0}, {0, 0, 5, 8, 0, 0},
    {0, 0, 11, 2, 0, 0},  {2, 9, 8, 5, 0, 0},   {0, 0, 6, 7, 0, 0},  {0, 0, 7, 6, 0, 0},
    {0, 0, 10, 3, 0, 0},  {0, 0, 0, 0, 1, 1},   {0, 0, 0, 0, 0, 2},  {0, 0, 0, 0, 2, 0},
    {9, 2, 0, 0, 0, 0},   {5, 6, 0, 0, 0, 0},   {7, 4, 0, 0, 0, 0},
}};

// The arrival at each stop of the land lines: the quarter shown and the
// double-hours after the run's own.
struct TLineTimes {
  std::array<uint8_t, 12> Quarter, AddedHours;
};
constexpr std::array<TLineTimes, 4> kLineTimes = {{
    {{0, 1, 2, 5, 6, 0, 2, 5, 0, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 2, 2}},
    {{0, 1, 4, 7, 1, 3, 4, 6, 0, 2}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}},
    {{2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
    {{2, 3, 4, 5, 7, 0, 1, 2, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
}};

constexpr int kLandRunsPerLine = 9;
constexpr int kWesternUp = 4, kWesternDown = 3;

std::string TravelGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

const std::string& HourName(int hour) {
  return DoubleHourNames()[static_cast<size_t>(hour < 0 ? 0 : hour > 11 ? 11 : hour)];
}

// The western lines' stations that show the run one double-hour earlier.
bool ShowsEarlierRun(int route, int station) {
  if (route == kWesternUp)
    return station == 3 || station == 6 || station == 7 || station == 8 || station == 11;
  if (route == kWesternDown) return station == 1 || station == 9 || station == 10 || station == 13;
  return false;
}

void FillLandRows(TCartTimetable& t, int route, int hour) {
  const TLineTimes& times = kLineTimes[static_cast<size_t>(route - 1)];
  for (int k = 1; k <= CartStopCount(route); ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    t.Stops.push_back(std::to_string(k) + "." + CartStopName(route, k));
    t.Times.push_back(TravelGbk("约 ") + HourName(hour + times.AddedHours[i]) + TravelGbk("时") + " " +
                      std::to_string(times.Quarter[i]) + " " + TravelGbk("刻"));
  }
}

TCartTimetable LandRun(int station, int route, int hour) {
  TCartTimetable t;
  t.Title = TravelGbk(route == 1 ? "京华上行" : "京衡下行") + "(" + HourName(hour) + ")";
  t.Note = TravelGbk("(每日的丑时到酉时，每隔一个时辰发一班车)");
  t.Marked = static_cast<uint8_t>(StationPositionOnRoute(station, route));
  FillLandRows(t, route, hour);
  return t;
}

TCartTimetable WesternRun(int station, int route, int gameHour) {
  TCartTimetable t;
  t.Title = CartLineName(route);
  t.Note = TravelGbk("(每日的丑时到戌时，每隔一个时辰发一班车)");
  int hour = gameHour;
  if (ShowsEarlierRun(route, station) && hour > 0) --hour;
  if (hour == 0 || hour > 10) hour = 1;
  FillLandRows(t, route, hour);
  t.Marked = static_cast<uint8_t>(StationPositionOnRoute(station, route));
  return t;
}

TCartTimetable FerryRun(int station, int route, int gameHour) {
  TCartTimetable t;
  t.Title = CartLineName(route);
  t.Note = TravelGbk("(每日的丑时到戌时，每隔半个时辰发一艘船)");
  const int hour = gameHour == 0 || gameHour == 11 ? 1 : gameHour;
  std::string first = "0,4", second = route == 5 ? "3,6" : "3,7";
  if (station == 15) second = "3,7";
  if (station == 16) second = "3,6";
  if (hour == 10) first = "0", second = "3";
  const std::string at = TravelGbk("约 ") + HourName(hour) + TravelGbk("时");
  t.Stops = {"1." + CartStopName(route, 1), "2." + CartStopName(route, 2)};
  t.Times = {at + first + TravelGbk("刻"), at + second + TravelGbk("刻")};
  t.Marked = static_cast<uint8_t>(station == 14 ? 1 : 2);
  return t;
}

}  // namespace

int StationPositionOnRoute(int station, int route) {
  if (station < 1 || station > kCartTravelStations || route < 1 || route > 6) return 0;
  return kPositions[static_cast<size_t>(station - 1)][static_cast<size_t>(route - 1)];
}

std::vector<int> RoutesSoldAt(int station) {
  if (station == 2 || station == 5) return {1, 2};
  if (station == 14) return {5, 6};
  if (station == 15) return {6};
  if (station == 16) return {5};
  return {1, 2, 3, 4};
}

std::vector<std::string> StopsAfter(int route, int position) {
  std::vector<std::string> out;
  for (int k = position + 1; position > 0 && k <= CartStopCount(route); ++k)
    out.push_back(CartStopName(route, k));
  return out;
}

int64_t CartFare(int32_t itemPrice, int stops, bool group) {
  if (itemPrice <= 0 || stops <= 0) return 0;
  return static_cast<int64_t>(itemPrice) * stops * (group ? kGroupTicket : kSingleTicket);
}

TCartTicketPick PickCartTicket(const BagEntry* entries, int count, int route, int boarding,
                               int wanted, bool inTeam, int persons) {
  constexpr int64_t kUnusable = 1000000;
  TCartTicketPick pick;
  if (!entries) return pick;
  const auto code = static_cast<uint16_t>(38000 + route);
  int64_t best = kUnusable;
  for (int i = 0; i < count; ++i) {
    const BagEntry& e = entries[i];
    if (e.ItemCode != code) continue;
    const int from = e.Value >> 3 & 31, kind = e.Value >> 8 & 7, to = e.Value >> 11 & 31;
    if (from > boarding || to < wanted) continue;
    if (inTeam ? !(persons == 1 || kind >= persons) : kind != 1) continue;
    const int64_t cost = kind >= 1 ? static_cast<int64_t>(to - from) * 2000 * kind : kUnusable;
    if (cost >= best) continue;
    best = cost;
    pick = {true, e.ItemCode, e.Value, e.Grade, 0};
  }
  if (pick.Found) return pick;
  // No ticket of the line: a pass rides anywhere, the highest held counts.
  for (uint16_t pass = kCartPassFirst; pass <= kCartPassLast; ++pass)
    for (int i = 0; i < count; ++i)
      if (entries[i].ItemCode == pass) {
        pick = {true, pass, entries[i].Value, entries[i].Grade, static_cast<uint8_t>(wanted)};
        break;
      }
  return pick;
}

std::vector<std::string> TimetableRuns(int station) {
  if (IsFerryStation(station)) return {CartLineName(5), CartLineName(6)};
  std::vector<std::string> runs;
  for (int route = 1; route <= 2; ++route)
    for (int h = 1; h <= kLandRunsPerLine; ++h)
      runs.push_back(CartLineName(route) + "(" + HourName(h) + ")");
  runs.push_back(CartLineName(kWesternUp));
  runs.push_back(CartLineName(kWesternDown));
  return runs;
}

TCartTimetable TimetableOfRun(int station, int n, int gameHour) {
  if (IsFerryStation(station)) {
    if (n == 0 || n == 1) return FerryRun(station, 5 + n, gameHour);
    return {};
  }
  if (n >= 0 && n < kLandRunsPerLine) return LandRun(station, 1, n + 1);
  if (n >= kLandRunsPerLine && n < 2 * kLandRunsPerLine) return LandRun(station, 2, n - 8);
  if (n == 2 * kLandRunsPerLine) return WesternRun(station, kWesternUp, gameHour);
  if (n == 2 * kLandRunsPerLine + 1) return WesternRun(station, kWesternDown, gameHour);
  return {};
}
