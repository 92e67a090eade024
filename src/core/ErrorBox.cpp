/*
 * Keeps the latest message as text and makes its initially hidden sprite visible.
 */
#include "core/ErrorBox.h"

ErrorBox::ErrorBox() {
    setName("errorBox");
    setTouchable(false);
    setVisible(false);
}

void ErrorBox::show(const std::string& message) {
    box = message + "\nPRESS PAUSE TO CLEAR THIS MESSAGE.";
    setVisible(true);
}
