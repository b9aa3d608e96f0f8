// What the server's short messages change over a man: speed, aura, timed
// skill effect, emote, chat bubble, fight mark and the effect-item slots.
#include <algorithm>

#include "foundation/tables/window_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "platform/codepage.h"
#include "world/lists/world_helpers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/world_services.h"

namespace {

constexpr uint32_t kAuraKindDuration = 1000000;
constexpr uint32_t kItemEffectDuration = 45000;

struct AuraItem {
  int32_t code;
  int32_t aura;
  uint32_t duration;
};
constexpr AuraItem kAuraItems[] = {
    {37001, 1, 600000}, {37002, 1, 900000}, {37003, 4, 900000},
    {37004, 3, 900000}, {37005, 2, 900000}, {37006, 1, 300000},
};

struct EffectItem {
  int32_t code;
  int32_t dx, dy;
  int32_t effect;
};
constexpr EffectItem kEffectItems[] = {
    {40304, -5, -40, 900001}, {40305, -1, -35, 900004}, {40306, 0, -40, 900005},
    {58509, 0, -40, 900011},  {58510, 0, -40, 900012},  {58511, 0, -40, 900013},
    {58512, 0, -40, 900014},
};

constexpr int kEmoteCount = 28;
constexpr int kEmoteColumns = 9;
constexpr int kCryingEmote = 4;

const std::string& EmoteText(int n, int column) {
  return EmoteTexts.At(n * kEmoteColumns + column + 1);
}

int EffectSlotOfType(int type) {
  switch (type) {
    case 1:
      return 1;
    case 3:
      return 2;
    case 6:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

void Tqel_Man::SetAura(int32_t kind) {
  FAuraTime = qel_NowTime;
  int32_t aura;
  if (kind == 1 || kind == 2)
    aura = 1;
  else if (kind >= 3 && kind <= 5)
    aura = 7 - kind;
  else
    return;
  FAura = aura;
  FAuraDuration = kAuraKindDuration;
}

void Tqel_Man::SetAuraByItem(int32_t code) {
  FAuraTime = qel_NowTime;
  for (const AuraItem& a : kAuraItems)
    if (a.code == code) {
      FAura = a.aura;
      FAuraDuration = a.duration;
      return;
    }
}

void Tqel_Man::SetEffect(int32_t dx, int32_t dy, int32_t effectID, uint8_t mode, uint32_t start,
                         uint32_t duration) {
  FEffectDX = dx;
  FEffectDY = dy;
  FEffectID = effectID;
  FEffectMode = mode;
  FEffectStart = start;
  FEffectDuration = duration;
}

void Tqel_Man::SetEffectByItem(int32_t code) {
  for (const EffectItem& e : kEffectItems)
    if (e.code == code) {
      FEffectOn = true;
      SetEffect(e.dx, e.dy, e.effect, 0, qel_NowTime, kItemEffectDuration);
      return;
    }
}

std::string Tqel_Man::EmotePictureName(int32_t n) {
  return n + 1 <= 9 ? "fce00" + std::to_string(n + 1) : "fce0" + std::to_string(n + 1);
}

void Tqel_Man::ShowEmote(int32_t n, int32_t targetID) {
  // The server sends 0..27 only; anything else would index past the tables.
  if (n < 0 || n >= kEmoteCount) return;
  FEmotePic = UiPicIndex(EmotePictureName(n));
  const std::string actor = GetDisplayName();
  std::string target;
  if (targetID != 0 && qel_Mans)
    if (const Tqel_Man* t = qel_Mans->GetMan(qel_Mans->IndexOfMan(targetID)))
      target = t->GetDisplayName();
  FEmoteFrames = (n <= 15 || n == 22 || n == 25) ? 4 : 5;
  FEmoteOn = true;
  FEmoteTime = qel_NowTime;

  const int32_t ownId = qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->FRoleID : 0;
  const bool own = FRoleID == ownId;
  std::string sentence;
  if (targetID == 0) {
    sentence = own ? EmoteText(n, 0) : actor + EmoteText(n, 1);
  } else if (targetID == FRoleID) {
    sentence = own ? EmoteText(n, 7) : actor + EmoteText(n, 8);
  } else if (own) {
    sentence = EmoteText(n, 2) + target + EmoteText(n, 3);
  } else if (targetID == ownId) {
    sentence = actor + EmoteText(n, 6);
  } else {
    sentence = actor + EmoteText(n, 4) + target + EmoteText(n, 5);
    if (n == kCryingEmote) sentence += target + plat::Utf8ToGbk("的肩膀都哭湿了。");
  }
  if (qel_NoticeLogService) qel_NoticeLogService->AddChatLine(sentence, 7, 1, -1);
}

void Tqel_Man::ShowFightMark() {
  FFightMarkOn = true;
  FFightMarkTime = qel_NowTime;
  FFightMarkPic = UiPicIndex("FGT002");
}

void StartChatBubble(Tqel_Man* man, const std::string& text, bool checkLinks) {
  if (man == nullptr) return;
  man->FBubbleDX = -83;
  man->FBubbleDY = -118;
  man->FBubbleOn = true;
  man->FBubbleTime = qel_NowTime;
  man->FBubbleText =
      ExpandChatItemLinks(text, checkLinks ? LinkScope::OnlyAttached : LinkScope::All);
}

void SetManEffectSlot(Tqel_Man* man, int type, uint16_t code, uint8_t level, uint16_t value) {
  const int s = EffectSlotOfType(type);
  if (man == nullptr || s == 0) return;
  if (qel_StageValueService) qel_StageValueService->OnEffectItem(code, value, level, 0, man->IsOwnMan);
  man->FEffectSlots[static_cast<size_t>(s)] = TManEffectSlot{code, value, level};
}

void ClearManEffectSlot(Tqel_Man* man, int type) {
  const int s = EffectSlotOfType(type);
  if (man == nullptr || s == 0) return;
  TManEffectSlot& slot = man->FEffectSlots[static_cast<size_t>(s)];
  if (qel_StageValueService)
    qel_StageValueService->OnEffectItem(slot.Code, slot.Value, slot.Grade, 1, man->IsOwnMan);
  slot = TManEffectSlot{};
}

void ClearManEffectSlots(Tqel_Man* man) {
  if (man == nullptr) return;
  man->FEffectSlots[1] = TManEffectSlot{};
  man->FEffectSlots[2] = TManEffectSlot{};
}
