// The heat map as a person sees it: the pixels of each cell in the scale's colour for its value,
// the holes hatched grey, the curve broken where nothing fires, and the inputs of the cell under
// the mouse.
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <set>

#include "platform/Warmtekaart.h"
#include "support/VensterTest.h"

namespace {

using TWaarde = TWarmtekaart::TWaarde;

// The pixel a position falls in.
QPoint Pixel(QPointF p) { return QPoint(qFloor(p.x()), qFloor(p.y())); }

// Every colour inside the cell around a point, its edges left out.
std::set<QRgb> KleurenRond(const QImage& beeld, QPointF midden, int straal) {
    // The square has (2 * straal + 1) pixels a side, centred on the pixel that holds `midden`;
    // straal 12 gives 25 x 25 pixels.
    std::set<QRgb> uit;
    for (int dy = -straal; dy <= straal; ++dy)
        for (int dx = -straal; dx <= straal; ++dx)
            uit.insert(beeld.pixel(Pixel(midden) + QPoint(dx, dy)) | 0xff000000u);
    return uit;
}

// True only when the square holds exactly the hole's grey and the hatching colour; a missing
// stroke or any scale colour fails.
bool IsArcering(const std::set<QRgb>& kleuren) {
    const std::set<QRgb> verwacht{TWarmtekaart::GeenRegelKleur().rgb(),
                                  TWarmtekaart::ArceringKleur().rgb()};
    return kleuren == verwacht;
}

}  // namespace

class WarmtekaartTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    // The ends of the scale are viridis's, and lightness rises all the way, so order reads the
    // same in grey and for every kind of colour blindness.
    void schaalIsViridisEnStijgtInLichtheid() {
        // Inputs outside 0..1 are clamped, so -3 gives the colour of 0 and 7 the colour of 1.
        QCOMPARE(TWarmtekaart::SchaalKleur(0.0), QColor(68, 1, 84));
        QCOMPARE(TWarmtekaart::SchaalKleur(1.0), QColor(253, 231, 37));
        QCOMPARE(TWarmtekaart::SchaalKleur(-3.0), TWarmtekaart::SchaalKleur(0.0));
        QCOMPARE(TWarmtekaart::SchaalKleur(7.0), TWarmtekaart::SchaalKleur(1.0));
        double vorige = -1;
        for (int k = 0; k <= 200; ++k) {
            const QColor c = TWarmtekaart::SchaalKleur(k / 200.0);
            // Rec. 709 weights on the stored channels; each of the 201 steps (k / 200) must be
            // strictly lighter, and vorige starts at -1 so step 0 always passes.
            const double licht = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
            QVERIFY2(licht > vorige, qPrintable(QString::number(k)));
            vorige = licht;
        }
        // The hole's grey is none of the scale's colours.
        for (int k = 0; k <= 200; ++k)
            QVERIFY(TWarmtekaart::SchaalKleur(k / 200.0) != TWarmtekaart::GeenRegelKleur());
    }

    void cellenTonenDeSchaalEnGatenZijnGearceerd() {
        TWarmtekaart kaart;
        kaart.resize(700, 520);
        // A 6 x 5 grid over Temp 0..50 and Vocht 0..100, outcome range -20..80; some holes.
        const QVector<int> xs{0, 10, 20, 30, 40, 50}, ys{0, 25, 50, 75, 100};
        QVector<TWaarde> waarden;
        for (int j = 0; j < ys.size(); ++j)
            for (int i = 0; i < xs.size(); ++i)
                waarden.append((i + j) % 4 == 3 ? TWaarde{} : TWaarde{-20 + 7 * i + 9 * j});
        // The values are row-major with x fastest, so cell (i, j) sits at j * xs.size() + i, as
        // read back below.
        kaart.ZetKaart({"Temp", xs}, {"Vocht", ys}, "Raam", -20, 80, waarden);
        const QImage beeld = kaart.grab().toImage();
        int gaten = 0;
        for (int j = 0; j < ys.size(); ++j)
            for (int i = 0; i < xs.size(); ++i) {
                const QPointF midden = kaart.Positie(xs[i], ys[j]);
                const auto kleuren = KleurenRond(beeld, midden, 12);
                const TWaarde& w = waarden[j * xs.size() + i];
                if (w) {
                    // A single colour means the 25-pixel square lies wholly inside the cell, with
                    // no border or hatching in it.
                    QCOMPARE(kleuren.size(), std::size_t(1));
                    QCOMPARE(QColor(*kleuren.begin()), kaart.KleurVoor(*w));
                } else {
                    QVERIFY2(IsArcering(kleuren),
                             qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
                    ++gaten;
                }
            }
        // The 7 holes traced above.
        QCOMPARE(gaten, 7);
        QCOMPARE(kaart.KleurVoor(-20), TWarmtekaart::SchaalKleur(0));
        QCOMPARE(kaart.KleurVoor(80), TWarmtekaart::SchaalKleur(1));
        // KleurVoor maps the outcome range linearly: (30 - -20) / (80 - -20) = 0.5.
        QCOMPARE(kaart.KleurVoor(30), TWarmtekaart::SchaalKleur(0.5));
        // 7 holes of 30 cells is 23.3 %, shown as 23.
        QCOMPARE(kaart.accessibleDescription(),
                 QStringLiteral("Raam over Temp en Vocht; bij 23 % van de combinaties vuurt geen "
                                "regel"));
    }

    // At full size every one of 201 x 201 cells keeps at least a pixel of its own colour.
    void grootsteRasterHoudtElkeCel() {
        TWarmtekaart kaart;
        kaart.resize(kaart.minimumSizeHint());
        QVector<int> as;
        // 0, 5, ..., 1000 gives 201 values.
        for (int v = 0; v <= 1000; v += 5) as.append(v);
        QCOMPARE(as.size(), 201);
        QVector<TWaarde> waarden;
        for (int j = 0; j < 201; ++j)
            for (int i = 0; i < 201; ++i) waarden.append(TWaarde{(i * 7 + j * 13) % 1001});
        kaart.ZetKaart({"A", as}, {"B", as}, "U", 0, 1000, waarden);
        QVERIFY(kaart.Plotvlak().width() >= 201 && kaart.Plotvlak().height() >= 201);
        const QImage beeld = kaart.grab().toImage();
        for (int j = 0; j < 201; j += 1)
            for (int i = 0; i < 201; i += 1) {
                // CelBij must map each cell's centre pixel back to its grid index, and that pixel
                // must carry the cell's own colour.
                const QPoint p = Pixel(kaart.Positie(as[i], as[j]));
                const auto cel = kaart.CelBij(p);
                QVERIFY(cel);
                QCOMPARE(*cel, QPoint(i, j));
                QCOMPARE(QColor(beeld.pixel(p)), kaart.KleurVoor(*waarden[j * 201 + i]));
            }
    }

    void curveOnderbrokenWaarNietsVuurt() {
        TWarmtekaart kaart;
        kaart.resize(600, 400);
        const QVector<int> xs{0, 1, 2, 3, 4, 5, 6, 7};
        // 2 holes among 8 values is the 25 % of the description.
        const QVector<TWaarde> waarden{50, 50, 50, {}, {}, 50, 50, 50};
        kaart.ZetCurve({"Temp", xs}, "Raam", 0, 100, waarden);
        QVERIFY(kaart.IsCurve());
        const QImage beeld = kaart.grab().toImage();
        const QRect plot = kaart.Plotvlak();
        // The line at height 50 is drawn over the fired values and not over the hole.
        auto kolom = [&](int x) {
            std::set<QRgb> uit;
            const int px = Pixel(kaart.Positie(x, 0)).x();
            // From top + 2 to bottom - 2, so the plot's frame stays out of the column.
            for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y)
                uit.insert(beeld.pixel(px, y) | 0xff000000u);
            return uit;
        };
        QVERIFY(kolom(1).count(QColor(33, 64, 154).rgb()) == 1);
        QVERIFY(kolom(6).count(QColor(33, 64, 154).rgb()) == 1);
        // Both hole columns show hatching and no line.
        for (int x : {3, 4}) {
            const auto k = kolom(x);
            QVERIFY(k.count(QColor(33, 64, 154).rgb()) == 0);
            QVERIFY(k.count(TWarmtekaart::GeenRegelKleur().rgb()) == 1);
            QVERIFY(k.count(TWarmtekaart::ArceringKleur().rgb()) == 1);
        }
        QCOMPARE(kaart.accessibleDescription(),
                 QStringLiteral("Raam over Temp; bij 25 % van de waarden vuurt geen regel"));
    }

    void muisGeeftDeInputsVanDeCel() {
        TWarmtekaart kaart;
        kaart.resize(600, 480);
        const QVector<int> xs{-10, -5, 0, 5, 10}, ys{100, 200, 300};
        // 5 x 3 = 15 cells, all at 4.
        kaart.ZetKaart({"X", xs}, {"Y", ys}, "U", 0, 10, QVector<TWaarde>(15, TWaarde{4}));
        kaart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kaart));
        QSignalSpy aangewezen(&kaart, &TWarmtekaart::Aangewezen);
        QSignalSpy geklikt(&kaart, &TWarmtekaart::Geklikt);
        // Aangewezen carries the axis values of the cell, not its indexes.
        QTest::mouseMove(&kaart, kaart.Positie(5, 300).toPoint());
        // QTRY waits because the hover signal may come only after events are processed.
        QTRY_COMPARE(aangewezen.size(), 1);
        QCOMPARE(aangewezen[0], (QList<QVariant>{5, 300}));
        QTest::mouseClick(&kaart, Qt::LeftButton, {}, kaart.Positie(-10, 100).toPoint());
        QCOMPARE(geklikt.size(), 1);
        QCOMPARE(geklikt[0], (QList<QVariant>{-10, 100}));
        // Outside the plot nothing is clicked.
        QTest::mouseClick(&kaart, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(geklikt.size(), 1);
        // The keyboard reaches every cell as well.
        kaart.setFocus();
        // The keyboard starts from the clicked cell (-10,100), not the hovered one: Right gives x
        // -5, Up gives y 200, Return clicks it.
        QTest::keyClick(&kaart, Qt::Key_Right);
        QTest::keyClick(&kaart, Qt::Key_Up);
        QTest::keyClick(&kaart, Qt::Key_Return);
        QCOMPARE(geklikt.size(), 2);
        QCOMPARE(geklikt[1], (QList<QVariant>{-5, 200}));
    }

    void samenvattingBijDeUitersten_data() {
        QTest::addColumn<int>("gaten");
        QTest::addColumn<QString>("tekst");
        // The grid is 20 x 20 = 400 combinations; one hole is 0.25 %, reported as less than 1 %.
        QTest::newRow("geen") << 0 << "U over A en B; bij elke combinatie vuurt een regel";
        QTest::newRow("een") << 1
                             << "U over A en B; bij minder dan 1 % van de combinaties vuurt "
                                "geen regel";
        QTest::newRow("bijna alle")
            << 399 << "U over A en B; bij meer dan 99 % van de combinaties vuurt geen regel";
        QTest::newRow("alle") << 400 << "U over A en B; bij geen enkele combinatie vuurt een regel";
    }
    void samenvattingBijDeUitersten() {
        QFETCH(int, gaten);
        QFETCH(QString, tekst);
        QVector<int> as;
        for (int v = 0; v < 20; ++v) as.append(v);
        QVector<TWaarde> waarden(400, TWaarde{1});
        // The holes are the first `gaten` cells in row-major order.
        for (int k = 0; k < gaten; ++k) waarden[k] = std::nullopt;
        TWarmtekaart kaart;
        kaart.ZetKaart({"A", as}, {"B", as}, "U", 0, 1, waarden);
        QCOMPARE(kaart.accessibleDescription(), tekst);
    }

    void gemarkeerdPuntWordtGetekend() {
        TWarmtekaart kaart;
        kaart.resize(600, 480);
        const QVector<int> xs{0, 1, 2, 3}, ys{0, 1, 2, 3};
        kaart.ZetKaart({"X", xs}, {"Y", ys}, "U", 0, 10, QVector<TWaarde>(16, TWaarde{0}));
        const QPointF p = kaart.Positie(2, 1);
        // A pixel 8 to the right of the centre of cell (2,1) still lies in that cell; here indexes
        // and axis values coincide.
        const QPoint rand = Pixel(p + QPointF(8, 0));
        QCOMPARE(QColor(kaart.grab().toImage().pixel(rand)), kaart.KleurVoor(0));
        kaart.ZetMarkering(QPoint(2, 1));
        // After ZetMarkering the marker covers that pixel in black.
        QCOMPARE(QColor(kaart.grab().toImage().pixel(rand)), QColor(Qt::black));
    }
};

QTEST_MAIN(WarmtekaartTest)
#include "WarmtekaartTest.moc"
