#include "testserver/hand_shots.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace testserver {
namespace {

struct TScriptLine {
  uint32_t AtMs = 0;
  std::string Verb;
  std::string Word;  // the shot's file, or the key's name
};

std::vector<TScriptLine> ScriptLines(const std::string& script) {
  std::vector<TScriptLine> lines;
  std::istringstream in(script);
  std::string raw;
  while (std::getline(in, raw)) {
    const std::string text = raw.substr(0, raw.find('#'));
    std::istringstream words(text);
    long long at = -1;
    TScriptLine line;
    if (!(words >> at >> line.Verb) || at < 0 || at > 0xFFFFFFFFll) continue;
    line.AtMs = static_cast<uint32_t>(at);
    words >> line.Word;
    lines.push_back(std::move(line));
  }
  // The client plays its lines in this order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TScriptLine& a, const TScriptLine& b) { return a.AtMs < b.AtMs; });
  return lines;
}

// A key line's name without its held keys; alt tells whether Alt is one.
std::string KeyWithout(std::string name, bool& alt) {
  for (bool found = true; found;) {
    found = false;
    for (const char* prefix : {"Ctrl+", "Alt+", "Shift+"}) {
      const std::string p(prefix);
      if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
        if (p == "Alt+") alt = true;
        name.erase(0, p.size());
        found = true;
      }
    }
  }
  return name;
}

std::vector<std::string> OwnScreenshotsIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsOwnScreenshotName(name)) names.push_back(std::move(name));
  }
  // Five digits each: the names sort as their numbers, the client's order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool IsOwnScreenshotName(const std::string& name) {
  if (name.size() != 12 || name.compare(0, 3, "bmp") != 0 || name.compare(8, 4, ".bmp") != 0)
    return false;
  return std::all_of(name.begin() + 3, name.begin() + 8,
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<THandShot> HandShotOrder(const std::string& script, const std::filesystem::path& folder,
                                     const std::vector<std::string>& cueFiles,
                                     const std::string& entryShot) {
  std::vector<std::filesystem::path> cues;
  for (const std::string& file : cueFiles)
    cues.push_back(std::filesystem::path(file).lexically_normal());
  const std::vector<TScriptLine> lines = ScriptLines(script);
  const bool entryInScript =
      !entryShot.empty() && std::any_of(lines.begin(), lines.end(), [&](const TScriptLine& l) {
        return l.Verb == "shot" && l.Word == entryShot;
      });
  bool inGame = !entryInScript;
  bool altHeld = false;
  std::vector<THandShot> order;
  for (const TScriptLine& line : lines) {
    if (line.Verb == "shot" && line.Word == entryShot) inGame = true;
    if (line.Verb == "shot") {
      const std::filesystem::path file = (folder / line.Word).lexically_normal();
      if (std::find(cues.begin(), cues.end(), file) != cues.end())
        order.push_back({line.AtMs, file, !inGame});
      continue;
    }
    if (line.Verb != "key" && line.Verb != "keydown" && line.Verb != "keyup") continue;
    bool alt = false;
    const std::string key = KeyWithout(line.Word, alt);
    if (key == "Alt" && !alt) {
      if (line.Verb != "key") altHeld = line.Verb == "keydown";
      continue;
    }
    // Before the entry Alt+P saves nothing, so it is no screenshot.
    if (line.Verb != "keyup" && (key == "p" || key == "P") && (alt || altHeld) && inGame)
      order.push_back({line.AtMs, {}, false});
  }
  return order;
}

THandShots::THandShots(std::filesystem::path script, std::vector<std::string> cueFiles,
                       std::string entryShot)
    : script_(std::move(script)),
      cueFiles_(std::move(cueFiles)),
      entryShot_(std::move(entryShot)) {}

std::vector<std::string> THandShots::Step(bool roleInGame) {
  std::vector<std::string> log;
  const std::filesystem::path folder = script_.parent_path();
  if (!loaded_) {
    if (!roleInGame) return log;
    loaded_ = true;
    std::ifstream in(script_, std::ios::binary);
    if (!in) {
      log.push_back("by hand: cannot read the road's script " + script_.string());
      return log;
    }
    std::ostringstream text;
    text << in.rdbuf();
    order_ = HandShotOrder(text.str(), folder, cueFiles_, entryShot_);
    std::size_t inGame = 0;
    for (const THandShot& shot : order_) inGame += shot.BeforeEntry ? 0 : 1;
    log.push_back("by hand: the player's own screenshots (Alt+P) stand for the road's " +
                  std::to_string(inGame) + " in-game screenshots");
    for (const std::string& name : OwnScreenshotsIn(folder)) seen_.insert(name);
    // No picture is taken before the entry: an empty file makes the cue due.
    for (const THandShot& shot : order_) {
      if (!shot.BeforeEntry) continue;
      std::error_code ec;
      if (!std::filesystem::exists(shot.Cue, ec)) std::ofstream(shot.Cue, std::ios::binary);
      log.push_back("by hand: " + shot.Cue.filename().string() +
                    ", a cue shot before the game entry, falls due at the entry");
    }
  }
  const std::vector<std::string> now = OwnScreenshotsIn(folder);
  for (const std::string& name : now) {
    if (seen_.count(name)) continue;
    // The next in-game entry of the order.
    std::size_t k = 0, at = 0;
    for (; at < order_.size(); ++at) {
      if (order_[at].BeforeEntry) continue;
      if (k++ == taken_) break;
    }
    ++taken_;
    if (at == order_.size()) {
      log.push_back("by hand: " + name + " is beyond the road's cue shots and moves nothing");
      continue;
    }
    const THandShot& shot = order_[at];
    if (shot.Cue.empty()) {
      log.push_back("by hand: " + name + " is the script's own Alt+P and moves nothing");
      continue;
    }
    std::error_code ec;
    if (!std::filesystem::exists(shot.Cue, ec)) {
      std::filesystem::create_hard_link(folder / name, shot.Cue, ec);
      if (ec) std::filesystem::copy_file(folder / name, shot.Cue, ec);
    }
    log.push_back("by hand: " + name + " stands for " + shot.Cue.filename().string() +
                  (ec ? " (not linked: " + ec.message() + ")" : std::string()));
  }
  seen_ = std::set<std::string>(now.begin(), now.end());
  return log;
}

}  // namespace testserver
