/*
 * Builds the Row values that describe a parameter dialog's rows, and the Action values for direct
 * and dialog actions. It also reads a font's size and a colour out of Fields. Rows start as edit
 * rows unless a builder sets another kind. Dialog resolves row numbers left at 0 before it stores
 * the rows.
 */
#include "actions/Action.h"

#include <cmath>

#include "actions/ColorName.h"

namespace vestrel {

Row Edit(const QString& caption, const QString& text) {
  Row row;
  row.caption = caption;
  row.text = text;
  return row;
}

Row List(const QString& caption, const QStringList& items, int selected) {
  Row row;
  row.kind = Row::Kind::List;
  row.caption = caption;
  row.items = items;
  row.selected = selected;
  return row;
}

Row Colour(const QString& caption) {
  Row row;
  row.kind = Row::Kind::Colour;
  row.caption = caption;
  return row;
}

Row Colour(const QString& caption, const QColor& initial) {
  Row row = Colour(caption);
  row.colour_start = ColourStart::Fixed;
  row.colour = initial;
  return row;
}

Row LastColour(const QString& caption) {
  Row row = Colour(caption);
  row.colour_start = ColourStart::LastPicked;
  return row;
}

Row Font(const QString& caption) {
  Row row;
  row.kind = Row::Kind::Font;
  row.caption = caption;
  return row;
}

// Rows count from 1, so n is turned into an index; rows.at throws std::out_of_range for any n
// outside 1 to 6.
QString Fields::K(int n) const { return GmlColour(rows.at(n - 1).colour); }

QString Fields::F(int n) const { return rows.at(n - 1).font.family(); }

// pointSize and pointSizeF are not positive for a font set in pixels, so that case falls through
// to the conversion below: a 16 pixel font gives 16 * 72 / 96 = 12 points.
int Fields::P(int n) const {
  const QFont& font = rows.at(n - 1).font;
  if (font.pointSize() > 0) return font.pointSize();
  if (font.pointSizeF() > 0) return int(std::lround(font.pointSizeF()));
  // A font given in pixels: points at the classic 96 dots per inch.
  return int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

Action Direct(const QString& id, const QString& icon, const QString& description, Insert insert,
              const Lines& lines) {
  Action action;
  action.id = id;
  action.icon = icon;
  action.description = description;
  action.insert = insert;
  action.lines = lines;
  return action;
}

Action Dialog(const QString& id, const QString& icon, const QString& description,
              std::vector<Row> rows, Checks checks, Generator generate) {
  Action action;
  action.id = id;
  action.icon = icon;
  action.description = description;
  action.dialog = true;
  // Each row left at 0 takes the number after the row before it, so an explicit number moves the
  // count on: numbers 0, 3, 0 become 1, 3, 4.
  int next = 1;
  for (Row& row : rows) {
    if (row.number == 0) row.number = next;
    next = row.number + 1;
  }
  action.rows = std::move(rows);
  action.checks = checks;
  action.generate = std::move(generate);
  return action;
}

}  // namespace vestrel
