// The input panel's operations that only the youth mode's password panels use.
#include "mobile/VerifyPanels.h"

void VerifyPanels::setInputDisplayAsPassword(bool on) { text(Lable_input_panel, "input_text")->setDisplayAsPassword(on); }
