#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include "i18n/QtTranslations.h"
#include "i18n/LiveText.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Language SystemLanguage(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Kazakh:
    case QLocale::C:
    case QLocale::AnyLanguage:
      return Language::Russian;
    default:
      return Language::English;
  }
}

ActiveLanguage& ActiveLanguage::Instance() {
  static ActiveLanguage* instance = new ActiveLanguage;  // lives as long as the program
  return *instance;
}

ActiveLanguage::ActiveLanguage() = default;

void ActiveLanguage::SetChoice(Language choice) {
  const bool same = applied_ && choice == choice_;
  choice_ = choice;
  if (same) return;
  Apply();
  Q_EMIT Changed(choice_);
}

void ActiveLanguage::Apply() {
  applied_ = true;
  shown_ = choice_ == Language::System ? SystemLanguage(QLocale::system()) : choice_;
  QCoreApplication::removeTranslator(&ours_);
  QCoreApplication::removeTranslator(&qt_);
  if (shown_ == Language::English) {
    if (ours_.load(u":/i18n/vestrel_en.qm"_s)) QCoreApplication::installTranslator(&ours_);
  } else {
    for (const QString& folder : QtTranslationFolders()) {
      if (qt_.load(u"qtbase_ru"_s, folder)) {
        QCoreApplication::installTranslator(&qt_);
        break;
      }
    }
  }
  RetranslateAll();
}

}  // namespace vestrel
