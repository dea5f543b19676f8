/*
 * Times the decoding of one sample reply, which is held in memory so that reading the file is not
 * counted.
 */
#include "platform/amf/Messages.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void decodeBigLoad(benchmark::State &state)
{
    QFile file(SAMPLES "big-load.reply.bin");
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // After SkipWithError the loop below runs no iterations, so no time is reported.
    if (amf::decodeReply(bytes).fault)
        state.SkipWithError("the sample does not decode");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(amf::decodeReply(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeBigLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
