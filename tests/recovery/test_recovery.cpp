// Never losing typing: the question before a text with unsaved changes is
// dropped, the recovery copy that follows such a text, and copies that ended
// windows left behind, offered back at the next start or from the list.

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "editor/CodeEditor.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryKeeper.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Typing.h"
#include "ui/ErrorBox.h"
#include "ui/Questions.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Text(const MainWindow& form) {
  return form.Editor()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// A copy as an ended window leaves it: written whole, its lock gone.
QString LeaveCopy(const QString& folder, const RecoveryRecord& record, const QString& name) {
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QLatin1StringView(kRecoverySuffix));
  WriteAll(path, EncodeRecoveryRecord(record));
  return path;
}

RecoveryRecord Record(const QString& script, const QString& text,
                      const QByteArray& origin = QByteArray()) {
  return {script, origin, QDateTime::currentDateTimeUtc(), text, std::nullopt};
}

QStringList CopiesIn(const QString& folder) {
  return QDir(folder).entryList({u"*"_s + QLatin1StringView(kRecoverySuffix)}, QDir::Files);
}

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    questions_.clear();
    errors_.Start();
    QVERIFY(home_.isValid());
    folder_ = home_.filePath(u"recovery-%1"_s.arg(++folder_number_));
    SetRecoveryFolderForTesting(folder_);
  }
  void cleanup() {
    errors_.Stop();
    SetMessageBoxRunnerForTesting({});
    SetRecoveryFolderForTesting({});
  }

  // The file format keeps any text, and refuses every copy that is not
  // whole, without deleting it.
  void copyFormatKeepsTheTextAndKnowsDamage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray good = EncodeRecoveryRecord(Record(u"C:\\a\nb.gml"_s, u"x = 1;\n\u00a0ё"_s));
    QTest::newRow("empty") << QByteArray() << u"файл пуст"_s;
    QTest::newRow("foreign") << QByteArray("var x;\r\n") << u"это не копия Vestrel"_s;
    QTest::newRow("cut in the header") << good.first(40) << u"копия оборвана"_s;
    QTest::newRow("cut in the text") << good.chopped(2) << u"копия оборвана"_s;
    QTest::newRow("a byte changed")
        << QByteArray(good).replace("x = 1", "x = 2") << u"текст копии повреждён"_s;
    QTest::newRow("longer") << good + "\n" << u"текст копии повреждён"_s;
    QTest::newRow("no length") << QByteArray(good).replace("length=", "lenght=")
                               << u"заголовок копии повреждён"_s;
    QTest::newRow("bad escape") << QByteArray(good).replace("\\\\", "\\q")
                                << u"заголовок копии повреждён"_s;
  }
  void copyFormatKeepsTheTextAndKnowsDamage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const RecoveryRecord record = Record(u"C:\\a\nb.gml"_s, u"x = 1;\n\u00a0ё"_s, "digest");
    QString why;
    const std::optional<RecoveryRecord> back =
        DecodeRecoveryRecord(EncodeRecoveryRecord(record), &why);
    QVERIFY(back);
    QCOMPARE(back->script_path, record.script_path);
    QCOMPARE(back->text, record.text);
    QCOMPARE(back->origin, record.origin);
    QCOMPARE(back->saved, record.saved);

    QVERIFY(!DecodeRecoveryRecord(bytes, &why));
    QCOMPARE(why, problem);

    // Left in the folder, it is listed as unreadable, never offered, never deleted.
    const QString path = QDir(folder_).filePath(u"damaged.recovery"_s);
    QDir().mkpath(folder_);
    WriteAll(path, bytes);
    std::vector<LeftCopy> copies = ClaimLeftCopies(folder_);
    QCOMPARE(copies.size(), size_t(1));
    QVERIFY(!copies[0].record);
    QCOMPARE(copies[0].problem, problem);
    QVERIFY(!copies[0].Remove());
    copies.clear();
    MainWindow form;
    AnswerEvery(std::nullopt);
    form.Session()->OfferRecovery();
    QVERIFY(questions_.isEmpty());
    QCOMPARE(ReadAll(path), bytes);
  }

  // A copy belongs to a script by its path or, under another name, by the
  // bytes its edit started from; untitled copies to a start without a file.
  // The offer shows what the copy has that the file lacks, numbered.
  void lostLinesAreThoseThatDiffer_data() {
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("file");  // null: no file
    QTest::addColumn<QString>("shown");
    QStringList long_text;
    for (int i = 1; i <= 30; ++i) long_text << u"line %1"_s.arg(i);
    const QString file = long_text.join(u'\n');
    QStringList changed = long_text;
    changed[16] = u"hp = 17;"_s;
    changed[17] = u"hp = 18;"_s;
    changed[18] = u"hp = 19;"_s;
    QTest::newRow("three lines in the middle")
        << changed.join(u'\n') << file
        << u"Строки 17–19:\n17  hp = 17;\n18  hp = 18;\n19  hp = 19;"_s;
    QTest::newRow("a line added at the end")
        << file + u"\nx = 1;"_s << file << u"Строка 31:\n31  x = 1;"_s;
    QStringList cut = long_text;
    cut.remove(4, 2);
    QTest::newRow("lines removed") << cut.join(u'\n') << file << u"В копии нет строк 5–6 файла."_s;
    QTest::newRow("the same") << file << file << u"Текст не отличается от файла на диске."_s;
    QTest::newRow("no file: the first lines") << u"a\nb"_s << QString() << u"Текст:\na\nb"_s;
    QStringList many = long_text;
    for (int i = 0; i < 12; ++i) many[i] = u"new %1"_s.arg(i + 1);
    QTest::newRow("more than fit")
        << many.join(u'\n') << file
        << u"Строки 1–12:\n 1  new 1\n 2  new 2\n 3  new 3\n 4  new 4\n 5  new 5\n"
           u" 6  new 6\n 7  new 7\n 8  new 8\n…"_s;
  }
  void lostLinesAreThoseThatDiffer() {
    QFETCH(QString, copy);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(LostLines(copy, file.isNull() ? std::nullopt : std::optional<QString>(file), 8, 80),
             shown);
  }

  // With no copy left the list says so in one line, without empty boxes.
  void emptyListSaysSo() {
    RecoveryDialog dialog(std::vector<LeftCopy>{}, nullptr);
    dialog.show();
    QVERIFY(dialog.findChild<QLabel*>(u"RecoveryEmpty"_s)->isVisible());
    QVERIFY(!dialog.findChild<QListWidget*>(u"RecoveryList"_s)->isVisible());
    QVERIFY(!dialog.findChild<QPlainTextEdit*>(u"RecoveryPreview"_s)->isVisible());
  }

  void copiesMatchTheirScript_data() {
    QTest::addColumn<QString>("copy_path");
    QTest::addColumn<QByteArray>("copy_origin");
    QTest::addColumn<QString>("started_on");
    QTest::addColumn<QByteArray>("file_digest");
    QTest::addColumn<bool>("belongs");
    const QByteArray digest = ContentDigest("a\r\n");
    QTest::newRow("same path") << u"/tmp/gm/a.gml"_s << QByteArray() << u"/tmp/gm/a.gml"_s
                               << QByteArray() << true;
    QTest::newRow("new temporary name, same bytes")
        << u"/tmp/gm/a.gml"_s << digest << u"/tmp/gm/b.gml"_s << digest << true;
    QTest::newRow("other bytes") << u"/tmp/gm/a.gml"_s << digest << u"/tmp/gm/b.gml"_s
                                 << ContentDigest("b\r\n") << false;
    QTest::newRow("empty file") << u"/tmp/gm/a.gml"_s << QByteArray() << u"/tmp/gm/b.gml"_s
                                << QByteArray() << false;
    QTest::newRow("untitled, no file")
        << QString() << QByteArray() << QString() << QByteArray() << true;
    QTest::newRow("untitled, a file")
        << QString() << QByteArray() << u"/tmp/gm/a.gml"_s << QByteArray() << false;
    QTest::newRow("a script, no file")
        << u"/tmp/gm/a.gml"_s << digest << QString() << QByteArray() << false;
  }
  void copiesMatchTheirScript() {
    QFETCH(QString, copy_path);
    QFETCH(QByteArray, copy_origin);
    QFETCH(QString, started_on);
    QFETCH(QByteArray, file_digest);
    QFETCH(bool, belongs);
    QCOMPARE(CopyBelongsTo(Record(copy_path, u"x"_s, copy_origin), started_on, file_digest),
             belongs);
  }

  // The three answers of the question, for each command that drops a text.
  void unsavedTextIsAskedAbout_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    const std::pair<const char*, QMessageBox::StandardButton> answers[] = {
        {"Сохранить", QMessageBox::Save},
        {"Не сохранять", QMessageBox::Discard},
        {"Отмена", QMessageBox::Cancel}};
    for (const QString& command : {u"Новый"_s, u"Открыть..."_s, u"Выход"_s, u"close"_s}) {
      for (const auto& [caption, answer] : answers) {
        const QByteArray row = command.toUtf8() + ", " + caption;
        QTest::newRow(row.constData()) << command << int(answer);
      }
    }
  }
  void unsavedTextIsAskedAbout() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"file.gml"_s);
    const QString other = dir.filePath(u"other.gml"_s);
    WriteAll(file, "a\r\n");
    WriteAll(other, "other\r\n");

    MainWindow form;
    form.show();
    int dialogs = 0;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      ++dialogs;
      dialog.selectFile(other);
      return true;
    });
    QVERIFY(form.Session()->OpenScript(file));
    Type(*form.Editor(), u"b"_s);
    AnswerEvery(QMessageBox::StandardButton(answer));
    const bool closed = RunCommand(form, command);

    QCOMPARE(questions_, QStringList{u"Сохранить изменения в «file.gml»?"_s});
    if (answer == QMessageBox::Cancel) {
      // Nothing changes: the window, the text, its history and its mark.
      QVERIFY(!closed);
      QVERIFY(form.isVisible());
      QCOMPARE(Text(form), u"a\nb"_s);
      QVERIFY(form.isWindowModified());
      form.Editor()->undo();
      QCOMPARE(Text(form), u"a\n"_s);
      QCOMPARE(ReadAll(file), QByteArray("a\r\n"));
      return;
    }
    QCOMPARE(ReadAll(file), answer == QMessageBox::Save ? QByteArray("a\r\nb\r\n") : "a\r\n");
    if (command == u"Открыть...") QCOMPARE(Text(form), u"other\n"_s);
    if (command == u"Новый") QCOMPARE(Text(form), QString());
    if (command == u"close") QVERIFY(closed);
    QCOMPARE(dialogs, command == u"Открыть..." ? 1 : 0);
    QVERIFY(errors_.isEmpty());
  }

  // "Сохранить" for an untitled text asks for a name; cancelling that keeps
  // the window and the text.
  void savingAnUntitledTextAsksForAName() {
    QTemporaryDir dir;
    MainWindow form;
    form.show();
    QString answer;
    int dialogs = 0;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      ++dialogs;
      dialog.selectFile(answer);
      return !answer.isEmpty();
    });
    Type(*form.Editor(), u"typed"_s);
    AnswerEvery(QMessageBox::Save);
    QVERIFY(!form.close());
    QCOMPARE(questions_, QStringList{u"Сохранить изменения в «Без имени»?"_s});
    QCOMPARE(dialogs, 1);
    QCOMPARE(Text(form), u"typed"_s);

    answer = dir.filePath(u"named.gml"_s);
    QVERIFY(form.close());
    QCOMPARE(dialogs, 2);
    QCOMPARE(ReadAll(answer), QByteArray("typed\r\n"));
  }

  // Closing a command-line session writes the script back without asking,
  // as Game Maker expects.
  void commandLineSessionWritesBackWithoutAsking() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    WriteAll(script, "a\r\n");
    auto form = std::make_unique<MainWindow>(script);
    form->show();
    Type(*form->Editor(), u"b"_s);
    AnswerEvery(QMessageBox::Cancel);
    QVERIFY(form->close());
    QVERIFY(questions_.isEmpty());
    QCOMPARE(ReadAll(script), QByteArray("a\r\nb\r\n"));
    form.reset();
    QVERIFY(CopiesIn(folder_).isEmpty());
  }

  // The copy follows the unsaved text within moments, goes when the text is
  // saved, and goes when the user drops the text.
  void copyFollowsUnsavedText() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    WriteAll(script, "a\r\n");
    auto form = std::make_unique<MainWindow>();
    QVERIFY(form->Session()->OpenScript(script));
    form->show();
    Type(*form->Editor(), u"b"_s);
    const RecoveryKeeper& keeper = *form->Recoverer()->Keeper();
    QTRY_VERIFY_WITH_TIMEOUT(!keeper.CopyPath().isEmpty() && QFile::exists(keeper.CopyPath()),
                             2000);
    const QString copy = keeper.CopyPath();
    QString why;
    QTRY_COMPARE_WITH_TIMEOUT(
        DecodeRecoveryRecord(ReadAll(copy), &why).value_or(RecoveryRecord()).text, u"a\nb"_s, 2000);
    const RecoveryRecord record = *DecodeRecoveryRecord(ReadAll(copy), &why);
    QCOMPARE(record.script_path, QFileInfo(script).absoluteFilePath());
    QCOMPARE(record.origin, ContentDigest("a\r\n"));
    QVERIFY(QFile::exists(RecoveryLockPath(copy)));  // held while the window lives

    form->Session()->SaveCurrentScript();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFile::exists(RecoveryLockPath(copy)));

    Type(*form->Editor(), u"c"_s);
    QTRY_VERIFY_WITH_TIMEOUT(CopiesIn(folder_).size() == 1, 2000);
    AnswerEvery(QMessageBox::Discard);
    QVERIFY(form->close());
    form.reset();
    QVERIFY(CopiesIn(folder_).isEmpty());

    // A window that goes without being asked (destroyed) keeps its copy.
    form = std::make_unique<MainWindow>();
    Type(*form->Editor(), u"kept"_s);
    QTRY_VERIFY_WITH_TIMEOUT(CopiesIn(folder_).size() == 1, 2000);
    form.reset();
    QCOMPARE(CopiesIn(folder_).size(), 1);
  }

  // A living window's copy is neither offered nor touched; once it has
  // ended, its copy is offered, and the three answers do what they say.
  void leftCopyIsOfferedBack_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Восстановить") << u"Восстановить"_s;
    QTest::newRow("Удалить") << u"Удалить"_s;
    QTest::newRow("Позже") << u"Позже"_s;
  }
  void leftCopyIsOfferedBack() {
    QFETCH(QString, answer);
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    WriteAll(script, "a\r\n");

    auto living = std::make_unique<MainWindow>();
    QVERIFY(living->Session()->OpenScript(script));
    Type(*living->Editor(), u"lost"_s);
    QTRY_VERIFY_WITH_TIMEOUT(CopiesIn(folder_).size() == 1, 2000);
    const QString copy = living->Recoverer()->Keeper()->CopyPath();
    {
      MainWindow second(script);
      AnswerEvery(std::nullopt);
      second.Session()->OfferRecovery();
      QVERIFY(questions_.isEmpty());
    }
    QVERIFY(QFile::exists(copy));
    living->Recoverer()->Keeper()->WriteNow();
    living.reset();  // as if it had been killed: the copy stays, unlocked
    QString why;
    const QString time = DecodeRecoveryRecord(ReadAll(copy), &why)
                             .value_or(RecoveryRecord())
                             .saved.toLocalTime()
                             .toString(u"HH:mm"_s);

    MainWindow form(script);
    form.show();
    QString preview;
    SetMessageBoxRunnerForTesting([&](QMessageBox& box) {
      questions_ << box.text();
      preview = box.informativeText();
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == answer) return button;
      }
      return static_cast<QAbstractButton*>(nullptr);
    });
    form.Session()->OfferRecovery();
    QCOMPARE(questions_, QStringList{u"Восстановить несохранённый текст от %1?"_s.arg(time)});
    QVERIFY(preview.contains(u"script.gml"_s));
    QVERIFY2(preview.endsWith(u"Строка 2:\n2  lost"_s), qPrintable(preview));  // what differs

    if (answer == u"Восстановить") {
      QCOMPARE(Text(form), u"a\nlost"_s);
      QVERIFY(form.isWindowModified());
      // The old copy goes once this window's own holds the text.
      QVERIFY(!QFile::exists(copy));
      QCOMPARE(CopiesIn(folder_).size(), 1);
      form.Editor()->undo();  // one undoable change
      QCOMPARE(Text(form), u"a\n"_s);
    } else {
      QCOMPARE(Text(form), u"a\n"_s);
      QVERIFY(!form.isWindowModified());
      QCOMPARE(QFile::exists(copy), answer == u"Позже");
    }
    QVERIFY(!QFile::exists(RecoveryLockPath(copy)));
    QVERIFY(errors_.isEmpty());
  }

  // Game Maker may hand the same script over under a new temporary name.
  void copyIsFoundByTheBytesItStartedFrom() {
    QTemporaryDir dir;
    const QString renamed = dir.filePath(u"gm_ttt_2.gml"_s);
    WriteAll(renamed, "a\r\n");
    LeaveCopy(folder_, Record(dir.filePath(u"gm_ttt_1.gml"_s), u"a\nb"_s, ContentDigest("a\r\n")),
              u"left"_s);
    MainWindow form(renamed);
    AnswerEvery(std::nullopt, u"Восстановить"_s);
    form.Session()->OfferRecovery();
    QCOMPARE(questions_.size(), 1);
    QCOMPARE(Text(form), u"a\nb"_s);
  }

  // Untitled texts come back at a start without a file; nothing is offered
  // after a normal close.
  void untitledCopiesAreOfferedWithoutAFile() {
    {
      MainWindow first;
      Type(*first.Editor(), u"draft"_s);
      QTRY_VERIFY_WITH_TIMEOUT(CopiesIn(folder_).size() == 1, 2000);
    }
    {
      MainWindow second;
      AnswerEvery(std::nullopt, u"Восстановить"_s);
      second.Session()->OfferRecovery();
      QCOMPARE(questions_.size(), 1);
      QCOMPARE(Text(second), u"draft"_s);
      AnswerEvery(QMessageBox::Discard);
      QVERIFY(second.close());
    }
    questions_.clear();
    MainWindow third;
    AnswerEvery(std::nullopt, u"Восстановить"_s);
    third.Session()->OfferRecovery();
    QVERIFY(questions_.isEmpty());
    QVERIFY(CopiesIn(folder_).isEmpty());
  }

  // "Восстановить..." lists every copy left behind, unreadable ones marked
  // and kept; one can be deleted and one restored.
  void listShowsEveryLeftCopy() {
    LeaveCopy(folder_, Record(u"/gm/one.gml"_s, u"one"_s), u"1"_s);
    LeaveCopy(folder_, Record(QString(), u"two"_s), u"2"_s);
    const QString damaged = QDir(folder_).filePath(u"3.recovery"_s);
    WriteAll(damaged, "Vestrel recovery copy 1\npath=\n");
    MainWindow form;
    form.Recoverer()->SetDialogRunner([](RecoveryDialog& dialog) {
      QStringList items;
      for (int row = 0; row < dialog.List()->count(); ++row)
        items << dialog.List()->item(row)->text().section(u" — "_s, 0, 0);
      items.sort();
      QCOMPARE(items, (QStringList{u"3.recovery"_s, u"one.gml"_s, u"Без имени"_s}));
      for (int row = 0; row < dialog.List()->count(); ++row) {
        dialog.List()->setCurrentRow(row);
        const QString item = dialog.List()->item(row)->text();
        if (item.startsWith(u"3.recovery"_s)) {
          QVERIFY(item.contains(u"не читается: копия оборвана"_s));
          QVERIFY(!dialog.RestoreButton()->isEnabled());
          QVERIFY(!dialog.DeleteButton()->isEnabled());
        }
      }
      dialog.List()->setCurrentRow(
          dialog.List()->row(dialog.List()->findItems(u"one.gml"_s, Qt::MatchStartsWith).value(0)));
      dialog.DeleteButton()->click();
      QCOMPARE(dialog.List()->count(), 2);
      dialog.List()->setCurrentRow(dialog.List()->row(
          dialog.List()->findItems(u"Без имени"_s, Qt::MatchStartsWith).value(0)));
      dialog.RestoreButton()->click();
    });
    form.Session()->ShowLeftCopies();
    QCOMPARE(Text(form), u"two"_s);
    QVERIFY(form.isWindowModified());
    QVERIFY(QFile::exists(damaged));
    QCOMPARE(CopiesIn(folder_).size(), 2);  // the damaged one and this window's own
  }

  // A lock whose owner is gone is taken over; so is a lock that cannot be
  // read, once it is old, but not while it may still be being written.
  void staleLocksAreRecognised() {
    const QString copy = LeaveCopy(folder_, Record(u"/gm/a.gml"_s, u"x"_s), u"a"_s);
    QFile lock(RecoveryLockPath(copy));
    QVERIFY(lock.open(QIODevice::WriteOnly));  // empty: a crash while it was made
    lock.close();
    QCOMPARE(ClaimLeftCopies(folder_).size(), size_t(0));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                             QFileDevice::FileModificationTime));
    lock.close();
    QCOMPARE(ClaimLeftCopies(folder_).size(), size_t(1));
  }

  // A folder that cannot be written costs nothing but one clear message.
  void unwritableFolderIsReportedOnce() {
    QDir().mkpath(home_.path());
    WriteAll(folder_, "a file where the folder should be");
    MainWindow form;
    form.show();
    QSignalSpy failures(form.Recoverer()->Keeper(), &RecoveryKeeper::WriteFailed);
    Type(*form.Editor(), u"a"_s);
    QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 2000);
    Type(*form.Editor(), u"b"_s);
    QTest::qWait(int(RecoveryKeeper::kMaxDelay.count()) + 200);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(Text(form), u"ab"_s);
    const auto* warning = form.findChild<QLabel*>(u"RecoveryWarning"_s);
    QVERIFY(warning && warning->isVisible());
    QVERIFY(warning->toolTip().contains(QDir::toNativeSeparators(folder_)));
    QVERIFY(errors_.isEmpty());
  }

 private:
  // Answers every question with `standard`, or with the button captioned
  // `caption`; records each question's text.
  void AnswerEvery(std::optional<QMessageBox::StandardButton> standard,
                   const QString& caption = QString()) {
    SetMessageBoxRunnerForTesting([this, standard, caption](QMessageBox& box) {
      questions_ << box.text();
      if (standard) return box.button(*standard);
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) return button;
      }
      return static_cast<QAbstractButton*>(nullptr);
    });
  }

  // Runs the command; true when the window is closed by it.
  bool RunCommand(MainWindow& form, const QString& command) {
    if (command == u"Новый") form.Session()->NewScript();
    if (command == u"Открыть...") form.Session()->OpenScriptDialog();
    if (command == u"Выход") form.Session()->Quit();
    if (command == u"close") return form.close();
    return !form.isVisible();
  }

  QTemporaryDir home_;
  int folder_number_ = 0;
  QString folder_;
  ErrorSink errors_;
  QStringList questions_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::RecoveryTest)
#include "test_recovery.moc"
