// The GML checker: what Game Maker 7 and 8 accept and refuse, where each
// mistake is reported, and the real scripts of the corpus, which all compile.

#include <QDir>
#include <QFile>
#include <QTest>

#include "files/ScriptFile.h"
#include "gml/Checker.h"
#include "gml/GmlScanner.h"
#include "gml/Messages.h"
#include "i18n/Language.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using gml::CheckGml;
using gml::Diagnostic;
using gml::Severity;

const QString kCorpus = QStringLiteral(VESTREL_CORPUS);

// "3:5 error: text" for each problem, to compare whole results at once.
QStringList Described(const std::vector<Diagnostic>& diagnostics) {
  QStringList out;
  for (const Diagnostic& d : diagnostics) {
    out << u"%1:%2 %3: %4"_s.arg(d.line).arg(d.column).arg(
        d.severity == Severity::kError ? u"error"_s : u"warning"_s, gml::MessageText(d));
  }
  return out;
}

// The corpus scripts with the version each was written for: the gmlscripts
// collection is of Game Maker 7's time, the rest of Game Maker 8's.
struct CorpusScript {
  QString name;
  QString text;
  GameMakerVersion version;
};

QString ReadCorpusScript(const QString& path);

std::vector<CorpusScript> Corpus() {
  std::vector<CorpusScript> scripts;
  const QDir corpus(kCorpus);
  for (const QString& file : corpus.entryList({u"*.gml"_s}, QDir::Files)) {
    scripts.push_back(
        {file, ReadCorpusScript(corpus.filePath(file)),
         file.startsWith(u"gmlscripts__"_s) ? GameMakerVersion::Gm7 : GameMakerVersion::Gm81});
  }
  return scripts;
}

QString ReadCorpusScript(const QString& path) {
  QString error;
  const std::optional<ScriptContent> content = ReadScriptFile(path, &error);
  return content ? content->text : QString();
}

}  // namespace

class CheckerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Whatever a test chose, the next one starts in Russian.
  void cleanup() { ActiveLanguage::Instance().SetChoice(Language::Russian); }

  // What Game Maker 8 accepts: one snippet a row, each clean.
  void validGmlIsClean_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("no semicolons") << u"a = 1 b = 2\nc = 3"_s;
    QTest::newRow("runs of semicolons") << u"a = 1;;; ; b = 2;"_s;
    QTest::newRow("begin end") << u"if a begin b = 1 end else begin b = 2 end"_s;
    QTest::newRow("mixed braces") << u"{ a = 1 end begin b = 2 }"_s;
    QTest::newRow("if then else") << u"if a = 1 then b = 2 else b = 3"_s;
    QTest::newRow("while do, with do")
        << u"while (a < 3) do a += 1 with obj_wall do solid = true"_s;
    QTest::newRow("do until") << u"do { a -= 1 } until a <= 0"_s;
    QTest::newRow("repeat") << u"repeat (3) instance_create(x, y, obj_ball)"_s;
    QTest::newRow("for") << u"for (i = 0; i < 10; i += 1) a[i] = i"_s;
    QTest::newRow("switch") << u"switch (a) { case 1: case 2: b = 1; break; default: b = 0 }"_s;
    QTest::newRow("flow") << u"if a exit; while 1 { if b break else continue } return a + 1"_s;
    QTest::newRow("var, globalvar") << u"var a, b; globalvar score2; var c"_s;
    QTest::newRow("assignments") << u"a := 1 a += 1 a -= 1 a *= 2 a /= 2 a |= 1 a &= 1 a ^= 1"_s;
    QTest::newRow("operators")
        << u"a = (b <> c) and not d or e xor f && g || h ^^ !i\n"
           "a = b div 2 mod 3 + c * d / e - f << 1 >> 2 | 3 & 4 ^ 5 + ~g - -h"_s;
    QTest::newRow("numbers, strings")
        << u"a = $FF + 0.5 + .5 + 12; s = \"it's\" + 'say \"hi\"' + \"two\nlines\""_s;
    QTest::newRow("comments") << u"a = 1 // note\n/* block\n comment */ b = 2 /**/"_s;
    QTest::newRow("arrays") << u"a[1] = 2 b[1, 2] = a[1] + b[0,0]"_s;
    QTest::newRow("instances")
        << u"other.x = global.y + (id).x + obj_wall.solid + self.a[2]; global.b[1] = 0"_s;
    QTest::newRow("calls") << u"draw_sprite(sprite_index, 0, x, y) show_message(string(1))"_s;
    QTest::newRow("sixteen arguments")
        << u"my_script(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)"_s;
    QTest::newRow("open argument lists") << u"a = choose(1) + max(1, 2, 3, 4, 5) + min()"_s;
    QTest::newRow("scripts") << u"#define first\na = 1\n#define second script\nfirst()\n"_s;
    QTest::newRow("a script's own name one letter from a function")
        << u"#define draw_sprit\nexit\n#define main\ndraw_sprit()"_s;
    // A block is a statement, so it may start a for as well as end it.
    QTest::newRow("for, a block first") << u"for ({var i; i = 0}; i < n; i += 1) a[i] = 0"_s;
    QTest::newRow("for, a block third") << u"for (i = 0; i < n; {i += 1; j += 2}) a[i] = j"_s;
    QTest::newRow("for, blocks first and third")
        << u"for ({i = 0; j = 0}; i < n; {i += 1; j -= 1}) {}"_s;
    QTest::newRow("for, empty blocks") << u"for ({}; true; exit) {}"_s;
    QTest::newRow("for, begin end first") << u"for (begin i = 0 end; i < 3; i += 1) a = i"_s;
    // A comma may end an argument list, and an index list.
    QTest::newRow("trailing comma in a call") << u"a = random(608,)"_s;
    QTest::newRow("trailing comma over lines")
        << u"c = make_color_rgb(\n    r,\n    g,\n    b,\n)"_s;
    QTest::newRow("trailing commas nested") << u"draw_text(x, y, string(max(a, b,)),)"_s;
    QTest::newRow("trailing comma in an index") << u"a[1,] = b[2, 3,]"_s;
  }
  void validGmlIsClean() {
    QFETCH(QString, code);
    QCOMPARE(Described(CheckGml(code, GameMakerVersion::Gm81)), QStringList());
  }

  // Each mistake gives one error, at its line and column.
  void mistakesAreFound_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("missing )") << u"a = (1 + 2\nb = 3"_s
                               << QStringList{u"1:11 error: Ожидается символ «)»"_s};
    QTest::newRow("missing ) in a call")
        << u"show_message(\"a\";"_s << QStringList{u"1:17 error: Ожидается «,» или «)»"_s};
    QTest::newRow("unexpected in expression")
        << u"a = 1 + * 2"_s << QStringList{u"1:9 error: Неожиданный символ «*» в выражении"_s};
    QTest::newRow("assignment expected")
        << u"a = 1\nb + 1"_s << QStringList{u"2:3 error: Ожидается оператор присваивания"_s};
    QTest::newRow("variable name expected")
        << u"var 1\n5 = a"_s
        << QStringList{u"1:5 error: Ожидается имя переменной"_s,
                       u"2:1 error: Ожидается имя переменной"_s};
    QTest::newRow("until expected")
        << u"do a += 1\nb = 1"_s << QStringList{u"1:10 error: Ожидается until"_s};
    QTest::newRow("until missing at the end")
        << u"do { a += 1 }"_s << QStringList{u"1:14 error: Ожидается until"_s};
    QTest::newRow("block never closed")
        << u"if a {\n  b = 1\n"_s << QStringList{u"1:6 error: Блок «{» не закрыт"_s};
    QTest::newRow("begin never closed")
        << u"begin\n  b = 1\n"_s << QStringList{u"1:1 error: Блок «begin» не закрыт"_s};
    QTest::newRow("bracket never closed")
        << u"a = (1 +\n(2"_s << QStringList{u"2:1 error: Скобка «(» не закрыта"_s};
    QTest::newRow("stray }") << u"a = 1\n}\nb = 2"_s
                             << QStringList{u"2:1 error: Неожиданный символ «}»: блок не открыт"_s};
    QTest::newRow("an index list after another")
        << u"a[1][2] = 0"_s << QStringList{u"1:5 error: Ожидается оператор присваивания"_s};
    QTest::newRow("three indices")
        << u"a[1, 2, 3] = 0"_s << QStringList{u"1:9 error: Больше двух индексов массива"_s};
    QTest::newRow("seventeen arguments") << u"f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)"_s
                                         << QStringList{u"1:42 error: Больше 16 аргументов"_s};
    QTest::newRow("too few arguments")
        << u"draw_sprite(spr, 0, x)"_s
        << QStringList{u"1:1 error: draw_sprite: нужно 4 аргумента, дано 3"_s};
    QTest::newRow("too many arguments")
        << u"a = abs(1, 2)"_s << QStringList{u"1:5 error: abs: нужно 1 аргумент, дано 2"_s};
    QTest::newRow("no argument where one is needed")
        << u"a = string()"_s << QStringList{u"1:5 error: string: нужно 1 аргумент, дано 0"_s};
    QTest::newRow("string left open")
        << u"a = \"abc\nb = 1"_s << QStringList{u"1:5 error: Строка не закрыта"_s};
    QTest::newRow("comment left open")
        << u"a = 1 /* note\nb = 1"_s << QStringList{u"1:7 error: Комментарий не закрыт"_s};
    QTest::newRow("lone surrogate before a line end")
        << u"a = 1 "_s + QChar(0xD800) + u"\nb + 1"_s
        << QStringList{u"1:7 error: Неожиданный символ «"_s + QChar(0xD800) + u"»"_s,
                       u"2:3 error: Ожидается оператор присваивания"_s};
    QTest::newRow("var with a value")
        << u"var a = 1"_s
        << QStringList{u"1:7 error: Неожиданный символ «=»: var и globalvar не задают значение"_s};
    QTest::newRow("several mistakes, one error each")
        << u"a = (1\nb = 2 + * 3\nd = )"_s
        << QStringList{u"1:7 error: Ожидается символ «)»"_s,
                       u"2:9 error: Неожиданный символ «*» в выражении"_s,
                       u"3:5 error: Неожиданный символ «)» в выражении"_s};
    QTest::newRow("keyword out of place")
        << u"until a"_s << QStringList{u"1:1 error: Неожиданное слово «until»"_s};
    QTest::newRow("near a built-in function")
        << u"draw_sprit(spr, 0, x, y)"_s
        << QStringList{u"1:1 warning: Неизвестная функция draw_sprit — может быть, draw_sprite?"_s};
    QTest::newRow("read-only variable")
        << u"fps = 30"_s
        << QStringList{
               u"1:1 warning: Переменная fps только для чтения: присваивание не действует"_s};
    QTest::newRow("constant")
        << u"c_red = 1"_s
        << QStringList{u"1:1 warning: c_red — константа: присвоить ей значение нельзя"_s};
    // A trailing comma adds no argument: the count is still checked.
    QTest::newRow("trailing comma, one argument short")
        << u"c = make_color_rgb(r, g,)"_s
        << QStringList{u"1:5 error: make_color_rgb: нужно 3 аргумента, дано 2"_s};
    QTest::newRow("a comma alone is no argument list")
        << u"a = random(,)"_s << QStringList{u"1:12 error: Неожиданный символ «,» в выражении"_s};
    QTest::newRow("a script's mistakes stay in it")
        << u"#define one\na = (\n#define two\nb = 1"_s
        << QStringList{u"2:5 error: Скобка «(» не закрыта"_s};
  }
  void mistakesAreFound() {
    QFETCH(QString, code);
    QFETCH(QStringList, found);
    QCOMPARE(Described(CheckGml(code, GameMakerVersion::Gm81)), found);
  }

  // The messages are worded in the language shown when they are shown:
  // every form a whole sentence of its own, and the Russian unchanged.
  void messagesFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("russian");
    QTest::addColumn<QStringList>("english");
    QTest::newRow("four arguments")
        << u"draw_sprite(spr, 0, x)"_s
        << QStringList{u"1:1 error: draw_sprite: нужно 4 аргумента, дано 3"_s}
        << QStringList{u"1:1 error: draw_sprite: needs 4 arguments, 3 given"_s};
    QTest::newRow("one argument") << u"a = abs(1, 2)"_s
                                  << QStringList{u"1:5 error: abs: нужно 1 аргумент, дано 2"_s}
                                  << QStringList{u"1:5 error: abs: needs 1 argument, 2 given"_s};
    QTest::newRow("an optional argument")
        << u"a = disk_free(1, 2)"_s
        << QStringList{u"1:5 error: disk_free: нужно от 0 до 1 аргументов, дано 2"_s}
        << QStringList{u"1:5 error: disk_free: needs 0 to 1 arguments, 2 given"_s};
    QTest::newRow("the bracket's close said for what was unexpected")
        << u"a = (1 +\n* 2"_s
        << QStringList{u"1:9 error: Ожидается символ «)»"_s, u"2:1 error: Неожиданный символ «*»"_s}
        << QStringList{u"1:9 error: Expected “)”"_s, u"2:1 error: Unexpected symbol “*”"_s};
    QTest::newRow("a comma or close kept as said")
        << u"show_message(\"a\";"_s << QStringList{u"1:17 error: Ожидается «,» или «)»"_s}
        << QStringList{u"1:17 error: Expected “,” or “)”"_s};
    QTest::newRow("unexpected in expression")
        << u"a = 1 + * 2"_s << QStringList{u"1:9 error: Неожиданный символ «*» в выражении"_s}
        << QStringList{u"1:9 error: Unexpected symbol “*” in expression"_s};
    QTest::newRow("near a built-in function")
        << u"draw_sprit(spr, 0, x, y)"_s
        << QStringList{u"1:1 warning: Неизвестная функция draw_sprit — может быть, draw_sprite?"_s}
        << QStringList{u"1:1 warning: Unknown function draw_sprit — did you mean draw_sprite?"_s};
  }
  void messagesFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QStringList, russian);
    QFETCH(QStringList, english);
    ActiveLanguage::Instance().SetChoice(Language::English);
    QCOMPARE(Described(CheckGml(code, GameMakerVersion::Gm81)), english);
    ActiveLanguage::Instance().SetChoice(Language::Russian);
    QCOMPARE(Described(CheckGml(code, GameMakerVersion::Gm81)), russian);
  }

  // A count takes the form each language gives it: Russian has three
  // ("1 аргумент", "2 аргумента", "5 аргументов"), English two.
  void argumentCountsTakeTheirForms_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");  // -1: no limit
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("none") << 0 << 0 << u"нужно 0 аргументов"_s << u"needs 0 arguments"_s;
    QTest::newRow("one") << 1 << 1 << u"нужно 1 аргумент"_s << u"needs 1 argument"_s;
    QTest::newRow("two") << 2 << 2 << u"нужно 2 аргумента"_s << u"needs 2 arguments"_s;
    QTest::newRow("four") << 4 << 4 << u"нужно 4 аргумента"_s << u"needs 4 arguments"_s;
    QTest::newRow("five") << 5 << 5 << u"нужно 5 аргументов"_s << u"needs 5 arguments"_s;
    QTest::newRow("eleven") << 11 << 11 << u"нужно 11 аргументов"_s << u"needs 11 arguments"_s;
    QTest::newRow("twelve") << 12 << 12 << u"нужно 12 аргументов"_s << u"needs 12 arguments"_s;
    QTest::newRow("twenty-one") << 21 << 21 << u"нужно 21 аргумент"_s << u"needs 21 arguments"_s;
    QTest::newRow("twenty-two") << 22 << 22 << u"нужно 22 аргумента"_s << u"needs 22 arguments"_s;
    QTest::newRow("at least one") << 1 << -1 << u"нужно не меньше 1 аргумент"_s
                                  << u"needs at least 1 argument"_s;
    QTest::newRow("at least three")
        << 3 << -1 << u"нужно не меньше 3 аргумента"_s << u"needs at least 3 arguments"_s;
    QTest::newRow("at least five")
        << 5 << -1 << u"нужно не меньше 5 аргументов"_s << u"needs at least 5 arguments"_s;
    QTest::newRow("a range") << 1 << 2 << u"нужно от 1 до 2 аргументов"_s
                             << u"needs 1 to 2 arguments"_s;
  }
  void argumentCountsTakeTheirForms() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    Diagnostic call;
    call.message = gml::Message::kArgumentCount;
    call.words = {u"f"_s};
    call.numbers = {min, max, 7};
    QCOMPARE(gml::MessageText(call), u"f: %1, дано 7"_s.arg(russian));
    ActiveLanguage::Instance().SetChoice(Language::English);
    QCOMPARE(gml::MessageText(call), u"f: %1, 7 given"_s.arg(english));
  }

  void summaryFollowsTheLanguage() {
    const QString code = u"fps = 30\ndraw_sprite(spr, 0, x)"_s;
    ActiveLanguage::Instance().SetChoice(Language::English);
    QCOMPARE(gml::Summary(CheckGml(code, GameMakerVersion::Gm81)),
             u"Errors: 1, warnings: 1 — line 2: draw_sprite: needs 4 arguments, 3 given"_s);
    ActiveLanguage::Instance().SetChoice(Language::Russian);
    QCOMPARE(gml::Summary(CheckGml(code, GameMakerVersion::Gm81)),
             u"Ошибок: 1, предупреждений: 1 — строка 2: draw_sprite: нужно 4 аргумента, дано 3"_s);
  }

  // The function lists of the two versions differ.
  void argumentsFollowTheVersion() {
    const QString call = u"s = sprite_create_from_screen(0, 0, 8, 8, 0, 0, 0, 0, 0, 0)"_s;
    QCOMPARE(Described(CheckGml(call, GameMakerVersion::Gm7)), QStringList());
    QCOMPARE(Described(CheckGml(call, GameMakerVersion::Gm81)),
             QStringList{u"1:5 error: sprite_create_from_screen: нужно 8 аргументов, дано 10"_s});
    // A function of Game Maker 8 called under 7 is named as such, not taken
    // for a misspelt look-alike (random); under 8.1 it is a plain call.
    QCOMPARE(Described(CheckGml(u"n = irandom(5)"_s, GameMakerVersion::Gm7)),
             QStringList{u"1:5 warning: irandom есть только в Game Maker 8 — выбрана версия 7"_s});
    QCOMPARE(Described(CheckGml(u"n = irandom(5)"_s, GameMakerVersion::Gm81)), QStringList());
  }

  // No input exhausts the stack or takes long.
  // With the game's names, a call resolves to one of its scripts, a built-in
  // or an extension's function (given as many arguments as its package
  // declares), or is an error as Game Maker gives it; a package whose
  // functions are unknown makes it a warning that says why.
  void gameNamesResolveCalls_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unlisted_package");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("the game's script") << u"scr_move(1, 2)"_s << false << QStringList();
    QTest::newRow("a script of the file")
        << u"#define a\nb()\n#define b\na()"_s << false << QStringList();
    QTest::newRow("an extension's function") << u"ext_call()"_s << false << QStringList();
    QTest::newRow("an extension's functions, as many arguments as declared")
        << u"ext_two(1, 2); ext_any(); ext_any(1, 2, 3); scr_ext(1)"_s << false << QStringList();
    QTest::newRow("an extension's function, another number of arguments")
        << u"ext_two(1);\nx = ext_call(1)"_s << true
        << QStringList{u"1:1 error: ext_two: нужно 2 аргумента, дано 1"_s,
                       u"2:5 error: ext_call: нужно 0 аргументов, дано 1"_s};
    QTest::newRow("unknown") << u"scr_mvoe(1)"_s << false
                             << QStringList{
                                    u"1:1 error: Неизвестная функция или скрипт: scr_mvoe"_s};
    QTest::newRow("an object called")
        << u"obj_player()"_s << true
        << QStringList{u"1:1 error: Неизвестная функция или скрипт: obj_player"_s};
    QTest::newRow("unknown, a package unlisted")
        << u"x = dll_open(1)"_s << true
        << QStringList{
               u"1:5 warning: Неизвестная функция или скрипт: dll_open — если она из "
               u"расширения, Vestrel её не знает: функций расширений Pack он не нашёл"_s};
    QTest::newRow("a resource assigned to")
        << u"spr_hero = 3"_s << false
        << QStringList{u"1:1 error: spr_hero — имя ресурса игры: присвоить ему значение нельзя"_s};
    QTest::newRow("a constant of the game assigned to")
        << u"MAX_HP = 3"_s << false
        << QStringList{u"1:1 warning: MAX_HP — константа: присвоить ей значение нельзя"_s};
    QTest::newRow("resources used as values")
        << u"instance_create(0, 0, obj_player); s = spr_hero"_s << false << QStringList();
  }
  void gameNamesResolveCalls() {
    QFETCH(QString, code);
    QFETCH(bool, unlisted_package);
    QFETCH(QStringList, found);
    GameNames game;
    game.resources = {{u"scr_move"_s, ResourceKind::Script},
                      {u"scr_ext"_s, ResourceKind::Script},
                      {u"obj_player"_s, ResourceKind::Object},
                      {u"spr_hero"_s, ResourceKind::Sprite}};
    game.constants = {{u"MAX_HP"_s, u"100"_s}};
    // A script of the game's takes the place of a package's function.
    game.extension_functions = {
        {u"ext_call"_s, 0}, {u"ext_two"_s, 2}, {u"ext_any"_s, -1}, {u"scr_ext"_s, 3}};
    if (unlisted_package) game.unlisted_extensions = {u"Pack"_s};
    QCOMPARE(Described(CheckGml(code, GameMakerVersion::Gm81, &game)), found);
    // Without the game's names none of it is known, and nothing is said.
    for (const QString& problem : Described(CheckGml(code, GameMakerVersion::Gm81)))
      QVERIFY2(!problem.contains(u"скрипт"_s) && !problem.contains(u"ресурс"_s),
               qPrintable(problem));
  }

  void deepNestingIsAnError() {
    const QString deep = u"a = "_s + QString(200000, u'(') + u"1"_s + QString(200000, u')');
    const std::vector<Diagnostic> found = CheckGml(deep, GameMakerVersion::Gm81);
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(gml::MessageText(found[0]), u"Слишком глубокая вложенность"_s);
    const QString blocks = QString(200000, u'{') + QString(200000, u'}');
    QCOMPARE(CheckGml(blocks, GameMakerVersion::Gm81).size(), size_t(1));
  }

  void corpusScriptsAreClean() {
    const std::vector<CorpusScript> corpus = Corpus();
    if (corpus.empty()) QSKIP("the corpus of real scripts is not there");
    QStringList problems;
    for (const CorpusScript& script : corpus) {
      QVERIFY2(!script.text.isEmpty(), qPrintable(script.name));
      for (const QString& problem : Described(CheckGml(script.text, script.version)))
        problems << script.name + u":"_s + problem;
    }
    for (const QString& problem : problems) qInfo("%s", qPrintable(problem));
    QCOMPARE(problems.size(), 0);
  }

  // A closing bracket of real code taken out, or a stray one put in, is
  // caught: every tenth bracket of every corpus script. Where the brackets
  // concerned are on one line, the error is on that line; where a stray one
  // closes a call or condition spread over several lines early, what follows
  // may still read as an expression, and the mistake shows only lines later,
  // as in Game Maker.
  void brokenBracketsAreCaughtOnTheirLine() {
    const std::vector<CorpusScript> corpus = Corpus();
    if (corpus.empty()) QSKIP("the corpus of real scripts is not there");
    QStringList missed;
    int tried = 0;
    for (const CorpusScript& script : corpus) {
      gml::Scanner scanner(script.text);
      int seen = 0;
      std::vector<int> open_lines;
      for (gml::Token token = scanner.Next(); token.type != gml::TokenType::kEnd;
           token = scanner.Next()) {
        if (token.type != gml::TokenType::kSymbol) continue;
        if (token.sym == gml::Sym::kLParen || token.sym == gml::Sym::kLBracket)
          open_lines.push_back(token.line);
        if (token.sym != gml::Sym::kRParen && token.sym != gml::Sym::kRBracket) continue;
        const int open_line = open_lines.empty() ? 0 : open_lines.back();
        if (!open_lines.empty()) open_lines.pop_back();
        // The bracket that a doubled close would close.
        const int outer_line = open_lines.empty() ? token.line : open_lines.back();
        if (++seen % 10 != 0) continue;
        for (const bool removed : {true, false}) {
          QString broken = script.text;
          if (removed)
            broken.remove(token.position, 1);
          else
            broken.insert(token.position, script.text[token.position]);
          const std::vector<Diagnostic> found = CheckGml(broken, script.version);
          const auto error = std::find_if(found.begin(), found.end(), [](const Diagnostic& d) {
            return d.severity == Severity::kError;
          });
          ++tried;
          const bool one_line = open_line == token.line && (removed || outer_line == token.line);
          if (error == found.end() || (one_line && error->line != token.line)) {
            missed << u"%1:%2 %3: %4"_s.arg(script.name)
                          .arg(token.line)
                          .arg(removed ? u"removed"_s : u"doubled"_s,
                               error == found.end() ? u"nothing found"_s
                                                    : Described({*error}).constFirst());
          }
        }
      }
    }
    for (const QString& miss : missed) qInfo("%s", qPrintable(miss));
    qInfo("%d broken scripts, %lld not caught on the line", tried, qlonglong(missed.size()));
    QCOMPARE(missed.size(), 0);
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::CheckerTest)
#include "test_checker.moc"
