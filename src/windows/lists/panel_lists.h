#pragma once
// The command panel's three lists in the list dialog: the tips, with a
// panel for the chosen tip's text; the light effects on the own character,
// which the player may have removed; and the running timed effects with
// the time each has left.
#include <cstdint>
#include <string>

class TMorv_Form;

void ShowTipList();
void OnTipChosen(TMorv_Form& list, int32_t line);

void ShowLightEffectList();
void FillLightEffectList(TMorv_Form& list);
void OnLightEffectChosen(TMorv_Form& list, int32_t line);
void OnLightEffectDeleteConfirmed(TMorv_Form& list, bool ok, int32_t tag);

void ShowTimedEffectList();
// nowMs: local time in ms since 1899-12-30, against the pills' starts.
void FillTimedEffectList(TMorv_Form& list, int64_t nowMs);
void AddTimedLine(TMorv_Form& list, const std::string& name, int64_t ms);
