// Moving round a game's project: the "Проект" panel's tree, going from a
// name to its script (F12, Ctrl+click, a double click in the panel) in this
// window, another Vestrel or a read-only view, and the "#define" sections of
// the text.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <functional>

#include "editor/CodeEditor.h"
#include "gml/GmlLexer.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/ProjectWriter.h"
#include "ui/AnotherWindow.h"
#include "window/MainWindow.h"
#include "window/ProjectKeeper.h"
#include "window/ProjectPanel.h"
#include "window/ScriptNavigator.h"
#include "window/ScriptSession.h"
#include "window/ScriptView.h"
#include "window/SectionPicker.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The tree as shown: a line an item, two spaces a level, "+" for an
// expanded group.
QStringList Dump(const QTreeWidget& tree) {
  QStringList lines;
  const std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item,
                                                                   int depth) {
    lines << QString(depth * 2, u' ') + item->text(0) + (item->isExpanded() ? u" +"_s : QString());
    for (int i = 0; i < item->childCount(); ++i) add(item->child(i), depth + 1);
  };
  for (int i = 0; i < tree.topLevelItemCount(); ++i) add(tree.topLevelItem(i), 0);
  return lines;
}

// The caret inside the first `word` of the editor's text.
void CaretOn(CodeEditor& editor, const QString& word) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(int(editor.toPlainText().indexOf(word)) + 1);
  editor.setTextCursor(cursor);
}

void OpenProject(MainWindow& form, const QString& path) {
  QSignalSpy changed(form.Projects(), &ProjectKeeper::Changed);
  form.Projects()->Open(path);
  QVERIFY(changed.wait(5000));
}

QString Note(MainWindow& form) { return form.statusBar()->currentMessage(); }

}  // namespace

class ProjectNavigationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    errors_.Start();
    started_.clear();
    SetAnotherVestrelForTesting([this](const QStringList& arguments) {
      started_ << arguments;
      return true;
    });
    QVERIFY(dir_.isValid());
    // A Game Maker 8.2 project folder: two scripts, one in a group, and an
    // object without a tree of its own.
    const QDir root(dir_.path());
    root.mkpath(u"game/scripts"_s);
    root.mkpath(u"game/objects"_s);
    WriteAll(root.filePath(u"game/Game.gm82"_s), "");
    WriteAll(root.filePath(u"game/scripts/index.yyd"_s), "scr_jump\nscr_fall\n");
    WriteAll(root.filePath(u"game/scripts/tree.yyd"_s), "+movement\n\tscr_jump\nscr_fall\n");
    WriteAll(root.filePath(u"game/scripts/scr_jump.gml"_s), "vspeed = -4;\n");
    WriteAll(root.filePath(u"game/scripts/scr_fall.gml"_s), "vspeed += 1;\n");
    WriteAll(root.filePath(u"game/objects/index.yyd"_s), "o_player\n");
  }
  void cleanup() {
    SetAnotherVestrelForTesting({});
    errors_.Stop();
  }

  void panelShowsTheTreeAndOpensScripts() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* item = form.findChild<QAction*>(u"ViewProject1"_s);
    QVERIFY(!item->isChecked() && !form.ProjectView()->isVisible());
    // The filter's clear button, which loads the icon theme, waits for the
    // panel to show.
    QVERIFY(!form.ProjectView()->Filter()->isClearButtonEnabled());
    item->trigger();
    QVERIFY(form.ProjectView()->isVisible());
    QVERIFY(form.ProjectView()->Filter()->isClearButtonEnabled());
    QVERIFY(form.ProjectView()->EmptyNote()->isVisible());
    QVERIFY(form.ProjectView()->OpenButton()->isVisible());

    OpenProject(form, dir_.filePath(u"game"_s));
    QTreeWidget& tree = *form.ProjectView()->Tree();
    QVERIFY(tree.isVisible());
    // The kinds' groups in Game Maker's order, the scripts' open.
    QCOMPARE(Dump(tree),
             (QStringList{u"Спрайты"_s, u"Звуки"_s, u"Фоны"_s, u"Пути"_s, u"Скрипты +"_s,
                          u"  movement"_s, u"    scr_jump"_s, u"  scr_fall"_s, u"Шрифты"_s,
                          u"Временные линии"_s, u"Объекты"_s, u"  o_player"_s, u"Комнаты"_s}));
    // Read again, the project keeps its open groups and current item.
    form.ProjectView()->ItemAt({u"Скрипты"_s, u"movement"_s})->setExpanded(true);
    form.ProjectView()->ItemAt({u"Объекты"_s})->setExpanded(false);
    tree.setCurrentItem(form.ProjectView()->ItemAt({u"Скрипты"_s, u"scr_fall"_s}));
    WriteAll(dir_.filePath(u"game/scripts/index.yyd"_s), "scr_jump\nscr_fall\nscr_new\n");
    WriteAll(dir_.filePath(u"game/scripts/tree.yyd"_s),
             "+movement\n\tscr_jump\nscr_fall\nscr_new\n");
    OpenProject(form, dir_.filePath(u"game"_s));
    QCOMPARE(Dump(tree).mid(4, 5),
             (QStringList{u"Скрипты +"_s, u"  movement +"_s, u"    scr_jump"_s, u"  scr_fall"_s,
                          u"  scr_new"_s}));
    QCOMPARE(tree.currentItem()->text(0), u"scr_fall"_s);

    // The filter shows the matching resources with their groups.
    form.ProjectView()->Filter()->setText(u"JUMP"_s);
    QStringList shown;
    for (QTreeWidgetItemIterator it(&tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
      shown << (*it)->text(0);
    QCOMPARE(shown, (QStringList{u"Скрипты"_s, u"movement"_s, u"scr_jump"_s}));
    form.ProjectView()->Filter()->clear();
    QVERIFY(!form.ProjectView()->ItemAt({u"Объекты"_s, u"o_player"_s})->isHidden());

    // A double click on a script opens its file here: the text was not
    // changed and the window is no Game Maker script's.
    QTreeWidgetItem* jump =
        form.ProjectView()->ItemAt({u"Скрипты"_s, u"movement"_s, u"scr_jump"_s});
    tree.scrollToItem(jump);
    const QPoint at = tree.visualItemRect(jump).center();
    // A click, then the double click, as a hand gives them.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(QFileInfo(form.Session()->CurrentFile()),
             QFileInfo(dir_.filePath(u"game/scripts/scr_jump.gml"_s)));
    QCOMPARE(form.Editor()->toPlainText(), u"vspeed = -4;\n"_s);
    // Enter on another, once the text has changes, opens it in another
    // Vestrel; a group or an object opens nothing.
    form.Editor()->insertPlainText(u"x = 1;\n"_s);
    tree.setCurrentItem(form.ProjectView()->ItemAt({u"Объекты"_s, u"o_player"_s}));
    QTest::keyClick(&tree, Qt::Key_Return);
    tree.setCurrentItem(form.ProjectView()->ItemAt({u"Скрипты"_s, u"scr_fall"_s}));
    QTest::keyClick(&tree, Qt::Key_Return);
    QCOMPARE(
        started_,
        (QList<QStringList>{
            {u"--no-splash"_s, u"--beside"_s,
             u"--open="_s +
                 QFileInfo(dir_.filePath(u"game/scripts/scr_fall.gml"_s)).absoluteFilePath()}}));
    QCOMPARE(QFileInfo(form.Session()->CurrentFile()).fileName(), u"scr_jump.gml"_s);

    // Without a project the panel says so again; its button chooses one.
    form.Projects()->Close();
    QVERIFY(form.ProjectView()->EmptyNote()->isVisible());
    // Closed by its own button, the panel unchecks its item.
    form.ProjectView()->close();
    QVERIFY(!item->isChecked());
    QVERIFY(errors_.isEmpty());
  }

  // A project file's script has no file: it opens read-only in a window of
  // its own, where F12 and Esc work too.
  void aProjectFileScriptOpensReadOnly() {
    testing::ProjectWriter writer(800);
    writer.resources = {{4, u"scr_jump"_s, u"vspeed = -4;\nscr_fall();\n"_s, {}},
                        {4, u"scr_fall"_s, u"vspeed += 1;\n"_s, {}},
                        {7, u"o_player"_s, QString(), {}}};
    const QString path = dir_.filePath(u"Platformer.gmk"_s);
    WriteAll(path, writer.Write());
    MainWindow form;
    form.ShowProjectPanel(true);
    OpenProject(form, path);
    ProjectPanel& panel = *form.ProjectView();
    // The file's own tree: a subgroup in the scripts' group.
    QVERIFY(panel.ItemAt({u"Скрипты"_s, u"Sub"_s, u"scr_jump"_s}));
    QVERIFY(panel.ItemAt({u"Объекты"_s, u"Sub"_s, u"o_player"_s}));
    panel.Tree()->setCurrentItem(panel.ItemAt({u"Скрипты"_s, u"Sub"_s, u"scr_jump"_s}));
    QTest::keyClick(panel.Tree(), Qt::Key_Return);
    QCOMPARE(form.Navigator()->Views().size(), 1);
    ScriptView* view = form.Navigator()->Views().constFirst();
    QCOMPARE(view->windowTitle(), u"scr_jump — проект Platformer (только чтение)"_s);
    QCOMPARE(view->Editor()->toPlainText(), u"vspeed = -4;\nscr_fall();\n"_s);
    QVERIFY(view->Editor()->isReadOnly());
    QVERIFY(form.Session()->CurrentFile().isEmpty());  // the window's own text stays

    // F12 in the view goes on to the next script; the same one again only
    // brings its view up.
    CaretOn(*view->Editor(), u"scr_fall"_s);
    QTest::keyClick(view->Editor(), Qt::Key_F12);
    QCOMPARE(form.Navigator()->Views().size(), 2);
    QVERIFY(form.Navigator()->GoToScript(u"scr_jump"_s));
    QCOMPARE(form.Navigator()->Views().size(), 2);
    const QPointer<ScriptView> first(view);
    QTest::keyClick(view->Editor(), Qt::Key_Escape);
    QTRY_VERIFY(!first);
    QCOMPARE(form.Navigator()->Views().size(), 1);
    QVERIFY(started_.isEmpty());
    QVERIFY(errors_.isEmpty());
  }

  // F12 on a name: where the script opens depends on what the window would
  // lose; a name that is no script is only told.
  void f12_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("outcome");  // "here", "another" or the note
    const QString call = u"if (x) {\n  scr_jump(1);\n}\n"_s;
    QTest::newRow("unchanged") << call << u"scr_jump"_s << false << false << true << u"here"_s;
    QTest::newRow("changed") << call << u"scr_jump"_s << true << false << true << u"another"_s;
    QTest::newRow("Game Maker's script")
        << call << u"scr_jump"_s << false << true << true << u"another"_s;
    QTest::newRow("not a script") << u"o_player.x = 1;\n"_s << u"o_player"_s << false << false
                                  << true << u"«o_player» — не скрипт игры"_s;
    QTest::newRow("no project") << call << u"scr_jump"_s << false << false << false
                                << u"«scr_jump» — не скрипт игры: проект игры не открыт"_s;
    QTest::newRow("no name") << u"x = 12345;\n"_s << u"2345"_s << false << false << true
                             << u"У курсора нет имени скрипта"_s;
    // A section of the text itself comes first.
    QTest::newRow("a section") << u"#define a\nb();\n#define b\nreturn 1;\n"_s << u"b()"_s << false
                               << false << false << u"line 3"_s;
  }
  void f12() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, modified);
    QFETCH(bool, bound);
    QFETCH(bool, project);
    QFETCH(QString, outcome);
    const QString temp = dir_.filePath(u"gm_temp.gml"_s);
    WriteAll(temp, text.toUtf8());
    MainWindow form(bound ? temp : QString());
    if (!bound) {
      form.Editor()->setPlainText(text);
      form.Editor()->document()->setModified(modified);
    }
    if (project) OpenProject(form, dir_.filePath(u"game"_s));
    CaretOn(*form.Editor(), name);
    form.findChild<QAction*>(u"GoToScript1"_s)->trigger();
    const QString script =
        QFileInfo(dir_.filePath(u"game/scripts/scr_jump.gml"_s)).absoluteFilePath();
    if (outcome == u"here"_s) {
      QCOMPARE(QFileInfo(form.Session()->CurrentFile()).absoluteFilePath(), script);
      QVERIFY(started_.isEmpty());
    } else if (outcome == u"another"_s) {
      QCOMPARE(started_,
               (QList<QStringList>{{u"--no-splash"_s, u"--beside"_s, u"--open="_s + script}}));
      QCOMPARE(form.Editor()->toPlainText(), text);  // the window keeps its text
      QCOMPARE(form.Session()->Bound(), bound);
    } else if (outcome.startsWith(u"line "_s)) {
      QCOMPARE(form.Editor()->textCursor().blockNumber() + 1, outcome.mid(5).toInt());
      QVERIFY(Note(form).isEmpty());
    } else {
      QCOMPARE(Note(form), outcome);
      QCOMPARE(form.Editor()->toPlainText(), text);
      QVERIFY(started_.isEmpty() && form.Navigator()->Views().isEmpty());
    }
    QVERIFY(errors_.isEmpty());
  }

  // Ctrl+click on a script's name opens it; a plain click, or Ctrl+click
  // beside the name, only places the caret.
  void ctrlClickOpensTheScript() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    OpenProject(form, dir_.filePath(u"game"_s));
    CodeEditor& editor = *form.Editor();
    editor.setPlainText(u"x = 1;\nscr_fall();      \n"_s);
    editor.document()->setModified(false);
    auto point_in = [&](int position) {
      QTextCursor cursor(editor.document());
      cursor.setPosition(position);
      return editor.cursorRect(cursor).center() + QPoint(2, 0);
    };
    const int name = int(editor.toPlainText().indexOf(u"scr_fall"_s));
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, point_in(name + 3));
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, point_in(name + 15));
    QTest::qWait(20);
    QVERIFY(form.Session()->CurrentFile().isEmpty());
    QCOMPARE(editor.textCursor().position(), name + 15);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, point_in(name + 3));
    QTRY_COMPARE(QFileInfo(form.Session()->CurrentFile()).fileName(), u"scr_fall.gml"_s);
    QVERIFY(errors_.isEmpty());
  }

  void defineSectionsOfAText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sections");  // "name:line"
    QTest::newRow("library") << u"#define a\nx = 1;\n#define  b c \r\n\n#define c"_s
                             << QStringList{u"a:0"_s, u"b c:2"_s, u"c:4"_s};
    QTest::newRow("not at a line's start, or another word")
        << u"  #define a\n//#define b\n#defined c\nx = \"\n#define d\n\";"_s
        << QStringList{u"d:4"_s};
    QTest::newRow("none") << QString() << QStringList();
  }
  void defineSectionsOfAText() {
    QFETCH(QString, text);
    QFETCH(QStringList, sections);
    QStringList found;
    for (const DefineSection& section : DefineSections(text))
      found << section.name + u':' + QString::number(section.line);
    QCOMPARE(found, sections);
  }

  // "Перейти к разделу..." lists a Game Maker 8.2 object's events; typing
  // narrows the list and Enter goes to the section.
  void sectionListGoesToAnEvent() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* item = form.findChild<QAction*>(u"GoToSection1"_s);
    QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+Shift+O"_s));
    item->trigger();
    QCOMPARE(Note(form), u"В тексте нет строк #define"_s);
    QVERIFY(!form.Sections()->isVisible());

    const QString spike =
        QStringLiteral(VESTREL_CORPUS) +
        u"/InnovationLeap__Super-Mario-Worker-Project-GM82__objects__o_spike.gml"_s;
    QVERIFY(form.Session()->OpenScript(spike));
    item->trigger();
    SectionPicker& picker = *form.Sections();
    QVERIFY(picker.isVisible());
    QStringList listed;
    for (int i = 0; i < picker.List()->topLevelItemCount(); ++i)
      listed << picker.List()->topLevelItem(i)->text(0) + u':' +
                    picker.List()->topLevelItem(i)->text(1);
    QCOMPARE(listed, (QStringList{u"Create_0:1"_s, u"Step_0:25"_s}));
    QCOMPARE(picker.List()->currentItem()->text(0), u"Create_0"_s);  // the caret's section
    QTest::keyClicks(picker.Filter(), u"step"_s);
    QTest::keyClick(picker.Filter(), Qt::Key_Return);
    QVERIFY(!picker.isVisible());
    QCOMPARE(form.Editor()->textCursor().blockNumber(), 24);
    QCOMPARE(form.Editor()->textCursor().block().text(), u"#define Step_0"_s);

    // Opened again, it chooses the caret's section; Esc leaves the caret.
    item->trigger();
    QCOMPARE(picker.List()->currentItem()->text(0), u"Step_0"_s);
    QTest::keyClick(picker.Filter(), Qt::Key_Up);
    QCOMPARE(picker.List()->currentItem()->text(0), u"Create_0"_s);
    QTest::keyClick(picker.Filter(), Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QCOMPARE(form.Editor()->textCursor().blockNumber(), 24);
    QVERIFY(errors_.isEmpty());
  }

 private:
  QTemporaryDir dir_;
  ErrorSink errors_;
  QList<QStringList> started_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::ProjectNavigationTest)
#include "test_project_navigation.moc"
