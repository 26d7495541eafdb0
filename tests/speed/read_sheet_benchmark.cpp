// How long the core takes to read and to write the full character in memory,
// without any window: the part of a Load that is the program's own.
#include "files/sheet_file.h"
#include "full_sheet.h"
#include "model/sheet.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

std::string fullCharacterText() {
  static const std::string Text = [] {
    fillFullSheet();
    std::ostringstream Stream;
    writeSheet(Stream);
    return Stream.str();
  }();
  return Text;
}

void readFullCharacter(benchmark::State& State) {
  const std::string Text = fullCharacterText();
  for (auto _ : State) {
    std::istringstream Stream(Text);
    readSheet(Stream);
    benchmark::DoNotOptimize(rotes.size());
  }
  if (rotes.size() != 1000 || textFields.at("Name").getText() != FullSheetName)
    State.SkipWithError("the full character did not read back");
}
BENCHMARK(readFullCharacter)->Unit(benchmark::kMillisecond);

void writeFullCharacter(benchmark::State& State) {
  fullCharacterText();
  for (auto _ : State) {
    std::ostringstream Stream;
    writeSheet(Stream);
    benchmark::DoNotOptimize(Stream.str().size());
  }
}
BENCHMARK(writeFullCharacter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
