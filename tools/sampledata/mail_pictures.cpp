// Sample pictures of the mail windows: the mailbox, the read window and the
// composer with their buttons in both script variants, the small scroll
// buttons and the thumb, the reader's picture and the composer's
// decoration. The friend picker and the saved-letters window use the
// shared list frame ("add010") and scroll pictures.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

void Scripts(std::vector<UiPicture>& out, const std::string& name, int32_t w, int32_t h,
             uint16_t face, const char* caption) {
  for (const char* suffix : {"", "s"}) out.push_back(CaptionButton(name + suffix, w, h, face, caption));
}

}  // namespace

std::vector<UiPicture> MailPictures() {
  std::vector<UiPicture> out;
  const uint16_t ink = Rgb565(250, 230, 170);
  // The mailbox: its buttons sit below the list, its close button right of
  // it, so the panel covers both.
  UiPicture box = PanelPicture("bok015", 400, 345, kMailPanelColour);
  DrawCaption(box, 20, 29, "信件总数", ink, 14);
  DrawCaption(box, 20, 59, "未读信件", ink, 14);
  FillRect(box, 39, 116, 323, 8 * 15 + 12, kMailListColour);
  out.push_back(std::move(box));
  for (const char* suffix : {"", "s"}) {
    UiPicture paper = PanelPicture(std::string("bok006") + suffix, 274, 315, kMailPaperColour);
    FillRect(paper, 32, 101, 201, 153, kMailListColour);
    DrawCaption(paper, 18, 64, "主题", ink, 14);
    out.push_back(std::move(paper));
    UiPicture seal = PanelPicture(std::string("bok008") + suffix, 60, 24, Rgb565(160, 60, 40));
    DrawCaption(seal, 6, 4, "来信", ink, 14);
    out.push_back(std::move(seal));
  }
  const uint16_t face = Rgb565(150, 120, 70);
  Scripts(out, "bok001", 48, 20, face, "回信");
  Scripts(out, "bok002", 48, 20, face, "关闭");
  Scripts(out, "bok007", 48, 20, face, "寄出");
  Scripts(out, "bok009", 48, 20, face, "回信");
  Scripts(out, "bok010", 48, 20, face, "删除");
  Scripts(out, "bok011", 48, 20, face, "写信");
  Scripts(out, "rea001", 48, 20, face, "存档");
  out.push_back(CaptionButton("bok003", 12, 12, face, ""));
  out.push_back(CaptionButton("bok004", 12, 12, face, ""));
  out.push_back(SolidPicture("bok005", 10, 10, Rgb565(220, 200, 140)));
  out.push_back(PanelPicture("rea002", 40, 8, Rgb565(200, 160, 80)));
  return out;
}

}  // namespace sampledata
