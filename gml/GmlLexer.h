#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "dictionary/GameMakerVersion.h"
#include "dictionary/GameNames.h"
#include "gml/Vocabulary.h"

namespace vestrel {

// What the end of a line leaves open for the next line: a block comment, or
// a string. Game Maker compiles a string that runs over a line end as one
// string holding the line break, so a string left open goes on in the next
// line until its own quote mark closes it, as the checker reads it.
enum class LineState { Code = 0, BlockComment = 1, DoubleQuoted = 2, SingleQuoted = 3 };

// The kinds of text that get a style of their own. Anything else (operators,
// spaces, the script's own names) is shown plainly.
enum class TokenKind {
  Keyword,
  Number,
  String,
  Comment,
  Directive,  // a "#define" line, which starts a script in a .gml file
  Function,   // the built-in names, by the notation of their dictionary entry
  Variable,
  ReadOnlyVariable,
  ArrayVariable,
  Constant,
  GameName,  // a script, resource or constant of the game's project
};
inline constexpr int kTokenKindCount = 11;

struct Token {
  int start = 0;  // in UTF-16 units of the line
  int length = 0;
  TokenKind kind = TokenKind::Keyword;
  friend bool operator==(const Token&, const Token&) = default;
};

// Reads one line that starts in `in` and returns the state it hands to the
// next line. When `tokens` is given, the styled stretches of the line are
// appended to it in order, built-in names as the dictionary of `version`
// knows them; without it only the state is worked out, which is what a pass
// over lines nobody looks at needs (the state never depends on the version).
// With the game's names (`game`), those of its names that are no built-in
// are GameName tokens.
LineState LexLine(QStringView line, LineState in, std::vector<Token>* tokens,
                  GameMakerVersion version, const GameNames* game = nullptr);
// Only the state `line` leaves open.
LineState LexLine(QStringView line, LineState in);

// Like LexLine, but gives only the stretches that are not code: strings,
// comments and "#define" lines. Cheaper, since no name is looked up.
LineState NonCodeStretches(QStringView line, LineState in, std::vector<Token>* stretches);

enum class EntryKind : unsigned char;  // dictionary/DictionaryEntry.h

// The colour of a dictionary entry's kind: a read-only array as any read-only
// name, a writable one as an array.
TokenKind TokenKindOf(EntryKind kind);

// The kind of a whole name: a keyword, a built-in name from the dictionary of
// `version`, or nothing for the script's own names. Case counts, as in GML.
std::optional<TokenKind> NameKind(QStringView name, GameMakerVersion version);

// Whether `line` is a "#define" line, which starts a script of a .gml file
// (or an event, in a Game Maker 8.2 object's file).
bool IsDefineLine(QStringView line);
// The script a "#define" line starts: the rest of its line, trimmed; a null
// string for any other line.
QString DefinedScriptName(QStringView line);

// A "#define" line of a text: the script it names, and its line (from 0).
struct DefineSection {
  QString name;
  int line = 0;
  friend bool operator==(const DefineSection&, const DefineSection&) = default;
};
// Every "#define" line of `text`, whose lines end in "\n" (a "\r" before it
// goes with the name's trailing space), in order. Only the places where
// "#define" stands are read line by line.
std::vector<DefineSection> DefineSections(QStringView text);

// Whether a caret after `column` characters of `line`, which starts in
// state `in`, stands in code: not inside a string, a comment or a "#define"
// line. A string or comment closed just before the caret leaves it in code.
bool IsCodeAt(QStringView line, int column, LineState in);

}  // namespace vestrel
