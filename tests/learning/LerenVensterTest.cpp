// The window "Leren uit gegevens" driven through its widgets from the main window's menu: it
// learns on its own thread while the window answers, shows the report, and changes the current
// model only on "Overnemen", after the save question, as "Open" does; a cancelled search and a
// refused table change nothing.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <string>

#include "app/BasisForm.h"
#include "bestand/Bestandsbeheer.h"
#include "learning/LerenForm.h"
#include "model/Bestand.h"
#include "platform/Tekens.h"
#include "support/GescripteDialogen.h"
#include "support/LeesAlles.h"
#include "support/VensterTest.h"
#include "support/Voorbeelden.h"
#include "support/Werkmap.h"

namespace {

std::string Tabel(int rijen) {
    std::string t = "druk,temp,klep\n";
    for (int i = 0; i < rijen; ++i) {
        const int druk = i * 17 % 61, temp = i * 7 % 23;
        t += std::to_string(druk) + "," + std::to_string(temp) + "," +
             std::to_string(std::lround(50 + 40 * std::sin(druk / 9.0) + temp)) + "\n";
    }
    return t;
}

struct TOpstelling {
    TWerkmap map;
    std::string kas = map.Bestand("kas.FLB");
    std::string gegevens = map.Bestand("gegevens.csv");
    TFuzzyModel model{};
    TGescripteDialogen dialogen;
    std::unique_ptr<TBestandsbeheer> bestanden;
    std::unique_ptr<TBasisForm> basis;

    TOpstelling() {
        TWerkmap::Schrijf("sjabloon.fld", "0,0,0,0,0,0,0");
        TWerkmap::Schrijf(kas, VoorbeeldTekst("kas.FLB"));
        TWerkmap::Schrijf(gegevens, Tabel(80));
        bestanden = std::make_unique<TBestandsbeheer>(model, dialogen);
        basis = std::make_unique<TBasisForm>(model, *bestanden, dialogen);
        if (!basis->FormCreate()) qFatal("no template");
        basis->MaakVensters();
        dialogen.teOpenen.push_back(kas);
        Element<QAction>(basis.get(), "Open1")->trigger();
    }

    // Opens the window from the menu and runs `stappen` in it.
    bool Venster(const std::function<void(QWidget*)>& stappen) {
        QAction* actie = Element<QAction>(basis.get(), "LerenMenukeuze");
        return MetModaal([actie] { actie->trigger(); }, stappen);
    }
};

void Vul(QWidget* w, const std::string& pad, int werk) {
    QLineEdit* edit = Element<QLineEdit>(w, "GegevensEdit");
    edit->clear();
    QTest::keyClicks(edit, NaarQString(pad));
    Element<QSpinBox>(w, "WerkSpinBox")->setValue(werk);
}

}  // namespace

class LerenVensterTest : public TVensterTest {
    Q_OBJECT

  private Q_SLOTS:
    void menuKeuzeInExtra() {
        TOpstelling o;
        QAction* actie = Element<QAction>(o.basis.get(), "LerenMenukeuze");
        QCOMPARE(actie->text(), QStringLiteral("&Leren uit gegevens..."));
        QVERIFY(o.basis->LerenForm() != nullptr);
    }

    // Learned, shown, and taken only on "Overnemen": the question about the open file first
    // (Nee), then the learned model is the current one, with no file.
    void lerenEnOvernemen() {
        TOpstelling o;
        const TFuzzyModel voor = o.model;
        std::string geleerd;
        o.dialogen.antwoorden.push_back(Antwoord::Nee);
        QVERIFY(o.Venster([&](QWidget* w) {
            Vul(w, o.gegevens, 3000);
            QPushButton* overnemen = Element<QPushButton>(w, "OvernemenKnop");
            QVERIFY(!overnemen->isEnabled());
            QTest::mouseClick(Element(w, "LerenKnop"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(overnemen->isEnabled(), 60000);
            QCOMPARE(Element<QProgressBar>(w, "VoortgangBalk")->value(), 1000);
            const QString tekst = Element<QPlainTextEdit>(w, "UitslagTekst")->toPlainText();
            QVERIFY2(tekst.contains(QStringLiteral("Rijen gelezen: 80")), qPrintable(tekst));
            QVERIFY(tekst.contains(QStringLiteral("Punten van het gegevensblok zonder regel: 0")));
            QVERIFY(tekst.contains(QStringLiteral("1. ALS ")));
            // Nothing taken yet.
            QVERIFY(o.model == voor);
            QCOMPARE(o.bestanden->HuidigBestand(), o.kas);
            auto* form = qobject_cast<TLerenForm*>(w);
            QVERIFY(form && form->Uitslag());
            geleerd = SchrijfBestand(form->Uitslag()->Model);
            QTest::mouseClick(overnemen, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }));
        QCOMPARE(o.dialogen.vragen.size(), std::size_t{1});
        QCOMPARE(o.dialogen.vragen[0], std::string("Huidige file bewaren ?"));
        QCOMPARE(SchrijfBestand(o.model), geleerd);
        QCOMPARE(o.bestanden->HuidigBestand(), std::string());
        QCOMPARE(o.basis->windowTitle(), QStringLiteral("Nieuw Bestand"));
        QCOMPARE(LeesAlles(o.kas), VoorbeeldTekst("kas.FLB"));
        QVERIFY(o.dialogen.AllesGebruikt());
    }

    // Annuleren on the save question keeps the window open and the model as it was.
    void overnemenGeannuleerd() {
        TOpstelling o;
        const TFuzzyModel voor = o.model;
        o.dialogen.antwoorden.push_back(Antwoord::Annuleren);
        QVERIFY(o.Venster([&](QWidget* w) {
            Vul(w, o.gegevens, 500);
            QTest::mouseClick(Element(w, "LerenKnop"), Qt::LeftButton);
            QPushButton* overnemen = Element<QPushButton>(w, "OvernemenKnop");
            QTRY_VERIFY_WITH_TIMEOUT(overnemen->isEnabled(), 60000);
            QTest::mouseClick(overnemen, Qt::LeftButton);
            QVERIFY(w->isVisible());
        }));
        QVERIFY(o.model == voor);
        QCOMPARE(o.bestanden->HuidigBestand(), o.kas);
    }

    // The window answers while the search runs: "Annuleren" stops it, and nothing can be taken.
    void annulerenTijdensHetZoeken() {
        TOpstelling o;
        const TFuzzyModel voor = o.model;
        // Large enough that the search is still at its first steps when the click comes.
        std::string groot = "a,b,c,d,e,y\n";
        for (int i = 0; i < 3000; ++i) {
            for (int k = 0; k < 5; ++k) groot += std::to_string(i * (k + 3) % (97 + k)) + ",";
            groot += std::to_string(i * 31 % 1009) + "\n";
        }
        const std::string pad = o.map.Bestand("groot.csv");
        TWerkmap::Schrijf(pad, groot);
        QVERIFY(o.Venster([&](QWidget* w) {
            Vul(w, pad, 100000000);
            QTest::mouseClick(Element(w, "LerenKnop"), Qt::LeftButton);
            auto* form = qobject_cast<TLerenForm*>(w);
            QVERIFY(form->Bezig());
            QPushButton* annuleren = Element<QPushButton>(w, "AnnulerenKnop");
            QVERIFY(annuleren->isEnabled());
            QVERIFY(!Element<QPushButton>(w, "LerenKnop")->isEnabled());
            QTest::mouseClick(annuleren, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!form->Bezig(), 60000);
            QVERIFY(!form->Uitslag());
            QVERIFY(Element<QPlainTextEdit>(w, "UitslagTekst")
                        ->toPlainText()
                        .startsWith(QStringLiteral("Geannuleerd")));
            QVERIFY(!Element<QPushButton>(w, "OvernemenKnop")->isEnabled());
            QVERIFY(Element<QPushButton>(w, "LerenKnop")->isEnabled());
        }));
        QVERIFY(o.model == voor);
        QVERIFY(o.dialogen.vragen.empty());
    }

    // A table the reader refuses: its message in the refusal box, no search.
    void geweigerdeTabel() {
        TOpstelling o;
        const std::string slecht = o.map.Bestand("slecht.csv");
        TWerkmap::Schrijf(slecht, "a,b,y\n1,2,3\n4,5\n");
        QVERIFY(o.Venster([&](QWidget* w) {
            Vul(w, slecht, 500);
            QTest::mouseClick(Element(w, "LerenKnop"), Qt::LeftButton);
            QVERIFY(!qobject_cast<TLerenForm*>(w)->Bezig());
            QVERIFY(!Element<QPushButton>(w, "OvernemenKnop")->isEnabled());
        }));
        QCOMPARE(o.dialogen.meldingen.size(), std::size_t{1});
        QVERIFY2(
            o.dialogen.meldingen[0].find("CSV-regel 3: 2 waarden, verwacht 3") != std::string::npos,
            o.dialogen.meldingen[0].c_str());
    }
};

QTEST_MAIN(LerenVensterTest)
#include "LerenVensterTest.moc"
