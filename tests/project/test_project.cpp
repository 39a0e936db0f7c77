// Reading a game's project for its names: the zlib unpacker, Game Maker 6, 7,
// 8.0 and 8.1 project files, Game Maker 8.2 project folders, split project
// folders, extension package descriptions, finding the project above a
// script, and the signatures of its scripts.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <map>

#include "files/ScriptFile.h"
#include "gml/ScriptSignature.h"
#include "project/BinaryProject.h"
#include "project/Extensions.h"
#include "project/FolderProject.h"
#include "project/Inflate.h"
#include "project/SplitProject.h"
#include "tests/support/ExtensionWriter.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/ProjectWriter.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Path of the folder of real scripts, set at build time through the VESTREL_CORPUS macro;
// scriptSignaturesOfRealScripts skips itself when its files are not found there.
const QString kCorpus = QStringLiteral(VESTREL_CORPUS);

// qCompress puts a four-byte big-endian length of the unpacked data before the zlib stream.
// Dropping those four bytes leaves the plain stream, with its header and Adler-32 trailer, which
// is what Inflate takes.
QByteArray Zlib(const QByteArray& data, int level) { return qCompress(data, level).mid(4); }

// A list of resources as a split project keeps it: names, and groups marked.
QByteArray ResourceList(const QStringList& entries) {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<resources>\n";
  for (const QString& entry : entries) {
    // A leading plus marks a group. "+Maps" becomes name="Maps" type="GROUP", while "game_init"
    // stays a RESOURCE. "+.." gives a group whose name is literally "..".
    const bool group = entry.startsWith(u'+');
    xml += "  <resource name=\"" + entry.mid(group ? 1 : 0).toUtf8() + "\" type=\"" +
           (group ? "GROUP" : "RESOURCE") + "\"/>\n";
  }
  return xml + "</resources>\n";
}

// Keeps the project's own order of resources, so the comparisons that use it also check the order
// in which the reader listed them.
QStringList Names(const GameProject& project, ResourceKind kind) {
  QStringList names;
  for (const GameProject::Resource& r : project.resources)
    if (r.kind == kind) names << r.name;
  return names;
}

}  // namespace

class ProjectTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Whatever zlib packs, at any level (stored, fixed and dynamic blocks),
  // comes back whole, or as far as the limit asks.
  void inflateUnpacksWhatZlibPacks() {
    // Seeded random bytes barely compress and the repeated line compresses well, so the three
    // inputs, the one-byte "a" included, reach Inflate as differently shaped streams. Seed 7 makes
    // every run see the same bytes.
    QByteArray random(70000, '\0');
    QRandomGenerator generator(7);
    for (char& c : random) c = char(generator.bounded(256));
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
      text += "draw_sprite(spr_player, " + QByteArray::number(i) + ");\n";
    for (const QByteArray& data : {QByteArray("a"), random, text}) {
      for (const int level : {0, 1, 6, 9}) {
        const QByteArray packed = Zlib(data, level);
        // A limit ten bytes above the input's size leaves room, so the whole input must come back
        // unchanged at each level.
        QCOMPARE(Inflate(packed, data.size() + 10), data);
        // A limit of 5 must stop after five bytes. For "a", left(5) is just "a", so a short input
        // under a larger limit is returned whole.
        QCOMPARE(Inflate(packed, 5), data.left(5));
      }
    }
    // A bomb costs no more than the limit.
    QCOMPARE(Inflate(Zlib(QByteArray(50'000'000, 'x'), 9), 100)->size(), 100);
  }

  void inflateRefusesDamage() {
    // Five thousand repeated bytes plus a tail pack into a short stream. Keeping only its first
    // half loses the Adler-32 trailer at the least, so the stream cannot be complete.
    const QByteArray packed = Zlib(QByteArray(5000, 'q') + "tail", 9);
    QVERIFY(!Inflate(packed.left(packed.size() / 2), 1 << 20));  // cut short
    QVERIFY(!Inflate(QByteArray("not zlib at all"), 100));
    QByteArray wrong_method = packed;
    // In the first zlib byte the low four bits name the compression method, and deflate is 8. 0x79
    // sets them to 9, which must be refused.
    wrong_method[0] = 0x79;
    QVERIFY(!Inflate(wrong_method, 100));
    // Every flipped byte either still unpacks or is refused; none crashes.
    for (qsizetype i = 2; i < packed.size(); ++i) {
      QByteArray flipped = packed;
      flipped[i] = char(flipped[i] ^ 0x5A);
      (void)Inflate(flipped, 1 << 20);
    }
  }

  // Each row gives the format number ProjectWriter stamps and the seed it uses for Game Maker 7's
  // scrambling. Only the 701 rows set a seed other than zero.
  void binaryProjectsGiveTheirNames_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("seed");  // of Game Maker 7's obfuscation
    QTest::newRow("Game Maker 6") << 600 << 0;
    QTest::newRow("Game Maker 7") << 701 << 20001;
    // Seed 248 swaps nothing: only each byte's place is added.
    QTest::newRow("Game Maker 7, table unchanged") << 701 << 248;
    QTest::newRow("Game Maker 8.0") << 800 << 0;
    QTest::newRow("Game Maker 8.1") << 810 << 0;
  }
  void binaryProjectsGiveTheirNames() {
    QFETCH(int, version);
    QFETCH(int, seed);
    testing::ProjectWriter writer(version);
    writer.seed = seed;
    writer.constants = {{u"MAX_HP"_s, u"100"_s}, {u"ИМЯ"_s, u"\"Вася\""_s}};
    // Each resource gives a kind number, name, script code, raw data and an optional fifth field.
    // The checks below tie 0 to sounds, 1 to sprites, 4 to scripts, 7 to objects and 8 to rooms.
    // The 200000-byte sprite must be stepped over whole, and "deleted", with the fifth field
    // false, must appear in no list.
    writer.resources = {{1, u"spr_player"_s, {}, QByteArray(200000, '\x7f')},
                        {0, u"snd_jump"_s, {}, QByteArray(50, 's')},
                        {4, u"scr_move"_s, u"///scr_move(dx, dy)\nx += argument0;"_s, {}},
                        {4, u"deleted"_s, {}, {}, false},
                        {4, u"scr_полёт"_s, u"y -= 1; // вверх"_s, {}},
                        {7, u"obj_player"_s, {}, QByteArray(30, 'o')},
                        {8, u"rm_start"_s, {}, {}}};
    writer.packages = {u"GM Windows Dialogs"_s};
    // The name comes from the path: "Platformer" from "/games/Platformer.gmk". The bytes come from
    // the writer, not from that path.
    const ProjectRead read = ReadBinaryProject(writer.Write(), u"/games/Platformer.gmk"_s);
    QVERIFY2(read.ok, qPrintable(read.error));
    const GameProject& project = read.project;
    QCOMPARE(project.name, u"Platformer"_s);
    // Maps each written format number to its Form. forms.at throws on a number missing here, so a
    // new data row needs an entry in this map too.
    const std::map<int, GameProject::Form> forms = {{600, GameProject::Form::kGm6},
                                                    {701, GameProject::Form::kGmk7},
                                                    {800, GameProject::Form::kGmk8},
                                                    {810, GameProject::Form::kGm81}};
    QCOMPARE(project.form, forms.at(version));
    QCOMPARE(project.constants.size(), std::size_t(2));
    QCOMPARE(project.constants[1].name, u"ИМЯ"_s);  // code page 1251 before 8.1, UTF-8 since
    QCOMPARE(project.constants[1].value, u"\"Вася\""_s);
    QCOMPARE(Names(project, ResourceKind::Sprite), QStringList{u"spr_player"_s});
    QCOMPARE(Names(project, ResourceKind::Sound), QStringList{u"snd_jump"_s});
    // Only the two scripts that are present are listed, in written order, with the Cyrillic name
    // intact.
    QCOMPARE(Names(project, ResourceKind::Script), (QStringList{u"scr_move"_s, u"scr_полёт"_s}));
    QCOMPARE(Names(project, ResourceKind::Object), QStringList{u"obj_player"_s});
    QCOMPARE(Names(project, ResourceKind::Room), QStringList{u"rm_start"_s});
    QCOMPARE(project.scripts.size(), std::size_t(2));
    QCOMPARE(project.scripts[0].code, u"///scr_move(dx, dy)\nx += argument0;"_s);
    QCOMPARE(project.scripts[1].code, u"y -= 1; // вверх"_s);
    // Extension packages came with Game Maker 7.
    QCOMPARE(project.extensions,
             version == 600 ? QStringList() : QStringList{u"GM Windows Dialogs"_s});
    // The tree, read from the file's end only when every resource before it
    // was walked to its last byte: nine groups of resources, each first
    // resource in a subgroup.
    QCOMPARE(project.tree.size(), std::size_t(9));
    // Index 4 of the nine top groups holds the scripts, matching kind 4 in the writer. Its first
    // child is a group holding scr_move, and its second is scr_полёт standing alone.
    const ProjectTreeNode& scripts = project.tree[4];
    QCOMPARE(scripts.kind, ResourceKind::Script);
    QCOMPARE(scripts.children.size(), std::size_t(2));
    QVERIFY(scripts.children[0].group);
    QCOMPARE(scripts.children[0].children[0].name, u"scr_move"_s);
    QCOMPARE(scripts.children[1].name, u"scr_полёт"_s);
  }

  // A file cut anywhere, foreign, older or newer gets one clear message; a
  // file cut only in its tree keeps its names in a tree of its own.
  void damagedOrForeignFilesAreRefused_data() {
    // Only formats 600, 701 and 800 are cut byte by byte here.
    QTest::addColumn<int>("version");
    QTest::newRow("Game Maker 6") << 600;
    QTest::newRow("Game Maker 7") << 701;
    QTest::newRow("Game Maker 8.0") << 800;
  }
  void damagedOrForeignFilesAreRefused() {
    QFETCH(int, version);
    testing::ProjectWriter writer(version);
    // One small resource of each kind 0 through 8 keeps the file short enough to be cut at every
    // length.
    writer.constants = {{u"C"_s, u"1"_s}};
    writer.resources = {{0, u"snd_a"_s, {}, "wave"},      {1, u"spr_a"_s, {}, "pixels"},
                        {2, u"bg_a"_s, {}, "tiles"},      {3, u"path_a"_s, {}, {}},
                        {4, u"scr_a"_s, u"a = 1;"_s, {}}, {5, u"font_a"_s, {}, {}},
                        {6, u"tl_a"_s, {}, "t = 1;"},     {7, u"obj_a"_s, {}, "o = 1;"},
                        {8, u"rm_a"_s, {}, "r = 1;"}};
    writer.packages = {u"Pack"_s};
    const QByteArray whole = writer.Write();
    writer.with_tree = false;
    // Written again without the tree, the file's size marks where the names end. Every cut shorter
    // than this must fail. Every cut at or past it must succeed and still report nine top groups,
    // though the tree on disk is partly or wholly gone.
    const qsizetype names_end = writer.Write().size();
    const QString damaged =
        u"Файл проекта «g.gmk» повреждён или обрезан: Vestrel не смог его прочитать."_s;
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
      const ProjectRead read = ReadBinaryProject(whole.left(cut), u"g.gmk"_s);
      QCOMPARE(read.ok, cut >= names_end);
      // Cuts under eight bytes leave the magic number and version incomplete, so their message is
      // not checked. From eight bytes on it must be the damaged-file text quoting the file's name.
      if (!read.ok && cut >= 8) QCOMPARE(read.error, damaged);
      if (read.ok) QCOMPARE(read.project.tree.size(), std::size_t(9));
    }
  }

  void foreignOlderAndNewerFilesAreNamed() {
    const auto error_of = [](const QByteArray& bytes) {
      return ReadBinaryProject(bytes, u"g.gmk"_s).error;
    };
    // Builds eight bytes, a fixed first number and then the version, both little-endian, followed
    // by the given rest. Only the version changes between the cases that use it.
    const auto header = [](qint32 version, QByteArray rest) {
      QByteArray file(8, '\0');
      qToLittleEndian<qint32>(1234321, file.data());
      qToLittleEndian<qint32>(version, file.data() + 4);
      return file + rest;
    };
    // Bytes that open like a zip archive lack the project's first number, so they are named as no
    // project at all rather than as damaged.
    QCOMPARE(error_of("PK\x03\x04 a zip"), u"«g.gmk» — не файл проекта Game Maker."_s);
    // Format 820 comes from ProjectWriter itself, one past 8.1, and gets the newer-version
    // message. 530 is called older with its number quoted, while 650, which the reader does not
    // know, reads as damaged.
    QVERIFY(error_of(testing::ProjectWriter(820).Write()).contains(u"более новой версией"_s));
    QVERIFY(error_of(header(530, QByteArray(100, '\0')))
                .contains(u"старой версией Game Maker (формат 530)"_s));
    QVERIFY(error_of(header(650, QByteArray(100, '\0'))).contains(u"повреждён"_s));
    // Game Maker 7's junk counts pointing past the file's end.
    QVERIFY(error_of(header(701, QByteArray::fromHex("ffffff7f01000000") + QByteArray(100, '\0')))
                .contains(u"повреждён"_s));
    // The oversized value now sits in the second four bytes instead of the first, so each count is
    // checked against the file on its own.
    QVERIFY(error_of(header(701, QByteArray::fromHex("0100000000000080") + QByteArray(100, '\0')))
                .contains(u"повреждён"_s));
  }

  void folderProjectsGiveTheirNames() {
    QTemporaryDir dir;
    const QString root = dir.path();
    // The .gm82 file marks the folder as a project and gives its name, "Game". Each subfolder
    // holds one kind.
    WriteAll(root + u"/Game.gm82"_s, "gm82_version=1\n");
    QDir(root).mkpath(u"scripts"_s);
    QDir(root).mkpath(u"objects"_s);
    QDir(root).mkpath(u"settings"_s);
    // index.yyd fixes which scripts exist and in what order. scr_fall is listed but never written.
    // tree.yyd nests both scripts under "+movement" by tab indent.
    WriteAll(root + u"/scripts/index.yyd"_s, "scr_jump\nscr_fall\n");
    WriteAll(root + u"/scripts/tree.yyd"_s, "+movement\n\tscr_jump\n\tscr_fall\n");
    WriteAll(root + u"/scripts/scr_jump.gml"_s, "///scr_jump(height)\nvspeed = -argument0;\n");
    // The CRLF ending must be trimmed, or the object's name would keep a carriage return.
    WriteAll(root + u"/objects/index.yyd"_s, "obj_player\r\n");
    // Each constant is a NAME=value line, and the value keeps its quotes.
    WriteAll(root + u"/settings/constants.txt"_s, "GRAVITY=0.5\nNAME=\"Игра\"\n");
    WriteAll(root + u"/settings/extensions.txt"_s, "GM Windows Dialogs\n");

    QCOMPARE(FindProjectAbove(root + u"/scripts/scr_jump.gml"_s), root + u"/Game.gm82"_s);
    // Reading the .gm82 file and reading the folder itself must give the same project.
    for (const QString& path : {root + u"/Game.gm82"_s, root}) {
      const ProjectRead read = ReadProject(path);
      QVERIFY2(read.ok, qPrintable(read.error));
      const GameProject& project = read.project;
      QCOMPARE(project.form, GameProject::Form::kGm82Folder);
      QCOMPARE(project.name, u"Game"_s);
      QCOMPARE(Names(project, ResourceKind::Script), (QStringList{u"scr_jump"_s, u"scr_fall"_s}));
      QCOMPARE(Names(project, ResourceKind::Object), QStringList{u"obj_player"_s});
      QCOMPARE(project.scripts[0].code, u"///scr_jump(height)\nvspeed = -argument0;\n"_s);
      QCOMPARE(project.scripts[0].file, root + u"/scripts/scr_jump.gml"_s);
      QCOMPARE(project.scripts[1].code, QString());  // listed, but its file is missing
      QCOMPARE(project.constants.size(), std::size_t(2));
      QCOMPARE(project.constants[1].value, u"\"Игра\""_s);
      QCOMPARE(project.extensions, QStringList{u"GM Windows Dialogs"_s});
      const ProjectTreeNode& scripts = project.tree[4];
      QCOMPARE(scripts.children.size(), std::size_t(1));
      QCOMPARE(scripts.children[0].name, u"movement"_s);
      QCOMPARE(scripts.children[0].children.size(), std::size_t(2));
      // The names carry the signatures of the scripts whose code is known.
      const GameNames names = NamesOf(project);
      // Only scr_jump has code, so only it gets a signature, taken from its "///" line. scr_fall,
      // with empty code, is left out.
      QCOMPARE(names.script_signatures.size(), 1);
      QCOMPARE(names.script_signatures.value(u"scr_jump"_s).parameters, QStringList{u"height"_s});
    }
    // A path under no project gives an empty string, not an error.
    QCOMPARE(FindProjectAbove(QDir::tempPath() + u"/no/such/script.gml"_s), QString());
  }

  // The look around a script done ahead while the program starts answers the
  // next question if it is about that script; later ones look again.
  void lookingAheadAnswersOnce() {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(u"scripts"_s);
    const QString script = root + u"/scripts/scr_jump.gml"_s;
    WriteAll(script, "x = 1;\n");
    WriteAll(root + u"/Game.gm82"_s, "gm82_version=1\n");
    // Both look-aheads run while Game.gm82 exists. Removing the file afterwards shows whether the
    // next answer is the kept one or a fresh look.
    FindProjectAboveAhead(script);
    LookForGameMaker82ProjectAhead(script);
    QVERIFY(QFile::remove(root + u"/Game.gm82"_s));
    // The first question about the script takes the kept answer found before the removal, and the
    // question after it looks again and finds nothing. InGameMaker82Project behaves the same way
    // with its own kept answer.
    QCOMPARE(FindProjectAbove(script), root + u"/Game.gm82"_s);
    QVERIFY(InGameMaker82Project(script));
    QCOMPARE(FindProjectAbove(script), QString());
    QVERIFY(!InGameMaker82Project(script));
    // A question about another path ends the answer kept.
    WriteAll(root + u"/Game.gm82"_s, "gm82_version=1\n");
    FindProjectAboveAhead(script);
    QVERIFY(QFile::remove(root + u"/Game.gm82"_s));
    // The kept answer belonged to the script, so a question about other.gml drops it. The next
    // question about the script then looks afresh and sees the file gone.
    QCOMPARE(FindProjectAbove(root + u"/other.gml"_s), QString());
    QCOMPARE(FindProjectAbove(script), QString());
  }

  void scriptSignatures_data() {
    // Parameters are joined with "|", so QString() stands for none. open is true only in the rows
    // with a trailing "...", argument_count or a computed index.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("parameters");  // joined by "|"
    QTest::addColumn<bool>("open");

    // A "///" first line names them as written, whatever the code reads.
    QTest::newRow("/// line") << u"///scr_move(dx, dy)\nx += argument0 + argument3;"_s << u"dx|dy"_s
                              << false;
    QTest::newRow("/// line with spaces and words after")
        << u"  ///  scr_move ( dx ,dy )  moves\r\n"_s << u"dx|dy"_s << false;
    // The name in the "///" line need not be the script's own, and blank lines before it are
    // skipped when the first line is chosen.
    QTest::newRow("blank lines before, another name")
        << u"\n  \n///old_name(a)\n"_s << u"a"_s << false;
    QTest::newRow("/// line with no parameters")
        << u"///scr_reset()\nx = argument0;"_s << QString() << false;
    // Brackets mark an optional parameter, which is kept with its brackets. The comma inside them
    // separates like any other.
    QTest::newRow("optional, its comma in the brackets")
        << u"/// date_format(format [,datetime])"_s << u"format|[datetime]"_s << false;
    // Nested brackets are flattened: "[pos,[val]]" gives "[pos]" and "[val]".
    QTest::newRow("nested optional")
        << u"///dslist(list,[pos,[val]])"_s << u"list|[pos]|[val]"_s << false;
    // A trailing "..." is cut from the last name and makes the list open.
    QTest::newRow("trailing ...") << u"///choose_weighted(val1,weight1,val2,weight2...)"_s
                                  << u"val1|weight1|val2|weight2"_s << true;
    QTest::newRow("... of its own") << u"///f(a, ...)"_s << u"a"_s << true;
    // With no ")" the names read up to the line's end are kept.
    QTest::newRow("unclosed list") << u"///f(a, b\n"_s << u"a|b"_s << false;
    // Any other first line: the arguments the code reads.
    QTest::newRow("/// line that is no call")
        << u"/// Moves the player (each step)\nx += argument1;"_s << u"argument0|argument1"_s
        << false;
    QTest::newRow("// line is no signature")
        << u"// f(a, b)\nx = argument0;"_s << u"argument0"_s << false;
    QTest::newRow("/// line not first")
        << u"x = argument0;\n///f(a, b)"_s << u"argument0"_s << false;
    // The highest index read fixes the count. Reading argument0 and argument2 lists argument1 as
    // well.
    QTest::newRow("the highest argumentN")
        << u"x = argument0;\ny = argument2;"_s << u"argument0|argument1|argument2"_s << false;
    // "$" marks hex, so "$1" is index 1. The highest index, argument[3], gives four parameters.
    QTest::newRow("argument[N], decimal and hex")
        << u"a = argument[3]; b = argument[ $1 ];"_s << u"argument0|argument1|argument2|argument3"_s
        << false;
    QTest::newRow("both ways") << u"x = argument1 + argument[0]"_s << u"argument0|argument1"_s
                               << false;
    // argument_count alone lists nothing but opens the list. Beside argument1 it lists up to
    // argument1 and still opens.
    QTest::newRow("argument_count")
        << u"for (i = 0; i < argument_count; i += 1) s += argument[i];"_s << QString() << true;
    QTest::newRow("argument_count beside argumentN")
        << u"if (argument_count > 1) x = argument1;"_s << u"argument0|argument1"_s << true;
    // An index that is no plain number can't be counted, so nothing is listed and the list opens.
    QTest::newRow("computed index") << u"x = argument[1 + i];"_s << QString() << true;
    // Only argument0 through argument15 count. argument16, argument[16], a leading zero and longer
    // names such as argument_relative all add nothing.
    QTest::newRow("none past argument15")
        << u"x = argument16 + argument[16] + argument01 + argument_relative;"_s << QString()
        << false;
    // Names inside line and block comments and inside double- or single-quoted strings are
    // skipped, so only the final argument0 counts.
    QTest::newRow("in comments and strings")
        << u"// argument5\n/* argument[7] */ s = \"argument3\" + 'argument_count';\n"
           u"return argument0;"_s
        << u"argument0"_s << false;
    // A string left open runs to the end of the code and hides argument2 inside it.
    QTest::newRow("an unclosed string hides the rest")
        << u"x = argument0; s = \"argument2;"_s << u"argument0"_s << false;
    QTest::newRow("none") << u"x = 1;"_s << QString() << false;
  }
  void scriptSignatures() {
    QFETCH(QString, code);
    QFETCH(QString, parameters);
    QFETCH(bool, open);
    const ScriptSignature signature = ReadScriptSignature(code);
    QCOMPARE(signature.parameters.join(u'|'), parameters);
    QCOMPARE(signature.open, open);
  }

  // Real scripts: a "///" line with no parameters over code that reads none,
  // and a "//" line over code that reads argument0 and argument_count.
  void scriptSignaturesOfRealScripts() {
    const QDir corpus(kCorpus);
    const QString palette =
        u"InnovationLeap__Super-Mario-Worker-Project-GM82__scripts__background_palette_data.gml"_s;
    const QString settings =
        u"InnovationLeap__Super-Mario-Worker-Project-GM82__scripts__ed_net_ops_send_settings.gml"_s;
    // Without the corpus the test is skipped, not failed.
    if (!corpus.exists(palette)) QSKIP("the corpus of real scripts is not there");
    // ScriptSignature{} has no parameters and is not open, which is what a "///" line with empty
    // brackets over code that reads nothing must give.
    QCOMPARE(ReadScriptSignature(QString::fromUtf8(ReadAll(corpus.filePath(palette)))),
             ScriptSignature{});
    QCOMPARE(ReadScriptSignature(QString::fromUtf8(ReadAll(corpus.filePath(settings)))),
             (ScriptSignature{{u"argument0"_s}, true}));
  }

  // A project split into XML files: the kinds' lists, groups as folders (one
  // four deep, deeper than a Game Maker 8.2 script ever is), scripts beside
  // their lists, constants and packages. A list that breaks off gives what
  // came before the break; a group whose name would lead out of its folder,
  // and an entity from outside the file, are not followed.
  void splitProjectsGiveTheirNames() {
    QTemporaryDir dir;
    // The project sits two folders under the temporary one, so "../../secret.txt" in Constants.xml
    // points at the file written beside it.
    const QString root = dir.path() + u"/Source/gg2"_s;
    QVERIFY(QDir().mkpath(root + u"/Scripts/Maps/Builder/Actions"_s));
    QVERIFY(QDir().mkpath(root + u"/Objects/Characters"_s));
    QVERIFY(QDir().mkpath(root + u"/Rooms"_s));
    WriteAll(dir.filePath(u"secret.txt"_s), "hidden words");
    // This settings file marks the folder as a project. FindProjectAbove returns it, project.path
    // is set to it, and without it the read fails.
    WriteAll(root + u"/Global Game Settings.xml"_s, "<settings><gameInfo/></settings>\n");
    WriteAll(root + u"/Constants.xml"_s,
             "<!DOCTYPE constants [<!ENTITY outside SYSTEM \"../../secret.txt\">]>\n"
             "<constants>\n  <constant name=\"VERSION\" value=\"24300\"/>\n"
             "  <constant name=\"NAME\" value=\"&quot;Игра&quot;\"/>\n"
             "  <constant name=\"LEAK\" value=\"&outside;\"/>\n</constants>\n");
    WriteAll(root + u"/Extension Packages.xml"_s,
             "<extensionPackages>\n  <package>Faucet Networking</package>\n"
             "  <package>GG2DLL</package>\n</extensionPackages>\n");
    // The scripts list holds a plain script, a group with its own folder, a group named ".." that
    // would lead out of Scripts, and a script with no .gml file.
    WriteAll(root + u"/Scripts/_resources.list.xml"_s,
             ResourceList({u"game_init"_s, u"+Maps"_s, u"+.."_s, u"scr_unwritten"_s}));
    WriteAll(root + u"/Scripts/game_init.gml"_s, "global.полёт = 1;\r\n");
    WriteAll(root + u"/Scripts/Maps/_resources.list.xml"_s,
             ResourceList({u"nextMapInRotation"_s, u"+Builder"_s}));
    WriteAll(root + u"/Scripts/Maps/nextMapInRotation.gml"_s, "return 0;");
    WriteAll(root + u"/Scripts/Maps/Builder/_resources.list.xml"_s, ResourceList({u"+Actions"_s}));
    WriteAll(root + u"/Scripts/Maps/Builder/Actions/_resources.list.xml"_s,
             ResourceList({u"addButton"_s}));
    WriteAll(root + u"/Scripts/Maps/Builder/Actions/addButton.gml"_s, "a = argument0;");
    WriteAll(root + u"/Objects/_resources.list.xml"_s, ResourceList({u"+Characters"_s}));
    WriteAll(root + u"/Objects/Characters/_resources.list.xml"_s, ResourceList({u"Character"_s}));
    // The rooms list breaks off inside its second entry, and Menu, written before the break, must
    // still be read.
    WriteAll(root + u"/Rooms/_resources.list.xml"_s,
             "<resources><resource name=\"Menu\" type=\"RESOURCE\"/><resource name=");

    const QString settings = root + u"/Global Game Settings.xml"_s;
    const QString deep_script = root + u"/Scripts/Maps/Builder/Actions/addButton.gml"_s;
    QCOMPARE(FindProjectAbove(deep_script), settings);
    // Passing the folder or its settings file must give the same project, whose path is the
    // settings file either way.
    for (const QString& path : {root, settings}) {
      const ProjectRead read = ReadProject(path);
      QVERIFY2(read.ok, qPrintable(read.error));
      const GameProject& project = read.project;
      QCOMPARE(project.form, GameProject::Form::kSplitFolder);
      QCOMPARE(project.name, u"gg2"_s);
      QCOMPARE(project.path, settings);
      // Groups are walked where they stand, depth first, so nextMapInRotation and addButton come
      // between game_init and scr_unwritten. The ".." group adds nothing.
      QCOMPARE(Names(project, ResourceKind::Script),
               (QStringList{u"game_init"_s, u"nextMapInRotation"_s, u"addButton"_s,
                            u"scr_unwritten"_s}));
      QCOMPARE(Names(project, ResourceKind::Object), QStringList{u"Character"_s});
      QCOMPARE(Names(project, ResourceKind::Room), QStringList{u"Menu"_s});
      QCOMPARE(project.scripts[0].code, u"global.полёт = 1;\r\n"_s);
      QCOMPARE(project.scripts[2].code, u"a = argument0;"_s);
      QCOMPARE(project.scripts[2].file, deep_script);
      QCOMPARE(project.scripts[3].code, QString());
      // The outside entity is not loaded: the constants end where it stands.
      QCOMPARE(project.constants.size(), std::size_t(2));
      QCOMPARE(project.constants[1].value, u"\"Игра\""_s);
      QCOMPARE(project.extensions, (QStringList{u"Faucet Networking"_s, u"GG2DLL"_s}));
      QCOMPARE(project.tree.size(), std::size_t(9));
      const ProjectTreeNode& scripts = project.tree[4];
      QCOMPARE(scripts.name, u"Scripts"_s);
      QCOMPARE(scripts.children.size(), std::size_t(4));
      // Maps is child 1 of the scripts group. Its child 1 is Builder, then Actions, then
      // addButton.
      const ProjectTreeNode& maps = scripts.children[1];
      QVERIFY(maps.group);
      QCOMPARE(maps.children[1].children[0].children[0].name, u"addButton"_s);
      // The ".." group stays in the tree as an empty group and is not walked.
      QVERIFY(scripts.children[2].group);
      QCOMPARE(scripts.children[2].children.size(), std::size_t(0));
    }
    // ProjectNameFiles lists the files a change to which alters the names. Here that is the
    // settings file, the constants and each list down to the deepest group.
    const QStringList watched = ProjectNameFiles(settings);
    QVERIFY(watched.contains(settings));
    QVERIFY(watched.contains(root + u"/Constants.xml"_s));
    QVERIFY(watched.contains(root + u"/Scripts/Maps/Builder/Actions/_resources.list.xml"_s));
    QVERIFY(watched.contains(root + u"/Objects/Characters/_resources.list.xml"_s));

    // With the settings file gone the folder is no project. The search from the deep script finds
    // nothing, and the read's error names the missing file.
    QFile::remove(settings);
    QCOMPARE(FindProjectAbove(deep_script), QString());
    QVERIFY(ReadProject(root).error.contains(u"Global Game Settings.xml"_s));
  }

  void extensionDescriptionsGiveFunctionsAndConstants() {
    testing::ExtensionWriter writer;
    writer.name = u"Faucet Networking"_s;
    // Each file gives its name, its functions with argument counts and its constants. The
    // functions of all files come out as one list in written order, so socket_any from the second
    // file lands at index 2 with its -1 kept as written.
    writer.files = {{u"faucet.dll"_s,
                     {{u"tcp_connect"_s, 2}, {u"buffer_create"_s, 0}},
                     {{u"FAUCET_OK"_s, u"0"_s}}},
                    {u"helpers.gml"_s, {{u"socket_any"_s, -1}}, {}}};
    const QByteArray bytes = writer.Write();
    const std::optional<ExtensionPackage> package = ReadExtensionDescription(bytes);
    QVERIFY(package);
    QCOMPARE(package->name, u"Faucet Networking"_s);
    QCOMPARE(package->functions.size(), std::size_t(3));
    QCOMPARE(package->functions[0].name, u"tcp_connect"_s);
    QCOMPARE(package->functions[0].arguments, 2);
    QCOMPARE(package->functions[2].name, u"socket_any"_s);
    QCOMPARE(package->functions[2].arguments, -1);
    QCOMPARE(package->constants.size(), std::size_t(1));
    QCOMPARE(package->constants[0].value, u"0"_s);
    // Cut anywhere, it is no description; a byte changed anywhere gives a
    // description or none, and never reads past the end.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
      QVERIFY(!ReadExtensionDescription(bytes.left(cut)));
    // Flips the top bit of each byte in turn and ignores the result. Only a crash or a read past
    // the end would fail here.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      QByteArray changed = bytes;
      changed[i] = char(changed[i] ^ 0x80);
      (void)ReadExtensionDescription(changed);
    }
    // A block of 0xff bytes must be refused outright.
    QVERIFY(!ReadExtensionDescription(QByteArray(400, '\xff')));
  }

  // A package is found by its file's name or, failing that, by the name in
  // a description; a damaged description counts as none. The game's names
  // then take the packages' functions and constants, and only the packages
  // not found stay unlisted.
  void extensionFolderGivesTheGamesPackages() {
    QTemporaryDir dir;
    testing::ExtensionWriter faucet;
    faucet.name = u"Faucet Networking"_s;
    faucet.files = {{u"faucet.dll"_s, {{u"tcp_connect"_s, 2}}, {{u"FAUCET_OK"_s, u"0"_s}}}};
    // This file's name is lower case while the package's name is mixed case. renamed.ged matches
    // no listed name by its file, so GG2DLL can be found only through its description's name.
    WriteAll(dir.filePath(u"faucet networking.ged"_s), faucet.Write());
    testing::ExtensionWriter dll;
    dll.name = u"GG2DLL"_s;
    dll.files = {{u"gg2.dll"_s, {{u"dllStartup"_s, -1}}, {}}};
    WriteAll(dir.filePath(u"renamed.ged"_s), dll.Write());
    // Broken.ged matches "Broken" by its file name, but its 60 bytes are a cut description. So
    // Broken counts as missing, just like Absent, which has no file.
    WriteAll(dir.filePath(u"Broken.ged"_s), dll.Write().left(60));

    GameProject project;
    project.resources = {{u"scr_move"_s, ResourceKind::Script}};
    project.constants = {{u"FAUCET_OK"_s, u"1"_s}};
    project.extensions = {u"Faucet Networking"_s, u"Broken"_s, u"GG2DLL"_s, u"Absent"_s};
    const FoundExtensions found = FindExtensions(project.extensions, dir.path());
    QCOMPARE(found.packages.size(), std::size_t(2));
    // missing keeps the order of project.extensions.
    QCOMPARE(found.missing, (QStringList{u"Broken"_s, u"Absent"_s}));

    // With the folder given, the found packages' functions join the names with their argument
    // counts.
    const GameNames names = NamesOf(project, dir.path());
    QCOMPARE(names.extension_functions.value(u"tcp_connect"_s), 2);
    QCOMPARE(names.extension_functions.value(u"dllStartup"_s), -1);
    QCOMPARE(names.constants.value(u"FAUCET_OK"_s), u"1"_s);  // the game's own wins
    QCOMPARE(names.unlisted_extensions, (QStringList{u"Broken"_s, u"Absent"_s}));
    QVERIFY(names.IsScript(u"scr_move"_s));
    // Without a folder no package is read, so no functions are added and every listed extension
    // stays unlisted, in the project's order.
    const GameNames without = NamesOf(project);
    QVERIFY(without.extension_functions.isEmpty());
    QCOMPARE(without.unlisted_extensions, project.extensions);
  }
};

}  // namespace vestrel

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(vestrel::ProjectTest)
#include "test_project.moc"
