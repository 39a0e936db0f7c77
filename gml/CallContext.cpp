#include "gml/CallContext.h"

#include <algorithm>
#include <vector>

#include "gml/GmlLexer.h"
#include "gml/Vocabulary.h"

namespace vestrel {
namespace {

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// An open "(" or "[" that the caret may still stand inside.
struct OpenBracket {
  char16_t kind;
  qsizetype position;
  // The name before a "(" that makes it a call; empty for a grouping
  // parenthesis and for a bracket.
  qsizetype name_start = 0;
  qsizetype name_length = 0;
  int commas = 0;
};

}  // namespace

std::optional<CallContext> FindCallContext(QStringView text) {
  std::vector<OpenBracket> open;
  // How many "(" and "[" `open` holds, so that a closer without its opener
  // is passed over at once instead of after a search of every open bracket;
  // a line of such closers would otherwise cost time quadratic in its length.
  qsizetype open_parens = 0;
  qsizetype open_brackets = 0;
  // The name just read, as long as nothing but blanks and comments has
  // followed it: a "(" now would make it a call.
  qsizetype name_start = 0;
  qsizetype name_length = 0;

  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size) {
    const char16_t c = text[i].unicode();
    const char16_t next = i + 1 < size ? text[i + 1].unicode() : u'\0';

    if (c == u'/' && next == u'/') {
      i += 2;
      while (i < size && !IsLineEnd(text[i].unicode())) ++i;
      if (i == size) return std::nullopt;  // the caret is in the comment
      continue;
    }
    if (c == u'/' && next == u'*') {
      const qsizetype end = text.indexOf(u"*/", i + 2);
      if (end < 0) return std::nullopt;
      i = end + 2;
      continue;
    }
    if (c == u' ' || c == u'\t' || IsLineEnd(c)) {
      ++i;
      continue;
    }
    if (IsNameStart(c)) {
      const qsizetype start = i;
      while (i < size && IsNameChar(text[i].unicode())) ++i;
      name_start = start;
      // A parenthesis after one of the language's words ("if (", "until (",
      // "a mod (b)") groups an expression and calls nothing.
      name_length = IsGmlKeyword(text.sliced(start, i - start)) ? 0 : i - start;
      continue;
    }
    if (IsNameChar(c) || c == u'$' || c == u'.') {
      // A number ($ff, 1.5) or a field after a dot: never a call's name.
      while (i < size && (IsNameChar(text[i].unicode()) || text[i] == u'$' || text[i] == u'.')) ++i;
      name_length = 0;
      continue;
    }

    switch (c) {
      case u'"':
      case u'\'': {
        // Strings have no escapes; a string left open runs to the caret,
        // which then stands inside it.
        const qsizetype end = text.indexOf(QChar(c), i + 1);
        i = end < 0 ? size : end;
        break;
      }
      case u'(':
        open.push_back({c, i, name_start, name_length, 0});
        ++open_parens;
        break;
      case u'[':
        open.push_back({c, i, 0, 0, 0});
        ++open_brackets;
        break;
      case u')':
      case u']': {
        // A closer without its opener is a typing slip and closes nothing;
        // one that skips an opener of the other kind closes that too.
        const char16_t opener = c == u')' ? u'(' : u'[';
        if ((opener == u'(' ? open_parens : open_brackets) == 0) break;
        char16_t closed = 0;
        while (closed != opener) {
          closed = open.back().kind;
          --(closed == u'(' ? open_parens : open_brackets);
          open.pop_back();
        }
        break;
      }
      case u',':
        if (!open.empty()) ++open.back().commas;
        break;
      case u';':
      case u'{':
      case u'}':
        open.clear();
        open_parens = open_brackets = 0;
        break;
      default:
        break;
    }
    name_length = 0;
    ++i;
  }

  const auto call = std::find_if(open.rbegin(), open.rend(), [](const OpenBracket& b) {
    return b.kind == u'(' && b.name_length > 0;
  });
  if (call == open.rend()) return std::nullopt;
  return CallContext{text.sliced(call->name_start, call->name_length).toString(), call->commas,
                     call->position};
}

}  // namespace vestrel
