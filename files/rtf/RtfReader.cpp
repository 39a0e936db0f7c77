#include "files/rtf/RtfReader.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "files/rtf/RtfKeywords.h"
#include "files/rtf/RtfLexer.h"
#include "files/TextCodec.h"

namespace vestrel {
namespace {

enum class Destination { kText, kFontTable, kColorTable, kSkipped };

// 1638 points, the largest size word processors offer; a bigger \fsN in a
// damaged file would only make the editor lay out absurd glyphs.
constexpr int kMaxHalfPoints = 3276;

// Real font names are at most 31 characters. A damaged font table can run on
// for megabytes, and the name goes into every run's format, where each new run
// compares it; beyond this length it is cut.
constexpr qsizetype kMaxFontName = 255;

// Formatting as the RTF states it, by table index; resolved into an
// RtfCharFormat only when text is written, because the tables may still
// change until then.
struct CharProps {
  int font = -1;  // -1: the document's default font (\deffN)
  int half_points = 0;
  int foreground = 0;  // colour table index; 0 never names a colour
  int background = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  bool operator==(const CharProps&) const = default;
};

// What a group brings back when it closes.
struct GroupState {
  CharProps chars;
  int unicode_fallback = 1;  // \ucN: characters that stand in for each \uN
  Destination destination = Destination::kText;
};

struct FontEntry {
  QString name;
  int charset = -1;
  bool name_complete = false;  // the ";" after the name has been read
};

struct ColorEntry {
  int red = 0, green = 0, blue = 0;
  bool given = false;  // an entry without components is "auto"
};

bool IsOn(std::optional<int> parameter) { return parameter.value_or(1) != 0; }

// Collects runs into paragraphs, merging neighbours of equal format.
class DocumentBuilder {
 public:
  DocumentBuilder() : paragraphs_(1) {}

  void Append(QStringView text, const RtfCharFormat& format) {
    std::vector<RtfRun>& runs = paragraphs_.back().runs;
    if (!runs.empty() && runs.back().format == format) {
      runs.back().text += text;
    } else {
      runs.push_back({text.toString(), format});
    }
  }

  void EndParagraph() { paragraphs_.emplace_back(); }

  RtfDocument Finish() {
    if (paragraphs_.back().runs.empty()) paragraphs_.pop_back();
    return {std::move(paragraphs_)};
  }

 private:
  std::vector<RtfParagraph> paragraphs_;
};

class RtfParser {
 public:
  explicit RtfParser(QByteArrayView bytes) : lexer_(bytes) {}

  std::optional<RtfDocument> Parse();

 private:
  GroupState& Top() { return stack_.back(); }
  bool EnterGroup();
  void LeaveGroup();
  void AddBytes(QByteArrayView bytes);
  void Flush();
  void Emit(QStringView text);
  void EmitChar(char16_t c) { Emit(QStringView(&c, 1)); }
  void EndParagraph();
  bool ConsumesFallback();
  void HandleSymbol(char symbol);
  void HandleWord(QByteArrayView word, std::optional<int> parameter);
  void HandleUnicode(std::optional<int> parameter);
  void HandleTableWord(RtfKeyword keyword, std::optional<int> parameter);
  void AddToFontName(QStringView text);
  void EndColorEntry(bool at_separator);
  int CodePage() const;
  int CodePageOfCharset(int charset) const;
  const RtfCharFormat& CurrentFormat();

  RtfLexer lexer_;
  std::vector<GroupState> stack_;
  DocumentBuilder builder_;

  int document_code_page_ = 1251;
  int default_font_ = -1;
  QHash<int, FontEntry> fonts_;
  int font_entry_ = -1;  // the \fonttbl entry being read
  std::vector<std::optional<QColor>> colors_;
  ColorEntry color_entry_;

  // Text bytes wait here until something other than text arrives, so that a
  // stretch of literal text and \'hh escapes is decoded in one go.
  QByteArray pending_;
  int fallback_left_ = 0;  // characters still to skip after a \uN

  CharProps cached_props_;
  RtfCharFormat cached_format_;
  bool cache_valid_ = false;
};

std::optional<RtfDocument> RtfParser::Parse() {
  if (lexer_.Next().kind != RtfToken::Kind::kGroupStart) return std::nullopt;
  const RtfToken first = lexer_.Next();
  if (first.kind != RtfToken::Kind::kControlWord || first.text != "rtf") return std::nullopt;
  stack_.reserve(64);
  stack_.emplace_back();
  while (!stack_.empty()) {
    const RtfToken token = lexer_.Next();
    switch (token.kind) {
      case RtfToken::Kind::kEnd:
        Flush();
        return builder_.Finish();
      case RtfToken::Kind::kText:
        AddBytes(token.text);
        break;
      case RtfToken::Kind::kHexByte:
        AddBytes(QByteArrayView(reinterpret_cast<const char*>(&token.byte), 1));
        break;
      case RtfToken::Kind::kGroupStart:
        Flush();
        if (!EnterGroup()) return std::nullopt;
        break;
      case RtfToken::Kind::kGroupEnd:
        Flush();
        LeaveGroup();
        break;
      case RtfToken::Kind::kBinary:
        Flush();
        ConsumesFallback();
        break;
      case RtfToken::Kind::kControlSymbol:
        Flush();
        HandleSymbol(token.symbol);
        break;
      case RtfToken::Kind::kControlWord:
        Flush();
        HandleWord(token.text, token.parameter);
        break;
    }
  }
  // The outermost group has closed; whatever follows it is not part of the
  // document.
  return builder_.Finish();
}

bool RtfParser::EnterGroup() {
  if (stack_.size() >= size_t(kMaxRtfDepth)) return false;
  stack_.push_back(stack_.back());
  // A \uN's fallback never reaches across a brace.
  fallback_left_ = 0;
  return true;
}

void RtfParser::LeaveGroup() {
  const Destination closed = Top().destination;
  stack_.pop_back();
  fallback_left_ = 0;
  const bool table_ends = stack_.empty() || Top().destination != closed;
  if (closed == Destination::kColorTable && table_ends) EndColorEntry(/*at_separator=*/false);
}

void RtfParser::AddBytes(QByteArrayView bytes) {
  const qsizetype skipped = std::min<qsizetype>(fallback_left_, bytes.size());
  fallback_left_ -= int(skipped);
  bytes = bytes.sliced(skipped);
  if (!bytes.isEmpty() && Top().destination != Destination::kSkipped) pending_.append(bytes);
}

void RtfParser::Flush() {
  if (pending_.isEmpty()) return;
  const QString text = DecodeSingleByte(pending_, CodePage());
  pending_.resize(0);  // keeps the buffer, unlike clear()
  Emit(text);
}

void RtfParser::Emit(QStringView text) {
  switch (Top().destination) {
    case Destination::kText:
      if (!Top().chars.hidden) builder_.Append(text, CurrentFormat());
      break;
    case Destination::kFontTable:
      AddToFontName(text);
      break;
    case Destination::kColorTable:
      for (qsizetype n = text.count(u';'); n > 0; --n) EndColorEntry(/*at_separator=*/true);
      break;
    case Destination::kSkipped:
      break;
  }
}

void RtfParser::EndParagraph() {
  if (Top().destination == Destination::kText) builder_.EndParagraph();
}

// A character written after \uN for readers that do not know Unicode: any
// single token stands for one such character.
bool RtfParser::ConsumesFallback() {
  if (fallback_left_ == 0) return false;
  --fallback_left_;
  return true;
}

void RtfParser::HandleSymbol(char symbol) {
  if (ConsumesFallback()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      EmitChar(char16_t(symbol));
      break;
    case '~':
      EmitChar(u'\u00A0');
      break;
    case '_':
      EmitChar(u'-');
      break;
    case '*':
      Top().destination = Destination::kSkipped;
      break;
    case '\n':
      EndParagraph();
      break;
    default:  // \- (optional hyphen) and symbols of no meaning to a text editor
      break;
  }
}

void RtfParser::HandleWord(QByteArrayView word, std::optional<int> parameter) {
  const RtfKeyword keyword = LookUpRtfKeyword(word);
  if (keyword != RtfKeyword::kUnicode && ConsumesFallback()) return;
  if (Top().destination == Destination::kSkipped) return;
  CharProps& chars = Top().chars;
  switch (keyword) {
    case RtfKeyword::kUnicode:
      HandleUnicode(parameter);
      break;
    case RtfKeyword::kUnicodeSkip:
      Top().unicode_fallback = std::max(0, parameter.value_or(1));
      break;
    case RtfKeyword::kParagraphEnd:
      EndParagraph();
      break;
    case RtfKeyword::kTab:
      EmitChar(u'\t');
      break;
    case RtfKeyword::kEmDash:
      EmitChar(u'\u2014');
      break;
    case RtfKeyword::kEnDash:
      EmitChar(u'\u2013');
      break;
    case RtfKeyword::kBullet:
      EmitChar(u'\u2022');
      break;
    case RtfKeyword::kLeftQuote:
      EmitChar(u'\u2018');
      break;
    case RtfKeyword::kRightQuote:
      EmitChar(u'\u2019');
      break;
    case RtfKeyword::kLeftDoubleQuote:
      EmitChar(u'\u201C');
      break;
    case RtfKeyword::kRightDoubleQuote:
      EmitChar(u'\u201D');
      break;
    case RtfKeyword::kSpace:
      EmitChar(u' ');
      break;
    case RtfKeyword::kPlain:
      chars = CharProps{};
      break;
    case RtfKeyword::kFont:
      if (Top().destination == Destination::kFontTable) {
        HandleTableWord(keyword, parameter);
      } else {
        chars.font = parameter.value_or(0);
      }
      break;
    case RtfKeyword::kFontSize:
      chars.half_points = std::clamp(parameter.value_or(0), 0, kMaxHalfPoints);
      break;
    case RtfKeyword::kBold:
      chars.bold = IsOn(parameter);
      break;
    case RtfKeyword::kItalic:
      chars.italic = IsOn(parameter);
      break;
    case RtfKeyword::kUnderline:
      chars.underline = IsOn(parameter);
      break;
    case RtfKeyword::kUnderlineNone:
      chars.underline = false;
      break;
    case RtfKeyword::kHidden:
      chars.hidden = IsOn(parameter);
      break;
    case RtfKeyword::kForeground:
      chars.foreground = parameter.value_or(0);
      break;
    case RtfKeyword::kBackground:
      chars.background = parameter.value_or(0);
      break;
    case RtfKeyword::kSkippedDestination:
      Top().destination = Destination::kSkipped;
      break;
    case RtfKeyword::kDefaultFont:
    case RtfKeyword::kAnsiCodePage:
    case RtfKeyword::kFontTable:
    case RtfKeyword::kFontCharset:
    case RtfKeyword::kColorTable:
    case RtfKeyword::kRed:
    case RtfKeyword::kGreen:
    case RtfKeyword::kBlue:
      HandleTableWord(keyword, parameter);
      break;
    case RtfKeyword::kUnknown:
      break;
  }
}

void RtfParser::HandleUnicode(std::optional<int> parameter) {
  // Writers give \uN as a signed 16-bit number. Anything outside that range
  // names no character; its fallback text then stays as the best rendering.
  if (!parameter || *parameter < -32768 || *parameter > 65535) return;
  EmitChar(char16_t(*parameter < 0 ? *parameter + 65536 : *parameter));
  fallback_left_ = Top().unicode_fallback;
}

// Words of the document header: the code page, the font and colour tables.
// Any of them may change how runs already cached resolve.
void RtfParser::HandleTableWord(RtfKeyword keyword, std::optional<int> parameter) {
  cache_valid_ = false;
  const bool in_fonts = Top().destination == Destination::kFontTable;
  const bool in_colors = Top().destination == Destination::kColorTable;
  switch (keyword) {
    case RtfKeyword::kDefaultFont:
      default_font_ = parameter.value_or(0);
      break;
    case RtfKeyword::kAnsiCodePage:
      if (parameter) document_code_page_ = *parameter;
      break;
    case RtfKeyword::kFontTable:
      Top().destination = Destination::kFontTable;
      font_entry_ = -1;
      break;
    case RtfKeyword::kFont:
      font_entry_ = parameter.value_or(0);
      fonts_[font_entry_] = FontEntry{};
      break;
    case RtfKeyword::kFontCharset:
      if (in_fonts && font_entry_ >= 0) fonts_[font_entry_].charset = parameter.value_or(0);
      break;
    case RtfKeyword::kColorTable:
      Top().destination = Destination::kColorTable;
      colors_.clear();
      color_entry_ = {};
      break;
    case RtfKeyword::kRed:
    case RtfKeyword::kGreen:
    case RtfKeyword::kBlue:
      if (in_colors) {
        int& target = keyword == RtfKeyword::kRed     ? color_entry_.red
                      : keyword == RtfKeyword::kGreen ? color_entry_.green
                                                      : color_entry_.blue;
        target = std::clamp(parameter.value_or(0), 0, 255);
        color_entry_.given = true;
      }
      break;
    default:
      break;
  }
}

void RtfParser::AddToFontName(QStringView text) {
  if (font_entry_ < 0) return;
  FontEntry& entry = fonts_[font_entry_];
  if (entry.name_complete) return;
  const qsizetype end = text.indexOf(u';');
  const QStringView part = end < 0 ? text : text.first(end);
  entry.name += part.first(std::min(part.size(), kMaxFontName - entry.name.size()));
  entry.name_complete = end >= 0;
  cache_valid_ = false;
}

// A ";" ends an entry, even an empty one ("auto"); the table's closing brace
// ends only an entry that has components.
void RtfParser::EndColorEntry(bool at_separator) {
  if (color_entry_.given) {
    colors_.push_back(QColor(color_entry_.red, color_entry_.green, color_entry_.blue));
  } else if (at_separator) {
    colors_.push_back(std::nullopt);
  }
  color_entry_ = {};
  cache_valid_ = false;
}

int RtfParser::CodePageOfCharset(int charset) const {
  switch (charset) {
    case 204:  // Cyrillic
      return 1251;
    case 0:  // ANSI (Western)
      return 1252;
    default:
      return document_code_page_;
  }
}

// Bytes are in the code page of the current font's character set, or in the
// document's code page when the font names none we know. Inside the font
// table, the entry being read names its own character set.
int RtfParser::CodePage() const {
  int font = font_entry_;
  if (stack_.back().destination != Destination::kFontTable) {
    font = stack_.back().chars.font >= 0 ? stack_.back().chars.font : default_font_;
  }
  const auto it = fonts_.constFind(font);
  return it == fonts_.cend() ? document_code_page_ : CodePageOfCharset(it->charset);
}

const RtfCharFormat& RtfParser::CurrentFormat() {
  const CharProps& chars = Top().chars;
  if (cache_valid_ && chars == cached_props_) return cached_format_;
  const auto color = [this](int index) -> std::optional<QColor> {
    if (index <= 0 || size_t(index) >= colors_.size()) return std::nullopt;
    return colors_[size_t(index)];
  };
  const int font = chars.font >= 0 ? chars.font : default_font_;
  cached_format_ = RtfCharFormat{
      .font_family = fonts_.value(font).name.trimmed(),
      .point_size = chars.half_points / 2.0,
      .bold = chars.bold,
      .italic = chars.italic,
      .underline = chars.underline,
      .foreground = color(chars.foreground),
      .background = color(chars.background),
  };
  cached_props_ = chars;
  cache_valid_ = true;
  return cached_format_;
}

}  // namespace

bool LooksLikeRtf(QByteArrayView bytes) { return bytes.startsWith("{\\rtf"); }

std::optional<RtfDocument> ReadRtf(QByteArrayView bytes) {
  if (!LooksLikeRtf(bytes)) return std::nullopt;
  return RtfParser(bytes).Parse();
}

}  // namespace vestrel
