#include "features/social/sect/sect_guide.h"

#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_command_form.h"
#include "features/social/sect/sect_kit.h"
#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "windows/command/master_menus.h"

TMorv_Simulate* qel_Simulate = nullptr;
TMorv_MessageForm* qel_SimulateAnswer = nullptr;
TMorv_SimulatePop* qel_SimulatePop = nullptr;

namespace sectguide {

using namespace sectkit;

constexpr int32_t kCellW = 88, kCellH = 24, kCellsY = 430;
constexpr int32_t kBackX = 200, kExampleX = 295, kTraineeX = 390;

int32_t Rows(size_t length, size_t perRow) {
  return static_cast<int32_t>((length + perRow - 1) / perRow);
}

}  // namespace sectguide

std::vector<TSimulatePage> ParseSimulatePages(const std::string& bytes) {
  std::vector<TSimulatePage> pages;
  if (bytes.size() < 4) return pages;
  const int32_t count = lebytes::I32(lebytes::Bytes(bytes), 0);
  // Only what the file holds is read, whatever the count says.
  const size_t whole = (bytes.size() - 4) / TSimulatePage::kBytes;
  const size_t n = count <= 0 ? 0 : std::min(whole, static_cast<size_t>(count));
  pages.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string r = bytes.substr(4 + i * TSimulatePage::kBytes, TSimulatePage::kBytes);
    TSimulatePage p;
    const auto field = [&r](size_t at) { return sectkit::ShortField(r, at, 255); };
    p.Question = field(1);
    for (size_t k = 0; k < 5; ++k) {
      p.Options[k] = field(257 + 256 * k);
      p.Targets[k] = static_cast<uint8_t>(r[1537 + k]);
    }
    p.Example = field(1543);
    pages.push_back(std::move(p));
  }
  return pages;
}

// ------------------------------------------------------------- example pop-up

TMorv_SimulatePop::TMorv_SimulatePop() {
  SetBounds(330, 130, 254, 300);
  Picture = UiPicIndex("add007");
  SetEnabled(true);
  SetVisible(false);
}

void TMorv_SimulatePop::SetExample(const std::string& example) {
  size_t from = 0;
  for (size_t k = 0; k < 4; ++k) {
    const size_t at = k < 3 ? example.find('@', from) : std::string::npos;
    FParts[k] = from <= example.size() ? example.substr(from, at == std::string::npos ? std::string::npos : at - from)
                                       : std::string();
    from = at == std::string::npos ? example.size() + 1 : at + 1;
  }
  FTops[0] = 15;
  for (size_t k = 1; k < 4; ++k) {
    const int32_t len = static_cast<int32_t>(FParts[k - 1].size());
    const int32_t rows = (len - 6) / 22 + (len % 22 != 0 ? 1 : 0);
    FTops[k] = FTops[k - 1] + 20 * rows;
  }
}

void TMorv_SimulatePop::Paint() {
  using namespace sectkit;
  DrawUiPic(Picture, Left, Top, true);
  for (size_t k = 0; k < 4; ++k) {
    const size_t head = k < 3 ? 6 : 10;
    const int32_t restX = k < 3 ? 60 : 92;
    const int32_t wrap = k < 3 ? 176 : 144;
    const int32_t y = Top + FTops[k];
    Text(Left + 12, y, kBlue, 100, Slice(FParts[k], 0, head));
    Text(Left + restX, y, kDark, wrap, Slice(FParts[k], head, std::string::npos));
  }
}

void TMorv_SimulatePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

// ------------------------------------------------------------- guide

TMorv_Simulate::TMorv_Simulate() {
  SetBounds(200, 30, 500, 479);
  FBackground = UiPicIndex("sghost01");
  FPanel = UiPicIndex("teach04");
  FCells = UiPicIndex("myteam06");
  // No close button: a final answer is the only way out of the guide.
  FPop = new TMorv_SimulatePop();
  qel_SimulatePop = FPop;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FPop);
  SetEnabled(true);
  SetVisible(true);
}

TMorv_Simulate::~TMorv_Simulate() {
  if (qel_Simulate == this) qel_Simulate = nullptr;
  if (FPop) {
    if (qel_SimulatePop == FPop) qel_SimulatePop = nullptr;
    FreeWindowNow(std::exchange(FPop, nullptr));
  }
}

void TMorv_Simulate::LoadPages() {
  std::string bytes;
  FPages.clear();
  if (plat::ReadWholeFile(qel_SharePath + "dat\\Simulate.dat", bytes)) FPages = ParseSimulatePages(bytes);
}

bool TMorv_Simulate::Start() {
  LoadPages();
  if (FPages.empty()) {
    WriteErrorLogLine("situation guide: dat\\Simulate.dat holds no page");
    return false;
  }
  FCurrent = 0;
  FHistory = {0};
  FAnswer = -1;
  LayoutPage();
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  return true;
}

void TMorv_Simulate::LayoutPage() {
  using sectguide::Rows;
  FAnswer = -1;
  if (FCurrent < 0 || FCurrent >= static_cast<int32_t>(FPages.size())) return;
  const TSimulatePage& p = FPages[static_cast<size_t>(FCurrent)];
  int32_t y = 50 + kRowHeight * Rows(p.Question.size(), kBytesPerRow);
  for (size_t k = 0; k < 5; ++k) {
    FPresent[k] = !p.Options[k].empty();
    FOptionRows[k] = Rows(p.Options[k].size(), kBytesPerRow);
    FOptionTop[k] = y;
    if (FPresent[k]) y += kRowHeight * FOptionRows[k];
  }
}

int32_t TMorv_Simulate::OptionAt(int32_t x, int32_t y) const {
  for (size_t k = 0; k < 5; ++k) {
    if (!FPresent[k]) continue;
    const int32_t top = Top + FOptionTop[k];
    if (x >= Left + 17 && x < Left + 450 && y >= top && y < top + kRowHeight * FOptionRows[k])
      return static_cast<int32_t>(k);
  }
  return -1;
}

void TMorv_Simulate::GoBack() {
  if (FHistory.size() <= 1) {
    FCurrent = 0;
    FHistory = {0};
  } else {
    FHistory.pop_back();
    FCurrent = FHistory.back();
  }
  LayoutPage();
}

void TMorv_Simulate::ShowExample() {
  if (!FPop || FCurrent >= static_cast<int32_t>(FPages.size())) return;
  FPop->SetExample(FPages[static_cast<size_t>(FCurrent)].Example);
  ShowPopupAt(FPop, 0, 0);
}

void TMorv_Simulate::MouseDown(TShiftState, int32_t x, int32_t y) {
  using namespace sectguide;
  const int32_t k = OptionAt(x, y);
  if (k >= 0) {
    const uint8_t target = FPages[static_cast<size_t>(FCurrent)].Targets[static_cast<size_t>(k)];
    // A target past the last page leads nowhere, like target 1.
    if (target >= 2 && target - 1 < static_cast<int32_t>(FPages.size())) {
      FCurrent = target - 1;
      FHistory.push_back(FCurrent);
      LayoutPage();
    } else if (target == 0) {
      FAnswer = k;
    }
    return;
  }
  const auto inCell = [&](int32_t cx) {
    return x >= Left + cx && x < Left + cx + kCellW && y >= Top + kCellsY && y < Top + kCellsY + kCellH;
  };
  if (inCell(kBackX)) return GoBack();
  if (inCell(kExampleX)) return ShowExample();
  if (FAnswer >= 0) Close(true);
}

void TMorv_Simulate::Close(bool withAnswer) {
  std::string answer;
  if (withAnswer && FAnswer >= 0 && FCurrent < static_cast<int32_t>(FPages.size()))
    answer = FPages[static_cast<size_t>(FCurrent)].Options[static_cast<size_t>(FAnswer)];
  if (FPop) FPop->SetVisible(false);
  if (qel_Simulate == this) qel_Simulate = nullptr;
  DropWindow(this, TCloseModal::Always);
  if (!withAnswer) return;
  if (!qel_SimulateAnswer) {
    qel_SimulateAnswer = new TMorv_MessageForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SimulateAnswer);
  }
  qel_SimulateAnswer->ShowAnswer(answer);
}

void TMorv_Simulate::Paint() {
  using namespace sectguide;
  if (FBackground >= 0) {
    DrawUiPicRect(FBackground, Left, Top, plat::TRect{0, 0, 500, 360}, true);
    DrawUiPicRect(FBackground, Left, Top + 360, plat::TRect{0, 260, 500, 379}, true);
  }
  static const char* const kCaptions[] = {"回上页", "举例", "见习生"};
  static constexpr int32_t kCellX[] = {kBackX, kExampleX, kTraineeX};
  static constexpr int32_t kCaptionX[] = {220, 323, 410};
  for (size_t i = 0; i < 3; ++i) {
    if (FCells >= 0)
      DrawUiPicRect(FCells, Left + kCellX[i], Top + kCellsY, plat::TRect{0, 0, kCellW, kCellH}, true);
    const bool over = MouseIn(Left + kCellX[i], Top + kCellsY, kCellW, kCellH);
    Text(Left + kCaptionX[i], Top + 435, over ? kYellow : kWhite, 100, Gbk(kCaptions[i]));
  }
  if (FCurrent < static_cast<int32_t>(FPages.size())) {
    const TSimulatePage& p = FPages[static_cast<size_t>(FCurrent)];
    Text(Left + 30, Top + 23, kYellow, 450, p.Question);
    const int32_t hovered = OptionAt(MouseX(), MouseY());
    for (size_t k = 0; k < 5; ++k) {
      if (!FPresent[k]) continue;
      const uint16_t colour = hovered == static_cast<int32_t>(k) ? kRed : kWhite;
      Text(Left + 17, Top + FOptionTop[k], colour, 40, std::to_string(k + 1) + ".");
      Text(Left + 33, Top + FOptionTop[k], colour, 450, p.Options[k]);
    }
  }
  if (MouseIn(Left + kTraineeX, Top + kCellsY, kCellW, kCellH)) {
    static const struct {
      int32_t Y;
      const char* Text;
    } kNote[] = {{290, "※附注"},
                 {310, "【门派见习生】"},
                 {330, "权利：使用门频、看门派状况、捐款。"},
                 {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"},
                 {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"}};
    for (const auto& line : kNote) Text(Left + 20, Top + line.Y, kWhite, 450, Gbk(line.Text), kBlue);
  }
}

void TMorv_Simulate::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- answer box

TMorv_MessageForm::TMorv_MessageForm() {
  SetBounds(300, 100, 254, 240);
  Picture = UiPicIndex("add002");
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 100, 198, 48, 20, [this] { OkClick(); });
  SetEnabled(true);
  SetVisible(true);
}

TMorv_MessageForm::~TMorv_MessageForm() {
  if (qel_SimulateAnswer == this) qel_SimulateAnswer = nullptr;
}

void TMorv_MessageForm::ShowAnswer(const std::string& text) {
  FText = text;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TMorv_MessageForm::OkClick() {
  if (qel_SimulateAnswer == this) qel_SimulateAnswer = nullptr;
  DropWindow(this, TCloseModal::Always);
  RunGuideFollowUp();
}

void TMorv_MessageForm::Paint() {
  using namespace sectkit;
  DrawUiPic(Picture, Left, Top, true);
  Text(Left + 17, Top + 20, kDark, 220, FText);
}

void TMorv_MessageForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ------------------------------------------------------------- openers

void OpenSituationGuide(uint8_t followUp) {
  if (followUp >= 1 && followUp <= 3) sectkit::GuideFollowUp = followUp;
  if (qel_Simulate) return;
  auto* guide = new TMorv_Simulate();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(guide);
  qel_Simulate = guide;
  // Without pages the guide would hold the screen with no way on.
  if (!guide->Start()) guide->Close(false);
}

void RunGuideFollowUp() {
  switch (sectkit::GuideFollowUp) {
    case 1:
      return BeginTakeApprentice();
    case 2:
      return BeginPickApprenticeRequest();
    case 3:
      OpenSectCommandWindow();
      return;
    default:
      return;
  }
}

void FreeSectGuide() {
  FreeMailWindowNow(std::exchange(qel_Simulate, nullptr));
  FreeMailWindowNow(std::exchange(qel_SimulateAnswer, nullptr));
}
