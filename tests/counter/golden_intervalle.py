#!/usr/bin/env python3
"""Independent reference for the interval draw, used for the golden table in
test_compteur.cpp. Exact integer arithmetic for the generator and 40-digit
decimals for the logarithm and square root of the polar method; nothing is
shared with the C++ code under test.

Usage: golden_intervalle.py SEED COEFF [N] [exp]   -> the first N intervals
(exp: the exponential source, -COEFF ln(1 - U) rounded half-even, 1 for 0)
       golden_intervalle.py graine G K             -> the seed of count K of --graine G
"""
import sys
from decimal import Decimal, getcontext, ROUND_HALF_EVEN

getcontext().prec = 40
TWO32 = 1 << 32


def fmix32(h):
    h ^= h >> 16
    h = (h * 0x85EBCA6B) % TWO32
    h ^= h >> 13
    h = (h * 0xC2B2AE35) % TWO32
    h ^= h >> 16
    return h


def graine(g, k):
    """The seed of count k (from 1) of a series based at g: the documented rule."""
    return fmix32((g + (k - 1) * 0x9E3779B9) % TWO32)


def intervals(seed, coeff, n):
    out = []
    c = Decimal(coeff)
    for _ in range(n):
        while True:
            seed = (seed * 134775813 + 1) % TWO32
            u1 = 2 * (Decimal(seed) / TWO32) - 1
            seed = (seed * 134775813 + 1) % TWO32
            u2 = 2 * (Decimal(seed) / TWO32) - 1
            s = u1 * u1 + u2 * u2
            if s < 1:
                break
        g = ((((s.ln() * -2) / s).sqrt() * u1) * (c / 2)) + c
        r = int(g.to_integral_value(rounding=ROUND_HALF_EVEN))
        out.append(((abs(r) + 1) % TWO32, g))
    return out


def exponential(seed, coeff, n):
    out = []
    c = Decimal(coeff)
    for _ in range(n):
        seed = (seed * 134775813 + 1) % TWO32
        g = -c * (1 - Decimal(seed) / TWO32).ln()
        r = int(g.to_integral_value(rounding=ROUND_HALF_EVEN))
        out.append((max(r, 1), g))
    return out


if __name__ == "__main__":
    if sys.argv[1] == "graine":
        print(graine(int(sys.argv[2]), int(sys.argv[3])))
        sys.exit(0)
    seed, coeff = int(sys.argv[1]), int(sys.argv[2])
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    draw = exponential if sys.argv[4:5] == ["exp"] else intervals
    for v, g in draw(seed, coeff, n):
        print(v, f"{g:.6f}")
