#!/usr/bin/python3
"""Writes the reference table of the double-precision mode: the true value of each operation and
group function on chosen doubles, rounded correctly to the nearest double.

    apt-get install python3-mpmath
    tools/reference-values.py [output]      # tests/data/reference_values.tsv by default

Every input is an exact double, written as the shortest text that reads back as it. Each value is
worked out with mpmath at 256 and at 512 bits and rounded to the nearest double (ties to even, with
the subnormals) through Python's exact rationals; both precisions must give the same double. Where
the true value is a rational the table says `exact` and gives it from the identity itself (sin 30
= 1/2, log 1000 = 3, sqrt 4 = 2 ...), checked against mpmath. A case the engine must refuse gives
no value and the message the engine shows. The engine tests read the table; Python is needed only
to make it again.
"""

import math
import random
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

LOG_NOT_POSITIVE = "ログ内が負になります"
ROOT_NEGATIVE = "ルート内が負になります"
INVALID_VALUE = "不正な値が現れました"
DIVIDE_BY_ZERO = "０で除算しています"
OVERFLOW = "値が大きすぎて計算できません"

PRECISIONS = (256, 512)
DBL_MAX = sys.float_info.max
DBL_TRUE_MIN = 5e-324


class Refused(Exception):
    def __init__(self, message):
        super().__init__(message)
        self.message = message


def to_mpf(q):
    """An exact rational whose denominator is a power of two, as an mpf without rounding."""
    return mpf(q.numerator) / q.denominator


def to_fraction(x):
    """The exact value of an mpf."""
    sign, man, exp, _ = mpf(x)._mpf_
    value = Fraction(int(man)) * (Fraction(2) ** exp)
    return -value if sign else value


def nearest_double(q):
    """The double nearest the rational q (ties to even, subnormals included); Python's division
    of integers rounds correctly. Refused when the nearest is beyond the doubles."""
    try:
        return q.numerator / q.denominator
    except OverflowError:
        raise Refused(OVERFLOW) from None


# The angles in degrees where the sine, cosine and tangent are rational (Niven): their exact
# values, by the angle modulo 360 (180 for the tangent).
SINE_EXACT = {0: 0, 30: Fraction(1, 2), 90: 1, 150: Fraction(1, 2), 180: 0,
              210: Fraction(-1, 2), 270: -1, 330: Fraction(-1, 2)}
COSINE_EXACT = {0: 1, 60: Fraction(1, 2), 90: 0, 120: Fraction(-1, 2), 180: -1,
                240: Fraction(-1, 2), 270: 0, 300: Fraction(1, 2)}
TANGENT_EXACT = {0: 0, 45: 1, 135: -1}
ARCSINE_EXACT = {0: 0, Fraction(1, 2): 30, 1: 90, Fraction(-1, 2): -30, -1: -90}
ARCCOSINE_EXACT = {1: 0, Fraction(1, 2): 60, 0: 90, Fraction(-1, 2): 120, -1: 180}
ARCTANGENT_EXACT = {0: 0, 1: 45, -1: -45}


def symmetric(q, period):
    """q modulo period, in (-period/2, period/2]: an exact reduction that keeps small angles
    small."""
    r = q % period
    return r - period if r > Fraction(period, 2) else r


def perfect_square_root(q):
    """The rational square root of q when it has one."""
    if q < 0:
        return None
    n, d = q.numerator, q.denominator
    rn, rd = math.isqrt(n), math.isqrt(d)
    return Fraction(rn, rd) if rn * rn == n and rd * rd == d else None


def power_of_ten(q):
    """k when q is 10**k for a whole k >= 0 (no negative power of ten is a double)."""
    if q.denominator != 1 or q.numerator < 1:
        return None
    k, n = 0, q.numerator
    while n % 10 == 0:
        n //= 10
        k += 1
    return k if n == 1 else None


# Each function: (exact rational value or None, mpmath value at the current precision). Both
# take the input as an exact rational; a refusal raises Refused.
def sine(x):
    return SINE_EXACT.get(x % 360), lambda: mp.sin(to_mpf(symmetric(x, 360)) * mp.pi / 180)


def cosine(x):
    return COSINE_EXACT.get(x % 360), lambda: mp.cos(to_mpf(symmetric(x, 360)) * mp.pi / 180)


def tangent(x):
    if x % 180 == 90:
        raise Refused(INVALID_VALUE)
    return TANGENT_EXACT.get(x % 180), lambda: mp.tan(to_mpf(symmetric(x, 180)) * mp.pi / 180)


def common_log(x):
    if x <= 0:
        raise Refused(LOG_NOT_POSITIVE)
    return power_of_ten(x), lambda: mp.log10(to_mpf(x))


def natural_log(x):
    if x <= 0:
        raise Refused(LOG_NOT_POSITIVE)
    return (0 if x == 1 else None), lambda: mp.log(to_mpf(x))


def exponential(x):
    return (1 if x == 0 else None), lambda: mp.exp(to_mpf(x))


def square_root(x):
    if x < 0:
        raise Refused(ROOT_NEGATIVE)
    return perfect_square_root(x), lambda: mp.sqrt(to_mpf(x))


def arc_sine(x):
    if abs(x) > 1:
        raise Refused(INVALID_VALUE)
    return ARCSINE_EXACT.get(x), lambda: mp.asin(to_mpf(x)) * 180 / mp.pi


def arc_cosine(x):
    if abs(x) > 1:
        raise Refused(INVALID_VALUE)
    return ARCCOSINE_EXACT.get(x), lambda: mp.acos(to_mpf(x)) * 180 / mp.pi


def arc_tangent(x):
    return ARCTANGENT_EXACT.get(x), lambda: mp.atan(to_mpf(x)) * 180 / mp.pi


def hyperbolic_sine(x):
    return (0 if x == 0 else None), lambda: mp.sinh(to_mpf(x))


def hyperbolic_cosine(x):
    return (1 if x == 0 else None), lambda: mp.cosh(to_mpf(x))


def hyperbolic_tangent(x):
    return (0 if x == 0 else None), lambda: mp.tanh(to_mpf(x))


FUNCTIONS = {
    "sin": sine, "cos": cosine, "tan": tangent, "log": common_log, "ln": natural_log,
    "exp": exponential, "sqrt": square_root, "asin": arc_sine, "acos": arc_cosine,
    "atan": arc_tangent, "sinh": hyperbolic_sine, "cosh": hyperbolic_cosine,
    "tanh": hyperbolic_tangent,
}


def power(x, y):
    if x == 0 and y < 0:
        raise Refused(INVALID_VALUE)
    if y.denominator == 1:
        # A whole exponent: exact in rationals while the result stays of a sensible size.
        if abs(y.numerator) * max(1, x.numerator.bit_length(), x.denominator.bit_length()) <= 100000:
            return x ** y.numerator, None
        return None, lambda: mp.power(to_mpf(x), int(y))
    if x < 0:
        raise Refused(INVALID_VALUE)
    # x^(n/d), d a power of two: exact when some rational c has c^d = x^n.
    root = None
    n, d = y.numerator, y.denominator
    if d <= 16 and abs(n) <= 64:
        c = x ** n
        while d > 1 and c is not None:
            c = perfect_square_root(c)
            d //= 2
        root = c
    return root, lambda: mp.power(to_mpf(x), to_mpf(y))


def arithmetic(operation):
    def exact(x, y):
        if operation == "divide" and y == 0:
            raise Refused(DIVIDE_BY_ZERO)
        value = {"add": lambda: x + y, "subtract": lambda: x - y, "multiply": lambda: x * y,
                 "divide": lambda: x / y}[operation]()
        return value, None
    return exact


BINARY = {"add": arithmetic("add"), "subtract": arithmetic("subtract"),
          "multiply": arithmetic("multiply"), "divide": arithmetic("divide"), "power": power}


def reference(operation, x, y):
    """(value, exact) or raises Refused: the true value of the case rounded to the nearest
    double, and whether it is that value itself."""
    qx = Fraction(x)
    if operation in FUNCTIONS:
        exact_value, approximate = FUNCTIONS[operation](qx)
    else:
        exact_value, approximate = BINARY[operation](qx, Fraction(y))
    if exact_value is not None:
        exact_value = Fraction(exact_value)
        value = nearest_double(exact_value)
        if approximate is not None:
            with mp.workprec(PRECISIONS[-1]):
                difference = abs(to_fraction(approximate()) - exact_value)
            assert difference <= Fraction(1, 2 ** 400) * max(1, abs(exact_value)), (operation, x)
        return value, Fraction(value) == exact_value
    values = set()
    for bits in PRECISIONS:
        with mp.workprec(bits):
            values.add(nearest_double(to_fraction(approximate())))
    assert len(values) == 1, (operation, x, y, values)
    return values.pop(), False


def text(value):
    """The shortest text that reads back as the double."""
    return repr(float(value))


# The chosen cases: exact angles, the edges of each domain, very large and very small arguments,
# and ordinary values.
ANGLES = [0.0, 30.0, 45.0, 60.0, 90.0, 120.0, 135.0, 150.0, 180.0, 210.0, 225.0, 240.0, 270.0,
          300.0, 315.0, 330.0, 360.0, 390.0, 720.0, -30.0, -45.0, -60.0, -90.0, -135.0, -180.0,
          -270.0, -360.0, 3600030.0, 3600060.0, 3600090.0, 1e15 + 30, 1e15 + 45, 1e15 + 90,
          1e15, 999999999999750.0, 999999999999810.0, -1e15 - 30, 2.0 ** 53, 1e22, 1e300, DBL_MAX, -DBL_MAX, 1e-300, DBL_TRUE_MIN,
          -DBL_TRUE_MIN, 0.1, 1.0, 7.0, 0.5, 1e-5, 44.9, 45.1, 12345.678, -12345.678,
          math.nextafter(30.0, 0), math.nextafter(30.0, 90), math.nextafter(45.0, 0),
          math.nextafter(60.0, 90), math.nextafter(90.0, 0), math.nextafter(90.0, 180),
          math.nextafter(180.0, 0), math.nextafter(180.0, 360), math.nextafter(270.0, 0),
          math.nextafter(360.0, 0), 8100090.0, -8100090.0]

CHOSEN = {
    "sin": ANGLES,
    "cos": ANGLES,
    "tan": ANGLES,
    "log": [1.0, 10.0, 100.0, 1000.0, 1e15, 1e22, 1e23, 1e-5, 0.1, 2.0, 0.5, 3.0, 7.0,
            12345.6789, DBL_TRUE_MIN, 2.2250738585072014e-308, DBL_MAX, math.nextafter(1.0, 2),
            math.nextafter(1.0, 0), math.nextafter(10.0, 0), math.nextafter(10.0, 20), 0.0, -1.0,
            -DBL_TRUE_MIN, -1e300],
    "ln": [1.0, math.e, 2.0, 10.0, 0.5, 1e-300, DBL_TRUE_MIN, DBL_MAX, 1e300,
           math.nextafter(1.0, 2), math.nextafter(1.0, 0), 0.0, -5.0, -DBL_TRUE_MIN],
    "exp": [0.0, 1.0, -1.0, 0.5, 1e-10, -1e-10, 1e-300, DBL_TRUE_MIN, 20.0, -20.0, 100.0,
            709.0, 709.782712893384, 710.0, 1000.0, -700.0, -740.0, -745.0, -750.0, -1000.0,
            math.log(2), 2.302585092994046],
    "sqrt": [0.0, 1.0, 2.0, 3.0, 4.0, 10.0, 0.25, 0.01, 152399025.0, 1e-300, DBL_TRUE_MIN,
             2.0 ** -1072, 2.0 ** -1073, DBL_MAX, 1e308, math.nextafter(1.0, 2),
             math.nextafter(4.0, 0), -1.0, -1e-300, -DBL_TRUE_MIN],
    "asin": [0.0, 0.5, 1.0, -0.5, -1.0, 0.1, 0.25, 0.7071067811865476, 0.8660254037844386,
             math.nextafter(1.0, 0), math.nextafter(-1.0, 0), math.nextafter(0.5, 1), 1e-300,
             DBL_TRUE_MIN, math.nextafter(1.0, 2), 2.0, -1.5, DBL_MAX],
    "acos": [1.0, 0.5, 0.0, -0.5, -1.0, 0.1, 0.7071067811865476, 0.8660254037844386,
             math.nextafter(1.0, 0), math.nextafter(-1.0, 0), math.nextafter(0.5, 0), 1e-300,
             DBL_TRUE_MIN, math.nextafter(1.0, 2), -2.0, -DBL_MAX],
    "atan": [0.0, 1.0, -1.0, 0.5, 2.0, 1.7320508075688772, 0.5773502691896257, 1e16, -1e16,
             1e300, DBL_MAX, -DBL_MAX, 1e-300, DBL_TRUE_MIN, math.nextafter(1.0, 0),
             math.nextafter(1.0, 2)],
    "sinh": [0.0, 1e-300, DBL_TRUE_MIN, 1e-8, 0.1, 0.5, 1.0, -1.0, 10.0, 20.0, 700.0, 710.0,
             711.0, -711.0, 1000.0],
    "cosh": [0.0, 1e-8, 1e-300, 0.1, 0.5, 1.0, -1.0, 10.0, 20.0, 700.0, 710.0, -710.0, 711.0,
             -1000.0],
    "tanh": [0.0, 1e-300, DBL_TRUE_MIN, 1e-8, 0.001, 0.5, 1.0, -1.0, 10.0, 19.0, 20.0, 1000.0,
             -1000.0, DBL_MAX],
}

CHOSEN_PAIRS = {
    "add": [(1.0, 2.0), (0.1, 0.2), (-1.5, 1.5), (1e16, 1.0), (2.0 ** 53, 1.0), (1e308, 1e308),
            (DBL_MAX, -DBL_MAX), (DBL_TRUE_MIN, DBL_TRUE_MIN), (1e-300, 1.0), (123.456, 654.321),
            (-7.25, 3.5)],
    "subtract": [(0.3, 0.1), (1.0, 1e-17), (1.0, math.nextafter(1.0, 0)), (5.0, 5.0),
                 (-DBL_MAX, DBL_MAX), (1e16, 1.0), (0.0, 2.5), (100.0, 0.01)],
    "multiply": [(123456789.0, 9.0), (0.1, 3.0), (1e30, 1e30), (1e200, 1e200), (1e-200, 1e-200),
                 (DBL_TRUE_MIN, 0.5), (DBL_TRUE_MIN, 1.5), (DBL_MAX, 1.0), (-2.5, 4.0),
                 (1.1, 1.1), (0.0, -3.0), (99999999.0, 99999999.0)],
    "divide": [(1.0, 3.0), (2.0, 3.0), (7.0, 2.0), (-1.0, 7.0), (355.0, 113.0), (1.0, 10.0),
               (0.0, 5.0), (1e-300, 1e300), (1e300, 1e-300), (DBL_TRUE_MIN, 2.0), (1.0, 0.0),
               (-5.0, 0.0), (0.0, 0.0), (1111111101.0, 9.0)],
    "power": [(2.0, 10.0), (2.0, 0.5), (10.0, -5.0), (2.0, -1074.0), (2.0, -1075.0),
              (2.0, 1023.0), (2.0, 1024.0), (10.0, 22.0), (10.0, 23.0), (10.0, 308.0),
              (10.0, 309.0), (-2.0, 3.0), (-8.0, 1.0 / 3.0), (-2.0, 0.5), (0.0, -1.0),
              (0.0, 0.0), (0.0, 2.0), (1.0000001, 1e7), (3.0, 2.5), (0.5, -3.0), (1.5, 2.0),
              (1e200, 2.0), (7.0, -2.0), (2.0, -0.5), (1.1, 100.0), (-0.5, -3.0),
              (-3.0, -3.0), (4.0, 0.5), (16.0, 0.25), (10.0, -400.0), (math.e, 2.5),
              (9.0, 1.5), (1e-5, 0.5)],
}


def ordinary(rng):
    """Seeded ordinary values for each case, on top of the chosen ones."""
    def signed_log_uniform(low, high):
        return rng.choice((-1, 1)) * 10.0 ** rng.uniform(low, high)

    draw = {
        "sin": lambda: rng.uniform(-1000, 1000),
        "cos": lambda: rng.uniform(-1000, 1000),
        "tan": lambda: rng.uniform(-1000, 1000),
        "log": lambda: 10.0 ** rng.uniform(-300, 300),
        "ln": lambda: 10.0 ** rng.uniform(-300, 300),
        "exp": lambda: rng.uniform(-700, 700),
        "sqrt": lambda: 10.0 ** rng.uniform(-300, 300),
        "asin": lambda: rng.uniform(-1, 1),
        "acos": lambda: rng.uniform(-1, 1),
        "atan": lambda: signed_log_uniform(-10, 10),
        "sinh": lambda: rng.uniform(-700, 700),
        "cosh": lambda: rng.uniform(-700, 700),
        "tanh": lambda: rng.uniform(-20, 20),
    }
    cases = []
    for operation, make in draw.items():
        cases += [(operation, make(), None) for _ in range(12)]
    for operation in ("add", "subtract", "multiply", "divide"):
        cases += [(operation, signed_log_uniform(-20, 20), signed_log_uniform(-20, 20))
                  for _ in range(8)]
    cases += [("power", 10.0 ** rng.uniform(-3, 3), rng.uniform(-30, 30)) for _ in range(12)]
    return cases


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "tests/data/reference_values.tsv"
    cases = []
    for operation, inputs in CHOSEN.items():
        cases += [(operation, x, None) for x in inputs]
    for operation, pairs in CHOSEN_PAIRS.items():
        cases += [(operation, x, y) for x, y in pairs]
    cases += ordinary(random.Random(20261214))

    lines = [
        "# The double-precision mode's reference values, made by tools/reference-values.py with",
        f"# mpmath {mpmath.__version__}: each true value worked out at {PRECISIONS[0]} and "
        f"{PRECISIONS[1]} bits and rounded to the",
        "# nearest double. Numbers are the shortest texts that read back as the double itself.",
        "# exact: the true value is that double. A case with a message has no value: the engine",
        "# refuses it with that message. Do not edit by hand; run the script again.",
        "operation\tx\ty\texpected\texact\tmessage",
    ]
    for operation, x, y in cases:
        try:
            value, exact = reference(operation, x, y)
            columns = [text(value), "exact" if exact else "rounded", "-"]
        except Refused as refusal:
            columns = ["-", "-", refusal.message]
        lines.append("\t".join([operation, text(x), "-" if y is None else text(y)] + columns))
    with open(output, "w", encoding="utf-8", newline="\n") as table:
        table.write("\n".join(lines) + "\n")
    print(f"{len(cases)} cases written to {output}")


if __name__ == "__main__":
    main()
