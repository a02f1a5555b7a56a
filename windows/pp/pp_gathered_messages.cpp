/*
 * Sends message texts into a list for the current row while a run works. Once the run ends, it
 * groups the table's marked rows by reason.
 */
#include "windows/pp/pp_gathered_messages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zarukusu::pp {

GatheredMessages::GatheredMessages()
    : previous_(platform::set_message_shower([this](const QString&, const QString& text) {
        if (!row_.contains(text)) row_ << text;
      })) {}

GatheredMessages::~GatheredMessages() {
  platform::set_message_shower(std::move(previous_));
}

void GatheredMessages::begin_row() {
  row_.clear();
}

QString GatheredMessages::row_reason() const {
  return row_.join(QStringLiteral("／"));
}

QString marked_rows_text(const files::PpRows& rows) {
  std::vector<std::pair<QString, QStringList>> groups;
  for (const files::PpRow& row : rows) {
    if (!files::marked(row)) continue;
    const QString reason = files::reason_text(row);
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& existing) { return existing.first == reason; });
    // A reason not seen before starts a new group at the end, so the lines keep the order in which
    // the reasons first came.
    if (group == groups.end()) group = groups.insert(groups.end(), {reason, {}});
    group->second << row.label;
  }
  QStringList lines;
  for (const auto& [reason, labels] : groups) {
    lines << labels.join(QStringLiteral(", ")) + QStringLiteral(": ") + reason;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zarukusu::pp
