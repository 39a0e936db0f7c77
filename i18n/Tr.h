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

// A text kept in Russian, in a table, and translated where it is shown with
// Shown(): marking it here is what puts it in the translations.
inline QString Ui(const char* russian) { return QString::fromUtf8(russian); }

// `russian`, a text marked with Ui, in the chosen language.
inline QString Shown(const QString& russian) {
  return russian.isEmpty() ? russian : qtTrId(russian.toUtf8().constData());
}

}  // namespace vestrel
