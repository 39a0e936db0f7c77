#include "editor/FindBar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QPushButton* BarButton(const QString& text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  // A click leaves the focus in the field, so Enter goes on searching.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(u"FindBar"_s);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 3, 4, 3);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);

  // The fields name themselves in grey while empty, which keeps the bar
  // narrow enough for the editor at the window's smallest size.
  find_field_ = new QLineEdit(this);
  find_field_->setObjectName(u"FindField"_s);
  find_field_->setPlaceholderText(u"Найти"_s);
  find_field_->setAccessibleName(u"Найти"_s);
  auto* next = BarButton(u"Далее"_s, u"FindNextButton"_s, this);
  next->setToolTip(u"Найти далее (%1)"_s.arg(QKeySequence(Qt::Key_F3).toString()));
  auto* previous = BarButton(u"Назад"_s, u"FindPreviousButton"_s, this);
  previous->setToolTip(u"Найти назад (%1)"_s.arg(QKeySequence(Qt::SHIFT | Qt::Key_F3).toString()));
  auto* close = new QToolButton(this);
  close->setObjectName(u"CloseFindBar"_s);
  close->setAutoRaise(true);
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setToolTip(u"Закрыть (Esc)"_s);
  close->setAccessibleName(u"Закрыть"_s);
  close->setFocusPolicy(Qt::TabFocus);
  grid->addWidget(find_field_, 0, 0);
  grid->addWidget(next, 0, 1);
  grid->addWidget(previous, 0, 2);
  grid->addWidget(close, 0, 3);

  replace_field_ = new QLineEdit(this);
  replace_field_->setObjectName(u"ReplaceField"_s);
  replace_field_->setPlaceholderText(u"Заменить на"_s);
  replace_field_->setAccessibleName(u"Заменить на"_s);
  replace_ = BarButton(u"Заменить"_s, u"ReplaceButton"_s, this);
  replace_all_ = BarButton(u"Заменить все"_s, u"ReplaceAllButton"_s, this);
  grid->addWidget(replace_field_, 1, 0);
  grid->addWidget(replace_, 1, 1);
  grid->addWidget(replace_all_, 1, 2);

  auto* options = new QHBoxLayout;
  options->setSpacing(8);
  match_case_ = new QCheckBox(u"Учитывать регистр"_s, this);
  match_case_->setObjectName(u"MatchCase"_s);
  wrap_around_ = new QCheckBox(u"По кругу"_s, this);
  wrap_around_->setObjectName(u"WrapAround"_s);
  wrap_around_->setToolTip(u"Дойдя до конца, искать с начала (и наоборот)"_s);
  wrap_around_->setChecked(true);
  status_ = new QLabel(this);
  status_->setObjectName(u"FindStatus"_s);
  status_->setWordWrap(true);  // rather two lines than a cut message
  options->addWidget(match_case_);
  options->addWidget(wrap_around_);
  options->addWidget(status_, 1);
  grid->addLayout(options, 2, 0, 1, 4);
  grid->setColumnStretch(0, 1);

  connect(next, &QPushButton::clicked, this, &FindBar::FindNext);
  connect(previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
  connect(replace_, &QPushButton::clicked, this, &FindBar::Replace);
  connect(replace_all_, &QPushButton::clicked, this, &FindBar::ReplaceAll);
  connect(close, &QToolButton::clicked, this, &FindBar::Close);
  connect(find_field_, &QLineEdit::textChanged, status_, &QLabel::clear);
  for (QCheckBox* box : {match_case_, wrap_around_})
    connect(box, &QCheckBox::toggled, status_, &QLabel::clear);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &FindBar::Close);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  // Tab goes from the search text to the replacement, then to the buttons.
  QWidget* order[] = {find_field_,  replace_field_, next,         previous, replace_,
                      replace_all_, match_case_,    wrap_around_, close};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  find_field_->installEventFilter(this);
  replace_field_->installEventFilter(this);

  hide();
}

void FindBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The clear button's picture comes from the icon theme, whose first look-up
  // is slow; a bar that is hidden at start needs it only once it shows.
  find_field_->setClearButtonEnabled(true);
}

bool FindBar::ReplaceMode() const { return !replace_field_->isHidden(); }

void FindBar::OpenFind() { Open(false); }
void FindBar::OpenReplace() { Open(true); }

void FindBar::Open(bool replace) {
  for (QWidget* widget : std::initializer_list<QWidget*>{replace_field_, replace_, replace_all_})
    widget->setVisible(replace);
  // A selection within one line is what the user wants to find.
  const QTextCursor cursor = editor_->textCursor();
  if (cursor.hasSelection()) {
    const QTextBlock block = editor_->document()->findBlock(cursor.selectionStart());
    if (cursor.selectionEnd() < block.position() + block.length())
      find_field_->setText(cursor.selectedText());
  }
  status_->clear();
  show();
  find_field_->setFocus(Qt::ShortcutFocusReason);
  find_field_->selectAll();
}

void FindBar::Close() {
  hide();
  editor_->setFocus(Qt::OtherFocusReason);
}

SearchOptions FindBar::Options() const {
  return SearchOptions{match_case_->isChecked(), wrap_around_->isChecked()};
}

void FindBar::ShowStatus(const QString& text, bool failure) {
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText,
                   failure ? QColor(192, 0, 0) : this->palette().color(QPalette::WindowText));
  status_->setPalette(palette);
  status_->setText(text);
}

void FindBar::FindNext() { Find(false); }
void FindBar::FindPrevious() { Find(true); }

void FindBar::Find(bool backward) {
  const QString needle = find_field_->text();
  if (needle.isEmpty()) {
    OpenFind();
    return;
  }
  QTextCursor cursor = editor_->textCursor();
  const int from = backward ? cursor.selectionStart() : cursor.selectionEnd();
  const std::optional<TextMatch> match =
      FindText(*editor_->document(), needle, from, backward, Options());
  if (!match) {
    ShowStatus(u"не найдено"_s, true);
    if (isHidden()) show();  // F3 with the bar closed still says so
    return;
  }
  cursor.setPosition(match->start);
  cursor.setPosition(match->end, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
  if (match->wrapped)
    ShowStatus(backward ? u"продолжено с конца"_s : u"продолжено с начала"_s, false);
  else
    status_->clear();
}

void FindBar::Replace() {
  if (editor_->isReadOnly()) return;  // e.g. while a script is still loading
  QTextCursor cursor = editor_->textCursor();
  if (SelectionMatches(cursor, find_field_->text(), match_case_->isChecked())) {
    cursor.insertText(replace_field_->text());
    editor_->setTextCursor(cursor);
  }
  Find(false);
}

void FindBar::ReplaceAll() {
  if (editor_->isReadOnly()) return;
  const int count = vestrel::ReplaceAll(*editor_->document(), find_field_->text(),
                                        replace_field_->text(), match_case_->isChecked());
  if (count == 0)
    ShowStatus(u"не найдено"_s, true);
  else
    ShowStatus(u"заменено: %1"_s.arg(count), false);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ShiftModifier)
        FindPrevious();
      else if (watched == replace_field_)
        Replace();
      else
        FindNext();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vestrel
