#include "window/EditorFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>

#include "assist/CallTip.h"
#include "assist/CompletionPopup.h"
#include "assist/HintListModel.h"
#include "dictionary/GameMakerVersion.h"
#include "dictionary/HintWords.h"
#include "editor/ActiveGameMaker.h"
#include "editor/GmlHighlighter.h"
#include "editor/Insertion.h"
#include "i18n/Language.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "search/FindBar.h"
#include "ui/PixelFont.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The hint list's height at start.
constexpr int kHintListHeight = 169;

// Hint items stand 13 pixels apart, like the classic list box.
class HintItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 13);
  }
};

}  // namespace

EditorFrame::EditorFrame(QWidget* parent) : QWidget(parent) {
  auto* frame_layout = new QVBoxLayout(this);
  frame_layout->setContentsMargins(0, 0, 0, 0);
  // The editor (with the find bar under it) above the hint list, the line
  // between them movable.
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(u"WorkAreaSplitter"_s);
  splitter_->setChildrenCollapsible(false);
  frame_layout->addWidget(splitter_);
  auto* top = new QWidget(splitter_);
  editor_box_ = top;
  auto* layout = new QVBoxLayout(top);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  editor_ = new CodeEditor(top);
  completion_ = new CompletionPopup(editor_);  // the editor owns it
  editor_->setObjectName(u"RichEdit1"_s);
  editor_->setFont(PixelFont(16));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setTabChangesFocus(false);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The selection stays as visible when the focus moves to the palette.
  QPalette palette = editor_->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  editor_->setPalette(palette);
  layout->addWidget(editor_, 1);
  splitter_->addWidget(top);

  hints_ = new QListView(splitter_);
  hints_->setObjectName(u"ListBox2"_s);
  hints_->setMinimumHeight(3 * 13);
  hints_->setUniformItemSizes(true);
  hints_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette list_palette = hints_->palette();
  list_palette.setColor(QPalette::Base, QColor(192, 192, 192));  // silver
  hints_->setPalette(list_palette);
  QFont list_font = hints_->font();
  list_font.setPixelSize(11);
  hints_->setFont(list_font);
  hints_->setItemDelegate(new HintItemDelegate(hints_));
  splitter_->addWidget(hints_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setSizes({457, kHintListHeight});

  model_ = new HintListModel(this);
  hints_->setModel(model_);
  // An empty list says what fills it, in one line at its top.
  auto* empty = new QLabel(hints_->viewport());
  empty->setObjectName(u"HintListEmpty"_s);
  SetShown(empty, "text", Ui("Начните вводить имя функции, переменной или константы"));
  empty->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette grey = empty->palette();
  grey.setColor(QPalette::WindowText, QColor(80, 80, 80));
  empty->setPalette(grey);
  empty->move(4, 2);
  empty->adjustSize();
  connect(&ActiveLanguage::Instance(), &ActiveLanguage::Changed, empty, &QLabel::adjustSize);
  connect(model_, &QAbstractItemModel::modelReset, empty,
          [this, empty] { empty->setVisible(model_->rowCount() == 0); });
  empty->setVisible(model_->rowCount() == 0);
  hints_->installEventFilter(this);
  connect(hints_, &QListView::doubleClicked, this, &EditorFrame::InsertHint);
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this,
          &EditorFrame::ShowHintsForCaretWord);
  connect(editor_, &QPlainTextEdit::selectionChanged, this, &EditorFrame::ShowHintsForCaretWord);
  connect(editor_, &QPlainTextEdit::textChanged, this, &EditorFrame::ShowHintsForCaretWord);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this,
          &EditorFrame::ShowHintsForCaretWord);
  call_tip_ = new CallTip(editor_);  // the editor owns it
}

FindBar* EditorFrame::Search() {
  if (!search_) {
    search_ = new FindBar(editor_, editor_box_);
    editor_box_->layout()->addWidget(search_);
  }
  return search_;
}

void EditorFrame::ShowHintsForCaretWord() {
  // The caret's place is the end of the selection, whichever way it was made.
  const int end = editor_->textCursor().selectionEnd();
  const QTextBlock block = editor_->document()->findBlock(end);
  FillFunctionHints(WordAtCaret(block.text(), end - block.position()));
}

void EditorFrame::FillFunctionHints(QStringView word) { model_->ShowHintsForWord(word); }

void EditorFrame::SetGameNames(const std::shared_ptr<const GameNames>& names) {
  model_->SetGameNames(names);
  completion_->SetGameNames(names);
  call_tip_->SetGameNames(names);
  editor_->Highlighter()->SetGameNames(names);
  ShowHintsForCaretWord();
}

void EditorFrame::InsertHint() {
  if (editor_->isReadOnly()) return;  // e.g. while a script is still loading
  const QModelIndexList selected = hints_->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  const int row = selected.constFirst().row();
  const DictionaryEntry* entry = model_->EntryAt(row);
  const QString name = entry ? HintInsertText(*entry) : model_->GameNameAt(row);
  if (name.isEmpty()) return;
  {
    UndoGroup undo(*editor_);
    InsertAtCaretLine(*editor_, name);
  }
  editor_->setFocus();
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event) {
  // Enter on a hint does what a double click does, so the keyboard suffices.
  if (watched == hints_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      InsertHint();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vestrel
