// GML colours, bracket marks and line numbers: the line reader over a table of
// lines and the states they start in, the bracket search over a table of
// texts, and the editor that colours a large script lazily.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "editor/ActiveGameMaker.h"
#include "editor/BracketMatch.h"
#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "editor/HighlightStyle.h"
#include "gml/GmlLexer.h"
#include "tests/support/FileHelpers.h"
#include "ui/ErrorBox.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"

Q_DECLARE_METATYPE(vestrel::LineState)
Q_DECLARE_METATYPE(vestrel::BracketMatch)

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Short names for the four states a line can start or end in; each line's end state is the next
// line's start state.
constexpr LineState kCode = LineState::Code;
constexpr LineState kComment = LineState::BlockComment;
constexpr LineState kDouble = LineState::DoubleQuoted;
constexpr LineState kSingle = LineState::SingleQuoted;

// The line with each styled stretch written <kind:text>, kinds by one letter.
QString Markup(const QString& line, const std::vector<Token>& tokens) {
  // The letter comes from the kind's integer value, so this string must keep TokenKind's order;
  // the game-names test shows G as TokenKind::GameName.
  static const char kLetters[] = "KNSCDFVRAOG";  // in TokenKind order
  QString out;
  int at = 0;
  for (const Token& token : tokens) {
    out += line.mid(at, token.start - at);
    out += u"<%1:%2>"_s.arg(QString(QLatin1Char(kLetters[int(token.kind)])),
                            line.mid(token.start, token.length));
    at = token.start + token.length;
  }
  return out + line.mid(at);
}

// The text with "|" marking the caret, as lines and the caret's place.
std::pair<QStringList, TextPoint> WithCaret(QString text) {
  const QStringList before = text.left(text.indexOf(u'|')).split(u'\n');
  // Only that first "|" is removed, so the lines returned are the text as the search sees it.
  text.remove(text.indexOf(u'|'), 1);
  return {text.split(u'\n'), {int(before.size()) - 1, int(before.last().size())}};
}

// Both lambdas hold their own copy of the list, so the BracketText stays usable after the caller's
// lines are gone.
BracketText Over(const QStringList& lines) {
  return {int(lines.size()), [lines](int line) { return lines[line]; },
          [lines](int line) {
            // Each request reads every line above from the start in code, so a line's start state
            // is what a reading from the top gives, as the bracket search needs to skip strings
            // and comments begun on earlier lines.
            LineState state = kCode;
            for (int l = 0; l < line; ++l) state = LexLine(lines[l], state);
            return state;
          }};
}

// What every line of the document should start in, read from the top.
std::vector<LineState> ReadFromTop(const QTextDocument& document) {
  std::vector<LineState> states;
  LineState state = kCode;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // The state is stored before line i is read, so entry i is the state line i starts in, and
    // entry 0 is always code.
    states.push_back(state);
    state = LexLine(block.text(), state);
  }
  return states;
}

void Settle(GmlHighlighter& highlighter) {
  // QTRY keeps processing events while it waits, which lets the highlighter's idle work run, for
  // up to ten seconds.
  QTRY_VERIFY_WITH_TIMEOUT(highlighter.IsSettled(), 10000);
}

QString Lines(int count, const QString& line) {
  QStringList lines;
  // Each line gets its index, 0 to count-1, for %1, and the join adds no final newline, so the
  // document has exactly count lines.
  for (int i = 0; i < count; ++i) lines << line.arg(i);
  return lines.join(u'\n');
}

}  // namespace

class HighlightTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // Any message sent to the error sink fails the running test with that message.
    SetErrorSinkForTesting([](const QString& message) { QFAIL(qPrintable(message)); });
  }
  // The sink is emptied after each test, so the failing lambda is only in place while a test runs.
  void cleanup() { SetErrorSinkForTesting({}); }

  void readsALine_data() {
    // Columns: the line, the state it starts in, the markup Markup should give and the state it
    // ends in.
    QTest::addColumn<QString>("line");
    QTest::addColumn<LineState>("in");
    QTest::addColumn<QString>("styled");
    QTest::addColumn<LineState>("out");

    QTest::newRow("keywords and built-in variables")
        << u"if (x > 0 and not solid) exit else speed = 4;"_s << kCode
        << u"<K:if> (<V:x> > <N:0> <K:and> <K:not> <V:solid>) <K:exit> <K:else> <V:speed> = <N:4>;"_s
        << kCode;
    QTest::newRow("each built-in kind, own names plain")
        << u"draw_text(mouse_x, my_y, c_red); alarm[0] = room_speed;"_s << kCode
        << u"<F:draw_text>(<R:mouse_x>, my_y, <O:c_red>); <A:alarm>[<N:0>] = <V:room_speed>;"_s
        << kCode;
    // "If" and "Exit" differ in case from keywords and stay plain, while "all" is styled as a
    // keyword.
    QTest::newRow("a keyword wins over the dictionary; case counts")
        << u"with (all) If = Exit div 2 mod 3;"_s << kCode
        << u"<K:with> (<K:all>) If = Exit <K:div> <N:2> <K:mod> <N:3>;"_s << kCode;
    // A "$" with no hex digit after it, and the digits inside names such as a1 and score2, stay
    // plain.
    QTest::newRow("numbers: decimal, fraction, hex; not inside names")
        << u"a1 = 12 + 3.25 + .5 + $1F + $ + score2;"_s << kCode
        << u"a1 = <N:12> + <N:3.25> + <N:.5> + <N:$1F> + $ + score2;"_s << kCode;
    QTest::newRow("Cyrillic names are the script's own")
        << u"счёт_x = x;"_s << kCode << u"счёт_x = <V:x>;"_s << kCode;
    QTest::newRow("strings of both quotes hide comments and names")
        << u"s = \"a // b\" + 'it /* x' + \"'\";"_s << kCode
        << u"s = <S:\"a // b\"> + <S:'it /* x'> + <S:\"'\">;"_s << kCode;
    // Game Maker compiles a string over a line end as one string, as the
    // checker reads it: a="abc⏎def" + 1 has " + 1" as code.
    QTest::newRow("an open string runs on into the next line")
        << u"s = \"no end /* here"_s << kCode << u"s = <S:\"no end /* here>"_s << kDouble;
    // The line starts inside a double-quoted string, so the text up to the first double quote
    // finishes it; the "'" after "//" is comment text.
    QTest::newRow("a string from the line before closes at its own quote")
        << u"def\" + 1; // 'x"_s << kDouble << u"<S:def\"> + <N:1>; <C:// 'x>"_s << kCode;
    QTest::newRow("a single-quoted one takes a double quote as text")
        << u"say \"hi\""_s << kSingle << u"<S:say \"hi\">"_s << kSingle;
    QTest::newRow("a single-quoted one closes, another string opens")
        << u"it' + \"x"_s << kSingle << u"<S:it'> + <S:\"x>"_s << kDouble;
    // A #define line ends whatever string or comment was open before it, and the next line starts
    // in code.
    QTest::newRow("#define ends a string left open in the script before")
        << u"#define scr_next"_s << kDouble << u"<D:#define scr_next>"_s << kCode;
    QTest::newRow("line comment") << u"x = 1; // it's \"fine\" /*"_s << kCode
                                  << u"<V:x> = <N:1>; <C:// it's \"fine\" /*>"_s << kCode;
    QTest::newRow("block comment within the line")
        << u"a /* b */ = 2"_s << kCode << u"a <C:/* b */> = <N:2>"_s << kCode;
    QTest::newRow("block comment left open")
        << u"y = 1; /* start"_s << kCode << u"<V:y> = <N:1>; <C:/* start>"_s << kComment;
    QTest::newRow("inside a comment all line long")
        << u"if (x) { \"quoted\" }"_s << kComment << u"<C:if (x) { \"quoted\" }>"_s << kComment;
    QTest::newRow("comment closes, code follows, another opens")
        << u"end */ x = 1; /*/ more"_s << kComment << u"<C:end */> <V:x> = <N:1>; <C:/*/ more>"_s
        << kComment;
    QTest::newRow("empty line keeps the state") << QString() << kComment << QString() << kComment;
    QTest::newRow("#define line") << u"#define scr_move"_s << kCode << u"<D:#define scr_move>"_s
                                  << kCode;
    QTest::newRow("#define ends a comment left open in the script before")
        << u"#define scr_next"_s << kComment << u"<D:#define scr_next>"_s << kCode;
    // Neither the indented #define nor "#defined" counts, and the rest is the script's own names
    // and punctuation, so nothing is styled.
    QTest::newRow("only a whole #define at the line's start")
        << u" #define a; #defined"_s << kCode << u" #define a; #defined"_s << kCode;
  }
  void readsALine() {
    QFETCH(QString, line);
    QFETCH(LineState, in);
    QFETCH(QString, styled);
    QFETCH(LineState, out);
    std::vector<Token> tokens;
    // Given a token list and the active version, the reader styles the line and also returns the
    // state for the next line.
    QCOMPARE(LexLine(line, in, &tokens, ActiveVersion()), out);
    QCOMPARE(Markup(line, tokens), styled);
    QCOMPARE(LexLine(line, in), out);  // the state alone comes out the same
  }

  void findsTheBracketPartner_data() {
    // The caret is the "|" in the text; bracket is the one beside the caret and partner its match,
    // each as line and column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_lines");
    QTest::addColumn<BracketMatch>("expected");
    using O = BracketMatch::Outcome;
    QTest::newRow("closer left of the caret")
        << u"f(a[1], (b))|;"_s << 9 << BracketMatch{O::Matched, {0, 11}, {0, 1}};
    QTest::newRow("opener right of the caret")
        << u"x = |[1]"_s << 9 << BracketMatch{O::Matched, {0, 4}, {0, 6}};
    // The caret lies between ")" at 2 and "(" at 3; the closer on its left is taken and matches
    // back to 0.
    QTest::newRow("the bracket left of the caret wins")
        << u"(a)|(b)"_s << 9 << BracketMatch{O::Matched, {0, 2}, {0, 0}};
    QTest::newRow("over lines") << u"if (a) {|\n  b();\n}"_s << 9
                                << BracketMatch{O::Matched, {0, 7}, {2, 0}};
    // The quoted ")" and the one in the comment are skipped, so the final ")" at 19 matches the
    // "(" at 1.
    QTest::newRow("strings and comments are not code")
        << u"f(\")\", ')', /* ) */|)"_s << 9 << BracketMatch{O::Matched, {0, 19}, {0, 1}};
    QTest::newRow("back over a block comment of several lines")
        << u"g(1 /* (\n ( */,\n 2)|"_s << 9 << BracketMatch{O::Matched, {2, 2}, {0, 1}};
    // Searching from "(", the search meets "]" first, so the bracket is reported with no partner.
    QTest::newRow("a wrong bracket first")
        << u"(|a]"_s << 9 << BracketMatch{O::Unmatched, {0, 0}, {}};
    QTest::newRow("the text ends first")
        << u"x = {|\ny"_s << 9 << BracketMatch{O::Unmatched, {0, 4}, {}};
    // The ")" is three lines below the caret's line, past the limit of 2.
    QTest::newRow("the partner is too far") << u"(|\n\n\n)"_s << 2 << BracketMatch{};
    QTest::newRow("caret bracket inside a string") << u"s = \"(|)\""_s << 9 << BracketMatch{};
    // Neither "a" nor "b" is a bracket.
    QTest::newRow("no bracket beside the caret") << u"(a|b)"_s << 9 << BracketMatch{};
  }
  void findsTheBracketPartner() {
    QFETCH(QString, text);
    QFETCH(int, max_lines);
    QFETCH(BracketMatch, expected);
    const auto [lines, caret] = WithCaret(text);
    // MatchBracket gets the lines, each line's start state through Over, the caret and the line
    // limit.
    const BracketMatch match = MatchBracket(Over(lines), caret, max_lines);
    QCOMPARE(int(match.outcome), int(expected.outcome));
    // When no bracket is expected, its positions mean nothing, so only the outcome is compared.
    if (expected.outcome == BracketMatch::Outcome::None) return;
    QCOMPARE(match.bracket, expected.bracket);
    QCOMPARE(match.partner, expected.partner);
  }

  void editsKeepEveryLineStateRight() {
    // Whatever is typed, pasted or undone, the states the editor keeps are
    // those a reading from the top gives.
    CodeEditor editor;
    editor.resize(500, 300);
    editor.show();
    editor.setPlainText(Lines(3000, u"x = %1; s = \"b\";"_s));
    GmlHighlighter& highlighter = *editor.Highlighter();
    // The whole 3000-line text is read before the first edit, so every later state change comes
    // from the edits.
    Settle(highlighter);
    // A fixed seed gives the same 60 edits on every run, so a failure repeats.
    QRandomGenerator random(9);
    const QStringList pieces = {u"/*"_s,      u"*/"_s,          u"\""_s, u"\n"_s,
                                u"y\n/* z"_s, u"#define s\n"_s, u"//"_s, u"q"_s};
    for (int step = 0; step < 60; ++step) {
      QTextCursor cursor(editor.document());
      // characterCount includes the final paragraph separator, so positions 0 to count-2 lie in
      // the text.
      cursor.setPosition(random.bounded(editor.document()->characterCount() - 1));
      // Cases 2 and 3 both insert, so on average half the steps insert a piece. The pieces open or
      // close comments and strings, split lines or add #define lines, and each of these can change
      // the states of every line below.
      switch (random.bounded(4)) {
        case 0:
          // Selects up to two characters forward and deletes them; a zero-length selection deletes
          // nothing.
          cursor.setPosition(cursor.position() + random.bounded(3), QTextCursor::KeepAnchor);
          cursor.removeSelectedText();
          break;
        case 1:
          // Undo reverses an earlier edit, which may lie far from the cursor.
          editor.undo();
          break;
        default:
          cursor.insertText(pieces[random.bounded(int(pieces.size()))]);
      }
      if (step % 3 == 0) QCoreApplication::processEvents();  // some idle work in between
    }
    Settle(highlighter);
    // Once settled, every line's kept state must equal a fresh reading from the top.
    const std::vector<LineState> expected = ReadFromTop(*editor.document());
    for (int line = 0; line < int(expected.size()); ++line)
      QCOMPARE(highlighter.StateBefore(line), expected[size_t(line)]);
  }

  void aKeystrokeRereadsItsLineAndOnlyThen() {
    CodeEditor editor;
    editor.resize(500, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The long last line keeps the edits from widening the text, which
    // would redraw everything anyway.
    editor.setPlainText(Lines(4999, u"a = %1;"_s) + u"\n// "_s + QString(100, u'-'));
    GmlHighlighter& highlighter = *editor.Highlighter();
    Settle(highlighter);
    QTextCursor cursor(editor.document()->findBlockByNumber(2000));
    editor.setTextCursor(cursor);
    editor.centerCursor();
    // The colour a line below shows, once the editor has drawn it.
    const QTextBlock below = editor.document()->findBlockByNumber(2004);
    auto colour_below = [&] {
      const QList<QTextLayout::FormatRange> formats = below.layout()->formats();
      return formats.isEmpty() ? QColor() : formats.constFirst().format.foreground().color();
    };
    QTRY_COMPARE(colour_below(), TokenColour(TokenKind::Number, false));

    cursor.insertText(u"b"_s);
    QVERIFY(highlighter.IsSettled());  // the state it hands on did not change

    cursor.insertText(u"/*"_s);
    QCOMPARE(highlighter.KnownLines(), 2001);  // the lines below wait
    QCOMPARE(highlighter.StateBefore(2003), kComment);
    QCOMPARE(highlighter.KnownLines(), 2003);  // read as far as asked
    QTRY_COMPARE(colour_below(), TokenColour(TokenKind::Comment, false));
    Settle(highlighter);
    QCOMPARE(highlighter.StateBefore(4998), kComment);

    cursor.insertText(u"*/"_s);
    QTRY_COMPARE(colour_below(), TokenColour(TokenKind::Number, false));
    Settle(highlighter);
    QCOMPARE(highlighter.StateBefore(4998), kCode);
  }

  void theGamesNamesHaveAColourOfTheirOwn() {
    GameNames game;
    game.resources.insert(u"scr_jump"_s, ResourceKind::Script);
    game.resources.insert(u"obj_player"_s, ResourceKind::Object);
    game.constants.insert(u"MAX_HP"_s, u"100"_s);
    game.extension_functions.insert(u"ext_call"_s, 2);
    // scr_jumps only begins with a game name and stays plain, and the scr_jump after "//" stays
    // comment text.
    const QString line = u"scr_jump(obj_player, MAX_HP); ext_call(x, scr_jumps); // scr_jump"_s;
    std::vector<Token> tokens;
    // The last argument supplies the game's names; each exact match is styled as G.
    LexLine(line, kCode, &tokens, ActiveVersion(), &game);
    QCOMPARE(Markup(line, tokens),
             u"<G:scr_jump>(<G:obj_player>, <G:MAX_HP>); <G:ext_call>(<V:x>, scr_jumps); "
             u"<C:// scr_jump>"_s);
    tokens.clear();
    // Without the names, the same words are plain and only built-ins and comments are styled.
    LexLine(line, kCode, &tokens, ActiveVersion());
    QCOMPARE(Markup(line, tokens), u"scr_jump(obj_player, MAX_HP); ext_call(<V:x>, scr_jumps); "
                                   u"<C:// scr_jump>"_s);

    // The editor colours them once it is given them, and stops when they go.
    CodeEditor editor;
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(u"scr_jump();"_s);
    // The repaint colours the shown line before its formats are read. "scr_jump();" has nothing
    // else to style, so no formats means the name was not coloured.
    const auto first_colour = [&editor]() -> std::optional<QColor> {
      editor.viewport()->repaint();
      const QList<QTextLayout::FormatRange> formats =
          editor.document()->firstBlock().layout()->formats();
      if (formats.isEmpty()) return std::nullopt;
      return formats.first().format.foreground().color();
    };
    QCOMPARE(first_colour(), std::nullopt);
    // The names reach the highlighter as a shared pointer to a const GameNames, and the line
    // already shown is recoloured; nullptr below takes them away.
    editor.Highlighter()->SetGameNames(std::make_shared<const GameNames>(game));
    QCOMPARE(first_colour(), TokenColour(TokenKind::GameName, false));
    editor.Highlighter()->SetGameNames(nullptr);
    QCOMPARE(first_colour(), std::nullopt);
  }

  // The first paint colours every line it shows, down to the last, whether
  // lines wrap or not: lines not laid out yet are coloured before it.
  void firstPaintColoursEveryLineShown_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("a line each") << false;
    QTest::newRow("wrapped") << true;
  }
  void firstPaintColoursEveryLineShown() {
    QFETCH(bool, wrap);
    CodeEditor editor;
    // The wrap mode is set before the text, so the first layout already uses it.
    editor.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Tall enough for several lines however wide the system's font wraps them.
    editor.resize(300, 700);
    // 2000 lines ending in a comment long enough to wrap in 300 pixels when wrapping is on.
    editor.setPlainText(Lines(2000, u"if (x) draw_text(x, y, \"%1\"); // long enough to wrap here"_s));
    // One paint, the first: nothing else lays the lines out before it.
    QImage drawn(editor.size(), QImage::Format_ARGB32_Premultiplied);
    // The editor was never shown, so this render is its first paint.
    editor.render(&drawn);
    // The block under a point two pixels above the viewport's bottom is the last one shown, even
    // if it is cut off.
    const QTextBlock last =
        editor.cursorForPosition(QPoint(4, editor.viewport()->height() - 2)).block();
    // More than three lines must be shown so that the loop checks several.
    QVERIFY(last.blockNumber() > 3);
    // The loop runs through last inclusive, and a failure names the uncoloured block's number.
    for (QTextBlock block = editor.document()->firstBlock(); block != last.next();
         block = block.next())
      QVERIFY2(!block.layout()->formats().isEmpty(), qPrintable(QString::number(block.blockNumber())));
  }

  void openingColoursOnlyTheLinesShown() {
    CodeEditor editor;
    editor.resize(500, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(Lines(50000, u"if (x) draw_text(x, y, \"%1\"); // line"_s));
    editor.viewport()->repaint();
    GmlHighlighter& highlighter = *editor.Highlighter();
    // One repaint of 50000 lines must read fewer than 100 from the top; the count is printed on
    // failure.
    QVERIFY2(highlighter.KnownLines() < 100, qPrintable(QString::number(highlighter.KnownLines())));
    QVERIFY(!editor.document()->findBlockByNumber(200).layout()->formats().size());

    const QTextBlock first = editor.document()->firstBlock();
    std::vector<Token> tokens;
    // The first line starts in code, so lexing it alone gives the tokens the editor should have
    // used.
    LexLine(first.text(), kCode, &tokens, ActiveVersion());
    const QList<QTextLayout::FormatRange> formats = first.layout()->formats();
    // There must be one format per token, with the same start and length and the light-background
    // colour.
    QCOMPARE(formats.size(), qsizetype(tokens.size()));
    for (qsizetype i = 0; i < formats.size(); ++i) {
      const Token& token = tokens[size_t(i)];
      QCOMPARE(formats[i].start, token.start);
      QCOMPARE(formats[i].length, token.length);
      QCOMPARE(formats[i].format.foreground().color(), TokenColour(token.kind, false));
    }
    Settle(highlighter);  // the rest is read when idle, and then the work stops
  }

  void aDarkBackgroundGetsTheLightColours() {
    CodeEditor editor;
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(u"if (x) exit;"_s);
    editor.viewport()->repaint();
    auto keyword_colour = [&] {
      const QList<QTextLayout::FormatRange> formats =
          editor.document()->firstBlock().layout()->formats();
      return formats.isEmpty() ? QColor() : formats.constFirst().format.foreground().color();
    };
    QCOMPARE(keyword_colour(), TokenColour(TokenKind::Keyword, false));
    // The palette's text colour before the change, to check that it comes back.
    const QColor window_text = editor.palette().color(QPalette::Text);
    QPalette palette = editor.palette();
    // With this Base colour, the keyword must take the dark-background colour, TokenColour(...,
    // true).
    palette.setColor(QPalette::Base, QColor(20, 24, 32));
    editor.setPalette(palette);
    editor.viewport()->repaint();
    QCOMPARE(keyword_colour(), TokenColour(TokenKind::Keyword, true));
    QCOMPARE(editor.palette().color(QPalette::Text), PlainColour());  // the rest, and the caret
    editor.SetHighlighting(false);  // as for a document read from RTF
    // Turning highlighting off gives back the text colour the palette had before.
    QCOMPARE(editor.palette().color(QPalette::Text), window_text);
    editor.SetHighlighting(true);
    // Every colour stands out from the background it is meant for.
    for (int kind = 0; kind < kTokenKindCount; ++kind) {
      QVERIFY(!IsDarkBackground(TokenColour(TokenKind(kind), true)));
      QVERIFY(IsDarkBackground(TokenColour(TokenKind(kind), false)));
    }
  }

  void marksTheCaretLineAndTheBracketPair() {
    CodeEditor editor;
    editor.setPlainText(u"a = 1;\nif (b) {\n  c();\n}"_s);
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);  // after the "{"
    editor.setTextCursor(cursor);
    QCOMPARE(int(editor.Brackets().outcome), int(BracketMatch::Outcome::Matched));
    QCOMPARE(editor.Brackets().partner, (TextPoint{3, 0}));

    QStringList marks;
    // Full-width selections mark the caret's line; each other selection covers one bracket,
    // reported by its text and document position.
    for (const QTextEdit::ExtraSelection& selection : editor.extraSelections()) {
      if (selection.format.property(QTextFormat::FullWidthSelection).toBool())
        marks << u"line %1"_s.arg(selection.cursor.blockNumber());
      else
        marks << u"%1 at %2"_s.arg(selection.cursor.selectedText())
                     .arg(selection.cursor.selectionStart());
    }
    // "{" is at 14 because "a = 1;\n" and "if (b) " take 7 characters each; "}" is at 23, after
    // the 9 of "if (b) {\n" and the 7 of "  c();\n".
    QCOMPARE(marks, (QStringList{u"line 1"_s, u"{ at 14"_s, u"} at 23"_s}));

    // A line the script leaves unfinished marks its bracket alone.
    cursor.insertText(u" ("_s);
    QCOMPARE(int(editor.Brackets().outcome), int(BracketMatch::Outcome::Unmatched));
    QCOMPARE(editor.extraSelections().size(), 2);
  }

  void lineNumbersAreOnByDefaultAndFollowTheMenu() {
    MainWindow form;
    CodeEditor& editor = *form.WorkArea()->Editor();
    // The object names are used as they stand to find the menu item and its menu.
    QAction* item = form.findChild<QAction*>(u"LineNumbers1"_s);
    QVERIFY(item && item->isCheckable() && item->isChecked());
    QCOMPARE(item->parent(), form.findChild<QMenu*>(u"N10"_s));
    form.show();
    QVERIFY(editor.LineNumberArea()->isVisible());
    const int width = editor.LineNumberArea()->width();
    QVERIFY(width > 0);
    // The viewport begins just right of the number area.
    QCOMPARE(editor.viewport()->geometry().left(), editor.contentsRect().left() + width);

    editor.setPlainText(Lines(100000, u"%1"_s));  // six digits need more room
    QVERIFY(editor.LineNumberArea()->width() > width);

    // Triggering the checkable item unchecks it, hides the area and gives the viewport its left
    // margin back.
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!editor.LineNumberArea()->isVisible());
    QCOMPARE(editor.viewport()->geometry().left(), editor.contentsRect().left());
    // The window's setter checks the menu item again as well as showing the area.
    form.SetLineNumbersVisible(true);
    QVERIFY(item->isChecked() && editor.LineNumberArea()->isVisible());
  }

  void rtfIsNotColouredButNewAndPlainFilesAre() {
    MainWindow form;
    CodeEditor& editor = *form.WorkArea()->Editor();
    QVERIFY(editor.Highlighting());
    // Opening an RTF document turns highlighting off.
    QVERIFY(form.Session()->OpenScript(QStringLiteral(VESTREL_TEST_DATA "/formatted.rtf")));
    QVERIFY(!editor.Highlighting());
    form.show();
    editor.viewport()->repaint();
    // After a repaint, no line carries any formats.
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
      QVERIFY(block.layout()->formats().isEmpty());
    // A new script turns highlighting back on.
    form.Session()->NewScript();
    QVERIFY(editor.Highlighting());

    // The RTF file is opened again, so the plain file after it must turn highlighting on by
    // itself.
    QVERIFY(form.Session()->OpenScript(QStringLiteral(VESTREL_TEST_DATA "/formatted.rtf")));
    QVERIFY(dir_.isValid());
    const QString plain = dir_.filePath(u"plain.gml"_s);
    WriteAll(plain, "if (x) exit;\r\n");
    QVERIFY(form.Session()->OpenScript(plain));
    QVERIFY(editor.Highlighting());
  }

  void colouredScriptSavesEveryByteUnchanged() {
    QByteArray bytes;
    // Every byte value except CR and LF, with a CRLF after each 32nd value, so the first line
    // holds 30 bytes and the others 32.
    for (int b = 0; b < 256; ++b) {
      if (b != '\r' && b != '\n') bytes += char(b);
      if (b % 32 == 31) bytes += "\r\n";
    }
    // The last lines add a string holding comment marks and high bytes, a line comment, a block
    // comment and a hex number.
    bytes += "if (x) { s = \"/*\xc0\"; } // \xff\r\n/* \x98 */ $FF\r\n";
    const QString in = dir_.filePath(u"in.gml"_s);
    const QString out = dir_.filePath(u"out.gml"_s);
    WriteAll(in, bytes);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Session()->OpenScript(in));
    QVERIFY(form.WorkArea()->Editor()->Highlighting());
    form.Editor()->viewport()->repaint();
    // The last block is empty after the final CRLF, so the one before it is the last text line,
    // and it must be coloured before saving.
    QVERIFY(!form.Editor()->document()->lastBlock().previous().layout()->formats().isEmpty());
    QVERIFY(form.Session()->SaveScript(out));
    // The saved file must match the bytes written, byte for byte.
    QCOMPARE(ReadAll(out), bytes);
  }

 private:
  // A temporary directory for the test object's files, removed with the object; tests write their
  // scripts into it.
  QTemporaryDir dir_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::HighlightTest)
#include "test_highlight.moc"
