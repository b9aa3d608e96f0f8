#include "world/role/effect_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "net/net_utils.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/role/role.h"
#include "world/world_services.h"

TEffectManager* EffectManager1 = nullptr;
TEffectOperator EffectOperator1{0};

namespace {

template <size_t... I>
std::array<TEffectOperator, sizeof...(I)> NumberedSlots(std::index_sequence<I...>) {
  return {TEffectOperator(static_cast<int32_t>(I + 1))...};
}

int32_t StageOnlineTime() {
  return qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
}

}  // namespace

void TEffectOperator::Clear() {
  FEffectRecord = nullptr;
  FActive = 0;
  FRecord = TEffectSlotRecord{};
}

void TEffectOperator::Setup(int32_t effectId, uint8_t kindByte, int64_t remainingMs,
                            uint32_t extraA, uint32_t extraB, uint32_t param1, uint32_t param2,
                            uint32_t param3, const TEffectRecord* effectRecord,
                            const TEffectTBManager* table) {
  FRecord.EffectId = effectId;
  FRecord.RemainingMs = remainingMs;
  FRecord.ExtraA = extraA;
  FRecord.ExtraB = extraB;
  FRecord.KindByte = kindByte;
  FRecord.Param1 = param1;
  FRecord.Param2 = param2;
  FRecord.Param3 = param3;
  FEffectRecord = effectRecord ? effectRecord : (table ? table->FindEffect(effectId) : nullptr);
  FActive = 1;
}

bool TEffectOperator::CountDown(int64_t ms) {
  if (FRecord.EffectId == 0) return false;
  FRecord.RemainingMs -= ms;
  return FRecord.RemainingMs <= 0;
}

std::string CopyEffectSlotRecord(const TEffectOperator& slot) {
  const TEffectSlotRecord& r = slot.Record();
  std::string out;
  out.reserve(kEffectSlotRecordSize);
  const auto remaining = static_cast<uint64_t>(r.RemainingMs);
  lebytes::PutU32(out, static_cast<uint32_t>(remaining));
  lebytes::PutU32(out, static_cast<uint32_t>(remaining >> 32));
  lebytes::PutU32(out, r.ExtraA);
  lebytes::PutU32(out, r.ExtraB);
  lebytes::PutI32(out, r.EffectId);
  lebytes::PutU32(out, r.Unused);
  lebytes::PutU8(out, r.KindByte);
  lebytes::PutU32(out, r.Param1);
  lebytes::PutU32(out, r.Param2);
  lebytes::PutU32(out, r.Param3);
  return out;
}

TEffectManager::TEffectManager(const TEffectTBManager* table, std::function<int64_t()> clock)
    : FTable(table),
      FClock(clock ? std::move(clock) : std::function<int64_t()>(&LocalTimeMs64)),
      FSlots(NumberedSlots(std::make_index_sequence<kEffectSlotCount>())) {
  ClearAll();
}

void TEffectManager::ClearAll() {
  FCount = 0;
  for (TEffectOperator& slot : FSlots) slot.Clear();
}

TEffectOperator* TEffectManager::GetSlot(int n) {
  if (n < 1 || n > kEffectSlotCount) return nullptr;
  return &FSlots[static_cast<size_t>(n - 1)];
}

TEffectOperator* TEffectManager::FindById(int32_t effectId) {
  if (effectId == 0) return nullptr;
  for (int i = 0; i < FCount; ++i)
    if (FSlots[static_cast<size_t>(i)].GetEffectId() == effectId)
      return &FSlots[static_cast<size_t>(i)];
  return nullptr;
}

TEffectOperator* TEffectManager::FindByKind(int32_t kind) {
  if (kind == 0) return nullptr;
  for (int i = 0; i < FCount; ++i) {
    TEffectOperator& slot = FSlots[static_cast<size_t>(i)];
    if (slot.GetEffectId() > 0 && slot.GetEffectRecord() && slot.GetEffectRecord()->Kind == kind)
      return &slot;
  }
  return nullptr;
}

int32_t TEffectManager::AddEffect(int32_t effectId, uint8_t kindByte, int64_t remainingMs,
                                  uint32_t extraA, uint32_t extraB, uint32_t param1,
                                  uint32_t param2, uint32_t param3,
                                  const TEffectRecord* effectRecord) {
  if (effectId == 0) return 0;
  TEffectOperator* slot = FindById(effectId);
  if (!slot) {
    for (int i = 0; i < FCount && !slot; ++i)
      if (FSlots[static_cast<size_t>(i)].GetEffectId() == 0) slot = &FSlots[static_cast<size_t>(i)];
  }
  if (!slot) {
    if (FCount >= kEffectSlotCount) return 0;
    slot = &FSlots[static_cast<size_t>(FCount++)];
  }
  slot->Clear();
  slot->Setup(effectId, kindByte, remainingMs, extraA, extraB, param1, param2, param3, effectRecord,
              FTable);
  return slot->GetSlotNo();
}

bool TEffectManager::Remove(int32_t effectId) {
  TEffectOperator* slot = FindById(effectId);
  if (!slot) return false;
  slot->Clear();
  return true;
}

void TEffectManager::Tick() {
  // The slots are filled and emptied by message 93 category 2 sub 2
  // (effects added or expired); between those the clock counts them down.
  if (FCount <= 0) return;
  const int64_t now = FClock();
  // One second a step, however late the frame: the effects never run out
  // faster than the wall clock. A clock set back waits until it passes the
  // last step again.
  if (now - FLastCountDown < 1000) return;
  FLastCountDown = now;
  for (int i = 0; i < FCount; ++i) {
    TEffectOperator& slot = FSlots[static_cast<size_t>(i)];
    // The first free slot ends the pass: the slots behind it wait until
    // it is filled again.
    if (slot.GetEffectId() == 0) break;
    if (slot.CountDown(1000)) Remove(slot.GetEffectId());
  }
}

bool TEffectManager::CanUseEffect(const TEffectRecord* effectRecord) {
  if (!effectRecord) return true;
  const int32_t n = std::min(effectRecord->ParamCount[0], kEffectConditionMax);
  for (int32_t i = 0; i < n; ++i) {
    const TEffectParam& c = effectRecord->Params[0][static_cast<size_t>(i)];
    if (!CheckCondition(c.Kind & 0xFF, c.Value)) return false;
  }
  return true;
}

bool TEffectManager::CheckCondition(int32_t kind, int32_t value) {
  if (kind == 0) return false;
  if (kind == kEffectMinOnlineHours) {
    if (value <= 0 || HasOnlineHours(value)) return true;
  } else if (kind == kEffectMaxOnlineHours) {
    if (value <= 0 || WithinOnlineHours(value)) return true;
  } else {
    return true;
  }
  ShowOnlineTimeRefusal(kind, value);
  return false;
}

void TEffectManager::ShowOnlineTimeRefusal(int32_t kind, int32_t value) {
  char text[96];
  if (kind == kEffectMinOnlineHours) {
    if (value <= 0) return PostNotice(plat::Utf8ToGbk("上线时间不足"));
    std::snprintf(text, sizeof text, "上线时间不足，需要%d小时", value);
  } else if (kind == kEffectMaxOnlineHours) {
    if (value <= 0) return PostNotice(plat::Utf8ToGbk("上线时间过高"));
    std::snprintf(text, sizeof text, "上线时间高于%d小时,不可使用", value);
  } else {
    return;
  }
  PostNotice(plat::Utf8ToGbk(text));
}

void TEffectManager::SetFlagWord(uint8_t switchByte, uint32_t value) {
  if ((switchByte & 1) && qel_Role1) qel_Role1->FEffectValue = value;
}

bool TEffectManager::TestFlag(uint8_t switchByte, int bit) {
  if (!(switchByte & 1) || !qel_Role1 || bit < 0 || bit > 31) return false;
  return (qel_Role1->FEffectValue >> bit) & 1u;
}

bool HasOnlineHours(int32_t hours) {
  return static_cast<int64_t>(StageOnlineTime()) >=
         static_cast<int64_t>(hours) * kOnlineUnitsPerHour;
}

bool WithinOnlineHours(int32_t hours) {
  return static_cast<int64_t>(hours) * kOnlineUnitsPerHour >=
         static_cast<int64_t>(StageOnlineTime());
}
