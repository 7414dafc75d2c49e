// Renders the "Regels" window with a few rules and a rule being composed into a PNG, for the
// documentation: schermafdruk-regels <file.png>. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "bestand/Bestandsbeheer.h"
#include "rules/RegelsForm.h"
#include "support/MaakModel.h"

namespace {

// Answers every dialog without showing anything. Questions get Annuleren or Nee, and names and
// files get nothing, so no modal box can block an offscreen run.
class TStilleDialogen : public TDialogen {
  public:
    void Meld(const std::string&) override {}
    Antwoord Vraag(const std::string&) override { return Antwoord::Annuleren; }
    Antwoord VraagJaNee(const std::string&) override { return Antwoord::Nee; }
    std::string VraagNaam(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> KiesBestandOmTeOpenen() override { return std::nullopt; }
    std::optional<std::string> KiesBestandOmOpTeSlaan(const std::string&) override {
        return std::nullopt;
    }
    void Beeindig() override {}
};

// Chooses an item as the user would.
void Kies(TRegelsForm& form, const char* naam, int index) {
    // findChild matches the objectName the form gave the box; a name the form does not use yields
    // null.
    auto* box = form.findChild<QComboBox*>(QString::fromLatin1(naam));
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, the signal the form's handlers listen to, so
    // it is emitted here by hand.
    Q_EMIT box->activated(index);
}

}  // namespace

int main(int argc, char** argv) {
    // QApplication takes argc by reference and removes the Qt options it recognises, so the
    // argument count is checked after it.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: schermafdruk-regels <bestand.png>\n");
        return 2;
    }
    // Each rule term is a variable index, a label index and a connector; the first rule reads
    // Kamertemp Koud EN Vochtig Nat DAN Kachel Hoog.
    static TFuzzyModel model = MaakModel()
                                   .Input("Kamertemp", 0, 40)
                                   .Label("Koud", 0, 0, 10, 18)
                                   .Label("Normaal", 12, 18, 22, 28)
                                   .Label("Warm", 22, 30, 40, 40)
                                   .Input("Vochtig", 0, 100)
                                   .Label("Droog", 0, 0, 30, 50)
                                   .Label("Nat", 40, 70, 100, 100)
                                   .Output("Kachel", 0, 100)
                                   .Label("Uit", 0, 0, 0, 10)
                                   .Label("Laag", 0, 20, 40, 60)
                                   .Label("Hoog", 40, 70, 100, 100)
                                   .Regel({{0, 0, KoppelEN}, {1, 1, KoppelDAN}, {2, 2, KoppelGeen}})
                                   .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 1, KoppelGeen}})
                                   .Regel({{0, 1, KoppelDAN}, {2, 1, KoppelGeen}})
                                   .Regel({{0, 2, KoppelDAN}, {2, 0, KoppelGeen}});

    TStilleDialogen dialogen;
    QTemporaryDir map;
    // The file manager gets a template path inside a temporary directory, which is removed when
    // map goes out of scope.
    TBestandsbeheer bestanden(model, dialogen,
                              map.filePath(QStringLiteral("sjabloon.fld")).toStdString());
    TRegelsForm form(model, bestanden, dialogen, nullptr);
    // Showing the form runs showEvent, which fills the variable boxes from the model; the choices
    // below need those items.
    form.show();
    // A new rule composed below the list: ALS Vochtig IS Nat EN Temperatuur IS Warm DAN Kachel.
    Kies(form, "Variabele1ComboBox", 1);
    Kies(form, "Label1ComboBox", 1);
    Kies(form, "Koppel1ComboBox", 0);
    Kies(form, "Variabele2ComboBox", 0);
    Kies(form, "Label2ComboBox", 2);
    // DAN in box 2 shows row 3 and leaves the rows below it hidden.
    Kies(form, "Koppel2ComboBox", 1);
    Kies(form, "Variabele3ComboBox", 2);
    Kies(form, "Label3ComboBox", 0);
    // Lets pending layout and show events run before the window is grabbed.
    app.processEvents();
    // The exit code is 2 for wrong usage and 1 when the PNG cannot be written.
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kan %s niet schrijven\n", argv[1]);
        return 1;
    }
    return 0;
}
