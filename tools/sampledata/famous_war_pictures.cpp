// Sample pictures of the famous-sect war's window that no other window
// brings: the member slot frame, the four corners, the title pieces in
// both scripts, the battlefield arrows and pictures, and the camp buttons
// (the camp emblems are the headquarters' own).
#include <string>
#include <vector>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> FamousWarPictures() {
  std::vector<UiPicture> out = {
      FramePicture("market06", 170, 34, 2, Rgb565(200, 170, 90)),
      SolidPicture("Scene1750", 90, 60, Rgb565(40, 110, 50)),
      SolidPicture("Scene1751", 90, 60, Rgb565(190, 220, 240)),
      ButtonPicture("seaf25", 10, 11, Rgb565(200, 180, 80), ButtonMark::None),
      ButtonPicture("seaf26", 10, 11, Rgb565(200, 180, 80), ButtonMark::None),
      CaptionButton("seaf74", 29, 29, Rgb565(160, 60, 40), "", 2),
  };
  for (int i = 1; i <= 4; ++i)
    out.push_back(SolidPicture("bullet0" + std::to_string(i), 33, 36, Rgb565(180, 140, 60)));
  const char* const titles[4] = {"名", "门", "之", "战"};
  for (int i = 0; i < 4; ++i)
    for (const char* script : {"", "s"}) {
      UiPicture t = PanelPicture("Famous" + std::to_string(i + 1) + script, 90, 50,
                                 Rgb565(120, 40, 30));
      DrawCaption(t, 30, 14, titles[i], Rgb565(250, 220, 120), 22);
      out.push_back(std::move(t));
    }
  // The cross-server lobby's and game window's pieces: the slot panel and
  // its hover and own-slot frames, the closed slot's bar, the camp box and
  // camp marks, the map-size button and the lower panel, and the join,
  // create, leave and start buttons in both scripts.
  out.push_back(PanelPicture("cser_4", 180, 35, Rgb565(60, 60, 90)));
  out.push_back(PanelPicture("cser_6", 60, 40, Rgb565(50, 50, 80)));
  out.push_back(ButtonPicture("cser_7", 18, 18, Rgb565(200, 180, 80), ButtonMark::ArrowRight));
  out.push_back(FramePicture("cser_8", 23, 23, 2, Rgb565(220, 220, 220)));
  out.push_back(SolidPicture("color_b1", 19, 19, Rgb565(40, 90, 230)));
  out.push_back(SolidPicture("color_y2", 19, 19, Rgb565(240, 210, 40)));
  out.push_back(FramePicture("wcsel_r", 150, 35, 2, Rgb565(230, 60, 60)));
  out.push_back(FramePicture("wcsel_b", 150, 35, 2, Rgb565(90, 160, 240)));
  out.push_back(SolidPicture("wcsel_c", 140, 25, Rgb565(30, 30, 30)));
  const struct {
    const char* traditional;
    const char* simplified;
    const char* caption;
  } buttons[] = {{"cser_9", "cser_15", "加入游戏"},
                 {"cser_10", "cser_16", "创立游戏"},
                 {"cser_11", "cser_17", "离开"},
                 {"cser_12", "cser_20", "开始战役"}};
  for (const auto& b : buttons)
    for (const char* name : {b.traditional, b.simplified})
      out.push_back(CaptionButton(name, 95, 32, Rgb565(120, 70, 40), b.caption));
  return out;
}

}  // namespace sampledata
