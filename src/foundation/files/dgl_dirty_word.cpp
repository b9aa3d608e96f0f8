#include "foundation/files/dgl_dirty_word.h"

#include "foundation/files/program_logs.h"
#include "foundation/files/scrambled_line.h"
#include "platform/fs.h"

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
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    size_t len = end - pos;
    if (len > 0 && text[pos + len - 1] == '\r') --len;
    if (len > kMaxDirtyWordLine) {
      WriteErrorLogLine("DirtyWord: damaged file " + fileName + " after word " +
                        std::to_string(words_.size()));
      return false;
    }
    words_.push_back(DecodeScrambledLine(text.substr(pos, len)));
    pos = next;
  }
  return true;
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
