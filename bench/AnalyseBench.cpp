// The analysis window's picture: the slice of 201 x 201 cells through a point of the benchmark's
// model with its inputs widened to 0..1000, the case the window draws at its widest; and the
// exact analysis of the same model.
#include <benchmark/benchmark.h>

#include "analysis/Analyse.h"
#include "analysis/Doorsnede.h"
#include "bench/BenchGegevens.h"

namespace {

TFuzzyModel BreedModel() {
    TFuzzyModel model = BenchModel();
    for (int k = 0; k < 5; ++k) model.VariabeleLijst[k].Max = 1000;
    return model;
}

void AnalysePlaatje(benchmark::State& state) {
    TFuzzyModel model = BreedModel();
    model.DefuzzificatieMethode = static_cast<std::int32_t>(state.range(0));
    const std::int32_t punt[MaxInputs] = {500, 500, 50, 50, 50};
    for (auto _ : state) {
        TOppervlak o = BerekenDoorsnede(model, 0, 1, punt, 201);
        benchmark::DoNotOptimize(o.Uitkomst.data());
    }
    state.SetItemsProcessed(state.iterations() * 201 * 201);
}

void AnalyseGaten(benchmark::State& state) {
    const TFuzzyModel model = BreedModel();
    for (auto _ : state) {
        TAnalyse a = Analyseer(model);
        benchmark::DoNotOptimize(a.Gaten.Gaten.data());
    }
}

}  // namespace

BENCHMARK(AnalysePlaatje)->Arg(1)->Arg(0)->ArgName("zwaartepunt")->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyseGaten)->Unit(benchmark::kMillisecond);
