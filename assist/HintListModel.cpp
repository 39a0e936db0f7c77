#include "assist/HintListModel.h"

#include <algorithm>
#include <cstddef>

#include "dictionary/FunctionDictionary.h"
#include "dictionary/HintWords.h"
#include "editor/ActiveGameMaker.h"
#include "i18n/Tr.h"

namespace vestrel {
namespace {

// Of either version's dictionary, so that a switch of version costs no
// allocation either.
std::size_t LargestTableSize() {
  std::size_t largest = 0;
  for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
    for (const DictionaryTable& table : DictionaryTables(version)) {
      largest = std::max(largest, table.entries.size());
    }
  }
  return largest;
}

// Every match points into a version's index, kept for good, so the same
// entry always has the same address and identity is enough to recognise the
// same list; the other version's entries live elsewhere, so a switch always
// refills.
bool SameEntries(const std::vector<const DictionaryEntry*>& a,
                 const std::vector<const DictionaryEntry*>& b) {
  return a == b;
}

}  // namespace

HintListModel::HintListModel(QObject* parent) : QAbstractListModel(parent) {
  const std::size_t largest = LargestTableSize();
  entries_.reserve(largest);
  candidates_.reserve(largest);
}

int HintListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size() + game_rows_.size());
}

QVariant HintListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const std::size_t row = static_cast<std::size_t>(index.row());
  if (row >= entries_.size()) {
    const GameNameRow& game = game_[std::size_t(game_rows_[row - entries_.size()])];
    switch (role) {
      case Qt::DisplayRole:
        return game.name;
      case Qt::ToolTipRole:
      case Qt::AccessibleTextRole:
        return game.name + QStringLiteral(" — ") + Tr(game.kind);
      default:
        return {};
    }
  }
  const DictionaryEntry& entry = *entries_[row];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromLatin1(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return HintToolTip(entry);
    default:
      return {};
  }
}

Qt::ItemFlags HintListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractListModel::flags(index);
  // The root must keep its plain flags: only real rows are leaves.
  return index.isValid() ? flags | Qt::ItemNeverHasChildren : flags;
}

void HintListModel::ShowHintsForWord(QStringView word) {
  FillFunctionHints(word, candidates_, ActiveVersion());
  game_candidates_.clear();
  if (!word.isEmpty()) {
    auto it = std::lower_bound(game_.begin(), game_.end(), word,
                               [](const GameNameRow& row, QStringView w) { return row.name < w; });
    for (; it != game_.end() && it->name.startsWith(word); ++it)
      game_candidates_.push_back(int(it - game_.begin()));
  }
  if (SameEntries(candidates_, entries_) && game_candidates_ == game_rows_) return;
  beginResetModel();
  entries_.swap(candidates_);
  game_rows_.swap(game_candidates_);
  endResetModel();
}

void HintListModel::SetGameNames(const std::shared_ptr<const GameNames>& names) {
  beginResetModel();
  game_.clear();
  game_rows_.clear();
  if (names) game_ = GameNameRows(*names);
  game_rows_.reserve(game_.size());
  game_candidates_.reserve(game_.size());
  endResetModel();
}

QString HintListModel::GameNameAt(int row) const {
  const qsizetype game_row = qsizetype(row) - qsizetype(entries_.size());
  if (row < 0 || game_row < 0 || game_row >= qsizetype(game_rows_.size())) return QString();
  return game_[std::size_t(game_rows_[std::size_t(game_row)])].name;
}

const DictionaryEntry* HintListModel::EntryAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return nullptr;
  return entries_[static_cast<std::size_t>(row)];
}

}  // namespace vestrel
