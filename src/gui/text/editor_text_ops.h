#pragma once
// Operations on the one-line editor that requests and item slots use: an
// item link put into an editor at the caret, and the packing of an editor's
// item links for a chat request.
#include <string>

class Tqel_Editor;

// One count byte (LinkCount), then the 5 bytes of each of the first
// LinkCount links, in link order. An editor without links gives the single
// byte 0.
std::string GetEditorItemLinks(const Tqel_Editor& editor);

// Inserts text (as a rule one item link: a 0 byte and its 5 bytes) at the
// editor's caret and moves the caret over it. Refused, with CanAddLink
// cleared, when it would pass the editor's maximum length or bring a sixth
// link.
void InsertEditorText(Tqel_Editor& editor, const std::string& text);
