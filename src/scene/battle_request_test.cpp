// The battle request of an NPC attack, byte by byte.
#include "scene/battle_request.h"

#include <gtest/gtest.h>

#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"

namespace {

TEST(BattleRequest, AnNpcAttackSendsTheNpcTargetAndItsNumberInTheSecondValue) {
  Tqel_SceneCtrl scene;
  Tqel_SceneCtrl* savedScene = qel_SceneCtrl;
  qel_SceneCtrl = &scene;
  scene.FMapNo = 1000;
  scene.FSceneKind = 0;
  Tqel_Commute link;
  Tqel_MsgSender sender{link};
  Tqel_MsgSender* savedSender = qel_MsgSender;
  qel_MsgSender = &sender;

  scene.StartNpcBattle(12345, 3);

  qel_MsgSender = savedSender;
  qel_SceneCtrl = savedScene;
  ASSERT_EQ(link.FNormalQueue.size() + link.FPriorityQueue.size(), 1u);
  const std::string body =
      link.FNormalQueue.empty() ? link.FPriorityQueue.front() : link.FNormalQueue.front();
  ASSERT_GE(body.size(), 24u);
  const std::string head = testsupport::Bytes()
                               .u8(48)
                               .u32(100012345)  // an NPC target: the code in the NPC range
                               .u8(1)           // one target
                               .u8(1)
                               .u8(0)  // NPC target
                               .u8(4)  // ground of the world map
                               .u8(0)
                               .u8(1)  // battle kind
                               .u32(1000)
                               .s;
  EXPECT_EQ(body.substr(0, head.size()), head);
  const auto u32At = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = v << 8 | static_cast<uint8_t>(body[at + static_cast<size_t>(i)]);
    return v;
  };
  EXPECT_LT(u32At(head.size()), 113465536u) << "the seed";
  EXPECT_EQ(body.substr(head.size() + 4, 4), std::string("\x00\x00\x03\x00", 4))
      << "first value 0 keeps the target; the NPC's number second";
}

}  // namespace
