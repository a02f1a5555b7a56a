/*
 * Helpers that drive the PP panel of the calculation window through its own controls. The equation
 * is set up first; then open_panel, fill and a mode radio button fill in a run, and go clicks its
 * button. Afterwards file, lines and expect_windows_back check what the run left.
 */
#include "windows/pp/pp_test.h"

#include <QAction>
#include <QFile>

#include "windows/assembly/form2.h"
#include "windows/program.h"

namespace zarukusu::testing {

void PpTest::set_up_line() {
  define(0, "x", 0);
  define(1, "y", 0);
  set_equation("y", "2 * x + 1");
  offer_unknown(1);
}

void PpTest::open_panel() {
  choose_item(control<QAction>(form1(), "pp"));
}

void PpTest::fill(const char* name, const QString& text) {
  QLineEdit& target = box(name);
  // The focus is set first, so the replaced text goes to this box as keystrokes would.
  target.setFocus();
  replace_text(target, text);
}

void PpTest::one_point(const QString& file_name, const QString& value) {
  open_panel();
  fill("Text5", file_name);
  click(mode(1));
  fill("Text2", value);
}

void PpTest::continuous(const QString& file_name, const QString& start, const QString& end,
                        const QString& step) {
  open_panel();
  fill("Text5", file_name);
  click(mode(2));
  fill("Text2", start);
  fill("Text3", end);
  fill("Text4", step);
}

QByteArray PpTest::file(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray PpTest::lines(const QStringList& records) {
  QByteArray bytes;
  // Each record is encoded as UTF-8 and ends in CR LF, the last one too.
  for (const QString& record : records) bytes += record.toUtf8() + "\r\n";
  return bytes;
}

void PpTest::expect_windows_back() {
  EXPECT_TRUE(form1().isEnabled());
  EXPECT_NE(form1().cursor().shape(), Qt::WaitCursor) << "the hourglass stayed";
  if (program().form2_loaded()) {
    EXPECT_TRUE(program().form2().isEnabled());
  }
}

}  // namespace zarukusu::testing
