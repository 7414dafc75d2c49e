/*
 * Runs one evaluation through the core and writes its explanation either as report lines, each
 * converted from Cp1252 to UTF-8, or as one JSON object followed by a newline. The JSON gives the
 * inputs, every label degree per input, each rule's conditions and strength, and, for fired rules
 * only, its points, weight, centre and share. It closes with the sums of both defuzzification
 * methods, then the quotient and the outcome.
 */
#include "tools/UitlegModus.h"

#include <string>

#include "analysis/Rapport.h"
#include "analysis/Uitleg.h"
#include "model/Tekenset.h"
#include "tools/Json.h"

namespace {

// Checks the index against both the model's count and the array bound MaxVariabelen; an index
// outside either gives an empty string, which then serves as the JSON key.
std::string VariabeleNaam(const TFuzzyModel& m, int v) {
    return v >= 0 && v < m.AantalVariabelen && v < MaxVariabelen ? Naam(m.VariabeleLijst[v].Naam)
                                                                 : std::string();
}

// A term's names, or null for what the model does not hold.
void Term(TJson& j, const TFuzzyModel& m, int v, int l) {
    const bool variabele = v >= 0 && v < m.AantalVariabelen && v < MaxVariabelen;
    j.Sleutel("variabele");
    if (variabele)
        j.Tekst(Naam(m.VariabeleLijst[v].Naam));
    else
        j.Null();
    // The label is only looked up when the variable itself is valid, since its range comes from
    // that variable's AantalLabels; otherwise both keys get null.
    j.Sleutel("label");
    if (variabele && l >= 0 && l < m.VariabeleLijst[v].AantalLabels && l < MaxLabels)
        j.Tekst(Naam(m.VariabeleLijst[v].Labels[l].Naam));
    else
        j.Null();
}

std::string Json(const TFuzzyModel& m, const TUitleg& u) {
    TJson j;
    j.Object().Sleutel("invoer").Object();
    for (int k = 0; k < u.AantalRijen; ++k)
        j.Sleutel(VariabeleNaam(m, u.Inputs[k].Variabele)).Getal(std::int64_t{u.Inputs[k].Waarde});
    j.EindeObject();
    j.Sleutel("methode").Tekst(u.Zwaartepunt ? "zwaartepunt" : "maxima");
    j.Sleutel("graden").Object();
    for (int k = 0; k < u.AantalRijen; ++k) {
        const TInputUitleg& in = u.Inputs[k];
        j.Sleutel(VariabeleNaam(m, in.Variabele)).Object();
        // Unlike Term, this loop indexes the model's variable list with in.Variabele without a
        // range check.
        for (int l = 0; l < in.AantalLabels; ++l)
            j.Sleutel(Naam(m.VariabeleLijst[in.Variabele].Labels[l].Naam))
                .Getal(std::int64_t{in.Graad[l]});
        j.EindeObject();
    }
    j.EindeObject().Sleutel("regels").Array();
    for (int r = 0; r < u.AantalRegels; ++r) {
        const TRegelUitleg& ru = u.Regels[r];
        const TRegel& regel = m.RegelLijst[r];
        // Rules are numbered from 1 here and in the "maxima" list, while "bepaald_door" further on
        // lists 0-based condition indices.
        j.Object().Sleutel("regel").Getal(std::int64_t{r} + 1);
        j.Sleutel("tekst").Tekst(Cp1252NaarUtf8(RegelUitlegTekst(m, ru)));
        j.Sleutel("voorwaarden").Array();
        for (int i = 0; i < ru.AantalVoorwaarden; ++i) {
            const TVoorwaardeUitleg& vw = ru.Voorwaarden[i];
            j.Object();
            Term(j, m, vw.Variabele, vw.Label);
            j.Sleutel("graad").Getal(std::int64_t{vw.Graad});
            j.Sleutel("bekend").Waar(vw.Bekend).EindeObject();
        }
        j.EindeArray().Sleutel("conclusie");
        if (ru.HeeftConclusie) {
            // The conclusion is read as the rule's last term, so this needs AantalTermen of at
            // least 1 whenever HeeftConclusie is set.
            const TRegelTerm& c = regel.Termen[regel.AantalTermen - 1];
            j.Object();
            Term(j, m, c.Variabele, c.Label);
            j.EindeObject();
        } else {
            j.Null();
        }
        j.Sleutel("sterkte").Getal(std::int64_t{ru.Sterkte});
        j.Sleutel("gevuurd").Waar(ru.Gevuurd);
        j.Sleutel("bepaald_door").Array();
        for (int i = 0; i < ru.AantalVoorwaarden; ++i)
            if (ru.Voorwaarden[i].Bepalend) j.Getal(std::int64_t{i});
        j.EindeArray();
        // Only fired rules carry these keys, so consumers must treat "punten" through "op_top" as
        // optional per rule.
        if (ru.Gevuurd) {
            j.Sleutel("punten").Array();
            for (const TPunt& p : ru.Punten) j.Array().Getal(p.X).Getal(p.Y).EindeArray();
            j.EindeArray();
            j.Sleutel("gewicht").Getal(ru.Gewicht).Sleutel("centrum").Getal(ru.Centrum);
            j.Sleutel("bijdrage").Getal(ru.Bijdrage).Sleutel("aandeel").Getal(ru.Aandeel);
            j.Sleutel("op_top").Waar(ru.OpTop);
        }
        j.EindeObject();
    }
    j.EindeArray();
    // The sums of both methods, as the engine forms both; the quotient is the chosen method's.
    j.Sleutel("zwaartepunt").Object();
    j.Sleutel("som_gewicht_maal_centrum")
        .Getal(u.Sommen.S1)
        .Sleutel("som_gewicht")
        .Getal(u.Sommen.S2);
    j.EindeObject();
    j.Sleutel("maxima").Object();
    j.Sleutel("hoogste").Getal(u.Sommen.Mx).Sleutel("regels").Array();
    // Rules that fired and are marked OpTop are listed here, and the next loop gives the X of each
    // such rule's third point in the same order.
    for (int r = 0; r < u.AantalRegels; ++r)
        if (u.Regels[r].Gevuurd && u.Regels[r].OpTop) j.Getal(std::int64_t{r} + 1);
    j.EindeArray().Sleutel("posities").Array();
    for (int r = 0; r < u.AantalRegels; ++r)
        if (u.Regels[r].Gevuurd && u.Regels[r].OpTop) j.Getal(u.Regels[r].Punten[2].X);
    j.EindeArray();
    j.Sleutel("som_posities")
        .Getal(u.Sommen.Sm)
        .Sleutel("aantal")
        .Getal(std::int64_t{u.Sommen.Cnt});
    j.EindeObject();
    j.Sleutel("quotient");
    // When no rule fired, both the quotient and the outcome are written as null rather than a
    // number.
    if (u.ErIsGevuurd)
        j.Getal(u.Sommen.Quotient);
    else
        j.Null();
    j.Sleutel("uitkomst");
    if (u.ErIsGevuurd)
        j.Getal(std::int64_t{u.Uitkomst});
    else
        j.Null();
    j.EindeObject();
    return j.Inhoud();
}

}  // namespace

void UitlegModus(const TEvaluator& ev, const std::int32_t (&waarden)[MaxInputs], bool json,
                 TUitvoer& uit) {
    // LegUit works on the raw result of Evalueer for the given row values, so explanation and
    // evaluation share one model.
    const TUitleg u = LegUit(ev.Model(), Evalueer(ev.Model(), waarden));
    if (json) {
        uit.Schrijf(Json(ev.Model(), u));
        uit.Schrijf('\n');
        return;
    }
    for (const std::string& regel : UitlegRapport(ev.Model(), u)) {
        uit.Schrijf(Cp1252NaarUtf8(regel));
        uit.Schrijf('\n');
    }
}
