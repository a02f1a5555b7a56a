#include "windows/pp/pp_closing_message.h"

#include <QString>
#include <QStringList>

#include "windows/messages.h"
#include "windows/pp/pp_steps.h"

namespace zarukusu::pp {

namespace {

// More values than this make a box too long to read; the rest is left to the table.
constexpr qsizetype kListedValues = 10;

}  // namespace

void report_finished(const files::PpRows& rows) {
  QStringList values;
  bool more = false;
  for (const files::PpRow& row : rows) {
    if (row.result) continue;
    if (values.size() == kListedValues) {
      more = true;
      break;
    }
    // The value's text in the file is this shortest form too.
    values << entry_text(row.value);
  }
  if (values.isEmpty()) {
    texts::show(texts::kFinished);
    return;
  }
  if (more) values << QStringLiteral("…");
  texts::show(texts::kFinishedWithoutResults, {values.join(QStringLiteral("、"))});
}

}  // namespace zarukusu::pp
