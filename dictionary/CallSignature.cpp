#include "dictionary/CallSignature.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vestrel {
namespace {

QString Escaped(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

}  // namespace

const DictionaryEntry* FindFunctionEntry(QStringView name, GameMakerVersion version) {
  return IndexFor(version).FindFunction(name);
}

QString CallTipMarkup(const DictionaryEntry& entry, int argument) {
  const std::string_view text = entry.text;
  // The parameter to bold is picked first so that an open-ended list can hand
  // it to its "...".
  std::string_view bold;
  int index = 0;
  for (const std::string_view parameter : entry.Parameters()) {
    if (!parameter.empty() && (index == argument || (parameter == "..." && index < argument)))
      bold = parameter;
    ++index;
  }
  if (bold.data() == nullptr) return Escaped(text);
  // Every parameter is a view into the entry's text.
  const auto start = static_cast<std::size_t>(bold.data() - text.data());
  return Escaped(text.substr(0, start)) + QStringLiteral("<b>") + Escaped(bold) +
         QStringLiteral("</b>") + Escaped(text.substr(start + bold.size()));
}

namespace {

// The parts of a script's signature text, each escaped, the one at `bold`
// (-1: none) in bold.
QString SignatureText(const QString& name, const ScriptSignature& signature, qsizetype bold,
                      bool markup) {
  const auto part = [markup](const QString& text) { return markup ? text.toHtmlEscaped() : text; };
  QStringList parameters = signature.parameters;
  if (signature.open) parameters << QStringLiteral("...");
  QString text = part(name) + u'(';
  for (qsizetype i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += QStringLiteral(", ");
    text += i == bold ? QStringLiteral("<b>") + part(parameters[i]) + QStringLiteral("</b>")
                      : part(parameters[i]);
  }
  return text + u')';
}

}  // namespace

QString ScriptSignatureText(const QString& name, const ScriptSignature& signature) {
  return SignatureText(name, signature, -1, false);
}

QString CallTipMarkup(const QString& name, const ScriptSignature& signature, int argument) {
  const qsizetype named = signature.parameters.size();
  qsizetype bold = -1;
  if (argument >= 0 && argument < named) {
    bold = argument;
  } else if (argument >= named && signature.open) {
    bold = named;  // the "..."
  }
  return SignatureText(name, signature, bold, true);
}

}  // namespace vestrel
