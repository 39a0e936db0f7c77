#pragma once

#include <QByteArrayView>

namespace vestrel {

// The control words the RTF reader acts on. Every other word is ignored, as
// the format asks of a reader.
enum class RtfKeyword {
  kUnknown,
  // Characters and line structure.
  kParagraphEnd,
  kTab,
  kEmDash,
  kEnDash,
  kBullet,
  kLeftQuote,
  kRightQuote,
  kLeftDoubleQuote,
  kRightDoubleQuote,
  kSpace,
  kUnicode,
  kUnicodeSkip,
  // Character formatting.
  kPlain,
  kFont,
  kFontSize,
  kBold,
  kItalic,
  kUnderline,
  kUnderlineNone,
  kHidden,
  kForeground,
  kBackground,
  // Document header.
  kDefaultFont,
  kAnsiCodePage,
  kFontTable,
  kFontCharset,
  kColorTable,
  kRed,
  kGreen,
  kBlue,
  // Groups whose content never reaches the text.
  kSkippedDestination,
};

RtfKeyword LookUpRtfKeyword(QByteArrayView word);

}  // namespace vestrel
