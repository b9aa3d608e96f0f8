#pragma once
// The error types of the client. Operations that "raise" throw one of these,
// carrying the text the player or the log should see. They never cross a
// frame: the frame loop and the message dispatcher catch them, write the
// error log and go on.
#include <stdexcept>
#include <string>

class EQelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stream errors: reads and writes of files and archives.
class EStreamError : public EQelError {
 public:
  using EQelError::EQelError;
};
class EReadError : public EStreamError {
 public:
  EReadError() : EStreamError("Stream read error") {}
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError("Stream write error") {}
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  explicit EFOpenError(const std::string& fileName)
      : EStreamError("Cannot open file " + fileName) {}
};
class EFCreateError : public EStreamError {
 public:
  explicit EFCreateError(const std::string& fileName)
      : EStreamError("Cannot create file " + fileName) {}
};

// Input/output errors of plain files (creating, writing, closing).
class EInOutError : public EQelError {
 public:
  using EQelError::EQelError;
};

class EStringListError : public EQelError {
 public:
  EStringListError() : EQelError("String list does not allow duplicates") {}
  using EQelError::EQelError;
};

// Index, range and integer-overflow checks: a read outside a string, array or
// message body.
class ERangeError : public EQelError {
 public:
  ERangeError() : EQelError("Range check error") {}
  using EQelError::EQelError;
};

class EConvertError : public EQelError {
 public:
  using EQelError::EQelError;
};
