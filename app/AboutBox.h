#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vestrel {

class LinkLabel;

// The About box (form TAbout, object About) with the program's picture, credits and site link.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // Where the box opens on the screen, whatever its owner.
  static constexpr QPoint kPlace{347, 349};

  explicit AboutBox(QWidget* parent = nullptr);

  LinkLabel* SiteLink() const { return label2_; }
  QPlainTextEdit* CreditsView() const { return memo1_; }
  QPushButton* OkButton() const { return bit_btn1_; }

  // The nine lines of the credits, in the chosen language.
  static QStringList Credits();

  void OpenProductSite();  // the site link (Label2Click)

 protected:
  void changeEvent(QEvent* event) override;  // the credits in another language
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label1_ = nullptr;
  LinkLabel* label2_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  QPushButton* bit_btn1_ = nullptr;
};

}  // namespace vestrel
