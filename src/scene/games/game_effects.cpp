// Effect types 18 and 26: an NPC or a map event starts a single-player
// mini-game. The selector of the effect names the game; some games are only
// for the disciples of certain sects, some need an art at a fitting level.
// The effect stays at the head while the game runs; the game's end drops it.
#include <initializer_list>

#include "foundation/tables/sect_skill_tables.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kGameBusyOption = 5;
constexpr uint8_t kGameBusyOn = 2;
constexpr uint8_t kMiniGameServerJudged = 18;
// The one carried token that refuses the light trial.
constexpr uint16_t kLightTrialToken = 50660;

std::string ArtName(int32_t art) {
  return RulesWorld().ArtName ? RulesWorld().ArtName(art) : std::string();
}

// "你不是" + the sects' names joined by "或" + "弟子".
void NotADisciple(std::initializer_list<int> names) {
  std::string text = plat::Utf8ToGbk("你不是");
  bool first = true;
  for (int index : names) {
    if (!first) text += plat::Utf8ToGbk("或");
    first = false;
    if (SectNamesFull.HasPosition(index + 1)) text += SectNamesFull.At(index + 1);
  }
  PostNotice(text + plat::Utf8ToGbk("弟子"));
}

// True when the own role knows the art; otherwise the missing-art notice.
bool KnowsArt(int32_t art) {
  if (Tqel_SceneCtrl::GetOwnArtLevel(art) != -1) return true;
  PostNotice(plat::Utf8ToGbk("你没有") + ArtName(art) + plat::Utf8ToGbk("武功"));
  return false;
}

// The game a selector starts for the own role, 0 when none (a refusal has
// shown its notice).
int32_t GameOfSelector(uint16_t s, uint8_t type) {
  const uint16_t sect = qel_Role1 ? qel_Role1->GetFactionId() : 0;
  switch (s) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 4:
      if (sect == 19) return KnowsArt(1904) ? 2 : 0;
      if (sect == 25 || sect == 36) return 2;
      NotADisciple({9, 26, 15});
      return 0;
    case 5: {
      if (type != kMiniGameServerJudged) return 4;
      int32_t art = 0;
      switch (sect) {
        case 11:
          art = 1103;
          break;
        case 12:
          art = 1208;
          break;
        case 15:
          art = 1509;
          break;
        case 32:
          art = 3204;
          break;
        case 36:
          art = 3604;
          break;
        case 19:
        case 26:
        case 33:
          return 4;
        default:
          NotADisciple({9, 5, 22, 2, 1, 23, 26});
          return 0;
      }
      return KnowsArt(art) ? 4 : 0;
    }
    case 6:
      if (sect == 25) return KnowsArt(2503) ? 5 : 0;
      NotADisciple({15});
      return 0;
    case 7: {
      if (sect != 32) {
        NotADisciple({22});
        return 0;
      }
      const int32_t level = Tqel_SceneCtrl::GetOwnArtLevel(3202);
      if (level == -1) {
        KnowsArt(3202);
        return 0;
      }
      if (level >= 1 && level <= 39) {
        PostNotice(ArtName(3202) + plat::Utf8ToGbk("等级不足"));
        return 0;
      }
      if ((level >= 51 && level <= 80) || level > 90) {
        PostNotice(ArtName(3202) + plat::Utf8ToGbk("等级不符"));
        return 0;
      }
      return 6;
    }
    case 8:
      if (sect == 33) return 7;
      NotADisciple({23});
      return 0;
    case 9:
      return 8;
    case 10:
      return 9;
    case 18:
      return qel_Role1 && qel_Role1->TestItemCount(kLightTrialToken, 2, 1) ? 0 : 18;
    default:
      if ((s >= 11 && s <= 35) || (s >= 46 && s <= 49) || (s >= 52 && s <= 54) || s == 60)
        return s;
      return 0;
  }
}

}  // namespace

int32_t Tqel_SceneCtrl::GetOwnArtLevel(int32_t art) {
  if (!qel_Role1 || art <= 0) return -1;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId == art) return k.Level;
  return -1;
}

void Tqel_SceneCtrl::RunMiniGameEffect(const TPelk_Effect& head) {
  if (qel_Role1 && qel_EventRoleIds.IsStaff(static_cast<int32_t>(qel_Role1->FRoleId))) {
    DropCurrentEffect();
    return;
  }
  const int32_t game = GameOfSelector(static_cast<uint16_t>(head.FValueA), head.FType);
  if (game == 0) {
    DropCurrentEffect();
    return;
  }
  GameHost().SetChatLogMode(3, false);
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(kGameBusyOption, kGameBusyOn);
  qel_GameResult = 0;
  // The head waits for the game; its end drops it by this token.
  StartMiniGame(game);
  FHeadToken = ++FLastToken;
  FGameToken = FHeadToken;
}
