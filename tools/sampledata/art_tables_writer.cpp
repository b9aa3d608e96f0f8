#include "sampledata/art_tables_writer.h"

#include <cstring>

namespace sampledata {

namespace {

void PutBytes(std::string& rec, size_t at, const void* p, size_t n) {
  std::memcpy(rec.data() + at, p, n);
}

void PutLe32(std::string& rec, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) rec[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string ArtAttributeTableBytes(const std::vector<ArtRow>& rows) {
  std::string out;
  out.push_back(static_cast<char>(rows.size() & 0xFF));
  out.push_back(static_cast<char>((rows.size() >> 8) & 0xFF));
  for (const ArtRow& r : rows) {
    std::string rec(77, '\0');
    PutLe32(rec, 0, static_cast<uint32_t>(r.Id));
    for (size_t k = 0; k < 3; ++k) rec[7 + k] = static_cast<char>(r.Kinds[k]);
    PutBytes(rec, 28, &r.A, 4);
    PutBytes(rec, 32, &r.B, 4);
    PutBytes(rec, 36, &r.C, 4);
    rec[72] = static_cast<char>(r.ListKind);
    rec[73] = static_cast<char>(r.DrillKind);
    rec[76] = static_cast<char>(r.ListFlag);
    out += rec;
  }
  return out;
}

std::vector<ArtRow> SampleArtRows() {
  std::vector<ArtRow> rows;
  const auto add = [&](int32_t id, std::array<uint8_t, 3> kinds, uint8_t listKind = 0,
                       uint8_t flag = 0) {
    ArtRow r;
    r.Id = id;
    r.Kinds = kinds;
    r.A = 2.0f;
    r.B = 1.1f;
    r.C = 5.0f;
    r.ListKind = listKind;
    r.ListFlag = flag;
    rows.push_back(r);
  };
  add(1900, {1, 0, 0});   // sabre
  add(1901, {1, 12, 0});  // sabre and dodging
  add(1902, {2, 0, 0});   // spear
  for (int32_t id = 1903; id <= 1909; ++id) add(id, {3, 0, 0});  // seven sword arts
  add(1910, {6, 0, 0});      // inner power
  add(1911, {8, 0, 0});      // lightness
  add(1912, {12, 0, 0});     // fist fighting
  add(1913, {13, 0, 0});     // dodging
  add(1914, {14, 0, 0});     // parrying
  add(1915, {15, 0, 0});     // hidden weapons
  add(1916, {9, 0, 0}, 1);   // poison, also a special technique
  add(1917, {3, 0, 0}, 0, 1);  // a unique art
  add(1918, {10, 0, 0});     // medicine
  add(1919, {11, 0, 0});     // formations
  // A palm art that keeps its value low, the base of a self-created art.
  add(1920, {12, 0, 0});
  rows.back().B = 1.0f;
  return rows;
}

std::vector<std::pair<int32_t, std::string>> SampleArtNames() {
  return {{1900, "五虎断门刀"}, {1901, "柳叶刀"},   {1902, "杨家枪"},   {1903, "松风剑法"},
          {1904, "回风剑"},     {1905, "两仪剑"},   {1906, "玉女剑"},   {1907, "清风剑"},
          {1908, "追魂剑"},     {1909, "落英剑"},   {1910, "纯阳心法"}, {1911, "踏雪无痕"},
          {1912, "长拳"},       {1913, "灵蛇步"},   {1914, "太极推手"}, {1915, "梅花镖"},
          {1916, "化骨绵掌"},   {1917, "天外飞仙"}, {1918, "青囊术"},   {1919, "八阵图"}, {1920, "铁砂掌"}};
}

}  // namespace sampledata
