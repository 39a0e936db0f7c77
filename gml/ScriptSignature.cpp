#include "gml/ScriptSignature.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "gml/GmlScanner.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Game Maker passes at most 16 arguments.
constexpr int kMostArguments = 16;

bool IsLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// The first line of `code` that holds more than blanks, without its line end.
QStringView FirstLine(QStringView code) {
  qsizetype start = 0;
  while (start < code.size()) {
    qsizetype end = start;
    while (end < code.size() && !IsLineEnd(code[end])) ++end;
    const QStringView line = code.sliced(start, end - start);
    if (!line.trimmed().isEmpty()) return line;
    start = end + 1;
  }
  return {};
}

bool IsCallNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The parameters a "///name(a, [b])" line names, or nothing for any other
// line.
std::optional<ScriptSignature> FromComment(QStringView line) {
  line = line.trimmed();
  if (!line.startsWith(u"///")) return std::nullopt;
  line = line.sliced(3).trimmed();
  qsizetype at = 0;
  while (at < line.size() && IsCallNameChar(line[at])) ++at;
  if (at == 0 || line[0].isDigit()) return std::nullopt;
  while (at < line.size() && line[at].isSpace()) ++at;
  if (at >= line.size() || line[at] != u'(') return std::nullopt;

  // Up to the ")" that closes the list, or the line's end. Square brackets
  // mark optional parameters and may hold commas of their own.
  ScriptSignature signature;
  int parens = 0;
  int brackets = 0;
  QString name;
  int name_depth = 0;  // the brackets open at the name's first character
  const auto finish = [&] {
    QString parameter = name.trimmed();
    if (parameter.endsWith(u"..."_s)) {
      signature.open = true;
      parameter.chop(3);
      parameter = parameter.trimmed();
    }
    if (!parameter.isEmpty())
      signature.parameters << (name_depth > 0 ? u'[' + parameter + u']' : parameter);
    name.clear();
  };
  for (++at; at < line.size(); ++at) {
    const QChar c = line[at];
    if (c == u'(') {
      ++parens;
    } else if (c == u')' && parens-- == 0) {
      break;
    }
    if (c == u'[') {
      ++brackets;
    } else if (c == u']') {
      brackets = std::max(0, brackets - 1);
    } else if (c == u',' && parens == 0) {
      finish();
    } else {
      if (name.trimmed().isEmpty() && !c.isSpace()) name_depth = brackets;
      name += c;
    }
  }
  finish();
  return signature;
}

// The parameters the arguments `code` reads make.
ScriptSignature FromArguments(QStringView code) {
  using gml::Sym;
  using gml::TokenType;
  ScriptSignature signature;
  int count = 0;
  // argument[N] is read token by token: after "argument", after its "[",
  // after a number in it.
  enum class Indexed { kNo, kName, kBracket, kNumber } indexed = Indexed::kNo;
  int index = 0;
  gml::Scanner scanner(code);
  for (gml::Token token = scanner.Next();
       token.type != TokenType::kEnd && token.type != TokenType::kUnclosedString &&
       token.type != TokenType::kUnclosedComment;
       token = scanner.Next()) {
    const QStringView text = code.sliced(token.position, token.length);
    switch (indexed) {
      case Indexed::kName:
        indexed = token.sym == Sym::kLBracket ? Indexed::kBracket : Indexed::kNo;
        if (indexed == Indexed::kBracket) continue;
        break;
      case Indexed::kBracket: {
        bool number = false;
        if (token.type == TokenType::kNumber) {
          index = text.startsWith(u'$') ? text.sliced(1).toInt(&number, 16) : text.toInt(&number);
        }
        indexed = number ? Indexed::kNumber : Indexed::kNo;
        if (!number) signature.open = true;  // argument[i]
        continue;
      }
      case Indexed::kNumber:
        indexed = Indexed::kNo;
        if (token.sym == Sym::kRBracket) {
          if (index < kMostArguments) count = std::max(count, index + 1);
        } else {
          signature.open = true;  // argument[1 + i]
        }
        continue;
      case Indexed::kNo:
        break;
    }
    if (token.type != TokenType::kName || !text.startsWith(u"argument")) continue;
    const QStringView rest = text.sliced(8);
    if (rest.isEmpty()) {
      indexed = Indexed::kName;
    } else if (rest == u"_count") {
      signature.open = true;
    } else if (rest.size() <= 2 && (rest.size() == 1 || rest[0] != u'0')) {
      bool number = false;
      const int n = rest.toInt(&number);
      if (number && n < kMostArguments) count = std::max(count, n + 1);
    }
  }
  for (int n = 0; n < count; ++n) signature.parameters << u"argument"_s + QString::number(n);
  return signature;
}

}  // namespace

ScriptSignature ReadScriptSignature(QStringView code) {
  if (std::optional<ScriptSignature> named = FromComment(FirstLine(code))) return *named;
  return FromArguments(code);
}

}  // namespace vestrel
