#!/usr/bin/env python3
"""Copies a TrueType/OpenType font under a new family name.

    rename-font-family.py IN.ttf OUT.ttf "New Family"

Rewrites the family, full and PostScript names (name IDs 1, 4, 6, 16) of every platform
record, keeps every other table byte for byte, and recomputes the table checksums and the
font's checksum adjustment. The app bundles its icon font under a family of its own, so that
the same icons installed system-wide (often as WOFF2, which must be decompressed on every
start) are never picked instead of the bundled file.
"""
import struct
import sys

FAMILY_IDS = (1, 16)
FULL_NAME_ID = 4
POSTSCRIPT_ID = 6


def checksum(data: bytes) -> int:
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def encode(platform: int, text: str) -> bytes:
    if platform in (0, 3):
        return text.encode("utf-16-be")
    return text.encode("latin-1")


def rename(name_table: bytes, family: str) -> bytes:
    fmt, count, string_offset = struct.unpack(">HHH", name_table[:6])
    if fmt != 0:
        raise SystemExit("unsupported name table format %d" % fmt)
    records = []
    for i in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack(
            ">6H", name_table[6 + 12 * i: 18 + 12 * i])
        raw = name_table[string_offset + offset: string_offset + offset + length]
        if name_id in FAMILY_IDS or name_id == FULL_NAME_ID:
            raw = encode(platform, family)
        elif name_id == POSTSCRIPT_ID:
            raw = encode(platform, family.replace(" ", "") + "-Regular")
        records.append((platform, encoding, language, name_id, raw))
    header = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records))
    strings = b""
    entries = b""
    for platform, encoding, language, name_id, raw in records:
        entries += struct.pack(">6H", platform, encoding, language, name_id, len(raw), len(strings))
        strings += raw
    return header + entries + strings


def main() -> None:
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    source, target, family = sys.argv[1:]
    with open(source, "rb") as f:
        font = f.read()
    version, num_tables = struct.unpack(">IH", font[:6])
    tables = {}
    order = []
    for i in range(num_tables):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i: 28 + 16 * i])
        tables[tag] = font[offset: offset + length]
        order.append(tag)
    if b"name" not in tables or b"head" not in tables:
        raise SystemExit("%s: no name or head table" % source)
    tables[b"name"] = rename(tables[b"name"], family)
    head = bytearray(tables[b"head"])
    head[8:12] = b"\0\0\0\0"  # checkSumAdjustment, computed last
    tables[b"head"] = bytes(head)

    directory = bytearray(font[:12])
    body = b""
    offset = 12 + 16 * num_tables
    head_offset = 0
    for tag in sorted(order):
        data = tables[tag]
        if tag == b"head":
            head_offset = offset + len(body)
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    out = bytearray(bytes(directory) + body)
    adjustment = (0xB1B0AFBA - checksum(bytes(out))) & 0xFFFFFFFF
    out[head_offset + 8: head_offset + 12] = struct.pack(">I", adjustment)
    with open(target, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
