// Renders the window "Analyse" into a PNG, for the documentation:
//   schermafdruk-analyse UIT.png PROJECT.FLB [TEKST]
// It chooses the first finding that contains TEKST (a hole, for instance by its example point),
// so that the picture shows that hole with the point marked and explained, and points at it as a
// mouse would.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextStream>

#include "analysis/AnalyseForm.h"
#include "model/Bestand.h"
#include "platform/Warmtekaart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream fout(stderr);
    if (argc < 3) {
        fout << "gebruik: schermafdruk-analyse UIT.png PROJECT.FLB [TEKST]\n";
        return 2;
    }
    static TFuzzyModel model{};
    QFile bestand(QString::fromLocal8Bit(argv[2]));
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout << "kan " << argv[2] << " niet openen\n";
        return 1;
    }
    const QByteArray tekst = bestand.readAll();
    if (!LeesBestand(model, std::string_view(tekst.constData(), tekst.size()))) {
        fout << argv[2] << " is geen projectbestand\n";
        return 1;
    }

    TAnalyseForm form(model, nullptr);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) fout << "het venster verscheen niet\n";
    if (argc >= 4) {
        auto* lijst = form.findChild<QListWidget*>(QStringLiteral("BevindingenListBox"));
        const QString gezocht = QString::fromLocal8Bit(argv[3]);
        QListWidgetItem* gevonden = nullptr;
        for (int i = 0; i < lijst->count() && !gevonden; ++i)
            if (lijst->item(i)->text().contains(gezocht)) gevonden = lijst->item(i);
        if (!gevonden) {
            fout << "geen bevinding met '" << gezocht << "'\n";
            return 1;
        }
        lijst->setCurrentItem(gevonden);
        form.BevindingenListBoxClick();
        auto* kaart = form.findChild<TWarmtekaart*>(QStringLiteral("AnalyseKaart"));
        if (const auto punt = kaart->Markering())
            QTest::mouseMove(kaart, kaart->Positie(punt->x(), punt->y()).toPoint());
    }
    for (int i = 0; i < 5; ++i) app.processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        fout << "kan " << argv[1] << " niet schrijven\n";
        return 1;
    }
    fout << form.findChild<QLabel*>(QStringLiteral("AanwijsLabel"))->text() << '\n';
    return 0;
}
