// The English interface: no Russian is left anywhere in the window, its
// menus, palette pages, hint list, find bar or any action's dialog; and every
// action gives the same GML in both languages.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "actions/Action.h"
#include "actions/ParameterDialog.h"
#include "actions/TabbedNotebook.h"
#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "i18n/Language.h"
#include "search/FindBar.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Each language's own name stays as it is written in it.
const QStringList kOwnNames = {u"Русский"_s};

// Texts with a Cyrillic letter, each with where it was found.
class RussianFinder {
 public:
  void Look(const QString& where, const QString& text) {
    static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
    if (text.contains(cyrillic) && !kOwnNames.contains(QString(text).remove(u'&')))
      found_ << where + u": "_s + text;
  }

  void LookAtAction(const QString& where, const QAction* action) {
    if (action->isSeparator()) return;
    Look(where, action->text());
    Look(where + u" (tooltip)"_s, action->toolTip());
    Look(where + u" (status tip)"_s, action->statusTip());
    if (const QMenu* menu = action->menu()) {
      for (const QAction* item : menu->actions())
        LookAtAction(where + u" → "_s + action->text(), item);
    }
  }

  // What `root` and the widgets in it show or speak, hidden ones passed over.
  void LookAtWidgets(const QWidget* root) {
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
      if (!widget->isVisibleTo(root) && widget != root) continue;
      const QString where = widget->objectName().isEmpty()
                                ? QString::fromLatin1(widget->metaObject()->className())
                                : widget->objectName();
      Look(where + u" (tooltip)"_s, widget->toolTip());
      Look(where + u" (accessible name)"_s, widget->accessibleName());
      Look(where + u" (accessible description)"_s, widget->accessibleDescription());
      Look(where + u" (window title)"_s, widget->windowTitle());
      if (const auto* label = qobject_cast<const QLabel*>(widget)) Look(where, label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        Look(where, button->text());
      if (const auto* group = qobject_cast<const QGroupBox*>(widget)) Look(where, group->title());
      if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        Look(where, edit->text());
        Look(where + u" (placeholder)"_s, edit->placeholderText());
      }
      if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) Look(where, combo->itemText(i));
      }
      if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
          view && view->model()) {
        const QAbstractItemModel& model = *view->model();
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
          const QModelIndex index = model.index(row, 0, view->rootIndex());
          for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                 int(Qt::AccessibleTextRole), int(Qt::StatusTipRole)})
            Look(where, model.data(index, role).toString());
        }
      }
    }
  }

  const QStringList& Found() const { return found_; }

 private:
  QStringList found_;
};

// The script an action's dialog gives with every field filled the same way.
QString FilledGml(const Action& action) {
  QPlainTextEdit editor(u"first\nsecond"_s);
  ParameterDialog dialog(&editor);
  dialog.Configure(action);
  for (int n = 1; n <= 6; ++n) {
    if (dialog.Edit(n)->isVisibleTo(&dialog) && !dialog.Edit(n)->isReadOnly())
      dialog.Edit(n)->setText(u"v%1"_s.arg(n));
    if (dialog.ComboBox(n)->isVisibleTo(&dialog))
      dialog.ComboBox(n)->setCurrentIndex(dialog.ComboBox(n)->count() - 1);
  }
  dialog.NotBox()->setChecked(true);
  dialog.RelativeBox()->setChecked(true);
  dialog.AcceptParameters();
  return editor.toPlainText();
}

}  // namespace

class EnglishTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { ActiveLanguage::Instance().SetChoice(Language::English); }
  void cleanup() {
    ActiveLanguage::Instance().SetChoice(Language::Russian);
    ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7);
  }

  void systemMeansTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("russian");
    for (const char* name : {"ru_RU", "uk_UA", "be_BY", "kk_KZ", "C"})
      QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char* name : {"en_US", "en_GB", "de_DE", "pl_PL", "ja_JP"})
      QTest::newRow(name) << QString::fromLatin1(name) << false;
  }
  void systemMeansTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, russian);
    QCOMPARE(SystemLanguage(QLocale(locale)), russian ? Language::Russian : Language::English);
  }

  void noRussianInTheWindow() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.WorkArea()->Search()->OpenReplace();
    form.Editor()->setPlainText(u"dr"_s);
    form.Editor()->moveCursor(QTextCursor::End);
    QTRY_VERIFY(form.WorkArea()->HintList()->model()->rowCount() > 0);

    RussianFinder finder;
    for (const QAction* menu : form.menuBar()->actions()) finder.LookAtAction(u"menu"_s, menu);
    TabbedNotebook& palette = *form.Palette()->Notebook();
    for (int page = 0; page < palette.count(); ++page) {
      palette.setCurrentIndex(page);
      finder.Look(u"page"_s, palette.tabText(page));
      finder.LookAtWidgets(&form);
    }
    QVERIFY2(finder.Found().isEmpty(), qPrintable(finder.Found().join(u'\n')));
  }

  void noRussianInAnyDialog() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    RussianFinder finder;
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
      for (const Action& action : AllActions(version)) {
        if (!action.dialog) continue;
        dialog.Configure(action);
        finder.LookAtWidgets(&dialog);
        dialog.ResetActionDialog();
      }
    }
    QVERIFY2(finder.Found().isEmpty(), qPrintable(finder.Found().join(u'\n')));
  }

  // Filled in alike, every dialog gives the same GML in either language.
  void everyActionGivesTheSameGml() {
    int compared = 0;
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
      ActiveGameMaker::Instance().SetVersion(version);
      for (const Action& action : AllActions(version)) {
        if (!action.dialog) continue;
        ActiveLanguage::Instance().SetChoice(Language::Russian);
        const QString russian = FilledGml(action);
        ActiveLanguage::Instance().SetChoice(Language::English);
        QCOMPARE(FilledGml(action), russian);
        ++compared;
      }
    }
    QVERIFY(compared > 50);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::EnglishTest)
#include "test_english.moc"
