// Names cross between the core's Windows-1252 bytes and Qt's Unicode without loss.
#include <QtTest>

#include "platform/Tekens.h"
#include "support/VensterTest.h"

// Each test slot is a private Qt slot, so QTEST_MAIN runs them in declaration order, with `_data`
// slots feeding their namesakes row by row.
class TekensTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    // Each byte value 0..255 appears once, in order, including the zero byte; the trip through
    // NaarQString and back must hand every byte back unchanged.
    void elkeByteOverleeftDeRondgang() {
        std::string alle;
        for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
        const std::optional<std::string> terug = NaarCp1252(NaarQString(alle));
        QVERIFY(terug.has_value());
        QVERIFY(*terug == alle);
    }

    void tekensVertalenZoalsWindows_data() {
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Temp") << QByteArray("Temp");
        QTest::newRow("euro") << QStringLiteral("\u20AC") << QByteArray("\x80");
        QTest::newRow("latin1") << QStringLiteral("W\u00E4rme") << QByteArray("W\xE4rme");
        QTest::newRow("oe") << QStringLiteral("\u0153uf")
                            << QByteArray(
                                   "\x9C"
                                   "uf");
    }

    // Each data row is checked both ways: bytes to QString, then QString back to the same bytes.
    void tekensVertalenZoalsWindows() {
        QFETCH(QString, unicode);
        QFETCH(QByteArray, bytes);
        const std::string b = bytes.toStdString();
        QCOMPARE(NaarQString(b), unicode);
        // Comparing the optional with a std::string is true only when it holds a value equal to
        // `b`.
        QVERIFY(NaarCp1252(unicode) == b);
    }

    // One character outside the table rejects the whole text: both U+03A9 alone and 'a' followed
    // by a character beyond the BMP must give no value, not a partial string.
    void tekensBuitenDeCodetabelWordenGeweigerd() {
        for (const QString& tekst : {QStringLiteral("\u03A9"), QStringLiteral("a\U0001F600")})
            QVERIFY(!NaarCp1252(tekst).has_value());
    }
};

QTEST_MAIN(TekensTest)
#include "TekensTest.moc"
