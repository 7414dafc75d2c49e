// The integer spin edit: no limits of its own, single steps by buttons, arrow keys and the wheel,
// ten steps as one change by the page keys, a text nobody can type into, and a change signal
// exactly when the shown value changes.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <limits>

#include "platform/SpinEdit.h"
#include "support/VensterTest.h"

namespace {

// Collects the first argument of each recorded valueChanged emission as an int, in order, so a
// case can compare the whole sequence of changes.
QList<int> Waarden(const QSignalSpy& spy) {
    QList<int> w;
    for (const QList<QVariant>& signaal : spy) w << signaal.at(0).toInt();
    return w;
}

}  // namespace

class SpinEditTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    // The limits default to the whole int range, where a plain spin box would use 0..99.
    void geenEigenGrenzen() {
        TSpinEdit spin;
        QCOMPARE(spin.minimum(), std::numeric_limits<int>::min());
        QCOMPARE(spin.maximum(), std::numeric_limits<int>::max());
        QCOMPARE(spin.value(), 0);
        QCOMPARE(spin.singleStep(), 1);
        // Values a plain spin box would clamp to 0..99.
        spin.setValue(-2500);
        QCOMPARE(spin.value(), -2500);
        spin.setValue(1000000);
        QCOMPARE(spin.value(), 1000000);
    }

    // Each row gives an action, a start within 0..10 and the values valueChanged must report; an
    // empty list means no signal and no change. A page key moves ten steps as one change and stops
    // at the limit, so from 5 it reports only 10. Typed text changes nothing. The wheel steps once
    // per 120 of angle: 240 gives 6 then 7, one 60 gives nothing, and two 60s add up to one step.
    void gebruiker_data() {
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("signalen");
        QTest::newRow("pijl omhoog") << "omhoog" << 5 << QList<int>{6};
        QTest::newRow("pijl omlaag") << "omlaag" << 5 << QList<int>{4};
        QTest::newRow("pijl omhoog op het maximum") << "omhoog" << 10 << QList<int>{};
        QTest::newRow("pijl omlaag op het minimum") << "omlaag" << 0 << QList<int>{};
        QTest::newRow("knop omhoog") << "knop omhoog" << 5 << QList<int>{6};
        QTest::newRow("knop omlaag") << "knop omlaag" << 5 << QList<int>{4};
        QTest::newRow("cijfers typen") << "typen" << 5 << QList<int>{};
        QTest::newRow("wissen") << "wissen" << 5 << QList<int>{};
        QTest::newRow("pagina omhoog") << "pagina omhoog" << 0 << QList<int>{10};
        QTest::newRow("pagina omlaag") << "pagina omlaag" << 10 << QList<int>{0};
        QTest::newRow("pagina omhoog tot het maximum") << "pagina omhoog" << 5 << QList<int>{10};
        QTest::newRow("pagina omhoog op het maximum") << "pagina omhoog" << 10 << QList<int>{};
        QTest::newRow("muiswiel omhoog") << "wiel 120" << 5 << QList<int>{6};
        QTest::newRow("muiswiel omlaag") << "wiel -120" << 5 << QList<int>{4};
        QTest::newRow("twee inkepingen in een keer") << "wiel 240" << 5 << QList<int>{6, 7};
        QTest::newRow("halve inkeping") << "wiel 60" << 5 << QList<int>{};
        QTest::newRow("twee halve inkepingen") << "wiel 60 60" << 5 << QList<int>{6};
    }
    void gebruiker() {
        QFETCH(QString, handeling);
        QFETCH(int, start);
        QFETCH(QList<int>, signalen);
        TSpinEdit spin;
        spin.setRange(0, 10);
        spin.setValue(start);
        // A fixed size, so a click 4 pixels in from the top-right or bottom-right corner lands on
        // the up or down button.
        spin.resize(49, 22);
        spin.show();
        // Key and mouse events are sent only once the widget is actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        spin.setFocus();
        // Set up after the range and start value, so only the action's signals are recorded.
        QSignalSpy spy(&spin, &QSpinBox::valueChanged);

        if (handeling == "omhoog") {
            QTest::keyClick(&spin, Qt::Key_Up);
        } else if (handeling == "omlaag") {
            QTest::keyClick(&spin, Qt::Key_Down);
        } else if (handeling == "knop omhoog") {
            QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(spin.width() - 4, 4));
        } else if (handeling == "knop omlaag") {
            QTest::mouseClick(&spin, Qt::LeftButton, {},
                              QPoint(spin.width() - 4, spin.height() - 4));
        } else if (handeling == "typen") {
            QTest::keyClicks(&spin, QStringLiteral("7"));
            QTest::keyClick(&spin, Qt::Key_Enter);
        } else if (handeling == "wissen") {
            QTest::keyClick(&spin, Qt::Key_End);
            QTest::keyClick(&spin, Qt::Key_Backspace);
            QTest::keyClick(&spin, Qt::Key_Enter);
        } else if (handeling == "pagina omhoog") {
            QTest::keyClick(&spin, Qt::Key_PageUp);
        } else if (handeling == "pagina omlaag") {
            QTest::keyClick(&spin, Qt::Key_PageDown);
        } else {
            // The words after "wiel" are vertical angle deltas, each sent as its own wheel event
            // at the centre of the widget; "wiel 60 60" sends two events of 60.
            const QPointF midden(spin.width() / 2.0, spin.height() / 2.0);
            const QStringList delen = handeling.split(' ');
            for (qsizetype i = 1; i < delen.size(); ++i) {
                QWheelEvent wiel(midden, spin.mapToGlobal(midden), QPoint(),
                                 QPoint(0, delen[i].toInt()), Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
                QApplication::sendEvent(&spin, &wiel);
            }
        }

        QCOMPARE(Waarden(spy), signalen);
        // The final value is the last reported value, or the start when nothing was reported, and
        // the text in the line edit must show that same number.
        const int verwacht = signalen.isEmpty() ? start : signalen.back();
        QCOMPARE(spin.value(), verwacht);
        QCOMPARE(spin.findChild<QLineEdit*>()->text(), QString::number(verwacht));
    }

    // Setting the same value reports nothing, a value of 40 is clamped to 10 and reports 10, a
    // maximum of 3 or a minimum of 7 pulls the value to that limit, and a maximum of 6 leaves 5
    // unchanged without a signal.
    void programma_data() {
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<int>>("signalen");
        QTest::newRow("zelfde waarde") << "waarde" << 5 << QList<int>{};
        QTest::newRow("andere waarde") << "waarde" << 8 << QList<int>{8};
        QTest::newRow("waarde boven het maximum") << "waarde" << 40 << QList<int>{10};
        QTest::newRow("maximum onder de waarde") << "maximum" << 3 << QList<int>{3};
        QTest::newRow("minimum boven de waarde") << "minimum" << 7 << QList<int>{7};
        QTest::newRow("grens die de waarde laat") << "maximum" << 6 << QList<int>{};
    }
    void programma() {
        QFETCH(QString, handeling);
        QFETCH(int, argument);
        QFETCH(QList<int>, signalen);
        TSpinEdit spin;
        spin.setRange(0, 10);
        spin.setValue(5);
        // Set up after the start value, so only the change under test is recorded.
        QSignalSpy spy(&spin, &QSpinBox::valueChanged);
        if (handeling == "waarde")
            spin.setValue(argument);
        else if (handeling == "maximum")
            spin.setMaximum(argument);
        else
            spin.setMinimum(argument);
        QCOMPARE(Waarden(spy), signalen);
    }
};

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
