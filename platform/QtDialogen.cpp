/*
 * Implements the dialogue interface with modal Qt message boxes, input boxes and file dialogs,
 * each owned by the window that Eigenaar finds at the moment of asking. Texts cross between the
 * core's Windows-1252 bytes and QString through NaarQString and NaarCp1252, while file paths go
 * through QFile::encodeName and decodeName and so stay in the file system's own encoding. Every
 * way of cancelling ends in Annuleren, Nee, the empty text or nullopt. Beeindig hides the visible
 * dialogs before it leaves the event loops, and LaadNederlandseVertalingen gives the standard
 * buttons their Dutch texts.
 */
#include "platform/QtDialogen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTranslator>

#include "platform/Tekens.h"

namespace {

const QString Titel = QStringLiteral("FUZZY LOGIC");
// Both spellings of the extension are listed so that a file matches whichever case its extension
// is in.
const QString Filter = QStringLiteral("Fuzzy Logic Bestand (*.FLB *.flb)");

}  // namespace

// The modal widget comes first, so a box asked from inside a modal window opens over it rather
// than behind it. When no window is active the result is null and the box opens without an owner.
QWidget* TQtDialogen::Eigenaar() {
    if (QWidget* modaal = QApplication::activeModalWidget()) return modaal;
    return QApplication::activeWindow();
}

void TQtDialogen::Meld(const std::string& tekst) {
    QMessageBox box(QMessageBox::Warning, Titel, NaarQString(tekst), QMessageBox::Ok, Eigenaar());
    box.exec();
}

Antwoord TQtDialogen::Vraag(const std::string& tekst) {
    QMessageBox box(QMessageBox::NoIcon, Titel, NaarQString(tekst),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Eigenaar());
    // Escape and the close box both count as Cancel, and the default branch below turns them into
    // Annuleren.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Antwoord::Ja;
        case QMessageBox::No:
            return Antwoord::Nee;
        default:
            return Antwoord::Annuleren;
    }
}

Antwoord TQtDialogen::VraagJaNee(const std::string& tekst) {
    QMessageBox box(QMessageBox::NoIcon, Titel, NaarQString(tekst),
                    QMessageBox::Yes | QMessageBox::No, Eigenaar());
    // Enter, Escape and the close box all give Nee, so only an explicit Yes answers Ja.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Antwoord::Ja : Antwoord::Nee;
}

std::string TQtDialogen::VraagNaam(const std::string& titel, const std::string& prompt) {
    bool ok = false;
    const QString tekst = QInputDialog::getText(Eigenaar(), NaarQString(titel), NaarQString(prompt),
                                                QLineEdit::Normal, QString(), &ok);
    // An accepted but empty field also gives the empty text, the same as Cancel.
    if (!ok) return std::string();
    // A character the project file cannot hold becomes SUB (0x1A), a control character that the
    // editors' name check refuses; a '?' would slip through as a real question mark. A pair of
    // surrogates is one character.
    std::string naam;
    // For example, 'é' becomes the byte 0xE9 and a Chinese character becomes 0x1A. An emoji is two
    // QChars (a surrogate pair) but becomes a single 0x1A, because the pair is converted in one
    // piece and the index then skips its second half.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const bool paar =
            tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate();
        const std::optional<std::string> teken = NaarCp1252(tekst.mid(i, paar ? 2 : 1));
        naam += teken ? *teken : std::string("\x1A");
        if (paar) ++i;
    }
    return naam;
}

std::optional<std::string> TQtDialogen::KiesBestandOmTeOpenen() {
    QFileDialog dialoog(Eigenaar(), QString(), QString(), Filter);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setDefaultSuffix(QStringLiteral("FLB"));
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    // The result is the file system's bytes for the path, not Windows-1252.
    return QFile::encodeName(dialoog.selectedFiles().first()).toStdString();
}

std::optional<std::string> TQtDialogen::KiesBestandOmOpTeSlaan(const std::string& huidig) {
    QFileDialog dialoog(Eigenaar(), QString(), QString(), Filter);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setDefaultSuffix(QStringLiteral("FLB"));
    // Save As makes a backup instead of asking.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Offers the current file's name, so Save As starts from it.
    if (!huidig.empty()) dialoog.selectFile(QFile::decodeName(huidig.c_str()));
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialoog.selectedFiles().first()).toStdString();
}

std::optional<TBestandKeuze> TQtDialogen::KiesBestandOmTeExporteren(
    const std::string& voorstel, const std::vector<std::string>& filters, int filter) {
    QStringList namen;
    for (const std::string& f : filters) namen << NaarQString(f);
    QFileDialog dialoog(Eigenaar());
    dialoog.setObjectName(QStringLiteral("ExportDialoog"));
    dialoog.setWindowTitle(QStringLiteral("Exporteren"));
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setNameFilters(namen);
    // The safe save keeps the old file until the new one is whole.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A name typed without an extension gets the chosen filter's; choosing another filter also
    // changes the extension of the name in the field, since the name's extension decides.
    auto achtervoegsel = [&dialoog, &namen](const QString& naamFilter) {
        // Takes the extension from the filter, for example "C-bron (*.c)" gives "c"; a filter with
        // no "*." gives no extension.
        const qsizetype ster = naamFilter.indexOf(QStringLiteral("*."));
        const QString ext = ster < 0 ? QString() : naamFilter.mid(ster + 2).chopped(1);
        dialoog.setDefaultSuffix(ext);
        // When the dialog has no field by that name, only the default suffix changes.
        auto* veld = dialoog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!veld || ext.isEmpty()) return;
        QString naam = veld->text();
        for (const QString& f : namen) {
            // For "C-bron (*.c)" this is ".c". If the name ends in any listed extension,
            // case-insensitively, the first one that matches is replaced; for example "regels.c"
            // becomes "regels.h" when a filter for h is chosen.
            const QString andere = f.mid(f.indexOf(QStringLiteral("*.")) + 1).chopped(1);
            if (naam.endsWith(andere, Qt::CaseInsensitive)) {
                naam.chop(andere.size());
                veld->setText(naam + QLatin1Char('.') + ext);
                break;
            }
        }
    };
    // Runs the suffix step again each time the user picks a filter.
    QObject::connect(&dialoog, &QFileDialog::filterSelected, &dialoog, achtervoegsel);
    // A filter index out of range is ignored and the dialog's own first filter stays. The direct
    // call sets the suffix before the dialog opens.
    if (filter >= 0 && filter < namen.size()) {
        dialoog.selectNameFilter(namen[filter]);
        achtervoegsel(namen[filter]);
    }
    // The proposal is put in after the suffix step, so it appears in the field exactly as given.
    if (!voorstel.empty()) dialoog.selectFile(QFile::decodeName(voorstel.c_str()));
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter index is -1 when the chosen filter is not one of the given names.
    return TBestandKeuze{QFile::encodeName(dialoog.selectedFiles().first()).toStdString(),
                         static_cast<int>(namen.indexOf(dialoog.selectedNameFilter()))};
}

std::optional<int> TQtDialogen::KiesUitLijst(const std::string& titel, const std::string& vraag,
                                             const std::vector<std::string>& keuzes) {
    QStringList namen;
    for (const std::string& k : keuzes) namen << NaarQString(k);
    QInputDialog dialoog(Eigenaar());
    dialoog.setObjectName(QStringLiteral("KeuzeDialoog"));
    dialoog.setWindowTitle(NaarQString(titel));
    dialoog.setLabelText(NaarQString(vraag));
    dialoog.setComboBoxItems(namen);
    dialoog.setComboBoxEditable(false);
    // Two choices may read the same once made Windows-1252; the position tells them apart.
    auto* box = dialoog.findChild<QComboBox*>();
    if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
    // Without the combo box, the index falls back to the first item whose text equals the chosen
    // one.
    const int index =
        box ? box->currentIndex() : static_cast<int>(namen.indexOf(dialoog.textValue()));
    // Also catches -1 from the fallback, so only a valid position is ever returned.
    if (index < 0 || index >= static_cast<int>(keuzes.size())) return std::nullopt;
    return index;
}

void TQtDialogen::Beeindig() {
    // Hiding a modal dialog ends its exec() without running its close question; exit() then ends
    // every event loop that is still running.
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (auto* dialoog = qobject_cast<QDialog*>(venster); dialoog && dialoog->isVisible())
            dialoog->hide();
    QCoreApplication::exit(0);
}

// The translator is a child of the application and lives as long as it does. If the Dutch file is
// not found, nothing is installed and the standard buttons keep Qt's default texts.
void LaadNederlandseVertalingen() {
    auto* vertaler = new QTranslator(qApp);
    if (vertaler->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(vertaler);
}

// The dialog accepts only a file that exists and adds no suffix to the name.
std::optional<std::string> TQtDialogen::KiesBestandOmTeImporteren(
    const std::vector<std::string>& filters) {
    QStringList namen;
    for (const std::string& f : filters) namen << NaarQString(f);
    QFileDialog dialoog(Eigenaar());
    dialoog.setObjectName(QStringLiteral("ImportDialoog"));
    dialoog.setWindowTitle(QStringLiteral("Importeren"));
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters(namen);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialoog.selectedFiles().first()).toStdString();
}
