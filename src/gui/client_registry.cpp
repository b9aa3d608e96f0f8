#include "gui/client_registry.h"

#include <map>
#include <set>
#include <utility>

void TClientRegistry::AddRoute(uint8_t code, TMessageHandler handler, std::string name) {
  FRoutes.push_back({code, handler, std::move(name), FArea});
}

void TClientRegistry::AddSubRoute(uint8_t code, uint8_t first, uint8_t last,
                                  TMessageHandler handler, std::string name) {
  FSubRoutes.push_back({code, first, last, handler, std::move(name), FArea});
}

void TClientRegistry::AddSeam(uint8_t code, std::string name) {
  FSeams.push_back({code, nullptr, std::move(name), FArea});
}

void TClientRegistry::AddWindowClass(std::string name, std::function<Tqel_Form*()> create) {
  FWindows.push_back({std::move(name), std::move(create), FArea});
}

template <class T>
void TClientRegistry::SetInput(T*& slot, int which, T& input, const char* what) {
  if (slot)
    FInputConflicts.push_back(std::string(what) + " input installed by " + FInputArea[which] +
                              " and " + FArea);
  slot = &input;
  FInputArea[which] = FArea;
}

void TClientRegistry::SetBattleInput(TBattleInput& input) {
  SetInput(FInput.BattleArea, 0, input, "battle");
}

void TClientRegistry::SetSceneGameInput(TSceneGameInput& input) {
  SetInput(FInput.GameArea, 1, input, "scene game");
}

void TClientRegistry::SetSceneEditorInput(TSceneEditorInput& input) {
  SetInput(FInput.EditorArea, 2, input, "scene editor");
}

void TClientRegistry::SetWindowsInput(TWindowsInput& input) {
  SetInput(FInput.WindowsArea, 3, input, "windows");
}

std::vector<TMessageRoute> TClientRegistry::Routes() const {
  std::set<uint8_t> claimed;
  for (const TMessageRoute& r : FRoutes) claimed.insert(r.Code);
  for (const TSubRoute& r : FSubRoutes) claimed.insert(r.Code);
  std::vector<TMessageRoute> out = FRoutes;
  for (const TMessageRoute& s : FSeams)
    if (claimed.insert(s.Code).second) out.push_back(s);
  return out;
}

void TClientRegistry::AddGameStageEnd(std::function<void()> free) {
  FGameStageEnds.push_back(std::move(free));
}

void TClientRegistry::AddGameStageStart(std::function<void()> build) {
  FGameStageStarts.push_back(std::move(build));
}

void TClientRegistry::AddDisplayStart(std::function<void()> start) {
  FDisplayStarts.push_back(std::move(start));
}

std::vector<std::string> TClientRegistry::Conflicts() const {
  std::vector<std::string> out;
  auto who = [](const std::string& name, const char* area) { return name + " (" + area + ")"; };
  std::map<uint8_t, const TMessageRoute*> byCode;
  for (const TMessageRoute& r : FRoutes) {
    auto [it, fresh] = byCode.emplace(r.Code, &r);
    if (!fresh)
      out.push_back("code " + std::to_string(r.Code) + " claimed by " +
                    who(it->second->Name, it->second->Area) + " and " + who(r.Name, r.Area));
  }
  std::map<std::pair<uint8_t, uint8_t>, const TSubRoute*> bySub;
  std::set<uint8_t> reported;
  for (const TSubRoute& r : FSubRoutes) {
    if (r.First > r.Last)
      out.push_back("code " + std::to_string(r.Code) + ": " + who(r.Name, r.Area) +
                    " has an empty sub-code range");
    if (byCode.count(r.Code) && reported.insert(r.Code).second)
      out.push_back("code " + std::to_string(r.Code) + " claimed by " +
                    who(byCode[r.Code]->Name, byCode[r.Code]->Area) +
                    " and routed by sub-code in " + who(r.Name, r.Area));
    for (int b = r.First; b <= r.Last; ++b) {
      auto [it, fresh] = bySub.emplace(std::make_pair(r.Code, static_cast<uint8_t>(b)), &r);
      if (!fresh)
        out.push_back("code " + std::to_string(r.Code) + " sub-code " + std::to_string(b) +
                      " claimed by " + who(it->second->Name, it->second->Area) + " and " +
                      who(r.Name, r.Area));
    }
  }
  std::map<std::string, const TWindowClassEntry*> byName;
  for (const TWindowClassEntry& w : FWindows) {
    auto [it, fresh] = byName.emplace(w.name, &w);
    if (!fresh)
      out.push_back("window class " + w.name + " registered by " + it->second->Area + " and " +
                    w.Area);
  }
  out.insert(out.end(), FInputConflicts.begin(), FInputConflicts.end());
  return out;
}

const TClientRegistry& ClientRegistry() {
  static const TClientRegistry registry = [] {
    TClientRegistry r;
    RegisterAllAreas(r);
    return r;
  }();
  return registry;
}
