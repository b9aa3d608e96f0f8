#pragma once
// The list dialogs that NPC services ask for by their answer handler's name
// ("TMorv_Form:" + handler): the dialog is filled from the ask (bounds,
// background, header, lines, mode, lines a page, text top) and its choice
// goes to the handler of the feature that owns the menu.
struct TServiceWindowAsk;

// False when the ask names no list this client builds.
bool OpenServiceChoiceList(const TServiceWindowAsk& ask);
