#include "project/Inflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vestrel {
namespace {

constexpr int kMaxBits = 15;

// A canonical Huffman code: how many codes each length has, and the symbols
// in the order of their codes.
struct Huffman {
  std::array<std::uint16_t, kMaxBits + 1> counts{};
  std::array<std::uint16_t, 288> symbols{};
};

// Builds the code from each symbol's code length; false for lengths that
// promise more codes than a code of that many bits can hold.
bool Build(Huffman& code, const std::uint8_t* lengths, int n) {
  code.counts.fill(0);
  for (int i = 0; i < n; ++i) ++code.counts[lengths[i]];
  int left = 1;
  for (int bits = 1; bits <= kMaxBits; ++bits) {
    left = left * 2 - code.counts[bits];
    if (left < 0) return false;
  }
  std::array<std::uint16_t, kMaxBits + 2> offsets{};
  for (int bits = 1; bits <= kMaxBits; ++bits)
    offsets[bits + 1] = std::uint16_t(offsets[bits] + code.counts[bits]);
  for (int i = 0; i < n; ++i) {
    if (lengths[i] != 0) code.symbols[offsets[lengths[i]]++] = std::uint16_t(i);
  }
  return true;
}

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
 public:
  Inflater(QByteArrayView in, qsizetype limit) : in_(in), limit_(limit) {}

  std::optional<QByteArray> Run() {
    if (in_.size() < 2) return std::nullopt;
    const int cmf = std::uint8_t(in_[0]);
    const int flg = std::uint8_t(in_[1]);
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
      return std::nullopt;
    at_ = 2;
    bool last = false;
    while (!last && !Full()) {
      last = Bits(1) == 1;
      bool ok = false;
      switch (Bits(2)) {
        case 0:
          ok = Stored();
          break;
        case 1:
          ok = Fixed();
          break;
        case 2:
          ok = Dynamic();
          break;
        default:
          break;
      }
      if (!ok || failed_) return Full() ? std::optional(Out()) : std::nullopt;
    }
    return Out();
  }

 private:
  bool Full() const { return size_ >= limit_; }
  QByteArray Out() {
    out_.truncate(std::min(size_, limit_));
    return out_;
  }
  // Room for `n` more bytes; the buffer grows by doubling.
  char* Grow(qsizetype n) {
    if (size_ + n > out_.size())
      out_.resize(std::max<qsizetype>({size_ + n, out_.size() * 2, 4096}));
    char* at = out_.data() + size_;
    size_ += n;
    return at;
  }

  int Bits(int need) {
    while (count_ < need) {
      if (at_ >= in_.size()) {
        failed_ = true;
        return 0;
      }
      buffer_ |= std::uint32_t(std::uint8_t(in_[at_++])) << count_;
      count_ += 8;
    }
    const int value = int(buffer_ & ((1u << need) - 1));
    buffer_ >>= need;
    count_ -= need;
    return value;
  }

  int Decode(const Huffman& code) {
    int value = 0;  // the bits read so far, first bit highest
    int first = 0;  // the first code of the current length
    int index = 0;  // where the current length's symbols begin
    for (int bits = 1; bits <= kMaxBits; ++bits) {
      value |= Bits(1);
      if (failed_) return -1;
      const int count = code.counts[bits];
      if (value - first < count) return code.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    return -1;
  }

  bool Stored() {
    buffer_ = 0;
    count_ = 0;
    if (at_ + 4 > in_.size()) return false;
    const int length = std::uint8_t(in_[at_]) | std::uint8_t(in_[at_ + 1]) << 8;
    const int check = std::uint8_t(in_[at_ + 2]) | std::uint8_t(in_[at_ + 3]) << 8;
    at_ += 4;
    if (length != (~check & 0xFFFF) || at_ + length > in_.size()) return false;
    std::memcpy(Grow(length), in_.data() + at_, std::size_t(length));
    at_ += length;
    return true;
  }

  bool Fixed() {
    static const std::array<Huffman, 2> codes = [] {
      std::array<Huffman, 2> made;
      std::array<std::uint8_t, 288> lengths{};
      for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      Build(made[0], lengths.data(), 288);
      lengths.fill(5);
      Build(made[1], lengths.data(), 30);
      return made;
    }();
    return Codes(codes[0], codes[1]);
  }

  bool Dynamic() {
    const int literals = Bits(5) + 257;
    const int distances = Bits(5) + 1;
    const int code_lengths = Bits(4) + 4;
    if (failed_ || literals > 286 || distances > 30) return false;
    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> lengths_code{};
    for (int i = 0; i < code_lengths; ++i) lengths_code[kOrder[i]] = std::uint8_t(Bits(3));
    Huffman lengths_huffman;
    if (failed_ || !Build(lengths_huffman, lengths_code.data(), 19)) return false;
    std::array<std::uint8_t, 286 + 30> lengths{};
    for (int i = 0; i < literals + distances;) {
      const int symbol = Decode(lengths_huffman);
      if (symbol < 0) return false;
      if (symbol < 16) {
        lengths[i++] = std::uint8_t(symbol);
        continue;
      }
      int repeat = 0;
      std::uint8_t value = 0;
      if (symbol == 16) {
        if (i == 0) return false;
        value = lengths[i - 1];
        repeat = 3 + Bits(2);
      } else if (symbol == 17) {
        repeat = 3 + Bits(3);
      } else {
        repeat = 11 + Bits(7);
      }
      if (failed_ || i + repeat > literals + distances) return false;
      while (repeat-- > 0) lengths[i++] = value;
    }
    if (lengths[256] == 0) return false;  // no end of block
    Huffman literal_code;
    Huffman distance_code;
    if (!Build(literal_code, lengths.data(), literals) ||
        !Build(distance_code, lengths.data() + literals, distances))
      return false;
    return Codes(literal_code, distance_code);
  }

  bool Codes(const Huffman& literal_code, const Huffman& distance_code) {
    while (!Full()) {
      const int symbol = Decode(literal_code);
      if (symbol < 0) return false;
      if (symbol < 256) {
        *Grow(1) = char(symbol);
        continue;
      }
      if (symbol == 256) return true;
      const int length_index = symbol - 257;
      if (length_index >= 29) return false;
      const int length = kLengthBase[length_index] + Bits(kLengthExtra[length_index]);
      const int distance_symbol = Decode(distance_code);
      if (distance_symbol < 0 || distance_symbol >= 30) return false;
      const int distance = kDistanceBase[distance_symbol] + Bits(kDistanceExtra[distance_symbol]);
      if (failed_ || distance > size_) return false;
      char* to = Grow(length);
      const char* from = to - distance;
      for (int i = 0; i < length; ++i) to[i] = from[i];  // may overlap: byte by byte
    }
    return true;
  }

  QByteArrayView in_;
  qsizetype limit_;
  qsizetype at_ = 0;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
  bool failed_ = false;
  QByteArray out_;  // its first size_ bytes are out
  qsizetype size_ = 0;
};

}  // namespace

std::optional<QByteArray> Inflate(QByteArrayView zlib, qsizetype limit) {
  return Inflater(zlib, limit).Run();
}

}  // namespace vestrel
