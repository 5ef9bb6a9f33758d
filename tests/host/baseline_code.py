#!/usr/bin/env python3
"""Checks that only the AVX2 kernels of the library use AVX instructions.

Every processor runs the rest, the static initialisers included: a function
outside SparseKit::wide (and the lambdas and team tasks of its kernels) that
holds a VEX or EVEX instruction means an inline function of the wide objects
was kept in place of its baseline copy.
"""
import argparse
import re
import subprocess
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--objdump", required=True)
parser.add_argument("--library", required=True)
args = parser.parse_args()

listing = subprocess.run(
    [args.objdump, "-d", "-C", "--no-show-raw-insn", args.library],
    check=True, capture_output=True, text=True).stdout

header = re.compile(r"^[0-9a-f]+ <(.*)>:$")
instruction = re.compile(r"^\s+[0-9a-f]+:\s+(\S+)\s*(.*)$")
# Names objdump cannot demangle keep the namespace in mangled form.
def is_wide(name):
    return "SparseKit::wide" in name or "9SparseKit4wide" in name


function, wide_functions, offenders = None, 0, {}
for line in listing.splitlines():
    match = header.match(line)
    if match:
        function = match.group(1)
        if is_wide(function):
            wide_functions += 1
        continue
    match = instruction.match(line)
    if not match or function is None or is_wide(function):
        continue
    mnemonic, operands = match.groups()
    if mnemonic.startswith("v") or "%ymm" in operands or "%zmm" in operands:
        offenders.setdefault(function, line.strip())

if wide_functions == 0:
    print("no SparseKit::wide functions in", args.library)
    sys.exit(1)
for function, line in sorted(offenders.items()):
    print(f"{function}: {line}")
print(f"{wide_functions} wide functions, {len(offenders)} others with AVX instructions")
sys.exit(1 if offenders else 0)
