#include "search/FindBar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <utility>
#include <QToolButton>
#include <algorithm>

#include "editor/CodeEditor.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vestrel {
namespace {

// How long the search text, or the script, has to stay unchanged before the
// matches are counted: counting copies the whole script and keeps a core
// busy, which is not worth doing at every key.
constexpr auto kCountDelay = 150ms;
constexpr auto kRecountDelay = 300ms;
// More marks than this in view would only slow painting down.
constexpr qsizetype kMostHighlights = 1000;

// Styles make text buttons at least 80 pixels wide; at the window's smallest
// size the fields need that room more.
void FitWidth(QPushButton* button) {
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 12);
}

// `russian` is the button's text, marked for translation by the caller.
QPushButton* BarButton(const QString& russian, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  SetShown(button, "text", russian);
  button->setObjectName(name);
  button->setAutoDefault(false);
  // A click leaves the focus in the field, so Enter goes on searching.
  button->setFocusPolicy(Qt::TabFocus);
  FitWidth(button);
  return button;
}

QCheckBox* Option(const QString& russian, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  SetShown(box, "text", russian);
  box->setObjectName(name);
  return box;
}

// The background of the matches other than the selected one: pale yellow,
// which keeps the text readable on light and dark backgrounds alike and
// differs from the selection's colour.
QColor MatchBackground(const QColor& base) {
  return base.lightness() < 128 ? QColor(160, 130, 0, 150) : QColor(255, 214, 0, 110);
}

}  // namespace

FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      viewport_(editor->viewport()),
      highlight_timer_(new QTimer(this)),
      count_timer_(new QTimer(this)) {
  setObjectName(u"FindBar"_s);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 3, 4, 3);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);

  // The fields name themselves in grey while empty, which keeps the bar
  // narrow enough for the editor at the window's smallest size.
  find_field_ = new QLineEdit(this);
  find_field_->setObjectName(u"FindField"_s);
  SetShown(find_field_, "placeholderText", Ui("Найти"));
  SetShown(find_field_, "accessibleName", Ui("Найти"));
  count_ = new QLabel(this);
  count_->setObjectName(u"FindCount"_s);
  count_->setAlignment(Qt::AlignCenter);
  next_ = BarButton(Ui("Далее"), u"FindNextButton"_s, this);
  previous_ = BarButton(Ui("Назад"), u"FindPreviousButton"_s, this);
  auto* close = new QToolButton(this);
  close->setObjectName(u"CloseFindBar"_s);
  close->setAutoRaise(true);
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  SetShown(close, "toolTip", Ui("Закрыть (Esc)"));
  SetShown(close, "accessibleName", Ui("Закрыть"));
  close->setFocusPolicy(Qt::TabFocus);
  grid->addWidget(find_field_, 0, 0);
  grid->addWidget(count_, 0, 1);
  grid->addWidget(next_, 0, 2);
  grid->addWidget(previous_, 0, 3);
  grid->addWidget(close, 0, 4);

  replace_field_ = new QLineEdit(this);
  replace_field_->setObjectName(u"ReplaceField"_s);
  SetShown(replace_field_, "placeholderText", Ui("Заменить на"));
  SetShown(replace_field_, "accessibleName", Ui("Заменить на"));
  replace_ = BarButton(Ui("Заменить"), u"ReplaceButton"_s, this);
  replace_all_ = BarButton(Ui("Заменить все"), u"ReplaceAllButton"_s, this);
  grid->addWidget(replace_field_, 1, 0, 1, 2);
  grid->addWidget(replace_, 1, 2);
  grid->addWidget(replace_all_, 1, 3, 1, 2);

  // Two by two, so that the options fit beside the palette at the window's
  // smallest size.
  auto* options = new QGridLayout;
  options->setHorizontalSpacing(8);
  options->setVerticalSpacing(0);
  match_case_ = Option(Ui("Учитывать регистр"), u"MatchCase"_s, this);
  whole_word_ = Option(Ui("Слово целиком"), u"WholeWord"_s, this);
  SetShown(whole_word_, "toolTip", Ui("Не искать внутри имён: «hp» не найдётся в «hp_max»"));
  regex_ = Option(Ui("Регулярное выражение"), u"RegularExpression"_s, this);
  SetShown(regex_, "toolTip",
           Ui("Искать по шаблону; в замене \\1…\\9 — найденные группы, \\0 — всё найденное"));
  wrap_around_ = Option(Ui("По кругу"), u"WrapAround"_s, this);
  SetShown(wrap_around_, "toolTip", Ui("Дойдя до конца, искать с начала (и наоборот)"));
  wrap_around_->setChecked(true);
  options->addWidget(match_case_, 0, 0);
  options->addWidget(whole_word_, 0, 1);
  options->addWidget(regex_, 1, 0);
  options->addWidget(wrap_around_, 1, 1);
  options->setColumnStretch(2, 1);
  grid->addLayout(options, 2, 0, 1, 5);
  status_ = new QLabel(this);
  status_->setObjectName(u"FindStatus"_s);
  status_->setWordWrap(true);  // rather two lines than a cut message
  status_->hide();             // a line of its own only while it has something to say
  grid->addWidget(status_, 3, 0, 1, 5);
  grid->setColumnStretch(0, 1);

  connect(next_, &QPushButton::clicked, this, &FindBar::FindNext);
  connect(previous_, &QPushButton::clicked, this, &FindBar::FindPrevious);
  connect(replace_, &QPushButton::clicked, this, &FindBar::Replace);
  connect(replace_all_, &QPushButton::clicked, this, &FindBar::ReplaceAll);
  connect(close, &QToolButton::clicked, this, &FindBar::Close);
  // Typed (not set from outside): the pattern then selects its match too.
  connect(find_field_, &QLineEdit::textEdited, this, [this] { pattern_typed_ = true; });
  connect(find_field_, &QLineEdit::textChanged, this, &FindBar::PatternChanged);
  for (QCheckBox* box : {match_case_, whole_word_, regex_})
    connect(box, &QCheckBox::toggled, this, &FindBar::PatternChanged);
  connect(wrap_around_, &QCheckBox::toggled, this, [this] { ShowStatus({}, false); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &FindBar::Close);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  // Tab goes from the search text to the replacement, then to the buttons.
  QWidget* order[] = {find_field_, replace_field_, next_,  previous_,    replace_, replace_all_,
                      match_case_, whole_word_,    regex_, wrap_around_, close};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  find_field_->installEventFilter(this);
  replace_field_->installEventFilter(this);

  // The marks follow the view and the text; the count follows the text once
  // typing pauses, and the selection at once.
  highlight_timer_->setSingleShot(true);
  connect(highlight_timer_, &QTimer::timeout, this, &FindBar::HighlightVisibleMatches);
  count_timer_->setSingleShot(true);
  connect(count_timer_, &QTimer::timeout, this, &FindBar::StartCount);
  count_pool_.setMaxThreadCount(1);
  connect(editor_, &QPlainTextEdit::textChanged, this, &FindBar::TextChanged);
  connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &FindBar::ScheduleHighlights);
  connect(editor_, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    // A whole new view: the font, the wrapping or the lines shown changed.
    if (dy != 0 || rect.contains(editor_->viewport()->rect())) ScheduleHighlights();
  });
  viewport_->installEventFilter(this);
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &FindBar::ShowPlace);
  connect(editor_, &QPlainTextEdit::selectionChanged, this, &FindBar::ShowPlace);
  connect(editor_, &QObject::destroyed, this, [this] { editor_destroyed_ = true; });

  ShowKeys();
  hide();
}

FindBar::~FindBar() {
  CancelCount();
  count_pool_.waitForDone();
}

void FindBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The clear button's picture comes from the icon theme, whose first look-up
  // is slow; a bar that is hidden at start needs it only once it shows.
  find_field_->setClearButtonEnabled(true);
  ScheduleHighlights();
}

void FindBar::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Only when the bar itself closes, not when the window around it hides.
  if (isHidden()) {
    ClearHighlights();
    CancelCount();
  }
}

void FindBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The captions themselves are set again already (SetShown).
  ShowKeys();
  for (QPushButton* button : {next_, previous_, replace_, replace_all_}) FitWidth(button);
  status_->setText(status_text_ ? status_text_() : QString());
  count_->setText(count_text_ ? count_text_() : QString());
  count_->setToolTip(count_tip_ ? count_tip_() : QString());
}

void FindBar::ShowKeys() {
  next_->setToolTip(Tr("Найти далее (%1)").arg(QKeySequence(Qt::Key_F3).toString()));
  previous_->setToolTip(
      Tr("Найти назад (%1)").arg(QKeySequence(Qt::SHIFT | Qt::Key_F3).toString()));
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
  Reveal();
  ShowPatternError();
  find_field_->setFocus(Qt::ShortcutFocusReason);
  find_field_->selectAll();
}

void FindBar::Reveal() {
  if (!isHidden()) return;
  show();
  PatternChanged();  // marks and counts afresh
}

void FindBar::Close() {
  hide();
  editor_->setFocus(Qt::OtherFocusReason);
}

SearchOptions FindBar::Options() const {
  return SearchOptions{match_case_->isChecked(), wrap_around_->isChecked(),
                       whole_word_->isChecked(), regex_->isChecked()};
}

void FindBar::ShowStatus(Text text, bool failure) {
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText,
                   failure ? QColor(192, 0, 0) : this->palette().color(QPalette::WindowText));
  status_->setPalette(palette);
  status_text_ = std::move(text);
  const QString shown = status_text_ ? status_text_() : QString();
  status_->setText(shown);
  status_->setVisible(!shown.isEmpty());
}

void FindBar::ShowPatternError() {
  ShowStatus([this] { return pattern_.Error(); }, true);
}

void FindBar::ShowCount(Text text, bool failure, Text tip) {
  QPalette palette = count_->palette();
  palette.setColor(QPalette::WindowText,
                   failure ? QColor(192, 0, 0) : this->palette().color(QPalette::WindowText));
  count_->setPalette(palette);
  count_text_ = std::move(text);
  count_tip_ = std::move(tip);
  count_->setText(count_text_ ? count_text_() : QString());
  count_->setToolTip(count_tip_ ? count_tip_() : QString());
}

void FindBar::ShowNotFound() {
  ShowCount([] { return Tr("Не найдено"); }, true);
}

void FindBar::FindNext() { Find(false); }
void FindBar::FindPrevious() { Find(true); }

void FindBar::Find(bool backward) {
  all_replaced_ = false;
  if (find_field_->text().isEmpty()) {
    OpenFind();
    return;
  }
  if (!pattern_.IsValid()) {
    Reveal();  // F3 with the bar closed still says what went wrong
    ShowPatternError();
    return;
  }
  QTextCursor cursor = editor_->textCursor();
  const int from = backward ? cursor.selectionStart() : cursor.selectionEnd();
  const QString& text = RawText();
  const bool wrap = wrap_around_->isChecked();
  const std::optional<TextMatch> match = FindIn(text, pattern_, from, backward, wrap);
  if (!match) {
    Reveal();
    // Past the last match without wrapping around is not "nowhere".
    if (!wrap && pattern_.Next(text, 0)) {
      ShowStatus(backward ? Text([] { return Tr("достигнуто начало скрипта"); })
                          : Text([] { return Tr("достигнут конец скрипта"); }),
                 true);
    } else {
      ShowStatus({}, false);
      ShowNotFound();
    }
    return;
  }
  cursor.setPosition(match->start);
  cursor.setPosition(match->end, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
  if (match->wrapped)
    ShowStatus(backward ? Text([] { return Tr("продолжено с конца"); })
                        : Text([] { return Tr("продолжено с начала"); }),
               false);
  else
    ShowStatus({}, false);
}

void FindBar::Replace() {
  if (editor_->isReadOnly()) return;  // e.g. while a script is still loading
  QTextCursor cursor = editor_->textCursor();
  if (ReplaceSelection(cursor, pattern_, replace_field_->text())) editor_->setTextCursor(cursor);
  Find(false);
}

void FindBar::ReplaceAll() {
  if (editor_->isReadOnly()) return;
  if (!pattern_.Error().isEmpty()) {
    ShowPatternError();
    return;
  }
  const int count = vestrel::ReplaceAll(*editor_->document(), find_field_->text(),
                                        replace_field_->text(), Options(),
                                        editor_->textCursor().position());
  if (count == 0) {
    ShowStatus({}, false);
    ShowNotFound();
  } else {
    ShowStatus([count] { return Tr("Заменено: %1").arg(count); }, false);
    all_replaced_ = true;
  }
}

void FindBar::PatternChanged() {
  pattern_ = SearchPattern(find_field_->text(), Options());
  ShowPatternError();
  CancelCount();
  starts_.clear();
  count_fresh_ = false;
  all_replaced_ = false;
  ShowCount({}, false);
  if (isHidden()) return;
  if (std::exchange(pattern_typed_, false)) SelectFirstMatch();
  ScheduleHighlights();
  if (pattern_.IsValid()) count_timer_->start(kCountDelay);
}

// While the pattern is typed, the match at or after the selection's start is
// selected, so that the count names it; a longer pattern keeps the same place
// as long as it matches there.
void FindBar::SelectFirstMatch() {
  if (find_field_->text().isEmpty() || !pattern_.IsValid() || editor_destroyed_) return;
  QTextCursor cursor = editor_->textCursor();
  const std::optional<TextMatch> match =
      FindIn(RawText(), pattern_, cursor.selectionStart(), false, wrap_around_->isChecked());
  if (!match) return;
  cursor.setPosition(match->start);
  cursor.setPosition(match->end, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

void FindBar::TextChanged() {
  raw_text_valid_ = false;
  raw_text_.clear();
  CancelCount();
  count_fresh_ = false;
  if (isHidden()) return;
  ScheduleHighlights();
  if (pattern_.IsValid()) count_timer_->start(kRecountDelay);
}

const QString& FindBar::RawText() {
  const QTextDocument* document = editor_->document();
  if (!raw_text_valid_ || raw_document_ != document) {
    raw_text_ = document->toRawText();
    raw_document_ = document;
    raw_text_valid_ = true;
  }
  return raw_text_;
}

void FindBar::ScheduleHighlights() {
  if (!isHidden()) highlight_timer_->start(0ms);
}

void FindBar::HighlightVisibleMatches() {
  if (isHidden() || !pattern_.IsValid()) {
    ClearHighlights();
    return;
  }
  // Only the lines in view are searched, however long the script.
  const QWidget* viewport = editor_->viewport();
  const int last =
      editor_->cursorForPosition(QPoint(viewport->width(), viewport->height())).blockNumber();
  QList<TextSpan> spans;
  for (QTextBlock block = editor_->cursorForPosition(QPoint(0, 0)).block();
       block.isValid() && block.blockNumber() <= last && spans.size() < kMostHighlights;
       block = block.next()) {
    if (!block.isVisible()) continue;
    const QString line = block.text();
    for (auto found = pattern_.Next(line, 0); found && spans.size() < kMostHighlights;
         found = pattern_.Next(line, found->end))
      spans.append({found->start + block.position(), found->end + block.position()});
  }

  // Marks already where they belong stay, so that setting them again (which
  // redraws the view) cannot bring this back over and over.
  QTextDocument* document = editor_->document();
  bool same = highlight_cursors_.size() == spans.size() &&
              (spans.isEmpty() || highlight_document_ == document);
  for (qsizetype i = 0; same && i < spans.size(); ++i) {
    const QTextCursor& mark = highlight_cursors_[i];
    same = mark.selectionStart() == spans[i].start && mark.selectionEnd() == spans[i].end;
  }
  if (same) return;
  if (highlight_document_ != document) {
    disconnect(marked_document_watch_);
    marked_document_watch_ = connect(document, &QObject::destroyed, this, &FindBar::DropMarks);
    highlight_document_ = document;
  }
  QTextCharFormat format;
  format.setBackground(MatchBackground(editor_->palette().color(QPalette::Base)));
  QList<QTextEdit::ExtraSelection> marks;
  highlight_cursors_.clear();
  for (const TextSpan& span : spans) {
    QTextCursor cursor(document);
    cursor.setPosition(int(span.start));
    cursor.setPosition(int(span.end), QTextCursor::KeepAnchor);
    marks.append({cursor, format});
    highlight_cursors_.append(cursor);
  }
  SetMarks(marks);
}

void FindBar::ClearHighlights() {
  highlight_timer_->stop();
  if (highlight_cursors_.isEmpty()) return;
  highlight_cursors_.clear();
  SetMarks({});
}

void FindBar::DropMarks() {
  disconnect(marked_document_watch_);
  highlight_document_ = nullptr;
  // When the editor itself goes, its marks go with it.
  if (editor_destroyed_ || highlight_cursors_.isEmpty()) return;
  highlight_cursors_.clear();
  SetMarks({});
}

void FindBar::SetMarks(const QList<QTextEdit::ExtraSelection>& marks) {
  if (auto* code = qobject_cast<CodeEditor*>(editor_))
    code->SetSelectionLayer(CodeEditor::SelectionLayer::Search, marks);
  else
    editor_->setExtraSelections(marks);
}

void FindBar::StartCount() {
  if (isHidden() || !pattern_.IsValid()) return;
  CancelCount();
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  count_cancelled_ = cancelled;
  counted_document_ = editor_->document();
  const quint64 generation = count_generation_;
  count_pool_.start([this, text = RawText(), needle = find_field_->text(), options = Options(),
                     cancelled, generation] {
    const std::vector<TextSpan> matches =
        SearchPattern(needle, options).FindAll(text, cancelled.get());
    if (cancelled->load()) return;
    std::vector<qsizetype> starts;
    starts.reserve(matches.size());
    for (const TextSpan& match : matches) starts.push_back(match.start);
    QMetaObject::invokeMethod(
        this,
        [this, generation, starts = std::move(starts)]() mutable {
          CountDone(generation, std::move(starts));
        },
        Qt::QueuedConnection);
  });
}

void FindBar::CancelCount() {
  count_timer_->stop();
  if (count_cancelled_) count_cancelled_->store(true);
  count_cancelled_.reset();
  ++count_generation_;  // a count already on its way is dropped
}

void FindBar::CountDone(quint64 generation, std::vector<qsizetype> starts) {
  if (generation != count_generation_) return;
  if (editor_->document() != counted_document_) {  // another script came meanwhile
    count_timer_->start(0ms);
    return;
  }
  count_cancelled_.reset();
  starts_ = std::move(starts);
  count_fresh_ = true;
  ShowPlace();
  emit MatchesCounted(int(starts_.size()));
}

void FindBar::ShowPlace() {
  if (isHidden() || !count_fresh_) return;
  if (editor_->document() != counted_document_) {  // another script is shown
    TextChanged();
    return;
  }
  if (starts_.empty()) {
    if (all_replaced_)
      ShowCount({}, false);
    else
      ShowNotFound();
    return;
  }
  // Short, to leave the field room at the window's smallest size; "?" while
  // the selection is no match.
  const QTextCursor cursor = editor_->textCursor();
  QString number = u"?"_s;
  if (SelectionMatches(cursor, pattern_)) {
    // Counting the matches that start at or before the selection's start
    // also places a match that overlaps one counted.
    number = QString::number(
        std::upper_bound(starts_.cbegin(), starts_.cend(), qsizetype(cursor.selectionStart())) -
        starts_.cbegin());
  }
  const qsizetype total = qsizetype(starts_.size());
  ShowCount([number, total] { return Tr("%1 из %2").arg(number).arg(total); }, false,
            [total] { return Tr("Совпадений: %1").arg(total); });
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_) {  // not editor_->viewport(): it may be going
    if (event->type() == QEvent::Resize && !editor_destroyed_) ScheduleHighlights();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    // A click into a field selects its text, as Tab does, so that typing
    // replaces it; after the click itself has placed the caret.
    QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
  } else if (event->type() == QEvent::KeyPress) {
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
