// The "Сочетания клавиш" window: which keys it lists, named how, in what
// order, and that it is read-only and closes with Esc or its button.

#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "window/ShortcutsDialog.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using KeyInfo = ShortcutsDialog::KeyInfo;

QString Native(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// A window with menus much like the program's, and a few actions that must
// not show up.
struct Window {
  QMainWindow window;

  Window() {
    QMenu* file = window.menuBar()->addMenu(u"&Файл"_s);
    file->addAction(u"&Открыть..."_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(u"Без клавиш"_s);
    file->addSeparator();
    QMenu* recent = file->addMenu(u"Недавние"_s);
    recent->addAction(u"&1 a.gml"_s);
    QMenu* edit = window.menuBar()->addMenu(u"Правка"_s);
    edit->addAction(u"Найти..."_s)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_F),
                        QKeySequence(Qt::ALT | Qt::Key_F3)});
    // F16 is Copy on Sun's keyboards, in Qt's standard keys: not listed.
    edit->addAction(u"Копировать && вставить"_s)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_F16)});
    QAction* hidden = edit->addAction(u"Скрытое"_s);
    hidden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    hidden->setVisible(false);
    QMenu* input = window.menuBar()->addMenu(u"Установки"_s);
    QMenu* version = input->addMenu(u"&Версия"_s);
    version->addAction(u"Game Maker 7"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_7));

    // Actions outside the menus: one with a caption, one without.
    auto* problem = new QAction(u"Следующая ошибка"_s, &window);
    problem->setShortcut(QKeySequence(Qt::Key_F8));
    window.addAction(problem);
    auto* unnamed = new QAction(&window);
    unnamed->setShortcut(QKeySequence(Qt::Key_F3));
    window.addAction(unnamed);
  }
};

const QList<KeyInfo> kExtra = {
    {Native(QKeySequence(Qt::Key_F3)), u"Найти далее"_s},
    {Native(QKeySequence(Qt::Key_Escape)), u"Закрыть панель поиска"_s},
};

}  // namespace

class ShortcutsTest : public QObject {
  Q_OBJECT

 private slots:
  void listsMenuKeysInMenuOrderThenTheOthers() {
    Window w;
    const QList<KeyInfo> expected = {
        {Native(QKeySequence(Qt::CTRL | Qt::Key_O)), u"Файл → Открыть..."_s},
        {Native(QKeySequence(Qt::CTRL | Qt::Key_F)) + u", "_s +
             Native(QKeySequence(Qt::ALT | Qt::Key_F3)),
         u"Правка → Найти..."_s},
        {Native(QKeySequence(Qt::CTRL | Qt::Key_D)), u"Правка → Копировать & вставить"_s},
        {Native(QKeySequence(Qt::CTRL | Qt::Key_7)), u"Установки → Версия → Game Maker 7"_s},
        {Native(QKeySequence(Qt::Key_F8)), u"Следующая ошибка"_s},
        kExtra[0],
        kExtra[1],
    };
    QCOMPARE(ShortcutsDialog::CollectKeys(&w.window, kExtra), expected);
  }

  void showsThemInAReadOnlyTable() {
    Window w;
    ShortcutsDialog dialog(&w.window, kExtra, &w.window);
    QCOMPARE(dialog.windowTitle(), u"Сочетания клавиш"_s);
    QTableWidget* table = dialog.Table();
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Клавиши"_s);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), u"Действие"_s);
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->item(0, 0)->text(), Native(QKeySequence(Qt::CTRL | Qt::Key_O)));
    QCOMPARE(table->item(0, 1)->text(), u"Файл → Открыть..."_s);
    QCOMPARE(table->item(6, 1)->text(), u"Закрыть панель поиска"_s);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    QPushButton* close = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QCOMPARE(close->text(), u"Закрыть"_s);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    close->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(dialog.isHidden());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::ShortcutsTest)
#include "test_shortcuts.moc"
