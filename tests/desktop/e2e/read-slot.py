#!/usr/bin/env python3
"""Prints the text a slot file holds (as write-slot.py writes it and the app keeps it):
    read-slot.py FILE
The header "ABACSLT1" with the payload's length and CRC-32 is checked; the text is the .xz
stream of the record's "data"."""
import lzma
import struct
import sys
import zlib


def main():
    with open(sys.argv[1], "rb") as f:
        raw = f.read()
    if raw[:8] != b"ABACSLT1":
        sys.exit("not a slot file")
    length, crc = struct.unpack("<II", raw[8:16])
    payload = raw[16:16 + length]
    if len(payload) != length or zlib.crc32(payload) != crc:
        sys.exit("damaged slot file")
    start = payload.find(b"\xfd7zXZ\x00")
    if start < 0:
        sys.exit("no compressed data")
    decoder = lzma.LZMADecompressor(format=lzma.FORMAT_XZ)
    sys.stdout.write(decoder.decompress(payload[start:]).decode("utf-8"))


if __name__ == "__main__":
    main()
