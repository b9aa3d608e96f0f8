#pragma once
// The saved copies of the own character's sent letters, kept beside its
// other files: "prlfile\tarn" + the role id in ten digits + "_mail.lst".
// Layout: a 16-bit count (at most 10), then 512 bytes a copy: a 256-byte
// field with the subject (a length byte and up to 255 bytes) and a 256-byte
// field with the body, scrambled the same way. Copies are oldest first.
//
// The scramble only keeps the file from reading as plain text next to the
// others; it is a cache of what was sent, not a protection.
#include <cstdint>
#include <string>
#include <vector>

struct TMailCopy {
  std::string Subject;  // as stored (the 30-byte padded subject)
  std::string Body;     // scrambled, as stored
};

namespace mailcopies {

constexpr size_t kMaxCopies = 10;
constexpr size_t kFieldBytes = 256;
constexpr size_t kCopyBytes = 2 * kFieldBytes;

// Each byte xor-ed with a key taken from its 1-based position; applying it
// twice gives the text back.
std::string ScrambleMailText(const std::string& text);

// The copies a file holds: its count, but never more than 10 or than the
// whole 512-byte records present. Field lengths past 255 cannot occur.
std::vector<TMailCopy> ParseMailCopies(const std::string& bytes);
// Count, then each copy's two fields cut to 255 bytes and padded with zeros.
std::string EncodeMailCopies(const std::vector<TMailCopy>& copies);
// The list after a send: the new copy last, the oldest dropped at 10.
void AddMailCopy(std::vector<TMailCopy>& copies, TMailCopy copy);

// Paths for a role id: the current name and the former one (11 digits),
// which a send deletes.
std::string MailCopyFile(int32_t roleId);
std::string FormerMailCopyFile(int32_t roleId);

// Reads the file (none or empty: an empty list, true); false when it
// exists and cannot be read or ends before the copies its count announces
// (a count above ten reads the first ten).
bool LoadMailCopies(const std::string& path, std::vector<TMailCopy>& copies);
// Reads, adds the copy and writes the whole file again; false when the
// file could not be read or written.
bool SaveMailCopy(const std::string& path, TMailCopy copy);

}  // namespace mailcopies
