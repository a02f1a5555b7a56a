// Start-up of the calculation window: before it is first shown it folds into its upper part;
// the parts that do not show then (the three panels, the further variable buttons, the cells
// and lines of the band past the first) are made in the turn of the event loop after its first
// frame, so that the first frame waits for nothing it does not draw. Whoever reaches the window
// through the Program before then has them made at once.

#include <QGroupBox>
#include <QPushButton>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "platform/deferred_parts.h"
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
  hidden_parts_ = new platform::DeferredParts(*this, [this] { make_hidden_parts(); });
  // Read now, put in the list when the list is made.
  kept_history_.load();
}

void Form1::build_hidden_parts() {
  hidden_parts_->build();
}

void Form1::make_hidden_parts() {
  // In the order a window built whole at load makes them, so that they lie on top of each other
  // as designed: the panels, then the elements of the control arrays.
  build_panels();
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

  connect_hidden_part_handlers();
}

}  // namespace zarukusu
