#include "window/UserSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <utility>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr char kFontFamily[] = "editor/font_family";
constexpr char kFontSize[] = "editor/font_size";  // in points
constexpr char kFontWeight[] = "editor/font_weight";
constexpr char kFontItalic[] = "editor/font_italic";
constexpr char kFontUnderline[] = "editor/font_underline";
constexpr char kFontStrikeOut[] = "editor/font_strikeout";
constexpr char kBackColour[] = "editor/background";
constexpr char kGeometry[] = "window/geometry";
constexpr char kMaximized[] = "window/maximized";
constexpr char kFileFolder[] = "files/last_folder";
constexpr char kGameProject[] = "files/game_project";
constexpr char kExtensionFolder[] = "files/extension_folder";
constexpr char kRecentFiles[] = "files/recent";
constexpr char kChosenEncodings[] = "files/encodings";
constexpr char kGameMaker[] = "language/game_maker";
constexpr char kUiLanguage[] = "ui/language";
constexpr std::pair<Language, const char*> kLanguageNames[] = {
    {Language::System, "system"}, {Language::Russian, "russian"}, {Language::English, "english"}};

// How each version is written in the settings file.
constexpr std::pair<GameMakerVersion, const char*> kGameMakerNames[] = {
    {GameMakerVersion::Gm7, "7"},
    {GameMakerVersion::Gm81, "8.1"},
};

// Sizes a font dialog offers and an editor can show.
constexpr double kMinPointSize = 4;
constexpr double kMaxPointSize = 144;
constexpr int kMaxFamilyLength = 256;

// The smallest part of a window that must be on a screen, its top edge
// included, so that it can be seen and dragged back.
constexpr QSize kVisiblePart(100, 50);

QString Key(const char* key) { return QString::fromLatin1(key); }

// A flag as QSettings hands it back: a bool from the native formats, text from
// an INI file. Other text is not taken for true, as QVariant would take it.
std::optional<bool> ToFlag(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString text = value.toString().trimmed().toLower();
  if (text == u"true"_s || text == u"1"_s) return true;
  if (text == u"false"_s || text == u"0"_s) return false;
  return std::nullopt;
}

std::optional<double> ToNumber(const QVariant& value, double low, double high) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !(number >= low && number <= high)) return std::nullopt;
  return number;
}

}  // namespace

UserSettings::UserSettings(const QString& file) : settings_(file, QSettings::IniFormat) {}

std::optional<QFont> UserSettings::EditorFont() const {
  const QVariant family = settings_.value(Key(kFontFamily));
  if (family.typeId() != QMetaType::QString) return std::nullopt;
  const QString name = family.toString().trimmed();
  if (name.isEmpty() || name.size() > kMaxFamilyLength) return std::nullopt;
  const std::optional<double> size =
      ToNumber(settings_.value(Key(kFontSize)), kMinPointSize, kMaxPointSize);
  if (!size) return std::nullopt;

  QFont font(name);
  font.setPointSizeF(*size);
  if (auto weight = ToNumber(settings_.value(Key(kFontWeight)), QFont::Thin, QFont::Black))
    font.setWeight(QFont::Weight(qRound(*weight)));
  font.setItalic(ToFlag(settings_.value(Key(kFontItalic))).value_or(false));
  font.setUnderline(ToFlag(settings_.value(Key(kFontUnderline))).value_or(false));
  font.setStrikeOut(ToFlag(settings_.value(Key(kFontStrikeOut))).value_or(false));
  return font;
}

void UserSettings::SetEditorFont(const QFont& font) {
  settings_.setValue(Key(kFontFamily), font.family());
  // A font given in pixels is kept in the points it shows at here.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  settings_.setValue(Key(kFontSize), points);
  settings_.setValue(Key(kFontWeight), int(font.weight()));
  settings_.setValue(Key(kFontItalic), font.italic());
  settings_.setValue(Key(kFontUnderline), font.underline());
  settings_.setValue(Key(kFontStrikeOut), font.strikeOut());
}

std::optional<QColor> UserSettings::BackColour() const {
  const QVariant value = settings_.value(Key(kBackColour));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QColor colour = QColor::fromString(value.toString().trimmed());
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

void UserSettings::SetBackColour(const QColor& colour) {
  settings_.setValue(Key(kBackColour), colour.name(QColor::HexRgb));
}

std::optional<bool> UserSettings::Flag(const char* key) const {
  return ToFlag(settings_.value(Key(key)));
}

void UserSettings::SetFlag(const char* key, bool on) { settings_.setValue(Key(key), on); }

std::optional<QStringList> UserSettings::RecentFiles() const {
  const QVariant value = settings_.value(Key(kRecentFiles));
  if (value.typeId() == QMetaType::QString) return QStringList{value.toString()};
  if (value.typeId() != QMetaType::QStringList) return std::nullopt;
  return value.toStringList();
}

void UserSettings::SetRecentFiles(const QStringList& paths) {
  settings_.setValue(Key(kRecentFiles), paths);
}

std::optional<QStringList> UserSettings::ChosenEncodings() const {
  const QVariant value = settings_.value(Key(kChosenEncodings));
  if (value.typeId() == QMetaType::QString) return QStringList{value.toString()};
  if (value.typeId() != QMetaType::QStringList) return std::nullopt;
  return value.toStringList();
}

void UserSettings::SetChosenEncodings(const QStringList& entries) {
  settings_.setValue(Key(kChosenEncodings), entries);
}

std::optional<QByteArray> UserSettings::SplitterState(const char* key) const {
  const QVariant value = settings_.value(Key(key));
  if (value.typeId() != QMetaType::QByteArray || value.toByteArray().isEmpty()) return std::nullopt;
  return value.toByteArray();
}

void UserSettings::SetSplitterState(const char* key, const QByteArray& state) {
  settings_.setValue(Key(key), state);
}

std::optional<GameMakerVersion> UserSettings::GameMaker() const {
  const QVariant value = settings_.value(Key(kGameMaker));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString name = value.toString().trimmed();
  for (const auto& [version, spelt] : kGameMakerNames) {
    if (name == QLatin1StringView(spelt)) return version;
  }
  return std::nullopt;
}

std::optional<Language> UserSettings::UiLanguage() const {
  const QVariant value = settings_.value(Key(kUiLanguage));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString name = value.toString().trimmed();
  for (const auto& [language, spelt] : kLanguageNames) {
    if (name == QLatin1StringView(spelt)) return language;
  }
  return std::nullopt;
}

void UserSettings::SetUiLanguage(Language language) {
  for (const auto& [known, spelt] : kLanguageNames) {
    if (known == language) settings_.setValue(Key(kUiLanguage), QString::fromLatin1(spelt));
  }
}

void UserSettings::SetGameMaker(GameMakerVersion version) {
  for (const auto& [known, spelt] : kGameMakerNames) {
    if (known == version) settings_.setValue(Key(kGameMaker), QString::fromLatin1(spelt));
  }
}

std::optional<WindowPlacement> UserSettings::Placement() const {
  const QVariant value = settings_.value(Key(kGeometry));
  if (value.typeId() != QMetaType::QRect) return std::nullopt;
  const QRect normal = value.toRect();
  if (!normal.isValid()) return std::nullopt;
  return WindowPlacement{normal, ToFlag(settings_.value(Key(kMaximized))).value_or(false)};
}

void UserSettings::SetPlacement(const WindowPlacement& placement) {
  settings_.setValue(Key(kGeometry), placement.normal);
  settings_.setValue(Key(kMaximized), placement.maximized);
}

std::optional<QString> UserSettings::GameProject() const {
  const QVariant value = settings_.value(Key(kGameProject));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString path = value.toString();
  if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  return path;
}

void UserSettings::SetGameProject(const QString& path) {
  settings_.setValue(Key(kGameProject), path);
}

std::optional<QString> UserSettings::ExtensionFolder() const {
  const QVariant value = settings_.value(Key(kExtensionFolder));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString folder = value.toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
  return folder;
}

void UserSettings::SetExtensionFolder(const QString& folder) {
  settings_.setValue(Key(kExtensionFolder), folder);
}

std::optional<QString> UserSettings::FileFolder() const {
  const QVariant value = settings_.value(Key(kFileFolder));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString folder = value.toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
  return QDir(folder).absolutePath();
}

void UserSettings::SetFileFolder(const QString& folder) {
  settings_.setValue(Key(kFileFolder), QDir(folder).absolutePath());
}

bool PlacementFitsScreens(const QRect& rect, const QList<QRect>& screens) {
  if (!rect.isValid()) return false;
  QRect desktop;
  for (const QRect& screen : screens) desktop |= screen;
  if (rect.width() > desktop.width() || rect.height() > desktop.height()) return false;
  const QSize needed = kVisiblePart.boundedTo(rect.size());
  for (const QRect& screen : screens) {
    const QRect seen = screen & rect;
    if (seen.top() == rect.top() && seen.width() >= needed.width() &&
        seen.height() >= needed.height())
      return true;
  }
  return false;
}

}  // namespace vestrel
