#include "editor/TextRanges.h"

#include <algorithm>

namespace vestrel {

TextRanges::TextRanges(std::vector<TextRange> spans) : spans_(std::move(spans)) {
  for (const TextRange& span : spans_) longest_ = std::max(longest_, span.to - span.from);
}

void TextRanges::Apply(int position, int removed, int added) {
  if (spans_.empty() || (removed == 0 && added == 0)) return;
  const int end = position + removed;
  const int shift = added - removed;
  auto moved = [&](int at) {
    if (at < position) return at;
    if (at >= end) return at + shift;
    return position + std::min(at - position, added);
  };
  for (std::size_t i = FirstReaching(position); i < spans_.size(); ++i) {
    TextRange& span = spans_[i];
    // An end right at an insertion stays before it; a start there moves on
    // with its character.
    const int to = span.to <= position ? span.to : moved(span.to);
    span.from = moved(span.from);
    span.to = std::max(to, span.from);
    longest_ = std::max(longest_, span.to - span.from);
  }
}

std::size_t TextRanges::FirstReaching(int position) const {
  const int earliest = position - longest_;
  return std::size_t(
      std::lower_bound(spans_.begin(), spans_.end(), earliest,
                       [](const TextRange& span, int at) { return span.from < at; }) -
      spans_.begin());
}

std::vector<std::size_t> TextRanges::Overlapping(int from, int to, std::size_t most) const {
  std::vector<std::size_t> found;
  for (std::size_t i = FirstReaching(from); i < spans_.size() && found.size() < most; ++i) {
    const TextRange& span = spans_[i];
    if (span.from >= to) break;
    if (span.to > from && span.to > span.from) found.push_back(i);
  }
  return found;
}

std::vector<std::size_t> TextRanges::Containing(int position) const {
  std::vector<std::size_t> found;
  for (std::size_t i = FirstReaching(position); i < spans_.size(); ++i) {
    const TextRange& span = spans_[i];
    if (span.from > position) break;
    if (span.to >= position && span.to > span.from) found.push_back(i);
  }
  return found;
}

std::size_t TextRanges::FirstAfter(int position) const {
  return std::size_t(
      std::upper_bound(spans_.begin(), spans_.end(), position,
                       [](int at, const TextRange& span) { return at < span.from; }) -
      spans_.begin());
}

std::size_t TextRanges::LastBefore(int position) const {
  const auto first_not_before =
      std::lower_bound(spans_.begin(), spans_.end(), position,
                       [](const TextRange& span, int at) { return span.from < at; });
  return first_not_before == spans_.begin() ? spans_.size()
                                            : std::size_t(first_not_before - spans_.begin()) - 1;
}

}  // namespace vestrel
