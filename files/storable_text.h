#pragma once

#include <QString>

namespace zarukusu::files {

// Whether a text reads back intact from a data file: a double quote would end the text field
// and a line end the record, and a broken UTF-16 sequence cannot become UTF-8. Windows that
// save what the user typed refuse such a text before anything is written.
bool is_storable_text(const QString& text);

}  // namespace zarukusu::files
