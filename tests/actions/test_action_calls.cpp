// Every call in the GML that the palette's actions write names a function of
// the dictionary of the active Game Maker version and passes it a number of
// arguments that function takes. All 124 actions run through the real dialog
// with its initial values, with every item of each list row and with each of
// its checkboxes ticked.

#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>

#include "dictionary/CallSignature.h"
#include "editor/ActiveGameMaker.h"
#include "gml/GmlLexer.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(vestrel::GameMakerVersion)

namespace vestrel {
namespace {

// GML passes at most this many arguments to a function.
constexpr int kMostArguments = 16;

struct Call {
  QString name;
  int arguments = 0;  // -1 when the list is never closed
};

bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNameChar(QChar c) { return IsNameStart(c) || c.isDigit(); }

// The script as GML code alone, so that nothing in a string, a comment or a
// "#define" line is taken for a call or an argument: a string becomes zeros,
// still a value, the others spaces.
QString CodeOnly(const QString& script) {
  QStringList lines = script.split(u'\n');
  LineState state = LineState::Code;
  for (QString& line : lines) {
    std::vector<Token> stretches;
    state = NonCodeStretches(line, state, &stretches);
    for (const Token& stretch : stretches) {
      const QChar fill = stretch.kind == TokenKind::String ? u'0' : u' ';
      line.replace(stretch.start, stretch.length, QString(stretch.length, fill));
    }
  }
  return lines.join(u'\n');
}

// The calls of `script`, outer ones before those in their arguments. A name
// followed by "(" is a call unless it is a keyword (if, with, repeat ...) or
// a member (after "."); its arguments are the commas outside nested brackets,
// plus one, or none for an empty list.
std::vector<Call> CallsIn(const QString& script) {
  const QString code = CodeOnly(script);
  std::vector<Call> calls;
  for (qsizetype i = 0; i < code.size();) {
    if (!IsNameStart(code[i]) || (i > 0 && (IsNameChar(code[i - 1]) || code[i - 1] == u'.'))) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < code.size() && IsNameChar(code[end])) ++end;
    const QString name = code.sliced(i, end - i);
    qsizetype open = end;
    while (open < code.size() && code[open] == u' ') ++open;
    i = end;
    if (open == code.size() || code[open] != u'(' ||
        NameKind(name, ActiveVersion()) == TokenKind::Keyword)
      continue;
    int depth = 0;
    int commas = 0;
    bool empty = true;
    qsizetype j = open + 1;
    for (; j < code.size(); ++j) {
      const QChar c = code[j];
      if (c == u'(' || c == u'[') ++depth;
      if ((c == u')' || c == u']') && depth-- == 0) break;
      if (c == u',' && depth == 0) ++commas;
      if (!c.isSpace()) empty = false;
    }
    calls.push_back({name, j == code.size() ? -1 : empty ? 0 : commas + 1});
  }
  return calls;
}

// How many arguments a function entry takes: its parameters, or, when its
// list ends in "...", at least those before the first numbered one (x1,
// arg0, arg1type) and at least one, up to GML's limit.
std::pair<int, int> ArgumentsTaken(const DictionaryEntry& entry) {
  const std::vector<std::string_view> parameters = entry.Parameters();
  if (parameters.empty()) return {0, 0};
  const int count = int(parameters.size());
  if (parameters.back() != "...") return {count, count};
  int fixed = 0;
  while (fixed < count - 1 && !QString(QLatin1StringView(parameters[std::size_t(fixed)]))
                                   .contains(QRegularExpression(u"[0-9]"_s)))
    ++fixed;
  return {std::max(1, fixed), kMostArguments};
}

// What is wrong with the calls of `script` in the active version; empty
// when nothing is. Calls of names in `scripts` are the game's own scripts.
QStringList Faults(const QString& script, const QStringList& scripts) {
  QStringList faults;
  for (const Call& call : CallsIn(script)) {
    if (scripts.contains(call.name)) continue;
    if (call.arguments < 0) {
      faults << call.name + u": the argument list is never closed"_s;
      continue;
    }
    const DictionaryEntry* entry = FindFunctionEntry(call.name, ActiveVersion());
    if (!entry) {
      faults << call.name + u": no such function"_s;
      continue;
    }
    const auto [least, most] = ArgumentsTaken(*entry);
    if (call.arguments < least || call.arguments > most) {
      faults << u"%1: %2 arguments, %3 takes %4 to %5"_s.arg(call.name)
                    .arg(call.arguments)
                    .arg(QLatin1StringView(entry->text))
                    .arg(least)
                    .arg(most);
    }
  }
  return faults;
}

// An edit that opens empty gets a name of its own, so that the call it goes
// into has all its arguments; a name that is called stands for a script of
// the game.
QString Placeholder(int row) { return u"field%1"_s.arg(row); }

// The inputs each action is run with: its dialog as it opens, each item of
// each list row, each checkbox ticked.
std::vector<Input> Variants(const Action& action) {
  Input initial;
  for (const Row& row : action.rows) {
    while (initial.edits.size() < row.number) initial.edits << QString();
    if (row.kind == Row::Kind::Edit && row.text.isEmpty())
      initial.edits[row.number - 1] = Placeholder(row.number);
  }
  std::vector<Input> variants = {initial};
  for (const Row& row : action.rows) {
    if (row.kind != Row::Kind::List) continue;
    for (int item = 0; item < row.items.size(); ++item) {
      Input input = initial;
      input.lists[row.number] = item;
      variants.push_back(input);
    }
  }
  if (Has(action.checks, Checks::Not)) {
    Input input = initial;
    input.not_checked = true;
    variants.push_back(input);
  }
  if (Has(action.checks, Checks::Relative)) {
    Input input = initial;
    input.relative_checked = !Has(action.checks, Checks::RelativeChecked);
    variants.push_back(input);
  }
  return variants;
}

// Actions whose GML a version does not accept, and which stay as they are
// until it is decided what they should write instead.
const std::map<GameMakerVersion, QStringList> kKnownExceptions = {
    {GameMakerVersion::Gm7, {}},
    {GameMakerVersion::Gm81, {}},
};

}  // namespace

class ActionCallsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7); }

  // The reading of calls itself, on the cases that could fool it.
  void callsAreReadAsGml_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("calls");  // name/arguments
    QTest::newRow("nested") << u"draw_text(x, y, string(max(a, b)));"_s
                            << QStringList{u"draw_text/3"_s, u"string/1"_s, u"max/2"_s};
    QTest::newRow("keywords, empty list")
        << u"if(not instance_exists(o)) with(o) repeat (3) game_end();"_s
        << QStringList{u"instance_exists/1"_s, u"game_end/0"_s};
    QTest::newRow("strings and comments")
        << u"show_message(\"f(a,b)\" + 'g(,)'); // h(1)\n/* k(\n) */ m(1,[2,3])"_s
        << QStringList{u"show_message/1"_s, u"m/2"_s};
    QTest::newRow("members and defines")
        << u"#define draw(x)\nother.a(1); obj.b = c (2);"_s << QStringList{u"c/1"_s};
    QTest::newRow("string arguments")
        << u"show_message(\"\"); f(\"a\",'')"_s << QStringList{u"show_message/1"_s, u"f/2"_s};
    QTest::newRow("never closed") << u"if(sqrt(4){ draw_text(x, y, \")\";"_s
                                  << QStringList{u"sqrt/1"_s, u"draw_text/-1"_s};
  }
  void callsAreReadAsGml() {
    QFETCH(QString, script);
    QFETCH(QStringList, calls);
    QStringList found;
    for (const Call& call : CallsIn(script)) found << u"%1/%2"_s.arg(call.name).arg(call.arguments);
    QCOMPARE(found, calls);
  }

  void argumentRanges_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("none") << u"game_end()"_s << 0 << 0;
    QTest::newRow("fixed") << u"draw_text(x,y,string)"_s << 3 << 3;
    QTest::newRow("unnamed first")
        << u"highscore_show_ext(,back,border,col1,col2,name,size)"_s << 7 << 7;
    QTest::newRow("examples only") << u"choose(x1,x2,x3,...)"_s << 1 << kMostArguments;
    QTest::newRow("fixed, then examples")
        << u"external_define(dll,name,calltype,restype,argnumb,arg1type,arg2type,...)"_s << 5
        << kMostArguments;
  }
  void argumentRanges() {
    QFETCH(QString, entry);
    QFETCH(int, least);
    QFETCH(int, most);
    const QByteArray latin1 = entry.toLatin1();
    QCOMPARE(ArgumentsTaken(ReadEntry(std::string_view(latin1.constData(), latin1.size()))),
             std::make_pair(least, most));
  }

  void everyActionWritesCallsTheVersionAccepts_data() {
    QTest::addColumn<GameMakerVersion>("version");
    QTest::newRow("Game Maker 7") << GameMakerVersion::Gm7;
    QTest::newRow("Game Maker 8.1") << GameMakerVersion::Gm81;
  }
  void everyActionWritesCallsTheVersionAccepts() {
    QFETCH(GameMakerVersion, version);
    ActiveGameMaker::Instance().SetVersion(version);
    const QStringList scripts = {Placeholder(1), Placeholder(2), Placeholder(3),
                                 Placeholder(4), Placeholder(5), Placeholder(6)};
    QStringList faulty;
    QStringList report;
    for (const Action& action : AllActions(ActiveVersion())) {
      std::set<QString> faults;
      for (const Input& input : Variants(action)) {
        const QString script = harness::Run(action.id, input);
        for (const QString& fault : Faults(script, scripts)) faults.insert(fault);
      }
      if (faults.empty()) continue;
      faulty << action.id;
      for (const QString& fault : faults) report << action.id + u": "_s + fault;
    }
    if (faulty != kKnownExceptions.at(version)) qInfo().noquote() << report.join(u'\n');
    QCOMPARE(faulty, kKnownExceptions.at(version));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::ActionCallsTest)
#include "test_action_calls.moc"
