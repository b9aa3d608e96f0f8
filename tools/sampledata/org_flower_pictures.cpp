// Sample pictures of the organisation windows (ranks, rules, the rule
// editor, the member dialog, the invitation and members online) and of the
// flower window with its phrase list, in both script variants where the
// client asks for two, and of the sky-lantern window with its pick lists.
// Captions of the figures and the posts are part of
// the backgrounds, as the windows draw only the values.
#include <string>

#include "sampledata/picture_captions.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

namespace {

const uint16_t kOrgInk = Rgb565(60, 40, 20);
const uint16_t kOrgPaper = Rgb565(210, 190, 150);
const uint16_t kOrgFace = Rgb565(150, 110, 60);
// The wells the labels are drawn on (not black, which is the colour key).
const uint16_t kOrgWell = Rgb565(50, 40, 30);

void BothScripts(std::vector<UiPicture>& out, const std::string& name, int32_t w, int32_t h,
                 const char* caption) {
  for (const char* suffix : {"", "s"})
    out.push_back(CaptionButton(name + suffix, w, h, kOrgFace, caption));
}

// The ranks window: the name plate, the three figures' captions, the posts
// by rank (their labels sit 8 pixels in, inside the window's frame).
UiPicture RanksBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 692, 500, kOrgPaper);
  DrawCaption(p, 280, 14, "组织位阶", kOrgInk, 16);
  FillRect(p, 274, 46, 144, 20, kOrgWell);
  DrawCaption(p, 470, 70, "组织人数", kOrgInk);
  DrawCaption(p, 470, 87, "组织资金", kOrgInk);
  DrawCaption(p, 470, 104, "组织排名", kOrgInk);
  DrawCaption(p, 60, 136, "第一位阶", kOrgInk);
  DrawCaption(p, 60, 206, "第二位阶", kOrgInk);
  DrawCaption(p, 60, 276, "第三位阶", kOrgInk);
  DrawCaption(p, 60, 348, "第四位阶", kOrgInk);
  const int32_t places[][2] = {{266, 128}, {194, 198}, {346, 198}, {194, 268}, {346, 268},
                               {194, 294}, {346, 294}, {42, 366},  {194, 366}, {346, 366},
                               {498, 366}, {42, 392},  {194, 392}, {346, 392}, {498, 392}};
  for (const auto& at : places) FillRect(p, at[0] + 8, at[1] + 8, 140, 20, kOrgWell);
  return p;
}

UiPicture RulesBackground(const std::string& name) {
  UiPicture p = PanelPicture(name, 692, 500, kOrgPaper);
  DrawCaption(p, 280, 14, "组织规章", kOrgInk, 16);
  FillRect(p, 274, 46, 144, 20, kOrgWell);
  for (int k = 0; k < 5; ++k) FillRect(p, 128, 122 + 50 * k, 500, 46, Rgb565(230, 215, 180));
  return p;
}

}  // namespace

std::vector<UiPicture> OrgFlowerPictures() {
  std::vector<UiPicture> out;
  for (const char* suffix : {"", "s"}) {
    out.push_back(RanksBackground(std::string("org004") + suffix));
    out.push_back(RulesBackground(std::string("org001") + suffix));
    UiPicture editor = PanelPicture(std::string("org016") + suffix, 353, 217, kOrgPaper);
    DrawCaption(editor, 40, 24, "修改规章", kOrgInk, 16);
    FillRect(editor, 49, 57, 252, 100, Rgb565(40, 40, 50));
    out.push_back(std::move(editor));
    UiPicture rank = PanelPicture(std::string("org012") + suffix, 352, 160, kOrgPaper);
    DrawCaption(rank, 39, 50, "姓名", kOrgInk);
    DrawCaption(rank, 226, 50, "位阶", kOrgInk);
    FillRect(rank, 39, 81, 147, 17, Rgb565(40, 40, 50));
    FillRect(rank, 226, 81, 87, 17, Rgb565(40, 40, 50));
    out.push_back(std::move(rank));
    UiPicture title = PanelPicture(std::string("org013") + suffix, 352, 160, kOrgPaper);
    DrawCaption(title, 39, 50, "姓名", kOrgInk);
    DrawCaption(title, 226, 50, "封号", kOrgInk);
    FillRect(title, 39, 81, 147, 17, Rgb565(40, 40, 50));
    FillRect(title, 226, 81, 87, 17, Rgb565(40, 40, 50));
    out.push_back(std::move(title));
    UiPicture invite = PanelPicture(std::string("org017") + suffix, 610, 450, kOrgPaper);
    DrawCaption(invite, 250, 12, "组织邀请", kOrgInk, 16);
    out.push_back(std::move(invite));
    UiPicture flower =
        PanelPicture(std::string("lvr001") + suffix, 613, 237, Rgb565(230, 170, 190));
    DrawCaption(flower, 30, 24, "送花", Rgb565(120, 20, 60), 16);
    FillRect(flower, 30, 90, 540, 100, Rgb565(60, 30, 40));
    out.push_back(std::move(flower));
  }
  BothScripts(out, "org002", 148, 28, "查看位阶");
  BothScripts(out, "org003", 148, 28, "修改规章");
  BothScripts(out, "org005", 148, 28, "查看规章");
  BothScripts(out, "org006", 148, 28, "修改位阶");
  BothScripts(out, "org007", 48, 20, "确定");
  BothScripts(out, "org008", 48, 20, "取消");
  BothScripts(out, "org018", 59, 28, "加入");
  BothScripts(out, "org019", 59, 28, "拒绝");
  BothScripts(out, "lvr002", 90, 25, "点选玩家");
  BothScripts(out, "lvr003", 90, 25, "输入姓名");
  out.push_back(CaptionButton("org010", 16, 20, kOrgFace, ""));
  out.push_back(CaptionButton("org014", 48, 20, kOrgFace, "修改"));
  out.push_back(CaptionButton("org015", 48, 20, kOrgFace, "订立"));
  out.push_back(CaptionButton("org020", 12, 12, kOrgFace, ""));
  out.push_back(CaptionButton("org021", 12, 12, kOrgFace, ""));
  out.push_back(CaptionButton("org032", 36, 20, kOrgFace, "上页"));
  out.push_back(CaptionButton("org033", 36, 20, kOrgFace, "下页"));
  out.push_back(PanelPicture("org031", 469, 370, kOrgPaper));
  out.push_back(PanelPicture("add025s", 469, 370, kOrgPaper));
  out.push_back(PanelPicture("myteam07", 62, 40, Rgb565(120, 60, 60)));
  out.push_back(PanelPicture("myteam08", 62, 40, Rgb565(120, 60, 60)));
  const uint16_t rose = Rgb565(200, 80, 120);
  out.push_back(CaptionButton("lvr004", 13, 13, rose, ""));
  out.push_back(CaptionButton("lvr005", 13, 13, rose, ""));
  out.push_back(CaptionButton("lvr006", 16, 20, rose, ""));
  out.push_back(PanelPicture("lvr007", 452, 95, Rgb565(250, 230, 235)));
  out.push_back(CaptionButton("lvr008", 12, 12, rose, ""));
  out.push_back(CaptionButton("lvr009", 12, 12, rose, ""));
  // The sky-lantern window: wider than its frame, whose controls reach x
  // 616; the topic editor's and the wish memo's wells. The simplified
  // script lays its two captions over the plain background.
  const uint16_t night = Rgb565(40, 40, 90), gold = Rgb565(240, 200, 80);
  for (const char* suffix : {"", "s"}) {
    UiPicture sky = PanelPicture(std::string("tnd001") + suffix, 620, 300, night);
    if (*suffix == '\0') DrawCaption(sky, 239, 27, "放天灯", gold, 16);
    FillRect(sky, 235, 64, 104, 30, Rgb565(20, 20, 50));
    FillRect(sky, 29, 117, 574, 84, Rgb565(20, 20, 50));
    out.push_back(std::move(sky));
  }
  UiPicture title = PanelPicture("tnd001s1", 120, 30, night);
  DrawCaption(title, 4, 4, "放天灯", gold, 16);
  out.push_back(std::move(title));
  UiPicture labels = PanelPicture("tnd001s2", 90, 50, night);
  DrawCaption(labels, 4, 4, "主题", gold);
  DrawCaption(labels, 4, 28, "愿望", gold);
  out.push_back(std::move(labels));
  out.push_back(CaptionButton("tnd002", 13, 12, gold, ""));
  out.push_back(CaptionButton("tnd003", 13, 12, gold, ""));
  out.push_back(CaptionButton("tnd004", 16, 18, gold, ""));
  // The topic and classic-wish pick lists.
  out.push_back(PanelPicture("tnd005", 86, 107, Rgb565(120, 30, 30)));
  out.push_back(PanelPicture("tnd006", 474, 107, Rgb565(250, 235, 200)));
  return out;
}

}  // namespace sampledata
