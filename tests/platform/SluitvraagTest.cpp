// The dialog that asks before it closes: every way of ending it, by the user or by the program,
// asks once; a refusal keeps it open, also inside its own modal loop.
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Sluitvraag.h"
#include "support/VensterTest.h"

namespace {

class TProefDialoog : public TSluitvraagDialoog {
  public:
    bool FormCloseQuery() override {
        ++gevraagd;
        return mag;
    }
    int gevraagd = 0;
    bool mag = false;
};

using TSluitweg = std::function<void(TProefDialoog&)>;

}  // namespace

Q_DECLARE_METATYPE(TSluitweg)

class SluitvraagTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    void elkeWegVraagt_data() {
        QTest::addColumn<TSluitweg>("weg");
        QTest::newRow("Escape") << TSluitweg(
            [](TProefDialoog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        QTest::newRow("sluitvak") << TSluitweg([](TProefDialoog& d) { d.close(); });
        QTest::newRow("reject") << TSluitweg([](TProefDialoog& d) { d.reject(); });
        QTest::newRow("accept") << TSluitweg([](TProefDialoog& d) { d.accept(); });
        QTest::newRow("done") << TSluitweg([](TProefDialoog& d) { d.done(7); });
    }
    void elkeWegVraagt() {
        QFETCH(TSluitweg, weg);
        TProefDialoog d;
        d.show();
        weg(d);
        QCOMPARE(d.gevraagd, 1);
        QVERIFY(d.isVisible());
        d.mag = true;
        weg(d);
        QCOMPARE(d.gevraagd, 2);
        QVERIFY(!d.isVisible());
    }

    // Shown modally: a refusal keeps exec() running; the answer that allows it ends it.
    void modaal() {
        TProefDialoog d;
        bool bleefOpen = false;
        QTimer::singleShot(0, &d, [&] {
            d.close();
            bleefOpen = d.isVisible();
            d.mag = true;
            d.accept();
        });
        // Should it stay open after all, the test fails instead of waiting.
        QTimer::singleShot(10000, &d, [&d] { d.hide(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(bleefOpen);
        QCOMPARE(d.gevraagd, 2);
    }
};

QTEST_MAIN(SluitvraagTest)
#include "SluitvraagTest.moc"
