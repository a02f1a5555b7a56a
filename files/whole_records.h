#pragma once

// A crash in the middle of an append (a power cut, a killed program) can leave the last record
// of a file cut short. Every record is written with its line end, so a last line without one is
// never taken as a record, even when what is left of it still reads: a number cut short reads
// as another number. The readers set such a line aside and use the whole records before it; the
// next append cuts the file back to them, so that its record does not join the cut one.

#include <QByteArrayView>
#include <QString>

namespace zarukusu::files {

// The length of `bytes` up to and including their last line end (CR or LF): the whole records.
// What follows is a record cut short; a byte order mark alone is no record.
qsizetype whole_records_length(QByteArrayView bytes);

// What the window that read the file says once when it set a cut record aside (the file's name).
QString cut_record_dropped_text(const QString& file_name);

}  // namespace zarukusu::files
