// The teleport-skill animation of a man: a glowing circle at his feet, the
// figure rising with the skill's name over it, then a burst. When the own
// man's burst has played the travel request goes out, and ten seconds after
// the start he stands again where he began.
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sound/sound_form.h"
#include "gui/text/qel_chinese.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/man_overlays.h"
#include "world/man/teleport_skill.h"
#include "world/role/role.h"
#include "world/role/role_values.h"

namespace {

constexpr uint32_t kCircleFrameMs = 65;
constexpr uint8_t kCircleFrames = 15;
constexpr uint8_t kCircleRepeat = 3;  // the last three frames repeat
constexpr int32_t kCircleSide = 150;
constexpr uint32_t kRiseFrom = 1000, kBurstFrom = 2000, kRiseSpan = 3000;
constexpr double kRiseHeight = 100;
constexpr uint32_t kBurstFrameMs = 100;
constexpr uint32_t kStandAgainAfter = 9999;
// The own man's state ends by itself at the latest this long after it
// started, even when its travel request never went out (the burst picture
// missing), so that the windows it holds modal come back.
constexpr uint32_t kOwnStateMostMs = 15000;
constexpr int64_t kHearingDistance2 = 800000;

constexpr const char* kCircleArchive = "pic\\KongFu3.mrg";
constexpr const char* kCircleEntry = "179";

struct TSkillLook {
  const char* Name;
  const char* BurstArchive;
  const char* BurstEntry;
  const char* BurstSound;
  uint8_t BurstFrames;
  int32_t BurstSide, BurstDX, BurstDY;
  uint8_t LabelFrames;  // the figure and label show while the burst frame is below this
  int32_t LabelDX, LabelWrap;
  uint8_t RequestSub;  // the travel request: 30 carries the chosen place
};
constexpr TSkillLook kSkills[4] = {
    {"九门诀", "pic\\KongFu4.mrg", "242", "391308b", 12, 150, -75, -130, 9, -20, 50, 30},
    {"乾坤诀", "pic\\KongFu.mrg", "002", "391801a", 16, 180, -90, -160, 8, -20, 50, 33},
    {"挪动时空仪", "pic\\KongFu4.mrg", "242", "391308b", 12, 150, -75, -130, 9, -35, 100, 30},
    {"凌波微步", "pic\\KongFu.mrg", "002", "391801a", 16, 180, -90, -160, 8, -20, 80, 33},
};
constexpr uint8_t kPlaceSub = 30;
constexpr uint16_t kLabelColour = 0xFFE0;
constexpr int32_t kLabelLineHeight = 16, kLabelDY = -50;

// Each missing archive is reported once a run.
bool gCircleReported = false, gBurstReported = false;

bool NearOwnMan(const Tqel_Man& man) {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own) return false;
  const int64_t dx = man.FX - own->FX, dy = man.FY - own->FY;
  return dx * dx + dy * dy < kHearingDistance2;
}

void ReleaseModal(const Tqel_Man& man) {
  if (man.IsOwnMan && qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
}

bool ReportMissing(bool& reported, const char* text) {
  if (!reported) plat::MessageBox(text, "");
  reported = true;
  return false;
}

// An entry the archive lacks gives no picture.
std::unique_ptr<Tqel_Mem8bit> LoadedOrNull(std::unique_ptr<Tqel_Mem8bit> picture) {
  if (!picture || !picture->FPixels) return nullptr;
  return picture;
}

uint8_t FrameOf(uint32_t ms, uint32_t frameMs) {
  const uint32_t f = ms / frameMs;
  return f > 255 ? 0 : static_cast<uint8_t>(f);
}

}  // namespace

void Tqel_Man::StartTeleportSkill(uint8_t on, uint8_t kind) {
  FSkillOn = on;
  FSkillSounded = false;
  if (on == 0) {
    ReleaseModal(*this);
    FAction = kManStanding;
    return;
  }
  if (kind > 3) kind = 0;
  FSkillKind = kind;
  FSkillY = FY;
  if (IsOwnMan && qel_Role1) qel_Role1->FTeleportSent = false;
  FSkillPic1.reset();
  FSkillPic2.reset();
  FSkillStart = qel_NowTime;
  FSkillBaseY = FY;
  FSkillFrame1 = FSkillFrame2 = 0;
  const TSkillLook& look = kSkills[kind];
  // Without its pictures the animation cannot run: the man is drawn as
  // usual instead of as nothing.
  std::unique_ptr<Tqel_MrgFile> circle = OpenArchiveIfPresent(kCircleArchive);
  if (!circle) {
    FSkillOn = 0;
    ReportMissing(gCircleReported, "No Kongfu3.mrg");
    return;
  }
  FSkillPic1 = LoadedOrNull(LoadPalettePicture(*circle, kCircleEntry));
  circle.reset();
  std::unique_ptr<Tqel_MrgFile> burst = OpenArchiveIfPresent(look.BurstArchive);
  if (!burst) {
    FSkillOn = 0;
    FSkillPic1.reset();
    ReportMissing(gBurstReported, "No Kongfu4.mrg");
    return;
  }
  FSkillPic2 = LoadedOrNull(LoadPalettePicture(*burst, look.BurstEntry));
  FAction = kManTeleportSkill;
  FSkillElapsed = 0;
  if (NearOwnMan(*this)) PlaySoundEffect("120402b", false);
}

void Tqel_Man::TeleportSkillTick() {
  const uint32_t now = qel_NowTime;
  if (FSkillOn == 0 || now < FSkillStart) return;
  if (RoleInBattle()) {
    FSkillOn = 0;
    ReleaseModal(*this);
    FAction = kManStanding;
    return;
  }
  FSkillElapsed = now - FSkillStart;
  FSkillFrame1 = FrameOf(FSkillElapsed, kCircleFrameMs);
  while (FSkillFrame1 >= kCircleFrames) FSkillFrame1 -= kCircleRepeat;
  if (FSkillElapsed > kRiseFrom && FSkillElapsed <= kBurstFrom) {
    const double rise = std::sin(FSkillElapsed / double(kRiseSpan) * std::numbers::pi / 2);
    FSkillY = FSkillBaseY - static_cast<int32_t>(std::lround(rise * kRiseHeight));
    return;
  }
  if (FSkillElapsed <= kBurstFrom) return;
  Tqel_Role* role = IsOwnMan ? qel_Role1 : nullptr;
  if (FSkillPic2 && FSkillKind <= 3) {
    const TSkillLook& look = kSkills[FSkillKind];
    if (!FSkillSounded) {
      if (NearOwnMan(*this)) PlaySoundEffect(look.BurstSound, false);
      FSkillSounded = true;
    }
    FSkillFrame2 = FrameOf(FSkillElapsed - kBurstFrom, kBurstFrameMs);
    if (FSkillFrame2 >= look.BurstFrames) {
      if (role && !role->FTeleportSent) {
        if (qel_MsgSender)
          qel_MsgSender->SendPlaceMemoryRequest(
              look.RequestSub, look.RequestSub == kPlaceSub ? role->FTeleportPlace : 0, 0);
        role->FTeleportSent = true;
        if (qel_Cursor && qel_Cursor->ItemSlot >= 0) role->ClearShortcutSlot(qel_Cursor->ItemSlot);
      }
      FSkillPic2.reset();
    }
  }
  if (role && ((role->FTeleportSent && FSkillElapsed > kStandAgainAfter) ||
               FSkillElapsed > kOwnStateMostMs)) {
    role->FTeleportSent = false;
    FSkillOn = 0;
    ReleaseModal(*this);
    FAction = kManStanding;
    FY = FSkillBaseY;
    FVisible = true;
  }
}

namespace {

void DrawTeleportSkillSized(Tqel_Man& man, TFigureSize size, int32_t viewX, int32_t viewY,
                            int32_t effect, std::array<uint16_t, 3>& words, int32_t action,
                            int32_t figure) {
  if (man.FAction != kManTeleportSkill || man.FSkillKind > 3) return;
  const TSkillLook& look = kSkills[man.FSkillKind];
  const int32_t x = man.FX - viewX;
  if (man.FSkillPic1)
    AddOverlayFrame(*man.FSkillPic1, x - kCircleSide / 2, man.FSkillBaseY - viewY - kCircleSide / 2,
                    kCircleSide, kCircleSide, man.FSkillFrame1, TStripLayout::Down);
  const int32_t y = man.FSkillY - viewY;
  if (man.FSkillFrame2 < look.LabelFrames) {
    if (man.FSpecialFigure)
      DrawSpecialFigureShape(man, size, x, y, effect, words, action, figure);
    else
      DrawManRole(man, size, x, y, effect, words, action, figure);
    if (qel_Chinese && qel_FrameBuffer.FPixels)
      qel_Chinese->DrawTextToPic(x + look.LabelDX, y + kLabelDY, 0, kLabelColour, 0,
                                 look.LabelWrap, kLabelLineHeight, plat::Utf8ToGbk(look.Name),
                                 qel_FrameBuffer, true);
  }
  if (man.FSkillPic2 && man.FSkillElapsed > kBurstFrom && man.FSkillFrame2 < look.BurstFrames)
    AddOverlayFrame(*man.FSkillPic2, x + look.BurstDX, y + look.BurstDY, look.BurstSide,
                    look.BurstSide, man.FSkillFrame2, TStripLayout::Down);
}

}  // namespace

void Tqel_Man::DrawTeleportSkill(int32_t viewX, int32_t viewY, int32_t effect,
                                 std::array<uint16_t, 3>& words, int32_t action, int32_t figure) {
  DrawTeleportSkillSized(*this, TFigureSize::Full, viewX, viewY, effect, words, action, figure);
}

void Tqel_Man::DrawTeleportSkillSmall(int32_t viewX, int32_t viewY, int32_t effect,
                                      std::array<uint16_t, 3>& words, int32_t action,
                                      int32_t figure) {
  DrawTeleportSkillSized(*this, TFigureSize::Small, viewX, viewY, effect, words, action, figure);
}

void StopTeleportSkills() {
  if (!qel_Mans) return;
  for (int i = 0; i < kMaxMen; ++i)
    if (Tqel_Man* man = qel_Mans->GetMan(i); man && man->FSkillOn != 0)
      man->StartTeleportSkill(0, 0);
}

void EndOwnTeleportSkill() {
  Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own || own->FSkillOn == 0) return;
  if (qel_Role1) qel_Role1->FTeleportSent = false;
  own->StartTeleportSkill(0, 0);
  own->FVisible = true;
}

uint8_t TeleportSkillKindOfWire(uint8_t wire) {
  static constexpr uint8_t kKinds[4] = {3, 0, 1, 2};
  return wire < 4 ? kKinds[wire] : 0;
}
