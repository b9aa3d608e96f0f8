#pragma once
// The archives that the in-process fixtures of the event and mini-game tests
// play on, each as one writer of a data folder (ending with '/'): the tests
// keep one copy of what it writes and hand it to each test's folder, and the
// optimised write_sampledata writes it by name ("--set").
#include <string>

namespace sampledata {

// The sample town's element scenes and its event pack.
void WriteEventSceneSet(const std::string& root);
// The event scene set and the mini-games' archives beside it.
void WriteMiniGameSet(const std::string& root);

}  // namespace sampledata
