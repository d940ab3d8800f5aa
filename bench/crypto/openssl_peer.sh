#!/bin/sh
# The openssl command-line tool decrypting the same 10 MiB as bench_crypto's decryptTenMiB, as a
# reference figure. Its time includes starting the process and reading the file.
# Usage: bench/crypto/openssl_peer.sh [runs]
set -eu
runs=${1:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

key=$(openssl rand -hex 32)
iv=$(openssl rand -hex 16)
head -c $((10 * 1024 * 1024)) /dev/urandom > "$work/plain"
openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$work/plain" -out "$work/cipher"
openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in "$work/cipher" -out "$work/check"
cmp -s "$work/plain" "$work/check" || { echo "openssl round trip failed" >&2; exit 1; }

best=
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in "$work/cipher" -out /dev/null
    elapsed=$(( $(date +%s%N) - start ))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
awk -v ns="$best" -v runs="$runs" 'BEGIN {
    printf "openssl enc -d -aes-256-cbc, 10 MiB, best of %d: %.2f ms, %.0f MiB/s\n", runs, ns / 1e6, 10 / (ns / 1e9)
}'
