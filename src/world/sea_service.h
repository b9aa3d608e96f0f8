#pragma once
// What the world, the scene and the stage ask of the sea while the player's
// character is on a sea map: the boat manager's per-frame update, its boats
// in the map's draw list and their names over it, the point the view
// follows, the own boat's steering, and the scene changes that keep or free
// the manager. The sea installs one for the program's lifetime; with none,
// or without a boat manager, every answer is the neutral one (no boats).
#include <cstdint>

class Tqel_GrBasic;

class TSeaService {
 public:
  virtual ~TSeaService() = default;
  // The boat manager exists (created by the server's first boat list or
  // boarding reply, freed when a map outside the sea range is entered).
  virtual bool ManagerExists() const { return false; }
  // The own character has a boat in the manager.
  virtual bool OwnBoatExists() const { return false; }
  // The scene's per-frame update, after the men.
  virtual void Tick() {}
  // Map scenes: the boats in view join the depth-sorted draw list before it
  // is drawn; the effects over them after it; the names over everything.
  virtual void AddBoatsToDrawList(int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawEffects(int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawBoatNames(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // Every world scene: the thrown snowballs and their splashes over the
  // finished map.
  virtual void DrawOverlay(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // While the player sails, the view follows the own boat: its position.
  virtual bool FollowPoint(int32_t& /*x*/, int32_t& /*y*/) const { return false; }
  // The player walks on the deck scene of his ship: the map draws it in
  // place of the sea.
  virtual bool OnDeck() const { return false; }
  // The player leaves the deck scene for the sea: the sea map again, the
  // view on his ship and the cursor reset.
  virtual void LeaveDeck() {}
  // The deck scene's own drawing after its objects: the flames of a
  // burning ship.
  virtual void DrawDeck(int32_t /*viewX*/, int32_t /*viewY*/) {}
  // The sailing panel's view mode, which picks the deck elements shown
  // (2..6 each show their own set). No server message or click sets it, so
  // the panel keeps its starting 0.
  virtual int32_t SailingViewMode() const { return 0; }
  // A ground click while the role is aboard: the own boat steers toward the
  // point; false when the click is the deck walk's instead.
  virtual bool SteerOwnBoat(int32_t /*x*/, int32_t /*y*/) { return false; }
  // The boat list is in sea mode (the own ship has set out): men tick on
  // their boat positions and the own man's legs are boat legs.
  virtual bool SeaMode() const { return false; }
  // The state of the boat the own role is on, -1 when the boat list has no
  // such boat; state 7 keeps the monsters from engaging.
  virtual int32_t OwnBoatState() const { return -1; }
  // The role id of the man at crew post 1..7 of the controlled boat (post
  // 1 is the captain), 0 for an empty post or no controlled boat.
  virtual int32_t CrewMemberAt(int /*post*/) const { return 0; }
  // The own boat's sail request to a map point (one leg of a sail).
  virtual void SailTo(int32_t /*x*/, int32_t /*y*/) {}
  // A man placed by the server (message 7): the boat of that id, when the
  // boat list knows it, takes the point on the sea headquarters' map.
  virtual void PlaceBoat(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) {}
  // The server moves the player to another map (message 8), before the map
  // is entered: outside the sea range the manager goes.
  virtual void SceneChanging(uint16_t /*map*/) {}
  // A world map was loaded: the sailing own boat is placed at the own man.
  virtual void WorldMapLoaded(uint16_t /*map*/) {}
  // The panel of a ferry passenger in place of the control bar.
  virtual bool FerryPanelExists() const { return false; }
  virtual void OpenFerryPanel() {}
  virtual void CloseFerryPanel() {}
  // The snowball cursor throws: the shot manager that will fly the ball.
  virtual void PrepareThrow() {}
  // The aim cursor's click on the map: the own gun's aimed shot at the
  // point; and the aim's end, shot or cancelled.
  virtual void SendAimedShot(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void EndAim() {}
  // The captain gave up picking a player to invite aboard: the invitation
  // window shows again.
  virtual void ShowShipInvite() {}
  // While the sailing panel is shown it takes the whisper partner the
  // control bar would (true when it took the id).
  virtual bool TakeTalkTarget(int32_t /*roleId*/) { return false; }
  // The sailing panel, for the window manager's key routing; null when
  // there is none.
  virtual Tqel_GrBasic* SailingPanel() const { return nullptr; }
  // A battle begins or ends: a ship that has set out hands the bottom of
  // the screen back to the control bar for the fight, and takes it again.
  virtual void BattleEntered() {}
  virtual void BattleLeft() {}
  // The sea headquarters, reached from the windows: the beast's window (the
  // keeper's list, line 3), the depot inquiry (command 5025 on map 2885),
  // each asking the server and showing with its answer; item 48035's
  // learning-point conversion.
  virtual void OpenBeastWindow() {}
  virtual void OpenDepotInquiry() {}
  virtual void ConvertLearnPoints() {}
  // The keeper's list, line 4, for the leader: the amount paid per feed unit.
  virtual void OpenFeedUnitAmount() {}
  // The sea headquarters' beast level as the server last gave it; 0
  // without a sea area.
  virtual int32_t SeaBeastLevel() const { return 0; }
};

constexpr int32_t kBoatStateNoMonsters = 7;

extern TSeaService* qel_SeaService;
