/*
 * Converts a QColor to the packed TColor value and names such values, either as Delphi-style
 * identifiers or as GML colour text. Both paths go through one ordered table of named values and
 * fall back to a "$" hex form when no name matches. GmlColour looks only at the table's first
 * sixteen entries, then maps the chosen name into GML spelling.
 */
#include "actions/ColorName.h"

#include <array>

namespace vestrel {
namespace {

struct NamedColour {
  TColor value;
  const char* name;
};

// Red goes in the low byte, so Rgb(255, 0, 0) is 0x000000FF and Rgb(0, 0, 255) is 0x00FF0000.
constexpr TColor Rgb(int r, int g, int b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
// The top byte marks a system colour, with the index in the low byte: System(15) is 0xFF00000F.
constexpr TColor System(int index) { return 0xFF000000u | TColor(index); }

// The sixteen basic colours come first: they are the ones GML has constants for.
constexpr int kBasicColours = 16;
// The order matters: ColorToIdent returns the first entry whose value matches, and GmlColour scans
// only the first kBasicColours entries.
constexpr std::array<NamedColour, 52> kNamedColours = {{
    {Rgb(0, 0, 0), "clBlack"},
    {Rgb(128, 0, 0), "clMaroon"},
    {Rgb(0, 128, 0), "clGreen"},
    {Rgb(128, 128, 0), "clOlive"},
    {Rgb(0, 0, 128), "clNavy"},
    {Rgb(128, 0, 128), "clPurple"},
    {Rgb(0, 128, 128), "clTeal"},
    {Rgb(128, 128, 128), "clGray"},
    {Rgb(192, 192, 192), "clSilver"},
    {Rgb(255, 0, 0), "clRed"},
    {Rgb(0, 255, 0), "clLime"},
    {Rgb(255, 255, 0), "clYellow"},
    {Rgb(0, 0, 255), "clBlue"},
    {Rgb(255, 0, 255), "clFuchsia"},
    {Rgb(0, 255, 255), "clAqua"},
    {Rgb(255, 255, 255), "clWhite"},
    {Rgb(192, 220, 192), "clMoneyGreen"},
    {Rgb(166, 202, 240), "clSkyBlue"},
    {Rgb(255, 251, 240), "clCream"},
    {Rgb(160, 160, 164), "clMedGray"},
    {System(10), "clActiveBorder"},
    {System(2), "clActiveCaption"},
    {System(12), "clAppWorkSpace"},
    {System(1), "clBackground"},
    {System(15), "clBtnFace"},
    {System(20), "clBtnHighlight"},
    {System(16), "clBtnShadow"},
    {System(18), "clBtnText"},
    {System(9), "clCaptionText"},
    {0x20000000u, "clDefault"},
    {System(27), "clGradientActiveCaption"},
    {System(28), "clGradientInactiveCaption"},
    {System(17), "clGrayText"},
    {System(13), "clHighlight"},
    {System(14), "clHighlightText"},
    {System(26), "clHotLight"},
    {System(11), "clInactiveBorder"},
    {System(3), "clInactiveCaption"},
    {System(19), "clInactiveCaptionText"},
    {System(24), "clInfoBk"},
    {System(23), "clInfoText"},
    {System(4), "clMenu"},
    {System(30), "clMenuBar"},
    {System(29), "clMenuHighlight"},
    {System(7), "clMenuText"},
    {0x1FFFFFFFu, "clNone"},
    {System(0), "clScrollBar"},
    {System(21), "cl3DDkShadow"},
    {System(22), "cl3DLight"},
    {System(5), "clWindow"},
    {System(6), "clWindowFrame"},
    {System(8), "clWindowText"},
}};

// The value is padded to 8 hexadecimal digits and the whole string is upper-cased: 0xFF00000F
// gives "$FF00000F".
QString Hex(TColor colour) {
  return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

// Only A to Z are lowered, so letters outside ASCII stay as they are.
QString AsciiLower(QStringView text) {
  QString out = text.toString();
  for (QChar& c : out)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  return out;
}

}  // namespace

// The colour is first converted to RGB so that colours given in other specs give their red, green
// and blue; alpha is dropped.
TColor ToTColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

QString ColorToIdent(TColor colour) {
  for (const NamedColour& named : kNamedColours)
    if (named.value == colour) return QLatin1String(named.name);
  return Hex(colour);
}

QString ColorNameToGml(QStringView name) {
  // "clRed" gives "c_red"; a hex form such as "$00C0DCC0" has no "cl" prefix and only becomes
  // "$00c0dcc0".
  if (name.startsWith(QLatin1String("cl"))) return QLatin1String("c_") + AsciiLower(name.mid(2));
  return AsciiLower(name);
}

QString GmlColour(const QColor& colour) {
  const TColor value = ToTColor(colour);
  // Money green, Rgb(192, 220, 192), lies past the basic sixteen, so it comes out as "$00c0dcc0".
  for (int i = 0; i < kBasicColours; ++i)
    if (kNamedColours[i].value == value)
      return ColorNameToGml(QString::fromLatin1(kNamedColours[i].name));
  return ColorNameToGml(Hex(value));
}

}  // namespace vestrel
