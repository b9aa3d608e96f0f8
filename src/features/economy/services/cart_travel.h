#pragma once
// Travel by coach and ferry for a fare: where each of the 19 stations lies
// on the six lines, which lines a station's ticket office sells, what a
// ticket costs, which ticket or pass in the bag pays for a ride, and the
// timetables of the lines worked out from the game's double-hours. Texts
// are GBK. Windows are in cart_travel_forms.h.
#include <cstdint>
#include <string>
#include <vector>

struct BagEntry;

constexpr int kCartTravelStations = 19;
constexpr uint16_t kCartPassFirst = 38101, kCartPassLast = 38105;
constexpr uint8_t kSingleTicket = 1, kGroupTicket = 7;

inline bool IsFerryStation(int station) {
  return station >= 14 && station <= 16;
}
// The first place (1-based) of the station in the line's stop list, 0 when
// the line does not stop there.
int StationPositionOnRoute(int station, int route);
// The lines a station's ticket office sells, in the order they are listed.
std::vector<int> RoutesSoldAt(int station);
// The stop names of a line after a position, to the end of its stop list.
std::vector<std::string> StopsAfter(int route, int position);
// The fare over a number of stops for the ticket item's price; seven
// times as much for the group ticket. Never negative.
int64_t CartFare(int32_t itemPrice, int stops, bool group);

// A ticket as the boarding request names it; Alight is the wanted stop when
// a pass pays (0 for a ticket of the line).
struct TCartTicketPick {
  bool Found = false;
  uint16_t Code = 0, Value = 0;
  uint8_t Grade = 0, Alight = 0;
};
// The cheapest ticket of the line in the bag's entries that covers boarding
// to wanted for the party (an earlier entry wins a tie); without one, the
// highest pass held. inTeam: the own man belongs to a team; persons: how
// many board on the ticket (1, or the leader with his members).
TCartTicketPick PickCartTicket(const BagEntry* entries, int count, int route, int boarding,
                               int wanted, bool inTeam, int persons);

// A timetable: its title, the note under it, one row a stop (number and
// name, arrival) and the row drawn as the own station (1-based, 0 none).
struct TCartTimetable {
  std::string Title, Note;
  std::vector<std::string> Stops, Times;
  uint8_t Marked = 0;
};
// The runs a station's timetable offers: the land lines' twenty, or the
// two ferries.
std::vector<std::string> TimetableRuns(int station);
// The timetable of run n of that list at the station, with the game's
// double-hour (0..11) for the western lines and the ferries. Empty (no
// rows) for n outside the list.
TCartTimetable TimetableOfRun(int station, int n, int gameHour);
