#include "sampledata/reward_files_writer.h"

#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace sampledata {

namespace {

void Header(std::string& out, size_t count, int32_t declared) {
  lebytes::PutU16(out, 0);
  lebytes::PutU16(out, static_cast<uint16_t>(declared < 0 ? count : static_cast<size_t>(declared)));
}

void PutField(std::string& out, const std::string& text, size_t width) {
  const std::string t = text.substr(0, width - 1);
  out.push_back(static_cast<char>(t.size()));
  out += t;
  out.append(width - 1 - t.size(), '\0');
}

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace

std::string EncodeExchangeFile(const std::vector<ExchangeSpec>& offers, int32_t declaredCount) {
  std::string out;
  Header(out, offers.size(), declaredCount);
  for (const ExchangeSpec& o : offers) {
    lebytes::PutU16(out, o.Number);
    lebytes::PutU8(out, o.Category);
    for (const auto& [type, value] : o.Conditions) {
      lebytes::PutU8(out, type);
      lebytes::PutI32(out, value);
    }
    lebytes::PutU16(out, o.Product);
    lebytes::PutU8(out, o.ProductCount);
    for (const auto& [item, count] : o.Materials) {
      lebytes::PutU16(out, item);
      lebytes::PutU8(out, count);
    }
    lebytes::PutI32(out, o.Money);
  }
  return out;
}

std::string EncodeCardSetFile(const std::vector<CardSetSpec>& sets, int32_t declaredCount) {
  std::string out;
  Header(out, sets.size(), declaredCount);
  for (const CardSetSpec& s : sets) {
    PutField(out, s.Number, 6);
    PutField(out, s.Name, 21);
    for (uint16_t card : s.Cards) PutField(out, std::to_string(card), 11);
    PutField(out, std::to_string(s.Reward1), 11);
    PutField(out, std::to_string(s.Count1), 11);
    PutField(out, std::to_string(s.Reward2), 11);
    PutField(out, std::to_string(s.Count2), 11);
    PutField(out, std::to_string(s.Money), 21);
    PutField(out, s.Description, 161);
  }
  return out;
}

std::string EncodeCardBonusFile(const std::vector<CardBonusSpec>& bonuses, int32_t declaredCount) {
  std::string out;
  Header(out, bonuses.size(), declaredCount);
  for (const CardBonusSpec& b : bonuses) {
    lebytes::PutU16(out, b.Number);
    lebytes::PutU16(out, b.SetsNeeded);
    lebytes::PutU8(out, b.Effect1);
    lebytes::PutU16(out, b.Value1);
    lebytes::PutU8(out, b.Effect2);
    lebytes::PutU16(out, b.Value2);
  }
  return out;
}

std::vector<ExchangeSpec> SampleExchangeOffers() {
  // Materials and products are sample catalogue items: silk 44169, cakes
  // 31101, ginseng 32101.
  std::vector<ExchangeSpec> v;
  ExchangeSpec pill;
  pill.Number = 1;
  pill.Category = 1;
  pill.Product = 32101;
  pill.ProductCount = 1;
  pill.Materials[0] = {44169, 2};
  pill.Materials[1] = {31101, 1};
  pill.Money = 100;
  v.push_back(pill);
  ExchangeSpec timed = pill;
  timed.Number = 2;
  timed.Conditions[0] = {1, 10};
  timed.Materials = {};
  timed.Materials[1] = {44169, 5};
  timed.Money = 5000;
  v.push_back(timed);
  ExchangeSpec cake;
  cake.Number = 3;
  cake.Category = 1;
  cake.Product = 31101;
  cake.ProductCount = 3;
  // More silk than the demo's player is given, so its count shows red.
  cake.Materials[0] = {44169, 12};
  cake.Conditions[1] = {2, 100};
  v.push_back(cake);
  ExchangeSpec silk;
  silk.Number = 4;
  silk.Category = 3;
  silk.Product = 44169;
  silk.ProductCount = 2;
  silk.Money = 50;
  v.push_back(silk);
  return v;
}

std::vector<ItemSpec> RewardSampleItems() {
  std::vector<ItemSpec> v;
  const char* names[] = {"青龙卡", "白虎卡", "朱雀卡", "玄武卡", "麒麟卡", "凤凰卡"};
  for (uint16_t k = 0; k < 6; ++k)
    v.push_back(SampleItemSpec(names[k], static_cast<uint16_t>(16101 + k), 20, 10, 0, 200,
                               "收集于卡片册中的卡片", "g3712"));
  return v;
}

std::vector<CardSetSpec> SampleCardSets() {
  std::vector<CardSetSpec> v;
  CardSetSpec beasts;
  beasts.Number = "1";
  beasts.Name = G("四灵卡组");
  beasts.Cards = {16101, 16102, 16103, 16104};
  beasts.Reward1 = 32101;
  beasts.Count1 = 1;
  beasts.Money = 1000;
  beasts.Description = G("集齐青龙、白虎、朱雀、玄武四张卡片");
  v.push_back(beasts);
  CardSetSpec birds;
  birds.Number = "2";
  birds.Name = G("祥瑞卡组");
  birds.Cards = {16105, 16106};
  birds.Reward1 = 31101;
  birds.Count1 = 5;
  birds.Reward2 = 44169;
  birds.Count2 = 2;
  birds.Description = G("集齐麒麟与凤凰");
  v.push_back(birds);
  return v;
}

std::vector<CardBonusSpec> SampleCardBonuses() {
  return {{1, 1, 1, 10, 0, 0}, {2, 2, 6, 2, 15, 5}};
}

void WriteRewardFiles(const std::string& root) {
  plat::CreateDir(root + "/dat");
  const std::string dir = root + "/dat/";
  plat::WriteWholeFile(dir + "Exchange.dat", EncodeExchangeFile(SampleExchangeOffers()));
  plat::WriteWholeFile(dir + "Tarncard1.dat", EncodeCardSetFile(SampleCardSets()));
  plat::WriteWholeFile(dir + "Tarncard2.dat", EncodeCardBonusFile(SampleCardBonuses()));
}

}  // namespace sampledata
