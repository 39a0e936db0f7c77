#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vestrel {

// The call whose argument list holds the caret.
struct CallContext {
  // The name written before the call's "(", as typed; it need not be a
  // dictionary function.
  QString name;
  // Which argument the caret is in, counted from 0: the commas of this call's
  // own list that stand before the caret.
  int argument = 0;
  // Where the call's "(" stands in the text that was read.
  qsizetype open_paren = 0;

  friend bool operator==(const CallContext&, const CallContext&) = default;
};

// Reads `text`, which ends at the caret, as GML and returns the innermost call
// that is still open at its end, or nothing when the caret stands outside any
// call or inside a comment. The text may hold several lines (separated by
// "\n", "\r", U+2028 or U+2029), so that a call written over several lines is
// found.
//
// Strings in double or single quotes, "//" comments to the end of their line
// and "/* */" comments are skipped, so the commas and brackets in them do not
// count; the caret may stand inside a string argument. Commas inside nested
// parentheses or brackets belong to those. A parenthesis that follows no name,
// or a keyword such as "if" or "mod", only groups; the call around it counts.
// ";", "{" and "}" end every open call, since no argument list holds them.
std::optional<CallContext> FindCallContext(QStringView text);

}  // namespace vestrel
