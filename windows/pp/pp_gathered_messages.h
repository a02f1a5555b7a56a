#pragma once

#include <QString>
#include <QStringList>

#include "files/pp_rows.h"
#include "platform/message_box.h"

namespace zarukusu::pp {

// While a continuous run works, the messages of its steps are kept against the row they came
// from instead of stopping the run with a box each: a run whose every value fails would
// otherwise ask for 99 OKs.
class GatheredMessages {
 public:
  GatheredMessages();   // from here on every message is kept, not shown
  ~GatheredMessages();  // shown again as before
  GatheredMessages(const GatheredMessages&) = delete;
  GatheredMessages& operator=(const GatheredMessages&) = delete;

  void begin_row();  // the messages from here belong to the next row
  // The row's messages, each once, in the order they came; empty when there were none.
  QString row_reason() const;

 private:
  platform::MessageShower previous_;
  QStringList row_;
};

// The text of the one box a run shows at its end: the marked rows grouped by what was said
// about them, a line per reason in the order the reasons first came ("p3, p7: 解が見つかりません");
// empty when no row is marked.
QString marked_rows_text(const files::PpRows& rows);

}  // namespace zarukusu::pp
