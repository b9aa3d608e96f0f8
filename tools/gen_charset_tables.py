#!/usr/bin/env python3
"""Generates the client's constant character-set tables.

  src/foundation/text/gb_big5_tables.cpp   GB -> Big5 and Big5 -> GB code tables
  src/platform/codepage_script_map.cpp     simplified <-> traditional code-point pairs

Run by hand when the tables must change; the output is committed, so the build
never needs the inputs. Inputs (Debian packages, install them for the run):
  - glibc iconv (GB2312, CP936, CP950, BIG5-HKSCS) for the code-page mapping;
  - OpenCC's character dictionaries (package libopencc-data, dumped with
    opencc_dict from package opencc) for the simplified and traditional forms.

Usage: tools/gen_charset_tables.py [repo-root]   (prints the table counts)
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile

FILL = 0x2020

# ---------------------------------------------------------------------------
# iconv through libc, so that the tables follow exactly the converter the
# client uses at run time.
_libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
_cds = {}


def conv(data, frm, to):
    key = (frm, to)
    if key not in _cds:
        _cds[key] = _libc.iconv_open(to.encode(), frm.encode())
    cd = _cds[key]
    _libc.iconv(cd, None, None, None, None)
    inbuf = ctypes.create_string_buffer(data, len(data))
    outbuf = ctypes.create_string_buffer(64)
    inp = ctypes.c_void_p(ctypes.addressof(inbuf))
    inl = ctypes.c_size_t(len(data))
    outp = ctypes.c_void_p(ctypes.addressof(outbuf))
    outl = ctypes.c_size_t(64)
    r = _libc.iconv(cd, ctypes.byref(inp), ctypes.byref(inl), ctypes.byref(outp), ctypes.byref(outl))
    if r == ctypes.c_size_t(-1).value or inl.value != 0:
        return None
    return outbuf.raw[: 64 - outl.value]


def decode(code, enc):
    """Code point of a two-byte code in enc, or None."""
    out = conv(bytes([code >> 8, code & 0xFF]), enc, "UTF-32LE")
    if not out or len(out) != 4:
        return None
    return int.from_bytes(out, "little")


def encode(cp, enc):
    """Two-byte code of a code point in enc, or None."""
    out = conv(chr(cp).encode("utf-32-le"), "UTF-32LE", enc)
    if not out or len(out) != 2:
        return None
    return (out[0] << 8) | out[1]


# ---------------------------------------------------------------------------
# OpenCC character dictionaries: first candidate first.
def load_opencc(name):
    path = os.path.join("/usr/share/opencc", name + ".ocd2")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, name + ".txt")
        subprocess.run(["opencc_dict", "-i", path, "-o", out, "-f", "ocd2", "-t", "text"], check=True)
        table = {}
        with open(out, encoding="utf-8") as f:
            for line in f:
                key, _, vals = line.rstrip("\n").partition("\t")
                if len(key) == 1:
                    table[ord(key)] = [ord(v) for v in vals.split(" ") if len(v) == 1]
        return table


ST = load_opencc("STCharacters")
TS = load_opencc("TSCharacters")
# OpenCC's traditional forms follow the old printed standard (爲, 僞); Big5
# holds the Taiwan forms (為, 偽) for some of them.
TW = load_opencc("TWVariants")
TW_REV = load_opencc("TWVariantsRev")

# Where a simplified character stands for several traditional ones and the
# character itself is one of them, these keep it (the common reading).
KEEP_SIMPLIFIED = {ord(c) for c in "干里"}

# Symbols whose code-page counterpart is missing or differs in shape: the
# nearest symbol of the other set, chosen by eye.
NEAREST_GB_TO_BIG5 = {0xA1A4: 0xA145, 0xA1AA: 0xA156, 0xA9A5: 0xF9F9}
NEAREST_BIG5_TO_GB = {0xA14B: 0xA9A9, 0xA145: 0xA1A4, 0xA15A: 0xA9A4, 0xA1C2: 0xA1A5}
# Symbols the bitmap fonts draw as blanks.
NONE_GB = {0xA1A1, 0xA1AD, 0xF7FE} | set(range(0xA2C5, 0xA2D9))
NONE_BIG5 = {0xA1C5}
# Traditional characters whose usual simplified form lies outside GB2312.
SIMPLIFY_TO_GBK = {0xDEB4, 0xE2FC}


def to_big5(cp):
    code = encode(cp, "CP950")
    if code is None or 0xC6A1 <= code <= 0xC8FE:
        code = encode(cp, "BIG5-HKSCS")
    return code


def pick_traditional(cp):
    cands = ST.get(cp, [cp])
    if cp in KEEP_SIMPLIFIED and cp in cands:
        cands = [cp]
    for c in cands:
        for form in [c] + TW.get(c, []):
            if to_big5(form) is not None:
                return form
    return cp


def build_gb_to_big5():
    table = [FILL] * 13001
    stats = {"same": 0, "other": 0, "hanzi_fill": 0, "sym_same": 0, "sym_near": 0, "sym_fill": 0}
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            gb = (lead << 8) | trail
            slot = (lead - 0xA1) * 94 + (trail - 0xA1)
            if decode(gb, "GB2312") is None:
                continue
            cp = decode(gb, "CP936")
            if lead >= 0xB0:
                if gb in NONE_GB:
                    stats["hanzi_fill"] += 1
                    continue
                t = pick_traditional(cp)
                code = to_big5(t)
                if code is None:
                    stats["hanzi_fill"] += 1
                    print("no Big5 form for GB %04X U+%04X" % (gb, cp))
                    continue
                table[slot] = code
                stats["same" if t == cp else "other"] += 1
            else:
                if gb in NONE_GB:
                    stats["sym_fill"] += 1
                    continue
                if gb in NEAREST_GB_TO_BIG5:
                    table[slot] = NEAREST_GB_TO_BIG5[gb]
                    stats["sym_near"] += 1
                    continue
                code = to_big5(cp)
                if code is None:
                    alt = decode(gb, "GB2312")
                    code = to_big5(alt) if alt != cp else None
                    if code is not None:
                        stats["sym_near"] += 1
                else:
                    stats["sym_same"] += 1
                if code is None:
                    stats["sym_fill"] += 1
                    continue
                table[slot] = code
    # Codes the fonts carry in GBK's user area right after the last row-55 character.
    for i, gb in enumerate(range(0xD7FA, 0xD7FF)):
        table[(0xD7 - 0xA1) * 94 + (gb & 0xFF) - 0xA1] = 0x9657 + i
    # The slot of 0xDE 0xB9 by the formula; the pair itself is sent to slot 13000.
    table[(0xDE - 0xA1) * 94 + (0xB9 - 0xA1)] = 0xB943
    return table, stats


def big5_of_slot(i):
    lead = 0xA1 + i // 157
    t = i % 157
    trail = 0x40 + t if t < 63 else 0xA1 + t - 63
    return (lead << 8) | trail


def in_gb2312(code):
    return code is not None and decode(code, "GB2312") is not None


def build_big5_to_gb():
    table = [FILL] * 14758
    stats = {"differs_from_codepage": 0, "equals_codepage": 0, "fill": 0,
             "hz_other_gb2312": 0, "hz_other_gbk": 0, "hz_same_gb2312": 0, "hz_same_gbk": 0}
    for i in range(14758):
        b5 = big5_of_slot(i)
        if (0xA3C0 <= b5 <= 0xA3FE) or (0xC6A1 <= b5 <= 0xC8FE) or b5 >= 0xFA40:
            continue
        cp = decode(b5, "CP950")
        plain = encode(cp, "CP936") if cp is not None else None
        code = None
        if cp is None or b5 in NONE_BIG5:
            code = None
        elif b5 < 0xA440:
            code = NEAREST_BIG5_TO_GB.get(b5, plain)
        else:
            s = TS.get(cp, [None])[0]
            if s is None:
                s = TS.get(TW_REV.get(cp, [cp])[0], [cp])[0]
            scode = encode(s, "CP936") if s != cp else None
            # GBK-only simplified forms stay traditional: the simplified fonts
            # were drawn for GB2312, and only a few such forms are common.
            if scode is not None and not in_gb2312(scode) and b5 not in SIMPLIFY_TO_GBK:
                scode = None
            if scode is not None:
                code = scode
                stats["hz_other_gb2312" if in_gb2312(scode) else "hz_other_gbk"] += 1
            else:
                code = plain
                if code is not None:
                    stats["hz_same_gb2312" if in_gb2312(code) else "hz_same_gbk"] += 1
        if code is None:
            continue
        table[i] = code
    for i in range(14758):
        b5 = big5_of_slot(i)
        cp = decode(b5, "CP950")
        plain = encode(cp, "CP936") if cp is not None else None
        if table[i] == FILL:
            stats["fill"] += 1
        elif table[i] == plain:
            stats["equals_codepage"] += 1
        else:
            stats["differs_from_codepage"] += 1
    return table, stats


def emit_array(name, values):
    lines = [f"const uint16_t {name}[{len(values)}] = {{"]
    for k in range(0, len(values), 12):
        lines.append("    " + ", ".join(f"0x{v:04X}" for v in values[k : k + 12]) + ",")
    lines.append("};")
    return "\n".join(lines)


def write_tables(root, gb, b5):
    path = os.path.join(root, "src/foundation/text/gb_big5_tables.cpp")
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/gen_charset_tables.py from iconv and OpenCC data. Do not edit.\n")
        f.write("// clang-format off\n")
        f.write('#include "foundation/text/gb_big5_tables.h"\n\n')
        f.write(emit_array("kGBToBig5Initial", gb) + "\n\n")
        f.write(emit_array("kBig5ToGBInitial", b5) + "\n")


def write_script_map(root):
    # Unicode pairs (BMP only: GBK and Big5 hold nothing beyond it).
    s2t = []
    for k in sorted(ST):
        if k > 0xFFFF:
            continue
        t = pick_traditional(k)
        if t != k and t <= 0xFFFF:
            s2t.append((k, t))
    t2s = {}
    for k, vals in TS.items():
        if k <= 0xFFFF and vals and vals[0] != k and vals[0] <= 0xFFFF:
            t2s[k] = vals[0]
    # Taiwan forms simplify like the forms they stand for (為 like 爲).
    for tw, olds in TW_REV.items():
        if tw <= 0xFFFF and tw not in t2s and olds and olds[0] in TS:
            s = TS[olds[0]][0]
            if s != tw and s <= 0xFFFF:
                t2s[tw] = s
    t2s = sorted(t2s.items())
    path = os.path.join(root, "src/platform/codepage_script_map.cpp")
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/gen_charset_tables.py from OpenCC data. Do not edit.\n")
        f.write("// clang-format off\n")
        f.write('#include "platform/codepage_script_map.h"\n\nnamespace plat {\n\n')
        for name, ps in (("kSimplifiedToTraditional", s2t), ("kTraditionalToSimplified", t2s)):
            f.write(f"const ScriptPair {name}[] = {{\n")
            for k in range(0, len(ps), 6):
                f.write("    " + " ".join(f"{{0x{a:04X}, 0x{b:04X}}}," for a, b in ps[k : k + 6]) + "\n")
            f.write("};\n")
            f.write(f"const size_t {name}Count = {len(ps)};\n\n")
        f.write("}  // namespace plat\n")
    return len(s2t), len(t2s)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    gb, gstats = build_gb_to_big5()
    b5, bstats = build_big5_to_gb()
    write_tables(root, gb, b5)
    n = write_script_map(root)
    print("GB->Big5:", gstats)
    print("Big5->GB:", bstats)
    print("script pairs (s2t, t2s):", n)
    rt = 0
    for lead in range(0xB0, 0xF8):
        for trail in range(0xA1, 0xFF):
            code = (lead << 8) | trail
            if decode(code, "GB2312") is None:
                continue
            b = gb[(lead - 0xA1) * 94 + trail - 0xA1]
            tl, tt = b >> 8, b & 0xFF
            if tl >= 0xA1 and (0x40 <= tt <= 0x7E or 0xA1 <= tt <= 0xFE):
                idx = (tl - 0xA1) * 157 + (tt - 0x40 if tt <= 0x7E else 63 + tt - 0xA1)
                if 0 <= idx < 14758 and b5[idx] == code:
                    rt += 1
    print("hanzi round trips:", rt)


if __name__ == "__main__":
    main()
