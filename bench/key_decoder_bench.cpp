// The terminal's key decoder on 2 MB of input taken in the terminal host's
// 512-byte reads: a paste of "Esc [" and digits that never ends (each read
// leaves the sequence unfinished), and random bytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "hosts/terminal/key_decoder.h"

namespace {

constexpr std::size_t kInputBytes = 2 << 20;
constexpr std::size_t kReadBytes = 512;

std::string unfinished_sequence() { return "\x1b[" + std::string(kInputBytes - 2, '9'); }

std::string random_bytes() {
    std::mt19937 generator(19);
    std::string bytes(kInputBytes, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

void decode_in_reads(benchmark::State& state, const std::string& input) {
    for (auto _ : state) {
        hosts::KeyDecoder decoder;
        std::size_t keys = 0;
        for (std::size_t at = 0; at < input.size(); at += kReadBytes) {
            decoder.feed(std::string_view(input).substr(at, kReadBytes));
            while (decoder.next()) ++keys;
        }
        while (decoder.next(true)) ++keys;
        benchmark::DoNotOptimize(keys);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_KeyDecoderUnfinishedSequence(benchmark::State& state) {
    decode_in_reads(state, unfinished_sequence());
}
void BM_KeyDecoderRandomBytes(benchmark::State& state) { decode_in_reads(state, random_bytes()); }

BENCHMARK(BM_KeyDecoderUnfinishedSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyDecoderRandomBytes)->Unit(benchmark::kMillisecond);

}  // namespace
