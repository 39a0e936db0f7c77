#pragma once

#include <QString>
#include <QStringView>

namespace vestrel {

// `text` as a GML string literal that Game Maker 8 reads back as exactly that
// text. Its strings have no escapes, so the quote mark is chosen to suit:
// "text", or 'text' when the text holds a ", and pieces joined with + when it
// holds both marks ('say "hi"'+"'s"). "#" stays as it is: draw_text shows it
// as a line break, as it would in Game Maker's own actions.
QString GmlString(QStringView text);

}  // namespace vestrel
