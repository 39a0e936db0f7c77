#pragma once

#include <QAbstractListModel>
#include <QStringView>
#include <vector>

#include "dictionary/DictionaryEntry.h"

namespace vestrel {

// The dictionary entries shown under the editor for the word at the caret.
// Rows are entries exactly as stored, markers included; the view decides how
// to draw them.
class HintListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit HintListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Refills the rows with the entries of the active version's dictionary that
  // begin with `word`. Runs on every key press and caret move, so it
  // allocates nothing, and it leaves the model untouched (no reset) when the
  // matches are the same as before, which keeps the view's selection while
  // the caret moves within one word.
  void ShowHintsForWord(QStringView word);

  // The entry of a row, or null for a row that does not exist.
  const DictionaryEntry* EntryAt(int row) const;

 private:
  std::vector<const DictionaryEntry*> entries_;
  // The next matches are gathered here and swapped in, so both buffers keep
  // their capacity.
  std::vector<const DictionaryEntry*> candidates_;
};

}  // namespace vestrel
