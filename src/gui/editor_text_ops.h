#pragma once
// Operations on the one-line editor that requests and item slots use:
// the packing of an editor's item links for a chat request.
#include <string>

class Tqel_Editor;

// One count byte (LinkCount), then the 5 bytes of each of the first
// LinkCount links, in link order. An editor without links gives the single
// byte 0.
std::string GetEditorItemLinks(const Tqel_Editor& editor);
