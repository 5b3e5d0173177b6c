// Run: build/bin/raderuzado_search_bench. Target: F2 over 50,000 entries under 50 ms, both
// for a text that first matches near the end and for one that matches nothing (every
// column of every entry tested).
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "raderuzado/core/Search.h"

namespace {

// Times a text search over a table of 50,000 rows held in memory. The table is built once from a
// fixed seed, with one planted text near the end, and is then shared read-only by both benchmarks.
// Each benchmark hands its search text and the row it must find to a common loop, which reports an
// error if the search answers differently, so a fast but wrong search does not pass as a result.
constexpr int kEntries = 50000;

// Every column filled as in a well-kept collection, so a search that finds nothing tests
// 31 texts per entry.
const StringRows &collection()
{
    // The lambda runs on the first call only; later calls return the same const rows, so no
    // benchmark can alter what another one searches.
    static const StringRows rows = [] {
        const QStringList places = {QStringLiteral("Köln"), QStringLiteral("Düren"), QStringLiteral("Groß Köris"),
                                    QStringLiteral("Münster"), QStringLiteral("Oschatz"), QStringLiteral("Weißenfels")};
        const QStringList cameras = {QStringLiteral("Canon EOS 5D Mark III"), QStringLiteral("Nikon D750"),
                                     QStringLiteral("Canon EOS R6")};
        QRandomGenerator rng(7);
        StringRows r;
        for (int i = 0; i < kEntries; ++i) {
            PictureEntry e;
            e.Wallpaper = QStringLiteral("IMG_%1 Übersicht.jpg").arg(i, 6, 10, QLatin1Char('0'));
            e.Parameter = QStringLiteral("SM%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
            e.Info = QStringLiteral("Blick über die Brücke – Eintritt %1 €").arg(rng.bounded(100));
            e.checked = true;
            e.geoLang = QStringLiteral("10.%1").arg(rng.bounded(10000));
            e.geoBreite = QStringLiteral("51.%1").arg(rng.bounded(10000));
            e.Ort = places[rng.bounded(places.size())];
            e.Datum = QStringLiteral("2019.05.%1 10.11.12").arg(1 + rng.bounded(28), 2, 10, QLatin1Char('0'));
            e.Objektiv = QStringLiteral("EF 24-105mm f/4L IS USM");
            e.EV = QStringLiteral("-0,3");
            e.ISO = QStringLiteral("100");
            e.Blende = QStringLiteral("8");
            e.Verschlusszeit = QStringLiteral("1/250");
            e.Brennweite = QStringLiteral("47");
            e.Messmodus = QStringLiteral("Mehrfeld");
            e.BelichtProg = QStringLiteral("Zeitautomatik");
            e.Hersteller = QStringLiteral("Canon");
            e.Kamera = cameras[rng.bounded(cameras.size())];
            e.Internet = QStringLiteral("https://example.org/bild/%1").arg(i);
            e.Fotograf = QStringLiteral("Jörg Weiß");
            e.GUID = QStringLiteral("4F1D2C8A_0B7E_4E55_9A3D_%1").arg(i, 12, 10, QLatin1Char('0'));
            e.Bhf = QStringLiteral("Oschatz Süd");
            e.KBS = QStringLiteral("6363");
            e.Focusmodus = QStringLiteral("AI Servo");
            e.Focusfeld = QStringLiteral("Auto");
            e.BelichtMod = QStringLiteral("Automatisch");
            e.Video = QStringLiteral("Foto-Seite");
            e.Jahr = QStringLiteral("2019");
            e.Monat = QStringLiteral("05");
            e.Tag = QStringLiteral("12");
            e.Uhrzeit = QStringLiteral("10.11.12");
            // The only entry holding this word. Index 49990 leaves 49,990 rows to be tested
            // without a match before it is reached.
            if (i == kEntries - 10)
                e.Info = QStringLiteral("Abendstimmung am Schöckl");
            // Only the texts are kept; the entry itself is dropped at the end of the pass.
            r.append(StringRows::textsOf(e));
        }
        return r;
    }();
    return rows;
}

// expectedHit is a row number counted from 1, with 0 standing for no match.
void runF2(benchmark::State &state, const QString &text, int expectedHit)
{
    // Fetched ahead of the loop, so building the table on first use is not timed.
    const StringRows &rows = collection();
    for (auto _ : state) {
        // Both variables are declared anew in each pass, so every search starts from the same
        // state and nothing left by the previous pass can shorten it.
        QString weiterText;
        int start = 0;
        const Search::Outcome o = Search::firstHit(rows, text, weiterText, start, true);
        if (o.hit != expectedHit)
            state.SkipWithError(("wrong hit " + std::to_string(o.hit)).c_str());
        benchmark::DoNotOptimize(o.hit);
    }
}

void BM_F2_HitNearTheEnd(benchmark::State &state)
{
    // The stored word is "Schöckl", so the hit also depends on the search ignoring case, including
    // Ö against ö. Index 49990 is row 49991, which is kEntries - 9.
    runF2(state, QStringLiteral("SCHÖCKL"), kEntries - 9);  // rows count from 1
}

void BM_F2_NoHit(benchmark::State &state)
{
    // No column of the generated rows contains this word, so the search has to run through the
    // whole table and answer 0.
    runF2(state, QStringLiteral("Zugspitze"), 0);
}

}  // namespace

BENCHMARK(BM_F2_HitNearTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F2_NoHit)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
