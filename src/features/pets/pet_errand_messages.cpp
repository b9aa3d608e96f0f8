// The Q-pet's errands and bag as the server reports them: the pet bag
// rebuilt, an errand started and its result, the pet's cultivation result
// and the money it carries.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/pets/pet_bag.h"
#include "features/pets/pet_bank_form.h"
#include "features/pets/pet_messages.h"
#include "features/pets/pet_texts.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSubJobStarted = 33, kSubCultivated = 34, kSubBag = 35, kSubBagPut = 36,
                  kSubBagTake = 37, kSubJobResult = 38, kSubMoney = 39;
constexpr uint16_t kErrandBackpack = 58205;
constexpr uint8_t kErrandPlay = 99;

// Under way, done and failed, for the six errands in the order of their
// job numbers.
constexpr std::array<std::array<const char*, 3>, 6> kErrandTexts = {{
    {"Q宝帮忙贩卖物品中....", "Q宝卖掉物品带回来", "Q宝没将物品卖掉！"},
    {"Q宝帮忙购买物品中....", "Q宝购买物品回来了。", "Q宝没买到你要的物品！"},
    {"Q宝帮忙寄放物品中.....", "Q宝帮你把物品寄放好了。", "Q宝没帮你寄放物品！"},
    {"Q宝帮忙修复物品中....", "Q宝帮你把物品修好了。", "Q宝没修理物品！"},
    {"Q宝帮忙送东西中....", "Q宝帮你把物品送出去了。", "Q宝送东西失败！"},
    {"Q宝帮忙寻人中....", "Q宝找到", "Q宝找不到你想找的人！"},
}};

constexpr std::array<const char*, 6> kErrandStartTexts = {
    "你的宠物正在贩卖物品", "你的宠物正在购买物品", "你的宠物正在寄放物品",
    "你的宠物正拿物品去修复", "你的宠物正在送物品",   "你的宠物正在寻人"};

constexpr std::array<const char*, 6> kErrandSkillNames = {"贩卖物品技能", "购买物品技能",
                                                       "寄放物品技能", "修复物品技能",
                                                       "送东西技能",   "寻人技能"};

Tzuvy_Pet* ErrandPet() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

int32_t ErrandNonNegative(TNetMsgReader& body) {
  const int32_t v = body.ReadInt32();
  if (v < 0) throw ERangeError();
  return v;
}

// The entries to the end of the body, read whole before any is used: a
// broken tail changes nothing.
std::vector<Rzuvy_ItemType> ReadErrandEntries(TNetMsgReader& body) {
  std::vector<Rzuvy_ItemType> out;
  while (!body.AtEnd()) {
    Rzuvy_ItemType e;
    e.Code = body.ReadWord();
    e.Value = body.ReadWord();
    e.State = body.ReadByte();
    out.push_back(e);
  }
  return out;
}

void ErrandNotice(const std::string& gbk) {
  PostNotice(gbk, 2);
}

std::string ErrandPlayerName(int32_t roleId) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId));
  return p ? p->GetName() : std::string();
}

bool ErrandSeaMap(uint16_t map) {
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) ||
         map == 10200 || map == 10201 || (map >= 10300 && map <= 10311) ||
         (map >= 10400 && map <= 10404);
}

// The place whose farming area a farm map is; null for other maps.
const char* ErrandFarmPlace(uint16_t map) {
  static constexpr const char* kPlaces[20] = {
      "西夏", "星宿海", "恒山", "恒山", "恒山", "华山",   "青城", "血刀门", "大理", "崆峒",
      "崆峒", "崆峒",   "峨嵋", "京城", "京城", "少林寺", "武当", "灵鹫宫", "梅村", "扬州小镇"};
  if (map == 9521) return "欣合村";
  if (map < 9501 || map > 9520) return nullptr;
  return kPlaces[map - 9501];
}

void ClearErrandMarks(Tzuvy_Pet& pet) {
  pet.FJob = {};
  pet.FOuting = false;
  pet.FOutingChosen = false;
}

void FoundPerson(TNetMsgReader& body, Tzuvy_Pet* pet) {
  const int32_t id = body.ReadInt32();
  const uint16_t map = body.ReadWord();
  int32_t x = body.ReadInt32(), y = body.ReadInt32();
  std::string where;
  if (ErrandSeaMap(map)) {
    where = PetGbk("行踪  但此人正在海外 位置将不会显示于地图");
    x = y = -2000;
  } else if (const char* place = ErrandFarmPlace(map)) {
    where = PetGbk("行踪  此人正在") + PetGbk(place) + PetGbk("的耕种区");
  } else {
    where = PetGbk("行踪  位置将显示于地图(用绿点表示)");
  }
  if (qel_SceneCtrl) {
    qel_SceneCtrl->FFoundTime = qel_NowTime;
    qel_SceneCtrl->FFoundMap = map;
    qel_SceneCtrl->FFoundX = x;
    qel_SceneCtrl->FFoundY = y;
  }
  ErrandNotice(PetGbk("你的宠物已成功找到") + ErrandPlayerName(id) + where);
  if (pet) pet->FGoodSpirits = true;
}

}  // namespace

void HandlePetJobStarted(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t value = body.ReadInt32();
  const uint8_t job = body.ReadByte();
  if (qel_SceneCtrl) qel_SceneCtrl->FPetJobStart = qel_NowTime;
  Tzuvy_Pet* pet = ErrandPet();
  if (pet) pet->FJobElapsed = static_cast<uint32_t>(value);
  if (job >= 1 && job <= 6) {
    PostNotice(PetGbk(kErrandStartTexts[job - 1]), 2);
    if (pet) pet->FJob[static_cast<size_t>(job - 1)] = true;
  } else if (job == kErrandPlay) {
    PostNotice(PetGbk("你的宠物正在游玩"), 2);
    if (pet) pet->FOuting = pet->FOutingChosen = true;
  } else if (job >= 100) {
    PostNotice(PetGbk("你的宠物正在修行"), 2);
    if (pet) pet->FTraining = true;
  }
}

void HandlePetCultivated(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  const uint8_t skill = body.ReadByte();
  if (result == 1) {
    std::string text = (qel_Role1 ? qel_Role1->GetPetName() : std::string()) + PetGbk("已成功修练到");
    if (skill == 0) {
      const uint16_t book = qel_Role1 ? qel_Role1->GetPetSkillBook() : 0;
      text += Tqel_Role::GetPetSkillNameOfBook(book) + PetGbk("的职业技能");
    } else if (skill <= 6) {
      text += PetGbk(kErrandSkillNames[skill - 1]);
    }
    PostNotice(text, 2);
  } else {
    PostNotice(PetGbk("Q宝修行失败"), 2);
  }
  if (Tzuvy_Pet* pet = ErrandPet()) {
    pet->FTraining = false;
    pet->FOut = false;
  }
}

void HandlePetBag(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::vector<Rzuvy_ItemType> entries = ReadErrandEntries(body);
  ClearPetBag(stage);
  Tzuvy_Pet* pet = ErrandPet();
  for (const Rzuvy_ItemType& e : entries) {
    AddPetBagEntry(stage, e);
    if (e.Code == kErrandBackpack && pet) pet->CapacityFlag = 1;
  }
}

void HandlePetJobResult(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t job = body.ReadByte();
  Tzuvy_Pet* pet = ErrandPet();
  if (job == kErrandPlay) {
    if (pet) {
      pet->FGoodSpirits = true;
      ClearErrandMarks(*pet);
    }
    return;
  }
  if (job < 1 || job > 6) return;
  const auto& texts = kErrandTexts[static_cast<size_t>(job - 1)];
  const uint8_t result = body.ReadByte();
  if (job == 6) {
    if (result == 1) {
      FoundPerson(body, pet);
    } else if (result == 2) {
      ErrandNotice(PetGbk(texts[2]));
      if (pet) pet->FGoodSpirits = false;
    } else {
      ErrandNotice(PetGbk("你要找的人跟你同场景"));
      if (pet) pet->FGoodSpirits = true;
    }
    if (pet) ClearErrandMarks(*pet);
    return;
  }
  int32_t money = 0;
  if (job <= 4) money = job == 1 ? ErrandNonNegative(body) : body.ReadInt32();
  const std::vector<Rzuvy_ItemType> entries = ReadErrandEntries(body);
  if (result == 1) {
    const int32_t before = qel_Role1 ? qel_Role1->GetPetMoney() : 0;
    if (job <= 4 && qel_Role1) qel_Role1->SetPetMoney(money);
    for (const Rzuvy_ItemType& e : entries) {
      switch (job) {
        case 2:
          AddPetBagEntry(stage, e);
          break;
        case 4:
          SetPetBagEntryState(stage, e);
          break;
        default:
          RemovePetBagEntry(stage, e);
          break;
      }
    }
    std::string text = PetGbk(texts[1]);
    if (job == 1)
      text += std::to_string(static_cast<int64_t>(money) - before) + PetGbk("元。");
    ErrandNotice(text);
    if (pet) pet->FGoodSpirits = true;
  } else {
    ErrandNotice(PetGbk(texts[2]));
    if (pet) pet->FGoodSpirits = false;
  }
  if (pet) ClearErrandMarks(*pet);
}

void HandlePetMoney(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t own = body.ReadInt32();
  const int32_t pet = body.ReadInt32();
  if (!qel_Role1) return;
  qel_Role1->FMoney = static_cast<uint32_t>(own);
  qel_Role1->SetPetMoney(pet);
  if (dosk_PetBankForm1) PostNotice(PetGbk("宠物金额存取成功"), 2);
}

namespace {

// The entries of a payload the bank window sent (5 bytes each: item,
// value, grade), as the window's preview moved them.
std::vector<Rzuvy_ItemType> PendingEntries(const std::string& payload) {
  std::vector<Rzuvy_ItemType> out;
  for (size_t at = 0; at + 5 <= payload.size(); at += 5) {
    const auto b = [&](size_t i) { return static_cast<uint8_t>(payload[at + i]); };
    out.push_back({static_cast<uint16_t>(b(0) | b(1) << 8), static_cast<uint16_t>(b(2) | b(3) << 8),
                   b(4)});
  }
  return out;
}

// The window's preview of a put is undone: the items are back in the bags.
void ReturnPendingPut(Tqel_StageCtrl& stage) {
  if (qel_Role1)
    for (const Rzuvy_ItemType& e : PendingEntries(stage.PetPendingPut))
      qel_Role1->AddItem(e.Code, e.Value, e.State, 0);
  stage.PetPendingPut.clear();
}

// The window's preview of a take-back is undone: the items leave the bags.
void DropPendingTake(Tqel_StageCtrl& stage) {
  if (qel_Role1)
    for (const Rzuvy_ItemType& e : PendingEntries(stage.PetPendingTake))
      qel_Role1->RemoveItem(e.Code, e.Value, e.State, 0);
  stage.PetPendingTake.clear();
}

}  // namespace

void HandlePetBagPut(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::vector<Rzuvy_ItemType> entries = ReadErrandEntries(body);
  // The preview is undone in either case, so that a refusal leaves the
  // items in the bags where the player put them from.
  ReturnPendingPut(stage);
  if (entries.empty()) return PostNotice(PetGbk("将物品放于宠物身上失败"), 2);
  for (const Rzuvy_ItemType& e : entries) {
    if (qel_Role1) qel_Role1->RemoveItem(e.Code, e.Value, e.State, 0);
    AddPetBagEntry(stage, e);
  }
  PostNotice(PetGbk("已成功将物品放于宠物身上"), 2);
}

void HandlePetBagTake(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::vector<Rzuvy_ItemType> entries = ReadErrandEntries(body);
  DropPendingTake(stage);
  if (entries.empty()) return PostNotice(PetGbk("将宠物身上物品取回失败"), 2);
  for (const Rzuvy_ItemType& e : entries) {
    if (qel_Role1) qel_Role1->AddItem(e.Code, e.Value, e.State, 0);
    RemovePetBagEntry(stage, e);
  }
  PostNotice(PetGbk("已成功从宠物身上取回物品"), 2);
}

void RegisterPetErrandMessages(TClientRegistry& registry) {
  registry.AddSubRoute(183, kSubJobStarted, &HandlePetJobStarted, "HandlePetJobStarted");
  registry.AddSubRoute(183, kSubCultivated, &HandlePetCultivated, "HandlePetCultivated");
  registry.AddSubRoute(183, kSubBag, &HandlePetBag, "HandlePetBag");
  registry.AddSubRoute(183, kSubBagPut, &HandlePetBagPut, "HandlePetBagPut");
  registry.AddSubRoute(183, kSubBagTake, &HandlePetBagTake, "HandlePetBagTake");
  registry.AddSubRoute(183, kSubJobResult, &HandlePetJobResult, "HandlePetJobResult");
  registry.AddSubRoute(183, kSubMoney, &HandlePetMoney, "HandlePetMoney");
}
