#pragma once

// Sample equations and file helpers shared by the storage tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "files/expression_file.h"

namespace zarukusu::testing {

// An equation with something in every section: small labels, a fraction layout whose closing
// record keeps stale cells, powers, groups (one left behind past its side's term count by a
// step back, one closed without an opening), a left-side-fixed mark, and variables with and
// without a stored expression.
files::ExpressionFile full_sample();

// Every section at its largest: labels 0 … 20, 20 fraction records, 20 terms and 20 groups on
// both sides and in each of 13 variables.
files::ExpressionFile largest_sample();

// Compares every field; floats by their bits, so that -0 and 0 differ.
void expect_same(const files::ExpressionFile& actual, const files::ExpressionFile& expected);

QByteArray file_bytes(const QString& path);
void put_file(const QString& path, const QByteArray& bytes);
// The records of a file: it must end every line with CR LF.
QStringList file_lines(const QString& path);

}  // namespace zarukusu::testing
