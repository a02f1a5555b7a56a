#pragma once

#include "files/pp_rows.h"

namespace zarukusu::pp {

// The message a run that went to its end closes with: that it finished, and, when some of its
// rows reached no result, the values of those rows as the file holds them ("-2、-1"), the first
// ten and then "…", so that a gap in the table is found without reading it through.
void report_finished(const files::PpRows& rows);

}  // namespace zarukusu::pp
