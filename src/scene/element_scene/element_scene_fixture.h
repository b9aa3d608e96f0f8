#pragma once
// A data folder with the sample element scenes (scene archive, element
// pictures, grounds, scene-number table) written by the sample-data writer,
// and the own man whose map number the scene's drawing rules read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/lorn_scene.h"
#include "tests/support/temp_dir.h"
#include "world/man/man_manager.h"

class ElementSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    plat::CreateDir(dir_.str() + "pic");
    plat::CreateDir(dir_.str() + "dat");
    savedMans_ = qel_Mans;
    mans_ = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans_.get();
  }
  void TearDown() override {
    scene_.reset();
    qel_Mans = savedMans_;
    qel_SharePath = saved_;
  }
  // The sample scenes and pictures; grounds only when asked (they take a
  // moment to encode).
  void WriteSample(bool grounds) {
    sampledata::WriteElementScenes(dir_.str());
    if (grounds)
      sampledata::WriteMrg(dir_.str() + "pic/SceneBG.mrg", sampledata::ElementSceneGroundEntries());
  }
  void WriteScenes(const std::string& archive, std::vector<sampledata::MrgEntryData> entries) {
    sampledata::WriteMrg(dir_.str() + archive, std::move(entries));
  }
  TLorn_SceneHandle& Scene() {
    if (!scene_) scene_ = std::make_unique<TLorn_SceneHandle>();
    return *scene_;
  }
  void SetOwnMap(uint16_t map) { mans_->MyRole->NowMap = map; }
  static void ClearFrame(uint16_t colour) {
    for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) qel_FrameBuffer.FPixels[i] = colour;
  }

  testsupport::TempDir dir_;
  std::string saved_;
  Tqel_ManManager* savedMans_ = nullptr;
  std::unique_ptr<Tqel_ManManager> mans_;
  std::unique_ptr<TLorn_SceneHandle> scene_;
};
