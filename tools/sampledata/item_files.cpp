#include "sampledata/item_files.h"

#include "platform/fs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/codepage.h"
#include "foundation/file_keys.h"
#include "sampledata/battle_writer.h"
#include "sampledata/recipe_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/role_action_items.h"
#include "sampledata/item_use_items_writer.h"
#include "sampledata/reward_files_writer.h"
#include "sampledata/wedding_items_writer.h"
#include "sampledata/life_skill_items_writer.h"
#include "sampledata/choice_items_writer.h"
#include "sampledata/lotto_items_writer.h"
#include "sampledata/bank_items_writer.h"
#include "sampledata/service_items_writer.h"
#include "sampledata/box_crystal_items_writer.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/chance_items_writer.h"
#include "sampledata/event_items_writer.h"
#include "sampledata/consumable_items_writer.h"
#include "sampledata/rules_items_writer.h"
#include "sampledata/shared_dialog_items.h"
#include "sampledata/pet_items_writer.h"
#include "sampledata/minigame_items_writer.h"

namespace sampledata {
namespace {

constexpr size_t kRecord = 566;

void Put8(std::string& r, size_t at, uint8_t v) {
  r[at] = static_cast<char>(v);
}
void Xor8(std::string& r, size_t at, uint8_t m) {
  r[at] = static_cast<char>(r[at] ^ m);
}
void Xor16(std::string& r, size_t at, uint16_t m) {
  Xor8(r, at, m & 0xFF);
  Xor8(r, at + 1, m >> 8);
}
void Xor32(std::string& r, size_t at, uint32_t m) {
  for (int i = 0; i < 4; ++i) Xor8(r, at + i, (m >> (8 * i)) & 0xFF);
}

// Through the platform's writer: the tables' names are resolved without
// regard to case.
void WriteTableFile(const std::string& path, const std::string& bytes) {
  if (!plat::WriteWholeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

ItemSpec SampleItemSpec(const char* nameUtf8, uint16_t code, uint8_t kind, int32_t price,
                        uint8_t weight, uint8_t grade, const char* descUtf8, const char* map) {
  ItemSpec s;
  s.Name = plat::Utf8ToGbk(nameUtf8);
  s.Code = code;
  s.Kind = kind;
  s.Price = price;
  s.Weight = weight;
  s.StandardGrade = grade;
  s.Description = plat::Utf8ToGbk(descUtf8);
  s.MapPicture = map;
  // Every item its own picture number: the code itself.
  s.PictureNo = code;
  s.DropClass = 1;
  return s;
}

std::string EncodeItemRecord(const ItemSpec& it, bool scrambled) {
  std::string r(kRecord, '\0');
  PutShort(r, 0, 20, it.Name);
  Put16(r, 130, it.Code);
  Put8(r, 133, it.Kind);
  for (int i = 0; i < 6; ++i) Put32(r, 134 + 4 * i, static_cast<uint32_t>(it.Effects[i]));
  Put16(r, 158, it.ReqKongfuId);
  Put16(r, 160, it.ReqKongfuLevel);
  Put8(r, 162, it.WornSlot);
  Put8(r, 165, it.ReqSex);
  Put32(r, 166, static_cast<uint32_t>(it.ReqCode));
  Put16(r, 170, it.ReqValue);
  Put8(r, 173, it.StandardGrade);
  Put16(r, 174, it.AntidoteMode);
  Put8(r, 176, it.DropClass);
  Put32(r, 179, static_cast<uint32_t>(it.Price));
  Put8(r, 183, it.Weight);
  Put16(r, 184, it.PictureNo);
  PutShort(r, 186, 6, it.FemaleLook);
  PutShort(r, 193, 254, it.Description);
  PutShort(r, 450, 5, it.MapPicture);
  Put32(r, 456, static_cast<uint32_t>(it.SectNumber));
  PutShort(r, 460, 6, it.MaleLook);
  Put8(r, 467, it.ItemClass);
  Put32(r, 468, static_cast<uint32_t>(it.ClassParam));
  for (size_t i = 0; i < it.SlotPrizes.size(); ++i) Put16(r, 472 + 2 * i, it.SlotPrizes[i]);
  Put16(r, 490, it.SlotNoLine);
  for (size_t i = 0; i < it.Products.size() && i < 15; ++i) {
    Put16(r, 492 + 2 * i, it.Products[i].first);
    Put8(r, 522 + i, it.Products[i].second);
  }
  Put8(r, 163, it.BattleValue);
  if (!scrambled) return r;
  using namespace filekeys;
  std::reverse(r.begin() + 1, r.begin() + 21);
  std::reverse(r.begin() + 193, r.begin() + 448);
  Xor16(r, 130, kItemCodeMask);
  Xor8(r, 133, kItemKindMask);
  for (int i = 0; i < 6; ++i) Xor32(r, 134 + 4 * i, kItemEffectMasks[i]);
  Xor8(r, 162, kItemWornSlotMask);
  Xor8(r, 163, kItemByte163Mask);
  Xor8(r, 173, kItemStandardGradeMask);
  Xor32(r, 179, kItemPriceMask);
  Xor8(r, 183, kItemWeightMask);
  Xor16(r, 184, kItemPictureNoMask);
  return r;
}

std::string EncodeItemFile(const std::vector<ItemSpec>& items, bool leadingPlaceholder) {
  std::string out;
  if (leadingPlaceholder) out.append(kRecord, '\0');
  for (const ItemSpec& it : items) out += EncodeItemRecord(it, true);
  return out;
}

std::string EncodeSuitStoneFile(const std::vector<SuitStoneSpec>& stones) {
  std::string out;
  for (const SuitStoneSpec& stone : stones) {
    std::string r(65, '\0');
    Put16(r, 0, stone.Code);
    Put8(r, 2, stone.Slot);
    Put8(r, 3, stone.Kind);
    const size_t levels = std::min<size_t>(stone.Values.size(), 15);
    Put8(r, 4, static_cast<uint8_t>(levels));
    for (size_t i = 0; i < levels; ++i) Put32(r, 5 + 4 * i, static_cast<uint32_t>(stone.Values[i]));
    out += r;
  }
  return out;
}

std::vector<SuitStoneSpec> SampleSuitStones() {
  // Each names a sample item: three inlay stones for the three sockets and
  // the alliance token, with their effect kinds and per-level amounts.
  return {
      {34481, 1, 1, {10, 20, 30, 40, 50}},
      {34501, 2, 2, {8, 16, 24, 32, 40}},
      {34521, 3, 3, {1, 2, 3, 4, 5}},
      {22097, 0, 5, {2, 4, 6}},
  };
}

std::vector<ItemSpec> SampleItems3() {
  std::vector<ItemSpec> v;
  // Weapons and armour (bag 1): worn slots 1..9, slot 6 is the weapon.
  const char* weapons[] = {"精钢刀", "红缨枪", "青锋剑", "九节鞭", "齐眉棍"};
  for (int i = 0; i < 5; ++i) {
    ItemSpec s =
        SampleItemSpec(weapons[i], static_cast<uint16_t>(11001 + 1000 * i), static_cast<uint8_t>(i),
                       500 + 100 * i, 8, 100, "一把常见的兵器", "g1101");
    s.WornSlot = 6;
    s.Effects[0] = 41;  // attack
    s.Effects[1] = 20 + 5 * i;
    s.ReqKongfuId = static_cast<uint16_t>(1001 + i);
    s.ReqKongfuLevel = 10;
    s.FemaleLook = s.MaleLook = "WA010" + std::to_string(i);
    // The spear and the sword the sample role wears carry elements, which
    // the equipment window counts into its sun, moon, star and ice lines.
    if (i == 1) {
      s.Effects[2] = 2101, s.Effects[3] = 30;  // sun attack
      s.Effects[4] = 2201, s.Effects[5] = 20;  // moon attack
    } else if (i == 2) {
      s.Effects[2] = 2302, s.Effects[3] = 15;  // star defence
      s.Effects[4] = 2502, s.Effects[5] = 10;  // ice defence
    }
    v.push_back(s);
  }
  const char* wear[] = {"布帽", "布衣", "草鞋", "护腕"};
  const uint8_t wearSlots[] = {1, 3, 5, 4};
  // The ring and the robe below own 23001 and 24001.
  const uint16_t wearCodes[] = {21001, 22001, 23101, 24101};
  for (int i = 0; i < 4; ++i) {
    ItemSpec s = SampleItemSpec(wear[i], wearCodes[i], static_cast<uint8_t>(6 + i), 120, 3, 80,
                                "寻常的衣物", "g2101");
    s.WornSlot = wearSlots[i];
    s.Effects[0] = 42;  // defence
    s.Effects[1] = 5;
    if (i == 1) {  // the cloth shirt shows as a robe on the figures
      s.MaleLook = "MA0100";
      s.FemaleLook = "MA0101";
    }
    v.push_back(s);
  }
  // Clothes and ornaments of bag 2.
  ItemSpec ring = SampleItemSpec("玉戒指", 23001, 13, 3000, 1, 200, "温润的玉戒", "g2301");
  ring.WornSlot = 8;
  v.push_back(ring);
  ItemSpec robe = SampleItemSpec("女装长裙", 24001, 12, 900, 2, 120, "只有女子可以穿", "g2401");
  robe.WornSlot = 3;
  robe.ReqSex = 2;
  robe.FemaleLook = "MA0104";
  v.push_back(robe);
  // Food and drink (bag 3): effect 40 with 52 marks food.
  const char* foods[] = {"馒头", "烧饼", "烤鸡", "清水"};
  for (int i = 0; i < 4; ++i) {
    ItemSpec s = SampleItemSpec(foods[i], static_cast<uint16_t>(31001 + i), 18, 5 + 5 * i, 1, 30,
                                "可以充饥的食物", "g3101");
    s.Effects[0] = 40;
    s.Effects[2] = 52;
    s.Effects[3] = 10 + 10 * i;
    v.push_back(s);
  }
  // Medicine (bag 3).
  const char* pills[] = {"金创药", "大还丹", "回神散"};
  const int32_t pillCodes[] = {22, 24, 26};
  for (int i = 0; i < 3; ++i) {
    ItemSpec s = SampleItemSpec(pills[i], static_cast<uint16_t>(32001 + i), 20, 50 * (i + 1), 1,
                                200, "恢复体力的药品", "g3201");
    s.Effects[0] = pillCodes[i];
    s.Effects[1] = 100;
    v.push_back(s);
  }
  // Books (bag 3) linked to a martial art, with a requirement on a skill.
  ItemSpec book = SampleItemSpec("刀法入门", 37001, 30, 800, 1, 200, "记载基础刀法的书", "g3701");
  book.ReqCode = 8011;  // special skill 1, its level
  book.ReqValue = 5;
  v.push_back(book);
  // Materials (bag 4) of the life work filter.
  const char* mats[] = {"松木", "铁矿", "草药", "鱼"};
  for (int i = 0; i < 4; ++i) {
    ItemSpec s = SampleItemSpec(mats[i], static_cast<uint16_t>(44151 + i), 34, 10, 1, 200,
                                "工作得来的原料", "g4401");
    s.DropClass = 2;
    v.push_back(s);
  }
  // Tools and task items (bag 5).
  const char* tools[] = {"斧头", "钓竿", "锄头"};
  for (int i = 0; i < 3; ++i) {
    ItemSpec s = SampleItemSpec(tools[i], static_cast<uint16_t>(40001 + i),
                                static_cast<uint8_t>(40 + i), 200, 4, 100, "工作用的工具", "g4001");
    v.push_back(s);
  }
  ItemSpec quest = SampleItemSpec("任务信笺", 50001, 50, 0, 0, 200, "一封密封的信", "g5001");
  quest.DropClass = 4;
  v.push_back(quest);
  // A sect item (class 3) and a price-showing item of kind 51 (no bag).
  ItemSpec sect = SampleItemSpec("门派令牌", 43001, 43, 0, 1, 200, "门派弟子的凭证", "g4301");
  sect.ItemClass = 3;
  sect.SectNumber = 2;
  sect.DropClass = 8;
  v.push_back(sect);
  v.push_back(SampleItemSpec("宝物清单", 51001, 51, 10000, 0, 200, "可以换取宝物", "g5101"));
  // An inlay stone and a special item of the socket window.
  v.push_back(SampleItemSpec("赤炎石", 34481, 35, 5000, 1, 200, "镶嵌用的宝石", "g3448"));
  v.push_back(SampleItemSpec("青霜石", 34501, 35, 5000, 1, 200, "镶嵌用的宝石", "g3448"));
  v.push_back(SampleItemSpec("紫电石", 34521, 35, 5000, 1, 200, "镶嵌用的宝石", "g3448"));
  v.push_back(SampleItemSpec("盟主信物", 22097, 22, 0, 1, 200, "武林盟主的信物", "g2209"));
  // The item whose drop class the loader forces to 4.
  v.push_back(SampleItemSpec("封印卷轴", 58276, 38, 100, 1, 200, "不可丢弃的卷轴", "g5827"));
  return v;
}

std::vector<ItemSpec> SampleItems4() {
  std::vector<ItemSpec> v;
  // A second edition of a first-file item: the later named record wins.
  ItemSpec better = SampleItemSpec("精钢宝刀", 11001, 0, 900, 8, 120, "重新锻造过的宝刀", "g1102");
  better.WornSlot = 6;
  better.Effects[0] = 41;
  better.Effects[1] = 40;
  better.FemaleLook = better.MaleLook = "WA0103";
  v.push_back(better);
  v.push_back(SampleItemSpec("桂花糕", 31101, 18, 30, 1, 30, "香甜的点心", "g3102"));
  v.push_back(SampleItemSpec("千年人参", 32101, 20, 9000, 1, 200, "极为珍贵的药材", "g3202"));
  v.push_back(SampleItemSpec("天蚕丝", 44169, 34, 80, 1, 200, "上好的原料", "g4402"));
  v.push_back(SampleItemSpec("宠物饲料", 47001, 47, 40, 1, 60, "喂养宠物用", "g4701"));
  v.push_back(SampleItemSpec("霹雳腰包", 40943, 41, 1500, 2, 200, "可以挂上药品", "g4094"));
  // The picture every corpse shows where it can be pointed at, and the
  // lantern that every ground item shows on the lantern map.
  v.push_back(SampleItemSpec("骸骨", 40193, 41, 0, 5, 200, "死者留下的遗骸", "g4019"));
  v.push_back(SampleItemSpec("灯笼", 40941, 41, 0, 1, 200, "一盏红灯笼", "g4093"));
  for (ItemSpec& item : PopupSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : SampleBattleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : RoleActionSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : CraftingSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : RulesSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : ItemUseSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : LifeSkillSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : ChoiceSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : LottoSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : BoxCrystalSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : EventSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : DiceSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : ChanceSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : ConsumableSampleItems()) v.push_back(std::move(item));
  // The stalls: the personal and the portable stall's items, and goods of
  // the last two classes a stall takes.
  v.push_back(SampleItemSpec("随身摊", 58257, 34, 100, 1, 200, "摆摊用的货架", "g5825"));
  v.push_back(SampleItemSpec("移动摊位", 37148, 34, 100, 1, 200, "可以随处摆设的摊位", "g3714"));
  ItemSpec jade = SampleItemSpec("玉佩", 44170, 34, 300, 1, 200, "温润的玉佩", "g4402");
  jade.DropClass = 10;
  v.push_back(jade);
  ItemSpec scroll = SampleItemSpec("字画", 44171, 34, 300, 1, 200, "名家的字画", "g4402");
  scroll.DropClass = 11;
  v.push_back(scroll);
  // Furniture a house's occupant lays out: a cabinet, a bed and the game
  // board (models 1, 8 and 22), carried in the third bag.
  v.push_back(SampleItemSpec("大型置物柜", 49501, 20, 8000, 5, 200, "可以摆在家中的柜子", "g4402"));
  v.push_back(SampleItemSpec("雕花木床", 49503, 20, 6000, 5, 200, "可以摆在家中的木床", "g4402"));
  v.push_back(SampleItemSpec("游戏棋盘", 49505, 20, 3000, 2, 200, "可以摆在家中的棋盘", "g4402"));
  // The portable bank and the bag item.
  for (ItemSpec& item : BankSampleItems()) v.push_back(std::move(item));
  for (ItemSpec& item : WeddingSampleItems()) v.push_back(std::move(item));
  // The card album's sample cards.
  for (ItemSpec& item : RewardSampleItems()) v.push_back(std::move(item));
  // The express and escort kiosks.
  for (ItemSpec& item : ServiceSampleItems()) v.push_back(std::move(item));
  // The Q-pets: kinds, foods and the bag extension.
  for (ItemSpec& item : PetSampleItems()) v.push_back(std::move(item));
  // The mini-games' jigsaw box and cutting paper.
  for (ItemSpec& item : MiniGameSampleItems()) v.push_back(std::move(item));
  return v;
}

void WriteItemFiles(const std::string& root) {
  plat::CreateDir(root + "Dat");
  WriteTableFile(root + "Dat/Item3.dat", EncodeItemFile(SampleItems3(), true));
  WriteTableFile(root + "Dat/Item4.dat", EncodeItemFile(SampleItems4(), false));
  WriteTableFile(root + "Dat/SuitStone.dat", EncodeSuitStoneFile(SampleSuitStones()));
}

}  // namespace sampledata
