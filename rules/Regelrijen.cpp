/*
 * Keeps the six composer rows of the rule editor as plain data and works out what each change
 * handler does to them. VulVariabeleBoxen and VulLabelBox fill the boxes from the model.
 * VariabeleGekozen and KoppelGekozen change which boxes are filled, chosen and shown as the user
 * picks items. RijenNaarRegel reads the rows into a TRegel, and LaadRegelInRijen shows a stored
 * rule in the rows again. RegelControleren writes the composed rule into the model entry, keeping
 * it only when every check passes. Rows are addressed from 1 through the TRegelRijen index
 * operator.
 */
#include "rules/Regelrijen.h"

const char* const MeldingHerhaaldeVariabele =
    "Een variabele is meer dan 1 maal gebruikt, dit kan niet";
const char* const MeldingGeenDan = "Er is geen gevolgtrekking (DAN) gedefinieerd";
const char* const MeldingGeenOutputNaDan = "De variabele na \"DAN\" moet een outputvariabele zijn";
const char* const MeldingLegeTerm = "Kies in elke rij een variabele en een label";

namespace {

// Copies the model's name text into a std::string, the item type the boxes hold.
std::string Naam(const TNaam& naam) { return std::string(NaamTekst(naam)); }

// As a list box does: an index beyond the items chooses nothing.
void Kies(TKeuzeBox& box, int index) {
    box.Gekozen = index >= 0 && index < static_cast<int>(box.Items.size()) ? index : -1;
}

// The variable box, the IS text and the label box are shown or hidden together; the row's
// connector box is left to the caller because on screen it belongs to the next row.
void ToonRij(TRegelRij& rij, bool getoond) {
    rij.Variabele.Getoond = getoond;
    rij.IsGetoond = getoond;
    rij.Label.Getoond = getoond;
}

// The stored connector code is the item index plus one, which is what the KoppelDAN - 1 test in
// KoppelGekozen relies on; a box with nothing chosen gives KoppelGeen.
std::int8_t KoppelCode(const TKeuzeBox& koppel) {
    return static_cast<std::int8_t>(koppel.Gekozen >= 0 ? koppel.Gekozen + 1 : KoppelGeen);
}

}  // namespace

TRegelRijen::TRegelRijen() {
    // Only boxes 1 to 5 get items; row 6's connector box stays empty.
    for (int k = 1; k <= AantalKoppelBoxen; ++k) (*this)[k].Koppel.Items = {"EN", "DAN"};
    (*this)[AantalKoppelBoxen].Koppel.Items.push_back("");
}

void VulLabelBox(TRegelRijen& rijen, const TFuzzyModel& model, int rij) {
    TRegelRij& r = rijen[rij];
    r.Label.Items.clear();
    r.Label.Gekozen = -1;
    const int v = r.Variabele.Gekozen;
    if (!IsVariabele(model, v)) return;
    const TVariabele& variabele = model.VariabeleLijst[v];
    // Labels past MaxLabels are not offered, even when AantalLabels counts more.
    for (int l = 0; l < variabele.AantalLabels && l < MaxLabels; ++l)
        r.Label.Items.push_back(Naam(variabele.Labels[l].Naam));
}

void VulVariabeleBoxen(TRegelRijen& rijen, const TFuzzyModel& model) {
    std::vector<std::string> namen;
    for (int v = 0; v < AantalVariabelen(model); ++v)
        namen.push_back(Naam(model.VariabeleLijst[v].Naam));
    for (TRegelRij& r : rijen.Rij) {
        r.Variabele.Items = namen;
        r.Variabele.Gekozen = -1;
        // A row without a variable offers no labels: the ones it held may be of another model.
        r.Label.Items.clear();
        r.Label.Gekozen = -1;
    }
}

void VariabeleGekozen(TRegelRijen& rijen, const TFuzzyModel& model, int rij, int index) {
    if (rij < 1 || rij > MaxTermen) return;
    Kies(rijen[rij].Variabele, index);
    VulLabelBox(rijen, model, rij);
    // Chooses the first label, or nothing when the variable is invalid or has no labels, since
    // Kies turns index 0 of an empty box into -1.
    Kies(rijen[rij].Label, 0);
}

void KoppelGekozen(TRegelRijen& rijen, int rij, int index) {
    if (rij < 1 || rij > AantalKoppelBoxen) return;
    Kies(rijen[rij].Koppel, index);
    // Either connector, EN or DAN, shows the next row's variable, IS text and label.
    ToonRij(rijen[rij + 1], true);
    if (rij == AantalKoppelBoxen) return;
    rijen[rij + 1].Koppel.Getoond = true;
    // Example: DAN in box 2 shows row 3 without its connector box and hides rows 4 to 6 with
    // theirs, so row 3 becomes the rule's consequence.
    if (rijen[rij].Koppel.Gekozen == KoppelDAN - 1) {
        rijen[rij + 1].Koppel.Getoond = false;
        for (int lager = rij + 2; lager <= MaxTermen; ++lager) {
            ToonRij(rijen[lager], false);
            rijen[lager].Koppel.Getoond = false;
        }
    }
}

void RijenNaarRegel(const TRegelRijen& rijen, TRegel& regel) {
    int n = 0;
    bool beeindigd = false;
    // Reading stops after the first row whose connector box is hidden; that row's term gets
    // KoppelGeen whatever its box holds.
    for (int rij = 1; rij <= AantalKoppelBoxen && !beeindigd; ++rij) {
        const TRegelRij& r = rijen[rij];
        TRegelTerm& term = regel.Termen[rij - 1];
        term.Variabele = r.Variabele.Gekozen;
        term.Label = r.Label.Gekozen;
        term.Koppel = KoppelCode(r.Koppel);
        if (!r.Koppel.Getoond) {
            term.Koppel = KoppelGeen;
            beeindigd = true;
        }
        ++n;
    }
    // All five connector boxes being shown makes row 6 the last term, giving six terms.
    if (!beeindigd) {
        TRegelTerm& laatste = regel.Termen[MaxTermen - 1];
        laatste.Variabele = rijen[MaxTermen].Variabele.Gekozen;
        laatste.Label = rijen[MaxTermen].Label.Gekozen;
        laatste.Koppel = KoppelGeen;
        n = MaxTermen;
    }
    // Example: connector boxes shown in rows 1 and 2 and hidden in row 3 give three terms; Termen
    // past that count keep their old values.
    regel.AantalTermen = n;
}

void LaadRegelInRijen(TRegelRijen& rijen, const TFuzzyModel& model, const TRegel& regel) {
    // Everything is hidden first, so rows past the rule's terms stay hidden.
    for (TRegelRij& r : rijen.Rij) {
        ToonRij(r, false);
        r.Koppel.Getoond = false;
    }
    const int aantal = regel.AantalTermen < MaxTermen ? regel.AantalTermen : MaxTermen;
    for (int t = 0; t < aantal; ++t) {
        const TRegelTerm& term = regel.Termen[t];
        TRegelRij& r = rijen[t + 1];
        ToonRij(r, true);
        Kies(r.Variabele, term.Variabele);
        // VulLabelBox resets the label choice, so the stored label can only be chosen after it.
        VulLabelBox(rijen, model, t + 1);
        Kies(r.Label, term.Label);
        if (t + 1 <= AantalKoppelBoxen) {
            // A term ending in KoppelGeen leaves its connector box hidden, which RijenNaarRegel
            // reads as the end of the rule.
            r.Koppel.Getoond = term.Koppel != KoppelGeen;
            Kies(r.Koppel, term.Koppel - 1);
        }
    }
}

Resultaat RegelControleren(TFuzzyModel& model, const TRegelRijen& rijen, int slot) {
    if (slot < 0 || slot >= MaxRegels) return Resultaat::Niets();
    TRegel& regel = model.RegelLijst[slot];
    // The entry is overwritten before any check, and this copy lets each refusal put the old
    // content back.
    const TRegel kopie = regel;
    RijenNaarRegel(rijen, regel);
    const int n = regel.AantalTermen;

    auto weiger = [&](const char* melding) {
        regel = kopie;
        return Resultaat::Geweigerd(melding);
    };

    // Rows without a variable repeat nothing; the check for empty rows below names them.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (regel.Termen[i].Variabele >= 0 &&
                regel.Termen[i].Variabele == regel.Termen[j].Variabele)
                return weiger(MeldingHerhaaldeVariabele);

    bool danGevonden = false;
    bool outputNaDan = false;
    // Each DAN that has a term after it sets outputNaDan from that term, so when there are several
    // DANs the last one decides.
    for (int i = 0; i < n; ++i) {
        if (regel.Termen[i].Koppel != KoppelDAN) continue;
        danGevonden = true;
        if (i + 1 < n) {
            const int v = regel.Termen[i + 1].Variabele;
            outputNaDan = IsVariabele(model, v) && IsOutputVariabele(model.VariabeleLijst[v]);
        }
    }
    if (!danGevonden) return weiger(MeldingGeenDan);
    if (!outputNaDan) return weiger(MeldingGeenOutputNaDan);

    // A term without a variable or a label would make the rule name nothing in the model.
    for (int i = 0; i < n; ++i)
        if (!IsLabel(model, regel.Termen[i].Variabele, regel.Termen[i].Label))
            return weiger(MeldingLegeTerm);
    return Resultaat::Gewijzigd();
}
