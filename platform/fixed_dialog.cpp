/*
 * Gives a dialog a fixed frame, names its client widget "client", and fixes both to the designed
 * twip size at 100 %.
 */
#include "platform/fixed_dialog.h"

#include <QDialog>

#include "platform/twips.h"

namespace zarukusu::platform {

void make_fixed_dialog(QDialog& dialog, QWidget& client, int width_twips, int height_twips) {
  dialog.setWindowFlags(kFixedDialogFlags);
  client.setObjectName("client");
  dialog.setFixedSize(twips_to_px(width_twips), twips_to_px(height_twips));
  client.setFixedSize(dialog.size());
}

}  // namespace zarukusu::platform
