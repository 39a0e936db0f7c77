// A recursive-descent reader of classic GML (Game Maker 7 and 8) that keeps
// nothing but the problems it finds. It follows what Game Maker's own
// compiler accepts:
//   - statements need no semicolon, and runs of them are empty statements;
//     { } and begin/end make blocks;
//   - if [then] [else], while [do], with [do], do ... until, repeat,
//     for (init; cond; step), switch with case and default, break, continue,
//     exit, return;
//   - var and globalvar declare names only, with no value;
//   - a statement is an assignment (= := += -= *= /= |= &= ^=) or a call;
//     inside an expression = compares;
//   - precedence, lowest first: && || ^^, comparisons, | & ^, << >>, + -,
//     * / div mod, then the unary ! - ~;
//   - arrays take one or two indices, calls at most 16 arguments, and "."
//     reads a variable of any instance expression.
// Nesting is limited, so that no input can exhaust the stack.

#include "gml/Checker.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

#include "dictionary/DictionaryEntry.h"
#include "gml/Builtins.h"
#include "gml/GmlScanner.h"

using namespace Qt::StringLiterals;

namespace vestrel::gml {
namespace {

// Deeper nesting than this is refused. Real scripts stay far below it (the
// deepest of the 132 we check against reaches 23 levels). A level costs up to about 1.9 KB of
// stack in an unoptimised build with AddressSanitizer (a call in a call's
// arguments), 1.2 KB optimised, so the whole depth stays under a quarter of
// the 1 MB that Windows gives a thread.
constexpr int kMaxDepth = 128;
constexpr int kMaxArguments = 16;

int BinaryLevel(Sym sym) {
  switch (sym) {
    case Sym::kAndAnd:
    case Sym::kOrOr:
    case Sym::kXorXor:
      return 0;
    case Sym::kLess:
    case Sym::kLessEqual:
    case Sym::kAssign:  // compares inside an expression
    case Sym::kEqual:
    case Sym::kNotEqual:
    case Sym::kGreater:
    case Sym::kGreaterEqual:
      return 1;
    case Sym::kBar:
    case Sym::kAmp:
    case Sym::kCaret:
      return 2;
    case Sym::kShiftLeft:
    case Sym::kShiftRight:
      return 3;
    case Sym::kPlus:
    case Sym::kMinus:
      return 4;
    case Sym::kStar:
    case Sym::kSlash:
    case Sym::kDiv:
    case Sym::kMod:
      return 5;
    default:
      return -1;
  }
}

bool IsAssignment(Sym sym) {
  switch (sym) {
    case Sym::kAssign:
    case Sym::kColonAssign:
    case Sym::kPlusAssign:
    case Sym::kMinusAssign:
    case Sym::kStarAssign:
    case Sym::kSlashAssign:
    case Sym::kBarAssign:
    case Sym::kAmpAssign:
    case Sym::kCaretAssign:
      return true;
    default:
      return false;
  }
}

// Words that are values: they may begin an expression or an assignment.
bool IsValueWord(Word word) {
  switch (word) {
    case Word::kNone:
    case Word::kSelf:
    case Word::kOther:
    case Word::kAll:
    case Word::kNoone:
    case Word::kGlobal:
    case Word::kTrue:
    case Word::kFalse:
      return true;
    default:
      return false;
  }
}

class Parser {
 public:
  Parser(QStringView text, GameMakerVersion version, const GameNames* game)
      : text_(text), version_(version), game_(game), scanner_(text) {
    current_ = scanner_.Next();
  }

  std::vector<Diagnostic> Run() {
    while (current_.type != TokenType::kEnd) {
      if (current_.type == TokenType::kDefine) {
        NoteScript(current_);
        Advance();
      }
      script_end_reported_ = false;
      block_depth_ = 0;
      open_.clear();
      pending_.clear();
      while (!AtScriptEnd() && !script_abort_) StatementInList();
      if (script_abort_) {
        script_abort_ = abort_ = false;
        while (!AtScriptEnd()) Advance();
      }
      ReportOpenText();
      if (current_.type != TokenType::kDefine) break;
    }
    ReportUnknownCalls();
    std::stable_sort(
        diagnostics_.begin(), diagnostics_.end(),
        [](const Diagnostic& a, const Diagnostic& b) { return a.position < b.position; });
    return std::move(diagnostics_);
  }

 private:
  // A name being called that the dictionary does not know, for the
  // "did you mean" warnings once the whole text has been read.
  struct UnknownCall {
    Token name;
  };

  // --- Tokens -------------------------------------------------------------

  void Advance() {
    previous_ = current_;
    current_ = scanner_.Next();
    // A bracket still open when a line no deeper than its own begins was
    // most likely meant to close at the end of the line before: that is
    // where a missing ")" or "]" is reported if the bracket turns out broken.
    if (current_.line_start && !open_.empty() && !AtScriptEnd()) {
      OpenBracket& open =
          open_.size() > 1 && open_.back().closed ? open_[open_.size() - 2] : open_.back();
      if (!open.closed && !open.suspect && open.token.sym != Sym::kLBrace &&
          Indent(current_) <= open.indent) {
        open.suspect = true;
        open.suspect_line = scanner_.PreviousEndLine();
        open.suspect_column = scanner_.PreviousEndColumn();
        open.suspect_position = scanner_.PreviousEndPosition();
      }
    }
  }

  // The width of the white space that begins the token's line, a tab
  // counting as four.
  int Indent(const Token& token) const {
    int indent = 0;
    for (int at = token.position - token.column + 1; at < token.position; ++at) {
      const char16_t c = text_[at].unicode();
      if (c == u'\t')
        indent += 4;
      else if (c == u' ')
        ++indent;
      else
        break;
    }
    return indent;
  }

  bool AtScriptEnd() const {
    return current_.type == TokenType::kEnd || current_.type == TokenType::kDefine ||
           current_.type == TokenType::kUnclosedString ||
           current_.type == TokenType::kUnclosedComment;
  }

  bool Is(Sym sym) const { return current_.type == TokenType::kSymbol && current_.sym == sym; }
  bool Is(Word word) const { return current_.type == TokenType::kName && current_.word == word; }

  bool Accept(Sym sym) {
    if (!Is(sym)) return false;
    Advance();
    return true;
  }
  bool Accept(Word word) {
    if (!Is(word)) return false;
    Advance();
    return true;
  }

  QStringView TextOf(const Token& token) const {
    return text_.sliced(token.position, token.length);
  }

  // --- Reporting ----------------------------------------------------------

  // The message is kept as data, with what fills it in: it is worded where
  // it is shown (gml/Messages.h).
  void Report(Severity severity, const Token& at, Message message,
              std::array<QString, 2> words = {}, std::array<int, 3> numbers = {}) {
    diagnostics_.push_back({severity, at.line, at.column, at.position, std::max(1, at.length),
                            message, std::move(words), numbers});
  }

  // An error at a place between tokens, one character long.
  void ReportAt(int line, int column, int position, Message message) {
    diagnostics_.push_back({Severity::kError, line, column, position, 1, message, {}, {}});
  }

  // An error just after the token before the current one: at the end of the
  // line before, where what is missing belongs.
  void ReportAfterPrevious(Message message) {
    ReportAt(scanner_.PreviousEndLine(), scanner_.PreviousEndColumn(),
             scanner_.PreviousEndPosition(), message);
  }

  // What was expected is missing before the current token. When that token
  // is on a later line, the mistake is at the end of the line before (a
  // bracket not closed there), so the error points there.
  void Missing(Message message) {
    abort_ = true;
    if (current_.type == TokenType::kUnclosedString ||
        current_.type == TokenType::kUnclosedComment || script_end_reported_) {
      ReportEndOfText();
      return;
    }
    // The script ends inside brackets: the innermost one is never closed.
    if (AtScriptEnd() && !open_.empty()) {
      if (open_.back().suspect && ReportBrokenBracket(message)) return;
      ReportUnclosed(open_.back().token);
      return;
    }
    if (ReportBrokenBracket(message)) return;
    if (AtScriptEnd()) script_end_reported_ = true;
    if ((AtScriptEnd() || current_.line_start) && previous_.type != TokenType::kEnd) {
      ReportAfterPrevious(message);
      error_before_token_ = true;
    } else {
      Report(Severity::kError, current_, message);
      error_before_token_ = false;
    }
  }

  // Inside a bracket that a later line seems to have left open, the mistake
  // is most likely the bracket's missing close: that is reported instead,
  // and the statement left (true).
  bool ReportBrokenBracket(std::optional<Message> message) {
    if (open_.empty() || open_.back().token.sym == Sym::kLBrace) return false;
    const OpenBracket& open = open_.back();
    // What was missing is said as the bracket's close, unless the message
    // says so already.
    const bool square = open.token.sym == Sym::kLBracket;
    const Message expected =
        square ? Message::kExpectedCloseBracket : Message::kExpectedCloseParenthesis;
    const Message shown =
        message == expected || (!square && message == Message::kExpectedCommaOrClose) ? *message
                                                                                      : expected;
    if (open.suspect) {
      ReportAt(open.suspect_line, open.suspect_column, open.suspect_position, shown);
      error_before_token_ = current_.line_start;
      abort_ = true;
      return true;
    }
    if (current_.line_start && previous_.type != TokenType::kEnd) {
      ReportAfterPrevious(shown);
      error_before_token_ = true;
      abort_ = true;
      return true;
    }
    return false;
  }

  // The current token has no place here.
  void Unexpected(bool in_expression = false) {
    if (AtScriptEnd()) return Missing(Message::kUnexpectedEnd);
    if (ReportBrokenBracket(std::nullopt)) return;
    if (early_close_ && (Is(Sym::kRParen) || Is(Sym::kRBracket) || Is(Sym::kComma))) {
      const EarlyClose early = *early_close_;
      early_close_.reset();
      Report(Severity::kError, early.close, Message::kExtraClose,
             {TextOf(early.close).toString(), TextOf(early.open).toString()}, {early.open.line});
      error_before_token_ = false;
      abort_ = true;
      return;
    }
    if (current_.type == TokenType::kNumber)
      return Fail(in_expression ? Message::kUnexpectedNumberInExpression
                                : Message::kUnexpectedNumber);
    if (current_.type == TokenType::kString)
      return Fail(in_expression ? Message::kUnexpectedStringInExpression
                                : Message::kUnexpectedString);
    if (current_.type == TokenType::kName)
      return Fail(in_expression ? Message::kUnexpectedWordInExpression : Message::kUnexpectedWord,
                  TextOf(current_).toString());
    Fail(in_expression ? Message::kUnexpectedSymbolInExpression : Message::kUnexpectedSymbol,
         TextOf(current_).toString());
  }

  // An error at the current token, which leaves the statement.
  void Fail(Message message, QString word = QString()) {
    Report(Severity::kError, current_, message, {std::move(word)});
    error_before_token_ = false;
    abort_ = true;
  }

  // Something open when the script ends: one error for the whole script.
  void ReportUnclosed(const Token& open) {
    if (script_end_reported_) return;
    if (current_.type == TokenType::kUnclosedString || current_.type == TokenType::kUnclosedComment)
      return ReportEndOfText();
    script_end_reported_ = true;
    Report(Severity::kError, open,
           open.sym == Sym::kLBrace ? Message::kBlockNotClosed : Message::kBracketNotClosed,
           {TextOf(open).toString()});
  }

  // The script ends where more was expected.
  void ReportEndOfText() {
    if (script_end_reported_) return;
    script_end_reported_ = true;
    if (current_.type == TokenType::kUnclosedString)
      Report(Severity::kError, current_, Message::kUnclosedString);
    else if (current_.type == TokenType::kUnclosedComment)
      Report(Severity::kError, current_, Message::kUnclosedComment);
    else
      Report(Severity::kError, current_, Message::kUnexpectedEnd);
  }

  // A string or comment never closed, after a script that was whole.
  void ReportOpenText() {
    if (current_.type == TokenType::kUnclosedString ||
        current_.type == TokenType::kUnclosedComment) {
      ReportEndOfText();
      current_.type = TokenType::kEnd;
    }
  }

  // --- Recovery -----------------------------------------------------------
  //
  // An error leaves the statement it is in: the function that reports it
  // raises abort_, and every function returns as soon as what it called
  // raised it, up to the list of statements, which resynchronises and goes
  // on. Nesting too deep raises script_abort_ too, which leaves the script.
  // (Exceptions would say the same, but a text with an error on every line
  // would spend most of its check unwinding them.)

  // A statement of a list. Errors in the arguments it calls functions with
  // count only if the statement is otherwise sound: a misplaced bracket makes
  // a call look short or long, and one mistake gives one error.
  void StatementInList() {
    const std::size_t pending = pending_.size();
    early_close_.reset();
    Statement();
    if (script_abort_) return;
    if (abort_) {
      abort_ = false;
      pending_.resize(pending);
      Resynchronise();
    }
    // A symbol right after it on its line that cannot begin a statement (a
    // closing bracket, a comma, an operator) was meant to be inside it.
    if (current_.type == TokenType::kSymbol && !current_.line_start && !Is(Sym::kSemicolon) &&
        !Is(Sym::kLBrace) && !Is(Sym::kRBrace))
      pending_.resize(pending);
    if (pending == 0) {
      diagnostics_.insert(diagnostics_.end(), pending_.begin(), pending_.end());
      pending_.clear();
    }
  }

  // Skips what is left of a broken statement: up to a semicolon, a brace, or
  // the first token of a later line outside brackets.
  void Resynchronise() {
    if (error_before_token_ && current_.line_start) return;
    int depth = 0;
    bool first = true;
    while (!AtScriptEnd()) {
      if (depth == 0) {
        if (Is(Sym::kSemicolon)) {
          Advance();
          return;
        }
        if (Is(Sym::kLBrace) || Is(Sym::kRBrace)) {
          if (!first || block_depth_ > 0 || Is(Sym::kLBrace)) return;
        } else if (!first && current_.line_start) {
          return;
        }
      }
      if (Is(Sym::kLParen) || Is(Sym::kLBracket)) ++depth;
      if ((Is(Sym::kRParen) || Is(Sym::kRBracket)) && depth > 0) --depth;
      Advance();
      first = false;
    }
  }

  // Keeps a bracket or block on the list of those open while it is read.
  // A bracket that spread over lines it should not have, and yet closed, most
  // likely took the close meant for the bracket around it: its suspect place
  // goes to that one.
  struct Opened {
    Opened(Parser& parser, const Token& open) : parser(parser) {
      parser.open_.push_back({open, parser.Indent(open)});
    }
    ~Opened() {
      const OpenBracket closed = parser.open_.back();
      parser.open_.pop_back();
      // Only a suspect place before its own close counts (the close is the
      // token just read).
      if (parser.abort_ || !closed.suspect || parser.open_.empty() ||
          closed.suspect_position > parser.previous_.position)
        return;
      OpenBracket& outer = parser.open_.back();
      if (outer.token.sym == Sym::kLBrace) return;
      outer.suspect = true;
      outer.suspect_line = closed.suspect_line;
      outer.suspect_column = closed.suspect_column;
      outer.suspect_position = closed.suspect_position;
    }
    Parser& parser;
  };

  // One level deeper; too deep, the script is left (the caller returns
  // when abort_ is raised).
  struct Nesting {
    explicit Nesting(Parser& parser) : parser(parser) {
      if (++parser.depth_ > kMaxDepth) {
        parser.Report(Severity::kError, parser.current_, Message::kTooDeep);
        parser.script_end_reported_ = true;
        parser.abort_ = parser.script_abort_ = true;
      }
    }
    ~Nesting() { --parser.depth_; }
    Parser& parser;
  };

  // --- Statements ---------------------------------------------------------

  void Statement() {
    const Nesting nesting(*this);
    if (abort_) return;
    if (current_.type == TokenType::kSymbol) {
      switch (current_.sym) {
        case Sym::kSemicolon:
          Advance();
          return;
        case Sym::kLBrace:
          Block();
          return;
        case Sym::kRBrace:
          if (block_depth_ == 0) {
            Report(Severity::kError, current_, Message::kUnexpectedBlockClose);
            error_before_token_ = false;
            Advance();
            abort_ = true;
            return;
          }
          return Unexpected();
        case Sym::kLParen:
          AssignmentOrCall();
          if (abort_) return;
          break;
        default:
          return Unexpected();
      }
    } else if (current_.type == TokenType::kName) {
      switch (current_.word) {
        case Word::kIf:
          Advance();
          Expression();
          if (abort_) return;
          Accept(Word::kThen);
          Statement();
          if (abort_) return;
          if (Accept(Word::kElse)) Statement();
          return;
        case Word::kWhile:
        case Word::kWith:
          Advance();
          Expression();
          if (abort_) return;
          Accept(Word::kDo);
          Statement();
          return;
        case Word::kRepeat:
          Advance();
          Expression();
          if (abort_) return;
          Statement();
          return;
        case Word::kDo: {
          Advance();
          Statement();
          if (abort_) return;
          if (!Accept(Word::kUntil)) return Missing(Message::kExpectedUntil);
          Expression();
          if (abort_) return;
          break;
        }
        case Word::kFor:
          For();
          return;
        case Word::kSwitch:
          Switch();
          return;
        case Word::kBreak:
        case Word::kContinue:
        case Word::kExit:
          Advance();
          break;
        case Word::kReturn:
          Advance();
          Expression();
          if (abort_) return;
          break;
        case Word::kVar:
        case Word::kGlobalVar:
          Declaration();
          if (abort_) return;
          break;
        default:
          if (!IsValueWord(current_.word)) return Unexpected();
          AssignmentOrCall();
          if (abort_) return;
          break;
      }
    } else if (current_.type == TokenType::kNumber || current_.type == TokenType::kString) {
      return Fail(Message::kExpectedVariableName);
    } else {
      return Unexpected();
    }
    Accept(Sym::kSemicolon);
  }

  void Block() {
    const Token open = current_;
    const Opened opened(*this, open);
    Advance();
    ++block_depth_;
    while (!Is(Sym::kRBrace)) {
      if (AtScriptEnd()) {
        --block_depth_;
        ReportUnclosed(open);
        return;
      }
      StatementInList();
      if (script_abort_) return;
    }
    --block_depth_;
    Advance();
  }

  void For() {
    Advance();
    const Token open = current_;
    if (!Accept(Sym::kLParen)) return Missing(Message::kExpectedOpenParenthesis);
    const Opened opened(*this, open);
    // Any statement, a block included ("for ({var i; i = 0}; ...)"); a
    // block does not take the semicolon after it, as other statements do.
    Statement();
    if (abort_) return;
    Accept(Sym::kSemicolon);
    Expression();
    if (abort_) return;
    Accept(Sym::kSemicolon);
    if (!Is(Sym::kRParen)) {
      Statement();
      if (abort_) return;
    }
    CloseParen();
    if (abort_) return;
    Statement();
  }

  void Switch() {
    Advance();
    Expression();
    if (abort_) return;
    const Token open = current_;
    if (!Is(Sym::kLBrace)) return Missing(Message::kExpectedOpenBrace);
    const Opened opened(*this, open);
    Advance();
    ++block_depth_;
    while (!Is(Sym::kRBrace)) {
      if (AtScriptEnd()) {
        --block_depth_;
        ReportUnclosed(open);
        return;
      }
      if (!Is(Word::kCase) && !Is(Word::kDefault)) {
        StatementInList();
        if (script_abort_) return;
        continue;
      }
      if (Accept(Word::kCase))
        Expression();
      else
        Advance();
      if (!abort_ && !Accept(Sym::kColon)) Missing(Message::kExpectedColon);
      if (script_abort_) return;
      if (abort_) {
        abort_ = false;
        Resynchronise();
      }
    }
    --block_depth_;
    Advance();
  }

  void Declaration() {
    Advance();
    for (;;) {
      if (current_.type != TokenType::kName || current_.word != Word::kNone)
        return Missing(Message::kExpectedVariableName);
      Advance();
      if (Is(Sym::kAssign) || Is(Sym::kColonAssign)) {
        return Fail(Message::kValueInDeclaration, {TextOf(current_).toString()});
      }
      if (!Accept(Sym::kComma)) return;
    }
  }

  // A statement that begins with a name or "(": an assignment to a variable,
  // or a call.
  void AssignmentOrCall() {
    const Chain chain = Postfix();
    if (abort_) return;
    if (current_.type == TokenType::kSymbol && IsAssignment(current_.sym)) {
      if (chain.call) return Unexpected();
      Advance();
      CheckAssignable(chain.last_name);
      Expression();
      return;
    }
    if (!chain.call) Missing(Message::kExpectedAssignment);
  }

  void CheckAssignable(const Token& name) {
    if (name.type != TokenType::kName || name.word != Word::kNone) return;
    const DictionaryEntry* builtin = IndexFor(version_).Find(TextOf(name));
    if (!builtin && game_) {
      // A name of the game's is a constant of its own: Game Maker refuses to
      // assign to it.
      const QString word = TextOf(name).toString();
      if (game_->resources.contains(word))
        Report(Severity::kError, name, Message::kAssignToResource, {word});
      else if (game_->constants.contains(word))
        Report(Severity::kWarning, name, Message::kConstant, {word});
    }
    if (!builtin) return;
    if (builtin->IsReadOnly())
      Report(Severity::kWarning, name, Message::kReadOnlyVariable, {TextOf(name).toString()});
    else if (builtin->kind == EntryKind::Constant)
      Report(Severity::kWarning, name, Message::kConstant, {TextOf(name).toString()});
  }

  // --- Expressions --------------------------------------------------------

  // What an operand ends with: a call, or a variable (and its name).
  struct Chain {
    bool call = false;
    Token last_name;
  };

  void Expression() { Binary(0); }

  void Binary(int min_level) {
    const Nesting nesting(*this);
    if (abort_) return;
    Unary();
    for (;;) {
      if (abort_ || current_.type != TokenType::kSymbol) return;
      const int level = BinaryLevel(current_.sym);
      if (level < min_level) return;
      Advance();
      Binary(level + 1);
    }
  }

  void Unary() {
    if (Is(Sym::kNot) || Is(Sym::kMinus) || Is(Sym::kTilde) || Is(Sym::kPlus)) {
      const Nesting nesting(*this);
      if (abort_) return;
      Advance();
      Unary();
      return;
    }
    Postfix();
  }

  Chain Postfix() {
    Chain chain;
    if (current_.type == TokenType::kNumber || current_.type == TokenType::kString) {
      Advance();
      return chain;
    }
    if (Is(Sym::kLParen)) {
      const Token open = current_;
      const Opened opened(*this, open);
      Advance();
      Expression();
      if (!abort_) CloseParen();
    } else if (current_.type == TokenType::kName && IsValueWord(current_.word)) {
      chain.last_name = current_;
      Advance();
      if (Is(Sym::kLParen)) {
        Call(chain.last_name);
        chain.call = true;
      }
    } else {
      Unexpected(true);
    }
    if (abort_) return chain;
    // A name takes one index list, of one or two indices ("a[i, j]", not
    // "a[i][j]"); a bracketed expression or a call takes none.
    bool may_index = chain.last_name.type == TokenType::kName && !chain.call;
    for (;;) {
      if (Is(Sym::kDot)) {
        Advance();
        if (current_.type != TokenType::kName || !IsValueWord(current_.word)) {
          Missing(Message::kExpectedVariableName);
          return chain;
        }
        chain.last_name = current_;
        chain.call = false;
        Advance();
        may_index = true;
        if (Is(Sym::kLParen)) {
          Call(chain.last_name);
          chain.call = true;
          may_index = false;
          if (abort_) return chain;
        }
      } else if (Is(Sym::kLBracket) && may_index) {
        Index();
        may_index = false;
        if (abort_) return chain;
      } else {
        return chain;
      }
    }
  }

  void CloseParen() {
    if (!Is(Sym::kRParen)) return Missing(Message::kExpectedCloseParenthesis);
    Close();
  }

  // Steps past the close of the innermost bracket. A bracket from an earlier
  // line that closes with the expression going on may have been closed by a
  // stray close meant for nothing: kept in mind, in case the statement then
  // runs into a close or comma with nothing to belong to.
  void Close() {
    OpenBracket& bracket = open_.back();
    bracket.closed = true;
    const Token close = current_;
    Advance();
    if (bracket.token.line < close.line && current_.type == TokenType::kSymbol &&
        BinaryLevel(current_.sym) >= 0)
      early_close_ = EarlyClose{close, bracket.token};
  }

  void Index() {
    const Token open = current_;
    const Opened opened(*this, open);
    Advance();
    int indices = 0;
    for (;;) {
      const Token start = current_;
      Expression();
      if (abort_) return;
      if (++indices == 3) {
        Report(Severity::kError, start, Message::kTooManyIndices);
      }
      // A comma may end the list, as in a call.
      if (!Accept(Sym::kComma) || Is(Sym::kRBracket)) break;
    }
    if (Is(Sym::kRBracket)) return Close();
    Missing(Message::kExpectedCloseBracket);
  }

  void Call(const Token& name) {
    const Token open = current_;
    const Opened opened(*this, open);
    Advance();
    int count = 0;
    if (!Is(Sym::kRParen)) {
      for (;;) {
        const Token start = current_;
        Expression();
        if (abort_) return;
        if (++count == kMaxArguments + 1)
          Report(Severity::kError, start, Message::kTooManyArguments, {}, {kMaxArguments});
        // Game Maker 8 lets a comma end the list: "random(608,)".
        if (Accept(Sym::kComma) && !Is(Sym::kRParen)) continue;
        if (Is(Sym::kRParen)) break;
        return Missing(Message::kExpectedCommaOrClose);
      }
    }
    Close();
    CheckCall(name, count);
  }

  void CheckCall(const Token& name, int count) {
    const QStringView text = TextOf(name);
    const DictionaryEntry* builtin = IndexFor(version_).Find(text);
    ArgumentRange arguments{0, -1};
    if (builtin) {
      if (!builtin->IsFunction()) return;
      arguments = builtin->arguments;
    } else if (const auto extension = ExtensionFunction(text)) {
      // An extension's function takes exactly as many arguments as its
      // package declares, unless it takes any number.
      if (*extension < 0) return;
      arguments = {*extension, *extension};
    } else {
      unknown_calls_.push_back({name});
      return;
    }
    if (count > kMaxArguments) return;
    if (count < arguments.min || (arguments.max >= 0 && count > arguments.max)) {
      pending_.push_back({Severity::kError,
                          name.line,
                          name.column,
                          name.position,
                          name.length,
                          Message::kArgumentCount,
                          {text.toString()},
                          {arguments.min, arguments.max, count}});
    }
  }

  // The number of arguments an extension's function of the game's packages
  // takes (-1: any); nothing for a name that is none, or that a script of
  // the game's has taken.
  std::optional<int> ExtensionFunction(QStringView text) const {
    if (!game_ || game_->extension_functions.isEmpty()) return std::nullopt;
    const QString name = text.toString();
    const auto found = game_->extension_functions.constFind(name);
    if (found == game_->extension_functions.constEnd() || game_->IsScript(name))
      return std::nullopt;
    return *found;
  }

  // --- Names of the file's own scripts ------------------------------------

  void NoteScript(const Token& define) {
    QStringView line = TextOf(define).sliced(7).trimmed();
    scripts_.insert(line.toString());
  }

  void ReportUnknownCalls() {
    QHash<QString, QString> nearest;
    for (const UnknownCall& call : unknown_calls_) {
      const QString name = TextOf(call.name).toString();
      if (scripts_.contains(name)) continue;
      if (game_ && (game_->IsScript(name) || game_->extension_functions.contains(name))) continue;
      // A function of the other version says so, rather than pointing to a
      // look-alike of this one (irandom is not a misspelt random).
      const GameMakerVersion other =
          version_ == GameMakerVersion::Gm7 ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
      if (const DictionaryEntry* elsewhere = IndexFor(other).Find(name);
          elsewhere && elsewhere->IsFunction()) {
        Report(game_ ? Severity::kError : Severity::kWarning, call.name,
               version_ == GameMakerVersion::Gm7 ? Message::kOnlyInGm8 : Message::kOnlyInGm7,
               {name});
        continue;
      }
      // With the game's names known, a call resolves to one of its scripts,
      // a built-in function or an extension's function, or does not
      // compile; a package whose functions are unknown leaves the doubt.
      if (game_) {
        if (!game_->resources.contains(name) && !game_->unlisted_extensions.isEmpty())
          Report(Severity::kWarning, call.name, Message::kUnknownMaybeExtension,
                 {name, game_->unlisted_extensions.join(u", ")});
        else
          Report(Severity::kError, call.name, Message::kUnknownScript, {name});
        continue;
      }
      auto found = nearest.constFind(name);
      if (found == nearest.constEnd())
        found = nearest.insert(name, NearestBuiltinFunction(name, version_));
      if (found->isEmpty()) continue;
      Report(Severity::kWarning, call.name, Message::kUnknownFunction, {name, *found});
    }
  }

  QStringView text_;
  GameMakerVersion version_;
  const GameNames* game_;  // null: the game's names are not known
  Scanner scanner_;
  Token current_;
  Token previous_;
  int depth_ = 0;
  int block_depth_ = 0;
  bool error_before_token_ = false;
  bool script_end_reported_ = false;
  bool abort_ = false;         // an error leaves the statement
  bool script_abort_ = false;  // nesting too deep leaves the script
  // A bracket or block around the current token.
  struct OpenBracket {
    Token token;
    int indent = 0;        // of the line it opened on
    bool closed = false;   // its close is being stepped past
    bool suspect = false;  // a line no deeper has begun inside it
    int suspect_line = 0;
    int suspect_column = 0;
    int suspect_position = 0;
  };
  std::vector<OpenBracket> open_;  // innermost last
  struct EarlyClose {
    Token close;
    Token open;
  };
  std::optional<EarlyClose> early_close_;
  std::vector<Diagnostic> diagnostics_;
  std::vector<Diagnostic> pending_;  // argument counts of the statements being read
  std::vector<UnknownCall> unknown_calls_;
  QSet<QString> scripts_;
};

}  // namespace

std::vector<Diagnostic> CheckGml(QStringView text, GameMakerVersion version,
                                 const GameNames* game) {
  return Parser(text, version, game).Run();
}

}  // namespace vestrel::gml
