#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "actions/Action.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vestrel {

class ActionPreview;

// The parameter dialog (form TForm5, object Form5) that every dialog action of
// the palette shares.
// An action configures its rows, becomes the pending action and shows the
// dialog; OK runs the pending action's generator into the editor. Under the
// buttons a preview shows what OK would insert, following every change.
class ParameterDialog : public QDialog {
  Q_OBJECT

 public:
  // Generated lines go into `target`.
  explicit ParameterDialog(QPlainTextEdit* target, QWidget* parent = nullptr);

  // The dialog protocol: configure for `action`, make it pending, show modally.
  void Open(const Action& action);
  // The first two steps of Open, without showing the dialog.
  void Configure(const Action& action);

  // The action whose dialog is open, if any.
  const Action* PendingAction() const { return pending_; }

  // Returns the dialog to its empty state and clears the work values.
  void ResetActionDialog();

  // The dialog's values as the generator reads them.
  Fields Snapshot() const;

  // The sample shown in a font row, in Russian; the row shows it translated.
  static const QString kFontSample;

  QLabel* Label(int n) const { return labels_.at(n - 1); }
  QLineEdit* Edit(int n) const { return edits_.at(n - 1); }
  QComboBox* ComboBox(int n) const { return combos_.at(n - 1); }
  QToolButton* SpeedButton(int n) const { return speed_buttons_.at(n - 1); }  // 1..12
  QCheckBox* NotBox() const { return not_; }
  QCheckBox* RelativeBox() const { return relative_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QColor EditColour(int n) const { return edit_colours_.at(n - 1); }
  // The preview of the pending action's lines, empty when none is pending. A
  // syntax highlighter attaches to Preview()->View()->document().
  ActionPreview* Preview() const { return preview_; }

  QString& ScratchText(int n) { return scratch_text_.at(n - 1); }
  std::int32_t& ScratchNumber(int n) { return scratch_number_.at(n - 1); }

  // The colour and font pickers; tests replace the standard dialogs.
  struct Pickers {
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> colour;
    std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)> font;
  };
  void SetPickers(Pickers pickers);

 public Q_SLOTS:
  void AcceptParameters();  // OK (BitBtn1Click): the code generator
  void reject() override;   // Cancel, Esc, or any close without OK

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ClearControls();
  void SetEditColour(int n, const QColor& colour);
  void ColourButtonClick(int n);
  void FontButtonClick(int n);
  void ShowFontSample(int n);
  void UpdatePreview();

  QPlainTextEdit* target_;
  const Action* pending_ = nullptr;

  std::array<QLabel*, 6> labels_{};
  std::array<QLineEdit*, 6> edits_{};
  std::array<QComboBox*, 6> combos_{};
  std::array<QToolButton*, 12> speed_buttons_{};
  QCheckBox* not_ = nullptr;
  QCheckBox* relative_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QList<QWidget*> tab_order_;
  ActionPreview* preview_ = nullptr;
  bool preview_held_ = false;  // while many controls change at once

  std::array<QColor, 6> edit_colours_;
  QColor last_colour_;  // what the colour picker offers next
  QFont last_font_;     // what the font picker offers next
  Pickers pickers_;

  std::array<QString, 6> scratch_text_;
  std::array<std::int32_t, 6> scratch_number_{};
};

}  // namespace vestrel
