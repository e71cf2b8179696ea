#!/usr/bin/env python3
"""Writes a slot file as the app keeps its settings, state and window placement:
    write-slot.py FILE TEXT
TEXT "-" is read from standard input (a text longer than an argument may be).
The record {"data": the .xz bytes of TEXT, "__dataType": "String", "__compression": "lzma"}
as CBOR, after the header "ABACSLT1", the payload length and its CRC-32 (little-endian)."""
import lzma
import struct
import sys
import zlib


def cbor_head(major, length):
    if length < 24:
        return bytes([major << 5 | length])
    if length < 256:
        return bytes([major << 5 | 24, length])
    if length < 65536:
        return bytes([major << 5 | 25]) + struct.pack(">H", length)
    return bytes([major << 5 | 26]) + struct.pack(">I", length)


def cbor_text(text):
    data = text.encode("utf-8")
    return cbor_head(3, len(data)) + data


def main():
    path, text = sys.argv[1], sys.argv[2]
    if text == "-":
        text = sys.stdin.read()
    data = lzma.compress(text.encode("utf-8"), format=lzma.FORMAT_XZ, check=lzma.CHECK_CRC64)
    payload = (cbor_head(5, 3) + cbor_text("data") + cbor_head(2, len(data)) + data +
               cbor_text("__dataType") + cbor_text("String") +
               cbor_text("__compression") + cbor_text("lzma"))
    with open(path, "wb") as out:
        out.write(b"ABACSLT1" + struct.pack("<II", len(payload), zlib.crc32(payload)) + payload)


if __name__ == "__main__":
    main()
