/*
 * Turns analysis results and evaluation explanations into the Dutch lines of the report. The
 * helpers in the anonymous namespace print "?" for a variable or label index that names nothing,
 * so a broken reference still yields readable text. AnalyseDelen builds the groups: the input
 * space with its gaps and their causes, then one group per kind of finding; AnalyseRapport
 * flattens those groups into bare lines. UitlegRapport walks a TUitleg from the input degrees
 * through every rule to the method's sums and the outcome.
 */
#include "analysis/Rapport.h"

#include <charconv>
#include <cstring>

#include "inference/Verslag.h"
#include "model/Decimaal.h"
#include "rules/RegelTekst.h"

namespace {

std::string Naam(const TNaam& naam) { return std::string(NaamTekst(naam)); }

std::string VariabeleNaam(const TFuzzyModel& model, int v) {
    // An index that names no variable prints as "?" rather than indexing past the list.
    return IsVariabele(model, v) ? Naam(model.VariabeleLijst[v].Naam) : "?";
}

std::string LabelNaam(const TFuzzyModel& model, int v, int j) {
    return IsLabel(model, v, j) ? Naam(model.VariabeleLijst[v].Labels[j].Naam) : "?";
}

std::string Term(const TFuzzyModel& model, const TRegelTerm& t) { return TermTekst(model, t); }

std::string Term(const TFuzzyModel& model, int v, int j) {
    // Wraps the variable and label in a term with KoppelGeen so TermTekst can render it like a
    // rule's own term.
    return Term(model, TRegelTerm{v, j, KoppelGeen});
}

// Four decimals at most: the JSON keeps every bit.
std::string Getal(double d) { return DecimaalKort(d, 4); }

// The quotient whose truncation is the outcome: rounded as above unless that would show another
// whole part than the one truncated (35,99999 must not read as 36).
std::string Quotient(double q) {
    const std::string kort = Getal(q);
    // The range keeps the cast to long long defined and the whole part within what from_chars can
    // read.
    if (q > -1e15 && q < 1e15) {
        // The text before the decimal comma is the shown whole part; with no comma the whole text
        // is taken.
        const std::string heel = kort.substr(0, kort.find(','));
        const std::size_t teken = heel[0] == '-' ? 1 : 0;
        long long getoond = -1;
        std::from_chars(heel.data() + teken, heel.data() + heel.size(), getoond);
        const long long afgekapt = static_cast<long long>(q);
        // Compares magnitudes, since the sign was skipped: q = 35,99999 shows "36" but truncates
        // to 35, so the exact form is used; q = -2,5 shows "-2" and truncates to -2, so the short
        // form stays. A failed parse leaves -1, which never matches.
        if (getoond == (afgekapt < 0 ? -afgekapt : afgekapt)) return kort;
    }
    return DecimaalExact(q);
}

std::string Combinaties(const TGetal& n) {
    return n.Tekst() + (n == TGetal(1) ? " combinatie" : " combinaties");
}

std::string Bereik(const TInterval& iv) {
    // A single value prints bare, "20", a range as "18..24".
    if (iv.Van == iv.Tot) return std::to_string(iv.Van);
    return std::to_string(iv.Van) + ".." + std::to_string(iv.Tot);
}

std::string Procent(const TGetal& deel, const TGetal& geheel) {
    // A zero total gets no percentage, which also avoids dividing by zero.
    if (geheel.IsNul()) return "";
    // Equal counts print exactly 100 %, with no rounding through doubles.
    if (deel == geheel) return " (100 %)";
    const double p = deel.Benadering() / geheel.Benadering() * 100.0;
    // A share below 0,01 % would print as 0,00 %, so it is named as less than that instead.
    if (p < 0.01) return " (minder dan 0,01 %)";
    return " (" + Decimaal(p, 2) + " %)";
}

const TRegelTerm& RegelTerm(const TFuzzyModel& model, int r, int i) {
    return model.RegelLijst[r].Termen[i];
}

}  // namespace

std::string GatTekst(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat) {
    // With no input rows the empty tuple is the only input, and that is what the gap stands for.
    if (gaten.AantalRijen == 0) return "de enige invoer: het model heeft geen inputvariabelen";
    std::string tekst;
    for (int k = 0; k < gaten.AantalRijen; ++k) {
        if (k > 0) tekst += ", ";
        tekst += VariabeleNaam(model, gaten.RijVariabele[k]) + " " + Bereik(gat.Bereik[k]);
    }
    tekst += " (" + Combinaties(gat.Punten) + ")";
    // A gap of one point already shows that point in its ranges, so only larger gaps get an
    // example.
    if (gat.Punten != TGetal(1)) {
        tekst += ", bijvoorbeeld";
        for (int k = 0; k < gaten.AantalRijen; ++k)
            tekst += " " + VariabeleNaam(model, gaten.RijVariabele[k]) + "=" +
                     std::to_string(gat.Voorbeeld[k]);
    }
    return tekst;
}

std::string RedenTekst(const TFuzzyModel& model, const TNooitVurendeRegel& n) {
    const auto voorwaarde = [&](int i) {
        // Conditions are numbered from 1 for the reader.
        return "voorwaarde " + std::to_string(i + 1) + " (" +
               Term(model, RegelTerm(model, n.Regel, i)) + ")";
    };
    switch (n.Reden) {
        case TNooitReden::GeenConclusie:
            return "er is geen geldige conclusie";
        case TNooitReden::GeenInput: {
            const int v = RegelTerm(model, n.Regel, n.Term).Variabele;
            if (!IsVariabele(model, v))
                return voorwaarde(n.Term) + " noemt geen bestaande variabele";
            return voorwaarde(n.Term) + " gaat over " + VariabeleNaam(model, v) +
                   ", en dat is geen inputvariabele";
        }
        case TNooitReden::OnbekendLabel: {
            const TRegelTerm& t = RegelTerm(model, n.Regel, n.Term);
            return voorwaarde(n.Term) + " noemt een label dat " +
                   VariabeleNaam(model, t.Variabele) + " niet heeft";
        }
        case TNooitReden::LabelNooitBovenNul:
            return Term(model, RegelTerm(model, n.Regel, n.Term)) +
                   " is in het hele bereik nergens boven 0";
        case TNooitReden::NooitSamen:
            return Term(model, RegelTerm(model, n.Regel, n.Term)) + " en " +
                   Term(model, RegelTerm(model, n.Regel, n.Term2)) +
                   " zijn nergens tegelijk boven 0";
        // These two reasons point at an input row rather than a term, so they are handled after
        // the switch.
        case TNooitReden::LeegBereik:
        case TNooitReden::Overig:
            break;
    }
    // A freshly bound state supplies the row-to-variable mapping; an out-of-range n.Rij gives -1
    // and the generic text.
    TInferentieToestand toestand{};
    KoppelInputs(model, toestand);
    const int v = n.Rij >= 0 && n.Rij < MaxInputs ? toestand.InputRijen[n.Rij].Variabele : -1;
    if (n.Reden == TNooitReden::LeegBereik && v >= 0)
        return "het bereik van " + VariabeleNaam(model, v) + " is leeg (" +
               std::to_string(model.VariabeleLijst[v].Min) + ".." +
               std::to_string(model.VariabeleLijst[v].Max) + ")";
    if (v >= 0)
        return "de voorwaarden op " + VariabeleNaam(model, v) + " zijn nergens tegelijk boven 0";
    return "de voorwaarden zijn nergens tegelijk boven 0";
}

std::string OorzaakTekst(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat) {
    const TGatOorzaak o = OorzaakVan(model, gaten, gat);
    // A gap with no covering rule lists one label term per row, joined with EN, as the conditions
    // a new rule would need.
    if (o.Soort == TGatSoort::GeenRegel) {
        if (model.AantalRegels <= 0) return "het model heeft nog geen regels; voeg regels toe";
        std::string voorwaarden;
        for (int k = 0; k < gaten.AantalRijen; ++k) {
            if (k > 0) voorwaarden += KoppelTekst(KoppelEN);
            voorwaarden += Term(model, gaten.RijVariabele[k], o.Labels[k]);
        }
        return "geen regel dekt " + voorwaarden +
               (gaten.AantalRijen > 1
                    ? "; voeg een regel toe met deze voorwaarden (of met een deel ervan)"
                    : "; voeg een regel toe met deze voorwaarde");
    }
    // Every other kind of cause concerns the single row o.Rij.
    const int v = gaten.RijVariabele[o.Rij];
    const TVariabele& var = model.VariabeleLijst[v];
    const std::string naam = Naam(var.Naam);
    switch (o.Soort) {
        case TGatSoort::BijMin:
            return "bij " + naam + " = " + std::to_string(var.Min) +
                   " (MIN) is de graad van elk label 0: een label dat bij MIN begint, heeft daar "
                   "graad 0; maak MIN kleiner dan A, of laat het label eerder beginnen";
        case TGatSoort::BijMax:
            return "bij " + naam + " = " + std::to_string(var.Max) +
                   " (MAX) is de graad van elk label 0: een label dat bij MAX eindigt, heeft daar "
                   "graad 0; maak MAX groter dan D, of laat het label later eindigen";
        case TGatSoort::GeenLabel:
            return naam + " heeft geen label dat ergens boven 0 komt; geef " + naam +
                   " een label over zijn bereik";
        case TGatSoort::TussenLabels:
        case TGatSoort::GeenRegel:
            break;
    }
    // What remains is a gap between labels; the advice depends on which neighbouring labels exist.
    std::string tekst =
        "bij " + naam + " " + Bereik(gat.Bereik[o.Rij]) + " is de graad van elk label 0";
    // With both neighbours the gap can be closed from either side, so both moves are offered.
    if (o.Links >= 0 && o.Rechts >= 0)
        return tekst + ": tussen " + LabelNaam(model, v, o.Links) + " en " +
               LabelNaam(model, v, o.Rechts) + " zit een gat; laat " +
               LabelNaam(model, v, o.Links) + " later eindigen of " +
               LabelNaam(model, v, o.Rechts) + " eerder beginnen";
    if (o.Rechts >= 0)
        return tekst + "; laat " + LabelNaam(model, v, o.Rechts) + " eerder beginnen";
    return tekst + "; laat " + LabelNaam(model, v, o.Links) + " later eindigen";
}

std::vector<TRapportDeel> AnalyseDelen(const TFuzzyModel& model, const TAnalyse& analyse) {
    std::vector<TRapportDeel> delen;
    const TGaten& g = analyse.Gaten;
    // The heading names the gaps only when there are any.
    TRapportDeel invoer{g.Gaten.empty() ? "Invoer" : "Waar geen regel vuurt", "", {}};
    if (model.AantalRegels <= 0)
        invoer.Toelichting =
            "Het model heeft nog geen regels: bij geen enkele invoer vuurt een regel";
    std::string ruimte = "Invoerruimte:";
    // Only the first empty input is named; its range alone makes the product of ranges 0.
    std::string leeg;  // the first input with Min above Max
    for (int k = 0; k < g.AantalRijen; ++k) {
        const TVariabele& v = model.VariabeleLijst[g.RijVariabele[k]];
        ruimte += (k > 0 ? ", " : " ") + Naam(v.Naam) + " " + std::to_string(v.Min) + ".." +
                  std::to_string(v.Max);
        if (v.Min > v.Max) {
            ruimte += " (leeg)";
            if (leeg.empty())
                leeg = Naam(v.Naam) + " is leeg (Min " + std::to_string(v.Min) +
                       " ligt boven Max " + std::to_string(v.Max) + ")";
        }
    }
    if (g.AantalRijen == 0) ruimte += " geen inputvariabelen";
    invoer.Regels.push_back({ruimte + " (" + Combinaties(g.Punten) + ")"});
    // With no gaps, a nonzero count means every combination fires; a zero count means there are
    // none at all, explained by the empty range when one was found.
    if (g.Gaten.empty()) {
        if (!g.Punten.IsNul())
            invoer.Regels.push_back({"Bij elke combinatie van inputwaarden vuurt een regel"});
        else if (leeg.empty())
            invoer.Regels.push_back({"Er is geen enkele combinatie van inputwaarden"});
        else
            invoer.Regels.push_back(
                {"Er is geen enkele combinatie van inputwaarden: het bereik van " + leeg +
                 ", en het aantal combinaties is het product van de bereiken, dus 0"});
    } else {
        // Both lines of a gap carry its index, so the window can tie them to that hole.
        for (std::size_t i = 0; i < g.Gaten.size(); ++i) {
            const int gat = static_cast<int>(i);
            invoer.Regels.push_back(
                {"Geen regel vuurt bij " + GatTekst(model, g, g.Gaten[i]), gat});
            invoer.Regels.push_back({"  Oorzaak: " + OorzaakTekst(model, g, g.Gaten[i]), gat});
        }
        invoer.Regels.push_back({"Samen: bij " + g.PuntenZonderRegel.Tekst() + " van de " +
                                 Combinaties(g.Punten) + " vuurt geen regel" +
                                 Procent(g.PuntenZonderRegel, g.Punten)});
    }
    delen.push_back(std::move(invoer));

    const TBevindingen& f = analyse.Bevindingen;
    // No findings gives a single group with one line, and none of the grouped headings below.
    if (f.Leeg()) {
        delen.push_back({"De regels", "", {{"Geen opmerkingen over de regels"}}});
        return delen;
    }
    // Pushes a new group and returns its lines; each reference is used only before the next call,
    // since a later push_back may move the groups.
    const auto deel = [&](const char* kop) -> std::vector<TRapportRegel>& {
        delen.push_back({kop, "", {}});
        return delen.back().Regels;
    };
    if (!f.NooitVurendeRegels.empty()) {
        auto& regels = deel("Regels die nooit vuren");
        for (const TNooitVurendeRegel& n : f.NooitVurendeRegels)
            regels.push_back(
                {"Regel " + std::to_string(n.Regel + 1) + " vuurt nooit: " + RedenTekst(model, n)});
    }
    if (!f.LabelsNooitBovenNul.empty()) {
        auto& regels = deel("Labels die nergens boven 0 komen");
        for (const TLabelVerwijzing& l : f.LabelsNooitBovenNul) {
            const TVariabele& v = model.VariabeleLijst[l.Variabele];
            regels.push_back({"Label " + LabelNaam(model, l.Variabele, l.Label) + " van " +
                              Naam(v.Naam) + " is in het bereik " + std::to_string(v.Min) + ".." +
                              std::to_string(v.Max) + " nergens boven 0"});
        }
    }
    if (!f.OngebruikteLabels.empty() || !f.OngebruikteInputs.empty()) {
        auto& regels = deel("Ongebruikt");
        for (const TLabelVerwijzing& l : f.OngebruikteLabels)
            regels.push_back({"Label " + LabelNaam(model, l.Variabele, l.Label) + " van " +
                              VariabeleNaam(model, l.Variabele) + " komt in geen regel voor"});
        for (const int v : f.OngebruikteInputs)
            regels.push_back(
                {"Inputvariabele " + VariabeleNaam(model, v) + " komt in geen voorwaarde voor"});
    }
    if (!f.DubbeleRegels.empty() || !f.TegenstrijdigeRegels.empty()) {
        auto& regels = deel("Dubbele en tegenstrijdige regels");
        for (const TRegelPaar& p : f.DubbeleRegels)
            regels.push_back({"Regel " + std::to_string(p.Eerste + 1) + " en regel " +
                              std::to_string(p.Tweede + 1) +
                              " zijn gelijk: dezelfde voorwaarden en dezelfde conclusie (bij "
                              "zwaartepunt telt die conclusie dubbel)"});
        for (const TRegelPaar& p : f.TegenstrijdigeRegels)
            regels.push_back({"Regel " + std::to_string(p.Eerste + 1) + " en regel " +
                              std::to_string(p.Tweede + 1) +
                              " spreken elkaar tegen: dezelfde voorwaarden, een andere conclusie"});
    }
    return delen;
}

std::vector<std::string> AnalyseRapport(const TFuzzyModel& model, const TAnalyse& analyse) {
    std::vector<std::string> regels;
    for (const TRapportDeel& deel : AnalyseDelen(model, analyse))
        for (const TRapportRegel& r : deel.Regels) regels.push_back(r.Tekst);
    return regels;
}

std::vector<std::string> UitlegRapport(const TFuzzyModel& model, const TUitleg& u) {
    std::vector<std::string> regels;
    std::string invoer = "Invoer:";
    for (int k = 0; k < u.AantalRijen; ++k)
        invoer += " " + VariabeleNaam(model, u.Inputs[k].Variabele) + "=" +
                  std::to_string(u.Inputs[k].Waarde);
    // The header line is never left bare when there are no inputs.
    if (u.AantalRijen == 0) invoer += " geen inputvariabelen";
    regels.push_back(invoer);
    for (int k = 0; k < u.AantalRijen; ++k) {
        const TInputUitleg& in = u.Inputs[k];
        std::string graden =
            VariabeleNaam(model, in.Variabele) + " = " + std::to_string(in.Waarde) + ":";
        for (int j = 0; j < in.AantalLabels; ++j)
            graden += (j > 0 ? ", " : " ") + LabelNaam(model, in.Variabele, j) + " " +
                      std::to_string(in.Graad[j]);
        if (in.AantalLabels == 0) graden += " geen labels";
        regels.push_back(graden);
    }
    for (int r = 0; r < u.AantalRegels; ++r) regels.push_back(RegelUitlegTekst(model, u.Regels[r]));
    // Without a fired rule there are no sums to show, so the lines end with the fixed text.
    if (!u.ErIsGevuurd) {
        regels.push_back(GeenRegelGevuurdTekst);
        return regels;
    }
    // Each fired rule's weight times centre is its contribution, e.g. 0,5 × 40 = 20, and S1 / S2
    // over all fired rules is the quotient.
    if (u.Zwaartepunt) {
        regels.push_back("Zwaartepunt: per gevuurde regel gewicht \xD7 centrum");
        for (int r = 0; r < u.AantalRegels; ++r) {
            const TRegelUitleg& ru = u.Regels[r];
            if (!ru.Gevuurd) continue;
            regels.push_back("  Regel " + std::to_string(r + 1) + ": " + Getal(ru.Gewicht) +
                             " \xD7 " + Getal(ru.Centrum) + " = " + Getal(ru.Bijdrage) +
                             " (bijdrage aan de uitkomst " + Getal(ru.Aandeel) + ")");
        }
        regels.push_back("Som van gewicht \xD7 centrum " + Getal(u.Sommen.S1) +
                         " / som van gewichten " + Getal(u.Sommen.S2) + " = " +
                         Quotient(u.Sommen.Quotient));
    } else {
        // Mean of maxima lists the fired rules at the top height and averages their peak
        // positions: peaks 30 and 50 with Cnt 2 give (30 + 50) / 2 = 40.
        std::string top, posities;
        for (int r = 0; r < u.AantalRegels; ++r) {
            const TRegelUitleg& ru = u.Regels[r];
            if (!ru.Gevuurd || !ru.OpTop) continue;
            top += (top.empty() ? "" : ", ") + std::to_string(r + 1);
            posities += (posities.empty() ? "" : " + ") + Getal(ru.Punten[2].X);
        }
        regels.push_back("Gemiddelde van maxima: hoogste sterkte " + Getal(u.Sommen.Mx) +
                         " bij regel " + top);
        regels.push_back("(" + posities + ") / " + std::to_string(u.Sommen.Cnt) + " = " +
                         Quotient(u.Sommen.Quotient));
    }
    // The outcome is labelled with the output variable when there is one.
    if (u.Output >= 0)
        regels.push_back(UitkomstTekst(model, u.Output) + " " + std::to_string(u.Uitkomst));
    else
        regels.push_back("Uitkomst : " + std::to_string(u.Uitkomst));
    return regels;
}
