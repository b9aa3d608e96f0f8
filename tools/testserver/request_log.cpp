// Readable lines for the requests the server logs, decoded by the request
// catalogue field by field. Secrets (passwords, second passwords, safe-box
// codes, the real-name pair) appear by length only: the log is printed and
// kept by tests, and must never carry their bytes. A body that no row of its
// code decodes exactly shows its code, sub-code and length only, since any
// part of it may be a secret.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/battle_wire.h"
#include "net/ground_probe.h"
#include "net/wire_constants.h"
#include "testserver/request_catalogue.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

enum class Kind {
  U8,
  U16,
  U32,
  I32,
  I64,
  Str8,
  Str16,
  Raw,
  Serial,
  Check,
  Sum,
  SecretStr8,
  SecretStr16,
  SecretRaw,
  U16Rest,
  U32Rest,
  U16Counted,
  U32Counted,
  Formation,
  Links,
  Numbers,
  Catch,
  Const,
};

struct Field {
  Kind kind = Kind::U8;
  std::string name;
  size_t size = 0;    // bN: the byte count; raw-N: the bytes left to later fields
  uint8_t value = 0;  // =N
  bool optional = false;
};

bool ParseKind(const std::string& k, Field& f) {
  static const struct {
    const char* text;
    Kind kind;
  } kinds[] = {{"u8", Kind::U8},           {"u16", Kind::U16},         {"u32", Kind::U32},
               {"i32", Kind::I32},         {"i64", Kind::I64},         {"str8", Kind::Str8},
               {"str16", Kind::Str16},     {"raw", Kind::Raw},         {"serial", Kind::Serial},
               {"check", Kind::Check},     {"sum", Kind::Sum},         {"s8", Kind::SecretStr8},
               {"s16", Kind::SecretStr16}, {"sraw", Kind::SecretRaw},  {"u16*", Kind::U16Rest},
               {"u32*", Kind::U32Rest},    {"u16n", Kind::U16Counted}, {"u32n", Kind::U32Counted},
               {"form*", Kind::Formation}, {"links", Kind::Links},     {"catch", Kind::Catch}};
  for (const auto& e : kinds)
    if (k == e.text) {
      f.kind = e.kind;
      return true;
    }
  if (k.rfind("raw-", 0) == 0) {
    f.kind = Kind::Raw;
    f.size = std::strtoul(k.c_str() + 4, nullptr, 10);
    return true;
  }
  if (k.size() > 1 && k[0] == 'b') {
    f.kind = Kind::Numbers;
    f.size = std::strtoul(k.c_str() + 1, nullptr, 10);
    return f.size > 0;
  }
  if (k.size() > 1 && k[0] == '=') {
    f.kind = Kind::Const;
    f.value = static_cast<uint8_t>(std::strtoul(k.c_str() + 1, nullptr, 10));
    return true;
  }
  return false;
}

std::vector<Field> ParseFields(const char* text) {
  std::vector<Field> out;
  const std::string s = text;
  size_t i = 0;
  while (i < s.size()) {
    size_t end = s.find(' ', i);
    if (end == std::string::npos) end = s.size();
    std::string token = s.substr(i, end - i);
    i = end + 1;
    if (token.empty()) continue;
    Field f;
    const size_t colon = token.find(':');
    std::string kind = token.substr(0, colon);
    if (kind.size() > 1 && kind.back() == '?') {
      f.optional = true;
      kind.pop_back();
    }
    if (colon != std::string::npos) f.name = token.substr(colon + 1);
    if (!ParseKind(kind, f)) std::abort();  // a fault of the table, found by every test
    out.push_back(f);
  }
  return out;
}

struct ParsedRow {
  const TRequestRow* row;
  std::vector<Field> fields;
};

const std::vector<ParsedRow>& ParsedCatalogue() {
  static const std::vector<ParsedRow> rows = [] {
    std::vector<ParsedRow> v;
    for (const TRequestRow& r : RequestCatalogue()) v.push_back({&r, ParseFields(r.Fields)});
    return v;
  }();
  return rows;
}

// The body's bytes with a cursor; every read checks what is left.
struct Cursor {
  const std::string& s;
  size_t pos;
  size_t Left() const { return s.size() - pos; }
  bool Take(size_t n, std::string& out) {
    if (Left() < n) return false;
    out = s.substr(pos, n);
    pos += n;
    return true;
  }
  bool Int(size_t n, uint64_t& v) {
    if (Left() < n) return false;
    v = 0;
    for (size_t i = 0; i < n; ++i) v |= uint64_t{static_cast<uint8_t>(s[pos + i])} << (8 * i);
    pos += n;
    return true;
  }
};

std::string Text(const std::string& t) {
  // Readable text as it stands (GBK included); anything with control bytes
  // as spaced hex.
  for (unsigned char c : t)
    if (c < 0x20 || c == 0x7F) {
      static const char* d = "0123456789ABCDEF";
      std::string h = "hex:";
      for (size_t i = 0; i < t.size(); ++i) {
        if (i) h += ' ';
        h += d[static_cast<uint8_t>(t[i]) >> 4];
        h += d[static_cast<uint8_t>(t[i]) & 15];
      }
      return h;
    }
  return "\"" + t + "\"";
}

std::string List(const std::vector<uint64_t>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

std::string Secret(const std::string& value) {
  return "<" + std::to_string(value.size()) + " bytes>";
}

// Decodes a body by one row; false when the row does not fit it exactly.
bool DecodeRow(const ParsedRow& pr, const std::string& body, const wire::TWireKeySchedule* keys,
               std::string& out) {
  const TRequestRow& row = *pr.row;
  Cursor c{body, row.Sub == kNoSub ? size_t{1} : size_t{2}};
  const wire::TCheckFields rule =
      wire::CheckFields(row.Code, row.Sub == kNoSub ? -1 : static_cast<uint8_t>(body[1]));
  uint64_t checkSum = 0;
  std::string line;
  for (size_t index = 0; index < pr.fields.size(); ++index) {
    const Field& f = pr.fields[index];
    if (f.optional && c.Left() == 0) break;
    const bool inSum = index < 32 && (rule.Mask >> index) & 1u;
    std::string shown;
    uint64_t v = 0;
    std::string t;
    switch (f.kind) {
      case Kind::Const:
        if (!c.Int(1, v) || v != f.value) return false;
        if (inSum) checkSum += v;
        continue;
      case Kind::U8:
      case Kind::U16:
      case Kind::U32:
      case Kind::Serial: {
        const size_t n = f.kind == Kind::U8 ? 1 : f.kind == Kind::U16 ? 2 : 4;
        if (!c.Int(n, v)) return false;
        if (inSum) checkSum += v;
        shown = std::to_string(v);
        break;
      }
      case Kind::I32:
        if (!c.Int(4, v)) return false;
        if (inSum) checkSum += v;
        shown = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(v)));
        break;
      case Kind::I64:
        if (!c.Int(8, v)) return false;
        shown = std::to_string(static_cast<int64_t>(v));
        break;
      case Kind::Check: {
        if (!c.Int(1, v)) return false;
        if (!keys) {
          shown = std::to_string(v);
          break;
        }
        const uint64_t sum = rule.OfDataLength ? c.Left() : checkSum;
        shown = keys->CheckByte(row.Code, sum) == v ? "ok" : "bad";
        break;
      }
      case Kind::Sum: {
        if (!c.Int(4, v)) return false;
        uint32_t sum = 0;
        for (size_t i = c.pos; i < body.size(); ++i) sum += static_cast<uint8_t>(body[i]);
        shown = sum == v ? "ok" : "bad";
        break;
      }
      case Kind::Str8:
      case Kind::SecretStr8:
        if (!c.Int(1, v) || !c.Take(v, t)) return false;
        shown = f.kind == Kind::Str8 ? Text(t) : Secret(t);
        break;
      case Kind::Str16:
      case Kind::SecretStr16:
        if (!c.Int(2, v) || !c.Take(v, t)) return false;
        shown = f.kind == Kind::Str16 ? Text(t) : Secret(t);
        break;
      case Kind::Raw:
      case Kind::SecretRaw:
        if (c.Left() < f.size) return false;
        c.Take(c.Left() - f.size, t);
        shown = f.kind == Kind::Raw ? Text(t) : Secret(t);
        break;
      case Kind::U16Rest:
      case Kind::U32Rest:
      case Kind::U16Counted:
      case Kind::U32Counted: {
        const bool wide = f.kind == Kind::U32Rest || f.kind == Kind::U32Counted;
        const size_t n = wide ? 4 : 2;
        uint64_t count = 0;
        if (f.kind == Kind::U16Counted || f.kind == Kind::U32Counted) {
          if (!c.Int(1, count)) return false;
        } else {
          if (c.Left() % n) return false;
          count = c.Left() / n;
        }
        std::vector<uint64_t> values;
        for (uint64_t i = 0; i < count; ++i) {
          if (!c.Int(n, v)) return false;
          values.push_back(v);
        }
        shown = List(values);
        break;
      }
      case Kind::Formation: {
        if (c.Left() % 8) return false;
        while (c.Left() > 0) {
          uint64_t id = 0, x = 0, y = 0;
          c.Int(4, id), c.Int(2, x), c.Int(2, y);
          shown += (shown.empty() ? "" : ",") + std::to_string(id) + "@" + std::to_string(x) + ":" +
                   std::to_string(y);
        }
        shown = "[" + shown + "]";
        break;
      }
      case Kind::Links:
        if (!c.Int(1, v) || !c.Take(v * 5, t)) return false;
        shown = std::to_string(v);
        break;
      case Kind::Numbers: {
        if (!c.Take(f.size, t)) return false;
        std::vector<uint64_t> values;
        for (unsigned char b : t)
          if (b) values.push_back(b);
        shown = List(values);
        break;
      }
      case Kind::Catch: {
        uint64_t mask = 0, sent = 0;
        if (!c.Int(1, mask) || !c.Int(2, sent)) return false;
        shown = std::to_string(
            wire::DecodeCatchCount(static_cast<uint16_t>(sent), static_cast<uint8_t>(mask)));
        break;
      }
    }
    line += " " + f.name + "=" + shown;
  }
  if (c.Left() != 0) return false;
  out = line;
  return true;
}

std::string Head(const std::string& body, bool hasSub) {
  std::string s = std::to_string(static_cast<uint8_t>(body[0]));
  if (hasSub) s += "/" + std::to_string(static_cast<uint8_t>(body[1]));
  return s;
}

// A battle order by the battle's own table of order layouts: its name, the
// sequence, the unit it is for (flag and index), its fields, and with the
// keys the check byte.
bool DescribeOrder(const std::string& body, const wire::TWireKeySchedule* keys, std::string& out) {
  const battlewire::TLayout* layout = battlewire::OrderLayout(static_cast<uint8_t>(body[0]));
  battlewire::TParsedOrder o;
  if (!layout || !battlewire::ParseOrder(keys ? *keys : wire::TWireKeySchedule{}, body, o))
    return false;
  std::string name = layout->Name;
  for (char& c : name)
    if (c == ' ') c = '-';
  out = std::to_string(o.Code) + " " + name + " seq=" + std::to_string(o.Sequence) +
        " flag=" + std::to_string(o.Flag) + " unit=" + std::to_string(o.Index);
  for (size_t i = 0; i < layout->Fields.size(); ++i)
    out += std::string(" ") + layout->Fields[i].Name + "=" + std::to_string(o.Fields[i]);
  if (keys) out += o.CheckOk ? " check=ok" : " check=bad";
  return true;
}

}  // namespace

std::string DescribeRequest(const std::string& body, const wire::TWireKeySchedule* keys) {
  if (body.empty()) return "empty request";
  // The answer to the ground list's probe is a walk with a fixed check
  // byte: the server knows it whole.
  if (body == wire::GroundProbeAnswer()) return "6 walk ground-probe-answer";
  const uint8_t code = static_cast<uint8_t>(body[0]);
  bool known = false;
  for (const ParsedRow& pr : ParsedCatalogue()) {
    const TRequestRow& row = *pr.row;
    if (row.Code != code) continue;
    known = true;
    if (row.Sub != kNoSub) {
      if (body.size() < 2) continue;
      if (row.Sub != kAnySub && row.Sub != static_cast<uint8_t>(body[1])) continue;
    }
    std::string fields;
    if (DecodeRow(pr, body, keys, fields))
      return Head(body, row.Sub != kNoSub) + " " + row.Name + fields;
  }
  std::string order;
  if (!known && DescribeOrder(body, keys, order)) return order;
  const std::string head = Head(body, body.size() >= 2);
  return head + (known ? " malformed, " : " unknown, ") + std::to_string(body.size()) + " bytes";
}

bool RequestChecksHold(const std::string& line) {
  return line.find("=bad") == std::string::npos && line.find(" malformed, ") == std::string::npos &&
         line.find(" unknown, ") == std::string::npos;
}

}  // namespace testserver
