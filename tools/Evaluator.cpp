/*
 * Finds and reads the project file, and builds the evaluator that binds the model's inputs to
 * rows. It checks command-line names and values against those rows, and every refusal stops
 * through Stop with a message. ZetToewijzingen ties these together: for each argument it resolves
 * the row with Rij, parses the value with Waarde, and only then stores it.
 */
#include "tools/Evaluator.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "bestand/Schrijven.h"
#include "model/Bestand.h"
#include "model/Tekenset.h"
#include "tools/Fout.h"

namespace {}  // namespace

std::string ProjectPad(const std::string& pad) {
    struct stat st;
    // An existing path, or a stat failure other than ENOENT, is returned unchanged so the read
    // reports the real problem.
    if (::stat(pad.c_str(), &st) == 0 || errno != ENOENT) return pad;
    const std::size_t slash = pad.rfind('/');
    const std::string naam = pad.substr(slash == std::string::npos ? 0 : slash + 1);
    // Only a bare name gets an extension: "demo" may become "demo.FLB", but "demo.txt" or "map/"
    // stays as given.
    if (naam.empty() || naam.find('.') != std::string::npos) return pad;
    for (const char* extensie : {".FLB", ".flb"})
        if (::stat((pad + extensie).c_str(), &st) == 0) return pad + extensie;
    return pad;
}

TFuzzyModel LeesProject(const std::string& gegeven) {
    const std::string pad = ProjectPad(gegeven);
    std::string tekst, reden;
    const std::string bestand = "bestand " + Aanhalen(pad);
    switch (LeesGeheel(pad, tekst, MaxBestandsgrootte, &reden)) {
        case LeesFout::Open:
            Stop(FoutBestand, bestand + " kan niet worden geopend: " + KleineBeginletter(reden));
        case LeesFout::TeGroot:
            Stop(FoutBestand,
                 bestand + " is geweigerd: het is groter dan 1 MiB en dus geen projectbestand");
        case LeesFout::Geen:
            break;
    }
    TFuzzyModel model{};
    TLeesFout weigering;
    // The reason quotes the file's own bytes: Windows-1252, shown as the names are.
    if (!LeesBestand(model, tekst, &weigering))
        Stop(FoutBestand, pad + ": " + Cp1252NaarUtf8(LeesFoutTekst(weigering)));
    // A model without an output variable is refused here, so TEvaluator can index VariabeleLijst
    // with OutputVariabele.
    if (OutputVariabele(model) < 0)
        Stop(FoutBestand, bestand + " is geweigerd: het model heeft geen outputvariabele");
    return model;
}

std::string Naam(const TNaam& naam) { return Cp1252NaarUtf8(NaamTekst(naam)); }

TEvaluator::TEvaluator(const TFuzzyModel& model) : model_(model), toestand_{} {
    // Rows are bound on the member copy model_, since Variabele looks them up in
    // model_.VariabeleLijst.
    rijen_ = KoppelInputs(model_, toestand_);
    output_ = OutputVariabele(model_);
}

int TEvaluator::Rij(std::string_view naam, const std::string& plaats) const {
    if (!GeldigeUtf8(naam))
        Stop(FoutInvoer, plaats + "de naam " + Aanhalen(naam) + " is geen geldige UTF-8");
    // A name with no Windows-1252 form cannot equal any stored name and falls through to the
    // unknown-name message.
    if (const std::optional<std::string> bytes = Utf8NaarCp1252(naam)) {
        for (int k = 0; k < rijen_; ++k)
            if (*bytes == Variabele(k).Naam) return k;
        // The output variable is checked only after no input matched, to give a clearer message
        // than "unknown".
        if (*bytes == model_.VariabeleLijst[output_].Naam)
            Stop(FoutInvoer, plaats + Aanhalen(naam) +
                                 " is de outputvariabele; alleen inputvariabelen krijgen een "
                                 "waarde");
    }
    std::string bekend;
    for (int k = 0; k < rijen_; ++k) bekend += (k ? ", " : "") + Naam(Variabele(k).Naam);
    Stop(FoutInvoer, plaats + "onbekende inputvariabele " + Aanhalen(naam) +
                         (rijen_ ? "; de inputvariabelen zijn: " + bekend
                                 : "; het model heeft geen inputvariabelen"));
}

std::int32_t TEvaluator::Waarde(int rij, std::string_view tekst, const std::string& plaats) const {
    std::int32_t waarde = 0;
    const auto [einde, fout] = LeesGetal(tekst, waarde);
    const std::string naam = Aanhalen(Naam(Variabele(rij).Naam));
    // Range overflow is checked before the format test, so "99999999999" is reported as out of
    // range rather than not whole.
    if (fout == std::errc::result_out_of_range)
        Stop(FoutInvoer, plaats + "waarde " + Aanhalen(tekst) + " voor variabele " + naam +
                             " ligt buiten het bereik " + Bereik(rij));
    // The end check rejects trailing text such as "12abc".
    if (fout != std::errc{} || einde != tekst.data() + tekst.size() || tekst.empty())
        Stop(FoutInvoer, plaats + "waarde " + Aanhalen(tekst) + " voor variabele " + naam +
                             " is geen geheel getal");
    const TVariabele& v = Variabele(rij);
    if (waarde < v.Min || waarde > v.Max)
        Stop(FoutInvoer, plaats + "waarde " + std::to_string(waarde) + " voor variabele " + naam +
                             " ligt buiten het bereik " + Bereik(rij));
    return waarde;
}

std::string TEvaluator::Bereik(int rij) const {
    return std::to_string(Variabele(rij).Min) + " .. " + std::to_string(Variabele(rij).Max);
}

unsigned TEvaluator::ZetToewijzingen(const std::vector<std::string>& toewijzingen) {
    unsigned gegeven = 0;
    for (const std::string& t : toewijzingen) {
        // The last '=' splits name from value, so "a=b=3" gives name "a=b" and value "3".
        const std::size_t is = t.rfind('=');
        const int rij = Rij(std::string_view(t).substr(0, is), "");
        // Bit k marks row k. The duplicate check runs before the value is parsed, so a repeated
        // name is reported even when its value is bad.
        if (gegeven >> rij & 1u)
            Stop(FoutInvoer,
                 "variabele " + Aanhalen(t.substr(0, is)) + " is meer dan eens gegeven");
        gegeven |= 1u << rij;
        Zet(rij, Waarde(rij, std::string_view(t).substr(is + 1), ""));
    }
    return gegeven;
}
