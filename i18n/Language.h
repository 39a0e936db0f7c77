#pragma once

#include <QObject>
#include <QTranslator>

class QLocale;

namespace vestrel {

// The language of the program's texts. System follows the locale.
enum class Language { System, Russian, English };

// The language System stands for under `locale`: Russian where the locale's
// language is Russian, Ukrainian, Belarusian or Kazakh, or where no locale is
// set (C, POSIX); English for any other.
Language SystemLanguage(const QLocale& locale);

// The language chosen under "Язык / Language", shared by the whole program.
// Setting it takes effect at once: the program's English translation, or Qt's
// Russian one for its standard dialogs, is installed, lasting texts are set
// again and every widget gets a LanguageChange event.
class ActiveLanguage : public QObject {
  Q_OBJECT

 public:
  static ActiveLanguage& Instance();

  Language Choice() const { return choice_; }
  // Russian or English: what the texts are shown in.
  Language Shown() const { return shown_; }
  void SetChoice(Language choice);

 Q_SIGNALS:
  void Changed(vestrel::Language choice);

 private:
  ActiveLanguage();
  void Apply();

  Language choice_ = Language::System;
  Language shown_ = Language::Russian;
  bool applied_ = false;
  QTranslator ours_;
  QTranslator qt_;
};

}  // namespace vestrel
