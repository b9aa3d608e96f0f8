#pragma once
// Writers of the client's scrambled text files and of its two settings files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

// One scrambled line per entry, each ending with CR LF. Lines are GBK bytes.
void WriteScrambledLines(const std::string& path, const std::vector<std::string>& lines);
// The scrambled form of one line (without its line end).
std::string ScrambleLine(const std::string& line);

// "Dat\DirtyWord.Dat" under root with the given words (GBK).
void WriteDirtyWordFile(const std::string& path, const std::vector<std::string>& words);
void WriteDirtyWords(const std::string& root);

// The user agreement texts "agrees.dat" and "agrees_gat.dat" under root (the
// working folder of a run): more lines than the window shows at once and one
// line wider than it.
std::vector<std::string> SampleAgreementLines();
void WriteAgreementFiles(const std::string& root);

// A font order file: "slot,HEX" lines.
void WriteFontOrderFile(const std::string& path,
                        const std::vector<std::pair<int, uint32_t>>& entries);
// "dat\FontAr.dat" and "dat\FontAr_BIG5.dat" under root.
void WriteFontOrderFiles(const std::string& root);

}  // namespace sampledata
