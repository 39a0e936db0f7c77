// Qt's standard buttons, dialogs and context menus in Russian, and in English
// when Qt's translations cannot be found.

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "i18n/QtTranslations.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString CancelText() {
  const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

QStringList ContextMenuTexts() {
  QPlainTextEdit editor(u"text"_s);
  const std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text().section(u'\t', 0, 0);
  return texts;
}

QStringList ColourDialogTexts() {
  const QColorDialog dialog(Qt::white);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
  return texts;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void missingTranslationsLeaveEnglish() {
    QTemporaryDir empty;
    QVERIFY(!InstallQtTranslations({empty.path(), empty.filePath(u"absent"_s)}));
    QCOMPARE(CancelText(), u"Cancel"_s);
    QVERIFY(ContextMenuTexts().contains(u"&Copy"_s));
  }

  void standardTextsSpeakRussian() {
    bool present = false;
    for (const QString& folder : QtTranslationFolders())
      present |= QFileInfo::exists(folder + u"/qtbase_ru.qm"_s);
    if (!present) QSKIP("Qt's Russian translations are not installed");

    QVERIFY(InstallQtTranslations());
    QCOMPARE(CancelText(), u"Отмена"_s);
    const QStringList menu = ContextMenuTexts();
    QVERIFY2(menu.contains(u"&Копировать"_s), qPrintable(menu.join(u" | "_s)));
    QVERIFY2(menu.contains(u"Выделить всё"_s), qPrintable(menu.join(u" | "_s)));
    const QStringList colours = ColourDialogTexts();
    QVERIFY2(colours.contains(u"&Основные цвета"_s), qPrintable(colours.join(u" | "_s)));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::TranslationsTest)
#include "test_translations.moc"
