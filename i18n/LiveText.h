#pragma once

// Texts of lasting widgets that follow a change of language: instead of
// setText(Tr("Файл")), SetShown(item, "text", u"Файл"_s) keeps the Russian
// text beside the property and sets the property to its translation;
// RetranslateAll() sets every kept property again after the language changed.
// Texts made anew each time (messages, counts) need none of this.

#include <QString>

class QObject;

namespace vestrel {

// Sets `property` ("text", "toolTip", "title", "windowTitle",
// "accessibleName", "placeholderText", ...) of `object` to `russian` in the
// chosen language, and keeps `russian` for RetranslateAll.
void SetShown(QObject* object, const char* property, const QString& russian);

// The Russian text kept for `property` of `object`, or nothing.
QString KeptText(const QObject* object, const char* property);

// Sets every kept property of every widget and action again.
void RetranslateAll();

}  // namespace vestrel
