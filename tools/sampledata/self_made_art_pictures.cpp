#include "sampledata/self_made_art_pictures.h"

#include <cstdio>

#include "sampledata/kf_effects_writer.h"
#include "sampledata/picture_captions.h"

namespace sampledata {

namespace {

// The gallery's pieces go round the colour wheel, so neighbours differ.
uint16_t LightColour(int n) {
  static constexpr uint16_t kWheel[] = {Rgb565(255, 80, 40),  Rgb565(255, 200, 40),
                                        Rgb565(120, 255, 60), Rgb565(40, 220, 255),
                                        Rgb565(80, 120, 255), Rgb565(220, 80, 255)};
  return kWheel[n % 6];
}

UiPicture Scene(const std::string& name, int32_t w, int32_t h) {
  UiPicture p = SolidPicture(name, w, h, Rgb565(40, 30, 60));
  return p;
}

}  // namespace

std::vector<MrgEntryData> SelfMadeLightEntries() {
  std::vector<MrgEntryData> out;
  for (int n = 1; n <= 144; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "L%.2d", n);
    out.push_back({name, EffectStripBytes(80, 6, LightColour(n))});
  }
  // The title: the plain-script band on top, the simplified one below.
  UiPicture title = SolidPicture("cwtitle", 294, 120, Rgb565(120, 40, 30));
  FillRect(title, 4, 4, 286, 52, Rgb565(200, 160, 60));
  FillRect(title, 4, 64, 286, 52, Rgb565(200, 160, 60));
  DrawCaption(title, 90, 18, "自创武功光影", Rgb565(90, 20, 10));
  DrawCaption(title, 90, 78, "自创武功光影", Rgb565(90, 20, 10));
  out.push_back({title.name, PaletteEntryFrom(title, 294, 120)});
  // The composing scene: four slot wells, two gallery rows, the row column.
  UiPicture back = Scene("cwugon", 800, 600);
  for (int s = 1; s <= 4; ++s) FillRect(back, 160 * s - 44, 94, 88, 88, Rgb565(90, 70, 40));
  FillRect(back, 60, 198, 680, 178, Rgb565(25, 25, 40));
  FillRect(back, 744, 250, 40, 70, Rgb565(200, 190, 160));
  out.push_back({back.name, PaletteEntryFrom(back, 800, 600)});
  return out;
}

std::vector<MrgEntryData> SelfMadePreviewPieces() {
  std::vector<MrgEntryData> out;
  for (int n = 1; n <= kSampleLightPieces; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "1%.3d", n);
    out.push_back({name, EffectStripBytes(350, 6, LightColour(n))});
  }
  return out;
}

MrgEntryData SelfMadeBarEntry() {
  // Bar 1 (y 10..14) and bar 2 (y 16..20) from x 768 on.
  UiPicture bar = SolidPicture("chip2", 840, 24, 0);
  FillRect(bar, 768, 10, 72, 4, Rgb565(240, 60, 40));
  FillRect(bar, 768, 16, 72, 4, Rgb565(60, 120, 255));
  return {bar.name, PaletteEntryFrom(bar, 840, 24)};
}

std::vector<UiPicture> SelfMadeArtPictures() {
  const uint16_t face = Rgb565(150, 110, 60);
  std::vector<UiPicture> out = {
      PanelPicture("cwugon5", 220, 70, Rgb565(70, 50, 40)),
      CaptionButton("cwugon10", 90, 25, face, "重播", 2),
      CaptionButton("cwugon11", 90, 25, face, "下一步", 2),
      CaptionButton("cwugon12", 90, 25, face, "下一步", 2),
      CaptionButton("cwugon13", 90, 25, face, "预览", 2),
      CaptionButton("cwugon14", 90, 25, face, "预览", 2),
      SolidPicture("cwugon16", 90, 25, Rgb565(60, 40, 30)),
      CaptionButton("cwugon17", 90, 25, face, "试听", 2),
      CaptionButton("cwugon18", 90, 25, face, "试听", 2),
      CaptionButton("cwugon19", 50, 25, face, "关闭", 2),
      CaptionButton("cwugon20", 50, 25, face, "关闭", 2),
      SolidPicture("cwugon25", 48, 20, Rgb565(60, 40, 30)),
      FramePicture("cwugon28", 82, 82, 2, Rgb565(255, 230, 80)),
      PanelPicture("cwugon29", 184, 200, Rgb565(210, 200, 170)),
  };
  return out;
}

}  // namespace sampledata
