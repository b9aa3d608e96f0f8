#pragma once
// What each area of the client adds to the running program: its first-level
// message routes, the sub-code routes of codes whose first body byte picks
// the handler, and its window classes. Each area has one Register function
// (RegisterWorld, RegisterHandlers, ...) that adds its entries here; the
// program's list of areas (src/client_areas.cpp) calls them in a fixed
// order, and the dispatcher and the window registry read the merged result.
// So a new handler or window touches only the files of its own area.
//
// The registry sits in gui, the lowest layer that knows both windows and
// the message reader, so that world and scene register like the rest.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/input_areas.h"

class Tqel_StageCtrl;
class Tqel_Form;
class TNetMsgReader;

// Every handler has this shape: the stage, the code (one function may serve
// several), and a reader over the body at its first byte. A read past the
// end raises; the dispatcher's guard logs it and the frame goes on.
using TMessageHandler = void (*)(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

struct TMessageRoute {
  uint8_t Code;
  TMessageHandler Handler;
  std::string Name;  // the handler's name, for logs and tests
  const char* Area;
};

// A route by the first body byte of a code: bytes First..Last go to the
// handler, whose reader starts at that byte (the sub-code is read again).
struct TSubRoute {
  uint8_t Code;
  uint8_t First;
  uint8_t Last;
  TMessageHandler Handler;
  std::string Name;
  const char* Area;
};

struct TWindowClassEntry {
  std::string name;
  std::function<Tqel_Form*()> create;
  const char* Area = "";
};

class TClientRegistry {
 public:
  // Names the area whose entries follow, for the conflict report.
  void BeginArea(const char* area) { FArea = area; }

  // A first-level code and its handler.
  void AddRoute(uint8_t code, TMessageHandler handler, std::string name);
  // A code whose first body byte picks the handler: bytes first..last go to
  // handler. A byte no route covers is ignored; an empty body raises.
  void AddSubRoute(uint8_t code, uint8_t first, uint8_t last, TMessageHandler handler,
                   std::string name);
  // One sub-code of the code.
  void AddSubRoute(uint8_t code, uint8_t sub, TMessageHandler handler, std::string name) {
    AddSubRoute(code, sub, sub, handler, std::move(name));
  }
  // A listed code whose handler is not built yet: accepted and ignored, so
  // it is not counted as unknown. A route of any area for the same code
  // replaces it, without touching the seam list.
  void AddSeam(uint8_t code, std::string name);
  void AddWindowClass(std::string name, std::function<Tqel_Form*()> create);
  // The area's input object, which the window manager's routing hands the
  // battle screen's, the scene's games' or editors' or the special windows'
  // input to. One area installs each; the object lives as long as the
  // program.
  void SetBattleInput(TBattleInput& input);
  void SetSceneGameInput(TSceneGameInput& input);
  void SetSceneEditorInput(TSceneEditorInput& input);
  void SetWindowsInput(TWindowsInput& input);
  // Called when the game stage ends, for the windows an area makes on its
  // own (from a message, not from the stage's build) and that must not
  // outlive the stage: the next login starts without them.
  void AddGameStageEnd(std::function<void()> free);
  // Called when the game stage has built its own windows, for the windows
  // an area makes with them (the important-message ticker).
  void AddGameStageStart(std::function<void()> build);
  // Called once when the main window's display is first made, for the
  // objects an area creates with the display (the martial-arts manager).
  void AddDisplayStart(std::function<void()> start);

  // The routes in the order added (seams that a route replaced left out).
  std::vector<TMessageRoute> Routes() const;
  const std::vector<TSubRoute>& SubRoutes() const { return FSubRoutes; }
  const std::vector<TWindowClassEntry>& WindowClasses() const { return FWindows; }
  const TInputAreas& InputAreas() const { return FInput; }
  const std::vector<std::function<void()>>& GameStageEnds() const { return FGameStageEnds; }
  const std::vector<std::function<void()>>& GameStageStarts() const { return FGameStageStarts; }
  const std::vector<std::function<void()>>& DisplayStarts() const { return FDisplayStarts; }

  // Every code or sub-code byte claimed by two routes, every code that has
  // both a route and sub-routes, every window class named twice and every
  // input installed by two areas, one readable line each; empty when the
  // areas agree.
  std::vector<std::string> Conflicts() const;

 private:
  const char* FArea = "";
  std::vector<TMessageRoute> FRoutes;
  std::vector<TMessageRoute> FSeams;
  std::vector<TSubRoute> FSubRoutes;
  std::vector<TWindowClassEntry> FWindows;
  TInputAreas FInput;
  std::vector<std::function<void()>> FGameStageEnds;
  std::vector<std::function<void()>> FGameStageStarts;
  std::vector<std::function<void()>> FDisplayStarts;
  std::vector<std::string> FInputConflicts;
  // Which area installed each input, for the conflict report.
  const char* FInputArea[4] = {nullptr, nullptr, nullptr, nullptr};
  template <class T>
  void SetInput(T*& slot, int which, T& input, const char* what);
};

// The program's registry, built on first use by RegisterAllAreas.
const TClientRegistry& ClientRegistry();
// Calls every area's Register function; defined with the program's list of
// areas, above every layer.
void RegisterAllAreas(TClientRegistry& registry);

// Each area's Register function, in the order the program calls them.
void RegisterGui(TClientRegistry& registry);
void RegisterWorld(TClientRegistry& registry);
void RegisterScene(TClientRegistry& registry);
void RegisterWindows(TClientRegistry& registry);
void RegisterApp(TClientRegistry& registry);
void RegisterBattle(TClientRegistry& registry);
void RegisterEvents(TClientRegistry& registry);
void RegisterGrowth(TClientRegistry& registry);
void RegisterCrafting(TClientRegistry& registry);
void RegisterEconomy(TClientRegistry& registry);
void RegisterSea(TClientRegistry& registry);
void RegisterSocial(TClientRegistry& registry);
void RegisterTableGames(TClientRegistry& registry);
void RegisterHandlers(TClientRegistry& registry);
void RegisterLifeSkills(TClientRegistry& registry);
void RegisterMiniGames(TClientRegistry& registry);
void RegisterHousing(TClientRegistry& registry);
void RegisterGmTools(TClientRegistry& registry);
void RegisterHeroBattle(TClientRegistry& registry);
void RegisterAssistant(TClientRegistry& registry);
// The Q-pet windows and their messages.
void RegisterPets(TClientRegistry& registry);
