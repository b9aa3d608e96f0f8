#pragma once
// Where a typed character goes: the focused editor or memo takes it as
// typed input; other widgets take none.
class Tqel_GrBasic;

// True when the widget takes characters (whether or not this one was used).
bool TypeCharacterInto(Tqel_GrBasic& widget, char ch);

// Whether the widget is an editor or a memo, which take the keys themselves
// while focused (the chat bar's key map leaves them alone).
bool TakesTypedText(const Tqel_GrBasic* widget);
