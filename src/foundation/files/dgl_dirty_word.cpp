#include "foundation/files/dgl_dirty_word.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/scrambled_line.h"
#include "platform/fs.h"
#include "platform/text_lines.h"

DGL_DirtyWord* qel_DirtyWord = nullptr;

bool DGL_DirtyWord::LoadFromFile(const std::string& fileName) {
  if (!plat::FileExists(fileName)) return true;
  std::string text;
  if (!plat::ReadWholeFile(fileName, text)) {
    WriteErrorLogLine("DirtyWord: cannot read " + fileName);
    return false;
  }
  return LoadFromText(text, fileName);
}

bool DGL_DirtyWord::LoadFromText(const std::string& text, const std::string& fileName) {
  bool whole = true;
  plat::ForEachLine(text, [&](std::string_view line) {
    if (line.size() > kMaxDirtyWordLine) {
      WriteErrorLogLine("DirtyWord: damaged file " + fileName + " after word " +
                        std::to_string(words_.size()));
      whole = false;
      return false;
    }
    words_.push_back(DecodeScrambledLine(std::string(line)));
    return true;
  });
  return whole;
}

bool DGL_DirtyWord::ContainsDirtyWord(const std::string& text) const {
  for (const std::string& w : words_)
    if (!w.empty() && text.find(w) != std::string::npos) return true;
  return false;
}

std::string DGL_DirtyWord::WordAt(int32_t index) const {
  if (index < 0 || index >= WordCount()) return std::string();
  return words_[static_cast<size_t>(index)];
}
