// Sample pictures of the login and second-password forms: panels with their
// field captions and sunken slots where the editors lie, captioned buttons,
// the caret and the four error notes.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

constexpr uint16_t kInk = Rgb565(250, 236, 200);
constexpr uint16_t kSlot = Rgb565(24, 20, 16);

// An editor's slot: dark, so that the editor's yellow text reads on it.
void Slot(UiPicture& p, int32_t left, int32_t top, int32_t width, int32_t height) {
  FillRect(p, left - 2, top - 2, width + 4, height + 4, Rgb565(150, 120, 70));
  FillRect(p, left, top, width, height, kSlot);
}

// Both script variants of a picture under one look.
void AddBoth(std::vector<UiPicture>& out, UiPicture p, const std::string& simplified) {
  UiPicture s = p;
  s.name = simplified;
  out.push_back(std::move(p));
  out.push_back(std::move(s));
}

UiPicture LoginPanel() {
  UiPicture p = PanelPicture("log010", 591, 284, Rgb565(110, 70, 40));
  DrawCaption(p, 230, 24, "登入游戏", kInk, 24);
  DrawCaption(p, 196, 97, "账  号", kInk, 16);
  DrawCaption(p, 196, 157, "密  码", kInk, 16);
  Slot(p, 274, 92, 130, 26);
  Slot(p, 274, 152, 130, 26);
  return p;
}

UiPicture DarkCodePanel() {
  UiPicture p = PanelPicture("xchgps", 591, 588, Rgb565(70, 60, 90));
  DrawCaption(p, 150, 30, "第一次登入：请设定新密码与暗码", kInk, 20);
  const char* labels[] = {"新 密 码", "再输入一次", "暗    码", "再输入一次"};
  for (int i = 0; i < 4; ++i) {
    DrawCaption(p, 140, 99 + 60 * i, labels[i], kInk, 16);
    Slot(p, 260, 95 + 60 * i, 146, 26);
  }
  DrawCaption(p, 140, 350, "密码与暗码均为6到10个字符，不可有空格", kInk, 14);
  return p;
}

UiPicture ErrorNote(const std::string& name, const std::string& text) {
  UiPicture p = PanelPicture(name, 400, 110, Rgb565(150, 40, 40));
  DrawCaption(p, (400 - CaptionWidth(text, 18)) / 2, 44, text, kInk, 18);
  return p;
}

}  // namespace

std::vector<UiPicture> LoginFormPictures() {
  std::vector<UiPicture> out;
  AddBoth(out, LoginPanel(), "log010s");
  const uint16_t face = Rgb565(200, 160, 60);
  AddBoth(out, CaptionButton("log011", 48, 20, face, "确定"), "log011s");
  AddBoth(out, CaptionButton("log012", 48, 20, face, "取消"), "log012s");
  AddBoth(out, CaptionButton("log013", 48, 20, Rgb565(200, 110, 80), "离开"), "log013s");
  AddBoth(out, SolidPicture("crt007", 2, 24, Rgb565(255, 255, 255)), "crt007s");
  AddBoth(out, DarkCodePanel(), "xchgpss");
  AddBoth(out, ErrorNote("pserr", "两次输入的新密码不一致"), "pserrs");
  AddBoth(out, ErrorNote("dpserr", "两次输入的暗码不一致"), "dpserrs");
  AddBoth(out, ErrorNote("psscope", "密码须为6到10个字符"), "psscopes");
  AddBoth(out, ErrorNote("dpsscope", "暗码须为6到10个字符"), "dpsscops");
  return out;
}

}  // namespace sampledata
