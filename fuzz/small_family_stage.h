#pragma once
// One game stage with its windows for a whole fuzzing process of the small
// families, with two men in view (ids 501 and 502, online) beside the own
// man, so that the messages about men in view find somebody.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "app/shell/game_set.h"
#include "app/standard_windows.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "net/qel_commute.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"

namespace fuzzsupport {

inline constexpr int32_t kFuzzOwnId = 7, kFuzzManA = 501, kFuzzManB = 502;

inline Tqel_StageCtrl& SmallFamilyStage(const char* folderName) {
  static Tqel_StageCtrl* stage = [folderName] {
    const auto folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(folder);
    qel_SharePath = folder.string() + "/";
    qel_VevivPath = qel_SharePath;
    CreateStandardWindows();
    static Tqel_GameSet gameSet;
    qel_GameSet = &gameSet;
    auto* s = new Tqel_StageCtrl();
    qel_StageCtrl = s;
    s->OnCloseMainWindow = [] {};
    s->LeaveNewsStage();
    s->FOwnRoleId = kFuzzOwnId;
    s->FNextStage = kStageGame;
    s->LeaveStage();
    std::atexit([] {
      delete qel_StageCtrl;
      qel_StageCtrl = nullptr;
      qel_GameSet = nullptr;
      FreeStandardWindows();
    });
    return s;
  }();
  // The men in view come back for every input (a message may take them).
  for (int32_t id : {kFuzzManA, kFuzzManB}) {
    if (qel_Players && qel_Players->IndexOfPlayer(id) < 0) qel_Players->AddPlayer(id);
    if (qel_Mans && qel_Mans->IndexOfMan(id) < 0) qel_Mans->AddMan(id);
  }
  return *stage;
}

// Dispatches one message; a broken body may only end with the client's
// range error.
inline void DispatchSmallFamily(Tqel_StageCtrl& stage, int code, const std::string& body) {
  try {
    stage.DispatchMessage(code, body);
  } catch (const ERangeError&) {
  }
}

// Reads an input as (selector, length, body) triples, the last body cut
// short by the input's end, and dispatches each body under code with the
// sub-code pick(selector) in front; a body is at most maxLength - 1 bytes.
template <class Pick>
inline void DispatchSubCodeTriples(Tqel_StageCtrl& stage, int code, const uint8_t* data, size_t size,
                                   size_t maxLength, Pick pick) {
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = pick(data[i]);
    const size_t len = data[i + 1] % maxLength;
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string body(1, static_cast<char>(sub));
    body.append(reinterpret_cast<const char*>(data + i), n);
    i += n;
    DispatchSmallFamily(stage, code, body);
  }
}

// After an input: the link's queues and the shared box emptied.
inline void ClearSmallFamilyStage() {
  SharedMessageForm().Clear();
  if (Tqel_Commute* link = qel_Commute) {
    link->FNormalQueue.clear();
    link->FPriorityQueue.clear();
    link->FSendBuffer.clear();
  }
}

}  // namespace fuzzsupport
