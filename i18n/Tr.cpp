#include "i18n/Tr.h"

#include <QTranslator>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The Russian forms of the texts with a count. Russian is the language the
// texts are written in, so while it is shown no installed translation has
// them: they are looked up here instead.
const QTranslator& RussianForms() {
  static const QTranslator* const forms = [] {
    auto* translator = new QTranslator;  // lives as long as the program
    (void)translator->load(u":/i18n/vestrel_ru.qm"_s);
    return translator;
  }();
  return *forms;
}

}  // namespace

QString TrN(const char* russian, int count) {
  const QString number = QString::number(count);
  QString shown = qtTrId(russian, count);
  // Translated: the installed translation gave the form.
  if (shown != QString::fromUtf8(russian).replace(u"%n"_s, number)) return shown;
  QString form = RussianForms().translate(nullptr, russian, nullptr, count);
  if (form.isEmpty()) return shown;
  return form.replace(u"%n"_s, number);
}

}  // namespace vestrel
