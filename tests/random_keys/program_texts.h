#pragma once

// The message boxes a person can meet while pressing keys on the windows, with files that the
// program wrote itself in its current directory.

#include <QString>

namespace zarukusu::testing {

// Whether the box titled `title` with `text` is one of those. A box that says a file the program
// wrote cannot be read or written, or that the engine was given a broken record, is not: it
// means a fault, however the program words it.
bool is_program_message(const QString& title, const QString& text);

}  // namespace zarukusu::testing
