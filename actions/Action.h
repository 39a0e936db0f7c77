#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// The GML lines an action produces, in the order they are inserted.
using Lines = QStringList;

// Which checkboxes an action's dialog shows. RelativeChecked shows
// "ОТНОСИТЕЛЬНО" already ticked when the dialog opens; combine with `|`.
enum class Checks { None = 0, Not = 1, Relative = 2, Both = 3, RelativeChecked = 6 };

constexpr Checks operator|(Checks a, Checks b) { return Checks(int(a) | int(b)); }
// Whether `checks` holds every flag of `flag`.
constexpr bool Has(Checks checks, Checks flag) { return (int(checks) & int(flag)) == int(flag); }

// How a colour row's edit is coloured when the dialog opens.
enum class ColourStart {
  AsLeft,      // keeps the colour the dialog was left with (white after a reset)
  LastPicked,  // the colour last chosen in the dialog's colour picker
  Fixed,       // the colour the row declares
};

// One row of the parameter dialog as an action declares it.
struct Row {
  enum class Kind { Edit, List, Colour, Font };

  Kind kind = Kind::Edit;
  int number = 0;     // 1 to 6; 0 means the row after the previous one
  QString caption;    // an empty caption leaves the row's label hidden
  QString text;       // initial text of an edit row
  QStringList items;  // items of a list row
  int selected = 0;   // initially selected item of a list row
  ColourStart colour_start = ColourStart::AsLeft;
  QColor colour;  // for ColourStart::Fixed

  // The same row placed at row n of the dialog.
  Row At(int n) const {
    Row row = *this;
    row.number = n;
    return row;
  }
};

Row Edit(const QString& caption, const QString& text = QString());
Row List(const QString& caption, const QStringList& items, int selected = 0);
Row Colour(const QString& caption);                         // as the dialog was left
Row Colour(const QString& caption, const QColor& initial);  // preset colour
Row LastColour(const QString& caption);                     // last colour picked
Row Font(const QString& caption);

// The parameter dialog's values at the moment OK is pressed. Rows count from 1.
class Fields {
 public:
  struct RowValue {
    QString text;
    int index = -1;  // selected list item, -1 when none
    QColor colour = Qt::white;
    QFont font;
  };

  std::array<RowValue, 6> rows;
  bool not_checked = false;
  bool relative_checked = false;

  const QString& E(int n) const { return rows.at(n - 1).text; }  // edit text as typed
  int I(int n) const { return rows.at(n - 1).index; }            // list position
  QString K(int n) const;                                        // colour as GML
  QString F(int n) const;                                        // font name
  int P(int n) const;                                            // font size, points
  bool Not() const { return not_checked; }
  bool Relative() const { return relative_checked; }
};

using Generator = std::function<Lines(const Fields&)>;

// Where a direct action's lines go.
enum class Insert { AtCaretLine, Append };

// One palette action: either direct (fixed lines inserted at once) or a
// dialog action (rows to show, checkboxes, and a pure generator run on OK).
struct Action {
  QString id;           // the action's first icon, e.g. "Image2"
  QString icon;         // artwork, e.g. ":/icons/repeat.svg"
  QString description;  // short Russian description: tooltip and accessible name
  bool dialog = false;

  Insert insert = Insert::AtCaretLine;  // direct actions
  Lines lines;                          // direct actions

  std::vector<Row> rows;  // dialog actions, numbers resolved to 1..6
  Checks checks = Checks::None;
  Generator generate;
};

Action Direct(const QString& id, const QString& icon, const QString& description, Insert insert,
              const Lines& lines);
Action Dialog(const QString& id, const QString& icon, const QString& description,
              std::vector<Row> rows, Checks checks, Generator generate);

// Every palette action, whatever tab its icons stand on, as Game Maker
// `version` has it. The list is Game Maker 7's;
// where another version declares an action of its own, that declaration takes
// the place of the one of its id, so the ids and the order stay the same.
std::span<const Action> AllActions(GameMakerVersion version);
const Action* FindAction(const QString& id, GameMakerVersion version);

}  // namespace vestrel
