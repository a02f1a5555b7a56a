#pragma once

#include "storage/expression_file.h"

namespace zarukusu {

class Program;

// The equation the calculation window shows, as an expression file keeps it: the record's
// sides, fraction records and variables, the display cells of both sides (each row up to its
// end cell, as it lies flat), the check mark of "左辺を固定" and the names on the variable
// buttons. A count beyond the record's arrays throws platform::RecordError.
storage::ExpressionFile shown_equation(Program& program);

}  // namespace zarukusu
