#pragma once

#include <QString>

namespace vestrel {

// Shows a text printed for whoever started the program from a terminal:
// help, the version, a command-line error. On Windows a windowed program has
// no console of its own, so it borrows the console it was started from; when
// there is none (started from Explorer), the text appears in a message box.
void TellUser(const QString& text, bool is_error);

// Makes the standard output and error streams reach the terminal the program
// was started from. On Windows that is the borrowing TellUser does; false when
// there is no console to borrow. Elsewhere the streams are there already.
bool AttachParentConsole();

}  // namespace vestrel
