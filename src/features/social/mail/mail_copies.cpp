#include "features/social/mail/mail_copies.h"

#include <algorithm>
#include <cstdio>

#include "foundation/files/resource_paths.h"
#include "platform/fs.h"

namespace mailcopies {

namespace {

std::string Field(const std::string& bytes, size_t at) {
  const size_t n = static_cast<uint8_t>(bytes[at]);
  return bytes.substr(at + 1, std::min(n, kFieldBytes - 1));
}

void PutField(std::string& out, const std::string& text) {
  const size_t n = std::min(text.size(), kFieldBytes - 1);
  out += static_cast<char>(n);
  out.append(text, 0, n);
  out.append(kFieldBytes - 1 - n, '\0');
}

std::string Digits(int32_t id, int width) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.*d", width, id);
  return buf;
}

}  // namespace

std::string ScrambleMailText(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t position = i + 1;
    const auto key = static_cast<uint8_t>((position * 7 + 3) % 29 + 1);
    out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ key);
  }
  return out;
}

std::vector<TMailCopy> ParseMailCopies(const std::string& bytes) {
  std::vector<TMailCopy> copies;
  if (bytes.size() < 2) return copies;
  const size_t count = static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
  const size_t whole = (bytes.size() - 2) / kCopyBytes;
  const size_t n = std::min({count, kMaxCopies, whole});
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 2 + i * kCopyBytes;
    copies.push_back({Field(bytes, at), Field(bytes, at + kFieldBytes)});
  }
  return copies;
}

std::string EncodeMailCopies(const std::vector<TMailCopy>& copies) {
  const size_t n = std::min(copies.size(), kMaxCopies);
  std::string out;
  out += static_cast<char>(n & 0xFF);
  out += static_cast<char>(n >> 8);
  for (size_t i = 0; i < n; ++i) {
    PutField(out, copies[i].Subject);
    PutField(out, copies[i].Body);
  }
  return out;
}

void AddMailCopy(std::vector<TMailCopy>& copies, TMailCopy copy) {
  while (copies.size() >= kMaxCopies) copies.erase(copies.begin());
  copies.push_back(std::move(copy));
}

std::string MailCopyFile(int32_t roleId) {
  return qel_SharePath + "prlfile\\tarn" + Digits(roleId, 10) + "_mail.lst";
}

std::string FormerMailCopyFile(int32_t roleId) {
  return qel_SharePath + "prlfile\\tarn" + Digits(roleId, 11) + "_mail.lst";
}

bool LoadMailCopies(const std::string& path, std::vector<TMailCopy>& copies) {
  copies.clear();
  if (!plat::FileExists(path)) return true;
  std::string bytes;
  if (!plat::ReadWholeFile(path, bytes)) return false;
  // An empty file holds no copy. One that ends before the copies its count
  // announces (at most ten of them are read) is damaged and fails the read.
  if (bytes.empty()) return true;
  if (bytes.size() < 2) return false;
  const size_t count = static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
  if (bytes.size() < 2 + std::min(count, kMaxCopies) * kCopyBytes) return false;
  copies = ParseMailCopies(bytes);
  return true;
}

bool SaveMailCopy(const std::string& path, TMailCopy copy) {
  std::vector<TMailCopy> copies;
  if (!LoadMailCopies(path, copies)) return false;
  AddMailCopy(copies, std::move(copy));
  return plat::WriteWholeFile(path, EncodeMailCopies(copies));
}

}  // namespace mailcopies
