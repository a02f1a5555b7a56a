#pragma once

// The whole engine: the shared record and the procedures that evaluate and solve a side.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "engine/module1.h"

namespace zarukusu {

// Copies the assembly buffer into the working copy.
void copy_to_work(Module1&);
// Value of work terms first..last into calc_result; the caller preloads calc_result.
void reduce_terms(Module1&, Messages&, std::int16_t first, std::int16_t last);
// Reduces work group k, applies its function and collapses it into its first term.
void apply_group_function(Module1&, Messages&, std::uint8_t k);
// Value of the side in the assembly buffer into calc_result.
void evaluate_expression(Module1&, Messages&);
// Turns solve_value (the value of work terms c..work.term_count) into the value the unit a..b
// needs.
void peel_outer_terms(Module1&, Messages&, std::uint8_t a, std::uint8_t b, std::uint8_t c);
// Solves the side in the assembly buffer for its term unknown_term, equal to solve_value.
void solve_for_unknown(Module1&, Messages&);
// True when the inversion can isolate term `unknown_term` of `side`.
bool inversion_can_solve(const Side& side, int unknown_term);
// The same for term unknown_term of the side in the assembly buffer.
bool inversion_can_solve(const Module1&);

// The number at the start of a text (sign, digits, one point, exponent); 0 when there is none.
double text_to_number(std::string_view text);
// The shortest text that text_to_number reads back as the same float; empty for a NaN or an
// infinity, which must never be shown as a number.
std::string float_to_text(float value);
// A value as the double-precision mode shows it: rounded to 15 significant digits as "%.15g"
// rounds, trailing zeros dropped, in plain decimals for 1E-04 <= |x| < 1E+15 and otherwise as
// "1.23456789012345E+20"; "0" for either zero. Empty for a NaN or an infinity.
std::string double_to_text(double value);
// A value as the mode shows it: double_to_text, or float_to_text of its float.
std::string value_to_text(double value, bool precise);
// A value read from a text, as the mode keeps it: rounded to the nearest float outside the
// double-precision mode.
double value_in_mode(double value, bool precise);

}  // namespace zarukusu
