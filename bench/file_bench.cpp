// Writing and reading a whole character file through in-memory streams, for
// sheets of 0, 100 and 10,000 rotes, beside a baseline that moves the same
// bytes through the same streams in one piece.
#include "files/sheet_file.h"
#include "model/sheet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// A sheet with every field filled and Count rotes; answers its file's bytes.
std::string fullSheet(int64_t Count) {
  // The static's initializer runs buildSheetFields on the first call only; later calls refill the
  // same global fields.
  static const bool Built = (buildSheetFields(ratings, textFields, flags), true);
  (void)Built;
  int32_t Value = 0;
  for (auto& [Key, Field] : textFields) Field.text = "some text for " + Key;
  // Ratings cycle through 0 to 5, and the flags go on from the same counter: after 7 ratings the
  // first flag sees 7 and is false.
  for (auto& [Key, Rating] : ratings) Rating.value = Value++ % 6;
  for (auto& [Key, Flag] : flags) Flag.value = Value++ % 2 == 0;
  notesField.text = "";
  // The sheet is global, so rotes left by an earlier benchmark would otherwise be counted in this
  // one's file.
  rotes.clear();
  for (int64_t Index = 0; Index < Count; ++Index) {
    char Name[32];
    // Zero padding gives each name 18 characters at these counts, as in "Rote number 000042", so
    // file size grows evenly.
    std::snprintf(Name, sizeof Name, "Rote number %06lld", static_cast<long long>(Index));
    rotes.insert(Rote(static_cast<int32_t>(Index % 6), Name, "Intelligence", "Academics", "Forces",
                      "lasts one scene, touch range"));
  }
  std::ostringstream Stream;
  writeSheet(Stream);
  return Stream.str();
}

// Call it after the timing loop, when iterations() holds the number of passes actually run.
void countBytes(benchmark::State& State, const std::string& Bytes) {
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Bytes.size()));
  State.counters["file_bytes"] = static_cast<double>(Bytes.size());
}

void writeSheetBench(benchmark::State& State) {
  // Besides answering the bytes, this fills the global sheet that writeSheet writes in the loop.
  const std::string Bytes = fullSheet(State.range(0));
  for (auto _ : State) {
    std::ostringstream Stream;
    writeSheet(Stream);
    benchmark::DoNotOptimize(Stream.str());
  }
  countBytes(State, Bytes);
}

void writeBaselineBench(benchmark::State& State) {
  const std::string Bytes = fullSheet(State.range(0));
  for (auto _ : State) {
    std::ostringstream Stream;
    Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    benchmark::DoNotOptimize(Stream.str());
  }
  countBytes(State, Bytes);
}

void readSheetBench(benchmark::State& State) {
  const std::string Bytes = fullSheet(State.range(0));
  for (auto _ : State) {
    // Building the stream copies Bytes inside the timed loop, as the read baseline does too, so
    // both carry that cost.
    std::istringstream Stream(Bytes);
    readSheet(Stream);
    benchmark::DoNotOptimize(rotes.size());
  }
  // Checks the sheet left by the last pass; a count other than the argument marks the run as an
  // error.
  if (rotes.size() != static_cast<size_t>(State.range(0))) State.SkipWithError("rotes lost");
  countBytes(State, Bytes);
}

void readBaselineBench(benchmark::State& State) {
  const std::string Bytes = fullSheet(State.range(0));
  // Allocated once outside the loop, so the baseline times no allocation for its destination.
  std::string Read(Bytes.size(), '\0');
  for (auto _ : State) {
    std::istringstream Stream(Bytes);
    Stream.read(&Read[0], static_cast<std::streamsize>(Read.size()));
    benchmark::DoNotOptimize(Read.data());
  }
  countBytes(State, Bytes);
}

}  // namespace

BENCHMARK(writeSheetBench)->Name("write/sheet")->Arg(0)->Arg(100)->Arg(10000);
BENCHMARK(writeBaselineBench)->Name("write/baseline")->Arg(0)->Arg(100)->Arg(10000);
BENCHMARK(readSheetBench)->Name("read/sheet")->Arg(0)->Arg(100)->Arg(10000);
BENCHMARK(readBaselineBench)->Name("read/baseline")->Arg(0)->Arg(100)->Arg(10000);

BENCHMARK_MAIN();
