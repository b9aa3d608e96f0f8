#include "features/social/sect/sect_feature_form.h"

#include <utility>

#include "features/social/mail/mail_forms.h"
#include "features/social/organisation/org_windows.h"
#include "features/social/sect/sect_kit.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/le_bytes.h"

TMorv_MyFactionFeature* qel_MyFactionFeature = nullptr;

const std::array<std::array<int16_t, 10>, 12> FeaturePresetTable = {{
    {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},
    {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
    {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},
    {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
    {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
    {20, -50, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
    {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},
    {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
}};

namespace sectfeature {

constexpr uint8_t kFoundingPoints = 10;

int32_t RowY(size_t i) {
  return 30 + 27 * static_cast<int32_t>(i % 5);
}

}  // namespace sectfeature

TMorv_MyFactionFeature::TMorv_MyFactionFeature() {
  SetBounds(275, 150, 353, 217);
  FBackground = UiPicIndex("amuse21");
  FFrames = UiPicIndex("myteam06");
  FPlusPic = UiPicIndex("new005");
  FMinusPic = UiPicIndex("new006");
  FCloseButton = KitButton(new Tqel_Button(this), UiPicIndex("cls002"), 320, 17, 16, 16, [this] { Close(); });
  for (size_t i = 0; i < 10; ++i) {
    const int32_t x = i < 5 ? 128 : 273;
    const auto tag = static_cast<int32_t>(i + 1);
    for (const bool plus : {true, false}) {
      auto* b = new Tqel_AddButton(this);
      b->SetBounds(plus ? x : x + 20, sectfeature::RowY(i), 15, 15);
      b->Picture = plus ? FPlusPic : FMinusPic;
      b->ClickTag = tag;
      b->FOnTagClick = [this, plus](int32_t t) { plus ? Plus(t) : Minus(t); };
      b->SetEnabled(true);
      (plus ? FPlus : FMinus)[i] = b;
    }
  }
  FOkButton = KitButton(new Tqel_Button(this), UiPicIndex("yes001"), 206, 170, 48, 20, [this] { Save(); });
  FResetButton = KitButton(new Tqel_Button(this), UiPicIndex("yes002"), 261, 170, 48, 20, [this] { Reset(); });
  FColours.fill(sectkit::kDark);
  SetEnabled(true);
  // Shown first: showing the window shows all its children.
  SetVisible(true);
  ShowButtons();
}

TMorv_MyFactionFeature::~TMorv_MyFactionFeature() {
  if (qel_MyFactionFeature == this) qel_MyFactionFeature = nullptr;
}

void TMorv_MyFactionFeature::ShowButtons() {
  for (size_t i = 0; i < 10; ++i) {
    FPlus[i]->SetVisible(FPoints > 0);
    FMinus[i]->SetVisible(FValues[i] > FBase[i]);
  }
}

void TMorv_MyFactionFeature::Fill(int kind, const std::string& body) {
  FValues.fill(0);
  if (kind >= 1 && kind <= 12) {
    FStartPoints = FPoints = sectfeature::kFoundingPoints;
    FValues = FeaturePresetTable[static_cast<size_t>(kind - 1)];
  } else if (kind == 0) {
    FStartPoints = FPoints = body.empty() ? 0 : static_cast<uint8_t>(body[0]);
    for (size_t i = 0; i < 10 && 1 + 2 * i + 2 <= body.size(); ++i)
      FValues[i] = static_cast<int16_t>(lebytes::U16(lebytes::Bytes(body), 1 + 2 * i));
  } else {
    // A founding kind the presets do not cover: nothing to spend.
    FStartPoints = FPoints = 0;
  }
  FBase = FValues;
  FColours.fill(sectkit::kDark);
  // Shown first: showing the window shows all its children.
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  ShowButtons();
}

void TMorv_MyFactionFeature::Plus(int32_t feature) {
  if (feature < 1 || feature > 10 || FPoints == 0) return;
  const auto i = static_cast<size_t>(feature - 1);
  ++FValues[i];
  --FPoints;
  FColours[i] = sectkit::kRed;
  ShowButtons();
}

void TMorv_MyFactionFeature::Minus(int32_t feature) {
  if (feature < 1 || feature > 10) return;
  const auto i = static_cast<size_t>(feature - 1);
  if (FValues[i] <= FBase[i]) return;
  --FValues[i];
  ++FPoints;
  if (FValues[i] == FBase[i]) FColours[i] = sectkit::kDark;
  ShowButtons();
}

void TMorv_MyFactionFeature::Reset() {
  FPoints = FStartPoints;
  FValues = FBase;
  FColours.fill(sectkit::kDark);
  ShowButtons();
}

void TMorv_MyFactionFeature::Save() {
  FBase = FValues;
  std::string payload(1, static_cast<char>(FPoints));
  for (int16_t v : FValues) lebytes::PutU16(payload, static_cast<uint16_t>(v));
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(20, payload);
  Close();
}

void TMorv_MyFactionFeature::Close() {
  if (qel_MyFactionFeature == this) qel_MyFactionFeature = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TMorv_MyFactionFeature::Paint() {
  using namespace sectkit;
  DrawUiPic(FBackground, Left, Top, true);
  static const char* const kNames[] = {"毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};
  const auto frames = [&](int32_t x, int32_t y) {
    if (FFrames < 0) return;
    DrawUiPicRect(FFrames, Left + x, Top + y, plat::TRect{0, 0, 50, 24}, true);
    DrawUiPicRect(FFrames, Left + x + 40, Top + y, plat::TRect{70, 0, 88, 24}, true);
  };
  const auto rightAligned = [&](int32_t end, int32_t y, uint16_t colour, int64_t v) {
    const std::string t = std::to_string(v);
    Text(Left + end - 8 * static_cast<int32_t>(t.size()), Top + y, colour, 80, t);
  };
  for (size_t i = 0; i < 10; ++i) {
    const int32_t y = sectfeature::RowY(i);
    frames(i < 5 ? 65 : 210, y - 5);
    Text(Left + (i < 5 ? 28 : 173), Top + y, kBlue, 60, Gbk(kNames[i]));
    rightAligned(i < 5 ? 110 : 255, y, FColours[i], FValues[i]);
    for (Tqel_AddButton* b : {FPlus[i], FMinus[i]})
      if (!b->Visible && (b->Picture >= 0))
        DrawUiPicRect(b->Picture, Left + b->Left, Top + b->Top, plat::TRect{30, 0, 45, 15}, true);
  }
  Text(Left + 28, Top + 172, kBlue, 60, Gbk("点数"));
  frames(65, 167);
  rightAligned(110, 172, kDark, FPoints);
}

void TMorv_MyFactionFeature::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenSectFeatures(int kind, const std::string& body) {
  if (qel_MyFactionFeature) return;
  qel_MyFactionFeature = new TMorv_MyFactionFeature();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MyFactionFeature);
  qel_MyFactionFeature->Fill(kind, body);
}

void FreeSectFeatureWindow() {
  FreeMailWindowNow(std::exchange(qel_MyFactionFeature, nullptr));
}
