// Reads arbitrary bytes as the saved copies of sent letters: never more
// than ten copies or than the file holds whole, fields within 255 bytes,
// and what was read is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/social/mail/mail_copies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto copies = mailcopies::ParseMailCopies(bytes);
  if (copies.size() > mailcopies::kMaxCopies) std::abort();
  if (size >= 2 && copies.size() > (size - 2) / mailcopies::kCopyBytes) std::abort();
  for (const TMailCopy& c : copies)
    if (c.Subject.size() > 255 || c.Body.size() > 255) std::abort();
  const auto again = mailcopies::ParseMailCopies(mailcopies::EncodeMailCopies(copies));
  if (again.size() != copies.size()) std::abort();
  for (size_t i = 0; i < copies.size(); ++i)
    if (again[i].Subject != copies[i].Subject || again[i].Body != copies[i].Body) std::abort();
  for (const TMailCopy& c : copies)
    if (mailcopies::ScrambleMailText(mailcopies::ScrambleMailText(c.Body)) != c.Body) std::abort();
  return 0;
}
