#include "window/StatusLine.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>

#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A caption as shown, without the "&" that marks its mnemonic.
QString WithoutMnemonic(QString caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') caption.remove(i, 1);  // "&&" keeps one
  }
  return caption;
}

}  // namespace

StatusLine::StatusLine(QStatusBar* bar, QWidget* window) : QObject(window), bar_(bar) {
  caret_ = new QLabel(u"1:1"_s, window);
  caret_->setObjectName(u"StatusText"_s);
  bar->setObjectName(u"StatusBar1"_s);
  bar->addWidget(caret_, 1);
  problems_ = new QLabel(window);
  problems_->setObjectName(u"ProblemsText"_s);
  problems_->setTextFormat(Qt::PlainText);
  bar->addWidget(problems_, 4);
  version_ = new QLabel(window);
  version_->setObjectName(u"VersionText"_s);
  form_button_ = new QToolButton(window);
  form_button_->setObjectName(u"FormButton"_s);
  form_button_->setAutoRaise(true);
  form_button_->setPopupMode(QToolButton::InstantPopup);
  form_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // A plain field, as the status bar's others are; its arrow would cover the text.
  form_button_->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0px; }"_s);
  project_button_ = new QToolButton(window);
  project_button_->setObjectName(u"ProjectButton"_s);
  project_button_->setAutoRaise(true);
  project_button_->setPopupMode(QToolButton::InstantPopup);
  project_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  project_button_->setStyleSheet(form_button_->styleSheet());
  project_button_->hide();
  bar->addPermanentWidget(project_button_);
  bar->addPermanentWidget(form_button_);
  bar->addPermanentWidget(version_);
}

void StatusLine::ShowCaret(const QPlainTextEdit& editor) {
  const int end = editor.textCursor().selectionEnd();
  const QTextBlock block = editor.document()->findBlock(end);
  caret_->setText(u"%1:%2"_s.arg(block.blockNumber() + 1).arg(end - block.position() + 1));
}

void StatusLine::ShowProblems(const QString& summary) { problems_->setText(summary); }

void StatusLine::ShowVersion(GameMakerVersion version, const QString& item_caption) {
  version_->setText(version == GameMakerVersion::Gm81 ? u"GM 8.1"_s : u"GM 7"_s);
  const QString spelt_out = Tr("Версия Game Maker: %1").arg(WithoutMnemonic(item_caption));
  version_->setToolTip(spelt_out);
  version_->setAccessibleName(spelt_out);
}

void StatusLine::ShowNote(const QString& text) { bar_->showMessage(text, 5000); }

void StatusLine::SetFormMenu(QMenu* forms) { form_button_->setMenu(forms); }

void StatusLine::SetProjectMenu(QMenu* choices) { project_button_->setMenu(choices); }

void StatusLine::ShowProject(const QString& name) {
  project_ = name;
  project_button_->setVisible(!name.isEmpty());
  project_button_->setText(Tr("Проект: %1").arg(name));
  project_button_->setToolTip(Tr("Проект игры: %1. Щелчок — другой проект или никакого").arg(name));
  project_button_->setAccessibleName(Tr("Проект игры: %1").arg(name));
}

void StatusLine::ShowForm(const TextForm& form) {
  form_ = form;
  form_button_->setText(FormName(form));
  form_button_->setToolTip(
      Tr("Кодировка и окончания строк: %1. Щелчок — другие").arg(FormName(form)));
  form_button_->setAccessibleName(Tr("Кодировка и окончания строк: %1").arg(FormName(form)));
}

void StatusLine::ShowRecoveryFailure(const QString& reason) {
  if (!recovery_warning_) {
    recovery_warning_ = new QLabel(bar_);
    SetShown(recovery_warning_, "text", Ui("Копия для восстановления не записана"));
    recovery_warning_->setObjectName(u"RecoveryWarning"_s);
    bar_->addPermanentWidget(recovery_warning_);
  }
  recovery_failure_ = reason;
  ExplainRecoveryFailure();
  recovery_warning_->show();
}

void StatusLine::HideRecoveryWarning() {
  if (recovery_warning_) recovery_warning_->hide();
}

void StatusLine::ExplainRecoveryFailure() {
  if (!recovery_warning_) return;
  recovery_warning_->setToolTip(
      Tr("Vestrel не может сохранить копию несохранённого текста (%1) и не вернёт его после "
         "сбоя. Сохраните текст сами.")
          .arg(recovery_failure_));
  recovery_warning_->setAccessibleName(recovery_warning_->toolTip());
}

void StatusLine::Retranslate() {
  ShowForm(form_);
  if (!project_.isEmpty()) ShowProject(project_);
  ExplainRecoveryFailure();
}

}  // namespace vestrel
