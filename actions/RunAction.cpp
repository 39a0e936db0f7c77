#include "actions/RunAction.h"

#include "actions/Action.h"
#include "editor/Insertion.h"
#include "actions/ParameterDialog.h"

namespace vestrel {

void RunAction(const Action& action, ParameterDialog& dialog, QPlainTextEdit& editor) {
  if (action.dialog) {
    dialog.Open(action);
    return;
  }
  UndoGroup undo(editor);
  for (const QString& line : action.lines) {
    if (action.insert == Insert::Append)
      AppendLine(editor, line);
    else
      InsertAtCaretLine(editor, line);
  }
}

}  // namespace vestrel
