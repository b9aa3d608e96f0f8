#pragma once
// The forbidden-word list. Names and chat lines are checked against it before
// they are sent; the control bar's chat filter reads the words one by one to
// blank them out. Words are GBK byte strings compared byte by byte.
#include <cstdint>
#include <string>
#include <vector>

class DGL_DirtyWord {
 public:
  DGL_DirtyWord() = default;

  // Appends one word per line of the file (scrambled lines, see
  // scrambled_line.h), the empty word included. A missing file adds nothing.
  // A damaged file (unreadable, or a line far longer than any word) is
  // written to the error log; the words before the damage are kept, and the
  // start-up goes on. Returns false for a damaged file.
  bool LoadFromFile(const std::string& fileName);
  // The same from the file's bytes.
  bool LoadFromText(const std::string& text, const std::string& fileName);

  // True when a word of the list occurs anywhere in the text. The search is
  // byte-wise, so a word can match across two double-byte characters.
  bool ContainsDirtyWord(const std::string& text) const;

  int32_t WordCount() const { return static_cast<int32_t>(words_.size()); }
  // The word at an index 0..count-1 (file order); the empty word outside.
  std::string WordAt(int32_t index) const;
  // Every word in file order, for passes over the whole list.
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::vector<std::string> words_;
};

// The longest line taken as a word; a longer one marks a damaged file.
constexpr size_t kMaxDirtyWordLine = 1024;

// The one filter, made by the main module's start-up.
extern DGL_DirtyWord* qel_DirtyWord;
