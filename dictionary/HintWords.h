#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// Characters that make up the word the hint list looks up: letters, digits,
// "_", and also "(", ")" and ";" so that a call such as abs(x); under the caret
// is taken whole and then cut at its "(".
bool IsHintWordChar(QChar c);

// The unbroken run of word characters touching the caret, which stands after
// `column` characters of `line` (counted from 0); empty when the caret sits
// between two other characters. Only that run is read.
QString WordAtCaret(QStringView line, int column);

// Replaces `out` with the entries of the dictionary of `version` that begin
// with `word`, in dictionary order. The table is chosen by the word's first
// character; the word is then cut before its first "(" and at most its first
// 255 characters are compared, case-sensitively.
void FillFunctionHints(QStringView word, std::vector<const DictionaryEntry*>& out,
                       GameMakerVersion version);

// The text a chosen hint puts into the script: a function's bare name, or a
// variable, constant or array (with its range) without its "*" or "#" marker.
QString HintInsertText(const DictionaryEntry& entry);

// The parameters of a function entry as text in the chosen language:
// "x1,x2,x3,..." reads "x1, x2, x3 и далее любое число аргументов" in Russian.
QString DescribeParameters(const DictionaryEntry& function);

// A short description of a dictionary entry, in the chosen language, for its tooltip and for
// screen readers.
QString HintToolTip(const DictionaryEntry& entry);

}  // namespace vestrel
