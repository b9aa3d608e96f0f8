#pragma once
// The constant texts of places (regions, villages, wild areas, scenes), coach
// and ferry lines, escort carts and travellers' lines, teleport destinations,
// background music, scene restrictions and the vocabulary of ships.
// Positions count from 1 (TextTable::At); "" entries keep their place.
#include <cstdint>

#include "foundation/tables/text_table.h"

// 51 entries: names of the 51 regions of the world (towns, sect seats, valleys, caves, arenas),
// shown by the world-map window and used by the stage controller and a message handler.
extern const TextTable RegionNames;
// 16 entries: names of the 16 housing villages and towns, in village order, used by the same
// readers as `RegionNames`.
extern const TextTable VillageNames;
// 6 entries: names of the six structures of a sea headquarters zone.
extern const TextTable SeaHqStructureNames;
// 12 entries: names of twelve wild areas and markets used for places outside towns.
extern const TextTable WildAreaNames;
// 13 entries: names of thirteen wild maps and border areas.
extern const TextTable WildMapNames;
// 13 entries: names of thirteen places used by the activity messages.
extern const TextTable ActivityPlaceNames;
// 4 entries: names of four islands.
extern const TextTable IslandNames;
// 462 entries: 462 names of scenes (maps), indexed by the scene-name lookup of the scene
// controller.
extern const TextTable SceneNames;
// 8 entries: eight ship commands.
extern const TextTable ShipCommandNames;
// 8 entries: eight ship kinds.
extern const TextTable ShipKindNames;
// 8 entries: eight ship cargo kinds (food, sailors, six shells).
extern const TextTable SeaCargoNames;
// 19 entries: 19 coach stations.
extern const TextTable CoachStationNames;
// 10 entries: stations of the first coach line in order.
extern const TextTable RouteStationsA;
// 10 entries: stations of the second line.
extern const TextTable RouteStationsB;
// 12 entries: stations of the third line.
extern const TextTable RouteStationsC;
// 12 entries: stations of the fourth line.
extern const TextTable RouteStationsD;
// 3 entries: ports of the first ferry line.
extern const TextTable FerryRouteA;
// 3 entries: ports of the second ferry line.
extern const TextTable FerryRouteB;
// 2 entries: ticket kinds (single, group of seven).
extern const TextTable TicketKindNames;
// 6 entries: names of the six coach and ferry lines.
extern const TextTable RouteNames;
// 8 entries: names of the eight headquarters cities.
extern const TextTable HqCityNames;
// 36 entries: names of 36 escort carts.
extern const TextTable CartNamesA;
// 24 entries: names of 24 escort carts.
extern const TextTable CartNamesB;
// 20 entries: names of 20 escort convoys.
extern const TextTable CartNamesC;
// 4 entries: four traveller kinds.
extern const TextTable TravellerKindNames;
// 30 entries: 30 lines spoken by carts and travellers.
extern const TextTable CartTalkTexts;
// 12 entries: twelve lines of passers-by at new year.
extern const TextTable NewYearTalkTexts;
// 16 entries: 16 lines of passers-by in spring.
extern const TextTable SpringTalkTexts;
// 4 entries: four lines of passers-by about martial arts (the last two tell legends of a peerless
// swordsman of old and of a master on an eastern island).
extern const TextTable MartialTalkTexts;
// 75 entries: 75 teleport destinations.
extern const TextTable TeleportPlaceNames;
// 6 entries: six categories of teleport destinations.
extern const TextTable TeleportCategoryNames;
// 22 entries: 22 town destinations.
extern const TextTable TeleportTowns;
// 21 entries: 21 sect destinations.
extern const TextTable TeleportSects;
// 8 entries: eight headquarters cities.
extern const TextTable TeleportHqCities;
// 9 entries: nine practice caves.
extern const TextTable TeleportCaves;
// 15 entries: 15 famous places.
extern const TextTable TeleportLandmarks;
// 7 entries: seven background music titles.
extern const TextTable MusicTitles;
// 7 entries: seven background music names.
extern const TextTable MusicFileNames;
// 2 entries: two coach line short names.
extern const TextTable RouteNamesShort;
// 5 entries: five sea headquarters structures.
extern const TextTable SeaHqStructureNamesB;
// 9 entries: actions a scene can forbid.
extern const TextTable SceneRestrictionTexts;

// The maps where the lightness art may not travel to a remembered place,
// and where no place may be remembered.
bool IsNoTravelMap(int32_t map);
