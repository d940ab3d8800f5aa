#!/usr/bin/env python3
"""Computes the archive key stream with Python's own SHA-1, as an independent check of the game's.

Usage: derive_key_stream.py PASS_PHRASE SALT_HEX COUNT  -> COUNT bytes as hex
"""
import hashlib
import sys


def key_stream(pass_phrase: bytes, salt: bytes, count: int) -> bytes:
    h = hashlib.sha1(pass_phrase + salt).digest()
    for _ in range(98):
        h = hashlib.sha1(h).digest()
    base = h
    blocks = [hashlib.sha1(base).digest()]
    k = 1
    while sum(len(b) for b in blocks) < count:
        blocks.append(hashlib.sha1(str(k).encode("ascii") + base).digest())
        k += 1
    return b"".join(blocks)[:count]


if __name__ == "__main__":
    print(key_stream(sys.argv[1].encode("utf-8"), bytes.fromhex(sys.argv[2]), int(sys.argv[3])).hex())
