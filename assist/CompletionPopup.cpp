#include "assist/CompletionPopup.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <span>
#include <vector>

#include "dictionary/CallSignature.h"
#include "dictionary/Completions.h"
#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "editor/HighlightStyle.h"
#include "gml/GmlLexer.h"
#include "gml/Vocabulary.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kMostRows = 10;
// How long after the editor first gets the focus the list's window is made.
constexpr int kPrepareDelayMs = 250;
// Room around an item's text, and between its text and its kind.
constexpr int kPadding = 4;
constexpr int kKindGap = 24;
// Parameter lists longer than this many average characters are cut short.
constexpr int kMostChars = 48;
constexpr int kMostMeasuredRows = 200;
// The kind in words, the length of the name at the start of the shown text,
// the kind of token whose colour the name takes.
constexpr int kKindRole = Qt::UserRole;
constexpr int kNameLengthRole = Qt::UserRole + 1;
constexpr int kTokenRole = Qt::UserRole + 2;

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// An entry as the list shows it: its notation without the "*" or "#" marker.
QString Shown(const DictionaryEntry& entry) { return Latin1(entry.unmarked); }

// The kind of a name, in the chosen language.
QString KindLabel(EntryKind kind) {
  switch (kind) {
    case EntryKind::Function:
      return Tr("функция");
    case EntryKind::Variable:
      return Tr("переменная");
    case EntryKind::ReadOnlyVariable:
    case EntryKind::ReadOnlyArray:
      return Tr("только чтение");
    case EntryKind::Constant:
      return Tr("константа");
    case EntryKind::Array:
      return Tr("массив");
  }
  return {};
}

QFont KindFont(const QFont& font) {
  QFont small = font;
  small.setPixelSize(std::max(9, QFontMetrics(font).height() * 3 / 4));
  return small;
}

// Room for the widest kind of Game Maker's names and of `game_kinds`.
int KindLabelWidth(const QFont& font, const std::vector<const char*>& game_kinds) {
  const QFontMetrics metrics(KindFont(font));
  int widest = 0;
  for (EntryKind kind : {EntryKind::Function, EntryKind::Variable, EntryKind::ReadOnlyVariable,
                         EntryKind::Constant, EntryKind::Array})
    widest = std::max(widest, metrics.horizontalAdvance(KindLabel(kind)));
  for (const char* kind : game_kinds)
    widest = std::max(widest, metrics.horizontalAdvance(Tr(kind)));
  return widest;
}

bool IsPlain(const QKeyEvent* key) {
  return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The keys the open list takes for itself.
bool IsListKey(const QKeyEvent* key) {
  if (!IsPlain(key)) return false;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Draws a row as the name in the editor's colour for its kind, the rest of
// the entry (parameters, indices) faint, and the kind at the right.
class CompletionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The room the kinds take at the right.
  int kind_width = 0;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, option.fontMetrics.height() + kPadding};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    const QColor base = palette.color(QPalette::Base);
    const bool dark = IsDarkBackground(base);
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor faint = text;
    if (!selected) faint.setAlphaF(0.55f);

    const QString shown = index.data(Qt::DisplayRole).toString();
    const auto token = TokenKind(index.data(kTokenRole).toInt());
    const qsizetype name_length =
        std::min(shown.size(), qsizetype(index.data(kNameLengthRole).toInt()));

    const QRect area = option.rect.adjusted(kPadding, 0, -kPadding, 0);
    const QString name = shown.first(name_length);
    const int name_width = option.fontMetrics.horizontalAdvance(name);
    const int room = area.width() - name_width - kKindGap - kind_width;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(selected ? text : TokenColour(token, dark));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->setPen(faint);
    painter->drawText(area.adjusted(name_width, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(shown.sliced(name_length), Qt::ElideRight,
                                                    std::max(0, room)));
    painter->setFont(KindFont(option.font));
    painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, index.data(kKindRole).toString());
    painter->restore();
  }
};

// The rows of the list: a stretch of one version's sorted dictionary, then
// the game's names that begin with the same word, in order of their names.
class CompletionModel : public QAbstractListModel {
 public:
  // One of the game's names, with its signature for a script whose code is
  // known ("scr_move(dx, dy)").
  struct GameRow {
    GameNameRow name;
    QString shown;
  };

  explicit CompletionModel(QObject* parent) : QAbstractListModel(parent) {}

  void SetGameNames(const std::shared_ptr<const GameNames>& names) {
    beginResetModel();
    entries_ = {};
    game_rows_.clear();
    game_.clear();
    game_kinds_.clear();
    if (names) {
      for (GameNameRow& row : GameNameRows(*names)) {
        QString shown = row.name;
        const auto signature = names->script_signatures.constFind(row.name);
        if (row.function && signature != names->script_signatures.constEnd())
          shown = ScriptSignatureText(row.name, *signature);
        if (std::find(game_kinds_.begin(), game_kinds_.end(), row.kind) == game_kinds_.end())
          game_kinds_.push_back(row.kind);
        game_.push_back({std::move(row), std::move(shown)});
      }
    }
    endResetModel();
  }

  // The kinds the game's names have, each once.
  const std::vector<const char*>& GameKinds() const { return game_kinds_; }

  // The game's names that begin with `prefix` and that are not Game Maker's
  // in `version` too, into `out`.
  void FindGameNames(QStringView prefix, GameMakerVersion version, std::vector<int>& out) const {
    out.clear();
    auto it = std::lower_bound(game_.begin(), game_.end(), prefix,
                               [](const GameRow& row, QStringView p) { return row.name.name < p; });
    const DictionaryIndex& index = IndexFor(version);
    for (; it != game_.end() && it->name.name.startsWith(prefix); ++it) {
      if (!index.Find(QStringView(it->name.name))) out.push_back(int(it - game_.begin()));
    }
  }

  // Returns whether the rows changed. `game` (rows of the game's names, as
  // FindGameNames gives them) is swapped in.
  bool SetRows(std::span<const DictionaryEntry* const> entries, std::vector<int>& game) {
    if (entries.data() == entries_.data() && entries.size() == entries_.size() &&
        game == game_rows_)
      return false;
    beginResetModel();
    entries_ = entries;
    game_rows_.swap(game);
    endResetModel();
    return true;
  }

  const DictionaryEntry* EntryAt(int row) const {
    if (row < 0 || std::size_t(row) >= entries_.size()) return nullptr;
    return entries_[std::size_t(row)];
  }
  // The game's name of a row; null for a row of Game Maker's.
  const GameRow* GameRowAt(int row) const {
    const qsizetype game_row = qsizetype(row) - qsizetype(entries_.size());
    if (row < 0 || game_row < 0 || game_row >= qsizetype(game_rows_.size())) return nullptr;
    return &game_[std::size_t(game_rows_[std::size_t(game_row)])];
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(entries_.size() + game_rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (const GameRow* game = GameRowAt(index.row())) {
      switch (role) {
        case Qt::DisplayRole:
          return game->shown;
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
          return game->name.name + QStringLiteral(" — ") + Tr(game->name.kind);
        case kKindRole:
          return Tr(game->name.kind);
        case kNameLengthRole:
          return int(game->name.name.size());
        case kTokenRole:
          return int(TokenKind::GameName);
        default:
          return {};
      }
    }
    const DictionaryEntry* entry = EntryAt(index.row());
    if (!entry) return {};
    switch (role) {
      case Qt::DisplayRole:
        return Shown(*entry);
      case Qt::ToolTipRole:
      case Qt::AccessibleTextRole:
        return CompletionToolTip(*entry);
      case kKindRole:
        return KindLabel(entry->kind);
      case kNameLengthRole:
        return int(entry->name.size());
      case kTokenRole:
        return int(TokenKindOf(entry->kind));
      default:
        return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemNeverHasChildren : flags;
  }

 private:
  std::span<const DictionaryEntry* const> entries_;
  std::vector<GameRow> game_;  // in order of their names
  std::vector<int> game_rows_;
  std::vector<const char*> game_kinds_;
};

CompletionPopup::CompletionPopup(CodeEditor* editor) : QObject(editor), editor_(editor) {
  model_ = new CompletionModel(this);
  connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CompletionPopup::Refresh);
  connect(editor, &QPlainTextEdit::textChanged, this, &CompletionPopup::Refresh);
  connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &CompletionPopup::Place);
  connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CompletionPopup::Place);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &CompletionPopup::Refresh);
  connect(editor, &CodeEditor::CompletionAsked, this, &CompletionPopup::Open);
  connect(editor, &CodeEditor::TextTyped, this, &CompletionPopup::Typed);
  connect(editor, &CodeEditor::FocusedForEditing, this, &CompletionPopup::Prepare);
  connect(editor, &CodeEditor::DocumentChanging, this, &CompletionPopup::Close);
}

// The list is made when first needed, which is never before the window's
// first frame: it has no part in it.
QListView* CompletionPopup::List() {
  if (list_made_) return list_;
  list_made_ = true;
  // A window of its own that never takes the focus: the editor keeps it and
  // hands the list the keys it wants.
  list_ = new QListView(editor_);
  list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  list_->setObjectName(u"CompletionPopup"_s);
  list_->setAttribute(Qt::WA_ShowWithoutActivating);
  // The rows' tooltips show though the window is never the active one.
  list_->setAttribute(Qt::WA_AlwaysShowToolTips);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setFrameStyle(QFrame::Box | QFrame::Plain);
  list_->setLineWidth(1);
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setMouseTracking(true);
  delegate_ = new CompletionDelegate(list_);
  list_->setItemDelegate(delegate_);
  list_->setModel(model_);
  connect(list_, &QListView::clicked, this, &CompletionPopup::AcceptRow);
  return list_;
}

bool CompletionPopup::IsOpen() const { return anchor_ >= 0; }

bool CompletionPopup::Open() {
  if (IsOpen()) Close();
  return Fill(true);
}

void CompletionPopup::Typed(const QString& text) {
  if (IsOpen() || text.size() != 1 || !IsWordChar(text.front().unicode())) return;
  const QTextCursor caret = editor_->textCursor();
  if (caret.hasSelection()) return;
  const QString line = caret.block().text();
  const int column = caret.positionInBlock();
  const WordBounds word = WordAt(line, column);
  // "$abc" is a number, not a name.
  if (column - word.start != 3 || (word.start > 0 && line[word.start - 1] == u'$')) return;
  Fill(true);
}

void CompletionPopup::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  // Making a window of its own takes the window system tens of milliseconds
  // at times; better while the user has not started typing.
  QTimer::singleShot(kPrepareDelayMs, this, [this] {
    if (!List() || IsOpen()) return;
    list_->setFont(editor_->font());
    list_->winId();
    // One drawing of a few rows, out of sight, readies the fonts and styles
    // the first real one needs.
    std::vector<int> no_game;
    model_->SetRows(CompletionsFor(u"", ActiveVersion()).first(kMostRows), no_game);
    list_->resize(list_->sizeHint());
    list_->grab();
    model_->SetRows({}, no_game);
  });
}

void CompletionPopup::Close() {
  if (!IsOpen()) return;
  anchor_ = -1;
  opened_empty_ = false;
  if (list_) list_->hide();
}

const DictionaryEntry* CompletionPopup::CurrentEntry() const {
  if (!IsOpen() || !list_) return nullptr;
  return model_->EntryAt(list_->currentIndex().row());
}

bool CompletionPopup::Fill(bool opening) {
  if (opening) List();
  if (!list_ || editor_->isReadOnly()) {
    Close();
    return false;
  }
  const QTextCursor caret = editor_->textCursor();
  const QTextBlock block = caret.block();
  const QString line = block.text();
  const int column = caret.positionInBlock();
  const WordBounds word = WordAt(line, column);
  const QStringView prefix = QStringView(line).sliced(word.start, column - word.start);

  if (opening) {
    if (caret.hasSelection()) return false;
    const LineState in = editor_->Highlighter()->StateBefore(block, block.blockNumber());
    if (!IsCodeAt(line, column, in)) return false;
  } else if (caret.hasSelection() || block.position() + word.start != anchor_ ||
             (prefix.isEmpty() && !opened_empty_)) {
    Close();
    return false;
  }
  // Once the word has had a character, losing it closes the list.
  if (!prefix.isEmpty()) opened_empty_ = false;

  const std::span<const DictionaryEntry* const> entries = CompletionsFor(prefix, ActiveVersion());
  model_->FindGameNames(prefix, ActiveVersion(), game_matches_);
  if (entries.empty() && game_matches_.empty()) {
    Close();
    return false;
  }
  const bool changed = model_->SetRows(entries, game_matches_);
  if (opening || changed) {
    list_->setCurrentIndex(model_->index(0));
    list_->scrollToTop();
  }
  if (opening) {
    width_ = 0;
    anchor_ = block.position() + word.start;
    opened_empty_ = prefix.isEmpty();
    // First in line for the editor's keys, before the call tip's Esc.
    editor_->installEventFilter(this);
    QWidget* window = editor_->window();
    if (window != window_) {
      if (window_) window_->removeEventFilter(this);
      window_ = window;
      if (window != editor_) window->installEventFilter(this);
    }
    list_->setFont(editor_->font());
    QPalette palette = list_->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
      palette.setColor(role, editor_->palette().color(QPalette::Active, role));
    list_->setPalette(palette);
  }
  if (opening || changed) Measure();
  Place();
  return IsOpen();
}

void CompletionPopup::Refresh() {
  if (IsOpen()) Fill(false);
}

int CompletionPopup::VisibleRows() const { return std::min(kMostRows, model_->rowCount()); }

void CompletionPopup::Measure() {
  // Wide enough for every name and for most parameter lists, which are cut
  // short beyond that (the tooltip has them whole); never narrower than it
  // was since it opened, so that it does not jump while typing. A long list
  // is not measured: it surely holds a list as long as that, and measuring
  // thousands of rows would hold up the key that opened it.
  const QFontMetrics metrics(list_->font());
  const int most = kMostChars * metrics.averageCharWidth();
  int text_width = 0;
  if (model_->rowCount() > kMostMeasuredRows) {
    text_width = most;
  } else {
    for (int row = 0; row < model_->rowCount(); ++row) {
      const QModelIndex index = model_->index(row);
      const QString text = index.data(Qt::DisplayRole).toString();
      const int shown = metrics.horizontalAdvance(text);
      const QString name = text.first(index.data(kNameLengthRole).toInt());
      text_width = std::max(
          text_width, shown <= most ? shown : std::max(most, metrics.horizontalAdvance(name)));
    }
  }
  delegate_->kind_width = KindLabelWidth(list_->font(), model_->GameKinds());
  const int scroll_bar =
      model_->rowCount() > kMostRows ? list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  const int width = text_width + kKindGap + delegate_->kind_width + 2 * kPadding +
                    2 * list_->frameWidth() + scroll_bar;
  width_ = std::max(width_, width);
}

void CompletionPopup::Place() {
  if (!IsOpen() || !list_) return;
  QWidget* viewport = editor_->viewport();
  QTextCursor at(editor_->document());
  at.setPosition(std::min(anchor_, editor_->document()->characterCount() - 1));
  const QRect word = editor_->cursorRect(at);
  if (!viewport->rect().intersects(editor_->cursorRect())) {  // scrolled out of sight
    list_->hide();
    return;
  }

  const int frame = list_->frameWidth();
  QSize size(width_, VisibleRows() * (QFontMetrics(list_->font()).height() + kPadding) + 2 * frame);

  // Under the word, its text in line with the word's; above it when there is
  // no room below.
  QPoint place = viewport->mapToGlobal(QPoint(word.left() - kPadding - frame, word.bottom() + 1));
  if (const QScreen* screen = editor_->screen()) {
    const QRect room = screen->availableGeometry();
    size.setWidth(std::min(size.width(), room.width()));
    if (place.y() + size.height() > room.bottom() + 1)
      place.setY(viewport->mapToGlobal(word.topLeft()).y() - size.height());
    place.setX(std::clamp(place.x(), room.left(), room.right() + 1 - size.width()));
  }
  list_->setGeometry(QRect(place, size));
  if (!list_->isVisible()) list_->show();
  list_->scrollTo(list_->currentIndex());
}

void CompletionPopup::MoveCurrent(int key) {
  const int count = model_->rowCount();
  if (count == 0) return;
  const int page = std::max(1, VisibleRows() - 1);
  int row = list_->currentIndex().row();
  switch (key) {
    case Qt::Key_Up:
      row = row <= 0 ? count - 1 : row - 1;
      break;
    case Qt::Key_Down:
      row = row + 1 >= count ? 0 : row + 1;
      break;
    case Qt::Key_PageUp:
      row = std::max(0, row - page);
      break;
    case Qt::Key_PageDown:
      row = std::min(count - 1, row + page);
      break;
    case Qt::Key_Home:
      row = 0;
      break;
    case Qt::Key_End:
      row = count - 1;
      break;
    default:
      return;
  }
  const QModelIndex index = model_->index(row);
  list_->setCurrentIndex(index);
  list_->scrollTo(index);
}

void CompletionPopup::AcceptRow(const QModelIndex& index) {
  if (!IsOpen() || !index.isValid()) return;
  list_->setCurrentIndex(index);
  Accept();
}

void CompletionPopup::SetGameNames(const std::shared_ptr<const GameNames>& names) {
  const bool open = IsOpen();
  model_->SetGameNames(names);
  if (open) Fill(false);
}

void CompletionPopup::Accept() {
  if (!IsOpen() || !list_) return;
  const int row = list_->currentIndex().row();
  QString text;
  bool function = false;
  if (const DictionaryEntry* entry = model_->EntryAt(row)) {
    text = Latin1(entry->name);
    function = entry->IsFunction();
  } else if (const CompletionModel::GameRow* game = model_->GameRowAt(row)) {
    text = game->name.name;
    function = game->name.function;
  } else {
    return;
  }
  Close();
  const QTextCursor caret = editor_->textCursor();
  const QTextBlock block = caret.block();
  const QString line = block.text();
  const WordBounds word = WordAt(line, caret.positionInBlock());

  // The name goes in after the word and then the word goes, so that the step
  // ends in a removal: Qt would merge the arguments typed next into a step
  // that ends in typed-like text, and one Ctrl+Z would take them all.
  int past = int(text.size());
  if (function) {
    ++past;  // a "(" already there serves
    if (word.end >= line.size() || line[word.end] != u'(') text += u'(';
  }
  const int start = block.position() + word.start;
  QTextCursor edit = caret;  // undone, the step leaves the caret here
  edit.beginEditBlock();
  edit.setPosition(block.position() + word.end);
  edit.insertText(text);
  edit.setPosition(start);
  edit.setPosition(block.position() + word.end, QTextCursor::KeepAnchor);
  edit.removeSelectedText();
  edit.setPosition(start + past);
  edit.endEditBlock();
  editor_->setTextCursor(edit);
  editor_->ensureCursorVisible();
}

bool CompletionPopup::eventFilter(QObject* watched, QEvent* event) {
  if (!IsOpen()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // While the list shows, its keys are its own, even if the window has a
      // shortcut on one of them.
      if (watched == editor_ && IsListKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (watched != editor_ || !IsListKey(key)) break;
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
          Accept();
          break;
        case Qt::Key_Escape:
          Close();
          break;
        default:
          MoveCurrent(key->key());
          break;
      }
      return true;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      if (watched == editor_ || watched == window_) Close();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      Place();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vestrel
