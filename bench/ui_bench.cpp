// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the main window, offscreen: start-up, and a calculation from the
// click on the calculate button until the green frame shows.

#include "settings/settings_store.h"
#include "toolkit/fonts.h"
#include "ui/window/vortan.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A settings file of the benchmark's own, never the user's.
settings::SettingsStore benchmarkStore() {
    static QTemporaryDir folder;
    return settings::SettingsStore(folder.filePath(QStringLiteral("Agearset.db")));
}

// Create the window, load the settings, run the start-up (French texts, the
// restore), show it.
void startup(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<Vortan>(benchmarkStore());
        window->start();
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->isVisible());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(startup)->Unit(benchmark::kMillisecond);

// The initial gear list, the 1.5 mm lead screw, a metric pitch of 1 mm.
void click_to_results(benchmark::State& state) {
    Vortan window(benchmarkStore());
    window.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    QTest::keyClicks(window.Pitch, "1");
    for (auto _ : state) {
        state.PauseTiming();
        // An edit of the pitch turns the frame red again.
        window.Pitch->setText("");
        window.Pitch->setText("1");
        QApplication::processEvents();
        state.ResumeTiming();

        QTest::mouseClick(window.Calcul, Qt::LeftButton);
        QApplication::processEvents(); // the repaint that shows the green frame
        if (!window.temoin_OK->isVisible()) {
            state.SkipWithError("the green frame did not show");
            break;
        }
    }
}
BENCHMARK(click_to_results)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
