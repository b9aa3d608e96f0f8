#pragma once
// A feature road played by hand: the server's moves wait for the road
// script's cue shots (the files of the --X-on-shot options), which a person
// in a window does not take. The player's own screenshots stand for them
// instead: Alt+P writes bmpNNNNN.bmp into the client's folder, and the k-th
// new one is linked under the name of the script's k-th cue shot, so that
// cue falls due as it does when the script takes it.
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace testserver {

// One screenshot the player takes on the road, in the script's time order.
struct THandShot {
  uint32_t AtMs = 0;
  // The cue file it stands for; empty for the script's own Alt+P, which
  // moves nothing but is a screenshot all the same.
  std::filesystem::path Cue;
  // Taken before the game entry, where Alt+P does nothing: the bridge
  // makes such a cue due itself once a role has entered the game.
  bool BeforeEntry = false;

  bool operator==(const THandShot&) const = default;
};

// The screenshots of an input script (client folder `folder`): its `shot`
// lines whose file is one of cueFiles and its Alt+P presses, ordered by
// time (lines of one time in the script's order). The lines before the
// script's shot entryShot (the first it takes in the game) come before the
// entry; without it, none do. Lines it cannot read are skipped: the client
// reads the script and refuses those.
std::vector<THandShot> HandShotOrder(const std::string& script, const std::filesystem::path& folder,
                                     const std::vector<std::string>& cueFiles,
                                     const std::string& entryShot);

// Whether a file name is one of the client's own screenshots (bmp10001.bmp).
bool IsOwnScreenshotName(const std::string& name);

class THandShots {
 public:
  // The script is read at the first pass with a role in the game: the
  // demo writes it after the server has started, and before the client.
  THandShots(std::filesystem::path script, std::vector<std::string> cueFiles,
             std::string entryShot);

  // One pass: what the bridge did, a line each (for the server's log).
  std::vector<std::string> Step(bool roleInGame);

  const std::vector<THandShot>& Order() const { return order_; }

 private:
  std::filesystem::path script_;
  std::vector<std::string> cueFiles_;
  std::string entryShot_;
  bool loaded_ = false;
  std::vector<THandShot> order_;
  // The in-game screenshots taken so far (the next one stands for the
  // order's next in-game entry).
  std::size_t taken_ = 0;
  // The own screenshots in the folder at the last pass: a name that is
  // gone and comes back is a new screenshot.
  std::set<std::string> seen_;
};

}  // namespace testserver
