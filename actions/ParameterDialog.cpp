/*
 * Builds and runs the modal dialog that collects an action's parameters before its GML lines are
 * inserted into the target editor. The constructor lays out six rows, each with a label, a line
 * edit, a combo box and colour and font buttons stacked in one place, then the NOT and RELATIVE
 * checkboxes, OK, Cancel and a preview below them. Configure shows only the controls the action
 * uses, and UpdatePreview runs the action's generator on Snapshot to preview the lines and report
 * the first GML problem. OK inserts those lines at the caret; OK and Cancel both empty the dialog
 * through ResetActionDialog, so the next Configure starts from blank rows.
 */
#include "actions/ParameterDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "actions/ActionPreview.h"
#include "editor/ActiveGameMaker.h"
#include "editor/Insertion.h"
#include "gml/Checker.h"
#include "gml/Messages.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "ui/PixelFont.h"
#include "ui/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Row tops 30 pixels apart; index i holds row n = i + 1, which is the numbering that Label, Edit,
// ComboBox and SpeedButton take.
constexpr std::array<int, 6> kRowTop = {10, 40, 70, 100, 130, 160};

QFont DefaultPickerFont() {
  QFont font(QString::fromLatin1(kClassicFamily));
  font.setPointSize(8);  // 11 pixels at 96 dots per inch
  return font;
}

}  // namespace

// The text a font row's edit shows, with Latin and Cyrillic letters, so the chosen font, set on
// the edit itself, can be judged.
const QString ParameterDialog::kFontSample = Ui("AaBbCc АаБбВв");

ParameterDialog::ParameterDialog(QPlainTextEdit* target, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      target_(target),
      last_colour_(Qt::black),
      last_font_(DefaultPickerFont()) {
  setObjectName(u"Form5"_s);
  setWindowTitle(QString());
  // By its classic name: a field's font name becomes the GML of a drawing
  // action, which the game finds on Windows.
  setFont(PixelFont(11, QString::fromLatin1(kClassicFamily)));
  setModal(true);

  const QFont label_font = PixelFont(16, u"Arial"_s);
  const QIcon colour_icon = SvgIcon(u":/icons/pick_colour.svg"_s);
  const QIcon font_icon = SvgIcon(u":/icons/pick_font.svg"_s);
  // The edit and the combo of a row share one rectangle, as do its colour and font buttons;
  // Configure shows at most one of each pair. The font button of row n is named SpeedButton(n + 6)
  // and stored at index i + 6.
  for (int i = 0; i < 6; ++i) {
    const int n = i + 1;
    const int top = kRowTop[i];

    auto* label = new QLabel(this);
    label->setObjectName(u"Label%1"_s.arg(n));
    label->setGeometry(0, top, 181, 21);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(label_font);
    labels_[i] = label;

    auto* edit = new QLineEdit(this);
    edit->setObjectName(u"Edit%1"_s.arg(n));
    edit->setGeometry(185, top, 145, 21);
    edits_[i] = edit;
    label->setBuddy(edit);

    auto* combo = new QComboBox(this);
    combo->setObjectName(u"ComboBox%1"_s.arg(n));
    combo->setGeometry(185, top, 145, 21);
    combo->setEditable(false);
    combos_[i] = combo;

    const int button_left = n == 1 ? 335 : 336;
    auto* colour = new QToolButton(this);
    colour->setObjectName(u"SpeedButton%1"_s.arg(n));
    colour->setGeometry(button_left, top, 23, 21);
    SetShown(colour, "toolTip", Ui("Выбрать цвет..."));
    SetShown(colour, "accessibleName", Ui("Выбрать цвет"));
    colour->setIcon(colour_icon);
    colour->setFocusPolicy(Qt::TabFocus);
    connect(colour, &QToolButton::clicked, this, [this, n] { ColourButtonClick(n); });
    speed_buttons_[i] = colour;

    auto* font = new QToolButton(this);
    font->setObjectName(u"SpeedButton%1"_s.arg(n + 6));
    font->setGeometry(button_left, top, 23, 21);
    SetShown(font, "toolTip", Ui("Выбрать шрифт..."));
    SetShown(font, "accessibleName", Ui("Выбрать шрифт"));
    font->setIcon(font_icon);
    font->setFocusPolicy(Qt::TabFocus);
    connect(font, &QToolButton::clicked, this, [this, n] { FontButtonClick(n); });
    speed_buttons_[i + 6] = font;
  }

  not_ = new QCheckBox(this);
  SetShown(not_, "text", Ui("НЕ"));
  not_->setObjectName(u"Not2Btn"_s);
  not_->setGeometry(5, 190, 97, 17);
  relative_ = new QCheckBox(this);
  SetShown(relative_, "text", Ui("ОТНОСИТЕЛЬНО"));
  relative_->setObjectName(u"Relative2Btn"_s);
  relative_->setGeometry(105, 189, 116, 17);

  ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
  SetShown(ok_, "text", Ui("ОК"));
  ok_->setObjectName(u"BitBtn1"_s);
  ok_->setGeometry(5, 215, 75, 25);
  SetShown(ok_, "toolTip", Ui("Ок"));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &ParameterDialog::AcceptParameters);

  cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
  SetShown(cancel_, "text", Ui("Отмена"));
  cancel_->setObjectName(u"BitBtn2"_s);
  cancel_->setGeometry(85, 215, 75, 25);
  SetShown(cancel_, "toolTip", Ui("Отмена"));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &ParameterDialog::reject);

  // The rows from top to bottom, each with its edit or list and then its
  // colour or font button, then the checkboxes, then ОК and Отмена. Hidden
  // controls are passed over.
  QList<QWidget*> order;
  // Every control goes into the chain, including ones a given action hides; the comment above
  // notes that hidden controls are passed over.
  for (int i = 0; i < 6; ++i)
    order << edits_[i] << combos_[i] << speed_buttons_[i] << speed_buttons_[i + 6];
  order << not_ << relative_ << ok_ << cancel_;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // Kept for showEvent, which falls back to the first visible control in this order.
  tab_order_ = order;

  // The preview below the buttons: the dialog grows downward by its height.
  preview_ = new ActionPreview(this);
  preview_->move(0, 242);
  // 242 is the preview's top, so the dialog's height is the controls' height plus the preview's
  // own.
  setFixedSize(385, 242 + preview_->height());
  for (int i = 0; i < 6; ++i) {
    connect(edits_[i], &QLineEdit::textChanged, this, &ParameterDialog::UpdatePreview);
    connect(combos_[i], &QComboBox::currentIndexChanged, this, &ParameterDialog::UpdatePreview);
  }
  for (QCheckBox* box : {not_, relative_})
    connect(box, &QCheckBox::toggled, this, &ParameterDialog::UpdatePreview);

  // The dialog is white and empty before any action opens it.
  for (int n = 1; n <= 6; ++n) SetEditColour(n, Qt::white);
  ClearControls();
}

void ParameterDialog::SetPickers(Pickers pickers) { pickers_ = std::move(pickers); }

void ParameterDialog::ClearControls() {
  // While held, the textChanged and currentIndexChanged signals fired by clearing each control do
  // not regenerate the preview; it is cleared once at the end instead.
  preview_held_ = true;
  setWindowTitle(QString());
  for (int i = 0; i < 6; ++i) {
    edits_[i]->setReadOnly(false);
    edits_[i]->clear();
    labels_[i]->clear();
    combos_[i]->clear();
  }
  relative_->setChecked(false);
  not_->setChecked(false);
  relative_->hide();
  not_->hide();
  for (int i = 0; i < 6; ++i) {
    edits_[i]->hide();
    labels_[i]->hide();
    combos_[i]->hide();
  }
  for (QToolButton* button : speed_buttons_) button->hide();
  preview_held_ = false;
  preview_->Clear();
}

void ParameterDialog::ResetActionDialog() {
  for (int n = 1; n <= 6; ++n) SetEditColour(n, Qt::white);
  ClearControls();
  // Besides what ClearControls does, a reset also whitens every edit and empties the scratch texts
  // and numbers.
  for (QString& text : scratch_text_) text.clear();
  scratch_number_.fill(0);
}

void ParameterDialog::SetEditColour(int n, const QColor& colour) {
  // at() rejects an n outside 1 to 6 instead of writing past the array; the colour stored here is
  // what Snapshot reports for the row.
  edit_colours_.at(n - 1) = colour;
  QLineEdit* edit = Edit(n);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, colour);
  // Keep the text readable on any background.
  palette.setColor(QPalette::Text, colour.lightness() < 128 ? Qt::white : Qt::black);
  edit->setPalette(palette);
}

// Only shows and fills controls, so it expects a dialog emptied by ClearControls or
// ResetActionDialog; rows the action does not name stay hidden. A colour row whose start is
// neither Fixed nor LastPicked keeps the edit's current colour.
void ParameterDialog::Configure(const Action& action) {
  preview_held_ = true;
  for (const Row& row : action.rows) {
    const int n = row.number;
    if (!row.caption.isEmpty()) {
      Label(n)->setText(Shown(row.caption));
      Label(n)->show();
    }
    switch (row.kind) {
      case Row::Kind::Edit:
        Edit(n)->setText(Shown(row.text));
        Edit(n)->show();
        break;
      case Row::Kind::List:
        // Shown in the chosen language; the generator reads the position.
        for (const QString& item : row.items) ComboBox(n)->addItem(Shown(item));
        // An empty list gets index -1, no selection; otherwise the row's selected position.
        ComboBox(n)->setCurrentIndex(row.items.isEmpty() ? -1 : row.selected);
        ComboBox(n)->show();
        break;
      case Row::Kind::Colour:
        if (row.colour_start == ColourStart::Fixed) SetEditColour(n, row.colour);
        if (row.colour_start == ColourStart::LastPicked) SetEditColour(n, last_colour_);
        Edit(n)->setReadOnly(true);
        Edit(n)->show();
        SpeedButton(n)->show();
        break;
      case Row::Kind::Font:
        ShowFontSample(n);
        Edit(n)->setReadOnly(true);
        Edit(n)->show();
        SpeedButton(n + 6)->show();
        break;
    }
  }
  not_->setVisible(Has(action.checks, Checks::Not));
  relative_->setVisible(Has(action.checks, Checks::Relative));
  relative_->setChecked(Has(action.checks, Checks::RelativeChecked));
  // The title says what the dialog is for: the clicked icon's description.
  setWindowTitle(Shown(action.description));
  // Set before UpdatePreview so the preview runs this action's generator; the action must outlive
  // the dialog's use of the pointer.
  pending_ = &action;
  preview_held_ = false;
  UpdatePreview();
}

void ParameterDialog::Open(const Action& action) {
  Configure(action);
  exec();
}

void ParameterDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Start in the first row the user fills in, its text selected so that
  // typing replaces an initial value; Tab then follows the dialog's order.
  QWidget* first = nullptr;
  // Prefers the first visible list, or else the first visible edit that is not read only, so
  // colour and font rows are skipped. Failing both, the loop below takes the first visible control
  // in tab order; OK is never hidden here, so a control is always found.
  for (int i = 0; i < 6 && !first; ++i) {
    if (combos_[i]->isVisibleTo(this))
      first = combos_[i];
    else if (edits_[i]->isVisibleTo(this) && !edits_[i]->isReadOnly())
      first = edits_[i];
  }
  for (QWidget* widget : tab_order_) {
    if (!first && widget->isVisibleTo(this)) first = widget;
  }
  first->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(first)) edit->selectAll();
}

// Reads all six rows, hidden ones included; those hold cleared values, and an empty combo gives
// index -1.
Fields ParameterDialog::Snapshot() const {
  Fields fields;
  for (int i = 0; i < 6; ++i) {
    fields.rows[i].text = edits_[i]->text();
    fields.rows[i].index = combos_[i]->currentIndex();
    fields.rows[i].colour = edit_colours_[i];
    fields.rows[i].font = edits_[i]->font();
  }
  fields.not_checked = not_->isChecked();
  fields.relative_checked = relative_->isChecked();
  return fields;
}

namespace {

// What Game Maker would say first about `lines`, inserted as they are: an
// error before a warning. A condition or a loop may leave its body to the
// lines after it, so the lines are checked with an empty body after them.
QString FirstProblem(const Lines& lines, GameMakerVersion version) {
  // No lines, no problem; the checker is not run.
  if (lines.isEmpty()) return {};
  const QString text = lines.join(u'\n');
  // The appended "{}" gives a trailing condition or loop a body, so it is not reported as lacking
  // one.
  const std::vector<gml::Diagnostic> found = gml::CheckGml(text + u"\n{}"_s, version);
  const gml::Diagnostic* first = nullptr;
  for (const gml::Diagnostic& problem : found) {
    if (problem.position > text.size()) continue;  // in the body added here
    // Keeps the first diagnostic found unless a later error replaces a warning; e.g. a warning
    // then an error reports the error, and the loop stops at the first error.
    if (!first ||
        (problem.severity == gml::Severity::kError && first->severity != gml::Severity::kError))
      first = &problem;
    if (first->severity == gml::Severity::kError) break;
  }
  if (!first) return {};
  const bool error = first->severity == gml::Severity::kError;
  // A single line needs no line number in the message.
  if (lines.size() == 1)
    return (error ? Tr("Ошибка: %1") : Tr("Предупреждение: %1")).arg(gml::MessageText(*first));
  return (error ? Tr("Ошибка в строке %1: %2") : Tr("Предупреждение в строке %1: %2"))
      .arg(first->line)
      .arg(gml::MessageText(*first));
}

}  // namespace

// The pending action's own generator on the dialog's current values: the very
// lines OK would insert now.
void ParameterDialog::UpdatePreview() {
  // Set during ClearControls and Configure, so bulk changes produce one update at their end.
  if (preview_held_) return;
  const Lines lines = pending_ ? pending_->generate(Snapshot()) : Lines();
  preview_->SetLines(lines);
  preview_->SetProblem(FirstProblem(lines, ActiveVersion()));
}

void ParameterDialog::AcceptParameters() {
  if (pending_) {
    const Lines lines = pending_->generate(Snapshot());
    {
      // The lines are inserted inside the scope of an UndoGroup on the target, each at the caret
      // line in turn; the braces end that scope before the dialog is reset.
      UndoGroup undo(*target_);
      for (const QString& line : lines) InsertAtCaretLine(*target_, line);
    }
    // Cleared before the reset; accept() runs even when no action is pending.
    pending_ = nullptr;
    ResetActionDialog();
  }
  accept();
}

// Cancel and closing the dialog both come here: nothing is inserted, and the dialog is emptied
// just as after OK.
void ParameterDialog::reject() {
  pending_ = nullptr;
  ResetActionDialog();
  QDialog::reject();
}

void ParameterDialog::ColourButtonClick(int n) {
  const std::optional<QColor> chosen =
      pickers_.colour ? pickers_.colour(last_colour_, this) : [&]() -> std::optional<QColor> {
    const QColor colour = QColorDialog::getColor(last_colour_, this);
    if (!colour.isValid()) return std::nullopt;
    return colour;
  }();
  if (!chosen) return;
  last_colour_ = *chosen;
  SetEditColour(n, *chosen);
  UpdatePreview();
}

void ParameterDialog::FontButtonClick(int n) {
  const std::optional<QFont> chosen =
      pickers_.font ? pickers_.font(last_font_, this) : [&]() -> std::optional<QFont> {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, last_font_, this);
    if (!ok) return std::nullopt;
    return font;
  }();
  // The chosen font is set on the row's edit, where Snapshot reads it, and becomes the next
  // picker's start. Even after a cancel the sample is shown again and the preview refreshed.
  if (chosen) {
    last_font_ = *chosen;
    Edit(n)->setFont(*chosen);
  }
  ShowFontSample(n);
  UpdatePreview();
}

void ParameterDialog::ShowFontSample(int n) {
  Edit(n)->setText(Shown(kFontSample));
  // A large font does not fit the edit: show the sample from its start.
  Edit(n)->setCursorPosition(0);
}

}  // namespace vestrel
