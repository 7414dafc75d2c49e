/*
 * Exports the project in the chosen format. The result goes to the output stream, or to a file
 * written by SchrijfVeilig when an out file is given. Each failure ends through Stop. The
 * same-file check comes first so the project is never overwritten by its own export, and nothing
 * is written unless the export succeeded.
 */
#include "tools/Exporteren.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "bestand/Schrijven.h"
#include "export/Export.h"
#include "model/Tekenset.h"
#include "tools/Fout.h"

void Exporteren(const TFuzzyModel& model, const std::string& bestand, TExportFormaat formaat,
                const std::optional<std::string>& uitBestand, TUitvoer& uit) {
    // Any path to the same file (a link, another spelling) would replace the project by its export.
    struct stat project {
    }, doel{};
    // The check applies only when both paths already exist, because a failing stat means no match.
    // A new out file therefore passes. Device and inode together identify one file, however the
    // path is spelled.
    if (uitBestand && ::stat(bestand.c_str(), &project) == 0 &&
        ::stat(uitBestand->c_str(), &doel) == 0 && project.st_dev == doel.st_dev &&
        project.st_ino == doel.st_ino)
        Stop(FoutInvoer, "--uit " + Aanhalen(*uitBestand) + " is het projectbestand " +
                             Aanhalen(bestand) + " zelf; kies een ander uitbestand");
    // The project file's name without directory and extension is passed to Exporteer; for
    // /a/b/oven.flb that is oven.
    const TExport e = Exporteer(model, formaat, std::filesystem::path(bestand).stem().string());
    if (!e.gelukt)
        Stop(FoutBestand, "bestand " + Aanhalen(bestand) +
                              " is niet te exporteren: " + Cp1252NaarUtf8(e.melding));
    if (!uitBestand) {
        uit.Schrijf(e.tekst);
        return;
    }
    const TSchrijfUitslag uitslag = SchrijfVeilig(
        *uitBestand, e.tekst,
        [](int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); });
    if (uitslag.fout != SchrijfFout::Geen)
        Stop(FoutBestand,
             "bestand " + Aanhalen(*uitBestand) + " kan niet worden geschreven: " + uitslag.reden);
}
