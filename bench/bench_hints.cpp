// How long one refill of the hint list takes: the dictionary match alone, the
// model refill with and without a reset, and the whole path from a line of a
// large script to the model. Run by hand; prints nanoseconds per refill.

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "assist/HintListModel.h"
#include "bench/BenchSupport.h"
#include "dictionary/HintWords.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping work whose result is otherwise unused.
volatile long long sink = 0;

// Runs `body` for `iterations` rounds after a short warm-up and returns the
// mean time of one round in nanoseconds.
template <typename Body>
double NanosPerRound(int iterations, Body body) {
  for (int i = 0; i < iterations / 10; ++i) body(i);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < iterations; ++i) body(i);
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  return elapsed.count() / iterations;
}

void Report(const char* what, double nanos) {
  std::printf("  %-58s %9.1f ns  (%6.2f us)\n", what, nanos, nanos / 1000.0);
}

// A script whose even lines call a d-function and whose odd lines call
// another one, so that moving between neighbouring lines changes the hints.
QString MakeScript(int lines) {
  QString text;
  text.reserve(lines * 40);
  for (int i = 0; i < lines; ++i) {
    const QString line = (i % 2 == 0) ? QStringLiteral("    draw_text(x, y, string(%1));\n")
                                      : QStringLiteral("    d3d_set_depth(depth + %1);\n");
    text += line.arg(i);
  }
  return text;
}

// The editor's path on every caret move: find the caret's line, read it, take
// the word at the caret and refill the model.
void ShowHintsAtCaret(const QTextDocument& document, int line, int column,
                      vestrel::HintListModel& model) {
  const QTextBlock block = document.findBlockByNumber(line);
  model.ShowHintsForWord(vestrel::WordAtCaret(block.text(), column));
}

void BenchDictionary() {
  constexpr int kRounds = 200000;
  std::puts("Refill for the largest table (d, 303 entries, all scanned):");

  std::vector<const vestrel::DictionaryEntry*> out;
  out.reserve(335);
  Report("FillFunctionHints(\"d\")", NanosPerRound(kRounds, [&](int) {
           vestrel::FillFunctionHints(u"d", out, vestrel::GameMakerVersion::Gm7);
           sink = sink + static_cast<long long>(out.size());
         }));
  Report("FillFunctionHints(\"draw_sp\")", NanosPerRound(kRounds, [&](int) {
           vestrel::FillFunctionHints(u"draw_sp", out, vestrel::GameMakerVersion::Gm7);
           sink = sink + static_cast<long long>(out.size());
         }));
  Report("FillFunctionHints(\"d\"), Game Maker 8.1 (335 entries)", NanosPerRound(kRounds, [&](int) {
           vestrel::FillFunctionHints(u"d", out, vestrel::GameMakerVersion::Gm81);
           sink = sink + static_cast<long long>(out.size());
         }));

  vestrel::HintListModel model;
  Report("ShowHintsForWord(\"d\"), same matches, no reset", NanosPerRound(kRounds, [&](int) {
           model.ShowHintsForWord(u"d");
           sink = sink + model.rowCount();
         }));
  Report("ShowHintsForWord(\"d\" / \"dr\" alternating), reset", NanosPerRound(kRounds, [&](int i) {
           model.ShowHintsForWord(i % 2 == 0 ? QStringView(u"d") : QStringView(u"dr"));
           sink = sink + model.rowCount();
         }));
}

void BenchDocument(int lines) {
  constexpr int kRounds = 100000;
  const Clock::time_point build_start = Clock::now();
  QTextDocument document;
  document.setPlainText(MakeScript(lines));
  const std::chrono::duration<double, std::milli> build = Clock::now() - build_start;
  const int middle = lines / 2 - 1;  // line lines/2, counted from 1
  std::printf("Caret on line %d of a %d-line script (built in %.0f ms, %d blocks):\n", middle + 1,
              lines, build.count(), document.blockCount());

  vestrel::HintListModel model;
  // Column 6 stands inside draw_text / d3d_set_depth.
  Report("same line, same word, no reset", NanosPerRound(kRounds, [&](int) {
           ShowHintsAtCaret(document, middle, 6, model);
           sink = sink + model.rowCount();
         }));
  Report("alternating with the next line, reset", NanosPerRound(kRounds, [&](int i) {
           ShowHintsAtCaret(document, middle + i % 2, 6, model);
           sink = sink + model.rowCount();
         }));

  // Our share alone: the lines already read, only the word and the refill.
  const QString texts[2] = {document.findBlockByNumber(middle).text(),
                            document.findBlockByNumber(middle + 1).text()};
  Report("lines already read: word at caret + refill, reset", NanosPerRound(kRounds, [&](int i) {
           model.ShowHintsForWord(vestrel::WordAtCaret(texts[i % 2], 6));
           sink = sink + model.rowCount();
         }));
}

}  // namespace

int main(int argc, char** argv) {
  // Text documents want a GUI application; no window is ever shown.
  bench::DefaultToOffscreen();
  QGuiApplication app(argc, argv);

  BenchDictionary();
  BenchDocument(1000);
  BenchDocument(200000);
  return sink == 42 ? 1 : 0;
}
