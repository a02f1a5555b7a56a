// Start-up of the calculation window, before it is first shown: it folds into its upper part
// and makes the elements of its control arrays that the design holds only once.

#include <QGroupBox>
#include <QPushButton>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "windows/calculation/form1.h"

namespace zarukusu {

namespace {

// Only the equation band, the entry row, the variable buttons and the two small buttons show.
constexpr int kCompactHeight = 3510;
// The three panels share one place, over the entry row.
constexpr int kPanelLeft = 120;
constexpr int kPanelTop = 840;
constexpr int kVariableButtonGap = 100;
constexpr int kLastCell = kCells - 1;

}  // namespace

void Form1::Form_Load() {
  set_client_height(kCompactHeight);

  for (const char* panel : {"Frame2", "Frame4", "Frame3"}) {
    platform::move_twips(&control<QGroupBox>(panel), kPanelLeft, kPanelTop);
  }

  for (int i = 1; i < kVarSlots; ++i) {
    const QWidget& previous = hensu_[i - 1];
    QWidget* button = platform::create_element(client_, "hensu", 0, i);
    platform::move_twips(
        button,
        platform::left_twips(&previous) + platform::width_twips(&previous) + kVariableButtonGap,
        platform::top_twips(&previous));
    button->raise();
  }

  for (int i = 1; i <= kLastCell; ++i) {
    for (const char* array : {"R_keisu", "L_keisu", "RLine"}) {
      platform::create_element(client_, array, 0, i);
    }
  }
}

}  // namespace zarukusu
