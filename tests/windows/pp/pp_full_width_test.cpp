// The PP boxes read full-width numbers as their ASCII forms.

#include <QByteArray>
#include <QFile>
#include <string>
#include <vector>

#include "windows/full_width_inputs.h"
#include "windows/pp/pp_test.h"

namespace zarukusu::testing {
namespace {

// The box each finished run shows, compared by title and text.
const ShownMessage kFinished{"確認", "終了しました"};

class PpFullWidthTest : public PpTest {
 protected:
  // The box is cleared and focused first so the way enters into it alone. If a key is refused, the
  // check fails before any run.
  void enter(const InputWay& way, const char* name, const char* text) {
    QLineEdit& target = box(name);
    target.clear();
    target.setFocus();
    way.enter(target, QString::fromUtf8(text));
    ASSERT_EQ(target.text(), QString::fromUtf8(text)) << "the box refused a key";
  }
};

// Each input runs twice, once in ASCII into ascii.pp and once full width into full.pp, and the two
// files must be byte for byte the same.
TEST_F(PpFullWidthTest, OnePointRunReadsAFullWidthValueAsItsAsciiForm) {
  set_up_line();
  open_panel();
  click("Command6");
  for (const InputWay& way : kInputWays) {
    for (const FullWidthInput& input : kFullWidthInputs) {
      SCOPED_TRACE(std::string(way.name) + " " + input.typed);
      fill("Text5", "ascii");
      fill("Text2", QString::fromUtf8(input.ascii));
      go();
      fill("Text5", "full");
      enter(way, "Text2", input.typed);
      go();
      EXPECT_EQ(messages, (std::vector<ShownMessage>{kFinished, kFinished}));
      messages.clear();
      const QByteArray full = file("full.pp");
      EXPECT_EQ(full, file("ascii.pp"));
      // The value box took the value as typed: the record has its result.
      EXPECT_FALSE(full.endsWith(",\"\"\r\n")) << full.toStdString();
      // The history values are computed as floats, y = 2 × x + 1, and formatted by value_text.
      EXPECT_EQ(history().back(),
                "x=" + Form1::value_text(static_cast<float>(input.value)) +
                    "→y=" + Form1::value_text(2 * static_cast<float>(input.value) + 1));
      // One-point runs append, so both files are removed to keep each input's records alone.
      ASSERT_TRUE(QFile::remove("full.pp"));
      ASSERT_TRUE(QFile::remove("ascii.pp"));
    }
  }
}

TEST_F(PpFullWidthTest, ContinuousRunReadsFullWidthStartEndAndStep) {
  set_up_line();
  continuous("table", "", "", "");
  click("Command6");
  for (const InputWay& way : kInputWays) {
    SCOPED_TRACE(way.name);
    enter(way, "Text2", "－１");
    enter(way, "Text3", "０．５");
    enter(way, "Text4", "０．５");
    go();
    // -1 to 0.5 by 0.5 gives four records. The continuous run replaces the file, so the same four
    // come from either way.
    EXPECT_EQ(file("table.pp"),
              lines({R"("p1",-1,-1)", R"("p2",-0.5,0)", R"("p3",0,1)", R"("p4",0.5,2)"}));
    EXPECT_EQ(messages, std::vector<ShownMessage>{kFinished});
    messages.clear();
  }
}

}  // namespace
}  // namespace zarukusu::testing
