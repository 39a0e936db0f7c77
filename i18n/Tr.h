#pragma once

// The program's texts are written in Russian, its source language, and each
// Russian text is also the key of its translation: Tr("Файл") shows "File"
// when English is chosen and "Файл" otherwise. scripts/translations.sh finds
// the texts marked with Tr and Ui and keeps translations/<language>/*.ts.

#include <QCoreApplication>
#include <QString>

namespace vestrel {

// A text to show now, in the chosen language.
inline QString Tr(const char* russian) { return qtTrId(russian); }

// A text with a count, to show now in the chosen language: `count` takes the
// place of %n, and the words around it the form the language gives that
// count. The Russian text is the form for 5 ("нужно %n аргументов"); its
// other forms ("нужно 1 аргумент", "нужно 2 аргумента") are in the program's
// Russian translation, which holds nothing but such forms.
QString TrN(const char* russian, int count);

// A text kept in Russian, in a table, and translated where it is shown with
// Shown(): marking it here is what puts it in the translations.
inline QString Ui(const char* russian) { return QString::fromUtf8(russian); }

// `russian`, a text marked with Ui, in the chosen language.
inline QString Shown(const QString& russian) {
  return russian.isEmpty() ? russian : qtTrId(russian.toUtf8().constData());
}

}  // namespace vestrel
