#pragma once

#include <QString>

#include "files/pp_rows.h"

class QChart;

namespace zarukusu::pp {

// Draws a PP table on `chart`, replacing what it showed: the varied variable across, the result
// up, the axes titled with their names. The points are taken in the order of the values, and a
// row without a finite result breaks the line there: each stretch of rows with results is a
// line series of its own, so that no made-up point (a zero) bridges the gap. The axes' texts
// are at the window's zoom, in percent.
void draw_pp_chart(QChart& chart, const files::PpRows& rows, const QString& varied,
                   const QString& unknown, int zoom);

}  // namespace zarukusu::pp
