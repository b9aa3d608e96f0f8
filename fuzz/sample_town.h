#pragma once
// The sample town for targets that need its map events: the element scenes
// and event archives written once into the process's data folder, and a
// scene controller entered into the town with the own man on it and the
// scene ready, as after the server's entry.
#include <cstdint>

#include "foundation/files/resource_paths.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace fuzzsupport {

inline constexpr uint16_t kSampleTown = 3300;

inline void WriteSampleTownOnce() {
  static const bool written = [] {
    sampledata::WriteElementScenes(qel_SharePath);
    sampledata::WriteEventPack(qel_SharePath);
    return true;
  }();
  (void)written;
}

inline void EnterSampleTown(Tqel_SceneCtrl& scene) {
  qel_SceneCtrl = &scene;
  scene.CreateManagers(1000);
  qel_Mans->MyRole->NowMap = kSampleTown;
  scene.EnterScene(kSampleTown);
  scene.FWaitSceneReady = false;
}

}  // namespace fuzzsupport
