#include "sampledata/kf_effects_writer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "sampledata/self_made_art_pictures.h"

namespace sampledata {

namespace {

void PutText(std::string& out, const std::string& text, size_t room) {
  const size_t n = std::min(text.size(), room);
  out.push_back(static_cast<char>(n));
  out += text.substr(0, n);
  out.append(room - n, '\0');
}

void PutI16(std::string& out, int16_t v) {
  lebytes::PutU16(out, static_cast<uint16_t>(v));
}

SampleKFPiece Piece(const std::string& name, int32_t size, int frame, int16_t x = 0, int16_t y = 0) {
  SampleKFPiece p;
  p.X = x;
  p.Y = y;
  p.Name = name;
  p.Rect[0] = 0;
  p.Rect[1] = frame * size;
  p.Rect[2] = size;
  p.Rect[3] = frame * size + size;
  return p;
}

constexpr int32_t kRingSize = 96;
constexpr int kRingFrames = 4;

// An art's effect: two pages gathering at the acting unit, then the blow.
// Arts of even number land on the target (kind 6), odd ones fly to it
// (kind 1); higher grades add a second ring.
SampleKFEffect ArtEffect(int32_t art, int grade) {
  SampleKFEffect e;
  e.Hold = 1;
  e.Motion = art % 2 == 0 ? 6 : 1;
  e.FrameTime = 220;
  e.Sound1 = "120402b";
  e.Sound1Page = 0;
  e.Sound2 = "391801a";
  e.Sound2Page = 3;
  const std::string gather = "1001", blow = art % 4 < 2 ? "1002" : "1003";
  for (int f = 0; f < 2; ++f) e.Pages.push_back({Piece(gather, kRingSize, f)});
  for (int f = 0; f < kRingFrames * 2; ++f) {
    std::vector<SampleKFPiece> page{Piece(blow, kRingSize, f % kRingFrames)};
    if (grade >= 3) page.push_back(Piece("1004", kRingSize, (f + 1) % kRingFrames, 20, -10));
    e.Pages.push_back(page);
  }
  return e;
}

}  // namespace

std::string EffectRecordBytes(const SampleKFEffect& e) {
  std::string out(3, '\0');
  out.push_back(static_cast<char>(e.Hold));
  out.push_back(static_cast<char>(e.Motion));
  out.push_back(static_cast<char>(e.Pages.empty() ? 0 : e.Pages.size() - 1));
  for (const auto& page : e.Pages) {
    out.push_back(static_cast<char>(page.size()));
    out.push_back('\0');  // no page marks
    for (const SampleKFPiece& p : page) {
      PutI16(out, p.X);
      PutI16(out, p.Y);
      out.push_back(static_cast<char>(p.Visible));
      PutText(out, p.Name, 50);
      lebytes::PutU16(out, 0);
      out.push_back('\0');
      for (int32_t v : p.Rect) lebytes::PutI32(out, v);
    }
  }
  PutI16(out, e.FrameTime);
  PutText(out, e.Sound1, 60);
  PutText(out, e.Sound2, 60);
  PutI16(out, e.Sound1Page);
  PutI16(out, e.Sound2Page);
  out.append(2, '\0');
  return out;
}

std::string LearnTableBytes(const std::vector<SampleLearnRule>& rules) {
  std::string out;
  lebytes::PutU16(out, static_cast<uint16_t>(rules.size()));
  for (const SampleLearnRule& r : rules) {
    std::string rec;
    rec.push_back('\0');
    lebytes::PutU16(rec, r.Art);
    rec.push_back('\0');
    PutI16(rec, r.Sect);
    rec.push_back(static_cast<char>(r.SexRule));
    PutI16(rec, r.GoodEvilLow);
    PutI16(rec, r.GoodEvilHigh);
    rec.push_back(static_cast<char>(r.Forbidden));
    for (uint8_t v : r.Special) rec.push_back(static_cast<char>(v));
    for (uint8_t v : r.SpecialLevel) rec.push_back(static_cast<char>(v));
    for (uint8_t v : r.Basic) rec.push_back(static_cast<char>(v));
    for (uint16_t v : r.BasicLevel) lebytes::PutU16(rec, v);
    for (uint16_t v : r.Arts) lebytes::PutU16(rec, v);
    for (uint16_t v : r.ArtLevels) lebytes::PutU16(rec, v);
    for (uint8_t v : r.Attributes) rec.push_back(static_cast<char>(v));
    rec.append(2, '\0');
    for (int32_t v : r.Values) lebytes::PutI32(rec, v);
    lebytes::PutI32(rec, r.ItemLow);
    lebytes::PutI32(rec, r.ItemHigh);
    out += rec;
  }
  return out;
}

std::string EffectStripBytes(int32_t size, int frames, uint16_t colour) {
  const int32_t w = size, h = size * frames;
  const std::vector<uint16_t> palette = {0x0000, colour, 0xFFFF};
  std::vector<uint8_t> indices(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int f = 0; f < frames; ++f) {
    // The ring widens frame by frame; its inner edge is white.
    const int32_t outer = size / 4 + (size / 4) * f / std::max(frames - 1, 1);
    const int32_t inner = outer - size / 10;
    for (int32_t y = 0; y < size; ++y)
      for (int32_t x = 0; x < size; ++x) {
        const int32_t dx = x - size / 2, dy = y - size / 2, d2 = dx * dx + dy * dy;
        uint8_t i = 0;
        if (d2 <= outer * outer && d2 >= inner * inner) i = d2 <= (inner + 2) * (inner + 2) ? 2 : 1;
        indices[static_cast<size_t>((f * size + y) * w + x)] = i;
      }
  }
  return Mem8bitEntryBytes(w, h, size, size, palette, PackIndexRows(indices, w, h));
}

void WriteKongFuEffects(const std::string& root) {
  for (const char* dir : {"dat", "pic"}) plat::CreateDir(root + dir);
  std::vector<MrgEntryData> arts;
  for (int32_t art = 1900; art <= 1919; ++art)
    for (int grade = 1; grade <= 5; ++grade)
      arts.push_back({std::to_string(art * 100 + grade), EffectRecordBytes(ArtEffect(art, grade))});
  // The first entry, which an effect no archive holds plays: a ring at the
  // unit.
  // Kind 8 (drawn at the unit, range shape 0) so that the arts without a
  // record of their own keep the plain range shape.
  SampleKFEffect plain;
  plain.Motion = 8;
  plain.FrameTime = 120;
  for (int f = 0; f < kRingFrames; ++f) plain.Pages.push_back({Piece("1003", kRingSize, f)});
  // A sound of its own, so that the log tells it from an art's effect.
  plain.Sound1 = "391308b";
  plain.Sound1Page = 0;
  arts.push_back({"0", EffectRecordBytes(plain)});
  WriteMrg(root + "dat/KKF.dat", arts);
  // The medicine's light, drawn where the unit stands.
  SampleKFEffect medicine = plain;
  for (auto& page : medicine.Pages) page[0].Name = "1004";
  WriteMrg(root + "dat/KKF2.dat", {{"801001", EffectRecordBytes(medicine)}});
  // An effect that shows even with detailed effects off.
  SampleKFEffect always = plain;
  for (auto& page : always.Pages) page[0].Name = "1002";
  WriteMrg(root + "dat/KKF3.dat", {{"900004", EffectRecordBytes(always)}});
  for (int k = 4; k <= 10; ++k) WriteMrg(root + "dat/KKF" + std::to_string(k) + ".dat", {});

  // The blue ring is found in the first archive searched: the light
  // pieces of the self-created arts ("1001".. in KongFu6) are searched
  // before KongFu5 and would hide it there.
  WriteMrg(root + "pic/KongFu2.mrg",
           {{"1001", EffectStripBytes(kRingSize, kRingFrames, 0xFD20)},
            {"048", EffectStripBytes(150, 18, 0xFFE0)},
            {"1002", EffectStripBytes(kRingSize, kRingFrames, 0x041F)}});
  WriteMrg(root + "pic/KongFu5.mrg", {{"1002", EffectStripBytes(kRingSize, kRingFrames, 0x041F)}});
  std::vector<MrgEntryData> kongfu6 = SelfMadePreviewPieces();
  kongfu6.push_back({"383", EffectStripBytes(180, 17, 0xF81F)});
  WriteMrg(root + "pic/KongFu6.mrg", std::move(kongfu6));
  WriteMrg(root + "pic/KongFu8.mrg", {{"1003", EffectStripBytes(kRingSize, kRingFrames, 0x07E0)}});
  AddToMrg(root + "pic/KongFu9.mrg", {{"1004", EffectStripBytes(kRingSize, kRingFrames, 0xF800)}});

  // What the sample arts ask before they are learned.
  std::vector<SampleLearnRule> rules(3);
  rules[0].Art = 1917;
  rules[0].Arts[0] = 1903;
  rules[0].ArtLevels[0] = 30;
  rules[1].Art = 1916;
  rules[1].Basic[0] = 9;
  rules[1].BasicLevel[0] = 20;
  rules[2].Art = 1918;
  rules[2].Attributes[0] = 32;
  rules[2].Values[0] = 40;
  if (!plat::WriteWholeFile(root + "dat/KFLearn.dat", LearnTableBytes(rules)))
    throw std::runtime_error("cannot write the learning table");
}

}  // namespace sampledata
