// The main window: menus, status bar, palette clicks through the dialog, the
// logo link, and the command-line script's load and write-back.

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "actions/PalettePage.h"
#include "actions/ParameterDialog.h"
#include "actions/TabbedNotebook.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/PaletteLookup.h"
#include "tests/support/Typing.h"
#include "ui/AnotherWindow.h"
#include "ui/ErrorBox.h"
#include "ui/ProductSite.h"
#include "ui/Questions.h"
#include "ui/ShellOpen.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"
#include "window/ScriptSession.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

void PlaceCaret(QPlainTextEdit& editor, int line, int column) {
  QTextCursor cursor(editor.document()->findBlockByNumber(line));
  cursor.setPosition(cursor.position() + column);
  editor.setTextCursor(cursor);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt's own dialogs keep their state in settings of their own; those go to
  // a test area, away from the user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { errors_.Start(); }
  void cleanup() { errors_.Stop(); }

  void menusHaveTheirCaptions() {
    MainWindow form;
    QStringList captions;
    for (QAction* menu : form.menuBar()->actions()) {
      captions << menu->objectName() + u"="_s + menu->text();
      for (QAction* item : menu->menu()->actions()) {
        captions << item->objectName() + u"="_s + (item->isSeparator() ? u"-"_s : item->text());
        if (!item->menu()) continue;
        for (QAction* sub : item->menu()->actions()) {
          if (!sub->isVisible()) continue;  // the free places of a list
          captions << u"  "_s + sub->objectName() + u"="_s +
                          (sub->isSeparator() ? u"-"_s : sub->text()) +
                          (sub->isChecked() ? u" (v)"_s : QString());
        }
      }
    }
    QCOMPARE(captions, (QStringList{u"N1=&Файл"_s,
                                    u"N2=&Новый"_s,
                                    u"N3=&Открыть..."_s,
                                    u"Save1=&Сохранить"_s,
                                    u"N4=Сохранить &как..."_s,
                                    u"Encoding1=Ко&дировка"_s,
                                    u"  ReopenCp12511=Открыть заново в &Windows-1251"_s,
                                    u"  ReopenUtf81=Открыть заново в &UTF-8"_s,
                                    u"  =-"_s,
                                    u"  SaveCp12511=Сохранять в W&indows-1251 (v)"_s,
                                    u"  SaveUtf81=Сохранять в U&TF-8"_s,
                                    u"  =-"_s,
                                    u"  LineEndsCrLf1=Окончания строк CR LF (&Windows) (v)"_s,
                                    u"  LineEndsLf1=Окончания строк LF (Game Maker 8.2, &Linux)"_s,
                                    u"  LineEndsCr1=Окончания строк &CR"_s,
                                    u"Recover1=&Восстановить..."_s,
                                    u"RecentFiles1=Недавние &файлы"_s,
                                    u"  =(пусто)"_s,
                                    u"OpenProject1=Открыть проект &игры..."_s,
                                    u"N5=-"_s,
                                    u"N6=В&ыход"_s,
                                    u"N14=&Правка"_s,
                                    u"N15=&Отменить"_s,
                                    u"Redo1=&Повторить"_s,
                                    u"N17=-"_s,
                                    u"N18=Вы&резать"_s,
                                    u"N19=&Копировать"_s,
                                    u"N20=Вст&авить"_s,
                                    u"SelectAll1=Выделить &всё"_s,
                                    u"SearchSeparator=-"_s,
                                    u"Find1=&Найти..."_s,
                                    u"Replace1=&Заменить..."_s,
                                    u"GoToLine1=Перейти к &строке..."_s,
                                    u"GoToScript1=Перейти к скр&ипту"_s,
                                    u"GoToSection1=Перейти к разде&лу..."_s,
                                    u"ProblemsSeparator=-"_s,
                                    u"NextProblem1=Сл&едующая ошибка"_s,
                                    u"PreviousProblem1=Пре&дыдущая ошибка"_s,
                                    u"N10=&Установки ввода"_s,
                                    u"N11=&Шрифт"_s,
                                    u"N12=&Цвет зада"_s,
                                    u"WordWrap1=&Перенос по словам"_s,
                                    u"LineNumbers1=&Номера строк"_s,
                                    u"CheckSyntax1=Проверять с&интаксис"_s,
                                    u"IndentWithTabs1=О&тступ табуляцией"_s,
                                    u"ShowSplash1=Показывать &заставку"_s,
                                    u"NewScriptEncoding1=Ко&дировка новых скриптов"_s,
                                    u"  NewScriptsCp12511=&Windows-1251 (v)"_s,
                                    u"  NewScriptsUtf81=&UTF-8 (Game Maker 8.2)"_s,
                                    u"GameMakerVersion1=&Версия Game Maker"_s,
                                    u"  GameMaker7=Game Maker &7 (v)"_s,
                                    u"  GameMaker81=Game Maker &8.1"_s,
                                    u"ExtensionFolder1=Папка &расширений Game Maker..."_s,
                                    u"Language1=&Язык / Language"_s,
                                    u"  LanguageSystem1=&Как в системе / System (v)"_s,
                                    u"  LanguageRussian1=&Русский"_s,
                                    u"  LanguageEnglish1=&English"_s,
                                    u"View1=&Вид"_s,
                                    u"ViewProject1=Про&ект"_s,
                                    u"ViewPalette1=&Палитра"_s,
                                    u"ViewHints1=&Список подсказок"_s,
                                    u"ViewLogo1=&Логотип"_s,
                                    u"ViewStatusBar1=Строка с&остояния"_s,
                                    u"N7=По&мощь"_s,
                                    u"Shortcuts1=&Сочетания клавиш"_s,
                                    u"N8=&О программе..."_s}));
    QStringList pages;
    for (int i = 0; i < form.Palette()->Notebook()->count(); ++i)
      pages << form.Palette()->Notebook()->tabText(i);
    QCOMPARE(pages, (QStringList{u"Движение"_s, u"Главные"_s, u"Контроллеры"_s, u"Очки"_s,
                                 u"Экстра"_s, u"Рисование"_s}));
    QCOMPARE(form.Palette()->Notebook()->currentIndex(), 0);
  }

  void statusBarFollowsTheCaret() {
    MainWindow form;
    QPlainTextEdit& editor = *form.Editor();
    QCOMPARE(form.Status()->CaretText()->text(), u"1:1"_s);
    editor.setPlainText(u"one\ntwo\nthree four\n"_s);
    PlaceCaret(editor, 2, 0);
    QCOMPARE(form.Status()->CaretText()->text(), u"3:1"_s);
    for (int i = 0; i < 4; ++i) editor.moveCursor(QTextCursor::Right);
    QCOMPARE(form.Status()->CaretText()->text(), u"3:5"_s);
    // A selection made backwards still reports its end.
    editor.moveCursor(QTextCursor::Start, QTextCursor::KeepAnchor);
    QCOMPARE(form.Status()->CaretText()->text(), u"3:5"_s);
  }

  void windowKeepsItsMinimumSize() {
    MainWindow form;
    form.show();
    form.resize(100, 100);
    QVERIFY(form.width() >= form.minimumWidth() && form.minimumWidth() > 500);
    QVERIFY(form.height() >= form.minimumHeight() && form.minimumHeight() > 500);
  }

  void wordWrapTogglesWithItsCheckMark() {
    MainWindow form;
    QAction* item = form.findChild<QAction*>(u"WordWrap1"_s);
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(form.Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    item->trigger();
    QVERIFY(!item->isChecked());
    QCOMPARE(form.Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
  }

  void logoOpensTheSite() {
    QList<QUrl> opened;
    SetShellOpenForTesting([&](const QUrl& url) {
      opened << url;
      return true;
    });
    MainWindow form;
    auto* page = qobject_cast<PalettePage*>(form.Palette()->Notebook()->widget(2));
    QCOMPARE(page->Logo()->toolTip(), QString::fromLatin1(ProductSiteAddress));
    page->resize(292, 598);
    QTest::mouseClick(page->Logo(), Qt::LeftButton);
    SetShellOpenForTesting({});
    QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(ProductSiteAddress))});
  }

  void paletteClickThroughTheDialog() {
    MainWindow form;
    QPlainTextEdit& editor = *form.Editor();
    editor.setPlainText(u"a\nb\nc"_s);
    PlaceCaret(editor, 1, 1);

    // OK: the icon on the Control tab runs the shared condition action.
    QTimer::singleShot(0, &form, [&] {
      ParameterDialog* dialog = form.ParameterDialog();
      dialog->Edit(1)->setText(u"x"_s);
      dialog->NotBox()->setChecked(true);
      QTest::keyClick(dialog->Edit(1), Qt::Key_Return);
    });
    FindPaletteIcon(form, u"Image79"_s)->click();
    QCOMPARE(editor.toPlainText(), u"a\nif(not x){\n//код на выполнение\n}\nb\nc"_s);
    QCOMPARE(form.Status()->CaretText()->text(), u"5:1"_s);
    QVERIFY(!form.ParameterDialog()->isVisible());

    // Cancel inserts nothing.
    QTimer::singleShot(0, &form, [&] {
      form.ParameterDialog()->Edit(1)->setText(u"5"_s);
      QTest::keyClick(form.ParameterDialog()->Edit(1), Qt::Key_Escape);
    });
    FindPaletteIcon(form, u"Image104"_s)->click();
    QCOMPARE(editor.toPlainText(), u"a\nif(not x){\n//код на выполнение\n}\nb\nc"_s);

    // A direct action appends at once; one undo takes a whole action back.
    FindPaletteIcon(form, u"Image130"_s)->click();
    QCOMPARE(editor.toPlainText(), u"a\nif(not x){\n//код на выполнение\n}\nb\nc\nexit;"_s);
    editor.undo();
    editor.undo();
    QCOMPARE(editor.toPlainText(), u"a\nb\nc"_s);
  }

  // However many actions go in, each is one undo step, and undoing them all
  // gives back the script exactly.
  void everyPaletteInsertionIsOneUndoStep() {
    MainWindow form;
    QPlainTextEdit& editor = *form.Editor();
    QString original;
    for (int i = 0; i < 2000; ++i) original += u"x = %1;\n"_s.arg(i);
    editor.setPlainText(original);
    PlaceCaret(editor, 1000, 2);
    PaletteIcon* icon = FindPaletteIcon(form, u"Image148"_s);  // three lines at once
    constexpr int kInsertions = 300;
    for (int i = 0; i < kInsertions; ++i) icon->click();
    QCOMPARE(editor.document()->blockCount(), 2001 + 3 * kInsertions);
    for (int i = 0; i < kInsertions - 1; ++i) editor.undo();
    QCOMPARE(editor.document()->blockCount(), 2001 + 3);
    editor.undo();
    QCOMPARE(editor.toPlainText(), original);
    QVERIFY(!editor.document()->isUndoAvailable());
  }

  void hintDoubleClickInsertsTheName() {
    MainWindow form;
    QPlainTextEdit& editor = *form.Editor();
    editor.setPlainText(u"x = ab"_s);
    editor.moveCursor(QTextCursor::End);
    QListView* list = form.WorkArea()->HintList();
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 0).data().toString(), u"abs(x)"_s);
    form.WorkArea()->InsertHint();  // nothing selected: nothing happens
    QCOMPARE(editor.toPlainText(), u"x = ab"_s);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(editor.toPlainText(), u"abs\nx = ab"_s);
  }

  // An empty hint list says what fills it; a word with hints hides that line.
  void emptyHintListSaysWhatFillsIt() {
    MainWindow form;
    form.show();
    auto* empty = form.WorkArea()->HintList()->findChild<QLabel*>(u"HintListEmpty"_s);
    QVERIFY(empty);
    form.Editor()->setPlainText(u"x = "_s);
    form.Editor()->moveCursor(QTextCursor::End);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), u"Начните вводить имя функции, переменной или константы"_s);
    Type(*form.Editor(), u"ab"_s);
    QVERIFY(form.WorkArea()->HintList()->model()->rowCount() > 0);
    QVERIFY(!empty->isVisible());
  }

  void openAndSaveThroughTheirDialogs() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"a.gml"_s);
    WriteAll(script, "show_message(\"\xcf\xf0\xe8\xe2\xe5\xf2\");\r\n");
    MainWindow form;
    QString answer;
    QStringList names_seen;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
      names_seen << (name ? name->text() : u"?"_s);
      if (answer.isEmpty()) return false;
      dialog.selectFile(answer);
      return true;
    });
    form.Dialogs()->OpenDialog()->setOption(QFileDialog::DontUseNativeDialog);
    form.Dialogs()->SaveDialog()->setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(form.Dialogs()->OpenDialog()->windowTitle(), u"Открыть..."_s);
    QCOMPARE(form.Dialogs()->SaveDialog()->windowTitle(), u"Сохранить как..."_s);
    QCOMPARE(form.Dialogs()->OpenDialog()->nameFilters().size(), 4);

    form.Editor()->setPlainText(u"before"_s);
    form.Session()->OpenScriptDialog();  // cancelled
    QCOMPARE(form.Editor()->toPlainText(), u"before"_s);
    answer = dir.filePath(u"missing.gml"_s);
    form.Session()->OpenScriptDialog();
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(form.Editor()->toPlainText(), u"before"_s);
    answer = script;
    form.Session()->OpenScriptDialog();
    QCOMPARE(form.Editor()->toPlainText(), u"show_message(\"Привет\");\n"_s);

    // A failed save keeps the name; a good one clears it for the next save.
    answer = dir.path();
    form.Session()->SaveScriptAs();
    QCOMPARE(errors_.size(), 2);
    answer = dir.filePath(u"b.gml"_s);
    form.Session()->SaveScriptAs();
    form.Session()->SaveScriptAs();
    QCOMPARE(ReadAll(answer), ReadAll(script));
    QCOMPARE(names_seen.at(0), u"*.gml"_s);                      // first open
    QCOMPARE(names_seen.at(names_seen.size() - 3), u"a.gml"_s);  // first save: the file's own
    QCOMPARE(names_seen.at(names_seen.size() - 2), QFileInfo(dir.path()).fileName());  // kept
    QCOMPARE(names_seen.last(), u"b.gml"_s);  // after the good save, the new file's own
  }

  // Сохранить как... for a new text proposes "Без имени.gml", and a name typed
  // without an extension takes the chosen filter's.
  void saveAsProposesANameAndAddsTheExtension() {
    QTemporaryDir dir;
    MainWindow form;
    form.Dialogs()->SaveDialog()->setOption(QFileDialog::DontUseNativeDialog);
    QString proposed;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      proposed = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
      dialog.setDirectory(dir.path());
      dialog.selectNameFilter(dialog.nameFilters().at(2));  // TXT
      emit dialog.filterSelected(dialog.nameFilters().at(2));
      dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"notes"_s);
      return true;
    });
    form.Editor()->setPlainText(u"x = 1;"_s);
    form.Session()->SaveScriptAs();
    QCOMPARE(proposed, u"Без имени.gml"_s);
    QCOMPARE(form.Session()->CurrentFile(), dir.filePath(u"notes.txt"_s));
    QCOMPARE(ReadAll(dir.filePath(u"notes.txt"_s)), QByteArray("x = 1;\r\n"));
  }

  void commandLineScriptIsWrittenBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.gml"_s);
    WriteAll(path, "a\r\nb\xA0\x98\r\n");
    {
      MainWindow form(path);
      QVERIFY(form.Session()->Bound());
      form.show();
      form.Editor()->moveCursor(QTextCursor::End);
      form.Editor()->insertPlainText(u"c"_s);
      QVERIFY(form.close());
      QCOMPARE(ReadAll(path), QByteArray("a\r\nb\xA0\x98\r\nc\r\n"));
      QFile::remove(path);
    }  // destroying the window writes the script once more
    QCOMPARE(ReadAll(path), QByteArray("a\r\nb\xA0\x98\r\nc\r\n"));

    // Новый begins the new text in another window; the script stays.
    QStringList started;
    SetAnotherVestrelForTesting([&started](const QStringList& arguments) {
      started = arguments;
      return true;
    });
    {
      MainWindow form(path);
      form.Session()->NewScript();  // Новый
    }
    SetAnotherVestrelForTesting({});
    QCOMPARE(started, (QStringList{u"--no-splash"_s, u"--beside"_s}));
    QCOMPARE(ReadAll(path), QByteArray("a\r\nb\xA0\x98\r\nc\r\n"));
    QVERIFY(errors_.isEmpty());
  }

  void failedWriteBackKeepsTheWindowOpen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.gml"_s);
    WriteAll(path, "old\r\n");
    auto form = std::make_unique<MainWindow>(path);
    form->show();
    form->Editor()->setPlainText(u"new 中"_s);
    // Code page 1251 has no 中: UTF-8 is offered, and declined.
    QStringList offers;
    SetMessageBoxRunnerForTesting([&offers](QMessageBox& box) {
      offers << box.objectName();
      return box.escapeButton();
    });
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    form->Session()->Quit();  // Выход
    SetMessageBoxRunnerForTesting({});
    QVERIFY(form->isVisible());
    QCOMPARE(offers, (QStringList{u"Utf8Question"_s, u"Utf8Question"_s}));
    QCOMPARE(errors_.size(), 2);
    QCOMPARE(form->Editor()->toPlainText(), u"new 中"_s);
    QCOMPARE(ReadAll(path), QByteArray("old\r\n"));

    // Once the text can be written, Выход writes it, and only once.
    form->Editor()->setPlainText(u"new"_s);
    form->Session()->Quit();
    QCOMPARE(ReadAll(path), QByteArray("new\r\n"));
    QFile::remove(path);
    form.reset();
    QVERIFY(!QFile::exists(path));
  }

  void missingCommandLineScriptIsNeverWritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing.gml"_s);
    {
      MainWindow form(path);
      QVERIFY(!form.Session()->Bound());
      QCOMPARE(errors_.size(), 1);
      QVERIFY(errors_.first().contains(QDir::toNativeSeparators(path)));
      form.Editor()->setPlainText(u"typed"_s);
      QVERIFY(form.close());
    }
    QVERIFY(!QFile::exists(path));
  }

 private:
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::MainWindowTest)
#include "test_mainwindow.moc"
