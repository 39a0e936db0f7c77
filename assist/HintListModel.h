#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/GameNames.h"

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

  // The entry of a row, or null for a row that does not exist or is the
  // game's.
  const DictionaryEntry* EntryAt(int row) const;

  // The game's own names, shown after Game Maker's with their kind ("скрипт
  // игры"); null: none. The rows follow at the next ShowHintsForWord.
  void SetGameNames(const std::shared_ptr<const GameNames>& names);
  // The game's name of a row; empty for a row of Game Maker's.
  QString GameNameAt(int row) const;

 private:
  std::vector<GameNameRow> game_;  // in the order of their names
  std::vector<int> game_rows_;
  std::vector<int> game_candidates_;
  std::vector<const DictionaryEntry*> entries_;
  // The next matches are gathered here and swapped in, so both buffers keep
  // their capacity.
  std::vector<const DictionaryEntry*> candidates_;
};

}  // namespace vestrel
