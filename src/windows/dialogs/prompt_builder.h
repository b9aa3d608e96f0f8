#pragma once
// The numbered prompts of the shared list dialog: many features end in
// "pick one of these", and each names its list by a prompt kind and hands
// over a few bytes of data (a message body, a decimal number). The builder
// places and resets the dialog, sets its picture, title and colours,
// connects the kind's choice (and hover) handler, adds the lines and their
// per-line tables, and shows it.
//
// The tables the handlers read back: FLineData the names, FLineTags the
// ids, FLineValues the values and FLineValues2 the grades; FContext keeps
// the kind's number.
#include <cstdint>
#include <string>

class TMorv_Form;

// Fills and shows the shared list dialog for prompt `kind`; nothing unless
// flag is 0, nothing for a kind not listed.
void FillChoiceListByPrompt(uint8_t flag, uint8_t kind, const std::string& data);

// The weapon attribute list's choice (prompt 6): asks, asks again before
// the burst attribute's tenth point, and sends the attribute.
void ChooseWeaponAttribute(TMorv_Form& list, int32_t line);

// The burst attribute's art (prompt 7, a growth weapon; prompt 23, an
// attribute weapon) is chosen by ConfirmBurstArt and ConfirmBurstArtSlot
// (windows/lists/prompt_lists.h).
