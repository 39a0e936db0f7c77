#pragma once

#include <cstddef>
#include <vector>

namespace vestrel {

// A stretch [from, to) of a document's text, in characters.
struct TextRange {
  int from = 0;
  int to = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// Stretches of a text in the order of their starts, kept as plain numbers and
// moved along by each change of the text. A QTextCursor each would do the
// same, but the document moves every live cursor on every keystroke: with a
// hundred thousand of them, typing crawls. Here a change costs one pass over
// the stretches from the change on, and looking one up a binary search.
class TextRanges {
 public:
  TextRanges() = default;
  // `spans` in the order of their starts.
  explicit TextRanges(std::vector<TextRange> spans);

  bool empty() const { return spans_.empty(); }
  std::size_t size() const { return spans_.size(); }
  const TextRange& operator[](std::size_t i) const { return spans_[i]; }

  // The text changed at `position`: `removed` characters gave way to `added`
  // ones (the numbers QTextDocument::contentsChange gives). Text before the
  // change keeps its places and text after it moves; a place inside the
  // removed text stays as far into the new text as it can, so that a change
  // of formatting alone (as many removed as added) moves nothing. A span the
  // change falls into grows or shrinks with it.
  void Apply(int position, int removed, int added);

  // A span whose text was deleted is empty, and stays so: its problem went
  // with the text. The lookups below leave such spans out.
  bool Gone(std::size_t i) const { return spans_[i].from == spans_[i].to; }

  // The spans that hold a character of [from, to), in order; at most `most`
  // of them.
  std::vector<std::size_t> Overlapping(int from, int to, std::size_t most) const;
  // The spans that cover `position` or end right at it.
  std::vector<std::size_t> Containing(int position) const;
  // The first span that starts after `position`, or size() when none does;
  // the last one that starts before it, or size() when none does. Spans
  // that are gone count here: the caller steps over them.
  std::size_t FirstAfter(int position) const;
  std::size_t LastBefore(int position) const;

 private:
  // The first span that may reach `position`.
  std::size_t FirstReaching(int position) const;

  std::vector<TextRange> spans_;
  int longest_ = 0;  // no span is longer: a search for those reaching a place starts this far back
};

}  // namespace vestrel
