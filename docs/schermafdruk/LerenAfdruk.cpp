// The screenshot of the window "Leren uit gegevens" after a run, for the documentation:
//   schermafdruk_leren GEGEVENS.csv TOETS.csv SCHAAL UIT.png
// Fills in the tables and the scale as a person would, presses "Leren", waits for the search to
// end and takes the window as it then stands. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bestand/Bestandsbeheer.h"
#include "learning/LerenForm.h"

namespace {

class TStilleDialogen : public TDialogen {
  public:
    void Meld(const std::string& tekst) override { std::fprintf(stderr, "%s\n", tekst.c_str()); }
    Antwoord Vraag(const std::string&) override { return Antwoord::Annuleren; }
    Antwoord VraagJaNee(const std::string&) override { return Antwoord::Nee; }
    std::string VraagNaam(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> KiesBestandOmTeOpenen() override { return std::nullopt; }
    std::optional<std::string> KiesBestandOmOpTeSlaan(const std::string&) override {
        return std::nullopt;
    }
    void Beeindig() override {}
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "gebruik: schermafdruk_leren GEGEVENS.csv TOETS.csv SCHAAL UIT.png\n");
        return 2;
    }
    TFuzzyModel model{};
    TStilleDialogen dialogen;
    TBestandsbeheer bestanden(model, dialogen);
    TLerenForm venster(bestanden, dialogen, nullptr);
    venster.resize(820, 700);
    venster.show();
    QTest::keyClicks(venster.findChild<QLineEdit*>(QStringLiteral("GegevensEdit")),
                     QString::fromLocal8Bit(argv[1]));
    QTest::keyClicks(venster.findChild<QLineEdit*>(QStringLiteral("ToetsEdit")),
                     QString::fromLocal8Bit(argv[2]));
    venster.findChild<QSpinBox*>(QStringLiteral("SchaalSpinBox"))->setValue(std::atoi(argv[3]));
    QTest::mouseClick(venster.findChild<QPushButton*>(QStringLiteral("LerenKnop")), Qt::LeftButton);
    while (venster.Bezig()) QTest::qWait(100);
    QTest::qWait(100);
    if (!venster.Uitslag()) return 1;
    if (!venster.grab().save(QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "schermafdruk_leren: kan %s niet schrijven\n", argv[4]);
        return 1;
    }
    return 0;
}
